// The Qt variants' side of the comparison: the steps every side runs, in its order, on one
// variant, and the window lines on its QTableView.
//   MeasureQtVariant -> fill, memory, untyped copy -> sorts -> rows -> MeasureViewLines
//                    -> sums -> edits of a summed cell -> typed copy
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QWheelEvent>

#include "bench/compare_qt.h"
#include "bench/compare_sides.h"

namespace compare {

namespace {

int Rows() {
    return Size().rows;
}

void NoteCopy(Samples& samples, const std::string& name, int kind, const char* kindName) {
    std::string bytes = ClipboardBytes();
    samples.copyDigests[kind] = Digest(bytes);
    DumpCopy(name, kindName, bytes);
}

// One step of the current cell as the keyboard takes it: the cell changes, is scrolled into
// view, and the event loop paints what the view marked dirty.
void StepDown(QTableView& view) {
    QModelIndex next = view.model()->index(view.currentIndex().row() + 1, 3);
    view.setCurrentIndex(next);
    view.scrollTo(next);
    PaintWindows();
}

// The middle row at the top of the view, the current cell on it.
void FromTheMiddle(QTableView& view) {
    view.setCurrentIndex(view.model()->index(Rows() / 2, 3));
    view.scrollTo(view.currentIndex(), QAbstractItemView::PositionAtTop);
    PaintWindows();
}

void MeasureSteps(QTableView& view, Samples& s) {
    FromTheMiddle(view);
    s.lines[kDownInView] = Time([&] { StepDown(view); });
    // From the last row in view every step scrolls.
    view.setCurrentIndex(view.model()->index(view.rowAt(view.viewport()->height() - 1), 3));
    view.scrollTo(view.currentIndex());
    PaintWindows();
    s.lines[kDownScrolls] = Time([&] { StepDown(view); });
    FromTheMiddle(view);
    s.lines[kPageDown] = Time([&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        PaintWindows();
    });
    FromTheMiddle(view);
    s.lines[kWheelNotch] = Time([&] {
        QPointF at(400, 300);
        QWheelEvent wheel(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &wheel);
        PaintWindows();
    });
}

void MeasureViewLines(QtVariant& v, Samples& s) {
    QTableView& view = v.View();
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        std::fputs("compare: the view was not exposed\n", stderr);
    PaintWindows();
    // As ours: the view jumps between two places with no row in common.
    bool far = false;
    s.lines[kFullFrame] = Time([&] {
        far = !far;
        view.verticalScrollBar()->setValue(far ? Rows() / 2 : 0);
        PaintWindows();
    });
    // The whole window painted again, children and all.
    s.lines[kFullRepaint] = Time([&] {
        RepaintWholeWindow(view.window());
        PaintWindows();
    });
    s.lines[kInsertDeleteShown] = Time([&] {
        v.DeleteInsertRow0();
        PaintWindows();
    });
    MeasureSteps(view, s);
}

void MeasureFills(QtVariant& v, Samples& s) {
    s.lines[kFill] = Time([&] { v.Fill(); }, [&] { v.Discard(); });
    if (v.FillsByRows()) s.lines[kFillBulk] = Time([&] { v.FillByRows(); }, [&] { v.Discard(); });
    v.Discard();
    long before = HeapBytes();
    v.Fill();
    s.lines[kMemory] = {GrowthPerCell(before)};
}

void MeasureSorts(QtVariant& v, Samples& s) {
    bool ascending = true;
    auto flip = [&] { ascending = !ascending; };
    if (v.SortsNumbers())
        s.lines[kSortNumeric] = Time([&] { v.Sort(kNumericColumn, true, ascending); }, flip);
    s.lines[kSortText] = Time([&] { v.Sort(kTextColumn, false, ascending); }, flip);
}

// A cell under the totals row changes, near the end with the totals in view. Variants without
// running sums make the same edits untimed, so that they copy the same text.
void MeasureEdits(QtVariant& v, Samples& s) {
    QTableView& view = v.View();
    if (v.KeepsSums()) v.ShowTotals();
    view.scrollToBottom();
    PaintWindows();
    int k = 0;
    std::vector<double> times = Time([&] {
        v.Edit(Rows() - 5, kEditedColumn, std::to_string(++k));
        PaintWindows();
    });
    if (v.KeepsSums()) s.lines[kEditSummed] = times;
}

}  // namespace

void StyleQtApplication() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void PaintWindows() {
    if (!QCoreApplication::instance()) return;
    QApplication::processEvents();
    // What the events asked for in turn (a view's delayed layout asks for a repaint).
    QApplication::sendPostedEvents();
}

void RepaintWholeWindow(QWidget* window) {
    window->update();
    for (QWidget* child : window->findChildren<QWidget*>()) child->update();
}

void SizeSections(QTableView& view) {
    view.resize(Size().width, Size().height);
    view.verticalHeader()->setDefaultSectionSize(kRowHeight);
    view.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
}

void FixSections(QTableView& view) {
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.setWordWrap(false);
}

std::string ClipboardBytes() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->text().toStdString() : std::string();
}

const std::vector<std::string>& QtVariantNames() {
    static const std::vector<std::string> names = {"packed", "qstring-expert", "qstring-rows",
                                                   "standard-items", "table-widget"};
    return names;
}

Samples MeasureQtVariant(const std::string& name, int& argc, char** argv) {
    static QApplication* app = new QApplication(argc, argv);  // lives until the process ends
    (void)app;
    StyleQtApplication();
    std::unique_ptr<QtVariant> variant =
        name == "packed" ? MakePackedVariant() : MakeItemVariant(name);
    Samples s;
    if (!variant) return s;
    QtVariant& v = *variant;
    if (Size().windowOnly) {
        v.Fill();
    } else {
        MeasureFills(v, s);
        s.lines[kCopyUntyped] = Time([&] { v.Copy(false); });
        NoteCopy(s, name, 0, "untyped");
        MeasureSorts(v, s);
        s.lines[kInsertDelete] = TimePerCall([&] { v.DeleteInsertRow0(); });
    }
    MeasureViewLines(v, s);
    if (!Size().windowOnly) s.lines[kTotals] = Time([&] { v.SumColumns(); });
    MeasureEdits(v, s);
    if (!Size().windowOnly) {
        s.lines[kCopyTyped] = Time([&] { v.Copy(true); });
        NoteCopy(s, name, 1, "typed");
    }
    // Item models take long to destroy millions of items; the process ends without it.
    (void)variant.release();
    return s;
}

}  // namespace compare
