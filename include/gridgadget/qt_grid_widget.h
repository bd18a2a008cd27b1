// A grid as a Qt widget (target GridGadget::qt): it goes into any layout, splitter, dock, tab or
// dialog beside the application's own widgets, runs in the application's event loop
// (QApplication::exec; no HostWaitEvent, no Grid_HandleEvent), takes keys only while it or its
// editor has the focus, and says what the person did through signals. grid() is the grid's
// number for every Grid_ call.
//
// The first widget installs the Qt host and the grid lists (Grid_Init) when the application
// has not; the host it installed goes with the last widget. Destroying a widget frees its grid
// (Grid_Free: an editor still open is cancelled). The grid follows the widget's size.
//
// Keys: those of the grid's shortcut table (Grid_SetShortcutKeys; here with the Menu key and
// without Tab), bound on the widget itself: the application's shortcuts, menus and fields keep
// every key while the focus is elsewhere. Tab and Shift+Tab move the focus in and out as Qt's
// focus chain does unless setTabMovesBetweenCells(true). An editor still open when the focus
// leaves the widget for another of the application's widgets is committed.
//
// Signals report what the person does in the widget; the application's own Grid_ calls emit
// none.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>
#include <cstdint>

namespace gridgadget {

class GridWidget : public QWidget {
    Q_OBJECT

  public:
    GridWidget(int columns, int rows, QWidget* parent = nullptr);
    ~GridWidget() override;
    GridWidget(const GridWidget&) = delete;
    GridWidget& operator=(const GridWidget&) = delete;

    int grid() const { return grid_; }
    // false (the default): Tab leaves the grid for the next widget; true: Tab and Shift+Tab
    // move between cells and commit an open editor, as in the grid's own window.
    void setTabMovesBetweenCells(bool on);
    bool tabMovesBetweenCells() const;

    // The columns and rows as they are set up, up to a screenful; the minimum shows a header
    // and a few rows with the scroll bars.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  Q_SIGNALS:
    // Every grid event code (GRID_EVENT_...) an event in the widget gave, but 0.
    void gridEvent(int code);
    // A person's value was stored in the cell: an editor committed, a check box toggled.
    void cellEdited(int column, int row);
    void currentCellChanged(int column, int row);
    void selectionChanged();
    void rowGadgetToggled(int row, bool expanded);
    // A double click on a column header sorted the rows.
    void sorted();
    // The right button or the Menu key: a cell, a column header (row -1), a row header
    // (column -1), the corner (-1, -1) or the totals row (row = the row count); globalPos is
    // where to show the menu.
    void contextMenuRequested(int column, int row, QPoint globalPos);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    struct Seen;
    void HandleWaitingEvents();
    void FocusChanged(QWidget* old, QWidget* now);
    Seen Look() const;
    QPoint MenuPosition(int32_t event, int column, int row) const;
    void Announce(int code, const Seen& before, QPoint menuAt);
    bool Holds(const QWidget* widget) const;

    int grid_ = 0;
    int32_t window_ = 0;     // the host window this widget is for its grid
    bool handling_ = false;  // an event of the grid is under way
};

}  // namespace gridgadget
