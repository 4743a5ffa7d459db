// A frame of the chat engine's pick costs about the same with 20,000 chats loaded as with 200, even when
// thousands of them have been seen.
#include "Bench.h"
#include "PlayerOnFakes.h"
#include "chat/ChatPicker.h"
#include "chat/ModSohbetManager.h"
#include "model/PreferencesObject.h"

#include <QElapsedTimer>

namespace lurova::bench {
namespace {

SharedChat chatOf(int number)
{
    auto chat = std::make_shared<OnlineSohbetData>();
    chat->ID = QString("sohbet-%1").arg(number);
    chat->aciklamalar = {"Merhaba {{isim}}"};
    Sohbet::GerekenDegisken mode;
    mode.degiskenAdi = "mod";
    mode.degiskenDegeri = "kahve falı";
    // A condition that does not hold, so that every draw of the frame is tested and none ends it.
    Sohbet::GerekenDegisken sign;
    sign.degiskenAdi = "burc";
    sign.degiskenDegeri = number % 2 ? "boğa" : "ikizler";
    chat->gerekliDegiskenler = {mode, sign};
    return chat;
}

// The seconds a pick frame takes on freshly loaded lists: the median of several rounds, each the mean of many
// frames, so that one disturbed frame moves nothing.
double frameSeconds(int loaded, int seen)
{
    PlayerOnFakes player(11);
    CurrentPlayerData& store = player.store;
    store.AddElementToChatVariableList("mod", "kahve falı");
    store.AddElementToChatVariableList("burc", "koç");
    store.AddElementToChatVariableList("yas", "30");
    for (int i = 0; i < seen; ++i)
        store.localPlayerDatas().dahaOnceGelenSohbetler.push_back(QString("sohbet-%1").arg(i));
    const PreferencesObject preferences;
    const ModUsageStat usage;
    ChatFlow flow;
    ModSohbetManager lists(store, flow, {});
    ChatPicker picker(flow, store, player.templates, lists, preferences, usage, player.clock, player.random,
                      [] { return std::make_shared<OnlineSohbetData>(); });
    ChatCollection chats;
    for (int i = 0; i < loaded; ++i)
        chats.push_back(chatOf(i));
    lists.replaceMods(chats);

    constexpr int kRounds = 7;
    constexpr int kFramesPerRound = 2000;
    std::vector<double> rounds;
    for (int round = 0; round < kRounds; ++round) {
        qint64 nanoseconds = 0;
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            // Each frame is the first of a pick: the whole bucket is still to be examined.
            flow.armPick();
            flow.modListSohbetCount = lists.TotalSohbetElementCount();
            flow.tumSohbetler = lists.ChooseSohbetList();
            flow.herFramedekiKontSayisi = 0;
            picker.resetPool();
            QElapsedTimer timer;
            timer.start();
            const SharedChat picked = picker.SohbetPicker2();
            nanoseconds += timer.nsecsElapsed();
            Q_ASSERT(!picked);
        }
        rounds.push_back(static_cast<double>(nanoseconds) / 1e9 / kFramesPerRound);
    }
    return median(rounds);
}

const Benchmark registered("chat", [](Report& report) {
    const double few = frameSeconds(200, 0);
    const double many = frameSeconds(20'000, 5'000);
    report.atMost("chat: a pick frame, 20,000 chats and 5,000 seen to 200", many / few, 2);
});

} // namespace
} // namespace lurova::bench
