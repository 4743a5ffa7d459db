// The advertising service: adverts loaded by unit id and shown over the whole screen.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace lurova {

enum class AdvertKind { Rewarded, Interstitial };

// One loaded advert. Its events arrive on the main thread, a frame or more after what caused them.
class Advert {
public:
    virtual ~Advert() = default;

    virtual bool canShow() const = 0;
    // Shows it, or reports `failedToShow`.
    virtual void show() = 0;
    // It can no longer be shown, and reports nothing more.
    virtual void destroy() = 0;

    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> failedToShow;
    std::function<void()> paid;
    // Rewarded adverts only: the person watched it to the end.
    std::function<void()> earned;
};

// A strip along the bottom of the screen.
class Banner {
public:
    virtual ~Banner() = default;

    virtual void load() = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> opened;
    std::function<void()> closed;
};

class Adverts {
public:
    // The advert, or null with the reason.
    using Loaded = std::function<void(std::shared_ptr<Advert>, QString error)>;

    virtual ~Adverts() = default;

    // `done` is dropped with `owner`.
    virtual void load(AdvertKind kind, const QString& unitId, QObject* owner, Loaded done) = 0;
    // A banner of the standard size at the bottom of the screen, not yet loaded.
    virtual std::shared_ptr<Banner> banner(const QString& unitId) = 0;
};

} // namespace lurova
