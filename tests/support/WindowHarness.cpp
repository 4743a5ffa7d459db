/*
 * Runs the app in a real window on a clock that moves only when a test steps it. step() advances
 * the base harness first, then QML's animations, and has the window draw on every twelfth frame.
 * The input methods send an event and then step once, so the app has had a frame to react before
 * they return. Items are looked up by walking what is visible from the content item down, and the
 * last match counts as the one in front.
 */
#include "support/WindowHarness.h"

#include "app/AppTree.h"
#include "app/AppWindow.h"
#include "app/StartupWiring.h"
#include "core/startup/IntroManager.h"

#include <QAnimationDriver>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTest>
#include <QVariantAnimation>

namespace lurova::test {

// The animation clock of the harness: its time is the sum of the steps taken so far. install()
// makes it the driver that Qt's animations ask for the time.
class SteppedAnimations : public QAnimationDriver {
public:
    SteppedAnimations()
    {
        install();
        // With nothing running, Qt would fall back to the real clock for timers and pauses.
        m_keepRunning.setStartValue(0);
        // The values are of no interest; a loop count of -1 keeps this animation running until it
        // is destroyed.
        m_keepRunning.setEndValue(1);
        m_keepRunning.setLoopCount(-1);
        m_keepRunning.start();
    }

    void step(double seconds)
    {
        // Seconds are summed unrounded and rounded only in elapsed(), so no fraction gets lost:
        // sixty steps of 1/60 s give 1000 ms, while rounding each one to 17 ms would give 1020.
        m_seconds += seconds;
        // advance() makes Qt read elapsed(), so the sum has to be raised before it.
        advance();
    }
    qint64 elapsed() const override { return qRound64(m_seconds * 1000); }

private:
    QVariantAnimation m_keepRunning;
    double m_seconds = 0;
};

namespace {

constexpr int kFrameMilliseconds = 16;
// Drawing in software is slow, so the window gets its turn only every few frames.
constexpr int kFramesToADrawing = 12;

// Lists an item before its children and the children by rising z, so callers can take the last
// entry as the front one.
void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted, QList<QQuickItem*>& found)
{
    // A hidden or fully transparent item hides its whole subtree, so the walk doesn't go below it.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (wanted(item))
        found.append(item);
    QList<QQuickItem*> children = item->childItems();
    // Siblings of equal z are drawn in their own order, which a stable sort keeps: z values 0, 1,
    // 0 are visited as first, third, second.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : std::as_const(children))
        collect(child, wanted, found);
}

} // namespace

// The animation driver is declared before the window, so it is installed before the window can
// start an animation, and it is destroyed after the window.
WindowHarness::WindowHarness()
    : m_animations(std::make_unique<SteppedAnimations>()),
      m_window(std::make_unique<AppWindow>(shipped, desktop))
{
    // The canvas must exist as soon as AppWindow is constructed, since its size is read here.
    window().resize(canvas()->size().toSize());
    window().requestActivate();
    // This wait is in real time, up to 30 seconds.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window(), 30'000));
}

WindowHarness::~WindowHarness()
{
    // The picture is taken while the scene still stands; a settle time of 0 keeps the moment of
    // the failure.
    if (testing::Test::HasFailure())
        screenshot(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name(), 0);
    // The shown piece hangs in the window's canvas and was made by its engine, so it goes first.
    // Both go before the log is read, so that warnings raised while they are torn down count too.
    m_shown.reset();
    m_window.reset();
    QStringList warnings = log.qmlWarnings();
    warnings.removeDuplicates();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n');
}

void WindowHarness::step(double seconds)
{
    AppHarness::step(seconds);
    m_animations->step(seconds);
    // Frames 12, 24, 36 and so on draw. sendEvent() delivers the request at once, so the drawing
    // doesn't wait for an event loop.
    if (loop.frameCount() % kFramesToADrawing == 0) {
        QEvent draw(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window(), &draw);
        QCoreApplication::processEvents();
    }
}

// The scene shows objects of the tree, so it is dropped before the tree is.
void WindowHarness::dropTree()
{
    m_window->dropScene();
    AppHarness::dropTree();
}

void WindowHarness::treeBuilt(AppTree& tree)
{
    m_window->showScene(tree);
}

// The routine lives in a local slot, so the one second run here is all the time it gets.
void WindowHarness::clearTheStart()
{
    RoutineSlot hiding;
    hiding.start(tree().startup->intro()->SetActiveLoadingPanel(false));
    run(1);
}

QQuickWindow& WindowHarness::window()
{
    return m_window->window();
}

// The caller gets a pointer that the harness owns; it dangles once show() is called again or the
// harness ends.
QQuickItem* WindowHarness::show(const QString& qml, const QVariantMap& properties)
{
    QQmlComponent component(&m_window->engine());
    component.setData(qml.toUtf8(), QUrl("qrc:/Shown.qml"));
    QVariantMap initial = properties;
    // Given as an initial property, the parent is set before the piece's bindings are first
    // evaluated. It replaces any "parent" of the caller's.
    initial.insert("parent", QVariant::fromValue(canvas()));
    // QML that doesn't compile leaves null here, which also removes the piece shown before; the
    // check below then reports the component's errors.
    m_shown.reset(component.isReady() ? component.createWithInitialProperties(initial) : nullptr);
    EXPECT_TRUE(m_shown) << component.errorString();
    return qobject_cast<QQuickItem*>(m_shown.get());
}

QQuickItem* WindowHarness::canvas()
{
    return window().findChild<QQuickItem*>("canvas");
}

QPoint WindowHarness::toWindow(QPointF point)
{
    return canvas()->mapToScene(point).toPoint();
}

// A null item gives the point (0, 0).
QPointF WindowHarness::centreOf(const QQuickItem* item)
{
    return item ? item->mapToItem(canvas(), item->boundingRect().center()) : QPointF();
}

QList<QQuickItem*> WindowHarness::visibleItems(const std::function<bool(QQuickItem*)>& wanted)
{
    QList<QQuickItem*> found;
    collect(window().contentItem(), wanted, found);
    return found;
}

QList<QQuickItem*> WindowHarness::findAll(const QString& objectName)
{
    return visibleItems([&](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* WindowHarness::find(const QString& objectName)
{
    const auto found = findAll(objectName);
    // With no match the index is -1, for which QList::value() returns null instead of failing.
    return found.value(found.size() - 1);
}

QQuickItem* WindowHarness::findText(const QString& fragment)
{
    // An item without a `text` property yields an empty string, so it matches no fragment except
    // an empty one.
    const auto found =
        visibleItems([&](QQuickItem* item) { return item->property("text").toString().contains(fragment); });
    return found.value(found.size() - 1);
}

QQuickItem* WindowHarness::waitFor(const QString& objectName, double limit)
{
    EXPECT_TRUE(runUntil([&] { return find(objectName) != nullptr; }, limit))
        << objectName << " never showed";
    return find(objectName);
}

void WindowHarness::tap(const QString& objectName)
{
    if (!waitFor(objectName))
        return;
    constexpr int kMostLooks = 20;
    QPointF last;
    // Looks at most 20 times, 12 frames apart. If the item still moves after that, it is tapped
    // where it is.
    for (int look = 0; look < kMostLooks; ++look) {
        run(kFramesToADrawing * kFrame);
        // exchange() stores the new centre and returns the old one, so equality means that the
        // item stood still between two looks. The first look compares with (0, 0) and so normally
        // doesn't end the loop.
        if (std::exchange(last, centreOf(find(objectName))) == last)
            break;
    }
    // Found anew, since the item may have gone or been replaced during the looks; null then fails
    // in the other tap().
    tap(find(objectName));
}

void WindowHarness::tap(QQuickItem* item)
{
    ASSERT_TRUE(item) << "nothing to tap";
    tapAt(centreOf(item));
}

void WindowHarness::tapAt(QPointF point)
{
    press(point);
    release(point);
}

void WindowHarness::press(QPointF point)
{
    QTest::mousePress(&window(), Qt::LeftButton, {}, toWindow(point), kFrameMilliseconds);
    step();
}

void WindowHarness::moveTo(QPointF point)
{
    QTest::mouseMove(&window(), toWindow(point), kFrameMilliseconds);
    step();
}

void WindowHarness::release(QPointF point)
{
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, toWindow(point), kFrameMilliseconds);
    step();
}

void WindowHarness::drag(QPointF from, QPointF to, double seconds)
{
    press(from);
    // At least two moves, so that even a drag of 0 seconds passes the midpoint. The last move
    // lands exactly on `to`.
    const int moves = std::max(2, qRound(seconds / kFrame));
    for (int move = 1; move <= moves; ++move)
        moveTo(from + (to - from) * move / moves);
    release(to);
}

void WindowHarness::wheel(QPointF point, int notches)
{
    const QPoint at = toWindow(point);
    // One notch is 120 units of angle, so -2 notches send -240, which scrolls down.
    QWheelEvent event(at, window().mapToGlobal(at), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window(), &event);
    step();
}

namespace {

QPointingDevice* finger()
{
    // One device serves the whole program, so a press and its release come from the same finger.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

} // namespace

void WindowHarness::touchPress(QPointF point)
{
    // The event is sent when the temporary sequence is destroyed at the end of this statement. The
    // id 0 ties the release to the press.
    QTest::touchEvent(&window(), finger()).press(0, toWindow(point), &window());
    step();
}

void WindowHarness::touchRelease(QPointF point)
{
    QTest::touchEvent(&window(), finger()).release(0, toWindow(point), &window());
    step();
}

void WindowHarness::focusAwayAndBack()
{
    // The pointer leaves the window as the keyboard comes over it; when the keyboard closes, the window
    // hears that its activity changed, and it is active.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&window(), &leave);
    step();
    QMetaObject::invokeMethod(&window(), "activeChanged");
    step();
}

void WindowHarness::key(Qt::Key key)
{
    QTest::keyClick(&window(), key);
    step();
}

void WindowHarness::type(const QString& text)
{
    // Each character travels as the event's text with an unknown key, so no keyboard layout
    // matters. The clock steps once, after the whole text.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    step();
}

void WindowHarness::screenshot(const QString& name, double settleSeconds)
{
    run(settleSeconds);
    const QDir folder(QCoreApplication::applicationDirPath() + "/../screens");
    folder.mkpath(".");
    // The names of parameterised tests hold a slash, which would point into a folder:
    // "failed-Opens/0" becomes "failed-Opens-0.png".
    EXPECT_TRUE(window().grabWindow().save(folder.filePath(QString(name).replace(u'/', u'-') + ".png")));
}

} // namespace lurova::test
