// Stand-ins for the clock, chance, the web, sound and the desktop.
#pragma once

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/FrameLoop.h"
#include "platform/Http.h"
#include "platform/Random.h"

#include <QPointer>

namespace lurova::test {

class FakeClock final : public Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(qRound64(m_elapsed * 1000)); }

    void set(const QDateTime& time)
    {
        m_start = time;
        m_elapsed = 0;
    }
    void advance(double seconds) { m_elapsed += seconds; }

private:
    // A Wednesday afternoon.
    QDateTime m_start{QDate(2026, 6, 17), QTime(16, 42)};
    double m_elapsed = 0;
};

// Gives the scripted draws first, then seeded ones.
class FakeRandom final : public SeededRandom {
public:
    explicit FakeRandom(quint32 seed = 1) : SeededRandom(seed) {}

    double unit() override { return script.isEmpty() ? SeededRandom::unit() : script.takeFirst(); }

    QList<double> script;
};

// Answers from a script, a frame or more later. What no route takes fails as if the network were down.
class FakeHttp final : public Http {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit FakeHttp(FrameLoop& loop) : m_loop(loop) {}

    // For every address that holds the fragment; the latest route wins.
    void route(const QString& fragment, Handler handler) { m_routes.prepend({fragment, std::move(handler)}); }
    void route(const QString& fragment, const QByteArray& body, int status = 200);
    // The same, its replies held until `released` holds or the request times out: a download that comes in
    // at the moment a test chooses.
    void route(const QString& fragment, Handler handler, std::function<bool()> released)
    {
        m_routes.prepend({fragment, std::move(handler), std::move(released)});
    }

    void send(const HttpRequest& request, QObject* owner, Done done) override;

    QList<HttpRequest> requests;
    double latency = 0;
    // When set, it carries what no route takes.
    Http* network = nullptr;

private:
    FrameLoop& m_loop;
    struct Route {
        QString fragment;
        Handler handler;
        std::function<bool()> released;
    };
    Routine heldReply(std::function<bool()> released, double limit, std::function<void(bool)> reply);
    QList<Route> m_routes;
    RoutineGroup m_replies;
};

class FakeAudio final : public Audio {
public:
    struct Track {
        QString path;
        bool playing = false;
        bool looping = false;
        bool closed = false;
        double volume = 1;
        double pitch = 1;
        int plays = 0;
    };
    struct Effect {
        QString name;
        double volume;
        double pitch;
    };

    std::unique_ptr<AudioPlayer> open(const QString& path) override;
    void playEffect(const QString& name, double volume, double pitch) override
    {
        effects.append({name, volume, pitch});
    }

    QList<std::shared_ptr<Track>> tracks;
    QList<Effect> effects;
    // The length of every track opened from now on.
    std::optional<double> trackLength = 4;
    // Set, every track opened from now on cannot be played, for this reason.
    QString loadError;
};

class FakeDesktop final : public Desktop {
public:
    Language systemLanguage() const override { return language; }
    QString systemLanguageName() const override
    {
        return !languageName.isEmpty()         ? languageName
               : language == Language::Turkish ? QStringLiteral("Turkish")
                                               : QStringLiteral("English");
    }
    // Set for a system in another language than the app's two.
    QString languageName;
    bool openUrl(const QString& url) override
    {
        openedUrls.append(url);
        return !url.isEmpty();
    }

    void registerNotificationChannel(const NotificationChannel& channel) override
    {
        channels.append(channel);
    }
    void scheduleNotification(const LocalNotification& notification) override
    {
        notifications.append(notification);
    }
    void cancelAllNotifications() override
    {
        notifications.clear();
        ++cancellations;
    }

    Language language = Language::Turkish;
    QStringList openedUrls;
    QString clipboard;
    QList<NotificationChannel> channels;
    QList<LocalNotification> notifications;
    int cancellations = 0;

protected:
    void copyToClipboard(const QString& text) override { clipboard = text; }
};

} // namespace lurova::test
