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

QObject* create(QQmlEngine& engine, const QString& name, const QVariantMap& properties)
{
    QQmlComponent component(&engine, QUrl("qrc:/qml/Lurova/App/" + name + ".qml"));
    QObject* object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!object)
        qFatal("%s", qUtf8Printable(component.errorString()));
    return object;
}

} // namespace

AppWindow::AppWindow(const ShippedFiles& files, Desktop& desktop) : m_desktop(desktop)
{
    preferColourEmoji();
    if (QQuickStyle::name() != "Basic")
        QQuickStyle::setStyle("Basic");
    m_engine.addImportPath("qrc:/qml");
    m_engine.addImageProvider("art", new ArtProvider(files));
    Media::provide(m_engine, files);

    m_window.reset(qobject_cast<QQuickWindow*>(create(m_engine, "Main", {})));
    m_window->setIcon(QIcon(files.picture("app-icon")));
    m_window->installEventFilter(this);
    m_window->show();
    connect(&desktop, &Desktop::quitting, m_window.get(), &QWindow::hide);
}

AppWindow::~AppWindow() = default;

void AppWindow::showScene(const AppTree& tree)
{
    QVariantMap properties = tree.sceneProperties();
    properties.insert("parent", QVariant::fromValue(m_window->findChild<QQuickItem*>("canvas")));
    m_scene.reset(create(m_engine, "Scene", properties));
    m_sky = tree.panels->gyro();
}

void AppWindow::dropScene()
{
    m_sky.clear();
    m_scene.reset();
}

bool AppWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The arrow keys move the sky as they reach the window; whatever has the focus still gets them.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && m_sky) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat())
            m_sky->keyChanged(key->key(), event->type() == QEvent::KeyPress);
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::Close || m_desktop.isQuitting())
        return QObject::eventFilter(watched, event);
    // The process stays until what is unsaved has been sent.
    event->ignore();
    m_desktop.quit();
    return true;
}

} // namespace lurova
