// Binding and unbinding the grid's shortcut keys on a grid's window, each only where neither
// the key nor its menu id is the application's own.
//   AddGridShortcuts(window) -> WindowKeys -> Bind (asked for) | Unbind (not asked for)
//   RemoveGridShortcuts(window, keep) -> Bind Escape (keep 1) -> Unbind the rest
#include "interact/shortcuts.h"

#include <vector>

#include "gridgadget/grid_constants.h"
#include "gridgadget/host.h"
#include "model/records.h"

namespace gridgadget {

namespace {

struct Binding {
    int32_t key;
    int32_t menu;
    int group;  // GRID_KEYS_...; 0 for the keys every grid binds
};

constexpr int32_t kShift = HOST_MOD_SHIFT, kCtrl = HOST_MOD_CONTROL;

constexpr Binding kReturn = {HOST_KEY_RETURN, GRID_MENU_ENTER, 0};
constexpr Binding kEscape = {HOST_KEY_ESCAPE, GRID_MENU_ESCAPE, 0};

// The keys an editor needs: the arrows, the same with Shift, Space, then the keys that move by
// line, page and grid, F2, Delete and Ctrl+A, and the context menu keys.
constexpr Binding kNavigation[] = {
    {HOST_KEY_LEFT, GRID_MENU_LEFT, 0},
    {HOST_KEY_UP, GRID_MENU_UP, 0},
    {HOST_KEY_RIGHT, GRID_MENU_RIGHT, 0},
    {HOST_KEY_DOWN, GRID_MENU_DOWN, 0},
    {kShift + HOST_KEY_LEFT, GRID_MENU_SHIFT_LEFT, 0},
    {kShift + HOST_KEY_UP, GRID_MENU_SHIFT_UP, 0},
    {kShift + HOST_KEY_RIGHT, GRID_MENU_SHIFT_RIGHT, 0},
    {kShift + HOST_KEY_DOWN, GRID_MENU_SHIFT_DOWN, 0},
    {HOST_KEY_SPACE, GRID_MENU_SPACE, 0},
    {HOST_KEY_HOME, GRID_MENU_HOME, GRID_KEYS_HOME_END},
    {HOST_KEY_END, GRID_MENU_END, GRID_KEYS_HOME_END},
    {kCtrl + HOST_KEY_HOME, GRID_MENU_CTRL_HOME, GRID_KEYS_HOME_END},
    {kCtrl + HOST_KEY_END, GRID_MENU_CTRL_END, GRID_KEYS_HOME_END},
    {HOST_KEY_PAGE_UP, GRID_MENU_PAGE_UP, GRID_KEYS_PAGE},
    {HOST_KEY_PAGE_DOWN, GRID_MENU_PAGE_DOWN, GRID_KEYS_PAGE},
    {kShift + HOST_KEY_HOME, GRID_MENU_SHIFT_HOME, GRID_KEYS_HOME_END},
    {kShift + HOST_KEY_END, GRID_MENU_SHIFT_END, GRID_KEYS_HOME_END},
    {kCtrl + kShift + HOST_KEY_HOME, GRID_MENU_CTRL_SHIFT_HOME, GRID_KEYS_HOME_END},
    {kCtrl + kShift + HOST_KEY_END, GRID_MENU_CTRL_SHIFT_END, GRID_KEYS_HOME_END},
    {kShift + HOST_KEY_PAGE_UP, GRID_MENU_SHIFT_PAGE_UP, GRID_KEYS_PAGE},
    {kShift + HOST_KEY_PAGE_DOWN, GRID_MENU_SHIFT_PAGE_DOWN, GRID_KEYS_PAGE},
    {HOST_KEY_F2, GRID_MENU_ENTER, GRID_KEYS_F2},
    {HOST_KEY_DELETE, GRID_MENU_DELETE, GRID_KEYS_DELETE},
    {kCtrl + HOST_KEY_A, GRID_MENU_SELECT_ALL, GRID_KEYS_SELECT_ALL},
    {HOST_KEY_APPS, GRID_MENU_CONTEXT, GRID_KEYS_CONTEXT_MENU},
    {kShift + HOST_KEY_F10, GRID_MENU_CONTEXT, GRID_KEYS_CONTEXT_MENU},
};

// Tab and Shift+Tab commit an open editor and move on: they stay with the grid while it edits.
constexpr Binding kCellSteps[] = {
    {HOST_KEY_TAB, GRID_MENU_TAB, GRID_KEYS_TAB},
    {kShift + HOST_KEY_TAB, GRID_MENU_SHIFT_TAB, GRID_KEYS_TAB},
};

// Undo and redo, which an open editor keeps for its own text.
constexpr Binding kHistory[] = {
    {kCtrl + HOST_KEY_Z, GRID_MENU_UNDO, GRID_KEYS_UNDO},
    {kCtrl + HOST_KEY_Y, GRID_MENU_REDO, GRID_KEYS_UNDO},
    {kCtrl + kShift + HOST_KEY_Z, GRID_MENU_REDO_SHIFT, GRID_KEYS_UNDO},
};

template <class Visit>
void ForEachBinding(Visit visit) {
    visit(kReturn);
    visit(kEscape);
    for (const Binding& b : kNavigation) visit(b);
    for (const Binding& b : kCellSteps) visit(b);
    for (const Binding& b : kHistory) visit(b);
}

// Whether the grids bind this key to this id.
bool IsGridBinding(int32_t key, int32_t menu) {
    bool found = false;
    ForEachBinding([&](const Binding& b) { found = found || (b.key == key && b.menu == menu); });
    return found;
}

// The keys the window's grids ask for: those of every grid made in it.
int WindowKeys(int32_t window) {
    int keys = 0;
    bool any = false;
    for (const auto& g : Model().grids) {
        if (g->gadget == 0 || g->window != window) continue;
        keys |= g->shortcutKeys;
        any = true;
    }
    return any ? keys : GRID_KEYS_DEFAULT;
}

// The window's shortcuts as they stand, read once per change of the set.
class WindowShortcuts {
  public:
    explicit WindowShortcuts(int32_t window) : window_(window), bound_(HostListShortcuts(window)) {}

    // The menu id the key fires; -1 when it is not bound.
    int32_t MenuOf(int32_t key) const {
        for (const HostShortcut& s : bound_)
            if (s.key == key) return s.menu;
        return -1;
    }
    // The application bound the id to a key the grids do not bind it to.
    bool ApplicationOwns(int32_t menu) const {
        for (const HostShortcut& s : bound_)
            if (s.menu == menu && !IsGridBinding(s.key, menu)) return true;
        return false;
    }
    void Bind(const Binding& b) {
        int32_t now = MenuOf(b.key);
        if (ApplicationOwns(b.menu)) {
            if (now == b.menu) HostRemoveShortcut(window_, b.key);
            return;
        }
        if (now != -1) return;  // the grid's already, or the application's key
        HostAddShortcut(window_, b.key, b.menu);
    }
    void Unbind(const Binding& b) {
        if (MenuOf(b.key) == b.menu) HostRemoveShortcut(window_, b.key);
    }

  private:
    int32_t window_;
    std::vector<HostShortcut> bound_;
};

bool Asked(const Binding& b, int keys) {
    return b.group == 0 || (keys & b.group) != 0;
}

}  // namespace

void AddGridShortcuts(int32_t window) {
    int keys = WindowKeys(window);
    WindowShortcuts shortcuts(window);
    ForEachBinding([&](const Binding& b) {
        if (Asked(b, keys))
            shortcuts.Bind(b);
        else
            shortcuts.Unbind(b);
    });
}

void RemoveGridShortcuts(int32_t window, int keepEscape) {
    WindowShortcuts shortcuts(window);
    if (static_cast<int8_t>(keepEscape) == 1) {
        shortcuts.Bind(kEscape);
    } else {
        shortcuts.Unbind(kEscape);
        shortcuts.Unbind(kReturn);
        for (const Binding& b : kCellSteps) shortcuts.Unbind(b);
    }
    for (const Binding& b : kNavigation) shortcuts.Unbind(b);
    for (const Binding& b : kHistory) shortcuts.Unbind(b);
}

bool IsGridMenu(const GridRecord& g, int32_t menu) {
    bool asked = false;
    ForEachBinding(
        [&](const Binding& b) { asked = asked || (b.menu == menu && Asked(b, g.shortcutKeys)); });
    return asked && !WindowShortcuts(g.window).ApplicationOwns(menu);
}

}  // namespace gridgadget
