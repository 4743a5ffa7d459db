// The profile fields' explanations: each variant once before any repeats, conditions first, kept across
// starts, and hidden again after a while.
#include "home/info/BilgiEkraniAciklamaPopUp.h"
#include "support/Printers.h"

#include "HomeFixture.h"

#include <set>

namespace lurova::test {
namespace {

using Aciklama = BilgiEkraniSettings::Aciklama;

// Replaces the authored explanations with a handful of known ones, so that the tests can count
// exactly what is left after each draw.
struct ExplanationTest : HomeFixture {
    ExplanationTest()
    {
        // settings() hands out a const reference, hence the cast. The texts are filled in before
        // start(), and fields not named here stay empty.
        auto& data = const_cast<BilgiEkraniSettings&>(home().settings()).aciklamaPopUp;
        data = {};
        data.meslek = {Aciklama{.text = {"Bir", "İki", "Üç"}, .textEn = {"One"}}};
        data.burc = {Aciklama{.text = {"Genel"}, .textEn = {}},
                     Aciklama{.text = {"Aslan bir", "Aslan iki"},
                              .textEn = {},
                              .degisken = Sohbet::GerekenDegisken("burc", "aslan")}};
        data.cinsiyet = {Aciklama{.text = {"Cins"}, .textEn = {"Kind"}}};
        popUp().start();
    }

    BilgiEkraniAciklamaPopUp& popUp() { return *home().explanations(); }
    // Calls SetActive directly, so asking for the same key again draws another text, where
    // SetActiveWithKey would hide the bubble.
    QString show(const char* key)
    {
        popUp().SetActive(true, QString::fromLatin1(key));
        return popUp().text();
    }
};

TEST_F(ExplanationTest, EveryVariantIsShownOnceBeforeTheFieldStartsAgain)
{
    std::set<QString> seen;
    // Uses up the only text of another field, so that the refill below can be seen to reach beyond
    // the tapped one.
    show("cinsiyet");
    for (int i = 0; i < 3; ++i)
        seen.insert(show("meslek"));
    EXPECT_EQ(seen, (std::set<QString>{"Bir", "İki", "Üç"}));
    // data() holds what is still to be shown; a shown text is taken out of it.
    EXPECT_TRUE(popUp().data().cinsiyet.front().text.empty());
    // The fourth tap starts every field again.
    const QString again = show("meslek");
    EXPECT_TRUE(seen.contains(again));
    // Refilled to three and one drawn leaves two, while cinsiyet has its single text back.
    EXPECT_EQ(popUp().data().meslek.front().text.size(), 2u);
    EXPECT_EQ(popUp().data().cinsiyet.front().text.size(), 1u);
}

TEST_F(ExplanationTest, AHoldingConditionComesFirstThenTheUnconditional)
{
    set("burc", "aslan");
    // The order of the two conditional texts is left open, so they are compared as a set.
    std::set<QString> first{show("burc"), show("burc")};
    EXPECT_EQ(first, (std::set<QString>{"Aslan bir", "Aslan iki"}));
    EXPECT_EQ(show("burc"), "Genel");
}

TEST_F(ExplanationTest, WhatWasShownStaysShownAfterARestart)
{
    const QString shown = show("meslek");
    dropTree();
    // The new tree knows neither the recorder nor the test's texts. Both are set again before
    // start(), as the fixture's constructor does not run a second time.
    home().setChat(&chat);
    auto& data = const_cast<BilgiEkraniSettings&>(home().settings()).aciklamaPopUp;
    data.meslek = {Aciklama{.text = {"Bir", "İki", "Üç"}, .textEn = {"One"}}};
    home().explanations()->start();
    // Only two draws: they use up what was left, and a third could rightly repeat the first text.
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(show("meslek"), shown);
}

TEST_F(ExplanationTest, AStateFromAnotherLanguageIsRebuiltInTheNewOne)
{
    // A draw in the first language leaves a half-used state behind for the language change to
    // replace.
    show("meslek");
    tree().state->language()->SetLanguage(1);
    EXPECT_EQ(show("meslek"), "One");
    EXPECT_EQ(show("cinsiyet"), "Kind");
}

TEST_F(ExplanationTest, ASecondTapHidesAndTheBubbleHidesItselfAfterFiveSeconds)
{
    popUp().SetActiveWithKey("meslek");
    EXPECT_TRUE(popUp().isActive());
    run(0.1);
    popUp().SetActiveWithKey("meslek");
    run(0.1);
    EXPECT_FALSE(popUp().isActive());
    EXPECT_EQ(popUp().currentKey(), "");

    popUp().SetActiveWithKey("meslek");
    run(3);
    // The other key starts the five seconds again. At 6 seconds the bubble is 3 seconds old and
    // still up; at 8.5 it is 5.5 seconds old and gone.
    popUp().SetActiveWithKey("cinsiyet");
    run(3);
    EXPECT_TRUE(popUp().isActive());
    run(2.5);
    EXPECT_FALSE(popUp().isActive());

    // A field with nothing authored shows nothing.
    popUp().SetActiveWithKey("ayburcu");
    EXPECT_FALSE(popUp().isActive());
}

} // namespace
} // namespace lurova::test
