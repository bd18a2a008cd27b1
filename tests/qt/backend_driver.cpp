// The drivers: the headless control functions, and real mouse and key events sent to the Qt
// widgets through QTest.
#include "qt/backend_driver.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "api/grid.h"
#include "host/headless/headless_host.h"
#include "host/qt/qt_host.h"

using namespace gridgadget;

namespace {

class HeadlessDriver : public BackendDriver {
  public:
    void Install() override { UseHeadlessHost(); }
    void Click(int x, int y) override { HeadlessClick(GridWindow, x, y); }
    void DoubleClick(int x, int y, int modifiers) override {
        HeadlessClick(GridWindow, x, y, true, modifiers);
    }
    void Press(int x, int y) override {
        HeadlessSetMouse(GridWindow, x, y);
        HeadlessPostEvent(HOST_EVENT_GADGET, Headless().GadgetAt(GridWindow, x, y),
                          HOST_EVENT_TYPE_LEFT_CLICK);
    }
    void Release(int x, int y) override {
        HeadlessSetMouse(GridWindow, x, y);
        HeadlessPostEvent(HOST_EVENT_LEFT_BUTTON_UP, 0);
    }
    void Key(int key) override { HeadlessPressKey(GridWindow, key); }
    void Type(const std::string& text) override { HeadlessTypeText(text); }
    size_t Pending() override { return Headless().PendingEvents(); }
};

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
        default:
            return static_cast<Qt::Key>(key % HOST_MOD_SHIFT);  // letters and digits
    }
}

class QtDriver : public BackendDriver {
  public:
    void Install() override {
        static int argc = 1;
        static char name[] = "test_qt";
        static char* argv[] = {name, nullptr};
        UseQtHost(argc, argv);
    }
    void Click(int x, int y) override {
        auto [widget, at] = WidgetAt(x, y);
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    void DoubleClick(int x, int y, int modifiers) override {
        auto [widget, at] = WidgetAt(x, y);
        Qt::KeyboardModifiers held;
        if (modifiers & HOST_MOD_SHIFT) held |= Qt::ShiftModifier;
        if (modifiers & HOST_MOD_CONTROL) held |= Qt::ControlModifier;
        QTest::mouseDClick(widget, Qt::LeftButton, held, at);
    }
    void Press(int x, int y) override {
        auto [widget, at] = WidgetAt(x, y);
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    void Release(int x, int y) override {
        auto [widget, at] = WidgetAt(x, y);
        QTest::mouseMove(widget, at);
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
    void Key(int key) override {
        Qt::KeyboardModifiers modifiers;
        if ((key / HOST_MOD_SHIFT) & 1) modifiers |= Qt::ShiftModifier;
        if ((key / HOST_MOD_CONTROL) & 1) modifiers |= Qt::ControlModifier;
        QTest::keyClick(Target(), QtKey(key), modifiers);
    }
    void Type(const std::string& text) override {
        QTest::keyClicks(Target(), QString::fromStdString(text));
    }
    size_t Pending() override { return QtPendingEvents(); }

  private:
    static QWidget* Target() {
        QWidget* focused = QApplication::focusWidget();
        return focused ? focused : QtWindowWidget(GridWindow);
    }
    static std::pair<QWidget*, QPoint> WidgetAt(int x, int y) {
        QWidget* window = QtWindowWidget(GridWindow);
        QWidget* child = window->childAt(x, y);
        QWidget* widget = child ? child : window;
        return {widget, widget->mapFrom(window, QPoint(x, y))};
    }
};

}  // namespace

std::unique_ptr<BackendDriver> MakeDriver(const std::string& backend) {
    if (backend == "qt") return std::make_unique<QtDriver>();
    return std::make_unique<HeadlessDriver>();
}
