/*
 * Keeps the open menus as a flat list model and animates the background's opacity beside it. add
 * and remove change the list between the model's begin and end calls, so that views follow each
 * row, and add makes the container the owner of the menu.
 */
#include "core/kit/MenuContainer.h"

#include "core/kit/MenuContent.h"
#include "platform/FrameLoop.h"

namespace lurova {
namespace {

constexpr int kMenuRole = Qt::UserRole;

} // namespace

// An undimmed container is shown from the start, a dimmed one only after setShown.
MenuContainer::MenuContainer(FrameLoop& loop, bool dimmed) : m_loop(loop), m_dimmed(dimmed), m_shown(!dimmed)
{}

MenuContainer::~MenuContainer()
{
    // The fade's steps write to this object, so it stops before anything is torn down.
    m_fade.stop();
    // The list is emptied first, so nothing that runs during the deletions finds a half-deleted
    // menu in it.
    qDeleteAll(std::exchange(m_menus, {}));
}

void MenuContainer::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void MenuContainer::fade(double from, double to, double seconds)
{
    m_fade.start(fading(from, to, seconds));
}

Routine MenuContainer::fading(double from, double to, double seconds)
{
    setDim(from);
    // Fading from 0.85 to 0, a share of 0.5 gives 0.425.
    Routine fade =
        m_loop.over(seconds, [this, from, to](double share) { setDim(from + (to - from) * share); });
    co_await fade;
}

void MenuContainer::setDim(double dim)
{
    if (dim == m_dim)
        return;
    m_dim = dim;
    emit dimChanged();
}

void MenuContainer::add(MenuContent* menu)
{
    menu->setParent(this);
    const int row = static_cast<int>(m_menus.size());
    beginInsertRows({}, row, row);
    m_menus.append(menu);
    endInsertRows();
}

void MenuContainer::remove(MenuContent* menu)
{
    const int row = static_cast<int>(m_menus.indexOf(menu));
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_menus.removeAt(row);
    endRemoveRows();
    // The menu lives on until its deferred deletion; with no container, a further Close on a plain
    // menu does nothing.
    menu->m_container = nullptr;
    menu->deleteLater();
}

void MenuContainer::clear()
{
    while (!m_menus.isEmpty())
        remove(m_menus.last());
}

int MenuContainer::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_menus.size());
}

QVariant MenuContainer::data(const QModelIndex& index, int role) const
{
    if (role != kMenuRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return QVariant::fromValue(m_menus.at(index.row()));
}

QHash<int, QByteArray> MenuContainer::roleNames() const
{
    return {{kMenuRole, "menu"}};
}

} // namespace lurova
