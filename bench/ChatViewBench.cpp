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

struct Measured {
    double secondsPerFrame = 0;
    int idleFrames = 0;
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

Measured withHistory(int bubbles, bool framesTimed = true)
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
    int drawn = 0;
    QObject::connect(
        &app.window(), &QQuickWindow::afterRendering, &app.window(), [&drawn] { ++drawn; },
        Qt::DirectConnection);
    const QHash<QQuickItem*, QString> before = looks(app.window().contentItem());
    app.run(1);
    Measured measured;
    measured.idleFrames = drawn;
    if (drawn > 0) {
        for (const auto& [item, look] : looks(app.window().contentItem()).asKeyValueRange()) {
            if (before.value(item) != look)
                std::printf("     moved while the chat stood still: %s (%s, then %s)\n",
                            qUtf8Printable(describe(item)), qUtf8Printable(before.value(item)),
                            qUtf8Printable(look));
        }
    }

    // The app without a conversation is only the baseline of the frames drawn.
    if (!framesTimed)
        return measured;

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
    // The app with no conversation at all, for what the rest of it draws.
    const Measured none = withHistory(0, false);
    const Measured few = withHistory(10);
    const Measured many = withHistory(1000);
    report.atMost("chat view: a frame with 1000 bubbles of history ÷ with 10",
                  many.secondsPerFrame / few.secondsPerFrame, 1.5);
    // The rest of the app may draw now and then; the chat adds nothing to it, however long it is.
    report.atMost("chat view: frames a standing chat adds to a second of the idle app",
                  std::max(few.idleFrames, many.idleFrames) - none.idleFrames, 0);
});

} // namespace
} // namespace lurova::bench
