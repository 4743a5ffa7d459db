/*
 * Stands in for an advertising network with timed loads and a single advert slot. A load waits,
 * then hands over a House; showing it fills m_shown and starts the countdown, and close empties
 * the slot and reports the outcome. Adverts send their events through m_events on a later frame,
 * so handlers don't run inside the call that caused them. Every wait uses real seconds or is a
 * load delay on the loop, and each change of visible state emits changed.
 */
#include "platform/HouseAdverts.h"

#include "platform/Async.h"
#include "platform/FrameLoop.h"

namespace lurova {

// The readings that a card can speak of.
constexpr int kTopics = 4;

// An advert owned by whoever loaded it; the service keeps only a raw pointer while it is shown.
class HouseAdverts::House final : public Advert, public std::enable_shared_from_this<House> {
public:
    House(HouseAdverts& adverts, AdvertKind kind)
        : m_adverts(adverts), kind(kind), loadedAt(adverts.m_loop.realTime())
    {}
    // Clears that raw pointer before it can dangle, which also takes the card off the screen.
    ~House() override { m_adverts.forget(this); }

    bool canShow() const override
    {
        // An advert loaded at real time 100 can be shown until just before 3700, and not while
        // another one is showing.
        return !destroyed && !m_adverts.showing() && m_adverts.m_loop.realTime() - loadedAt < kFreshSeconds;
    }

    void show() override
    {
        if (canShow() && !m_adverts.failShows)
            m_adverts.present(this);
        else
            report(&Advert::failedToShow);
    }

    void destroy() override
    {
        destroyed = true;
        m_adverts.forget(this);
    }

    // Calls the handler on the next frame, unless the advert is gone or destroyed by then.
    void report(std::function<void()> Advert::*event)
    {
        m_adverts.m_events.start(later(weak_from_this(), event));
    }

    HouseAdverts& m_adverts;
    const AdvertKind kind;
    const double loadedAt;
    bool destroyed = false;

private:
    // Not scaled: the clock of the rules stands still while an advert covers the screen.
    static Routine later(std::weak_ptr<House> advert, std::function<void()> Advert::*event)
    {
        HouseAdverts* adverts = nullptr;
        // Holds the advert only briefly, so that a waiting event doesn't keep it alive.
        if (const auto alive = advert.lock())
            adverts = &alive->m_adverts;
        if (!adverts)
            co_return;
        co_await adverts->m_loop.realSeconds(0);
        // Locked again because the owner may have let go during the wait; the lock then keeps the
        // advert alive through its handler.
        const auto alive = advert.lock();
        if (alive && !alive->destroyed && (*alive).*event)
            ((*alive).*event)();
    }
};

class HouseAdverts::HouseBanner final : public Banner {
public:
    explicit HouseBanner(HouseAdverts& adverts) : m_adverts(adverts) {}
    ~HouseBanner() override { destroy(); }

    void load() override
    {
        // Fixed when the load begins, so changing the switch during the delay has no effect on it.
        const bool fails = m_adverts.failLoads;
        m_adverts.m_events.start(
            m_adverts.m_loop.after(kLoadSeconds, [this, fails, alive = std::weak_ptr(m_alive)] {
                // The token expires when the banner is destroyed, so a late completion doesn't
                // touch it.
                if (!alive.lock())
                    return;
                m_loaded = !fails;
                if (const auto& event = fails ? failedToLoad : loaded)
                    event();
            }));
    }

    void show() override
    {
        if (m_loaded)
            setShown(true);
    }

    void destroy() override
    {
        // A fresh token cancels loads still under way while letting a later load succeed.
        m_alive = std::make_shared<bool>(true);
        m_loaded = false;
        setShown(false);
    }

private:
    void setShown(bool shown)
    {
        if (m_shown == shown)
            return;
        m_shown = shown;
        m_adverts.m_bannerShown = shown;
        emit m_adverts.changed();
    }

    HouseAdverts& m_adverts;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_loaded = false;
    bool m_shown = false;
};

HouseAdverts::HouseAdverts(FrameLoop& loop) : m_loop(loop) {}

std::shared_ptr<Banner> HouseAdverts::banner(const QString& unitId)
{
    Q_UNUSED(unitId)
    return std::make_shared<HouseBanner>(*this);
}

HouseAdverts::~HouseAdverts()
{
    m_countdown.stop();
    m_events.stop();
}

void HouseAdverts::load(AdvertKind kind, const QString& unitId, QObject* owner, Loaded done)
{
    Q_UNUSED(unitId)
    const bool fails = failLoads;
    m_events.start(m_loop.after(kLoadSeconds, [this, kind, fails, done = whileAlive(owner, std::move(done))] {
        if (fails)
            done(nullptr, "No advert to show");
        else
            done(std::make_shared<House>(*this, kind), {});
    }));
}

bool HouseAdverts::rewarded() const
{
    return m_shown && m_shown->kind == AdvertKind::Rewarded;
}

void HouseAdverts::present(House* advert)
{
    m_shown = advert;
    // Counts the adverts presented, so the topics run 0, 1, 2, 3 and then 0 again.
    m_topic = m_loaded++ % kTopics;
    m_secondsLeft = advert->kind == AdvertKind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    emit changed();
    advert->report(&Advert::opened);
    advert->report(&Advert::paid);
    m_countdown.start(countDown());
}

Routine HouseAdverts::countDown()
{
    while (m_secondsLeft > 0) {
        // A rewarded advert starts at 10 and takes ten of these waits to reach 0.
        co_await m_loop.realSeconds(1);
        --m_secondsLeft;
        emit changed();
    }
}

void HouseAdverts::close()
{
    // The slot is emptied first, so a second call finds nothing and returns.
    House* advert = std::exchange(m_shown, nullptr);
    if (!advert)
        return;
    m_countdown.stop();
    // Must be tested before m_secondsLeft is reset below, or an abandoned advert would count as
    // earned.
    if (advert->kind == AdvertKind::Rewarded && m_secondsLeft == 0)
        advert->report(&Advert::earned);
    advert->report(&Advert::closed);
    m_secondsLeft = 0;
    emit changed();
}

void HouseAdverts::forget(House* advert)
{
    // Letting go of an advert that isn't on screen leaves the shown one alone.
    if (m_shown == advert) {
        m_shown = nullptr;
        m_countdown.stop();
        m_secondsLeft = 0;
        emit changed();
    }
}

} // namespace lurova
