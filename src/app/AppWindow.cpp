/*
 * Owns the QML engine and the main window, and puts a scene for the current AppTree into it,
 * either at once or in slices between frames. The gradual way loads the component, incubates the
 * scene hidden, and shows it when it is complete. Removing the scene also cancels a load or a
 * build still under way, and has to happen before its tree is destroyed. The window's key and
 * close events pass through here as well.
 */
#include "app/AppWindow.h"

#include "app/AppTree.h"
#include "app/PanelWiring.h"
#include "core/kit/ArtProvider.h"
#include "core/kit/Media.h"
#include "platform/Desktop.h"
#include "platform/ShippedFiles.h"

#include <QFont>
#include <QIcon>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>

namespace lurova {
namespace {

// Our text fonts have no emoji; without this, a plainer font's black-and-white faces would stand in.
void preferColourEmoji()
{
    for (const char* family : {"Inter", "EB Garamond 12"})
        QFont::insertSubstitution(family, "Noto Color Emoji");
}

// Never returns null: a QML error ends the process with its message. The caller takes over the
// object.
QObject* create(QQmlEngine& engine, const QString& name, const QVariantMap& properties)
{
    QQmlComponent component(&engine, QUrl("qrc:/qml/Lurova/App/" + name + ".qml"));
    QObject* object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!object)
        qFatal("%s", qUtf8Printable(component.errorString()));
    return object;
}

// Each slice leaves the rest of a frame's time to the window and the routines.
constexpr int kSliceMilliseconds = 15;

const char* const kScene = "qrc:/qml/Lurova/App/Scene.qml";

} // namespace

SlicedIncubation::SlicedIncubation()
{
    // A zero interval fires whenever the event loop has worked through its pending events.
    m_slices.setInterval(0);
    connect(&m_slices, &QTimer::timeout, this, [this] { incubateFor(kSliceMilliseconds); });
}

// Blocks until nothing is left to incubate, for callers that need the scene whole on return.
void SlicedIncubation::finish()
{
    while (incubatingObjectCount() > 0)
        incubateFor(1000);
}

// The engine reports the number of objects still being built; the timer runs only while there are
// some, so an idle app does not keep waking.
void SlicedIncubation::incubatingObjectCountChanged(int count)
{
    if (count > 0)
        m_slices.start();
    else
        m_slices.stop();
}

class SceneIncubator : public QQmlIncubator {
public:
    explicit SceneIncubator(std::function<void(QObject*)> built)
        : QQmlIncubator(Asynchronous), m_built(std::move(built))
    {}

protected:
    void statusChanged(Status status) override
    {
        if (status == Error) {
            QStringList errors;
            for (const QQmlError& error : this->errors())
                errors << error.toString();
            qFatal("%s", qUtf8Printable(errors.join(u'\n')));
        }
        // Runs inside the incubator's own notification, so the callback must not destroy the
        // incubator.
        if (status == Ready)
            m_built(object());
    }

private:
    std::function<void(QObject*)> m_built;
};

AppWindow::AppWindow(const ShippedFiles& files, Desktop& desktop) : m_desktop(desktop)
{
    preferColourEmoji();
    // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
    if (QQuickStyle::name() != "Basic")
        QQuickStyle::setStyle("Basic");
    m_engine.setIncubationController(&m_incubation);
    m_engine.addImportPath("qrc:/qml");
    // The engine takes ownership of the provider.
    m_engine.addImageProvider("art", new ArtProvider(files));
    Media::provide(m_engine, files);

    m_window.reset(qobject_cast<QQuickWindow*>(create(m_engine, "Main", {})));
    m_window->setIcon(QIcon(files.picture("app-icon")));
    // Brings the window's key presses and close requests to eventFilter.
    m_window->installEventFilter(this);
    m_window->show();
    connect(&desktop, &Desktop::quitting, m_window.get(), &QWindow::hide);
}

AppWindow::~AppWindow() = default;

QVariantMap AppWindow::sceneProperties(const AppTree& tree) const
{
    QVariantMap properties = tree.sceneProperties();
    // The item called "canvas" in the main window becomes the scene's parent.
    properties.insert("parent", QVariant::fromValue(m_window->findChild<QQuickItem*>("canvas")));
    return properties;
}

void AppWindow::showScene(const AppTree& tree)
{
    m_scene.reset(create(m_engine, "Scene", sceneProperties(tree)));
    // Objects that the scene itself builds asynchronously are completed here too.
    m_incubation.finish();
    m_sky = tree.panels->gyro();
}

void AppWindow::prepareScene()
{
    // Later calls do nothing, so the component can be loaded ahead of time and is reused for the
    // next scene.
    if (m_sceneComponent)
        return;
    m_sceneComponent = std::make_unique<QQmlComponent>(&m_engine);
    m_sceneComponent->loadUrl(QUrl(kScene), QQmlComponent::Asynchronous);
}

void AppWindow::showSceneGradually(const AppTree& tree)
{
    prepareScene();
    if (m_sceneComponent->isLoading()) {
        // Comes back here once the loading state changes. The tree is held by reference, so it
        // must live until then or dropScene must be called first.
        m_waitingForScene = connect(
            m_sceneComponent.get(), &QQmlComponent::statusChanged, this,
            [this, &tree] { showSceneGradually(tree); }, Qt::SingleShotConnection);
        return;
    }
    if (!m_sceneComponent->isReady())
        qFatal("%s", qUtf8Printable(m_sceneComponent->errorString()));
    // Hidden until it is whole, so that no screen shows half built; the sky shows meanwhile.
    QVariantMap properties = sceneProperties(tree);
    properties.insert("visible", false);
    properties.insert("gradual", true);
    m_building = std::make_unique<SceneIncubator>([this](QObject* scene) { sceneBuilt(scene); });
    m_building->setInitialProperties(properties);
    m_sky = tree.panels->gyro();
    // Returns before the scene exists; the slices of m_incubation build it, and sceneBuilt
    // receives it.
    m_sceneComponent->create(*m_building);
}

// Leaves m_building in place, since this call comes from within that incubator.
void AppWindow::sceneBuilt(QObject* scene)
{
    scene->setProperty("visible", true);
    m_scene.reset(scene);
}

void AppWindow::dropScene()
{
    // The sky belongs to the tree, so key events must stop reaching it. The pending load is
    // disconnected next, or it would start a scene for a tree that may be gone.
    m_sky.clear();
    disconnect(m_waitingForScene);
    // Cancels an unfinished build; a finished scene is not touched by this and is released through
    // m_scene.
    if (m_building)
        m_building->clear();
    m_building.reset();
    m_scene.reset();
}

bool AppWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys move the sky as they reach the window; whatever has the focus still gets them.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && m_sky) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key held down counts as one press and one release.
        if (!key->isAutoRepeat())
            m_sky->keyChanged(key->key(), event->type() == QEvent::KeyPress);
        return QObject::eventFilter(watched, event);
    }
    // Once quitting has begun, the close event takes its normal course.
    if (event->type() != QEvent::Close || m_desktop.isQuitting())
        return QObject::eventFilter(watched, event);
    // The process stays until what is unsaved has been sent.
    event->ignore();
    m_desktop.quit();
    return true;
}

} // namespace lurova
