// In-memory gadgets that behave as the real widgets do for the grid: scroll bars and spin fields
// clamp to their range, lists select items, the focused gadget takes typed text and keys.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/headless/headless_backend.h"
#include "host/utf8.h"

namespace gridgadget {

namespace {

// strtoll reads as far as the digits go: "12ab" gives 12, text without a leading number gives 0,
// and a number too large is cut to the limit of the type. SetText then clamps the value to the
// field's range.
int64_t ParseLeadingInteger(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

// The lowest byte comes first: state 0x0100007F shows as 127.0.0.1. The cast drops everything
// above 32 bits.
std::string AddressText(int64_t state) {
    uint32_t packed = static_cast<uint32_t>(state);
    return std::to_string(packed & 0xFF) + "." + std::to_string((packed >> 8) & 0xFF) + "." +
           std::to_string((packed >> 16) & 0xFF) + "." + std::to_string(packed >> 24);
}

bool HasRange(GadgetKind kind) {
    return kind == GadgetKind::kScrollBar || kind == GadgetKind::kSpinField ||
           kind == GadgetKind::kTrackBar;
}

// Changed rectangles nobody reads collapse into one box, so that they cannot pile up.
constexpr size_t kMaxKeptRects = 256;

// rects must not be empty, since the first one seeds the box. Taken as x, y, width, height, (0, 0,
// 10, 10) and (20, 5, 10, 10) give (0, 0, 30, 15), so the box can cover area that no single
// rectangle did.
HostRect Bounds(const std::vector<HostRect>& rects) {
    int left = rects[0].x, top = rects[0].y, right = left, bottom = top;
    for (const HostRect& r : rects) {
        left = std::min(left, r.x);
        top = std::min(top, r.y);
        right = std::max(right, r.x + r.width);
        bottom = std::max(bottom, r.y + r.height);
    }
    return {left, top, right - left, bottom - top};
}

}  // namespace

HeadlessGadget* HeadlessHost::Gadget(int32_t gadget) {
    auto it = gadgets_.find(gadget);
    return it == gadgets_.end() ? nullptr : &it->second;
}

const HeadlessGadget* HeadlessHost::FindGadget(int32_t gadget) const {
    auto it = gadgets_.find(gadget);
    return it == gadgets_.end() ? nullptr : &it->second;
}

HeadlessGadget& HeadlessHost::Add(int32_t gadget, GadgetKind kind, int x, int y, int width,
                                  int height) {
    if (gadget == HOST_ANY) {
        while (gadgets_.count(next_gadget_)) ++next_gadget_;
        gadget = next_gadget_++;
    }
    // A number names one gadget, so the old holder goes first, with its children, focus and place
    // in order_. This must come before the parent is read: if the old one was an open container,
    // its entries leave parents_ and the new gadget cannot become its own child.
    Free(gadget);
    HeadlessGadget& g = gadgets_[gadget];
    g.number = gadget;
    g.kind = kind;
    if (!parents_.empty()) {
        g.window = parents_.back().window;
        g.parent = parents_.back().container;
    }
    g.x = x;
    g.y = y;
    g.width = width;
    g.height = height;
    order_.push_back(gadget);
    return g;
}

void HeadlessHost::Clamp(HeadlessGadget& g) {
    if (g.kind == GadgetKind::kScrollBar) {
        // The highest position is the one where the last page still fits: range 0 to 99 with page
        // 10 gives 90. A page longer than the range gives top = minimum, so the state rests there
        // and std::clamp gets its bounds in order.
        int64_t top = std::max<int64_t>(g.minimum, int64_t{g.maximum} - std::max(g.page, 1) + 1);
        g.state = std::clamp<int64_t>(g.state, g.minimum, top);
    } else if (HasRange(g.kind)) {
        // std::clamp needs its low bound not above the high one. Should minimum be 10 and maximum
        // 5, both bounds become 5 and so does the state.
        g.state = std::clamp<int64_t>(g.state, std::min(g.minimum, g.maximum), g.maximum);
    } else if (g.kind == GadgetKind::kDatePicker) {
        // Each date limit counts only once it has been set through SetAttribute. The upper limit
        // is tested last and wins should the two cross.
        auto low = g.attributes.find(HOST_DATE_MINIMUM),
             high = g.attributes.find(HOST_DATE_MAXIMUM);
        if (low != g.attributes.end() && g.state < low->second) g.state = low->second;
        if (high != g.attributes.end() && g.state > high->second) g.state = high->second;
    }
}

// The new container becomes the parent of the gadgets created after it, until CloseGadgetList.
int32_t HeadlessHost::CreateContainer(int32_t gadget, int x, int y, int width, int height) {
    HeadlessGadget& g = Add(gadget, GadgetKind::kContainer, x, y, width, height);
    parents_.push_back({g.window, g.number});
    return g.number;
}

void HeadlessHost::OpenGadgetList(int32_t gadget) {
    HeadlessGadget* g = Gadget(gadget);
    if (g && g->kind == GadgetKind::kContainer) parents_.push_back({g->window, g->number});
}

void HeadlessHost::CloseGadgetList() {
    // The bottom entry stays, so one close too many still leaves a list to add gadgets to.
    if (parents_.size() > 1) parents_.pop_back();
}

// Pushes the window on top of the open lists, so that CloseGadgetList returns to the former one;
// CreateGadgetList clears the stack instead.
void HeadlessHost::OpenWindowGadgetList(int32_t window) {
    if (windows_.count(window)) parents_.push_back({window, 0});
}

int32_t HeadlessHost::CreateImageView(int32_t gadget, int x, int y, int width, int height) {
    return Add(gadget, GadgetKind::kImageView, x, y, width, height).number;
}

int32_t HeadlessHost::CreateScrollBar(int32_t gadget, int x, int y, int width, int height,
                                      int32_t minimum, int32_t maximum, int32_t page,
                                      bool vertical) {
    HeadlessGadget& g = Add(gadget, GadgetKind::kScrollBar, x, y, width, height);
    g.minimum = minimum;
    g.maximum = maximum;
    g.page = page;
    g.vertical = vertical;
    Clamp(g);
    return g.number;
}

int32_t HeadlessHost::CreateTextField(int32_t gadget, int x, int y, int width, int height,
                                      const std::string& text) {
    HeadlessGadget& g = Add(gadget, GadgetKind::kTextField, x, y, width, height);
    g.text = text;
    return g.number;
}

int32_t HeadlessHost::CreateSpinField(int32_t gadget, int x, int y, int width, int height,
                                      int32_t minimum, int32_t maximum, int32_t flags) {
    HeadlessGadget& g = Add(gadget, GadgetKind::kSpinField, x, y, width, height);
    g.minimum = minimum;
    g.maximum = maximum;
    g.flags = flags;
    Clamp(g);
    // Written after clamping, so that the text shows the value the field really holds.
    g.text = std::to_string(g.state);
    return g.number;
}

int32_t HeadlessHost::CreateComboBox(int32_t gadget, int x, int y, int width, int height,
                                     int32_t flags) {
    HeadlessGadget& g = Add(gadget, GadgetKind::kComboBox, x, y, width, height);
    g.flags = flags;
    g.state = -1;
    return g.number;
}

int32_t HeadlessHost::CreateDatePicker(int32_t gadget, int x, int y, int width, int height,
                                       int64_t date) {
    HeadlessGadget& g = Add(gadget, GadgetKind::kDatePicker, x, y, width, height);
    g.state = date;
    return g.number;
}

int32_t HeadlessHost::CreateIPAddressField(int32_t gadget, int x, int y, int width, int height) {
    return Add(gadget, GadgetKind::kIPAddress, x, y, width, height).number;
}

int32_t HeadlessHost::CreateTrackBar(int32_t gadget, int x, int y, int width, int height,
                                     int32_t minimum, int32_t maximum, int32_t flags) {
    HeadlessGadget& g = Add(gadget, GadgetKind::kTrackBar, x, y, width, height);
    g.minimum = minimum;
    g.maximum = maximum;
    g.flags = flags;
    Clamp(g);
    return g.number;
}

int32_t HeadlessHost::CreateListView(int32_t gadget, int x, int y, int width, int height) {
    HeadlessGadget& g = Add(gadget, GadgetKind::kListView, x, y, width, height);
    g.state = -1;
    return g.number;
}

int64_t HeadlessHost::GetState(int32_t gadget) {
    HeadlessGadget* g = Gadget(gadget);
    return g ? g->state : 0;
}

void HeadlessHost::SetState(int32_t gadget, int64_t state) {
    HeadlessGadget* g = Gadget(gadget);
    if (!g) return;
    g->state = state;
    if (g->kind == GadgetKind::kListView || g->kind == GadgetKind::kComboBox) {
        // An index outside the items clears the selection to -1, so that a state of 0 or more is a
        // valid index for GetText. A combo box keeps its old text when the selection is cleared.
        bool valid = state >= 0 && state < static_cast<int64_t>(g->items.size());
        g->state = valid ? state : -1;
        if (valid && g->kind == GadgetKind::kComboBox) g->text = g->items[state];
        return;
    }
    Clamp(*g);
    if (g->kind == GadgetKind::kSpinField) g->text = std::to_string(g->state);
}

void HeadlessHost::ShowChangedImage(int32_t gadget, int64_t handle,
                                    const std::vector<HostRect>& changed) {
    SetState(gadget, handle);
    // Without this test, changed_[gadget] would create an entry for a gadget that does not exist.
    if (!Gadget(gadget)) return;
    std::vector<HostRect>& kept = changed_[gadget];
    kept.insert(kept.end(), changed.begin(), changed.end());
    if (kept.size() > kMaxKeptRects) kept = {Bounds(kept)};
}

std::vector<HostRect> HeadlessHost::TakeChangedRects(int32_t gadget) {
    auto it = changed_.find(gadget);
    if (it == changed_.end()) return {};
    std::vector<HostRect> taken = std::move(it->second);
    changed_.erase(it);
    return taken;
}

std::string HeadlessHost::GetText(int32_t gadget) {
    HeadlessGadget* g = Gadget(gadget);
    if (!g) return "";
    switch (g->kind) {
        case GadgetKind::kListView:
            return g->state >= 0 ? g->items[g->state] : "";
        case GadgetKind::kIPAddress:
            return AddressText(g->state);
        case GadgetKind::kDatePicker:
            return FormatDate("%yyyy-%mm-%dd", g->state);
        case GadgetKind::kTrackBar:
            return std::to_string(g->state);
        default:
            return g->text;
    }
}

void HeadlessHost::SetText(int32_t gadget, const std::string& text) {
    HeadlessGadget* g = Gadget(gadget);
    if (!g) return;
    g->text = text;
    if (g->kind == GadgetKind::kSpinField) {
        // Only the state is clamped; the text stays as typed. In a range of 0 to 50, "75" gives
        // state 50 with the text "75", until SetState rewrites it.
        g->state = ParseLeadingInteger(text);
        Clamp(*g);
    }
}

void HeadlessHost::SetAttribute(int32_t gadget, int32_t attribute, int64_t value) {
    HeadlessGadget* g = Gadget(gadget);
    if (!g) return;
    g->attributes[attribute] = value;
    // Clamping again lets a new date limit move a date that now lies outside it. Clamp takes
    // nothing but the two date limits from attributes.
    Clamp(*g);
}

int32_t HeadlessHost::CountItems(int32_t gadget) {
    HeadlessGadget* g = Gadget(gadget);
    return g ? static_cast<int32_t>(g->items.size()) : 0;
}

void HeadlessHost::AddItem(int32_t gadget, int32_t position, const std::string& text) {
    HeadlessGadget* g = Gadget(gadget);
    if (!g) return;
    if (position < 0 || position >= static_cast<int32_t>(g->items.size())) {
        g->items.push_back(text);
    } else {
        g->items.insert(g->items.begin() + position, text);
        // The selection stays on the same item: with item 1 selected, inserting at position 1
        // makes it item 2. With nothing selected, -1 is below any position that gets here and
        // stays.
        if (g->state >= position) ++g->state;
    }
}

void HeadlessHost::Hide(int32_t gadget, bool hide) {
    HeadlessGadget* g = Gadget(gadget);
    if (!g) return;
    g->hidden = hide;
    if (!hide) {  // a gadget that is shown comes to the top of its siblings
        std::erase(order_, gadget);
        order_.push_back(gadget);
    }
}

void HeadlessHost::Resize(int32_t gadget, int x, int y, int width, int height) {
    HeadlessGadget* g = Gadget(gadget);
    if (!g) return;
    // HOST_KEEP leaves a value as it is. A container's children move along without being touched,
    // as their positions are relative to it.
    if (x != HOST_KEEP) g->x = x;
    if (y != HOST_KEEP) g->y = y;
    if (width != HOST_KEEP) g->width = width;
    if (height != HOST_KEEP) g->height = height;
}

void HeadlessHost::Free(int32_t gadget) {
    auto it = gadgets_.find(gadget);
    if (it == gadgets_.end()) return;
    changed_.erase(gadget);
    if (it->second.kind == GadgetKind::kContainer) {
        // The numbers are collected first because Free erases from gadgets_, which would upset the
        // loop over it. Nested containers are emptied by the recursion.
        std::vector<int32_t> children;
        for (const auto& [number, child] : gadgets_)
            if (child.parent == gadget) children.push_back(number);
        for (int32_t child : children) Free(child);
        // Open lists of this container are closed, or the next gadget created would get a parent
        // that no longer exists.
        std::erase_if(parents_, [gadget](const Parent& p) { return p.container == gadget; });
    }
    if (focus_ == gadget) focus_ = 0;
    gadgets_.erase(gadget);
    // order_ has to lose the number too, since ComposeChildren and GadgetAt look up its entries
    // with at().
    std::erase(order_, gadget);
}

void HeadlessHost::SetFocus(int32_t gadget) {
    if (IsGadget(gadget)) focus_ = gadget;
}

int HeadlessHost::GadgetX(int32_t gadget) {
    HeadlessGadget* g = Gadget(gadget);
    return g ? g->x : 0;
}
int HeadlessHost::GadgetY(int32_t gadget) {
    HeadlessGadget* g = Gadget(gadget);
    return g ? g->y : 0;
}
int HeadlessHost::GadgetWidth(int32_t gadget) {
    HeadlessGadget* g = Gadget(gadget);
    return g ? g->width : 0;
}
int HeadlessHost::GadgetHeight(int32_t gadget) {
    HeadlessGadget* g = Gadget(gadget);
    return g ? g->height : 0;
}

void HeadlessHost::SetMouseCursor(int32_t gadget, int32_t shape) {
    if (HeadlessGadget* g = Gadget(gadget)) g->cursorShape = shape;
}

void HeadlessHost::SetToolTip(int32_t gadget, const std::string& text) {
    if (HeadlessGadget* g = Gadget(gadget)) {
        g->toolTip = text;
        last_tool_tip_ = text;
    }
}

// Text goes into a focused field that takes it, and other input gadgets (lists, pickers,
// sliders) ignore it; with the focus elsewhere each character is an event of the window, as a
// toolkit reports keys no widget took.
void HeadlessHost::TypeText(const std::string& text) {
    HeadlessGadget* g = Gadget(focus_);
    if (g && (g->kind == GadgetKind::kTextField || g->kind == GadgetKind::kComboBox ||
              g->kind == GadgetKind::kSpinField)) {
        // Going through SetText lets a spin field parse its new text. The text arrives at once,
        // without passing through the event queue.
        SetText(g->number, g->text + text);
        return;
    }
    bool inputGadget = g && g->kind != GadgetKind::kContainer &&
                       g->kind != GadgetKind::kImageView && g->kind != GadgetKind::kScrollBar;
    if (inputGadget) return;
    // NextCodePoint moves at forward, so the loop has no step of its own. WaitEvent looks at the
    // focus again as it takes each character: if a text field gets the focus in between, the rest
    // of the text lands there.
    for (size_t at = 0; at < text.size();)
        Post(HOST_EVENT_CHARACTER, static_cast<int32_t>(NextCodePoint(text, at)),
             HOST_EVENT_TYPE_NONE);
}

void HeadlessHost::KeyIntoGadget(HeadlessGadget& g, int32_t key) {
    int step = (key == HOST_KEY_UP || key == HOST_KEY_RIGHT)    ? 1
               : (key == HOST_KEY_DOWN || key == HOST_KEY_LEFT) ? -1
                                                                : 0;
    switch (g.kind) {
        case GadgetKind::kTextField:
        case GadgetKind::kComboBox:
            if (key == HOST_KEY_BACK && !g.text.empty()) {
                // Drop one whole UTF-8 character.
                size_t end = g.text.size() - 1;
                while (end > 0 && (static_cast<unsigned char>(g.text[end]) & 0xC0) == 0x80) --end;
                // In a text ending in "é", bytes C3 A9, end steps back from A9 to C3 and both
                // bytes go.
                g.text.erase(end);
            }
            break;
        case GadgetKind::kSpinField:
            if (key == HOST_KEY_BACK && !g.text.empty()) g.text.pop_back();
            // Left and Right also yield a step, but a spin field takes only Up and Down. SetState
            // clamps the new value and rewrites the text from it.
            if (key == HOST_KEY_UP || key == HOST_KEY_DOWN) SetState(g.number, g.state + step);
            break;
        case GadgetKind::kTrackBar:
        case GadgetKind::kScrollBar:
        case GadgetKind::kDatePicker:
            // SetState clamps the result, so a scroll bar of range 0 to 99 and page 10 stays at 90
            // when raised further. A date moves by 86400 per key.
            if (step != 0)
                SetState(g.number,
                         g.state + step * (g.kind == GadgetKind::kDatePicker ? 86400 : 1));
            break;
        // From -1, Down selects item 0; in an empty list the smaller of 0 and -1 is -1, so nothing
        // gets selected. Up stops at item 0, since passing -1 on would clear the selection.
        case GadgetKind::kListView:
            // The list runs top to bottom: Down selects the next item.
            if (key == HOST_KEY_DOWN)
                SetState(g.number,
                         std::min<int64_t>(g.state + 1, static_cast<int64_t>(g.items.size()) - 1));
            if (key == HOST_KEY_UP && g.state > 0) SetState(g.number, g.state - 1);
            break;
        default:
            break;
    }
}

}  // namespace gridgadget
