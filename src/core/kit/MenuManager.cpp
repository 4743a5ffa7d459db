/*
 * Places new menus in one of two containers and takes them out again. Whichever way a menu is
 * opened, place wires it up before its view and entrance run.
 */
#include "core/kit/MenuManager.h"

namespace lurova {

MenuManager::MenuManager(FrameLoop& loop, QList<MenuTemplate> menus)
    : m_loop(loop), m_menus(std::move(menus)), m_content(loop, false), m_slideMenuContent(loop, true)
{}

MenuContent* MenuManager::CreateMenuInstant(const MenuTemplate& menu)
{
    DestroyAllFullScreenMenus();
    return place(menu, m_content);
}

void MenuManager::CloseMenu(FullScreenContent* menu)
{
    if (menu->container())
        menu->container()->remove(menu);
}

void MenuManager::CloseMenu(SlideMenuContent* menu)
{
    // Counted while the menu is still listed: 3 means another slide menu remains, 2 that this was
    // the last.
    m_slideMenuContent.setShown(m_slideMenuContent.childCount() > 2);
    if (menu->container())
        menu->container()->remove(menu);
}

void MenuManager::UpdateAll()
{
    for (MenuContainer* container : {&m_content, &m_slideMenuContent})
        for (MenuContent* menu : container->menus())
            menu->UpdateUI();
}

MenuContent* MenuManager::place(const MenuTemplate& menu, MenuContainer& parent)
{
    MenuContent* placed = menu.create(m_loop);
    // These come before add, which builds the view at once; SetActive comes last because a slide
    // menu's entrance counts the container's children.
    placed->m_view = menu.view;
    placed->m_manager = this;
    placed->m_container = &parent;
    parent.add(placed);
    placed->SetActive(true);
    return placed;
}

} // namespace lurova
