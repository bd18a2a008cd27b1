// The drivers: the headless control functions, and real mouse and key events sent to the Qt
// widgets through QTest.
#include "qt/backend_driver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

#include "gridgadget/grid.h"
#include "gridgadget/qt_host.h"
#include "host/headless/headless_backend.h"

using namespace gridgadget;

namespace {

// Turns each step into a call of the headless control functions on GridWindow and keeps no state
// of its own: unlike QtDriver, it doesn't remember here which gadget a press went to.
class HeadlessDriver : public BackendDriver {
  public:
    void Install() override { UseHeadlessHost(); }
    void Click(int x, int y) override { HeadlessClick(GridWindow, x, y); }
    // Two clicks at the same point with the same modifiers; only the second is flagged as the
    // double click.
    void DoubleClick(int x, int y, int modifiers) override {
        HeadlessClick(GridWindow, x, y, false, modifiers);
        HeadlessClick(GridWindow, x, y, true, modifiers);
    }
    void Key(int key) override { HeadlessPressKey(GridWindow, key); }
    void Type(const std::string& text) override { HeadlessTypeText(text); }
    size_t Pending() override { return Headless().PendingEvents(); }
    void Press(int x, int y, int modifiers) override {
        HeadlessPressMouse(GridWindow, x, y, modifiers);
    }
    void Move(int x, int y) override { HeadlessMoveMouse(GridWindow, x, y); }
    void Release(int x, int y) override { HeadlessReleaseMouse(GridWindow, x, y); }
    void Wheel(int x, int y, int delta, bool horizontal, int modifiers) override {
        HeadlessWheel(GridWindow, x, y, delta, horizontal, modifiers);
    }
    int CursorShapeAt(int x, int y) override {
        return HeadlessMouseCursor(Headless().GadgetAt(GridWindow, x, y));
    }
    std::string ToolTipAt(int x, int y) override {
        // Bare window has no gadget to find, so a null result reads as an empty tool tip.
        const HeadlessGadget* g = Headless().FindGadget(Headless().GadgetAt(GridWindow, x, y));
        return g ? g->toolTip : std::string();
    }
};

// A key code carries its modifiers as multiples of HOST_MOD_SHIFT on top of the key, so the
// remainder is the bare key: HOST_MOD_SHIFT + HOST_KEY_TAB gives Qt::Key_Tab here, and Key() adds
// the Shift.
Qt::Key QtKey(int key) {
    switch (key % HOST_MOD_SHIFT) {
        case HOST_KEY_RETURN:
            return Qt::Key_Return;
        case HOST_KEY_ESCAPE:
            return Qt::Key_Escape;
        case HOST_KEY_SPACE:
            return Qt::Key_Space;
        case HOST_KEY_LEFT:
            return Qt::Key_Left;
        case HOST_KEY_UP:
            return Qt::Key_Up;
        case HOST_KEY_RIGHT:
            return Qt::Key_Right;
        case HOST_KEY_DOWN:
            return Qt::Key_Down;
        case HOST_KEY_BACK:
            return Qt::Key_Backspace;
        case HOST_KEY_TAB:
            return Qt::Key_Tab;
        case HOST_KEY_HOME:
            return Qt::Key_Home;
        case HOST_KEY_END:
            return Qt::Key_End;
        case HOST_KEY_PAGE_UP:
            return Qt::Key_PageUp;
        case HOST_KEY_PAGE_DOWN:
            return Qt::Key_PageDown;
        case HOST_KEY_DELETE:
            return Qt::Key_Delete;
        case HOST_KEY_F2:
            return Qt::Key_F2;
        default:
            // Qt numbers these keys by their upper-case ASCII codes, so 'A' (65) is already
            // Qt::Key_A.
            return static_cast<Qt::Key>(key % HOST_MOD_SHIFT);  // letters and digits
    }
}

class QtDriver : public BackendDriver {
  public:
    void Install() override {
        // Static because a QApplication refers to argc and argv for as long as it lives, well past
        // this call.
        static int argc = 1;
        static char name[] = "test_qt";
        static char* argv[] = {name, nullptr};
        UseQtHost(argc, argv);
    }
    void Click(int x, int y) override {
        auto [widget, at] = WidgetAt(x, y);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    // As a window system delivers one: a click, then a press followed at once by the double
    // click, then the release.
    void DoubleClick(int x, int y, int modifiers) override {
        // Looked up once: all the events go to this widget, even if the first click puts another
        // one over the point.
        auto [widget, at] = WidgetAt(x, y);
        Qt::KeyboardModifiers held;
        if (modifiers & HOST_MOD_SHIFT) held |= Qt::ShiftModifier;
        if (modifiers & HOST_MOD_CONTROL) held |= Qt::ControlModifier;
        QTest::mouseClick(widget, Qt::LeftButton, held, at);
        QTest::mousePress(widget, Qt::LeftButton, held, at);
        QPointF global = widget->mapToGlobal(QPointF(at));
        // Sent by hand between QTest's press and release; the left button counts as held because
        // the press before it has not been released.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), global, Qt::LeftButton,
                        Qt::LeftButton, held);
        QApplication::sendEvent(widget, &dbl);
        QTest::mouseRelease(widget, Qt::LeftButton, held, at);
    }
    void Key(int key) override {
        Qt::KeyboardModifiers modifiers;
        // Dividing by a modifier brings its bit to the lowest place, where & 1 reads it whatever
        // other modifiers are set above it.
        if ((key / HOST_MOD_SHIFT) & 1) modifiers |= Qt::ShiftModifier;
        if ((key / HOST_MOD_CONTROL) & 1) modifiers |= Qt::ControlModifier;
        QTest::keyClick(Target(), QtKey(key), modifiers);
    }
    void Type(const std::string& text) override {
        // The target is picked once for the whole text, so every character goes to the widget
        // focused at the start, even if the first one moves the focus.
        QTest::keyClicks(Target(), QString::fromStdString(text));
    }
    size_t Pending() override { return QtPendingEvents(); }
    // The press goes to the widget under the mouse, which then takes every move and the
    // release, as Qt's implicit grab does.
    void Press(int x, int y, int modifiers) override {
        auto [widget, at] = WidgetAt(x, y);
        pressed_ = widget;
        QTest::mousePress(widget, Qt::LeftButton, QtModifiers(modifiers), at);
    }
    void Move(int x, int y) override {
        // During a drag the point may lie outside the pressed widget, and its local position then
        // goes negative: for a widget at (10, 10), window point (4, 12) becomes (-6, 2).
        QWidget* target = pressed_ ? pressed_ : WidgetAt(x, y).first;
        QPoint at = target->mapFrom(QtWindowWidget(GridWindow), QPoint(x, y));
        // A move is caused by no button, hence NoButton first; the second value tells a drag from
        // a hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(target->mapToGlobal(at)),
                         Qt::NoButton, pressed_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        move.setTimestamp(++stamp_);
        QApplication::sendEvent(target, &move);
    }
    void Release(int x, int y) override {
        QWidget* target = pressed_ ? pressed_ : WidgetAt(x, y).first;
        QPoint at = target->mapFrom(QtWindowWidget(GridWindow), QPoint(x, y));
        // Cleared before the release is sent, so anything after it looks up the widget under the
        // mouse afresh.
        pressed_ = nullptr;
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
    }
    void Wheel(int x, int y, int delta, bool horizontal, int modifiers) override {
        auto [widget, at] = WidgetAt(x, y);
        // The pixel delta stays empty, as with a plain wheel mouse, so the angle alone carries the
        // step: delta 120 is (120, 0) sideways and (0, 120) upright.
        QPoint angle = horizontal ? QPoint(delta, 0) : QPoint(0, delta);
        QWheelEvent wheel(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), angle,
                          Qt::NoButton, QtModifiers(modifiers), Qt::NoScrollPhase, false);
        wheel.setTimestamp(++stamp_);
        QApplication::sendEvent(widget, &wheel);
    }
    int CursorShapeAt(int x, int y) override {
        QWidget* widget = WidgetAt(x, y).first;
        // Any shape other than the horizontal splitter is reported as the arrow, a text cursor
        // included.
        return widget->cursor().shape() == Qt::SplitHCursor ? HOST_CURSOR_SPLIT_HORIZONTAL
                                                            : HOST_CURSOR_ARROW;
    }
    std::string ToolTipAt(int x, int y) override {
        return WidgetAt(x, y).first->toolTip().toStdString();
    }

  private:
    static Qt::KeyboardModifiers QtModifiers(int modifiers) {
        Qt::KeyboardModifiers m;
        if ((modifiers / HOST_MOD_SHIFT) & 1) m |= Qt::ShiftModifier;
        if ((modifiers / HOST_MOD_CONTROL) & 1) m |= Qt::ControlModifier;
        return m;
    }
    // Not owned, and null while no button is down; the widget must outlive the drag, since Move
    // and Release use it.
    QWidget* pressed_ = nullptr;
    // Events built by hand carry timestamp 0, so moves and wheel turns share this counter and each
    // gets a later time than the one before.
    quint64 stamp_ = 1000000;
    static QWidget* Target() {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : QtWindowWidget(GridWindow);
    }
    // Takes window coordinates and returns the innermost visible child there with the point in its
    // own coordinates: (25, 40) over a child at (10, 10) gives (15, 30). Over bare window it is
    // the window itself and the point unchanged.
    static std::pair<QWidget*, QPoint> WidgetAt(int x, int y) {
        QWidget* window = QtWindowWidget(GridWindow);
        QWidget* child = window->childAt(x, y);
        QWidget* widget = child ? child : window;
        return {widget, widget->mapFrom(window, QPoint(x, y))};
    }
};

}  // namespace

// Runs until the queue is empty, so events queued while another is handled are answered in the
// same call. The answers keep the order of the events.
std::vector<int> HandleWaitingEvents(BackendDriver& driver) {
    std::vector<int> answers;
    while (driver.Pending() > 0) {
        int event = HostWaitEvent();
        // Taken off the queue but not given to the grid, so these add no answer.
        if (event == HOST_EVENT_SIZE_WINDOW || event == HOST_EVENT_CLOSE_WINDOW) continue;
        answers.push_back(Grid_HandleEvent(event, HostEventMenu()));
    }
    return answers;
}

// Any name but "qt" gives the headless driver. The host isn't set up here: the caller must call
// Install() before sending input.
std::unique_ptr<BackendDriver> MakeDriver(const std::string& backend) {
    if (backend == "qt") return std::make_unique<QtDriver>();
    return std::make_unique<HeadlessDriver>();
}
