// Scripted input for a headless demo run: key names, typed text and clicks by position, each
// step given to the event loop once the previous one has been handled.
#pragma once

#include <string>
#include <vector>

struct ScriptStep {
    enum Kind { kKey, kText, kClick, kDoubleClick } kind = kKey;
    int key = 0;  // host key value
    std::string text;
    int x = 0, y = 0;
};

// "Down Down Return", "Shift+Left", "Ctrl+C", "text:abc", "click:120,60", "dclick:120,60".
// Returns false and names the bad word in error when a word is not understood.
bool ParseScript(const std::string& words, std::vector<ScriptStep>& steps, std::string& error);
// Feeds the steps to the headless host one at a time as its event queue runs dry.
void InstallScript(std::vector<ScriptStep> steps);
