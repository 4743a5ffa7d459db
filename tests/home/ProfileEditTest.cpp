// The profile's edit view: what it refuses, what it stores, and when it asks for the signs again.
#include "support/Printers.h"

#include "HomeFixture.h"

namespace lurova::test {
namespace {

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
        editor().SetTextsOfInputObjects();
        editor().*test.field = test.value;
        welcome().closeNotice();
        EXPECT_EQ(editor().CheckInputItems(), test.saved) << test.name;
        EXPECT_EQ(welcome().noticeShown(), !test.saved) << test.name;
        EXPECT_EQ(editor().editMode(), !test.saved) << test.name;
        if (!test.saved) {
            EXPECT_NE(variable("dogum yili"), "1899") << test.name;
        }
    }
    editor().SetTextsOfInputObjects();
    editor().year = "2001";
    editor().choose(ProfileEditor::month, 1);
    editor().day = "29";
    EXPECT_FALSE(editor().CheckInputItems());
    EXPECT_EQ(welcome().noticeTitle(), home().settings().dogumGunuUyari.title);
}

TEST_F(ProfileEditTest, TheAgeCountsFromTheBirthdayAndNamesAreNeverTranslated)
{
    tree().state->language()->SetLanguage(1);
    clock.set(QDateTime(QDate(2024, 6, 14), QTime(12, 0)));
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

    // A sign is never set by hand against the birth date; it can only be worked out again.
    const QString sign = editor().chosen(ProfileEditor::sign);
    editor().choose(ProfileEditor::sign, 0);
    EXPECT_EQ(editor().chosen(ProfileEditor::sign), sign);

    // "Work it out" on an English interface is still the Turkish value underneath.
    tree().state->language()->SetLanguage(1);
    editor().choose(ProfileEditor::rising, 12);
    EXPECT_EQ(editor().chosen(ProfileEditor::rising), "hesapla");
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
    ASSERT_TRUE(runUntil([&] { return variable("yukselen").isEmpty(); }, 20));
    // A failed look-up after a real change leaves no sign of the old birth.
    EXPECT_EQ(variable("ayburcu"), "");
    EXPECT_GT(requests, 0);
}

TEST_F(ProfileEditTest, CancellingNeedsEveryRequiredValue)
{
    editor().name = "Başka";
    editor().EditModeCancelButton();
    EXPECT_FALSE(editor().editMode());
    EXPECT_EQ(editor().name, "İpek");

    editor().EditModeOn();
    set("yas", "");
    editor().EditModeCancelButton();
    EXPECT_TRUE(editor().editMode());
    EXPECT_TRUE(welcome().noticeShown());
}

} // namespace
} // namespace lurova::test
