// The whole interview on the real script, headless, on a stepped clock.
#include "app/AppTree.h"
#include "app/HomeWiring.h"
#include "app/StateWiring.h"
#include "support/AppHarness.h"
#include "templates/zodiac/Burc.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

class Interview : public testing::Test, public AppHarness {
protected:
    FirstWelcomeScreenManager& interview() { return *tree().home->interview(); }
    CurrentPlayerData& store() { return *tree().state->playerData(); }
    QString variable(const char* name) { return store().GetChatVariableValue(QString::fromUtf8(name)); }

    // Steps until an input page waits or the interview is over.
    [[nodiscard]] bool untilInput()
    {
        return runUntil(
            [&] { return (interview().buttonsShown() && !interview().locked()) || !interview().active(); },
            30);
    }
    // Answers each page with `fill` until the page of that kind waits.
    void reach(int kind, const std::function<void()>& fill)
    {
        for (;;) {
            ASSERT_TRUE(untilInput());
            if (interview().pageKind() == kind)
                return;
            fill();
            proceed();
        }
    }
    void proceed()
    {
        interview().ChangePage(true);
        ASSERT_TRUE(runUntil([&] { return !interview().locked(); }, 30));
    }
    // Answers every page as a user born in Buenos Aires would, in the interface language.
    void answerEverything(bool turkish)
    {
        while (interview().active()) {
            ASSERT_TRUE(untilInput());
            if (!interview().active())
                break;
            switch (interview().pageKind()) {
            case FirstWelcomeScreenManager::TextPage:
                interview().setAnswer(interview().label() == "isim-sor" ? "Ayşe Deniz" : "Deniz");
                break;
            case FirstWelcomeScreenManager::DatePage:
                interview().dateChanged("1990", turkish ? "Mayıs" : "May", "21");
                break;
            case FirstWelcomeScreenManager::TimePage:
                interview().timeChanged(9, 5);
                break;
            case FirstWelcomeScreenManager::CityPage:
                store().AddElementToChatVariableList("dogum sehri enlem", "-34.6037");
                store().AddElementToChatVariableList("dogum sehri boylam", "-58.3816");
                interview().setAnswer("Buenos Aires");
                break;
            case FirstWelcomeScreenManager::ChoicePage:
                interview().ChoiceButton(interview().choices().first());
                break;
            default:
                break;
            }
            proceed();
        }
    }
};

// The look-ups record what they were asked; one that never answers shows the time limit.
class RecordingLookups final : public BirthLookups {
public:
    void AstrologyApiRequestAscendant(const BirthValues& birth, QObject*, Done done) override
    {
        asked.push_back(birth);
        if (answer)
            done(true);
    }
    void AstrologyApiRequestMoonSign(const BirthValues& birth, QObject*, Done done) override
    {
        asked.push_back(birth);
        if (answer)
            done(true);
    }
    std::vector<BirthValues> asked;
    bool answer = true;
};

TEST_F(Interview, CollectsEveryProfileValueInBothLanguages)
{
    for (const bool turkish : {true, false}) {
        SCOPED_TRACE(turkish ? "Turkish" : "English");
        dropTree();
        tree().state->language()->SetLanguage(turkish ? 0 : 1);
        QSignalSpy ended(&interview(), &FirstWelcomeScreenManager::interviewEnded);
        interview().open();
        EXPECT_EQ(interview().label(), "hosgeldin");
        answerEverything(turkish);

        EXPECT_EQ(ended.count(), 1);
        EXPECT_TRUE(store().datas().introGosterildi);
        // The surname is taken off the end of the name, and everything is stored in lower case.
        EXPECT_EQ(variable("isim"), "ayşe");
        EXPECT_EQ(variable("soyisim"), "deniz");
        EXPECT_EQ(variable("dogum gunu"), "21");
        EXPECT_EQ(variable("dogum ayi"), "5");
        EXPECT_EQ(variable("dogum yili"), "1990");
        EXPECT_EQ(variable("dogum saati"), "9");
        EXPECT_EQ(variable("dogum dakikasi"), "5");
        EXPECT_EQ(variable("dogum sehri"), "buenos aires");
        EXPECT_EQ(variable("yas"), "36");
        // English choices and signs are stored as their Turkish pairs.
        EXPECT_EQ(variable("burc"), "ikizler");
        EXPECT_EQ(variable("cinsiyet"), "kadın");
        EXPECT_EQ(variable("medeni durum"), "bekar");
        EXPECT_EQ(variable("meslek"), "öğrenci");
        EXPECT_EQ(variable("gps izin"), "hayır");
    }
}

TEST_F(Interview, PacesTextsAndFillsTheSetupBar)
{
    interview().open();
    // "hosgeldin" replaces the screen; the next text is appended; the third starts a fresh screen.
    const QString first = interview().screenText();
    ASSERT_TRUE(runUntil([&] { return interview().label() == "hosgeldin2"; }, 1.01));
    EXPECT_TRUE(interview().screenText().startsWith(first + "\n\n"));
    EXPECT_EQ(interview().setupProgress(), 2);
    EXPECT_FALSE(interview().skipShown());
    ASSERT_TRUE(runUntil([&] { return interview().skipShown(); }, 1.3));
    // Skip moves on at the next frame.
    interview().SkipSohbetButton();
    step();
    EXPECT_EQ(interview().label(), "hosgeldin3");
    EXPECT_EQ(interview().screenText(), interview().aciklama());
    ASSERT_TRUE(runUntil([&] { return interview().label() == "hosgeldin5"; }, 10));
    EXPECT_FALSE(interview().setupBarShown());
    // The last setup text waits exactly two seconds.
    EXPECT_FALSE(runUntil([&] { return interview().label() != "hosgeldin5"; }, 1.9));
    EXPECT_TRUE(runUntil([&] { return interview().label() != "hosgeldin5"; }, 0.2));
}

TEST_F(Interview, TheExplanationPagesHoldTheScriptAndGoBackToItPastTheFourth)
{
    QSignalSpy ended(&interview(), &FirstWelcomeScreenManager::interviewEnded);
    interview().open();
    interview().openExplanation();
    EXPECT_EQ(interview().pageNumberIlkAnlatim(), 0);
    // The script stands still under the pages, and goes on where it stood once they close.
    run(5);
    EXPECT_EQ(interview().label(), "hosgeldin");
    interview().closeExplanation();
    ASSERT_TRUE(runUntil([&] { return interview().label() == "hosgeldin2"; }, 2));

    interview().openExplanation();
    // A second tap while the page slides in is not taken.
    run(0.4);
    interview().ChangePageIlkAnlatim();
    interview().ChangePageIlkAnlatim();
    EXPECT_EQ(interview().pageNumberIlkAnlatim(), 1);
    for (int page = 2; page < FirstWelcomeScreenManager::kExplanationPages; ++page) {
        run(0.4);
        interview().ChangePageIlkAnlatim();
        EXPECT_EQ(interview().pageNumberIlkAnlatim(), page);
        EXPECT_TRUE(interview().explanationShown());
    }
    // Past the last page the script goes on: the interview is not over before its questions are answered.
    run(0.4);
    interview().ChangePageIlkAnlatim();
    EXPECT_FALSE(interview().explanationShown());
    EXPECT_TRUE(interview().active());
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(store().datas().introGosterildi);

    // Read at a question, they give the question back as it stood.
    ASSERT_TRUE(untilInput());
    ASSERT_EQ(interview().label(), "isim-sor");
    interview().setAnswer("Ali");
    interview().openExplanation();
    for (int page = 0; page < FirstWelcomeScreenManager::kExplanationPages; ++page) {
        run(0.4);
        interview().ChangePageIlkAnlatim();
    }
    EXPECT_FALSE(interview().explanationShown());
    EXPECT_EQ(interview().label(), "isim-sor");
    EXPECT_EQ(interview().answer(), "Ali");
    EXPECT_EQ(ended.count(), 0);
}

TEST_F(Interview, BackReturnsToTheEarlierPageAndKeepsItsAnswer)
{
    interview().open();
    ASSERT_TRUE(untilInput());
    ASSERT_EQ(interview().label(), "isim-sor");
    EXPECT_TRUE(interview().bigContinueShown());
    // Continue without an answer stays on the page.
    proceed();
    EXPECT_EQ(interview().label(), "isim-sor");
    interview().setAnswer("Ali");
    // A double press moves one page only.
    interview().ChangePage(true);
    interview().ChangePage(true);
    ASSERT_TRUE(untilInput());
    EXPECT_EQ(interview().label(), "soyisim-sor");
    EXPECT_EQ(interview().pageNumber(), 1);
    EXPECT_TRUE(interview().backShown());
    interview().ChangePage(false);
    ASSERT_TRUE(runUntil([&] { return !interview().locked(); }));
    EXPECT_EQ(interview().label(), "isim-sor");
    EXPECT_EQ(interview().pageNumber(), 0);
    EXPECT_EQ(variable("isim"), "ali");
    EXPECT_TRUE(interview().history().isEmpty());
    // The page shows the name as it was typed, and Continue takes it without retyping.
    step();
    EXPECT_EQ(interview().fieldText(), "Ali");
    EXPECT_EQ(interview().answer(), "Ali");
    proceed();
    ASSERT_TRUE(untilInput());
    EXPECT_EQ(interview().label(), "soyisim-sor");
}

TEST_F(Interview, BackToAChoicePageShowsTheChoiceMadeAndContinueKeepsIt)
{
    for (const bool turkish : {true, false}) {
        SCOPED_TRACE(turkish ? "Turkish" : "English");
        dropTree();
        tree().state->language()->SetLanguage(turkish ? 0 : 1);
        interview().open();
        reach(FirstWelcomeScreenManager::ChoicePage, [&] {
            if (interview().pageKind() == FirstWelcomeScreenManager::DatePage)
                interview().dateChanged("1990", turkish ? "Mayıs" : "May", "21");
            else
                interview().setAnswer("x");
        });
        // Each of the three choice pages: a choice other than the first, then Back from the next page.
        for (const char* variableName : {"cinsiyet", "medeni durum", "meslek"}) {
            SCOPED_TRACE(variableName);
            ASSERT_EQ(interview().pageKind(), FirstWelcomeScreenManager::ChoicePage);
            const QString label = interview().label();
            const QString chosen = interview().choices().value(1);
            interview().choicePicker()->wheel.Select(1);
            proceed();
            const QString stored = variable(variableName);
            ASSERT_TRUE(untilInput());
            interview().ChangePage(false);
            ASSERT_TRUE(untilInput());
            ASSERT_EQ(interview().label(), label);
            step();
            EXPECT_EQ(interview().choicePicker()->wheel.CurrentValue(), chosen);
            proceed();
            EXPECT_EQ(variable(variableName), stored);
            ASSERT_TRUE(untilInput());
        }
    }
}

TEST_F(Interview, ASecondContinueRightAfterTheFirstSkipsNoQuestion)
{
    interview().open();
    reach(FirstWelcomeScreenManager::ChoicePage, [&] {
        if (interview().pageKind() == FirstWelcomeScreenManager::DatePage)
            interview().dateChanged("1990", "Mayıs", "21");
        else
            interview().setAnswer("x");
    });
    ASSERT_EQ(interview().label(), "cinsiyet-sor");
    run(1);
    EXPECT_TRUE(interview().continueButton()->tap());
    // The next question is in place once the page has slid; a tap that soon is not taken.
    run(FirstWelcomeScreenManager::kSlideSeconds + 0.05);
    ASSERT_EQ(interview().label(), "medeni-sor");
    EXPECT_FALSE(interview().continueButton()->tap());
    run(1);
    EXPECT_EQ(interview().label(), "medeni-sor");
    EXPECT_TRUE(interview().continueButton()->tap());
    ASSERT_TRUE(untilInput());
    EXPECT_EQ(interview().label(), "meslek-sor");
}

TEST_F(Interview, TypedNamesAreNeverTranslatedOnAnEnglishInterface)
{
    struct Case {
        const char* name;
        const char* surname;
        const char* storedName;
    };
    // "leo", "single" and "man" have Turkish pairs in the profile's translation table.
    for (const Case& c : {Case{"leo", "single", "leo"}, Case{"leo man", "man", "leo"}}) {
        SCOPED_TRACE(c.name);
        dropTree();
        tree().state->language()->SetLanguage(1);
        interview().open();
        ASSERT_TRUE(untilInput());
        interview().setAnswer(c.name);
        proceed();
        ASSERT_TRUE(untilInput());
        interview().setAnswer(c.surname);
        proceed();
        ASSERT_TRUE(untilInput());
        EXPECT_EQ(variable("isim"), c.storedName);
        EXPECT_EQ(variable("soyisim"), c.surname);
    }
}

TEST_F(Interview, SurnameIsRemovedAsAWholeWordOnly)
{
    struct Case {
        const char* name;
        const char* surname;
        const char* expected;
    };
    for (const Case& c : {Case{"ali veli", "veli", "ali"}, Case{"ali", "veli", "ali"},
                          Case{"ali velioğlu", "veli", "ali velioğlu"}}) {
        SCOPED_TRACE(c.name);
        dropTree();
        interview().open();
        ASSERT_TRUE(untilInput());
        interview().setAnswer(c.name);
        proceed();
        ASSERT_TRUE(untilInput());
        interview().setAnswer(c.surname);
        proceed();
        ASSERT_TRUE(untilInput());
        EXPECT_EQ(variable("isim"), c.expected);
    }
}

TEST_F(Interview, TypedBracesAreStoredAsPlainText)
{
    interview().open();
    ASSERT_TRUE(untilInput());
    interview().setAnswer("{{data, 1!=2+isimi=a, b}}");
    proceed();
    ASSERT_TRUE(untilInput());
    EXPECT_EQ(variable("isim"), "data, 1!=2+isimi=a, b");
}

TEST_F(Interview, AnImpossibleBirthDateGivesTheAgeOfTheYear2000)
{
    interview().open();
    reach(FirstWelcomeScreenManager::DatePage, [&] { interview().setAnswer("Ali"); });
    interview().dateChanged("1990", "Şubat", "31");
    proceed();
    EXPECT_EQ(variable("yas"), "26");
    EXPECT_EQ(variable("burc"), Burc::BurcHesapla(31, 2, Language::Turkish));
}

TEST_F(Interview, LookUpsGetSignedCoordinatesAndAServiceThatIsDownDoesNotHoldTheInterview)
{
    RecordingLookups lookups;
    lookups.answer = false;
    interview().setLookups(&lookups);
    interview().open();
    reach(FirstWelcomeScreenManager::CityPage, [&] {
        if (interview().pageKind() == FirstWelcomeScreenManager::DatePage)
            interview().dateChanged("1985", "Mart", "5");
        else if (interview().pageKind() == FirstWelcomeScreenManager::TimePage)
            interview().timeChanged(23, 59);
        else
            interview().setAnswer("x");
    });
    store().AddElementToChatVariableList("dogum sehri enlem", "-33.9249");
    store().AddElementToChatVariableList("dogum sehri boylam", "18.4241");
    interview().setAnswer("Cape Town");
    interview().ChangePage(true);
    step();
    EXPECT_FALSE(interview().buttonsShown());
    ASSERT_TRUE(runUntil([&] { return interview().pageKind() == FirstWelcomeScreenManager::ChoicePage; },
                         3 * FirstWelcomeScreenManager::kLookupLimit));
    ASSERT_EQ(lookups.asked.size(), 2u);
    const BirthValues& birth = lookups.asked[0];
    EXPECT_EQ(std::tuple(birth.day, birth.month, birth.year, birth.hour, birth.minute),
              std::tuple(5, 3, 1985, 23, 59));
    EXPECT_DOUBLE_EQ(birth.latitude, -33.9249);
    EXPECT_DOUBLE_EQ(birth.longitude, 18.4241);
}

TEST_F(Interview, TheTimeSelectorsOkWritesTheTimeAndIgnoresASecondPressUntilTheLookUpsEnd)
{
    RecordingLookups lookups;
    lookups.answer = false;
    interview().setLookups(&lookups);
    interview().open();
    interview().timeSelecter()->setTime(9, 5);
    interview().ButtonTimerSelecterOk();
    interview().ButtonTimerSelecterOk();
    EXPECT_EQ(variable("dogum saati"), "9");
    EXPECT_EQ(variable("dogum dakikasi"), "5");
    EXPECT_TRUE(interview().saatPopClosed());
    EXPECT_EQ(lookups.asked.size(), 1u);
    ASSERT_TRUE(
        runUntil([&] { return !interview().saatPopClosed(); }, 3 * FirstWelcomeScreenManager::kLookupLimit));
    EXPECT_EQ(lookups.asked.size(), 2u);
}

TEST_F(Interview, TheCityQuestionConfirmsRedirectsOrClosesAndAsksOnceForACity)
{
    interview().open();
    reach(FirstWelcomeScreenManager::CityPage, [&] { interview().setAnswer("Deniz"); });
    // Without a city nothing of the pop-up acts.
    const QString next = interview().sohbet()->aranacakEtiket;
    interview().SehirBuMuButtonEvent("sehir-yakin");
    interview().ConfirmPopUpButton();
    EXPECT_EQ(interview().sohbet()->aranacakEtiket, next);
    EXPECT_EQ(variable("dogum sehri"), "");

    // A chosen city is asked about; "another city" only closes the question.
    interview().cityChosen("İzmir");
    EXPECT_TRUE(interview().cityPopUpShown());
    interview().ClosePopUpMenu();
    EXPECT_FALSE(interview().cityPopUpShown());
    EXPECT_EQ(variable("dogum sehri"), "");
    // Yes writes the answer at once, as it stands, and keeps it for Continue.
    interview().cityChosen("Leon");
    ASSERT_TRUE(interview().cityPopUpShown());
    interview().ConfirmPopUpButton();
    EXPECT_FALSE(interview().cityPopUpShown());
    EXPECT_EQ(variable("dogum sehri"), "leon");
    EXPECT_EQ(interview().answer(), "Leon");
    // The same city handed over again, as when the page shows again, is not asked about twice.
    interview().cityChosen("Leon");
    EXPECT_FALSE(interview().cityPopUpShown());

    // "Near it" sends the script on by another entry, and that stays so on the way back and on again.
    interview().cityChosen("Ankara");
    interview().SehirBuMuButtonEvent("sehir-yakin");
    EXPECT_FALSE(interview().cityPopUpShown());
    proceed();
    ASSERT_TRUE(runUntil([&] { return interview().label() == "sehir-yakin"; }, 5));
    ASSERT_TRUE(untilInput());
    EXPECT_EQ(interview().label(), "cinsiyet-sor");
    interview().ChangePage(false);
    ASSERT_TRUE(
        runUntil([&] { return interview().label() == "dogum-sehri-sor" && !interview().locked(); }, 5));
    interview().setAnswer("Ankara");
    proceed();
    ASSERT_TRUE(runUntil([&] { return interview().label() == "sehir-yakin"; }, 5));
}

TEST_F(Interview, TheTimePageTakesItsTimeFromTheWheels)
{
    interview().open();
    reach(FirstWelcomeScreenManager::TimePage, [&] {
        if (interview().pageKind() == FirstWelcomeScreenManager::DatePage)
            interview().dateChanged("1990", "Mart", "5");
        else
            interview().setAnswer("Deniz");
    });
    step();
    interview().timePicker()->setTime(21 * 60 + 7);
    EXPECT_EQ(variable("dogum saati"), "21");
    EXPECT_EQ(variable("dogum dakikasi"), "7");
    EXPECT_EQ(interview().answer(), "21");
}

TEST_F(Interview, TheLocationChoiceIsGivenOnceItsBarIsFull)
{
    interview().open();
    reach(FirstWelcomeScreenManager::LocationPage,
          [&] { interview().setAnswer(interview().choices().value(0, "1990")); });
    interview().locationYes()->SetAnimationTimer(ButtonSliderEffect::fill);
    run(FirstWelcomeScreenManager::kTimedButtonSeconds / 2);
    // Changing one's mind half way: the other bar runs from empty, and only its answer is given.
    interview().locationNo()->SetAnimationTimer(ButtonSliderEffect::fill);
    run(FirstWelcomeScreenManager::kTimedButtonSeconds * 0.9);
    EXPECT_EQ(interview().label(), "konum-sor");
    ASSERT_TRUE(runUntil([&] { return interview().label() == "son1"; }, 2));
    EXPECT_EQ(variable("gps izin"), "hayır");
    EXPECT_EQ(interview().history().count("konum-sor"), 1);
}

TEST_F(Interview, TheLocationPageIsLockedForThreeSecondsThenNeedsNoAnswer)
{
    interview().open();
    reach(FirstWelcomeScreenManager::LocationPage,
          [&] { interview().setAnswer(interview().choices().value(0, "1990")); });
    interview().ChangePage(true);
    step();
    EXPECT_EQ(interview().label(), "konum-sor");
    ASSERT_TRUE(runUntil([&] { return !interview().locked(); }, 3.1));
    interview().ChangePage(true);
    ASSERT_TRUE(runUntil([&] { return interview().label() == "son1"; }, 2));
}

} // namespace
} // namespace lurova::test
