// Opens menus from their templates: full-screen menus replace each other, slide menus stack. MenuLayer.qml
// draws what is open.
#pragma once

#include "core/kit/MenuContainer.h"
#include "core/kit/MenuContent.h"

#include <QDebug>
#include <QUrl>

#include <functional>
#include <memory>
#include <type_traits>

namespace lurova {

// What a menu is made from: its class and the view that draws it.
struct MenuTemplate {
    const QMetaObject* type;
    QUrl view;
    // A new menu, which the place it opens in then owns.
    std::function<MenuContent*(FrameLoop&)> create;

    template <class T>
    static MenuTemplate of(QUrl view)
    {
        return {&T::staticMetaObject, std::move(view), [](FrameLoop& loop) { return new T(loop); }};
    }
    template <class T>
    bool carries() const
    {
        return type->inherits(&T::staticMetaObject);
    }
};

class MenuManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::MenuContainer* content READ content CONSTANT)
    Q_PROPERTY(lurova::MenuContainer* slideMenuContent READ slideMenuContent CONSTANT)

public:
    MenuManager(FrameLoop& loop, QList<MenuTemplate> menus);

    MenuContainer* content() { return &m_content; }
    MenuContainer* slideMenuContent() { return &m_slideMenuContent; }
    const QList<MenuTemplate>& menus() const { return m_menus; }

    // Full-screen menus replace the others unless told not to; slide menus stack.
    template <class T>
    T* OpenMenu()
    {
        return OpenMenu<T>(!std::is_base_of_v<SlideMenuContent, T>);
    }
    // Only a kind of full-screen or slide menu can be opened, not those two themselves.
    template <class T>
    T* OpenMenu(bool closeOthers)
    {
        if constexpr (isKindOf<T, FullScreenContent>())
            return OpenFullScreenMenu<T>(closeOthers);
        else if constexpr (isKindOf<T, SlideMenuContent>())
            return OpenSlideMenu<T>(closeOthers);
        qCritical() << "Unexpected class type";
        return nullptr;
    }
    template <class T>
    T* OpenFullScreenMenu(bool closeOthers)
    {
        return CreateMenu<T>(m_content, closeOthers);
    }
    // When none opens, the container stays as it was: shown and empty, it would hold off every tap.
    template <class T>
    T* OpenSlideMenu(bool closeOthers)
    {
        const bool wasShown = m_slideMenuContent.shown();
        m_slideMenuContent.setShown(true);
        T* opened = CreateMenu<T>(m_slideMenuContent, closeOthers);
        if (!opened)
            m_slideMenuContent.setShown(wasShown);
        return opened;
    }
    // None when the place already holds one, or no template makes one.
    template <class T>
    T* CreateMenu(MenuContainer& parent, bool closeOthers)
    {
        const MenuTemplate* found = FindMenu<T>();
        if (parent.find<T>() || !found)
            return nullptr;
        if (closeOthers)
            DestroyAllMenus(parent);
        return qobject_cast<T*>(place(*found, parent));
    }
    template <class T>
    const MenuTemplate* FindMenu() const
    {
        for (const MenuTemplate& menu : m_menus)
            if (menu.carries<T>())
                return &menu;
        return nullptr;
    }

    // Replaces every full-screen menu by one of that template.
    MenuContent* CreateMenuInstant(const MenuTemplate& menu);
    void DestroyAllFullScreenMenus() { DestroyAllMenus(m_content); }
    void DestroyAllMenus(MenuContainer& parent) { parent.clear(); }
    void CloseMenu(FullScreenContent* menu);
    // The slide container stays up while another slide menu remains.
    void CloseMenu(SlideMenuContent* menu);

    // Refreshes every open menu.
    void UpdateAll();

private:
    template <class T, class Base>
    static constexpr bool isKindOf()
    {
        return std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>;
    }

    MenuContent* place(const MenuTemplate& menu, MenuContainer& parent);

    FrameLoop& m_loop;
    const QList<MenuTemplate> m_menus;
    MenuContainer m_content;
    MenuContainer m_slideMenuContent;
};

} // namespace lurova
