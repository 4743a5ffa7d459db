// The menus open in one place of the screen, in the order they were opened, for a Repeater to draw.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include "platform/Routine.h"

namespace lurova {

class FrameLoop;
class MenuContent;

class MenuContainer : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // The opacity of the dimming background behind slide menus.
    Q_PROPERTY(double dim READ dim NOTIFY dimChanged)

public:
    // With `dimmed`, the container holds the dimming background before its menus.
    MenuContainer(FrameLoop& loop, bool dimmed);
    ~MenuContainer() override;

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    double dim() const { return m_dim; }
    // Fades the background over `seconds`.
    void fade(double from, double to, double seconds);

    // What the screen holds: the background, when there is one, and the menus.
    int childCount() const { return (m_dimmed ? 1 : 0) + static_cast<int>(m_menus.size()); }
    const QList<MenuContent*>& menus() const { return m_menus; }
    template <class T>
    T* find() const
    {
        for (MenuContent* menu : m_menus)
            if (T* found = qobject_cast<T*>(menu))
                return found;
        return nullptr;
    }

    // Takes the menu; its view is built at once.
    void add(MenuContent* menu);
    // The menu goes at the end of the event, so that a routine of its own may finish its step.
    void remove(MenuContent* menu);
    // Every menu; the background stays.
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void shownChanged();
    void dimChanged();

private:
    Routine fading(double from, double to, double seconds);
    void setDim(double dim);

    FrameLoop& m_loop;
    const bool m_dimmed;
    bool m_shown = false;
    double m_dim = 0;
    QList<MenuContent*> m_menus;
    RoutineSlot m_fade;
};

} // namespace lurova
