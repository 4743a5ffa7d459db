// The window, which stays, and the scene inside it, which comes and goes with the object tree.
#pragma once

#include <QPointer>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QTimer>

#include <memory>

class QQuickWindow;

namespace lurova {

class AppTree;
class GyroCamera;
class Desktop;
class ShippedFiles;

class SceneIncubator;

// Builds what the engine incubates in short slices between the window's events, so that the frames and the
// object tree's routines go on while a scene is being built.
class SlicedIncubation : public QObject, public QQmlIncubationController {
public:
    SlicedIncubation();
    // Builds at once all that is waiting.
    void finish();

protected:
    void incubatingObjectCountChanged(int count) override;

private:
    QTimer m_slices;
};

class AppWindow : public QObject {
public:
    AppWindow(const ShippedFiles& files, Desktop& desktop);
    ~AppWindow() override;

    QQmlEngine& engine() { return m_engine; }
    QQuickWindow& window() { return *m_window; }

    // Builds the scene at once.
    void showScene(const AppTree& tree);
    // Reads and compiles the scene's QML in the background, ready for `showSceneGradually`.
    void prepareScene();
    // Builds the scene in slices while the window and the tree run; it shows once it is whole.
    void showSceneGradually(const AppTree& tree);
    // Must come before the tree is destroyed.
    void dropScene();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QVariantMap sceneProperties(const AppTree& tree) const;
    void sceneBuilt(QObject* scene);

    Desktop& m_desktop;
    SlicedIncubation m_incubation;
    QQmlEngine m_engine;
    std::unique_ptr<QQmlComponent> m_sceneComponent;
    std::unique_ptr<SceneIncubator> m_building;
    QMetaObject::Connection m_waitingForScene;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_scene;
    // The sky, which the arrow keys move, while a scene is shown.
    QPointer<GyroCamera> m_sky;
};

} // namespace lurova
