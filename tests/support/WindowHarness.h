// The real window over the fake platform, driven by real input events. Any QML warning fails the test.
#pragma once

#include "support/AppHarness.h"

#include <QQuickItem>

namespace lurova {
class AppWindow;
}

namespace lurova::test {

class SteppedAnimations;

// QML's animations follow the stepped clock, so a journey waits for nothing. Points are canvas units.
class WindowHarness : public AppHarness {
public:
    WindowHarness();
    ~WindowHarness() override;

    void step(double seconds = kFrame) override;
    void dropTree() override;

    QQuickWindow& window();
    // Shows a piece of QML over the scene, or alone while there is no tree.
    QQuickItem* show(const QString& qml, const QVariantMap& properties = {});
    // For a screen opened without the start-up: takes away the loading panel that covers the scene from its
    // start, as the start-up does before it opens any screen.
    void clearTheStart();

    // The visible item of that object name that is drawn in front, or null.
    QQuickItem* find(const QString& objectName);
    QList<QQuickItem*> findAll(const QString& objectName);
    // The frontmost visible item whose `text` holds the fragment, or null.
    QQuickItem* findText(const QString& fragment);
    // Runs until the item shows; fails the test and gives null when it does not.
    QQuickItem* waitFor(const QString& objectName, double limit = 30);
    QPointF centreOf(const QQuickItem* item);

    // Waits for the item to show and stand still, then clicks its middle.
    void tap(const QString& objectName);
    void tap(QQuickItem* item);
    void tapAt(QPointF point);
    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    void drag(QPointF from, QPointF to, double seconds = 0.3);
    void wheel(QPointF point, int notches);
    // A finger on the glass, which never hovers.
    void touchPress(QPointF point);
    void touchRelease(QPointF point);
    // The app loses the focus to the on-screen keyboard and gets it back.
    void focusAwayAndBack();
    void key(Qt::Key key);
    void type(const QString& text);

    // Lets movement settle and saves build/screens/<name>.png.
    void screenshot(const QString& name, double settleSeconds = 0.6);

protected:
    void treeBuilt(AppTree& tree) override;

private:
    QQuickItem* canvas();
    QPoint toWindow(QPointF point);
    QList<QQuickItem*> visibleItems(const std::function<bool(QQuickItem*)>& wanted);

    std::unique_ptr<SteppedAnimations> m_animations;
    std::unique_ptr<AppWindow> m_window;
    std::unique_ptr<QObject> m_shown;
};

} // namespace lurova::test
