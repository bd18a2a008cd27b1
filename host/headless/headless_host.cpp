// Windows, the gadget parent stack, the event queue and shortcuts of the headless backend.
#include "host/headless/headless_backend.h"

#include <algorithm>

#include "host/utf8.h"

using namespace gridgadget;

namespace {
constexpr const char* kFontFamily = "DejaVu Sans";
}  // namespace

HeadlessHost::HeadlessHost() : font_(kFontFamily, kFontPixels) {}

FontEngine& HeadlessHost::FontAt(double ratio) {
    if (ratio == 1.0) return font_;
    if (!device_font_ || device_font_ratio_ != ratio) {
        int pixels = static_cast<int>(ToDevice(kFontPixels, ratio));
        device_font_ = std::make_unique<FontEngine>(kFontFamily, pixels);
        device_font_->PlaceAs(font_, ratio);
        device_font_ratio_ = ratio;
    }
    return *device_font_;
}

int32_t HeadlessHost::OpenWindow(int32_t window, int x, int y, int width, int height,
                                 const std::string& title, int32_t /*flags*/) {
    if (width <= 0 || height <= 0) return 0;
    bool allocate = window == HOST_ANY;
    if (allocate) {
        while (windows_.count(next_window_)) ++next_window_;
        window = next_window_++;
    }
    // A number names one window: opening it again replaces the old one and its gadgets.
    std::vector<int32_t> old;
    for (const auto& [number, gadget] : gadgets_)
        if (gadget.window == window && gadget.parent == 0) old.push_back(number);
    for (int32_t number : old) Free(number);
    Window& w = windows_[window];
    w = Window{};
    w.x = x;
    w.y = y;
    w.width = width;
    w.height = height;
    w.title = title;
    return allocate ? window : 1;  // 0 only on failure
}

void HeadlessHost::CreateGadgetList(int32_t window) {
    if (!windows_.count(window)) return;
    parents_.clear();
    parents_.push_back({window, 0});
}

int32_t HeadlessHost::WaitEvent() {
    for (;;) {
        while (queue_.empty() && idle_ && idle_()) {
        }
        if (queue_.empty()) {
            event_ = Event{HOST_EVENT_CLOSE_WINDOW, 0, HOST_EVENT_TYPE_NONE};
            return event_.event;
        }
        event_ = queue_.front();
        queue_.pop_front();
        // A deque keeps the index of every block it ever held; after a burst (a long text
        // typed as characters) the emptied queue starts afresh instead of holding on to it.
        if (queue_.empty() && queuePeak_ > kQueueKept) {
            std::deque<Event>().swap(queue_);
            queuePeak_ = 0;
        }
        // A typed character goes to the text field that has the focus when it arrives, as a
        // toolkit delivers keys: once an editor has opened, the rest of a typed text is its own.
        if (event_.event != HOST_EVENT_CHARACTER || !TypeIntoFocusedField(event_.value))
            return event_.event;
    }
}

bool HeadlessHost::TypeIntoFocusedField(int32_t code) {
    // A value without a UTF-8 form is no character a field takes; the window gets the event.
    if (!IsScalarValue(static_cast<char32_t>(code))) return false;
    HeadlessGadget* g = Gadget(focus_);
    if (!g || (g->kind != GadgetKind::kTextField && g->kind != GadgetKind::kComboBox &&
               g->kind != GadgetKind::kSpinField))
        return false;
    if (g->kind == GadgetKind::kSpinField) {
        SetText(g->number, g->text + Utf8Of(static_cast<char32_t>(code)));
    } else {
        g->text += Utf8Of(static_cast<char32_t>(code));
    }
    return true;
}

void HeadlessHost::Post(int32_t event, int32_t value, int32_t sub_type, int32_t delta,
                        int32_t modifiers) {
    queue_.push_back({event, value, sub_type, delta, modifiers});
    queuePeak_ = std::max(queuePeak_, queue_.size());
}

int HeadlessHost::WindowMouseX(int32_t window) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return -1;
    const Window& w = it->second;
    bool inside = w.mouse_x >= 0 && w.mouse_y >= 0 && w.mouse_x < w.width && w.mouse_y < w.height;
    return inside ? w.mouse_x : -1;
}

int HeadlessHost::WindowMouseY(int32_t window) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return -1;
    const Window& w = it->second;
    bool inside = w.mouse_x >= 0 && w.mouse_y >= 0 && w.mouse_x < w.width && w.mouse_y < w.height;
    return inside ? w.mouse_y : -1;
}

void HeadlessHost::SetMouse(int32_t window, int x, int y) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    it->second.mouse_x = x;
    it->second.mouse_y = y;
}

void HeadlessHost::AddShortcut(int32_t window, int32_t key, int32_t menu) {
    auto it = windows_.find(window);
    if (it != windows_.end()) it->second.shortcuts[key] = menu;
}

void HeadlessHost::RemoveShortcut(int32_t window, int32_t key) {
    auto it = windows_.find(window);
    if (it != windows_.end()) it->second.shortcuts.erase(key);
}

std::vector<HostShortcut> HeadlessHost::ListShortcuts(int32_t window) {
    std::vector<HostShortcut> list;
    auto it = windows_.find(window);
    if (it == windows_.end()) return list;
    for (const auto& [key, menu] : it->second.shortcuts) list.push_back({key, menu});
    return list;
}

int HeadlessHost::WindowWidth(int32_t window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? 0 : it->second.width;
}

int HeadlessHost::WindowHeight(int32_t window) {
    auto it = windows_.find(window);
    return it == windows_.end() ? 0 : it->second.height;
}

void HeadlessHost::PressKey(int32_t window, int32_t key) {
    auto it = windows_.find(window);
    if (it == windows_.end()) return;
    auto bound = it->second.shortcuts.find(key);
    if (bound != it->second.shortcuts.end()) {
        Post(HOST_EVENT_MENU, bound->second, HOST_EVENT_TYPE_NONE);
        return;
    }
    HeadlessGadget* focused = Gadget(focus_);
    if (focused && focused->window == window) KeyIntoGadget(*focused, key);
}

int HeadlessHost::RenderText(Image32& target, int x, int y, std::string_view text, uint32_t color,
                             int64_t /*font*/) {
    return FontAt(TargetRatio()).Draw(target, x, y, text, color);
}

int HeadlessHost::MeasureText(std::string_view text, int64_t /*font*/) {
    return font_.Measure(text);
}

bool HeadlessHost::MeasurePieces(std::string_view text, const std::vector<size_t>& cuts,
                                 bool fromStart, std::vector<int>& widths, int64_t /*font*/) {
    return font_.MeasurePieces(text, cuts, fromStart, widths);
}

int HeadlessHost::LineHeight(int64_t /*font*/) {
    return font_.LineHeight();
}
