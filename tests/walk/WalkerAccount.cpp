// The walker's account and a newer content package. On one morning of the walk, in its second week or on the
// last morning of a shorter one, she makes an account at the start, on the sign-in panel. The start-up then
// asks the server which content package belongs to this version of the app, and the operators have just
// published a newer one than the device holds, made of the very packages the walk reads. The connection is
// slow that morning: the package's small file is still on its way when she asks Lurova a question, and it
// comes in while the chat waits for the online reader's answer. Once that answer is in, the chat welcomes
// the new readings. Should the small file time out before she has asked, the operators publish another
// package for the next morning.
//
// The server's side is a few routes of the device's network: anonymous accounts, her record, the release
// gates, the package's version and its files in storage. What they do not answer fails as an unreachable
// server does, as on the mornings before.
#include "walk/Walker.h"

#include "app/ChatWiring.h"
#include "app/StartupWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/account/AuthenticationManager.h"
#include "core/online/CloudStorage.h"
#include "core/startup/IntroManager.h"
#include "core/sync/ReleaseGates.h"
#include "platform/Desktop.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace lurova::test {
namespace {

const QString kUid = QStringLiteral("walker-anonymous");
const QString kWelcome = QStringLiteral("hosgeldin");
// The question to the online reader that she asks while the new readings are on their way.
const QString kAsking = QStringLiteral("ask to gpt end");
// The exchanges after the new readings came in by which the chat has welcomed them.
constexpr int kWelcomeExchanges = 3;

HttpResponse json(const QByteArray& body)
{
    return {.status = 200, .body = body};
}

HttpResponse unreachable()
{
    return {.error = QStringLiteral("No reply")};
}

} // namespace

void Walker::serveAccounts()
{
    http.route("/auth/anonymous", [](const HttpRequest&) {
        return json(R"({"uid":")" + kUid.toUtf8() + R"(","token":"walk"})");
    });
    http.route("/auth/user", [](const HttpRequest&) {
        return json(R"({"uid":")" + kUid.toUtf8() + R"(","isAnonymous":true,"providers":[]})");
    });
    // Her record: read at each start, written when she leaves.
    http.route("/db/Users/", [this](const HttpRequest& request) {
        if (request.url.path() != QStringLiteral("/db/Users/") + kUid)
            return unreachable();
        if (request.method == "PUT")
            m_onlineRecord = request.body;
        return json(request.method == "PUT" ? request.body : m_onlineRecord);
    });
    http.route("/db/Versions/Release",
               [](const HttpRequest&) { return json(R"([")" + Desktop::version().toUtf8() + R"("])"); });
    http.route("/db/Bakim", "false");
    http.route("/db/SohbetModlari/Kapali", "null");
    http.route("/db/Versions/OnlineDataVersionsByAppVersion/" + ReleaseGates::versionKey(Desktop::version()),
               [this](const HttpRequest&) { return json(QByteArray::number(m_publishedVersion)); });
    // The published package's files are the packages that ship with the app. Its small file comes in once
    // the chat waits for the reader, and the reader's answer, which never comes, only after it.
    const auto file = [this](const HttpRequest& request) {
        const QString name = request.url.path().section(u'/', -1);
        QFile shipped(this->shipped.package(name));
        if (!request.url.path().startsWith(
                QStringLiteral("/files/OnlineSohbetData/%1/").arg(m_publishedVersion)) ||
            !shipped.open(QIODevice::ReadOnly))
            return HttpResponse{.status = 404, .error = QStringLiteral("HTTP 404")};
        return json(shipped.readAll());
    };
    http.route("/files/OnlineSohbetData/", file);
    http.route(
        "/smallOnline",
        [this, file](const HttpRequest& request) {
            m_newReadingsAskedAt = loop.realTime();
            return file(request);
        },
        [this] { return !m_newReadingsHeld; });
    http.route(
        "/v1/chat/completions", [](const HttpRequest&) { return unreachable(); },
        [this] { return loop.frameCount() > m_newReadingsFrame + 2; });
}

int Walker::releaseDay() const
{
    return m_options.days >= 2 ? std::min(8, m_options.days - 1) : -1;
}

void Walker::startWithNewReadings(const std::function<void()>& prepare)
{
    // The operators publish a package newer than the one the device holds, and its small file is held on the
    // way.
    ++m_publishedVersion;
    m_newReadingsHeld = true;
    m_newReadingsAskedAt = -1;
    tree().start();
    IntroManager& intro = *tree().startup->intro();
    if (!runUntil([&] { return intro.panel() != IntroManager::Panel::None; }))
        fault(QStringLiteral("the start shows no panel"));
    if (intro.panel() == IntroManager::Panel::SignIn) {
        note(QStringLiteral("--- she makes an account"));
        tree().startup->authentication()->OnClickSignInAnonymousButton();
        // The start goes on as a signed-in user's: her record, the gates, then a returning user's intro.
        if (!runUntil([&] { return intro.panel() != IntroManager::Panel::SignIn; }))
            fault(QStringLiteral("signing in, the start stays on the sign-in panel"));
    }
    if (intro.panel() != IntroManager::Panel::PhotoIntro)
        fault(QStringLiteral("signed in, the start shows panel %1 instead of the intro")
                  .arg(int(intro.panel())));
    prepare();
    intro.showHome();
}

bool Walker::newReadingsDue() const
{
    return releaseDay() >= 0 && m_day >= releaseDay() && !m_welcomed;
}

void Walker::watchTheNewReadings()
{
    // A morning may go by before she comes to the reader: the small file then times out on its way, and the
    // main one makes the package the device's own.
    if (m_newReadingsHeld && m_newReadingsAskedAt >= 0 &&
        loop.realTime() - m_newReadingsAskedAt > CloudStorage::kTimeoutSeconds) {
        note(QStringLiteral("        (the new readings time out on their way)"));
        m_newReadingsHeld = false;
    }
    ChatManager& chat = *tree().chat->manager();
    // Her own question, not another reading that waits for the reader on her way to it.
    if (m_newReadingsHeld && m_newReadingsAskedAt >= 0 && chat.flow().isWaitingForGptResponse &&
        tree().state->playerData()->Mod() == kAsking) {
        note(QStringLiteral("        (the new readings come in)"));
        m_newReadingsHeld = false;
        m_newReadingsFrame = loop.frameCount();
        m_welcomeDueBy = m_report.exchanges + kWelcomeExchanges;
    }
    if (m_welcomeDueBy < 0)
        return;
    const SharedChat shown = chat.flow().sohbet;
    if (shown && std::any_of(shown->gerekliDegiskenler.begin(), shown->gerekliDegiskenler.end(),
                             [](const auto& condition) {
                                 return condition.degiskenAdi == QLatin1String("mod") &&
                                        condition.degiskenDegeri == kWelcome;
                             })) {
        m_welcomeDueBy = -1;
        m_welcomed = true;
    } else if (m_report.exchanges > m_welcomeDueBy) {
        fault(QStringLiteral("the newer readings that came in while the chat waited for the reader are not "
                             "welcomed (mode \"%1\")")
                  .arg(tree().state->playerData()->Mod()));
        m_welcomeDueBy = -1;
        m_welcomed = true;
    }
}

std::vector<QObject*>
Walker::onTheRoadToTheReader(const std::vector<std::pair<QObject*, const OnlineCevapSohbetData*>>& offered)
{
    std::vector<QObject*> nearest;
    if (!m_newReadingsHeld)
        return nearest;
    // Backwards from asking, one road at a time.
    QHash<QString, QSet<QString>> from;
    for (auto road = m_roads.cbegin(); road != m_roads.cend(); ++road)
        for (const QString& to : road.value())
            from[to].insert(road.key());
    QHash<QString, int> distance{{kAsking, 0}};
    QList<QString> next{kAsking};
    while (!next.isEmpty()) {
        const QString mode = next.takeFirst();
        for (const QString& before : from.value(mode))
            if (!distance.contains(before)) {
                distance.insert(before, distance.value(mode) + 1);
                next.append(before);
            }
    }
    int shortest = std::numeric_limits<int>::max();
    for (const auto& [view, answer] : offered) {
        const int length = roadLength(*answer, distance);
        if (length < 0 || length > shortest)
            continue;
        if (length < shortest)
            nearest.clear();
        shortest = length;
        nearest.push_back(view);
    }
    return nearest;
}

} // namespace lurova::test
