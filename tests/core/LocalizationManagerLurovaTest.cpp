#include "core/LocalizationManagerLurova.h"
#include "support/FakePlatform.h"

#include <QSignalSpy>

namespace lurova::test {
namespace {

struct Choice {
    const char* scenario;
    int index;
    Language system;
    bool turkish;
    const char* remembered;
};

class LanguageChoice : public testing::TestWithParam<Choice> {};

TEST_P(LanguageChoice, FollowsTheIndexOrElseTheSystem)
{
    const Choice& choice = GetParam();
    FakeDesktop desktop;
    desktop.language = choice.system;
    LocalizationManagerLurova language(desktop);
    QSignalSpy applied(&language, &LocalizationManagerLurova::languageApplied);

    language.SetLanguage(choice.index);

    EXPECT_EQ(language.IsTurkish(), choice.turkish);
    EXPECT_EQ(language.GetCurrentLanguageData(), choice.turkish ? 0 : 1);
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toString(), choice.remembered);
}

INSTANTIATE_TEST_SUITE_P(Index, LanguageChoice,
                         testing::Values(Choice{"TurkishOnAnEnglishSystem", 0, Language::English, true, "0"},
                                         Choice{"EnglishOnATurkishSystem", 1, Language::Turkish, false, "1"},
                                         Choice{"OtherOnATurkishSystem", 2, Language::Turkish, true, "0"},
                                         Choice{"OtherOnAnEnglishSystem", 2, Language::English, false, "1"},
                                         Choice{"NegativeOnAnEnglishSystem", -1, Language::English, false,
                                                "1"}),
                         [](const auto& info) { return std::string(info.param.scenario); });

TEST(Language, IsTurkishUntilChosenAndAnnouncesOnlyRealChanges)
{
    FakeDesktop desktop;
    desktop.language = Language::English;
    LocalizationManagerLurova language(desktop);
    QSignalSpy changed(&language, &LocalizationManagerLurova::languageChanged);
    EXPECT_TRUE(language.IsTurkish());
    EXPECT_EQ(language.language(), Language::Turkish);

    language.SetLanguage(0);
    EXPECT_EQ(changed.count(), 0);
    language.SetLanguage(1);
    language.SetLanguage(7);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(language.language(), Language::English);
}

} // namespace
} // namespace lurova::test
