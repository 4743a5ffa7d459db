// A frame of the chat engine's pick costs about the same with 20,000 chats loaded as with 200, even when
// thousands of them have been seen. The chats come from a package, as the app reads them.
#include "Bench.h"
#include "PlayerOnFakes.h"
#include "chat/ChatPicker.h"
#include "chat/ModSohbetManager.h"
#include "model/PreferencesObject.h"
#include "model/RecordNrbf.h"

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
    // Every fourth chat suits the player and has been seen; the others have a condition that does not hold.
    // So every draw of the frame is tested, a quarter of them against what was seen, and none ends it.
    Sohbet::GerekenDegisken sign;
    sign.degiskenAdi = "burc";
    sign.degiskenDegeri = number % 4 == 0 ? "koç" : number % 2 ? "boğa" : "ikizler";
    chat->gerekliDegiskenler = {mode, sign};
    return chat;
}

// The chats as the app holds them: read from a package, where texts that many chats share are one text.
ChatCollection loadedChats(int count)
{
    lurova::Array<SharedChat> written;
    for (int i = 0; i < count; ++i)
        written.push_back(chatOf(i));
    auto read = nrbf::readNrbf<lurova::Array<SharedChat>>(nrbf::writeNrbf(written));
    if (!read.ok())
        qFatal("the package does not read: %s", qPrintable(read.error().toString()));
    ChatCollection chats;
    for (SharedChat& chat : read.value())
        chats.push_back(std::move(chat));
    return chats;
}

// A player, her lists and the picker, with `loaded` chats in her mode, a quarter of them seen before.
struct PickOn {
    explicit PickOn(int loaded) : player(11)
    {
        CurrentPlayerData& store = player.store;
        store.AddElementToChatVariableList("mod", "kahve falı");
        store.AddElementToChatVariableList("burc", "koç");
        store.AddElementToChatVariableList("yas", "30");
        for (int i = 0; i < loaded; i += 4)
            store.localPlayerDatas().dahaOnceGelenSohbetler.push_back(QString("sohbet-%1").arg(i));
        chats = loadedChats(loaded);
        lists.replaceMods(chats);
    }

    // The processor seconds of one first frame of a pick on the whole bucket.
    double frameSeconds()
    {
        // A pick moves the chats it examined out of the bucket; each frame gets a full draw of fresh ones.
        if (lists.ChooseSohbetList().size() < size_t(ChatPicker::kDrawsPerFrame))
            lists.replaceMods(chats);
        flow.armPick();
        flow.modListSohbetCount = lists.TotalSohbetElementCount();
        flow.tumSohbetler = lists.ChooseSohbetList();
        flow.herFramedekiKontSayisi = 0;
        picker.resetPool();
        const double start = threadSeconds();
        const SharedChat picked = picker.SohbetPicker2();
        const double seconds = threadSeconds() - start;
        Q_ASSERT(!picked);
        return seconds;
    }

    PlayerOnFakes player;
    ChatCollection chats;
    const PreferencesObject preferences;
    const ModUsageStat usage;
    ChatFlow flow;
    ModSohbetManager lists{player.store, flow, {}};
    ChatPicker picker{flow,         player.store,  player.templates,
                      lists,        preferences,   usage,
                      player.clock, player.random, [] { return std::make_shared<OnlineSohbetData>(); }};
};

const Benchmark registered("chat", [](Report& report) {
    // Rounds of many frames of both sizes, one of each in turn, so that whatever the rest of the machine does
    // to the processor and its caches falls on both alike; the median of the rounds' ratios.
    constexpr int kRounds = 15;
    constexpr int kFramesPerRound = 2000;
    PickOn few(200);
    PickOn many(20'000);
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        double small = 0;
        double large = 0;
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            small += few.frameSeconds();
            large += many.frameSeconds();
        }
        ratios.push_back(large / small);
    }
    report.atMost("chat: a pick frame, 20,000 chats and 5,000 seen to 200 and 50", median(ratios), 2);
});

} // namespace
} // namespace lurova::bench
