// A long conversation costs a frame no more than a short one, and a chat that stands still draws nothing.
#include "Bench.h"
#include "app/AppTree.h"
#include "app/PresentationWiring.h"
#include "app/StateWiring.h"
#include "support/WindowHarness.h"

#include <QElapsedTimer>
#include <QQuickWindow>

namespace lurova::bench {
namespace {

struct Measured {
    double secondsPerFrame = 0;
    int idleFrames = 0;
};

Measured withHistory(int bubbles)
{
    test::WindowHarness app;
    app.http.route("/health", "ok");
    app.tree().start();
    app.tree().state->playerData()->isMainOnlineDataDownloaded = true;
    ChatScreen& screen = *app.tree().presentation->screen();
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = "bench";
    chat->aciklamalar = {"Yıldızlar bu gece senin için parlıyor; fincanında uzun bir yol ve bir kuş var."};
    OnlineCevapSohbetData answer;
    answer.cevapVaryasyonlari = {"Devam et"};
    chat->cevaplar = {answer};
    for (int shown = 0; shown < bubbles; shown += 2) {
        screen.showMessage(chat, 0);
        screen.showReply(chat, 1, 0, false);
    }
    screen.showAnswers(chat, false, true);
    app.run(6);

    int drawn = 0;
    QObject::connect(
        &app.window(), &QQuickWindow::afterRendering, &app.window(), [&drawn] { ++drawn; },
        Qt::DirectConnection);
    app.run(1);
    Measured measured;
    measured.idleFrames = drawn;

    // Something small moves every frame: the typing dots come and go.
    constexpr int kFrames = 240;
    measured.secondsPerFrame = fastestSeconds(7,
                                              [&] {
                                                  for (int frame = 0; frame < kFrames; ++frame) {
                                                      screen.setTyping(frame % 2 == 0);
                                                      app.step();
                                                  }
                                              }) /
                               kFrames;
    screen.setTyping(false);
    return measured;
}

const Benchmark registered("chat-view", [](Report& report) {
    // The app with no conversation at all, for what the rest of it draws.
    const Measured none = withHistory(0);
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
