// Adverts of our own, for a device without an advertising network: a full-screen card for one of Lurova's
// readings, with a countdown. The screen draws what `showing` and the rest say and calls `close`.
#pragma once

#include "platform/Adverts.h"
#include "platform/Routine.h"

#include <QObject>

namespace lurova {

class FrameLoop;

class HouseAdverts final : public QObject, public Adverts {
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    Q_PROPERTY(bool rewarded READ rewarded NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY changed)
    Q_PROPERTY(int topic READ topic NOTIFY changed)
    Q_PROPERTY(bool bannerShown READ bannerShown NOTIFY changed)

public:
    // How long each kind must be watched, and how long a loaded advert stays fresh.
    static constexpr int kRewardedSeconds = 10;
    static constexpr int kInterstitialSeconds = 5;
    static constexpr double kLoadSeconds = 1;
    static constexpr double kFreshSeconds = 60 * 60;

    explicit HouseAdverts(FrameLoop& loop);
    ~HouseAdverts() override;

    void load(AdvertKind kind, const QString& unitId, QObject* owner, Loaded done) override;
    std::shared_ptr<Banner> banner(const QString& unitId) override;

    bool showing() const { return m_shown != nullptr; }
    bool rewarded() const;
    int secondsLeft() const { return m_secondsLeft; }
    // Which of the readings the card speaks of, a new one for each advert.
    int topic() const { return m_topic; }
    bool bannerShown() const { return m_bannerShown; }

    // The close button: after the countdown a rewarded advert has been earned; before it, it is abandoned.
    Q_INVOKABLE void close();

    // For trials of what the app does when the network lets it down.
    bool failLoads = false;
    bool failShows = false;

signals:
    void changed();

private:
    class House;
    class HouseBanner;
    friend class House;
    friend class HouseBanner;

    void present(House* advert);
    void forget(House* advert);
    Routine countDown();

    FrameLoop& m_loop;
    House* m_shown = nullptr;
    int m_secondsLeft = 0;
    int m_topic = 0;
    int m_loaded = 0;
    bool m_bannerShown = false;
    RoutineGroup m_events;
    RoutineSlot m_countdown;
};

} // namespace lurova
