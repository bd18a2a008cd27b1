// Any table of an SQLite database in a grid: sqlite_browser shop.db items
// The grid asks the database only for the rows it shows, so a table of ten million rows opens,
// pages and jumps to its end (Ctrl+End) at once. A double click on a header sorts by that column
// (ORDER BY, fast where the column has an index); an edit the database refuses (a constraint, a
// lock held by another program) stays in its editor and the status bar says why.
#include <gridgadget/grid.h>
#include <gridgadget/qt_grid_widget.h>
#include <gridgadget/sqlite_source.h>

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DATABASE TABLE\n", argv[0]);
        return 2;
    }
    gridgadget::SqliteSource table(argv[1], argv[2]);
    if (!table.IsOpen()) {
        std::fprintf(stderr, "%s\n", table.LastError().c_str());
        return 1;
    }
    const auto& names = table.ColumnNames();
    QMainWindow window;
    window.setWindowTitle(QString("%1 - %2").arg(argv[2], argv[1]));
    auto* grid = new gridgadget::GridWidget(static_cast<int>(names.size()), 0, &window);
    int g = grid->grid();
    Grid_SetColumnHeaderVisible(g, 1);
    Grid_SetRowHeaderVisible(g, 1);
    Grid_SetRowHeaderWidth(g, 80);  // room for row numbers of eight digits
    Grid_SetHeaderSort(g, 1);
    for (size_t c = 0; c < names.size(); ++c) {
        Grid_SetColumnHeader(g, static_cast<int>(c), names[c]);
        Grid_SetColumnWidth(g, static_cast<int>(c), 120);
    }
    Grid_SetDataSource(g, &table);  // the grid keeps its columns; the rows are the table's
    window.setCentralWidget(grid);
    window.statusBar()->showMessage(QString("%1 rows").arg(table.RowCount()));

    // A refused edit answers GRID_EVENT_EDIT_REFUSED: show the database's reason.
    QObject::connect(grid, &gridgadget::GridWidget::gridEvent, [&](int code) {
        if (code == GRID_EVENT_EDIT_REFUSED && !table.LastError().empty())
            window.statusBar()->showMessage(QString::fromStdString(table.LastError()));
    });
    // Another program's changes: look twice a second, and tell the grid when there were some.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!table.Refresh()) return;
        Grid_DataChanged(g, 0, -1);
        window.statusBar()->showMessage(QString("%1 rows").arg(table.RowCount()));
    });
    poll.start(500);

    window.resize(900, 600);
    window.show();
    int status = app.exec();
    Grid_SetDataSource(g, nullptr);  // before the source goes
    return status;
}
