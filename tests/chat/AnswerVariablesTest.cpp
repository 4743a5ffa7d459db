/*
 * Applies the settings of a chat answer through DegiskenleriKaydet and reads back what they leave
 * in the player's chat variables. The fixture puts a chat with a single answer into the flow for
 * each call, while the store and the preferences carry over within a test, so a second call builds
 * on the first. The cases cover arithmetic, daily quotas, the language choice and modes that
 * count.
 */
#include "ConversationFixture.h"

#include "core/SaveData.h"

#include <QFile>

namespace lurova::test {
namespace {

using Islem = Sohbet::AyarlanacakDegisken::Islem;

class AnswerSettings : public Conversation {
protected:
    // Shows a chat whose one answer holds these settings, and applies that answer.
    bool apply(std::vector<Sohbet::AyarlanacakDegisken> settings)
    {
        auto talk = withAnswers(chatOf("c", "m"), {answerOf("A")});
        talk->cevaplar.front().ayarlananDegiskenler = std::move(settings);
        flow().sohbet = talk;
        // Index 0 is the chat's only answer. In the quota test the result is false while the
        // requested mode is kept and true once another mode takes its place.
        return chat().answerVariables().DegiskenleriKaydet(0);
    }
    static Sohbet::AyarlanacakDegisken setting(QString name, QString value, Islem islem = Islem::esitleme)
    {
        Sohbet::AyarlanacakDegisken result;
        result.degiskenAdi = std::move(name);
        result.degiskenDegeri = std::move(value);
        result.islem = islem;
        return result;
    }
};

TEST_F(AnswerSettings, NumbersAddSubtractMultiplyAndDivide)
{
    struct Case {
        const char* name;
        const char* stored;
        Islem islem;
        const char* value;
        const char* result;
    };
    // Results are compared as text, so the format counts too: 1.5 times 4 must be stored as "6",
    // not "6.0".
    const Case cases[] = {
        {"add", "3", Islem::toplama, "2.5", "5.5"},
        {"add to nothing", "", Islem::toplama, "2.5", "2.5"},
        {"subtract", "3", Islem::cikartma, "5", "-2"},
        {"multiply", "1.5", Islem::carpma, "4", "6"},
        {"divide", "9", Islem::bolme, "2", "4.5"},
        {"dividing by nothing keeps the value", "9", Islem::bolme, "0", "9"},
        {"a word is assigned", "kelime", Islem::toplama, "2.5", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storing the start value anew keeps one case's result out of the next.
        store().AddElementToChatVariableList("sayi", c.stored);
        apply({setting("sayi", c.value, c.islem)});
        EXPECT_EQ(store().GetChatVariableValue("sayi"), c.result);
    }
}

TEST_F(AnswerSettings, WithoutQuotasTheSettingsAfterTheModeStillApply)
{
    preferences().gunlukModlarNew.clear();
    // The mode comes first on purpose: leaving early after it would lose "renk".
    apply({setting("mod", "kahve"), setting("renk", "mavi")});
    EXPECT_EQ(store().Mod(), "kahve");
    EXPECT_EQ(store().GetChatVariableValue("renk"), "mavi");
}

TEST_F(AnswerSettings, CardQuotasCountUnderTheirOwnMode)
{
    // The quota's name differs from the mode that the answer sets, yet the visits must count
    // against it. With countPlus at 1 the first visit passes and the second lands in the
    // "bugungeldi" mode.
    PreferencesObject::BugunGelenMod quota("tarot aşk kartı");
    quota.countPlus = 1;
    preferences().gunlukModlarNew = {quota};
    setBalances(5, 5);
    EXPECT_FALSE(apply({setting("mod", "aşk kartı seç")}));
    EXPECT_EQ(store().Mod(), "aşk kartı seç");
    EXPECT_TRUE(apply({setting("mod", "aşk kartı seç")}));
    EXPECT_EQ(store().Mod(), "tarot aşk kartıbugungeldi");
}

TEST_F(AnswerSettings, ALanguageChoiceDropsThePackages)
{
    SaveData& saves = tree().state->saves();
    // The file has to be there first, or its absence below would prove nothing.
    ASSERT_TRUE(saves.SaveOnlineSohbets({chatOf("x", "m")}));
    store().AddElementToChatVariableList("language", "0");
    // Choosing the language already stored still drops the packages but does not mark a change;
    // only the differing "1" below does.
    apply({setting("language", "0")});
    EXPECT_FALSE(QFile::exists(saves.path(SaveData::kOnlineFile)));
    EXPECT_EQ(store().GetChatVariableValue("isLanguageChanged"), "");
    apply({setting("language", "1")});
    EXPECT_EQ(store().GetChatVariableValue("isLanguageChanged"), "true");
}

TEST_F(AnswerSettings, ACounterModeHandsOverToItsSuccessModeLast)
{
    PreferencesObject::CounterMod counter;
    counter.mod = "m";
    counter.counters = {{2, "basari"}};
    preferences().counterMods = {counter};
    store().AddElementToChatVariableList("mod", "m");
    apply({setting("mod", "baska")});
    EXPECT_EQ(store().Mod(), "baska");
    // The first call left the mode at "baska", and the counter belongs to "m".
    store().AddElementToChatVariableList("mod", "m");
    // With the counter at its limit of 2, the success mode wins over the "baska" that the same
    // answer sets.
    flow().modCounter = 2;
    apply({setting("mod", "baska")});
    EXPECT_EQ(store().Mod(), "basari");
}

} // namespace
} // namespace lurova::test
