// QtHost: windows and gadgets as Qt widgets, an event queue filled by an application-wide
// event filter, text laid out by Qt (host/qt/qt_text.h) blended onto the backing images.
//
//   HostWaitEvent -> (queue empty) QApplication::processEvents(WaitForMoreEvents)
//   InputFilter   -> mouse press on an image view -> gadget event (a double click replaces its
//                    own press); left release -> 514;
//                    mouse move -> 512 (repeated while held past the pressed widget);
//                    wheel -> 522 / 526 (consumed); bound key -> menu
//                    event (consumed); a character no editor takes -> 258; close -> 16;
//                    resize -> 5; the application's palette changed -> HostPaletteChanged
//   A window is a top-level widget the host opened, whose events wait for HostWaitEvent, or an
//   application's widget that holds grids (host/qt/qt_widget_windows.h), whose events wait in
//   its own queue: the first one to wait tells the widget, through Qt's queue, to take them.
#include "gridgadget/qt_host.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "gridgadget/grid_reader.h"
#include "host/clipboard_memory.h"
#include "host/qt/cells_mime_data.h"
#include "host/qt/qt_accessible.h"
#include "host/qt/qt_text.h"
#include "host/qt/qt_widget_windows.h"
#include "host/qt/qt_widgets.h"
#include "host/raster_host.h"

using namespace gridgadget;

namespace {

// The format name under which copied cells travel on the clipboard. GetClipboardText looks for it
// when the clipboard's data is not this process's own CellsMimeData object.
const QString kCellsMimeType = CellsMimeType();

// Tells which Qt class stands behind a gadget. The static_casts in GetState, SetState, GetText and
// the others rely on it alone, so Add must be given the kind that matches the widget it registers.
// Text and address fields are both a QLineEdit and differ only in how their content is read.
enum class Kind {
    kContainer,
    kImageView,
    kScrollBar,
    kText,
    kSpin,
    kCombo,
    kDate,
    kAddress,
    kTrack,
    kList
};

// One numbered gadget. The widget is owned by its Qt parent, not by this record, so the record has
// to be erased no later than the widget goes: Free and CloseWindow both do that. The window number
// is what lets CloseWindow find the gadgets of a window.
struct Gadget {
    QWidget* widget = nullptr;
    Kind kind = Kind::kContainer;
    int32_t window = 0;
    int64_t dateSeconds = 0;  // time of day kept beside a date picker's date
};

// One entry of the queue. What value means depends on event: a gadget number, a menu item, a
// window number or the code point of a typed character.
struct Event {
    int32_t event = 0, value = 0, subType = HOST_EVENT_TYPE_NONE;
    int32_t delta = 0, modifiers = 0;
};

struct Window {
    QWidget* widget = nullptr;
    std::map<int32_t, int32_t> shortcuts;  // key value -> menu item
    int mouseX = -1, mouseY = -1;
    int32_t number = 0;
    // An application's widget holding grids: its events wait here until it takes them, and
    // waiting says, once for each run of them, that the first one waits.
    bool embedded = false;
    std::deque<Event> queue;
    std::function<void()> waiting;
    bool told = false;
};

// Windows virtual-key code of a Qt key, 0 for keys the grid does not know.
int VirtualKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return HOST_KEY_RETURN;
        case Qt::Key_Escape:
            return HOST_KEY_ESCAPE;
        case Qt::Key_Space:
            return HOST_KEY_SPACE;
        case Qt::Key_Left:
            return HOST_KEY_LEFT;
        case Qt::Key_Up:
            return HOST_KEY_UP;
        case Qt::Key_Right:
            return HOST_KEY_RIGHT;
        case Qt::Key_Down:
            return HOST_KEY_DOWN;
        case Qt::Key_Backspace:
            return HOST_KEY_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:  // Shift+Tab; the Shift comes with the modifiers
            return HOST_KEY_TAB;
        case Qt::Key_Delete:
            return HOST_KEY_DELETE;
        case Qt::Key_Home:
            return HOST_KEY_HOME;
        case Qt::Key_End:
            return HOST_KEY_END;
        case Qt::Key_PageUp:
            return HOST_KEY_PAGE_UP;
        case Qt::Key_PageDown:
            return HOST_KEY_PAGE_DOWN;
        default:
            break;
    }
    if (key == Qt::Key_Menu) return HOST_KEY_APPS;
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    return 0;
}

// Alt has no constant of its own here and takes the bit above Control. Other Qt modifiers, such as
// the keypad's, are left out, so Enter on the keypad makes the same key value as Return.
int32_t ModifierBits(Qt::KeyboardModifiers m) {
    int32_t bits = 0;
    if (m & Qt::ShiftModifier) bits += HOST_MOD_SHIFT;
    if (m & Qt::ControlModifier) bits += HOST_MOD_CONTROL;
    if (m & Qt::AltModifier) bits += 2 * HOST_MOD_CONTROL;
    return bits;
}

// Key and modifiers summed into one number, the form in which AddShortcut's keys are looked up.
// Shift+Tab arrives as Key_Backtab with Shift and becomes HOST_KEY_TAB + HOST_MOD_SHIFT, which
// KeyIsTheGrids tests for. An unknown key stays 0 whatever modifiers are held, so it can't look
// like a bound one.
int KeyValue(const QKeyEvent& event) {
    int key = VirtualKey(event.key());
    return key == 0 ? 0 : key + ModifierBits(event.modifiers());
}

// Widgets that take typed characters and wheel turns themselves: editors, lists, sliders. A
// scroll bar of a grid is not one: the grid scrolls by the wheel.
bool IsInputWidget(const QWidget* widget) {
    // An event may arrive at an inner part of an editor, such as the line edit inside a combo box,
    // so the parents are asked too, up to but not including the window.
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        // This test has to come before the slider test: a QScrollBar is also a QAbstractSlider and
        // would otherwise count as an input widget.
        if (qobject_cast<const QScrollBar*>(w)) return false;
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
            qobject_cast<const QAbstractSlider*>(w))
            return true;
    }
    return false;
}

// The code point of a key that types one printable character; 0 for any other key.
int32_t TypedCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    // Counting code points rather than UTF-16 units lets a character outside the basic plane, two
    // units long, pass as one. Keys without text give an empty list, and control characters such
    // as Return's fail the print test.
    QList<uint> codes = event.text().toUcs4();
    if (codes.size() != 1 || !QChar::isPrint(static_cast<char32_t>(codes[0]))) return 0;
    return static_cast<int32_t>(codes[0]);
}

uint32_t PackAddress(const QString& text) {
    QStringList parts = text.split('.');
    uint32_t packed = 0;
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        packed |= (static_cast<uint32_t>(parts[i].toInt()) & 0xFF) << (8 * i);
    return packed;
}

// The reverse of PackAddress. Only the low 32 bits of the state are used, which is why the last
// part needs no mask after its shift.
QString AddressText(int64_t state) {
    uint32_t p = static_cast<uint32_t>(state);
    return QString("%1.%2.%3.%4")
        .arg(p & 0xFF)
        .arg((p >> 8) & 0xFF)
        .arg((p >> 16) & 0xFF)
        .arg(p >> 24);
}

uint32_t ColorOf(const QPalette& palette, QPalette::ColorGroup group, QPalette::ColorRole role) {
    QColor c = palette.color(group, role);
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

// The application's palette by the roles grids take from it: the active group's, and the
// disabled group's base and text for read-only cells.
HostPalette PaletteOf(const QPalette& p) {
    auto active = [&](QPalette::ColorRole role) { return ColorOf(p, QPalette::Active, role); };
    HostPalette palette;
    palette.base = active(QPalette::Base);
    palette.alternateBase = active(QPalette::AlternateBase);
    palette.text = active(QPalette::Text);
    palette.highlight = active(QPalette::Highlight);
    palette.highlightedText = active(QPalette::HighlightedText);
    palette.button = active(QPalette::Button);
    palette.buttonText = active(QPalette::ButtonText);
    palette.mid = active(QPalette::Mid);
    palette.dark = active(QPalette::Dark);
    palette.toolTipBase = active(QPalette::ToolTipBase);
    palette.toolTipText = active(QPalette::ToolTipText);
    palette.disabledBase = ColorOf(p, QPalette::Disabled, QPalette::Base);
    palette.disabledText = ColorOf(p, QPalette::Disabled, QPalette::Text);
    return palette;
}

// Reckoned in UTC so that the day doesn't shift with the machine's time zone: 86399 is still 1
// January 1970, 86400 is the 2nd, and -1 is 31 December 1969.
QDate DateOf(int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date();
}
// The first second of the day in UTC. It has to use the same time zone as DateOf, since SetState
// subtracts one from the other to get the time of day.
int64_t SecondsOf(QDate date) {
    return QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
}

class QtHost;
QtHost* Installed();

// Sits on the application object, so it sees the events of every widget before the widget does.
// Returning true keeps an event from the widget, returning false lets it through. It turns what
// concerns the host's windows into queue entries through QtHost's Post methods.
class InputFilter : public QObject {
  public:
    explicit InputFilter(QtHost& host) : host_(host) {}
    bool eventFilter(QObject* target, QEvent* event) override;

  private:
    QtHost& host_;
    // A release, a move or a wheel turn travels up from the widget under the mouse to its
    // parents, and the filter sees it at each: the time stamp of the last one posted keeps it
    // to one event.
    quint64 lastRelease_ = 0, lastMove_ = 0, lastWheel_ = 0;
};

class QtHost : public RasterHost {
  public:
    // ownStyle: the host's programs show the Fusion style; an application that only lays grid
    // widgets into its own windows keeps its style.
    QtHost(int& argc, char** argv, bool ownStyle) {
        if (!qApp) app_ = std::make_unique<QApplication>(argc, argv);
        if (ownStyle) QApplication::setStyle(QStyleFactory::create("Fusion"));
        font_.setFamily("DejaVu Sans");
        font_.setPixelSize(12);
        text_ = std::make_unique<QtText>(font_);
        SetDevicePixelRatio(qApp->devicePixelRatio());
        filter_ = std::make_unique<InputFilter>(*this);
        qApp->installEventFilter(filter_.get());
        InstallGridAccessibility([this](const QObject* widget) { return GadgetOf(widget); });
    }
    ~QtHost() override {
        InstallGridAccessibility(nullptr);
        if (qApp) qApp->removeEventFilter(filter_.get());
        for (auto& [number, window] : windows_)
            if (!window.embedded) delete window.widget;  // an embedded one is the application's
    }

    // The queue a window's events wait in: its own for an application's widget, else the one
    // HostWaitEvent takes from.
    std::deque<Event>& QueueOf(Window* window) {
        return window && window->embedded ? window->queue : queue_;
    }
    void Post(Window* window, int32_t event, int32_t value, int32_t subType, int32_t delta = 0,
              int32_t modifiers = 0) {
        QueueOf(window).push_back({event, value, subType, delta, modifiers});
        if (window && window->embedded && !window->told) {
            window->told = true;
            int32_t number = window->number;
            QMetaObject::invokeMethod(
                window->widget,
                [number] {
                    if (QtHost* host = Installed()) host->TellWaiting(number);
                },
                Qt::QueuedConnection);
        }
    }
    void TellWaiting(int32_t number) {
        auto it = windows_.find(number);
        if (it == windows_.end() || !it->second.embedded) return;
        it->second.told = false;
        if (it->second.waiting) it->second.waiting();
    }
    // Moves waiting in the queue say no more than the last one: the mouse is read when the
    // event is handled.
    void PostMove(Window* window) {
        std::deque<Event>& queue = QueueOf(window);
        moveWindow_ = window ? window->number : 0;
        if (!queue.empty() && queue.back().event == HOST_EVENT_MOUSE_MOVE) return;
        Post(window, HOST_EVENT_MOUSE_MOVE, 0, HOST_EVENT_TYPE_NONE);
    }
    // While the left button is held with the mouse past the edge of the widget it pressed,
    // moves repeat, so that a drag scrolls on while the mouse rests there.
    void RepeatMovesWhileHeld() {
        if (!edgeTimer_) {
            edgeTimer_ = std::make_unique<QTimer>();
            edgeTimer_->setInterval(kEdgeRepeatMs);
            QObject::connect(edgeTimer_.get(), &QTimer::timeout, [this] {
                if (QGuiApplication::mouseButtons() & Qt::LeftButton)
                    PostMove(FindWindow(moveWindow_));
                else
                    edgeTimer_->stop();
            });
        }
        if (!edgeTimer_->isActive()) edgeTimer_->start();
    }
    void StopRepeatingMoves() {
        if (edgeTimer_) edgeTimer_->stop();
    }
    // Qt delivers the second press of a double click as a press and then at once as a double
    // click: the double click takes the press's place, so that it is one event, as the second
    // half of a double click is on every host.
    void PostClick(int32_t view, int32_t subType, int32_t modifiers) {
        Window* window = WindowOfGadget(view);
        std::deque<Event>& queue = QueueOf(window);
        bool pressBefore = !queue.empty() && queue.back().event == HOST_EVENT_GADGET &&
                           queue.back().value == view &&
                           queue.back().subType == HOST_EVENT_TYPE_LEFT_CLICK;
        if (subType == HOST_EVENT_TYPE_LEFT_DOUBLE_CLICK && pressBefore) {
            queue.back().subType = subType;
            queue.back().modifiers = modifiers;
        } else {
            Post(window, HOST_EVENT_GADGET, view, subType, 0, modifiers);
        }
    }
    // The grids' images follow the ratio of the window a grid lies in; with windows on screens of
    // different ratios the highest one is kept, which the lower ones show scaled down. Asked for
    // after a window moved to another screen and when an image view is painted at a ratio its
    // image was not made for; painting again waits for the event loop, outside Qt's painting.
    void FollowDevicePixelRatio() {
        if (ratioCheckPending_) return;
        ratioCheckPending_ = true;
        QTimer::singleShot(0, qApp, [] {
            if (QtHost* host = Installed()) host->ApplyDevicePixelRatio();
        });
    }
    void ApplyDevicePixelRatio() {
        ratioCheckPending_ = false;
        double ratio = 0;
        for (const auto& [number, window] : windows_)
            if (window.widget->isVisible())
                ratio = std::max(ratio, window.widget->devicePixelRatioF());
        if (ratio == 0) ratio = qApp->devicePixelRatio();
        SetDevicePixelRatio(std::clamp(ratio, kMinRatio, kMaxRatio));
    }
    size_t Pending() {
        QApplication::processEvents(QEventLoop::AllEvents);
        return queue_.size();
    }
    // The window a widget lies in: the nearest of its parents that is one (an application's
    // widget holding grids before the top-level window around it).
    Window* WindowOf(const QWidget* widget) {
        for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
            auto it = byWidget_.find(w);
            if (it != byWidget_.end()) return FindWindow(it->second);
        }
        return nullptr;
    }
    Window* FindWindow(int32_t number) {
        auto it = windows_.find(number);
        return it == windows_.end() ? nullptr : &it->second;
    }
    Window* WindowOfGadget(int32_t gadget) {
        auto it = gadgets_.find(gadget);
        return it == gadgets_.end() ? nullptr : FindWindow(it->second.window);
    }

    // Application widgets as windows (host/qt/qt_widget_windows.h).
    int32_t AddWidgetWindow(QWidget* widget, std::function<void()> waiting) {
        int32_t number = Allocate(windows_, next_window_);
        Window& w = windows_[number];
        w.widget = widget;
        w.number = number;
        w.embedded = true;
        w.waiting = std::move(waiting);
        byWidget_[widget] = number;
        widget->setMouseTracking(true);
        return number;
    }
    void RemoveWidgetWindow(int32_t number) {
        auto it = windows_.find(number);
        if (it == windows_.end() || !it->second.embedded) return;
        std::erase_if(gadgets_,
                      [number](const auto& entry) { return entry.second.window == number; });
        std::erase_if(parents_, [number](const Parent& p) { return p.window == number; });
        byWidget_.erase(it->second.widget);
        windows_.erase(it);
    }
    // The window's next waiting event becomes the current one; false when none waits.
    bool TakeWindowEvent(int32_t number) {
        Window* w = FindWindow(number);
        if (!w || !w->embedded || w->queue.empty()) return false;
        event_ = w->queue.front();
        w->queue.pop_front();
        return true;
    }
    std::array<int32_t, 5> CurrentEvent() const {
        return {event_.event, event_.value, event_.subType, event_.delta, event_.modifiers};
    }
    void RestoreEvent(const std::array<int32_t, 5>& e) { event_ = {e[0], e[1], e[2], e[3], e[4]}; }
    QWidget* GadgetWidget(int32_t gadget) {
        auto it = gadgets_.find(gadget);
        return it == gadgets_.end() ? nullptr : it->second.widget;
    }
    int32_t GadgetOf(const QObject* widget) const {
        for (const auto& [number, gadget] : gadgets_)
            if (gadget.widget == widget) return number;
        return 0;
    }
    QWidget* WindowWidget(int32_t window) {
        auto it = windows_.find(window);
        return it == windows_.end() ? nullptr : it->second.widget;
    }

    // Windows and events.
    int32_t OpenWindow(int32_t window, int x, int y, int width, int height,
                       const std::string& title, int32_t flags) override {
        if (width <= 0 || height <= 0) return 0;
        bool allocate = window == HOST_ANY;
        if (allocate) window = Allocate(windows_, next_window_);
        CloseWindow(window);  // a number names one window: opening it again replaces the old one
        if (FindWindow(window)) return 0;  // an application's widget keeps its number
        bool resizable = (flags & HOST_WINDOW_RESIZABLE) != 0;
        Qt::WindowFlags hints = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
        if (resizable) hints |= Qt::WindowMaximizeButtonHint;
        auto* widget = new QWidget(nullptr, hints);
        widget->setWindowTitle(QString::fromStdString(title));
        if (resizable)
            widget->resize(width, height);
        else
            widget->setFixedSize(width, height);
        widget->setMouseTracking(true);
        QScreen* screen = QGuiApplication::primaryScreen();
        QPoint at(x, y);
        if (screen) at = screen->availableGeometry().center() - QPoint(width / 2, height / 2);
        widget->move(at);
        windows_[window].widget = widget;
        windows_[window].number = window;
        byWidget_[widget] = window;
        widget->show();
        return allocate ? window : 1;
    }
    void CreateGadgetList(int32_t window) override {
        if (QWidget* w = WindowWidget(window)) parents_ = {{window, w}};
    }
    int32_t WaitEvent() override {
        while (queue_.empty()) {
            if (!AnyWindowOpen()) {
                event_ = {HOST_EVENT_CLOSE_WINDOW, 0, HOST_EVENT_TYPE_NONE};
                return event_.event;
            }
            QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        }
        event_ = queue_.front();
        queue_.pop_front();
        return event_.event;
    }
    int32_t EventGadget() override { return event_.value; }
    int32_t EventMenu() override { return event_.value; }
    int32_t EventType() override { return event_.subType; }
    int32_t EventWheelDelta() override { return event_.delta; }
    int32_t EventModifiers() override { return event_.modifiers; }
    int WindowMouseX(int32_t window) override { return Mouse(window, true); }
    int WindowMouseY(int32_t window) override { return Mouse(window, false); }
    void AddShortcut(int32_t window, int32_t key, int32_t menu) override {
        auto it = windows_.find(window);
        if (it != windows_.end()) it->second.shortcuts[key] = menu;
    }
    void RemoveShortcut(int32_t window, int32_t key) override {
        auto it = windows_.find(window);
        if (it != windows_.end()) it->second.shortcuts.erase(key);
    }
    std::vector<HostShortcut> ListShortcuts(int32_t window) override {
        std::vector<HostShortcut> list;
        if (Window* w = FindWindow(window))
            for (const auto& [key, menu] : w->shortcuts) list.push_back({key, menu});
        return list;
    }
    int WindowWidth(int32_t window) override {
        Window* w = FindWindow(window);
        return w ? w->widget->width() : 0;
    }
    int WindowHeight(int32_t window) override {
        Window* w = FindWindow(window);
        return w ? w->widget->height() : 0;
    }

    // Gadgets.
    int32_t CreateContainer(int32_t gadget, int x, int y, int width, int height) override {
        int32_t number =
            Add(gadget, Kind::kContainer, new QWidget(CurrentParent()), x, y, width, height);
        parents_.push_back({gadgets_[number].window, gadgets_[number].widget});
        return number;
    }
    void OpenGadgetList(int32_t gadget) override {
        auto it = gadgets_.find(gadget);
        if (it != gadgets_.end() && it->second.kind == Kind::kContainer)
            parents_.push_back({it->second.window, it->second.widget});
    }
    void CloseGadgetList() override {
        if (parents_.size() > 1) parents_.pop_back();
    }
    void OpenWindowGadgetList(int32_t window) override {
        if (QWidget* w = WindowWidget(window)) parents_.push_back({window, w});
    }
    int32_t CreateImageView(int32_t gadget, int x, int y, int width, int height) override {
        int32_t number = gadget == HOST_ANY ? Allocate(gadgets_, next_gadget_) : gadget;
        auto* view = new ImageViewWidget(
            CurrentParent(),
            [this](int64_t handle) -> ImageViewWidget::Picture {
                return {ImageByHandle(handle), ImageRatioByHandle(handle)};
            },
            [this] { FollowDevicePixelRatio(); },
            [this, number](int subType, int32_t modifiers) {
                PostClick(number, subType, modifiers);
            });
        MakeGridViewFocusable(view);
        return Add(number, Kind::kImageView, view, x, y, width, height);
    }
    int32_t CreateScrollBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t page, bool vertical) override {
        auto* bar = new GridScrollBar(vertical ? Qt::Vertical : Qt::Horizontal, CurrentParent());
        bar->setRange(minimum, std::max(minimum, maximum - std::max(page, 1) + 1));
        bar->setPageStep(std::max(page, 1));
        int32_t number = Add(gadget, Kind::kScrollBar, bar, x, y, width, height);
        QObject::connect(bar, &QScrollBar::valueChanged, [this, number](int) {
            Post(WindowOfGadget(number), HOST_EVENT_GADGET, number, HOST_EVENT_TYPE_NONE);
        });
        return number;
    }
    int32_t CreateTextField(int32_t gadget, int x, int y, int width, int height,
                            const std::string& text) override {
        return Add(gadget, Kind::kText,
                   new QLineEdit(QString::fromStdString(text), CurrentParent()), x, y, width,
                   height);
    }
    int32_t CreateSpinField(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                            int32_t maximum, int32_t) override {
        auto* spin = new QSpinBox(CurrentParent());
        spin->setRange(std::min(minimum, maximum), maximum);
        int32_t number = Add(gadget, Kind::kSpin, spin, x, y, width, height);
        FitContentWidth(spin);
        return number;
    }
    int32_t CreateComboBox(int32_t gadget, int x, int y, int width, int height, int32_t) override {
        auto* combo = new QComboBox(CurrentParent());
        combo->setEditable(true);
        // The height asked for is that of the open list; the closed box keeps its own.
        return Add(gadget, Kind::kCombo, combo, x, y, width,
                   std::min(height, combo->sizeHint().height()));
    }
    int32_t CreateDatePicker(int32_t gadget, int x, int y, int width, int height,
                             int64_t date) override {
        auto* picker = new QDateEdit(CurrentParent());
        picker->setCalendarPopup(true);
        picker->setDisplayFormat("dd.MM.yyyy");
        picker->setMinimumDate(QDate(1900, 1, 1));
        int32_t number = Add(gadget, Kind::kDate, picker, x, y, width, height);
        SetState(number, date);
        FitContentWidth(picker);
        return number;
    }
    int32_t CreateIPAddressField(int32_t gadget, int x, int y, int width, int height) override {
        auto* field = new QLineEdit("0.0.0.0", CurrentParent());
        QRegularExpression part("(25[0-5]|2[0-4][0-9]|1?[0-9]?[0-9])");
        field->setValidator(new QRegularExpressionValidator(
            QRegularExpression("^" + part.pattern() + "(\\." + part.pattern() + "){0,3}\\.?$"),
            field));
        return Add(gadget, Kind::kAddress, field, x, y, width, height);
    }
    int32_t CreateTrackBar(int32_t gadget, int x, int y, int width, int height, int32_t minimum,
                           int32_t maximum, int32_t flags) override {
        auto* slider = new QSlider(Qt::Horizontal, CurrentParent());
        slider->setRange(std::min(minimum, maximum), maximum);
        if (flags & HOST_TRACKBAR_TICKS) slider->setTickPosition(QSlider::TicksBelow);
        return Add(gadget, Kind::kTrack, slider, x, y, width, height);
    }
    int32_t CreateListView(int32_t gadget, int x, int y, int width, int height) override {
        return Add(gadget, Kind::kList, new QListWidget(CurrentParent()), x, y, width, height);
    }

    int64_t GetState(int32_t gadget) override {
        Gadget* g = Find(gadget);
        if (!g) return 0;
        switch (g->kind) {
            case Kind::kImageView:
                return static_cast<ImageViewWidget*>(g->widget)->Handle();
            case Kind::kScrollBar:
                return static_cast<QScrollBar*>(g->widget)->value();
            case Kind::kSpin:
                return static_cast<QSpinBox*>(g->widget)->value();
            case Kind::kTrack:
                return static_cast<QSlider*>(g->widget)->value();
            case Kind::kCombo:
                return static_cast<QComboBox*>(g->widget)->currentIndex();
            case Kind::kList:
                return static_cast<QListWidget*>(g->widget)->currentRow();
            case Kind::kAddress:
                return PackAddress(static_cast<QLineEdit*>(g->widget)->text());
            case Kind::kDate:
                return SecondsOf(static_cast<QDateEdit*>(g->widget)->date()) + g->dateSeconds;
            default:
                return 0;
        }
    }
    void ShowChangedImage(int32_t gadget, int64_t handle,
                          const std::vector<HostRect>& changed) override {
        Gadget* g = Find(gadget);
        if (!g || g->kind != Kind::kImageView) return SetState(gadget, handle);
        static_cast<ImageViewWidget*>(g->widget)->ShowChanged(handle, changed);
    }
    void SetState(int32_t gadget, int64_t state) override {
        Gadget* g = Find(gadget);
        if (!g) return;
        QSignalBlocker quiet(g->widget);  // only the user's changes are events
        int value = static_cast<int>(std::clamp<int64_t>(state, INT32_MIN, INT32_MAX));
        switch (g->kind) {
            case Kind::kImageView:
                static_cast<ImageViewWidget*>(g->widget)->Show(state);
                break;
            case Kind::kScrollBar:
                static_cast<QScrollBar*>(g->widget)->setValue(value);
                break;
            case Kind::kSpin:
                static_cast<QSpinBox*>(g->widget)->setValue(value);
                break;
            case Kind::kTrack:
                static_cast<QSlider*>(g->widget)->setValue(value);
                break;
            case Kind::kCombo:
                static_cast<QComboBox*>(g->widget)->setCurrentIndex(value);
                break;
            case Kind::kList:
                static_cast<QListWidget*>(g->widget)->setCurrentRow(value);
                break;
            case Kind::kAddress:
                static_cast<QLineEdit*>(g->widget)->setText(AddressText(state));
                break;
            case Kind::kDate: {
                auto* picker = static_cast<QDateEdit*>(g->widget);
                picker->setDate(DateOf(state));
                g->dateSeconds = state - SecondsOf(DateOf(state));
                break;
            }
            default:
                break;
        }
    }
    std::string GetText(int32_t gadget) override {
        Gadget* g = Find(gadget);
        if (!g) return "";
        QString text;
        switch (g->kind) {
            case Kind::kText:
                text = static_cast<QLineEdit*>(g->widget)->text();
                break;
            case Kind::kSpin:
                text = static_cast<QSpinBox*>(g->widget)->text();
                break;
            case Kind::kCombo:
                text = static_cast<QComboBox*>(g->widget)->currentText();
                break;
            case Kind::kAddress:
                text = AddressText(GetState(gadget));
                break;
            case Kind::kTrack:
                text = QString::number(static_cast<QSlider*>(g->widget)->value());
                break;
            case Kind::kDate:
                text = static_cast<QDateEdit*>(g->widget)->date().toString("yyyy-MM-dd");
                break;
            case Kind::kList: {
                QListWidgetItem* item = static_cast<QListWidget*>(g->widget)->currentItem();
                if (item) text = item->text();
                break;
            }
            default:
                break;
        }
        return text.toStdString();
    }
    void SetText(int32_t gadget, const std::string& text) override {
        Gadget* g = Find(gadget);
        if (!g) return;
        QString value = QString::fromStdString(text);
        QSignalBlocker quiet(g->widget);
        switch (g->kind) {
            case Kind::kText:
            case Kind::kAddress:
                static_cast<QLineEdit*>(g->widget)->setText(value);
                break;
            case Kind::kSpin:
                static_cast<QSpinBox*>(g->widget)->setValue(value.toInt());
                break;
            case Kind::kCombo:
                static_cast<QComboBox*>(g->widget)->setEditText(value);
                break;
            default:
                break;
        }
    }
    void SetAttribute(int32_t gadget, int32_t attribute, int64_t value) override {
        Gadget* g = Find(gadget);
        if (!g || g->kind != Kind::kDate) return;
        auto* picker = static_cast<QDateEdit*>(g->widget);
        if (attribute == HOST_DATE_MINIMUM) picker->setMinimumDate(DateOf(value));
        if (attribute == HOST_DATE_MAXIMUM) picker->setMaximumDate(DateOf(value));
        FitContentWidth(picker);
    }
    int32_t CountItems(int32_t gadget) override {
        Gadget* g = Find(gadget);
        if (!g) return 0;
        if (g->kind == Kind::kList) return static_cast<QListWidget*>(g->widget)->count();
        if (g->kind == Kind::kCombo) return static_cast<QComboBox*>(g->widget)->count();
        return 0;
    }
    void AddItem(int32_t gadget, int32_t position, const std::string& text) override {
        Gadget* g = Find(gadget);
        if (!g) return;
        QString item = QString::fromStdString(text);
        QSignalBlocker quiet(g->widget);
        if (g->kind == Kind::kList) {
            auto* list = static_cast<QListWidget*>(g->widget);
            list->insertItem(position < 0 ? list->count() : position, item);
        } else if (g->kind == Kind::kCombo) {
            auto* combo = static_cast<QComboBox*>(g->widget);
            QString typed = combo->currentText();
            combo->insertItem(position < 0 ? combo->count() : position, item);
            combo->setEditText(typed);
        }
    }
    void Hide(int32_t gadget, bool hide) override {
        Gadget* g = Find(gadget);
        if (!g) return;
        g->widget->setVisible(!hide);
        if (!hide) g->widget->raise();  // a gadget that is shown comes to the top
    }
    void Resize(int32_t gadget, int x, int y, int width, int height) override {
        Gadget* g = Find(gadget);
        if (!g) return;
        QRect r = g->widget->geometry();
        g->widget->setGeometry(x == HOST_KEEP ? r.x() : x, y == HOST_KEEP ? r.y() : y,
                               width == HOST_KEEP ? r.width() : std::max(width, 0),
                               height == HOST_KEEP ? r.height() : std::max(height, 0));
    }
    void Free(int32_t gadget) override {
        Gadget* g = Find(gadget);
        if (!g) return;
        QWidget* widget = g->widget;
        for (auto it = gadgets_.begin(); it != gadgets_.end();) {
            bool inside = it->second.widget == widget || widget->isAncestorOf(it->second.widget);
            it = inside ? gadgets_.erase(it) : std::next(it);
        }
        std::erase_if(parents_, [widget](const Parent& p) {
            return p.widget == widget || widget->isAncestorOf(p.widget);
        });
        // In an application's widget, the keyboard of a gadget that goes (a closing editor)
        // stays with the widget rather than pass to whatever of the application comes next.
        Window* window = WindowOf(widget->parentWidget());
        QWidget* focus = QApplication::focusWidget();
        if (window && window->embedded && focus && (focus == widget || widget->isAncestorOf(focus)))
            window->widget->setFocus(Qt::OtherFocusReason);
        widget->hide();
        widget->deleteLater();
    }
    bool IsGadget(int32_t gadget) override { return gadgets_.count(gadget) != 0; }
    void SetFocus(int32_t gadget) override {
        if (Gadget* g = Find(gadget)) {
            g->widget->setFocus(Qt::OtherFocusReason);
            libraryFocus_ = g->widget;
        }
    }
    // Tab and Shift+Tab are the grids' only while the keyboard is in one: in an image view, or
    // in the gadget the library last gave the focus (an editor over a grid). Elsewhere they move
    // the focus between the window's widgets as they always do.
    bool KeyIsTheGrids(int key) const {
        if (key != HOST_KEY_TAB && key != HOST_KEY_TAB + HOST_MOD_SHIFT) return true;
        QWidget* focus = QApplication::focusWidget();
        if (!focus) return true;
        for (QWidget* w = focus; w && !w->isWindow(); w = w->parentWidget())
            if (dynamic_cast<ImageViewWidget*>(w) || w == libraryFocus_.data()) return true;
        return false;
    }
    int GadgetX(int32_t gadget) override { return Geometry(gadget).x(); }
    int GadgetY(int32_t gadget) override { return Geometry(gadget).y(); }
    int GadgetWidth(int32_t gadget) override { return Geometry(gadget).width(); }
    int GadgetHeight(int32_t gadget) override { return Geometry(gadget).height(); }
    void SetMouseCursor(int32_t gadget, int32_t shape) override {
        Gadget* g = Find(gadget);
        if (!g) return;
        if (shape == HOST_CURSOR_SPLIT_HORIZONTAL)
            g->widget->setCursor(Qt::SplitHCursor);
        else
            g->widget->unsetCursor();
    }
    // Qt shows the widget's tooltip when the mouse rests; one already shown follows the text.
    void SetToolTip(int32_t gadget, const std::string& text) override {
        Gadget* g = Find(gadget);
        if (!g) return;
        QString tip = QString::fromStdString(text);
        g->widget->setToolTip(tip);
        if (QToolTip::isVisible()) {
            if (tip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(QCursor::pos(), tip, g->widget);
        }
    }

    // The grid's own flavour first: it keeps the header mark and every byte of the cells.
    std::string GetClipboardText() override {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        // Cells copied by this very process are still the same object and are read straight from
        // it. Cells under the same format from elsewhere come as bytes, and anything else as plain
        // text.
        if (auto* own = dynamic_cast<const CellsMimeData*>(data)) return own->Marked();
        if (data && data->hasFormat(kCellsMimeType)) {
            QByteArray cells = data->data(kCellsMimeType);
            // Built with the length, so a zero byte within the cells doesn't end the text.
            return std::string(cells.constData(), static_cast<size_t>(cells.size()));
        }
        return QGuiApplication::clipboard()->text().toUtf8().toStdString();
    }
    void SetClipboardText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    // The text goes into the last copy's string once the clipboard has let go of it.
    void SetClipboardCells(std::string& marked, size_t plainFrom,
                           const HostHtmlMaker& html) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // Clearing makes Qt drop the last CellsMimeData and with it that object's share of
        // copied_. Without this the count below would still be 2 and the string could not be used
        // again.
        if (dynamic_cast<const CellsMimeData*>(clipboard->mimeData())) clipboard->clear();
        // If someone else still holds the last text, it is left to them unchanged and a new string
        // is made.
        if (!copied_ || copied_.use_count() > 1) copied_ = std::make_shared<std::string>();
        TakeClipboardText(*copied_, marked);
        clipboard->setMimeData(new CellsMimeData(copied_, plainFrom, html));  // owned by Qt
    }

    void AccessibleChange(int32_t grid, int32_t change, int column, int row) override {
        const HostGridReader* reader = HostInstalledGridReader();
        // The report names the grid, but Qt needs the widget: the reader gives the number of the
        // grid's image view, and the map gives its widget. If either is missing, the report is
        // dropped.
        QWidget* view = reader ? GadgetWidget(reader->ImageViewOf(grid)) : nullptr;
        if (view) NotifyGridAccessible(view, change, column, row);
    }

    bool SystemPalette(HostPalette& palette) override {
        palette = PaletteOf(QApplication::palette());
        return true;
    }

    void MouseAt(Window& window, const QWidget* widget, QPointF local) {
        QPoint p = widget->mapTo(window.widget, local.toPoint());
        window.mouseX = p.x();
        window.mouseY = p.y();
    }
    bool Shortcut(Window& window, int key) {
        auto it = window.shortcuts.find(key);
        if (it == window.shortcuts.end()) return false;
        Post(&window, HOST_EVENT_MENU, it->second, HOST_EVENT_TYPE_NONE);
        return true;
    }

  protected:
    // Text is laid out by Qt, its glyphs rasterized by Qt once each and then blended like every
    // other drawing; on an image at another device pixel ratio, from the same font at the device
    // size.
    int RenderText(Image32& target, int x, int y, std::string_view text, uint32_t color,
                   int64_t) override {
        if (TargetRatio() != 1.0)
            return DeviceTextAt(TargetRatio()).Draw(target, x, y, text, color);
        return text_->Draw(target, x, y, text, color);
    }
    int MeasureText(std::string_view text, int64_t) override { return text_->Measure(text); }
    bool MeasurePieces(std::string_view text, const std::vector<size_t>& cuts, bool fromStart,
                       std::vector<int>& widths, int64_t) override {
        return text_->MeasurePieces(text, cuts, fromStart, widths);
    }
    int LineHeight(int64_t) override { return text_->LineHeight(); }

  private:
    struct Parent {
        int32_t window;
        QWidget* widget;
    };
    // The host's text at a device size, for images at a ratio other than 1.
    QtText& DeviceTextAt(double ratio) {
        if (!deviceText_ || deviceTextRatio_ != ratio) {
            QFont font = font_;
            font.setPixelSize(static_cast<int>(ToDevice(font_.pixelSize(), ratio)));
            deviceText_ = std::make_unique<QtText>(font);
            deviceText_->PlaceAs(*text_, ratio);
            deviceTextRatio_ = ratio;
        }
        return *deviceText_;
    }
    template <class Map>
    static int32_t Allocate(const Map& used, int32_t& next) {
        while (used.count(next)) ++next;
        return next++;
    }
    void CloseWindow(int32_t window) {
        auto it = windows_.find(window);
        if (it == windows_.end() || it->second.embedded) return;
        byWidget_.erase(it->second.widget);
        std::erase_if(gadgets_,
                      [window](const auto& entry) { return entry.second.window == window; });
        std::erase_if(parents_, [window](const Parent& p) { return p.window == window; });
        delete it->second.widget;
        windows_.erase(it);
    }
    QWidget* CurrentParent() { return parents_.empty() ? nullptr : parents_.back().widget; }
    int32_t Add(int32_t gadget, Kind kind, QWidget* widget, int x, int y, int width, int height) {
        if (gadget == HOST_ANY) gadget = Allocate(gadgets_, next_gadget_);
        Free(gadget);
        widget->setGeometry(x, y, std::max(width, 0), std::max(height, 0));
        widget->setMouseTracking(true);
        widget->show();
        Gadget& g = gadgets_[gadget];
        g = Gadget{widget, kind, parents_.empty() ? 0 : parents_.back().window, 0};
        return gadget;
    }
    // Spin fields and date pickers measure what they show (the range's numbers, the date in
    // its format, the buttons): such an editor gets at least that width, even where the cell
    // is narrower, and moves left rather than reach past its parent's right edge.
    static void FitContentWidth(QWidget* editor) {
        int needed = editor->sizeHint().width();
        if (editor->width() >= needed) return;
        QRect box = editor->geometry();
        box.setWidth(needed);
        if (const QWidget* parent = editor->parentWidget())
            box.moveLeft(std::max(0, std::min(box.left(), parent->width() - needed)));
        editor->setGeometry(box);
    }
    Gadget* Find(int32_t gadget) {
        auto it = gadgets_.find(gadget);
        return it == gadgets_.end() ? nullptr : &it->second;
    }
    QRect Geometry(int32_t gadget) {
        Gadget* g = Find(gadget);
        return g ? g->widget->geometry() : QRect();
    }
    int Mouse(int32_t window, bool x) {
        auto it = windows_.find(window);
        if (it == windows_.end()) return -1;
        const Window& w = it->second;
        bool inside = w.mouseX >= 0 && w.mouseY >= 0 && w.mouseX < w.widget->width() &&
                      w.mouseY < w.widget->height();
        if (!inside) return -1;
        return x ? w.mouseX : w.mouseY;
    }
    bool AnyWindowOpen() const {
        for (const auto& [number, window] : windows_)
            if (!window.embedded && window.widget->isVisible()) return true;
        return false;
    }
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<InputFilter> filter_;
    std::shared_ptr<std::string> copied_;  // the text of the last cells copied
    std::map<int32_t, Window> windows_;
    std::unordered_map<const QWidget*, int32_t> byWidget_;  // each window's widget
    int32_t moveWindow_ = 0;  // the window of the last move, which the edge repeat goes on in
    std::map<int32_t, Gadget> gadgets_;
    std::vector<Parent> parents_;
    std::deque<Event> queue_;
    Event event_;
    QPointer<QWidget> libraryFocus_;  // the widget SetFocus gave the keyboard last
    static constexpr int kEdgeRepeatMs = 60;
    std::unique_ptr<QTimer> edgeTimer_;
    int32_t next_gadget_ = HOST_FIRST_ALLOCATED, next_window_ = HOST_FIRST_ALLOCATED;
    QFont font_;
    std::unique_ptr<QtText> text_;
    std::unique_ptr<QtText> deviceText_;
    double deviceTextRatio_ = 0;  // the ratio deviceText_ was made for
    bool ratioCheckPending_ = false;
};

// The events the filter looks at; every other event of the application passes untouched.
bool Watched(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::Close:
        case QEvent::Resize:
        case QEvent::ScreenChangeInternal:
            return true;
        default:
            return false;
    }
}

// A press in an application's widget that holds grids gives it the keyboard, unless the focus
// is inside it already (in an open editor, say).
void TakeFocusOnPress(const Window& window) {
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == window.widget || window.widget->isAncestorOf(focus))) return;
    window.widget->setFocus(Qt::MouseFocusReason);
}

bool InputFilter::eventFilter(QObject* target, QEvent* event) {
    // Qt tells the application once and each widget after it: the application's is the one.
    if (event->type() == QEvent::ApplicationPaletteChange && target == qApp) {
        HostPaletteChanged();
        return false;
    }
    if (!Watched(event->type())) return false;
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget) return false;
    Window* window = host_.WindowOf(widget);
    if (!window) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            host_.MouseAt(*window, widget, mouse->position());
            if (mouse->timestamp() != lastMove_) {
                lastMove_ = mouse->timestamp();
                host_.PostMove(window);
                bool outside = !widget->rect().contains(mouse->position().toPoint());
                if ((mouse->buttons() & Qt::LeftButton) && outside)
                    host_.RepeatMovesWhileHeld();
                else
                    host_.StopRepeatingMoves();
            }
            return false;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            host_.MouseAt(*window, widget, mouse->position());
            if (window->embedded && event->type() == QEvent::MouseButtonPress)
                TakeFocusOnPress(*window);
            return false;
        }
        case QEvent::Wheel: {
            if (IsInputWidget(widget)) return false;
            auto* wheel = static_cast<QWheelEvent*>(event);
            host_.MouseAt(*window, widget, wheel->position());
            if (wheel->timestamp() == lastWheel_) return true;
            lastWheel_ = wheel->timestamp();
            QPoint delta = wheel->angleDelta();
            bool sideways = delta.y() == 0 && delta.x() != 0;
            host_.Post(window,
                       sideways ? HOST_EVENT_MOUSE_HORIZONTAL_WHEEL : HOST_EVENT_MOUSE_WHEEL, 0,
                       HOST_EVENT_TYPE_NONE, sideways ? delta.x() : delta.y(),
                       ModifierBits(wheel->modifiers()));
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            host_.MouseAt(*window, widget, mouse->position());
            if (mouse->button() == Qt::LeftButton && mouse->timestamp() != lastRelease_) {
                lastRelease_ = mouse->timestamp();
                host_.StopRepeatingMoves();
                host_.Post(window, HOST_EVENT_LEFT_BUTTON_UP, 0, HOST_EVENT_TYPE_NONE);
            }
            return false;
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* press = static_cast<QKeyEvent*>(event);
            int key = KeyValue(*press);
            if (key == 0 || !window->shortcuts.count(key) || !host_.KeyIsTheGrids(key)) {
                // A character that no editor takes is the window's, once, at the focus.
                int32_t typed = event->type() == QEvent::KeyPress ? TypedCharacter(*press) : 0;
                QWidget* focus = QApplication::focusWidget();
                bool first = focus ? widget == focus : widget == window->widget;
                if (typed == 0 || !first || IsInputWidget(widget)) return false;
                host_.Post(window, HOST_EVENT_CHARACTER, typed, HOST_EVENT_TYPE_NONE);
                return true;
            }
            // Bound keys belong to the window: the focused widget never sees them.
            if (event->type() == QEvent::ShortcutOverride) {
                event->accept();
                return true;
            }
            return host_.Shortcut(*window, key);
        }
        case QEvent::Close:
            if (widget == window->widget && !window->embedded)
                host_.Post(window, HOST_EVENT_CLOSE_WINDOW, window->number, -1);
            return false;
        case QEvent::Resize:
            if (widget == window->widget && !window->embedded)
                host_.Post(window, HOST_EVENT_SIZE_WINDOW, window->number, -1);
            return false;
        case QEvent::ScreenChangeInternal:  // another screen, maybe another ratio
            if (widget == window->widget) host_.FollowDevicePixelRatio();
            return false;
        default:
            return false;
    }
}

QtHost* Installed() {
    return HostInstalled() ? dynamic_cast<QtHost*>(&HostCurrentBackend()) : nullptr;
}

}  // namespace

HostBackend& UseQtHost(int& argc, char** argv) {
    return HostInstallBackend(std::make_unique<QtHost>(argc, argv, true));
}

namespace gridgadget {

bool QtHostInstalled() {
    return Installed() != nullptr;
}

void UseQtHostForWidgets() {
    static int argc = 0;
    static char* argv[] = {nullptr};
    HostInstallBackend(std::make_unique<QtHost>(argc, argv, false));
}

int32_t QtAddWidgetWindow(QWidget* widget, std::function<void()> waiting) {
    return Installed() ? Installed()->AddWidgetWindow(widget, std::move(waiting)) : 0;
}

void QtRemoveWidgetWindow(int32_t window) {
    if (QtHost* host = Installed()) host->RemoveWidgetWindow(window);
}

QtWindowEventScope::QtWindowEventScope(int32_t window) : window_(window) {
    if (QtHost* host = Installed()) saved_ = host->CurrentEvent();
}

QtWindowEventScope::~QtWindowEventScope() {
    if (QtHost* host = Installed()) host->RestoreEvent(saved_);
}

bool QtWindowEventScope::Next(int32_t& event) {
    QtHost* host = Installed();
    if (!host || !host->TakeWindowEvent(window_)) return false;
    event = host->CurrentEvent()[0];
    return true;
}

}  // namespace gridgadget

// Lets Qt handle its waiting events first, so the count includes what they have just queued.
size_t QtPendingEvents() {
    return Installed() ? Installed()->Pending() : 0;
}
QWidget* QtWindowWidget(int32_t window) {
    return Installed() ? Installed()->WindowWidget(window) : nullptr;
}
QWidget* QtGadgetWidget(int32_t gadget) {
    return Installed() ? Installed()->GadgetWidget(gadget) : nullptr;
}
