// Remembers where the last press, move or release of a mouse or a finger fell on the window, whatever item
// took it. A tap that the on-screen keyboard swallowed still leaves its place here.
#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class PointerWatch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // In scene coordinates, as `mapToItem(null, …)` gives them; (-1, -1) before any pointer came.
    Q_PROPERTY(QPointF lastPosition READ lastPosition NOTIFY lastPositionChanged)

public:
    explicit PointerWatch(QQuickItem* parent = nullptr);
    ~PointerWatch() override;

    QPointF lastPosition() const { return m_lastPosition; }

signals:
    void lastPositionChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    QQuickWindow* m_window = nullptr;
    QPointF m_lastPosition{-1, -1};
};

} // namespace lurova
