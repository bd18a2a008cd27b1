// The in-memory backend: windows, gadgets, an event queue, shortcuts, the clipboard and text by
// FreeType, with no display. Programs install it with UseHeadlessHost() and drive it through
// the control functions of gridgadget/headless_host.h; tests also reach into it here.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gridgadget/headless_host.h"
#include "host/clipboard_memory.h"
#include "host/headless/font_engine.h"
#include "host/raster_host.h"

namespace gridgadget {

enum class GadgetKind {
    kContainer,
    kImageView,
    kScrollBar,
    kTextField,
    kSpinField,
    kComboBox,
    kDatePicker,
    kIPAddress,
    kTrackBar,
    kListView,
};

struct HeadlessGadget {
    int32_t number = 0;
    GadgetKind kind = GadgetKind::kContainer;
    int32_t window = 0;
    int32_t parent = 0;  // container gadget; 0 = the window itself
    int x = 0, y = 0, width = 0, height = 0;
    bool hidden = false;
    int64_t state = 0;  // scroll position, number, date, address, selected item, image handle
    std::string text;
    std::vector<std::string> items;
    int32_t minimum = 0, maximum = 0, page = 1, flags = 0;
    bool vertical = false;
    std::map<int32_t, int64_t> attributes;
    int32_t cursorShape = HOST_CURSOR_ARROW;
    std::string toolTip;
};

class HeadlessHost : public RasterHost {
  public:
    HeadlessHost();

    int32_t OpenWindow(int32_t window, int x, int y, int width, int height,
                       const std::string& title, int32_t flags) override;
    void CreateGadgetList(int32_t window) override;
    int32_t WaitEvent() override;
    int32_t EventGadget() override { return event_.value; }
    int32_t EventMenu() override { return event_.value; }
    int32_t EventType() override { return event_.sub_type; }
    int32_t EventWheelDelta() override { return event_.delta; }
    int32_t EventModifiers() override { return event_.modifiers; }
    int WindowMouseX(int32_t window) override;
    int WindowMouseY(int32_t window) override;
    void AddShortcut(int32_t window, int32_t key, int32_t menu) override;
    void RemoveShortcut(int32_t window, int32_t key) override;
    std::vector<HostShortcut> ListShortcuts(int32_t window) override;
    int WindowWidth(int32_t window) override;
    int WindowHeight(int32_t window) override;

    int32_t CreateContainer(int32_t gadget, int x, int y, int width, int height) override;
    void OpenGadgetList(int32_t gadget) override;
    void CloseGadgetList() override;
    void OpenWindowGadgetList(int32_t window) override;
    int32_t CreateImageView(int32_t gadget, int x, int y, int width, int height) override;
    int32_t CreateScrollBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t page, bool vertical) override;
    int32_t CreateTextField(int32_t gadget, int x, int y, int width, int height,
                            const std::string& text) override;
    int32_t CreateSpinField(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t flags) override;
    int32_t CreateComboBox(int32_t gadget, int x, int y, int width, int height,
                           int32_t flags) override;
    int32_t CreateDatePicker(int32_t gadget, int x, int y, int width, int height,
                             int64_t date) override;
    int32_t CreateIPAddressField(int32_t gadget, int x, int y, int width, int height) override;
    int32_t CreateTrackBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                           int32_t maximum, int32_t flags) override;
    int32_t CreateListView(int32_t gadget, int x, int y, int width, int height) override;
    int64_t GetState(int32_t gadget) override;
    void SetState(int32_t gadget, int64_t state) override;
    // Shows the whole image, as a window without partial updates would, and keeps the
    // rectangles for the tests.
    void ShowChangedImage(int32_t gadget, int64_t handle,
                          const std::vector<HostRect>& changed) override;
    std::string GetText(int32_t gadget) override;
    void SetText(int32_t gadget, const std::string& text) override;
    void SetAttribute(int32_t gadget, int32_t attribute, int64_t value) override;
    int32_t CountItems(int32_t gadget) override;
    void AddItem(int32_t gadget, int32_t position, const std::string& text) override;
    void Hide(int32_t gadget, bool hide) override;
    void Resize(int32_t gadget, int x, int y, int width, int height) override;
    void Free(int32_t gadget) override;
    bool IsGadget(int32_t gadget) override { return gadgets_.count(gadget) != 0; }
    void SetFocus(int32_t gadget) override;
    int GadgetX(int32_t gadget) override;
    int GadgetY(int32_t gadget) override;
    int GadgetWidth(int32_t gadget) override;
    int GadgetHeight(int32_t gadget) override;
    void SetMouseCursor(int32_t gadget, int32_t shape) override;
    void SetToolTip(int32_t gadget, const std::string& text) override;

    std::string GetClipboardText() override { return clipboard_; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    // One text serves the grids and the tests: the marked one.
    void SetClipboardCells(std::string& marked, size_t, const HostHtmlMaker&) override {
        TakeClipboardText(clipboard_, marked);
    }
    void AccessibleChange(int32_t grid, int32_t change, int column, int row) override {
        if (recordChanges_) changes_.push_back({grid, change, column, row});
    }
    // None until a test sets one.
    bool SystemPalette(HostPalette& palette) override {
        if (!palette_) return false;
        palette = *palette_;
        return true;
    }

    // Control side, used through the Headless* functions.
    // A character event taken by the focused text field; false when none has the focus.
    bool TypeIntoFocusedField(int32_t code);
    void Post(int32_t event, int32_t value, int32_t sub_type, int32_t delta = 0,
              int32_t modifiers = 0);
    // Called when the event queue runs dry; it may post more events and answers false when it
    // has nothing more to give.
    void SetIdle(std::function<bool()> idle) { idle_ = std::move(idle); }
    // The topmost visible gadget of the window under (x, y), in window coordinates; 0 if none.
    int32_t GadgetAt(int32_t window, int x, int y) const;
    void SetMouse(int32_t window, int x, int y);
    void PressKey(int32_t window, int32_t key);
    void TypeText(const std::string& text);
    const HeadlessGadget* FindGadget(int32_t gadget) const;
    int32_t FocusedGadget() const { return focus_; }
    bool ComposeWindow(int32_t window, Image32& out);
    size_t PendingEvents() const { return queue_.size(); }
    void RecordAccessibleChanges(bool on) { recordChanges_ = on; }
    void SetPalette(const HostPalette& palette) { palette_ = palette; }
    std::vector<HeadlessAccessibleChange> TakeAccessibleChanges() {
        return std::exchange(changes_, {});
    }
    // The text of the last tooltip a gadget was given, empty ones included.
    const std::string& LastToolTip() const { return last_tool_tip_; }
    // The changed rectangles an image view was shown since the last call, in order.
    std::vector<HostRect> TakeChangedRects(int32_t gadget);

  protected:
    int RenderText(Image32& target, int x, int y, std::string_view text, uint32_t color,
                   int64_t font) override;
    int MeasureText(std::string_view text, int64_t font) override;
    bool MeasurePieces(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                       std::vector<int>& widths, int64_t font) override;
    int LineHeight(int64_t font) override;

  private:
    struct Window {
        int x = 0, y = 0, width = 0, height = 0;
        std::string title;
        std::map<int32_t, int32_t> shortcuts;  // key value -> menu item
        int mouse_x = -1, mouse_y = -1;
    };
    struct Event {
        int32_t event = 0, value = 0, sub_type = HOST_EVENT_TYPE_NONE;
        int32_t delta = 0, modifiers = 0;
    };
    struct Parent {
        int32_t window = 0;
        int32_t container = 0;
    };

    HeadlessGadget* Gadget(int32_t gadget);
    HeadlessGadget& Add(int32_t gadget, GadgetKind kind, int x, int y, int width, int height);
    void Clamp(HeadlessGadget& gadget);
    void KeyIntoGadget(HeadlessGadget& gadget, int32_t key);
    void ComposeChildren(int32_t window, int32_t container, Image32& canvas);
    void ComposeGadget(const HeadlessGadget& gadget, Image32& canvas);
    // The font for drawing on an image of the ratio: the logical one at 1, else one of the
    // logical size times the ratio, made when first asked for.
    FontEngine& FontAt(double ratio);

    std::map<int32_t, Window> windows_;
    std::map<int32_t, HeadlessGadget> gadgets_;
    std::vector<int32_t> order_;  // creation order, for composing
    std::vector<Parent> parents_;
    std::deque<Event> queue_;
    static constexpr size_t kQueueKept = 4096;  // events a queue may have held and keep its room
    size_t queuePeak_ = 0;
    Event event_;
    std::string clipboard_;
    std::string last_tool_tip_;
    int32_t focus_ = 0;
    bool recordChanges_ = false;
    std::vector<HeadlessAccessibleChange> changes_;
    std::function<bool()> idle_;
    std::map<int32_t, std::vector<HostRect>> changed_;  // by image view
    int32_t next_gadget_ = HOST_FIRST_ALLOCATED;
    int32_t next_window_ = HOST_FIRST_ALLOCATED;
    FontEngine font_;
    std::optional<HostPalette> palette_;  // none until a test sets one
    static constexpr int kFontPixels = 12;
    std::unique_ptr<FontEngine> device_font_;
    double device_font_ratio_ = 0;  // the ratio device_font_ was made for
};

// The installed headless backend; aborts when the current host is another one.
HeadlessHost& Headless();

}  // namespace gridgadget
