// A long conversation costs a frame no more than a short one, and a chat that stands still draws nothing. The
// history goes into the engine's column through the screen, as the engine puts it there; the last chats are
// told by the engine itself.
#include "Bench.h"
#include "app/AppTree.h"
#include "app/ChatWiring.h"
#include "app/PresentationWiring.h"
#include "app/StateWiring.h"
#include "chat/BubbleViews.h"
#include "support/WindowHarness.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

namespace lurova::bench {
namespace {

// What changes on screen while nothing should: the frames in which anything moved, and what moved.
struct Stillness {
    int changedFrames = 0;
    QHash<QString, QString> moved;
};

struct Measured {
    double secondsPerFrame = 0;
    Stillness still;
};

// Where each visible item is and how it looks, to find what moves while nothing should.
QHash<QQuickItem*, QString> looks(QQuickItem* root)
{
    QHash<QQuickItem*, QString> seen;
    std::vector<QQuickItem*> open{root};
    while (!open.empty()) {
        QQuickItem* item = open.back();
        open.pop_back();
        if (!item->isVisible())
            continue;
        seen.insert(item, QString("%1 %2 %3 %4 %5 %6 %7")
                              .arg(item->x())
                              .arg(item->y())
                              .arg(item->width())
                              .arg(item->height())
                              .arg(item->opacity())
                              .arg(item->scale())
                              .arg(item->rotation()));
        for (QQuickItem* child : item->childItems())
            open.push_back(child);
    }
    return seen;
}

// The item's type and the names of it and its ancestors, for a line of the report.
QString describe(QQuickItem* item)
{
    QStringList path;
    for (QQuickItem* at = item; at; at = at->parentItem()) {
        if (!at->objectName().isEmpty())
            path.prepend(at->objectName());
    }
    return QString("%1 in %2").arg(QString::fromLatin1(item->metaObject()->className()), path.join('/'));
}

// A second of frames of the app as it stands, compared frame by frame.
Stillness standStill(test::WindowHarness& app)
{
    Stillness still;
    QHash<QQuickItem*, QString> before = looks(app.window().contentItem());
    for (int frame = 0; frame < 60; ++frame) {
        app.step();
        const QHash<QQuickItem*, QString> now = looks(app.window().contentItem());
        bool changed = false;
        for (const auto& [item, look] : now.asKeyValueRange()) {
            const auto was = before.constFind(item);
            if (was == before.cend() || *was == look)
                continue;
            changed = true;
            still.moved.insert(describe(item), QString("%1, then %2").arg(*was, look));
        }
        still.changedFrames += changed ? 1 : 0;
        before = now;
    }
    return still;
}

// The app at home, with no chat on screen: what the rest of it moves by itself.
Stillness atHome()
{
    test::WindowHarness app;
    app.http.route("/health", "ok");
    app.startAtHome();
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    app.run(6);
    return standStill(app);
}

SharedChat chatWith(QString id, QString text)
{
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = std::move(id);
    chat->aciklamalar = {std::move(text)};
    OnlineCevapSohbetData answer;
    answer.cevapVaryasyonlari = {"Devam et"};
    chat->cevaplar = {answer};
    return chat;
}

Measured withHistory(int bubbles)
{
    test::WindowHarness app;
    app.http.route("/health", "ok");
    app.startInTheChat();
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    app.run(3);
    ChatManager& engine = *app.tree().chat->manager();
    BubbleColumn& column = *engine.column();
    BubbleViews& views = *column.views();
    const SharedChat told =
        chatWith("gecmis", "Yıldızlar bu gece senin için parlıyor; fincanında uzun bir yol ve bir kuş var.");
    for (int shown = 0; shown < bubbles; shown += 2) {
        BubbleColumn::Bubble persona;
        persona.view = views.createPersona(told, 0, 0, 0);
        persona.tag = "ChatBubble";
        column.show(column.add(persona));
        BubbleColumn::Bubble reply;
        reply.kind = BubbleColumn::Kind::user;
        reply.view = views.createReply(told, 1, 0, false);
        reply.tag = "ChatBubble";
        column.show(column.add(reply));
    }
    const auto answersOut = [&](const QString& id) {
        return app.runUntil(
            [&] {
                return engine.flow().sohbet && engine.flow().sohbet->ID == id && !engine.isCreatingBubbles();
            },
            30);
    };

    // A chat that waits for its answer: nothing moves.
    engine.ClickAnswerBubble(chatWith("durgun", "Fincanının dibinde sakin bir göl var."), 0, 0, false);
    answersOut("durgun");
    // A thousand bubbles put in at once take the list some four seconds of frames to measure and place;
    // the chat stands still after that.
    app.run(6);
    Measured measured;
    measured.still = standStill(app);

    // A chat with a countdown: its bar moves every frame, and nothing else.
    const SharedChat timed = chatWith("sayacli", "Bu kart yalnızca bir dakika açık kalacak.");
    timed->sayac = 600;
    timed->sayacTipi = Sohbet::sayacTipiEnum::bar;
    engine.ClickAnswerBubble(timed, 1, 0, true);
    answersOut("sayacli");
    app.run(1);
    constexpr int kFrames = 240;
    measured.secondsPerFrame = fastestSeconds(5,
                                              [&] {
                                                  for (int frame = 0; frame < kFrames; ++frame)
                                                      app.step();
                                              }) /
                               kFrames;
    return measured;
}

const Benchmark registered("chat-view", [](Report& report) {
    const Stillness home = atHome();
    const Measured few = withHistory(10);
    const Measured many = withHistory(1000);
    report.atMost("chat view: a frame with 1000 bubbles of history ÷ with 10",
                  many.secondsPerFrame / few.secondsPerFrame, 1.5);
    // The rest of the app may move now and then; a chat that stands still adds nothing to it, however long.
    report.atMost(
        "chat view: frames a standing chat adds to a second of the app at home",
        std::max(0, std::max(few.still.changedFrames, many.still.changedFrames) - home.changedFrames), 0);
    int moving = 0;
    for (const Stillness* still : {&few.still, &many.still}) {
        for (const auto& [item, how] : still->moved.asKeyValueRange()) {
            if (home.moved.contains(item))
                continue;
            std::printf("     moved while the chat stood still: %s (%s)\n", qUtf8Printable(item),
                        qUtf8Printable(how));
            ++moving;
        }
    }
    report.atMost("chat view: items that move while a chat stands still", moving, 0);
});

} // namespace
} // namespace lurova::bench
