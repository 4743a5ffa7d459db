/*
 * Filters the events of the window the item is in and notes the position of the first point, while
 * the events go on to their receivers. The filter follows the item from window to window and is
 * taken off in the destructor.
 */
#include "home/cities/PointerWatch.h"

#include <QPointerEvent>
#include <QQuickWindow>

namespace lurova {

PointerWatch::PointerWatch(QQuickItem* parent) : QQuickItem(parent)
{
    watch(window());
}

PointerWatch::~PointerWatch()
{
    watch(nullptr);
}

void PointerWatch::itemChange(ItemChange change, const ItemChangeData& data)
{
    // The window is null when the item leaves its scene, which only removes the filter.
    if (change == ItemSceneChange)
        watch(data.window);
    QQuickItem::itemChange(change, data);
}

void PointerWatch::watch(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool PointerWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease: {
        // The cast holds because the mouse, touch and tablet events listed above all derive from
        // QPointerEvent; a new case has to do so too.
        auto* pointer = static_cast<QPointerEvent*>(event);
        // The window's own coordinates are the scene's.
        if (pointer->pointCount() > 0 && pointer->point(0).position() != m_lastPosition) {
            m_lastPosition = pointer->point(0).position();
            emit lastPositionChanged();
        }
        break;
    }
    default:
        break;
    }
    return QQuickItem::eventFilter(watched, event);
}

} // namespace lurova
