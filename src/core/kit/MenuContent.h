// Menus that a MenuManager opens: full-screen ones, ones that slide up over a dimmed screen, and a
// confirmation. Each is drawn by the view its template names, which gets the menu as `menu`.
#pragma once

#include "core/kit/BaseUI.h"

namespace lurova {

class MenuContainer;
class MenuManager;

class MenuContent : public lurova::BaseUI {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
    Q_PROPERTY(QUrl view READ view CONSTANT)

public:
    using BaseUI::BaseUI;

    bool active() const { return m_active; }
    QUrl view() const { return m_view; }
    MenuContainer* container() const { return m_container; }

    // Showing it again runs its entrance again.
    Q_INVOKABLE void SetActive(bool active);
    // What a menu's close button does: the menu goes away.
    Q_INVOKABLE virtual void Close();

signals:
    void activeChanged();

protected:
    // Each time it is shown, from its creation on.
    virtual void enabled() {}
    MenuManager& manager() const { return *m_manager; }

private:
    friend class MenuContainer;
    friend class MenuManager;

    bool m_active = false;
    QUrl m_view;
    MenuContainer* m_container = nullptr;
    MenuManager* m_manager = nullptr;
};

// Fills the canvas; opening one usually replaces the others.
class FullScreenContent : public lurova::MenuContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    using MenuContent::MenuContent;
};

// Rises from half a screen below; the first of them also dims what lies behind. Others stack on it.
class SlideMenuContent : public lurova::MenuContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // How far below its resting place it is, in half heights of the screen: 1 when it begins to rise.
    Q_PROPERTY(double lowered READ lowered NOTIFY loweredChanged)

public:
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kDimmed = 0.85;

    using MenuContent::MenuContent;

    double lowered() const { return m_lowered; }
    bool closing() const { return m_closing; }

    // Slides out, then leaves its manager and says so with onClose. Once closing, it ignores more.
    void Close() override;

signals:
    void onClose();
    void loweredChanged();

protected:
    void enabled() override;

private:
    bool alone() const;
    void setLowered(double lowered);
    Routine slideOut();

    double m_lowered = 0;
    bool m_closing = false;
    RoutineSlot m_slide;
};

// Asks the user to confirm: a title, a description and two buttons. Listeners connect after it opens.
class ConversationMenu : public lurova::SlideMenuContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString titleText READ titleText NOTIFY textsChanged)
    Q_PROPERTY(QString descreptionText READ descreptionText NOTIFY textsChanged)

public:
    using SlideMenuContent::SlideMenuContent;

    QString titleText() const { return m_title; }
    QString descreptionText() const { return m_descreption; }

    Q_INVOKABLE void Init(const QString& title, const QString& descreption);
    // Each slides the menu out and answers at once; only the first answer counts.
    Q_INVOKABLE void Accept();
    Q_INVOKABLE void Cancel();

signals:
    void OnAccepted();
    void OnCanceled();
    void textsChanged();

private:
    QString m_title;
    QString m_descreption;
};

} // namespace lurova
