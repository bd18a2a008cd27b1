// GridWidget: a grid inside an application's own widget, which is a window of the Qt host for
// it (host/qt/qt_widget_windows.h). The widget is the door through which its grid's events pass:
// GridWindow names the widget's window while one is handled, and what the person did comes
// out as signals.
//
//   GridWidget() -> (no Qt host: UseQtHostForWidgets, Grid_Init) -> QtAddWidgetWindow
//                -> Grid_Create inside the widget's own gadget list
//   host: an event waits -> HandleWaitingEvents -> (per event) Look -> Grid_HandleEvent
//                        -> Look -> Announce (signals)
//   resizeEvent -> Grid_Resize;  focus comes -> Grid_SetActiveGrid;
//   focus goes to another widget -> commit an open editor -> Announce
//   ~GridWidget -> Grid_Free -> QtRemoveWidgetWindow (-> UninstallHost with the last widget of a
//                  host the widgets installed)
#include "gridgadget/qt_grid_widget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <algorithm>

#include "gridgadget/grid.h"
#include "gridgadget/grid_reader.h"
#include "gridgadget/host.h"
#include "gridgadget/qt_host.h"
#include "host/qt/qt_widget_windows.h"

namespace gridgadget {

namespace {

// The keys a widget's grid binds: the defaults with the Menu key, without Tab (the focus
// chain's).
constexpr int kWidgetKeys = (GRID_KEYS_DEFAULT & ~GRID_KEYS_TAB) | GRID_KEYS_CONTEXT_MENU;
constexpr int kDefaultColumnWidth = 72;  // what a column of width 0 shows
constexpr int kBarRoom = 23;             // a scroll bar with the edge beside it
constexpr QSize kLargestHint{640, 480};
constexpr QSize kSmallestHint{120, 90};

// The widgets alive, and whether they installed the host they use.
struct Widgets {
    int alive = 0;
    const HostBackend* installed = nullptr;  // the host the widgets installed, if they did
};
Widgets& AllWidgets() {
    static Widgets widgets;
    return widgets;
}

void EnsureHost() {
    if (!QtHostInstalled()) {
        UseQtHostForWidgets();
        AllWidgets().installed = &HostCurrentBackend();
    }
    if (!HostInstalledGridReader()) Grid_Init();  // the application never started the grids
}

// While a widget's grid handles an event, GridWindow is the widget's window: the mouse, the
// hit tests and the keys are the widget's.
class WindowDoor {
  public:
    explicit WindowDoor(int32_t window) : saved_(GridWindow) { GridWindow = window; }
    ~WindowDoor() { GridWindow = saved_; }
    WindowDoor(const WindowDoor&) = delete;
    WindowDoor& operator=(const WindowDoor&) = delete;

  private:
    int32_t saved_;
};

}  // namespace

// What the signals compare before and after an event.
struct GridWidget::Seen {
    int cursorColumn = -1, cursorRow = -1;
    int column1 = -1, row1 = -1, column2 = -1, row2 = -1;
    bool operator==(const Seen&) const = default;
};

GridWidget::GridWidget(int columns, int rows, QWidget* parent) : QWidget(parent) {
    EnsureHost();
    ++AllWidgets().alive;
    window_ = QtAddWidgetWindow(this, [this] { HandleWaitingEvents(); });
    {
        WindowDoor door(window_);
        HostOpenWindowGadgetList(window_);
        grid_ = Grid_Create(HOST_ANY, 0, 0, width(), height(), columns, rows);
        HostCloseGadgetList();
        Grid_SetShortcutKeys(grid_, kWidgetKeys);
    }
    // Tab brings the keyboard; a press brings it too, unless it is inside already (an open
    // editor keeps it), which the host sees to (Qt's own click focus would take it away).
    setFocusPolicy(Qt::TabFocus);
    // The keyboard goes to the grid's image view, where the accessible table is.
    if (const HostGridReader* reader = HostInstalledGridReader())
        if (QWidget* view = QtGadgetWidget(reader->ImageViewOf(grid_))) setFocusProxy(view);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(qApp, &QApplication::focusChanged, this, &GridWidget::FocusChanged);
}

GridWidget::~GridWidget() {
    disconnect(qApp, nullptr, this, nullptr);  // no focus news for a widget going away
    setFocusProxy(nullptr);
    if (QtHostInstalled()) {
        WindowDoor door(window_);
        Grid_Free(grid_);
        QtRemoveWidgetWindow(window_);
    }
    Widgets& widgets = AllWidgets();
    if (--widgets.alive == 0 && widgets.installed && HostInstalled() &&
        &HostCurrentBackend() == widgets.installed) {
        widgets.installed = nullptr;
        UninstallHost();
    }
}

void GridWidget::setTabMovesBetweenCells(bool on) {
    int keys = Grid_GetShortcutKeys(grid_);
    Grid_SetShortcutKeys(grid_, on ? keys | GRID_KEYS_TAB : keys & ~GRID_KEYS_TAB);
}

bool GridWidget::tabMovesBetweenCells() const {
    return (Grid_GetShortcutKeys(grid_) & GRID_KEYS_TAB) != 0;
}

QSize GridWidget::sizeHint() const {
    int width = Grid_GetRowHeaderVisible(grid_) == 1 ? Grid_GetRowHeaderWidth(grid_) : 0;
    for (int c = 0; c < Grid_GetColumnCount(grid_); ++c) {
        int w = Grid_GetColumnWidth(grid_, c);
        width += w == 0 ? kDefaultColumnWidth : std::max(w, 0);
    }
    int lines = Grid_GetRowCount(grid_) + (Grid_GetColumnHeaderVisible(grid_) == 1 ? 1 : 0);
    int height = lines * Grid_GetDefaultRowHeight(grid_);
    return QSize(std::min(width + kBarRoom, kLargestHint.width()),
                 std::min(height + kBarRoom, kLargestHint.height()))
        .expandedTo(kSmallestHint);
}

QSize GridWidget::minimumSizeHint() const {
    return kSmallestHint;
}

void GridWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Grid_Resize(grid_, 0, 0, width(), height(), 0);
}

// The grid answers the right button and the Menu key itself: the menu Qt would ask its parents
// for is not wanted as well.
void GridWidget::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

bool GridWidget::Holds(const QWidget* widget) const {
    return widget && (widget == this || isAncestorOf(widget));
}

GridWidget::Seen GridWidget::Look() const {
    Seen seen;
    seen.cursorColumn = Grid_GetCursorColumn(grid_);
    seen.cursorRow = Grid_GetCursorRow(grid_);
    Grid_GetSelection(grid_, seen.column1, seen.row1, seen.column2, seen.row2);
    return seen;
}

// Where a context menu shows: at the mouse for the right button, else at the middle of the
// cell it is for (of the widget when the cell is not in view).
QPoint GridWidget::MenuPosition(int32_t event, int column, int row) const {
    if (event == HOST_EVENT_GADGET)
        return mapToGlobal(QPoint(HostWindowMouseX(window_), HostWindowMouseY(window_)));
    const HostGridReader* reader = HostInstalledGridReader();
    QWidget* view = reader ? QtGadgetWidget(reader->ImageViewOf(grid_)) : nullptr;
    HostCellRect r;
    if (view && reader->CellRect(grid_, column, row, r))
        return view->mapToGlobal(QPoint(r.x + r.width / 2, r.y + r.height / 2));
    return mapToGlobal(rect().center());
}

void GridWidget::HandleWaitingEvents() {
    QPointer<GridWidget> alive(this);
    while (alive && QtHostInstalled()) {
        Seen before;
        int code = 0;
        QPoint menuAt;
        {
            QtWindowEventScope scope(window_);
            int32_t event = 0;
            if (!scope.Next(event)) return;
            WindowDoor door(window_);
            QScopedValueRollback<bool> busy(handling_, true);
            before = Look();
            // Keys and characters are the focused grid's: this one, whatever grid the
            // application made active since the focus came.
            bool typed = event == HOST_EVENT_MENU || event == HOST_EVENT_CHARACTER;
            if (typed && Grid_GetActiveGrid() != grid_) Grid_SetActiveGrid(grid_, 0);
            code = Grid_HandleEvent(event, HostEventMenu());
            int column = -1, row = -1;
            if (Grid_GetEventCell(grid_, column, row) == GRID_EVENT_CONTEXT_MENU)
                menuAt = MenuPosition(event, column, row);
        }
        Announce(code, before, menuAt);  // a slot may destroy this widget
    }
}

void GridWidget::Announce(int code, const Seen& before, QPoint menuAt) {
    QPointer<GridWidget> alive(this);
    int column = -1, row = -1;
    int kind = Grid_GetEventCell(grid_, column, row);
    Seen after = Look();
    if (code != GRID_EVENT_NONE) Q_EMIT gridEvent(code);
    if (alive && kind == GRID_EVENT_EDIT_COMMITTED) Q_EMIT cellEdited(column, row);
    if (alive && (after.cursorColumn != before.cursorColumn || after.cursorRow != before.cursorRow))
        Q_EMIT currentCellChanged(after.cursorColumn, after.cursorRow);
    if (alive && (after.column1 != before.column1 || after.row1 != before.row1 ||
                  after.column2 != before.column2 || after.row2 != before.row2))
        Q_EMIT selectionChanged();
    if (alive && (kind == GRID_EVENT_ROW_EXPANDED || kind == GRID_EVENT_ROW_COLLAPSED))
        Q_EMIT rowGadgetToggled(row, kind == GRID_EVENT_ROW_EXPANDED);
    if (alive && code == GRID_EVENT_SORTED) Q_EMIT sorted();
    if (alive && kind == GRID_EVENT_CONTEXT_MENU) Q_EMIT contextMenuRequested(column, row, menuAt);
}

void GridWidget::FocusChanged(QWidget* old, QWidget* now) {
    if (Holds(now) && !Holds(old)) {
        if (Grid_GetActiveGrid() != grid_) Grid_SetActiveGrid(grid_, 0);
        return;
    }
    // Leaving for another widget of the application (not for a popup of the editor, such as a
    // calendar, nor for another application) commits an editor left open.
    bool away = Holds(old) && now && !Holds(now) && now->window()->windowType() != Qt::Popup;
    if (!away || handling_) return;
    Seen before = Look();
    int code = 0;
    {
        WindowDoor door(window_);
        if (Grid_PerformEvent(grid_, GRID_EVENT_EDIT_COMMITTED) == 1)
            code = GRID_EVENT_EDIT_COMMITTED;
    }
    if (code != 0) Announce(code, before, QPoint());
}

}  // namespace gridgadget
