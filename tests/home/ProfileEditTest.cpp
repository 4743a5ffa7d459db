// The profile's edit view: what it refuses, what it stores, and when it asks for the signs again.
#include "support/Printers.h"

#include "HomeFixture.h"

namespace lurova::test {
namespace {

// Stores a complete, valid profile, opens the edit view on it and works the editor as the form
// would. SetTextsOfInputObjects loads the stored variables into the editor's fields; a test
// changes some of them and calls CheckInputItems, which either refuses with a notice and saves
// nothing, or stores the values and leaves edit mode. The signs are looked up afterwards over
// HTTP, so tests about them answer the routes themselves and run the loop until the result is in.
struct ProfileEditTest : HomeFixture {
    ProfileEditTest()
    {
        const std::pair<const char*, const char*> profile[] = {
            {"isim", "ipek"},
            {"soyisim", "yıldız"},
            {"cinsiyet", "kadın"},
            {"medeni durum", "bekar"},
            {"meslek", "kendi işim"},
            {"dogum yili", "2000"},
            {"dogum ayi", "6"},
            {"dogum gunu", "15"},
            {"dogum saati", "10"},
            {"dogum dakikasi", "5"},
            {"dogum sehri", "izmir"},
            {"yas", "24"},
            {"dogum sehri enlem", "38.42"},
            {"dogum sehri boylam", "27.14"},
            {"burc", "ikizler"},
            {"yukselen", "aslan"},
            {"ayburcu", "balık"},
        };
        for (const auto& [name, value] : profile)
            set(name, value);
        // Despite its name this is the latest birth year accepted: 2012 passes and 2013 is
        // refused.
        home().preferences().minimumDogumYili = 2012;
        welcome().SetActive(true, false);
        editor().SetTextsOfInputObjects();
        editor().EditModeOn();
    }

    ProfileEditor& editor() { return *home().profile(); }
};

TEST_F(ProfileEditTest, ItRefusesWhatCannotBeABirthAndSavesNothing)
{
    const struct {
        const char* name;
        // A pointer to member lets each row name the one field it changes.
        QString ProfileEditor::*field;
        const char* value;
        bool saved;
    } cases[] = {
        {"no name", &ProfileEditor::name, "", false},
        {"year 1899", &ProfileEditor::year, "1899", false},
        {"one past the latest year", &ProfileEditor::year, "2013", false},
        {"the latest year", &ProfileEditor::year, "2012", true},
        {"another year", &ProfileEditor::year, "2001", true},
        {"hour 99", &ProfileEditor::hour, "99", false},
        {"no hour", &ProfileEditor::hour, "", true},
        {"minute 60", &ProfileEditor::minute, "60", false},
    };
    for (const auto& test : cases) {
        // Reloads the stored values, so that a value refused in the previous row does not spoil
        // this one.
        editor().SetTextsOfInputObjects();
        editor().*test.field = test.value;
        welcome().closeNotice();
        EXPECT_EQ(editor().CheckInputItems(), test.saved) << test.name;
        EXPECT_EQ(welcome().noticeShown(), !test.saved) << test.name;
        // A refusal ends in edit mode even when the row before was saved and had left it, as with
        // hour 99 after the year 2001.
        EXPECT_EQ(editor().editMode(), !test.saved) << test.name;
        if (!test.saved) {
            EXPECT_NE(variable("dogum yili"), "1899") << test.name;
        }
    }
    editor().SetTextsOfInputObjects();
    editor().year = "2001";
    // The choices count from 0, so 1 is February. In 2001 it has 28 days, and the 29th is refused
    // with the notice for the day.
    editor().choose(ProfileEditor::month, 1);
    editor().day = "29";
    EXPECT_FALSE(editor().CheckInputItems());
    EXPECT_EQ(welcome().noticeTitle(), home().settings().dogumGunuUyari.title);
}

TEST_F(ProfileEditTest, TheAgeCountsFromTheBirthdayAndNamesAreNeverTranslated)
{
    tree().state->language()->SetLanguage(1);
    // The birth is 15 June 2000. On 14 June 2024 the birthday is still to come, which gives 23; a
    // day later it is 24.
    clock.set(QDateTime(QDate(2024, 6, 14), QTime(12, 0)));
    // "Leo" is also the English name of a sign. On an English interface it must be stored as the
    // typed name in lower case, not turned into "aslan".
    editor().name = "Leo";
    ASSERT_TRUE(editor().CheckInputItems());
    EXPECT_EQ(variable("yas"), "23");
    EXPECT_EQ(variable("isim"), "leo");
    clock.set(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    ASSERT_TRUE(editor().CheckInputItems());
    EXPECT_EQ(variable("yas"), "24");
}

TEST_F(ProfileEditTest, TypedNamesLoseTheirTemplateBraces)
{
    // Only the braces go, at the ends as well as in the middle of a word; the letters between them
    // stay.
    editor().name = "{{isimi}}";
    editor().surname = "yıl{{dız}}";
    ASSERT_TRUE(editor().CheckInputItems());
    EXPECT_EQ(variable("isim"), "isimi");
    EXPECT_EQ(variable("soyisim"), "yıldız");
}

TEST_F(ProfileEditTest, UnchangedBirthKeepsTheSignsAndHesaplaAsksAgain)
{
    ASSERT_TRUE(editor().CheckInputItems());
    EXPECT_EQ(variable("yukselen"), "aslan");

    // "Work it out" on an English interface is still the Turkish value underneath.
    tree().state->language()->SetLanguage(1);
    // Indices 0 to 11 are the twelve signs, so 12 is the entry after them.
    editor().choose(ProfileEditor::rising, 12);
    EXPECT_EQ(editor().chosen(ProfileEditor::rising), "hesapla");
    // Both routes add to one counter, because the test only needs to know that some look-up was
    // made.
    int requests = 0;
    http.route("/astrology", [&](const HttpRequest&) {
        ++requests;
        return HttpResponse{.status = 500};
    });
    http.route("/v1/", [&](const HttpRequest&) {
        ++requests;
        return HttpResponse{.status = 500};
    });
    ASSERT_TRUE(editor().CheckInputItems());
    EXPECT_EQ(variable("burc"), "ikizler");
    ASSERT_TRUE(runUntil([&] { return requests > 0; }, 20));
    // The request has only just been counted; the extra second lets its failure be handled before
    // the signs are read.
    run(1);
    // The birth is the same: a failed look-up keeps the signs it has.
    EXPECT_EQ(variable("yukselen"), "aslan");
    EXPECT_EQ(variable("ayburcu"), "balık");
}

TEST_F(ProfileEditTest, AFailedLookUpClearsTheSignsOnlyWhenTheBirthChanged)
{
    // Offline: every look-up fails.
    http.route("/astrology", [&](const HttpRequest&) { return HttpResponse{.status = 500}; });
    http.route("/v1/", [&](const HttpRequest&) { return HttpResponse{.status = 500}; });

    // A start that lacks the moon sign asks for both, and keeps the ascendant it has.
    set("ayburcu", "");
    welcome().StartEvent(false);
    run(2);
    EXPECT_EQ(variable("yukselen"), "aslan");

    // A birth time that changed makes the old signs wrong: they go.
    set("ayburcu", "balık");
    editor().EditModeOn();
    // The stored hour is 10, so this changes the birth, unlike the save in the test before.
    editor().hour = "11";
    ASSERT_TRUE(editor().CheckInputItems());
    // The old signs stay until the look-up has failed, so the test waits for the ascendant to go
    // and then expects the moon sign gone too.
    ASSERT_TRUE(runUntil([&] { return variable("yukselen").isEmpty(); }, 20));
    EXPECT_EQ(variable("ayburcu"), "");
}

TEST_F(ProfileEditTest, TheEditViewShowsTheEditPagesMessageAndGivesThePagesBack)
{
    auto& texts = home().onlineTexts();
    texts.karsilamaTexts = {"Merhaba"};
    texts.duzenlemeTexts = {"<b>Bilgilerini</b> güncel tut."};
    texts.gelenKutusuTexts = {"Kutu"};
    texts.falHaklariTexts = {"Haklar"};
    BilgiEkraniManager& info = *home().info();
    info.KarsilamaMetniAyarla(false);
    // The constructor opened the edit view, so it is closed first. The inbox message then becomes
    // the one to return to, in place of the welcome text.
    editor().EditModeOff();
    info.KarsilamaMetniAyarla(QStringLiteral("gelenKutusu"));
    editor().EditModeOn();
    EXPECT_EQ(info.currentKarsilamaMetniType(), "duzenleme");
    EXPECT_TRUE(info.karsilamaMetni().contains("<b>Bilgilerini</b>"));
    // The edit view's subtitle is plain text.
    EXPECT_TRUE(info.editMessage().startsWith("Bilgilerini "));
    EXPECT_FALSE(info.editMessage().contains('<'));
    // Opening the view while it is already open must not take the edit message for the one to give
    // back; closing it still returns "Kutu".
    editor().EditModeOn();
    editor().EditModeOff();
    EXPECT_EQ(info.karsilamaMetni(), "Kutu");
}

TEST_F(ProfileEditTest, CancellingNeedsEveryRequiredValue)
{
    editor().name = "Başka";
    editor().EditModeCancelButton();
    EXPECT_FALSE(editor().editMode());
    // Cancelling drops the typed name and loads the stored "ipek" again, shown with the Turkish
    // dotted capital.
    EXPECT_EQ(editor().name, "İpek");

    editor().EditModeOn();
    set("yas", "");
    // The age was emptied behind the editor's back, so cancelling would leave an incomplete
    // profile: the view stays open and a notice appears.
    editor().EditModeCancelButton();
    EXPECT_TRUE(editor().editMode());
    EXPECT_TRUE(welcome().noticeShown());
}

} // namespace
} // namespace lurova::test
