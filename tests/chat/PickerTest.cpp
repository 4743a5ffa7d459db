/*
 * Checks which chat comes out of the mode lists and the picker when both run on the fakes of
 * PickerFixture. The Lists tests call the manager directly to pin the bucket numbers, the budget
 * and the change from the fresh to the used pass. The Picker tests prepare the store, load or
 * replace the chats and run whole picks, so lists, conditions and repetition rules act together.
 * What a pick leaves in the store and in flow carries over to the next pick of the same test, so
 * the order of calls matters there. Each test starts with a new fixture.
 */
#include "PickerFixture.h"

namespace lurova::test {
namespace {

using Tekrar = Sohbet::sohbetTekrarlama;

class Lists : public PickerFixture {};

TEST_F(Lists, PlaceChatsInBucketsByPriorityAndConditionCount)
{
    // All three chats have two conditions, the mode and x, so the priority alone makes the
    // difference between 205, 5 and 0.
    const auto first = chatOf("a", "tarot", Priority::ilk_1, {condition("x", "1")});
    const auto normal = chatOf("b", "tarot", Priority::normal, {condition("x", "1")});
    const auto last = chatOf("c", "tarot", Priority::son, {condition("x", "1")});
    EXPECT_EQ(ModSohbetManager::bucketAtLoad(*first), 205);
    EXPECT_EQ(ModSohbetManager::bucketAtLoad(*normal), 5);
    EXPECT_EQ(ModSohbetManager::bucketAtLoad(*last), 0);
    // The same chat of priority son has two bucket numbers: 0 when it is loaded and 2 when it is
    // moved.
    EXPECT_EQ(ModSohbetManager::bucketOnMove(*last), 2);

    // Two "mod" conditions naming two modes put one record in both; case makes another mode.
    const auto both = chatOf("d", "tarot", Priority::normal, {condition("mod", "kahve")});
    // The five chats make three modes: "tarot" with a to d, "kahve" with d alone, and "Tarot" with
    // e.
    load({first, normal, last, both, chatOf("e", "Tarot")});
    ASSERT_EQ(lists.mods().size(), 3u);
    setMode("kahve");
    EXPECT_EQ(lists.ChooseSohbetList(), ChatCollection{both});
    setMode("tarot");
    // Only the highest bucket is handed out, so a in 205 hides b, c and d, although they are of
    // this mode too.
    EXPECT_EQ(lists.ChooseSohbetList(), ChatCollection{first});
}

// The first and last cases give twice the number of buckets: 3 make 6 and 150 make 300. With 120
// chats in the same 3 buckets the budget is 200 instead of 6, so the number of chats counts as
// well.
TEST_F(Lists, BudgetCountsBucketsAndLiftsLargeModes)
{
    struct Case {
        const char* name;
        int chats;
        int buckets;
        int budget;
    };
    for (const Case& c :
         {Case{"60 in 3", 60, 3, 6}, Case{"120 in 3", 120, 3, 200}, Case{"400 in 150", 400, 150, 300}}) {
        SCOPED_TRACE(c.name);
        // A manager for each case keeps the chats of the earlier cases out of mode "m", which all
        // three use.
        ModSohbetManager own{store, flow, {}};
        ChatCollection chats;
        for (int i = 0; i < c.chats; ++i) {
            std::vector<Sohbet::GerekenDegisken> extra;
            // Chat i gets i % buckets extra conditions. With 3 buckets, chats 0, 1 and 2 have one,
            // two and three conditions with the mode, and chat 3 starts again at one, so there are
            // as many buckets as different condition counts.
            for (int k = 0; k < i % c.buckets; ++k)
                extra.push_back(condition("x" + QString::number(k), "1"));
            chats.push_back(chatOf(QString::number(i), "m", Priority::normal, extra));
        }
        own.AddMods(chats);
        setMode("m");
        EXPECT_EQ(own.TotalSohbetElementCount(), c.budget);
    }
}

TEST_F(Lists, UsedPassBecomesFreshOnceEveryChatWasExamined)
{
    const auto high = chatOf("high", "m", Priority::ilk_2, {condition("x", "1")});
    const auto low = chatOf("low", "m");
    load({high, low});
    setMode("m");
    // Moving high out of the fresh pass uncovers low, the next bucket down. Once low has moved
    // too, nothing fresh is left, the used pass takes its place, and high leads again.
    lists.MoveForwardChoosenSohbetler({{high, 0}});
    EXPECT_EQ(lists.ChooseSohbetList(), ChatCollection{low});
    lists.MoveForwardChoosenSohbetler({{low, 5}});
    EXPECT_EQ(lists.ChooseSohbetList(), ChatCollection{high});
}

class Picker : public PickerFixture {
protected:
    void SetUp() override
    {
        setMode("m");
        // The age that the yasmin and yasmax conditions are compared with.
        store.AddElementToChatVariableList("yas", "29");
    }
};

TEST_F(Picker, TakesTheHighestBucketAndUnseenChatsFirst)
{
    load({chatOf("normal", "m"), chatOf("first", "m", Priority::ilk_1),
          chatOf("second", "m", Priority::ilk_2)});
    // Each pick marks its chat as seen, so the same three chats come out one after the other:
    // ilk_1 before ilk_2 before normal.
    EXPECT_EQ(pickId(), "first");
    EXPECT_EQ(pickId(), "second");
    EXPECT_EQ(pickId(), "normal");
    // All seen: the first seen one found comes back, its mode's marks cleared, its id then twice.
    const QString again = pickId();
    EXPECT_FALSE(again.isEmpty());
    EXPECT_NE(again, "bulunamadi");
    const auto& seen = store.localPlayerDatas().dahaOnceGelenSohbetler;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), again), 2);
}

// Conditions of one name are alternatives, and groups of different names must all hold. With puan
// at 7, "greater than 5" and "greater than 9" pass together because the first holds, while burc
// "koç" with puan "8" fails on the second. The age range includes its lower end and excludes its
// upper one: at 29, yasmin 29 passes and yasmax 29 does not. "KOÇ" matches the stored "koç", so
// letter case is ignored here, unlike in mode names.
TEST_F(Picker, ConditionsRangesAndAlternatives)
{
    struct Case {
        const char* name;
        std::vector<Sohbet::GerekenDegisken> conditions;
        bool offered;
    };
    store.AddElementToChatVariableList("burc", "koç");
    store.AddElementToChatVariableList("puan", "7");
    // The last two cases use a name the store does not know. An expected empty value accepts it,
    // but esitDegil compares with the unreplaced text "{{hic yok}}", finds it equal and refuses.
    const Case cases[] = {
        {"below yasmax", {condition("yasmax", "30"), condition("burc", "koç")}, true},
        {"at yasmax", {condition("yasmax", "29"), condition("burc", "koç")}, false},
        {"yasmax 0 means no limit", {condition("yasmax", "0"), condition("burc", "koç")}, true},
        {"only ranges is never picked", {condition("yasmin", "1")}, false},
        {"from 22 to midnight at 16h",
         {condition("saatmin", "22"), condition("saatmax", "0"), condition("burc", "koç")},
         false},
        {"same-name alternative holds", {condition("burc", "boğa"), condition("burc", "KOÇ")}, true},
        {"different names must all hold", {condition("burc", "koç"), condition("puan", "8")}, false},
        {"buyuk with alternatives",
         {condition("puan", "5", Kontrol::buyuk), condition("puan", "9", Kontrol::buyuk)},
         true},
        {"buyuk fails both",
         {condition("puan", "9", Kontrol::buyuk), condition("puan", "8", Kontrol::buyuk)},
         false},
        // Each bound on both sides of the stored 7 and the age of 29.
        {"buyuk at the value", {condition("puan", "7", Kontrol::buyuk)}, false},
        {"kucuk at the value", {condition("puan", "7", Kontrol::kucuk)}, false},
        {"kucuk above the value", {condition("puan", "8", Kontrol::kucuk)}, true},
        {"buyukEsit at the value", {condition("puan", "7", Kontrol::buyukEsit)}, true},
        {"buyukEsit above the value", {condition("puan", "8", Kontrol::buyukEsit)}, false},
        {"kucukEsit at the value", {condition("puan", "7", Kontrol::kucukEsit)}, true},
        {"kucukEsit below the value", {condition("puan", "6", Kontrol::kucukEsit)}, false},
        {"at yasmin", {condition("yasmin", "29"), condition("burc", "koç")}, true},
        {"above yasmin", {condition("yasmin", "30"), condition("burc", "koç")}, false},
        {"unknown name, empty expected", {condition("hic yok", "")}, true},
        {"unknown name esitDegil compares", {condition("hic yok", "{{hic yok}}", Kontrol::esitDegil)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chat = chatOf("c", "m");
        chat->gerekliDegiskenler.insert(chat->gerekliDegiskenler.end(), c.conditions.begin(),
                                        c.conditions.end());
        // Without the mode condition, the range is the only condition the chat has left. The other
        // range cases keep burc beside it.
        if (c.conditions.size() == 1 && c.conditions[0].degiskenAdi == "yasmin")
            chat->gerekliDegiskenler.erase(chat->gerekliDegiskenler.begin());
        lists.replaceMods({chat});
        // Every case uses the id "c" again, so the mark left by the case before has to go for the
        // chat to start unseen.
        store.localPlayerDatas().dahaOnceGelenSohbetler.clear();
        EXPECT_EQ(pickId(), c.offered ? "c" : "bulunamadi");
    }
}

TEST_F(Picker, RepetitionRulesHoldAcrossRestarts)
{
    struct Case {
        const char* name;
        Tekrar rule;
        double laterSeconds;
        bool again;
    };
    const double day = 86400;
    const Case cases[] = {
        {"surekli always", Tekrar::surekli, 0, true},
        {"tekSefer never", Tekrar::tekSefer, 400 * day, false},
        {"sonrakiGun same day", Tekrar::sonrakiGun, 60, false},
        {"sonrakiGun next day", Tekrar::sonrakiGun, day, true},
        {"unutunca after 39 days", Tekrar::unutunca, 39 * day, false},
        // Seen at 9:00; the 40 days count from that day's midnight.
        {"unutunca a minute short of 40 days", Tekrar::unutunca, 40 * day - 9 * 3600 - 60, false},
        {"unutunca at 40 days", Tekrar::unutunca, 40 * day - 9 * 3600, true},
        {"unutunca after 41 days", Tekrar::unutunca, 41 * day, true},
        {"sonrakiAcilista same launch", Tekrar::sonrakiAcilista, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.clock.set(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        // The record of the earlier case goes too, since all cases share the id "r" and an old
        // sighting would decide the first pick.
        store.localPlayerDatas() = {};
        store.AddElementToChatVariableList("oturumAcilisTarihi", "1", false);
        auto chat = chatOf("r", "m");
        chat->tekrarlama = c.rule;
        // The second chat has the lowest priority, so it comes out only when the rule holds "r"
        // back. Alone, "r" could return merely because all chats were seen.
        lists.replaceMods({chat, chatOf("other", "m", Priority::son)});
        ASSERT_EQ(pickId(), "r");
        // A restart keeps the device record and builds the lists again.
        platform.clock.advance(c.laterSeconds);
        // Only the list of seen ids is emptied. The rest of the local record stays, and from it
        // the rule must still know when "r" was shown.
        store.localPlayerDatas().dahaOnceGelenSohbetler.clear();
        lists.replaceMods({chat, chatOf("other", "m", Priority::son)});
        EXPECT_EQ(pickId() == "r", c.again);
    }
}

TEST_F(Picker, CombinedModesArmOnePickEach)
{
    auto main = chatOf("main", "m");
    main->birlestirilecekModlar = {"ek"};
    load({main, chatOf("extra", "ek")});
    EXPECT_EQ(pickId(), "main");
    // There is one entry for each mode to pick from: the chat's own is done, that of "ek" is still
    // open. The store has already moved to "ek", so the next pick would look there.
    ASSERT_EQ(flow.secimYapildi, (std::vector<bool>{true, false}));
    EXPECT_EQ(store.Mod(), "ek");
}

TEST_F(Picker, CounterModesCountPauseOnSideModesAndReset)
{
    PreferencesObject::CounterMod counter;
    counter.mod = "m";
    counter.yanModlar = {"yan"};
    preferences.counterMods = {counter};
    // Each call in the counted mode adds one, and the count is also written to the store as text.
    // The side mode "yan" leaves it at 2, the return to "m" makes it 3, and a mode that is neither
    // sets it to 0.
    picker.CheckModCounter();
    picker.CheckModCounter();
    EXPECT_EQ(store.GetChatVariableValue("mod counter"), "2");
    setMode("yan");
    picker.CheckModCounter();
    EXPECT_EQ(flow.modCounter, 2);
    setMode("m");
    picker.CheckModCounter();
    EXPECT_EQ(flow.modCounter, 3);
    setMode("baska");
    picker.CheckModCounter();
    EXPECT_EQ(flow.modCounter, 0);
}

TEST_F(Picker, LargeBucketsRetireOnlyTheChatsExamined)
{
    ChatCollection chats;
    for (int i = 0; i < 400; ++i)
        chats.push_back(chatOf(QString::number(i), "m", Priority::normal, {condition("burc", "yok")}));
    // burc is not set in this test, so the 400 chats that want "yok" fail and only this one, which
    // expects an empty value, can be picked. All 401 have two conditions and the same priority, so
    // they share one bucket.
    chats.push_back(chatOf("tek", "m", Priority::normal, {condition("burc", "")}));
    load(chats);
    EXPECT_EQ(pickId(), "tek");
    // Every chat examined went to the used pass exactly once: none lost, none twice.
    size_t total = 0;
    // Chats may lie in either pass by now, so the sum runs over both passes and all their buckets.
    for (const auto& pass : lists.mods().front().passes)
        for (const auto& bucket : pass.modSohbetler)
            total += bucket.sohbetler.size();
    EXPECT_EQ(total, chats.size());
}

} // namespace
} // namespace lurova::test
