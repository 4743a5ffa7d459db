// The window, which stays, and the scene inside it, which comes and goes with the object tree.
#pragma once

#include <QPointer>
#include <QQmlEngine>

#include <memory>

class QQuickWindow;

namespace lurova {

class AppTree;
class GyroCamera;
class Desktop;
class ShippedFiles;

class AppWindow : public QObject {
public:
    AppWindow(const ShippedFiles& files, Desktop& desktop);
    ~AppWindow() override;

    QQmlEngine& engine() { return m_engine; }
    QQuickWindow& window() { return *m_window; }

    void showScene(const AppTree& tree);
    // Must come before the tree is destroyed.
    void dropScene();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Desktop& m_desktop;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_scene;
    // The sky, which the arrow keys move, while a scene is shown.
    QPointer<GyroCamera> m_sky;
};

} // namespace lurova
