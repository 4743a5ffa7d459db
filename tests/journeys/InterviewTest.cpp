#include "app/AppTree.h"
#include "app/HomeWiring.h"
#include "app/StateWiring.h"
#include "support/WindowHarness.h"

namespace lurova::test {
namespace {

CurrentPlayerData& playerOf(WindowHarness& app)
{
    return *app.tree().state->playerData();
}

QString fieldText(WindowHarness& app)
{
    return app.find("interviewField")->property("text").toString();
}

// Walks the whole interview with real input in one language, with a picture of every page. On the way it goes
// back a page and on again, which keeps every answer as it was.
void walk(bool turkish)
{
    const QString prefix = turkish ? "interview-tr-" : "interview-en-";
    // On the English interface the name and the surname are words that have Turkish pairs.
    const QString name = turkish ? "Ayşe" : "leo";
    const QString surname = turkish ? "Yıldız" : "single";
    WindowHarness app;
    app.tree().state->language()->SetLanguage(turkish ? 0 : 1);
    FirstWelcomeScreenManager& interview = *app.tree().home->interview();
    app.clearTheStart();
    interview.open();
    ASSERT_TRUE(app.waitFor("interviewText"));
    app.run(0.6);
    app.screenshot(prefix + "1-welcome");
    app.tap("skipButton");
    ASSERT_TRUE(app.waitFor("interviewField"));
    app.screenshot(prefix + "2-name");
    app.type(name);
    app.tap("bigContinueButton");
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "soyisim-sor"; }, 30));
    app.run(0.5);
    EXPECT_EQ(fieldText(app), "");
    app.type(surname);
    app.screenshot(prefix + "3-surname");
    app.tap("continueButton");
    ASSERT_TRUE(app.waitFor("monthWheel"));
    // Back to the surname: it stands in the field, and Continue takes it as it is.
    app.run(0.5);
    app.tap("backButton");
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "soyisim-sor" && !interview.locked(); }, 30));
    app.run(0.5);
    EXPECT_EQ(fieldText(app), surname);
    app.screenshot(prefix + "3-surname-again");
    app.tap("continueButton");
    ASSERT_TRUE(
        app.runUntil([&] { return interview.label() == "dogum-tarihi-sor" && !interview.locked(); }, 30));
    app.run(0.5);
    QQuickItem* month = app.find("monthWheel");
    const QPointF centre = app.centreOf(month);
    app.drag(centre, centre - QPointF(0, 2 * 56), 0.4);
    app.run(1);
    // The strip of signs over the wheels slides under a drag and stays where it is left.
    const QPointF strip = app.centreOf(app.find("dateSlider"));
    app.drag(strip, strip - QPointF(200, 0), 0.3);
    app.run(0.3);
    EXPECT_NEAR(interview.dateSlider()->offset(), -200, 2);
    app.screenshot(prefix + "4-birth-date");
    app.tap("continueButton");
    // The birth time turns on two wheels, as the date does: the hour by a drag, the minute by the wheel.
    ASSERT_TRUE(app.waitFor("hourWheel"));
    app.run(0.5);
    const QPointF hours = app.centreOf(app.find("hourWheel"));
    app.drag(hours, hours - QPointF(0, 3 * 56), 0.4);
    app.run(1);
    app.wheel(app.centreOf(app.find("minuteWheel")), -2);
    app.run(1);
    const int hourShown = interview.timePicker()->hour.CurrentValue().toInt();
    const QString minuteShown = QString::number(interview.timePicker()->minute.CurrentValue().toInt());
    EXPECT_GT(hourShown, 0);
    EXPECT_EQ(playerOf(app).GetChatVariableValue("dogum saati"), QString::number(hourShown));
    EXPECT_EQ(playerOf(app).GetChatVariableValue("dogum dakikasi"), minuteShown);
    app.screenshot(prefix + "5-birth-time");
    app.tap("continueButton");
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "dogum-sehri-sor"; }, 30));
    app.tap("birthCity");
    app.type("sanliurfa");
    ASSERT_TRUE(app.waitFor("suggestion0"));
    app.screenshot(prefix + "6-birth-city");
    app.tap("suggestion0");
    // The page asks whether this is the city; in English the answer is "near it", which the script follows.
    ASSERT_TRUE(app.waitFor("cityPopUp"));
    app.screenshot(prefix + "6-birth-city-question");
    app.tap(turkish ? "cityYes" : "cityNear");
    app.run(0.3);
    EXPECT_FALSE(app.find("cityPopUp"));
    EXPECT_EQ(playerOf(app).GetChatVariableValue("dogum sehri"), "şanlıurfa");
    app.screenshot(prefix + "6-birth-city-answered");
    // The chart's time, put right a minute at a time: OK writes it and looks the signs up.
    app.tap("correctTime");
    ASSERT_TRUE(app.waitFor("timePopUp"));
    const QString hour = turkish ? "Saat" : "Hour";
    for (int i = 0; i < 2; ++i)
        app.tap("timeUp" + hour);
    app.tap("timeDown" + QString(turkish ? "Dakika" : "Minute"));
    app.screenshot(prefix + "6-birth-time-corrected");
    app.tap("timeOk");
    app.run(0.3);
    EXPECT_FALSE(app.find("timePopUp"));
    const int hourCorrected = (hourShown + 2) % 24;
    const int minuteCorrected = (minuteShown.toInt() + 59) % 60;
    EXPECT_EQ(playerOf(app).GetChatVariableValue("dogum saati"), QString::number(hourCorrected));
    EXPECT_EQ(playerOf(app).GetChatVariableValue("dogum dakikasi"), QString::number(minuteCorrected));
    ASSERT_TRUE(app.runUntil([&] { return !interview.saatPopClosed(); }, 30));
    app.tap("continueButton");
    if (!turkish) {
        ASSERT_TRUE(app.runUntil([&] { return interview.label() == "sehir-yakin"; }, 30));
        app.screenshot(prefix + "6-birth-city-near");
    }
    ASSERT_TRUE(app.waitFor("choiceWheel"));
    app.run(0.5);
    app.screenshot(prefix + "7-choice");
    for (const char* label : {"cinsiyet-sor", "medeni-sor", "meslek-sor"}) {
        ASSERT_TRUE(app.runUntil([&] { return interview.label() == label && !interview.locked(); }, 30));
        app.run(0.5);
        app.wheel(app.centreOf(app.find("choiceWheel")), -1);
        app.run(0.8);
        app.tap("continueButton");
    }
    // Back from the location page to the profession, and on: the wheel shows the choice made, which stays.
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "konum-sor" && !interview.locked(); }, 30));
    const QString profession = playerOf(app).GetChatVariableValue("meslek");
    app.tap("backButton");
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "meslek-sor" && !interview.locked(); }, 30));
    app.run(0.5);
    EXPECT_EQ(interview.choicePicker()->wheel.CurrentValue(), interview.choices().value(1));
    app.screenshot(prefix + "7-choice-again");
    app.tap("continueButton");
    EXPECT_EQ(playerOf(app).GetChatVariableValue("meslek"), profession);
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "konum-sor"; }, 30));
    app.run(0.5);
    // A plain question with a yes and a no, not a spinner.
    EXPECT_TRUE(app.find("locationYes"));
    // A tap fills the choice's bar; the other choice takes over until a bar is full.
    app.tap("locationYes");
    app.run(0.4);
    app.tap("locationNo");
    app.run(0.4);
    EXPECT_EQ(interview.locationYes()->animationType(), ButtonSliderEffect::none);
    EXPECT_GT(interview.locationNo()->barWidth(), 0);
    EXPECT_EQ(interview.label(), "konum-sor");
    app.screenshot(prefix + "8-location", 0);
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "son1"; }, 30));
    app.screenshot(prefix + "9-farewell");
    ASSERT_TRUE(app.runUntil([&] { return !interview.active(); }, 30));

    CurrentPlayerData& store = *app.tree().state->playerData();
    EXPECT_EQ(store.GetChatVariableValue("isim"), turkish ? "ayşe" : "leo");
    EXPECT_EQ(store.GetChatVariableValue("gps izin"), "hayır");
    EXPECT_EQ(store.GetChatVariableValue("soyisim"), turkish ? "yıldız" : "single");
    // The month that the wheel came to rest on after the drag.
    const int monthShown = interview.datePicker()->month.SelectedItem() + 1;
    EXPECT_GT(monthShown, 1);
    EXPECT_EQ(store.GetChatVariableValue("dogum ayi"), QString::number(monthShown));
    EXPECT_EQ(store.GetChatVariableValue("dogum saati"), QString::number(hourCorrected));
    EXPECT_EQ(store.GetChatVariableValue("dogum dakikasi"), QString::number(minuteCorrected));
    EXPECT_EQ(store.GetChatVariableValue("dogum sehri"), "şanlıurfa");
    EXPECT_TRUE(store.GetChatVariableValue("dogum sehri enlem").startsWith("37."));
    EXPECT_EQ(store.GetChatVariableValue("cinsiyet"), "erkek");
    EXPECT_EQ(store.GetChatVariableValue("medeni durum"), "ilişkisi var");
    EXPECT_EQ(store.GetChatVariableValue("meslek"), "çalışıyorum");
    EXPECT_TRUE(store.datas().introGosterildi);
}

// Opens the four explanation pages from the interview, closes them once, and reads them through at the first
// question, which then stands as it was: the pages never end the interview.
void explain(bool turkish)
{
    const QString prefix = turkish ? "interview-tr-explanation-" : "interview-en-explanation-";
    WindowHarness app;
    app.tree().state->language()->SetLanguage(turkish ? 0 : 1);
    FirstWelcomeScreenManager& interview = *app.tree().home->interview();
    app.clearTheStart();
    interview.open();
    ASSERT_TRUE(app.waitFor("explanationOpen"));
    app.tap("explanationOpen");
    ASSERT_TRUE(app.waitFor("explanationButton"));
    app.tap("explanationClose");
    ASSERT_TRUE(app.runUntil([&] { return !interview.explanationShown(); }, 5));
    ASSERT_TRUE(app.runUntil([&] { return interview.label() != "hosgeldin"; }, 10));

    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "isim-sor"; }, 30));
    app.run(0.5);
    app.type("Ayşe");
    app.tap("explanationOpen");
    ASSERT_TRUE(app.waitFor("explanationButton"));
    for (int page = 0; page < FirstWelcomeScreenManager::kExplanationPages; ++page) {
        app.run(0.5);
        EXPECT_EQ(interview.pageNumberIlkAnlatim(), page);
        app.screenshot(prefix + QString::number(page + 1));
        app.tap("explanationButton");
    }
    ASSERT_TRUE(app.runUntil([&] { return !interview.explanationShown(); }, 5));
    app.run(0.5);
    app.screenshot(prefix + "back-to-the-question");
    EXPECT_TRUE(interview.active());
    EXPECT_EQ(interview.label(), "isim-sor");
    EXPECT_EQ(fieldText(app), "Ayşe");
    EXPECT_FALSE(app.tree().state->playerData()->datas().introGosterildi);
    app.tap("bigContinueButton");
    ASSERT_TRUE(app.runUntil([&] { return interview.label() == "soyisim-sor"; }, 30));
    EXPECT_EQ(app.tree().state->playerData()->GetChatVariableValue("isim"), "ayşe");
}

TEST(InterviewJourney, Turkish)
{
    walk(true);
}

TEST(InterviewJourney, ExplanationInBothLanguages)
{
    explain(true);
    explain(false);
}

TEST(InterviewJourney, English)
{
    walk(false);
}

} // namespace
} // namespace lurova::test
