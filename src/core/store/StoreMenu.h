// The store panel's shell: numbered tabs, the share buttons, the follow pages and a short loading veil.
#pragma once

#include "core/kit/MenuContent.h"
#include "platform/Routine.h"

#include <functional>

namespace lurova {

class Desktop;
class FrameLoop;

class StoreMenu : public lurova::FullScreenContent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int state READ state NOTIFY changed)
    Q_PROPERTY(bool loadingMenu READ loadingMenu NOTIFY changed)

public:
    static constexpr double kLoadingSeconds = 5;
    static inline const QString kStorePage = QStringLiteral("https://lurova.app/indir");
    static inline const QString kStoreTitle = QStringLiteral("Lurova");

    using FullScreenContent::FullScreenContent;

    // `pause` sets and clears the chat's pause flag.
    void Init(FrameLoop& loop, Desktop& desktop, std::function<void(bool)> pause);

    Q_INVOKABLE void SetAnimatorState(int value);
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void ShareOnInstagram();
    Q_INVOKABLE void ShareOnGeneral();
    Q_INVOKABLE void OpenFollowPage(const QString& url);
    Q_INVOKABLE void SetActiveLoadingMenu();

    int state() const { return m_state; }
    bool loadingMenu() const { return m_loading; }

signals:
    void changed();

private:
    Routine loadingVeil();

    FrameLoop* m_loop = nullptr;
    Desktop* m_desktop = nullptr;
    std::function<void(bool)> m_pause;
    int m_state = 1;
    bool m_loading = false;
    RoutineSlot m_routine;
};

} // namespace lurova
