/*
 * Carries out the scripted web replies and the opening of sounds. A request is recorded first,
 * then matched to a route, and its reply is delivered by a routine in `m_replies` as the loop is
 * stepped; only a request without a route may go to `network` instead. Each player shares a Track
 * with FakeAudio, where a test can watch what the app does to the sound.
 */
#include "support/FakeBasics.h"

#include "platform/Async.h"

namespace lurova::test {
namespace {

class FakePlayer final : public AudioPlayer {
public:
    // A player with an error reports a length of 0, whatever `trackLength` holds.
    FakePlayer(std::shared_ptr<FakeAudio::Track> track, std::optional<double> length, QString error)
        : m_track(std::move(track)), m_length(error.isEmpty() ? length : 0.0), m_error(std::move(error))
    {}
    ~FakePlayer() override
    {
        // FakeAudio::tracks still holds the track after the player is gone, so a test can see that
        // it was closed.
        m_track->playing = false;
        m_track->closed = true;
    }

    void play() override
    {
        m_track->playing = true;
        ++m_track->plays;
    }
    void pause() override { m_track->playing = false; }
    void stop() override { m_track->playing = false; }
    void setVolume(double volume) override { m_track->volume = volume; }
    void setPitch(double pitch) override { m_track->pitch = pitch; }
    void setLooping(bool looping) override { m_track->looping = looping; }
    std::optional<double> length() const override { return m_length; }
    QString error() const override { return m_error; }

private:
    std::shared_ptr<FakeAudio::Track> m_track;
    std::optional<double> m_length;
    QString m_error;
};

} // namespace

void FakeHttp::route(const QString& fragment, const QByteArray& body, int status)
{
    HttpResponse response{.status = status, .body = body};
    // A status that is not ok also gets an error text, such as "HTTP 404".
    if (!response.ok())
        response.error = QString("HTTP %1").arg(status);
    route(fragment, [response](const HttpRequest&) { return response; });
}

void FakeHttp::send(const HttpRequest& request, QObject* owner, Done done)
{
    requests.append(request);
    // The fragment is matched with its case against the whole address, query included.
    const auto route = std::ranges::find_if(m_routes, [&](const Route& candidate) {
        return request.url.toString().contains(candidate.fragment);
    });
    if (route == m_routes.end() && network)
        return network->send(request, owner, std::move(done));

    // A latency above the request's timeout counts as no reply: 5 seconds against a timeout of 3
    // fails after 3, and the handler is not run.
    const bool answered = route != m_routes.end() && latency <= request.timeoutSeconds;
    // The handler runs at the time of sending, so a late reply still carries what the handler saw
    // then.
    const HttpResponse response = answered ? route->handler(request) : HttpResponse{.error = "No reply"};
    // A held route uses `latency` only in the timeout check above; `released` decides when the
    // reply comes.
    if (answered && route->released) {
        m_replies.start(heldReply(route->released, request.timeoutSeconds,
                                  [done = whileAlive(owner, std::move(done)), response](bool released) {
                                      done(released ? response : HttpResponse{.error = "No reply"});
                                  }));
        return;
    }
    m_replies.start(m_loop.after(std::min(latency, request.timeoutSeconds),
                                 [done = whileAlive(owner, std::move(done)), response] { done(response); }));
}

Routine FakeHttp::heldReply(std::function<bool()> released, double limit, std::function<void(bool)> reply)
{
    // Waits a frame even if `released` already holds, so the reply does not come from within
    // send().
    co_await m_loop.frame();
    co_await m_loop.until(released, limit);
    // The wait ends by the condition or by the limit; asking once more tells which.
    reply(released());
}

std::unique_ptr<AudioPlayer> FakeAudio::open(const QString& path)
{
    // Opening one path twice gives two tracks, each with its own count of plays.
    tracks.append(std::make_shared<Track>(Track{.path = path}));
    return std::make_unique<FakePlayer>(tracks.last(), trackLength, loadError);
}

} // namespace lurova::test
