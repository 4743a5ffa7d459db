// The two prompts that can come as the chat opens: a newer version in the store, and a request to rate the
// app, which thanks the user with a diamond. Each leads to the store page and then leaves.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class CurrentPlayerData;
class EnergyManager;
class FrameLoop;

class StorePrompts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool updateShown READ updateShown NOTIFY changed)
    Q_PROPERTY(bool reviewShown READ reviewShown NOTIFY changed)
    // A prompt is on screen, or on its way out.
    Q_PROPERTY(bool showing READ showing NOTIFY changed)

public:
    // The chance of a prompt as the chat opens: a draw of 0 to 99 above this.
    static constexpr int kPromptDraw = 50;
    // How long a prompt stays before it leaves by itself, and how long it takes to come in or go.
    static constexpr double kStaySeconds = 7;
    static constexpr double kMoveSeconds = 0.4;
    // The saved variable that says the user rated the app, and its value then.
    static constexpr const char* kRated = "uygulama degerlendirildi";
    static constexpr const char* kRatedValue = "degerlendirdi";

    StorePrompts(CurrentPlayerData& player, FrameLoop& loop);

    // Opens the store page.
    std::function<void()> openStore;
    // The diamond bar, which pays for a rating.
    void setDiamondBar(EnergyManager* diamonds) { m_diamonds = diamonds; }

    // The chat opened without a mode, with a draw from 0 to 99: above 50 the update prompt comes when the
    // store has a newer version; otherwise a user who never rated is asked, once a run.
    void offer(int draw);

    Q_INVOKABLE void OpenStoreForUpdate();
    Q_INVOKABLE void ReviewOnStore();

    bool updateShown() const { return m_update; }
    bool reviewShown() const { return m_review; }
    bool showing() const { return m_update || m_review || m_leaving; }

signals:
    void changed();

private:
    Routine stay();
    Routine leave();
    void hide();

    CurrentPlayerData& m_player;
    FrameLoop& m_loop;
    EnergyManager* m_diamonds = nullptr;
    bool m_update = false;
    bool m_review = false;
    bool m_leaving = false;
    bool m_reviewOffered = false;
    RoutineSlot m_routine;
};

} // namespace lurova
