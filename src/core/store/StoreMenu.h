// The store panel's shell: numbered tabs, the share buttons, the follow pages and a short loading veil.
#pragma once

#include "core/kit/MenuContent.h"
#include "platform/Routine.h"

#include <functional>

namespace lurova {

class Desktop;
class EarnEnergyButton;
class FrameLoop;

class StoreMenu : public lurova::FullScreenContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int state READ state NOTIFY changed)
    Q_PROPERTY(bool loadingMenu READ loadingMenu NOTIFY changed)
    Q_PROPERTY(QStringList followNames READ followNames NOTIFY changed)

public:
    static constexpr double kLoadingSeconds = 5;
    static inline const QString kStorePage = QStringLiteral("https://lurova.app/indir");
    static inline const QString kStoreTitle = QStringLiteral("Lurova");

    using FullScreenContent::FullScreenContent;

    // A page to follow, with the gold that following it grants once.
    struct FollowPage {
        QString name;
        QString url;
        EarnEnergyButton* reward = nullptr;
    };
    // What the gold tab offers beside its words: a rewarded advert for gold, and the pages to follow.
    struct Earning {
        std::function<void()> freeGold;
        std::vector<FollowPage> follows;
    };

    // `pause` sets and clears the chat's pause flag.
    void Init(FrameLoop& loop, Desktop& desktop, std::function<void(bool)> pause, Earning earning = {});

    Q_INVOKABLE void SetAnimatorState(int value);
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void ShareOnInstagram();
    Q_INVOKABLE void ShareOnGeneral();
    Q_INVOKABLE void OpenFollowPage(const QString& url);
    Q_INVOKABLE void SetActiveLoadingMenu();
    // The free-gold button: the advert is asked for under the loading veil.
    Q_INVOKABLE void FreeEnergyButton();
    // Opens the page and grants its reward, once per user.
    Q_INVOKABLE void Follow(int index);

    QStringList followNames() const;
    // The reward of the page at that place; null past the end.
    Q_INVOKABLE lurova::EarnEnergyButton* followReward(int index) const;

    int state() const { return m_state; }
    bool loadingMenu() const { return m_loading; }

signals:
    void changed();

private:
    Routine loadingVeil();

    FrameLoop* m_loop = nullptr;
    Desktop* m_desktop = nullptr;
    std::function<void(bool)> m_pause;
    Earning m_earning;
    int m_state = 1;
    bool m_loading = false;
    RoutineSlot m_routine;
};

} // namespace lurova
