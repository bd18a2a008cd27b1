// Grids inside a Qt application: a main window with its own menu (Edit > Delete on the Delete
// key), a splitter holding two GridWidgets and a line edit, all in QApplication::exec(). A grid
// takes keys only while it has the focus, so the menu and the line edit keep theirs; a right
// click or the Menu key opens a context menu. What happens is printed, a line each.
#include <gridgadget/grid.h>
#include <gridgadget/qt_grid_widget.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <cstdio>
#include <string>

using gridgadget::GridWidget;

GridWidget* MakeGrid(const char* name, int rows) {
    constexpr int kColumns = 12;
    auto* widget = new GridWidget(kColumns, rows);
    int grid = widget->grid();
    Grid_SetAccessibleName(grid, name);
    Grid_SetColumnHeaderVisible(grid, 1);
    Grid_SetRowHeaderVisible(grid, 1);
    Grid_SetHeaderSort(grid, 1);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < kColumns; ++column)
            Grid_SetCellText(grid, column, row, std::to_string(row * 100 + column));
    QObject::connect(widget, &GridWidget::currentCellChanged, [name](int column, int row) {
        std::printf("%s cursor %d %d\n", name, column, row);
    });
    QObject::connect(widget, &GridWidget::cellEdited, [name, grid](int column, int row) {
        std::printf("%s edited %d %d %s\n", name, column, row,
                    Grid_GetCellText(grid, column, row).c_str());
    });
    QObject::connect(widget, &GridWidget::gridEvent, [name](int code) {
        if (code == GRID_EVENT_CELLS_CLEARED) std::printf("%s cleared\n", name);
    });
    QObject::connect(widget, &GridWidget::contextMenuRequested,
                     [name, grid](int column, int row, QPoint at) {
                         std::printf("%s menu %d %d\n", name, column, row);
                         QMenu menu;
                         menu.addAction("Clear", [=] { Grid_SetCellText(grid, column, row, ""); })
                             ->setEnabled(column >= 0 && row >= 0);
                         menu.exec(at);
                     });
    return widget;
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // a line as it happens, also into a pipe
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Grid widgets");
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(MakeGrid("Orders", 40));
    splitter->addWidget(MakeGrid("Stock", 20));
    auto* field = new QLineEdit;
    field->setMaximumHeight(field->sizeHint().height());
    splitter->addWidget(field);
    window.setCentralWidget(splitter);
    QAction* remove = window.menuBar()->addMenu("&Edit")->addAction("&Delete");
    remove->setShortcut(QKeySequence::Delete);
    QObject::connect(remove, &QAction::triggered, [] { std::puts("action Delete"); });
    QObject::connect(field, &QLineEdit::textChanged, [](const QString& text) {
        std::printf("text %s\n", text.toUtf8().constData());
    });
    window.resize(640, 480);
    window.show();
    return app.exec();
}
