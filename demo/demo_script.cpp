// Parsing script words into steps, and handing them to the headless host between events.
#include "demo/demo_script.h"

#include <map>
#include <memory>
#include <sstream>

#include "gridgadget/grid.h"
#include "gridgadget/headless_host.h"

using namespace gridgadget;

namespace {

// Built on the first call and kept from then on. The names are case-sensitive, and "Enter" and
// "Return" give the same key.
const std::map<std::string, int>& KeyNames() {
    static const std::map<std::string, int> names = {
        {"Return", HOST_KEY_RETURN},  {"Enter", HOST_KEY_RETURN},
        {"Escape", HOST_KEY_ESCAPE},  {"Space", HOST_KEY_SPACE},
        {"Left", HOST_KEY_LEFT},      {"Up", HOST_KEY_UP},
        {"Right", HOST_KEY_RIGHT},    {"Down", HOST_KEY_DOWN},
        {"Backspace", HOST_KEY_BACK}, {"Tab", HOST_KEY_TAB},
        {"Home", HOST_KEY_HOME},      {"End", HOST_KEY_END},
        {"PageUp", HOST_KEY_PAGE_UP}, {"PageDown", HOST_KEY_PAGE_DOWN},
        {"Delete", HOST_KEY_DELETE},  {"F2", HOST_KEY_F2},
    };
    return names;
}

// Takes its own copy of the word, since it strips modifier prefixes from the front until none is
// left: "Shift+Ctrl+Home" is looked up as "Home". An unknown word returns false with key
// unchanged.
bool ParseKey(std::string word, int& key) {
    int modifiers = 0;
    for (;;) {
        if (word.rfind("Shift+", 0) == 0)
            modifiers += HOST_MOD_SHIFT, word.erase(0, 6);
        else if (word.rfind("Ctrl+", 0) == 0)
            modifiers += HOST_MOD_CONTROL, word.erase(0, 5);
        else
            break;
    }
    auto named = KeyNames().find(word);
    if (named != KeyNames().end())
        key = named->second;
    else if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'Z')
        key = word[0];
    else if (word.size() == 1 && word[0] >= 'a' && word[0] <= 'z')
        key = word[0] - 'a' + 'A';
    else
        return false;
    // Letters give their capital's code in either case, so "Ctrl+c" and "Ctrl+C" both become 67
    // plus HOST_MOD_CONTROL.
    key += modifiers;
    return true;
}

// The end of the text must follow the second number: "12,34" is a point, while "12;34" and
// "12,34x" are refused. x and y may already be changed when it returns false.
bool ParsePoint(const std::string& text, int& x, int& y) {
    char comma = 0;
    std::istringstream in(text);
    return static_cast<bool>(in >> x >> comma >> y) && comma == ',' && in.eof();
}

}  // namespace

// Words are split at white space, so a "text:" step cannot contain a blank. At the first bad word
// error names it, and the steps parsed before it stay in steps.
bool ParseScript(const std::string& words, std::vector<ScriptStep>& steps, std::string& error) {
    std::istringstream in(words);
    std::string word;
    while (in >> word) {
        ScriptStep step;
        step.kind = ScriptStep::kKey;
        bool ok;
        if (word.rfind("text:", 0) == 0) {
            step.kind = ScriptStep::kText;
            step.text = word.substr(5);
            ok = true;
        } else if (word.rfind("click:", 0) == 0) {
            step.kind = ScriptStep::kClick;
            ok = ParsePoint(word.substr(6), step.x, step.y);
        } else if (word.rfind("dclick:", 0) == 0) {
            step.kind = ScriptStep::kDoubleClick;
            ok = ParsePoint(word.substr(7), step.x, step.y);
        } else {
            ok = ParseKey(word, step.key);
        }
        if (!ok) {
            error = word;
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

// The steps and the position live in shared pointers held by the callback, so they outlast this
// call and the position carries over from one idle call to the next.
void InstallScript(std::vector<ScriptStep> steps) {
    auto remaining = std::make_shared<std::vector<ScriptStep>>(std::move(steps));
    auto next = std::make_shared<size_t>(0);
    HeadlessSetIdle([remaining, next] {
        if (*next >= remaining->size()) return false;
        // Each idle call plays one step and returns true; the position moves on before the step is
        // played. Once all are played the callback returns false.
        const ScriptStep& step = (*remaining)[(*next)++];
        switch (step.kind) {
            case ScriptStep::kKey:
                HeadlessPressKey(GridWindow, step.key);
                break;
            case ScriptStep::kText:
                HeadlessTypeText(step.text);
                break;
            case ScriptStep::kClick:
                HeadlessClick(GridWindow, step.x, step.y);
                break;
            case ScriptStep::kDoubleClick:
                HeadlessClick(GridWindow, step.x, step.y, true);
                break;
        }
        return true;
    });
}
