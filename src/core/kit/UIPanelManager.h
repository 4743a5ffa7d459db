// Shows exactly one of its panels: `UIPanelManager { panels: [summary, inbox]; ActivePanelIndex: 1 }`.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class UIPanelManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Anything with a `visible` property.
    Q_PROPERTY(QList<QObject*> panels MEMBER panels NOTIFY panelsChanged)
    Q_PROPERTY(int ActivePanelIndex READ ActivePanelIndex WRITE SetActivePanelIndex NOTIFY activePanelChanged)

public:
    using QObject::QObject;

    int ActivePanelIndex() const { return _activePanelIndex; }
    // Hides every panel, then shows the one at the index; an index beyond them leaves all hidden.
    Q_INVOKABLE void SetActivePanelIndex(int index);

    QList<QObject*> panels;

signals:
    void panelsChanged();
    void activePanelChanged();

private:
    int _activePanelIndex = 0;
};

} // namespace lurova
