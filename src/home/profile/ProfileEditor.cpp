/*
 * Holds the fields and choices of the profile form, checks them on saving and moves them to and
 * from the player's chat variables. CheckInputItems() stores values only after its checks have
 * passed, then reloads the form and leaves edit mode; a failed check goes through refuse(), which
 * opens edit mode with a notice. EditModeCancelButton() drops edits by reloading the stored
 * values. Choices are kept as indices into the options of infoOf(), whose values are Turkish, and
 * shown() translates them for display only. The rising and moon signs come through callbacks,
 * which may run after the save has returned.
 */
#include "home/profile/ProfileEditor.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "home/cities/InputFieldSuggestion.h"
#include "home/info/BilgiEkraniManager.h"
#include "home/onboarding/BirthLookups.h"
#include "home/profile/ProfilePhoto.h"
#include "home/welcome/BirthValues.h"
#include "home/welcome/WelcomeScreen.h"
#include "model/BilgiEkraniSettings.h"
#include "model/PreferencesObject.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "templates/TemplateText.h"
#include "templates/zodiac/Burc.h"

#include <QDebug>

namespace lurova {

namespace {

// What a value left to be worked out reads as.
const QString kHesapla = QStringLiteral("hesapla");

// Stored values, in lower case because setChosen() lowers what it looks up. In the three sign
// lists kHesapla follows them at index 12.
const QStringList kSigns = {"koç",    "boğa",  "ikizler", "yengeç", "aslan", "başak",
                            "terazi", "akrep", "yay",     "oğlak",  "kova",  "balık"};

// One row of the form: the chat variable that it is loaded from, its two labels and the values
// that it can store.
struct ChoiceInfo {
    const char* variable;
    const char* turkishLabel;
    const char* englishLabel;
    QStringList options;
};

// Rows are found by position, so their order must match the values of Choice. The index is not
// checked here; choose() and openDropdown() check theirs before they call.
const ChoiceInfo& infoOf(int choice)
{
    static const ChoiceInfo kChoices[ProfileEditor::kChoiceCount] = {
        {"cinsiyet", "Cinsiyet", "Gender", {"kadın", "erkek", "belirtmek istemiyorum"}},
        {"medeni durum",
         "Medeni durum",
         "Marital status",
         {"bekar", "ilişkisi var", "nişanlı", "evli", "boşanmış"}},
        {"meslek",
         "Meslek",
         "Profession",
         {"öğrenci", "çalışıyorum", "kendi işim", "ev işleri", "emekli", "iş arıyorum"}},
        {"dogum ayi",
         "Doğum ayı",
         "Birth month",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {"burc", "Burç", "Sign", QStringList(kSigns) << kHesapla},
        {"ayburcu", "Ay burcu", "Moon sign", QStringList(kSigns) << kHesapla},
        {"yukselen", "Yükselen", "Rising", QStringList(kSigns) << kHesapla},
    };
    return kChoices[choice];
}

// Gives 0 for text that is not a whole number, which the year and date checks then reject. Where 0
// is a proper value, as for an hour, `ok` tells a typed 0 from unreadable text.
int integerOf(const QString& text, bool* ok = nullptr)
{
    bool parsed = false;
    const int value = text.trimmed().toInt(&parsed);
    if (ok)
        *ok = parsed;
    return parsed ? value : 0;
}

} // namespace

ProfileEditor::ProfileEditor(CurrentPlayerData& player, const LocalizationManagerLurova& language,
                             const BilgiEkraniSettings& settings, const PreferencesObject& preferences,
                             WelcomeScreen& home, BilgiEkraniManager& info, BirthLookups& signs,
                             InputFieldSuggestion& citySuggestions, const Clock& clock)
    : m_player(player), m_language(language), m_settings(settings), m_preferences(preferences), m_home(home),
      m_info(info), m_signs(signs), m_cities(citySuggestions), m_clock(clock)
{
    // Labels and options are built in the interface language, so a change of language is passed on
    // as a change of the fields.
    connect(&m_language, &LocalizationManagerLurova::languageChanged, this, &ProfileEditor::fieldsChanged);
}

void ProfileEditor::EditModeOn()
{
    qInfo().noquote() << "Edit mode aktif";
    m_cities.EditButton();
    if (m_photo)
        m_photo->SetProfilePhotoSize();
    m_editMode = true;
    emit editModeChanged();
    // The edit view has its own message; the page's comes back when it closes.
    if (m_info.currentKarsilamaMetniType() != QLatin1String("duzenleme")) {
        // Reached only when the edit message is not up yet. refuse() calls this method again while
        // edit mode is on, and saving the type then would put "duzenleme" in place of the page's
        // own message.
        m_messageBeforeEdit = m_info.currentKarsilamaMetniType();
        m_info.KarsilamaMetniAyarla(QStringLiteral("duzenleme"));
    }
}

void ProfileEditor::EditModeOff()
{
    m_info.EndEditMod();
    m_editMode = false;
    emit editModeChanged();
    // The message is put back only if the edit view's own is still showing; one set in the
    // meantime stays. With nothing remembered it falls back to "karsilama".
    if (m_info.currentKarsilamaMetniType() == QLatin1String("duzenleme"))
        m_info.KarsilamaMetniAyarla(m_messageBeforeEdit.isEmpty() ? QStringLiteral("karsilama")
                                                                  : m_messageBeforeEdit);
    const QString intro = m_player.GetChatVariableValue("introtipi");
    // Any value but these three, an empty one included, becomes "video".
    if (intro != "ses" && intro != "sessiz" && intro != "ayarlanmadi")
        m_player.AddElementToChatVariableList("introtipi", "video");
}

// Opens edit mode, shows the notice that belongs to `warning` and returns false, so that a check
// can end with `return refuse(...)`. A key that is not in the table opens edit mode without a
// notice.
bool ProfileEditor::refuse(const char* warning)
{
    using Uyari = BilgiEkraniSettings::BilgiEkraniUyari;
    // Pointers to members let the table be static while the texts are still read from m_settings
    // on each call.
    static const std::pair<const char*, Uyari BilgiEkraniSettings::*> kWarnings[] = {
        {"isim", &BilgiEkraniSettings::isimUyari},
        {"soyisim", &BilgiEkraniSettings::soyisimUyari},
        {"dogumYili", &BilgiEkraniSettings::dogumYiliUyari},
        {"dogumGunu", &BilgiEkraniSettings::dogumGunuUyari},
        {"dogumSaati", &BilgiEkraniSettings::dogumSaatiUyari},
        {"dogumYeri", &BilgiEkraniSettings::dogumYeriUyari},
        {"genel", &BilgiEkraniSettings::genelUyari},
    };
    EditModeOn();
    // The keys are C strings, so qstrcmp() compares their characters; == would compare addresses.
    for (const auto& [key, member] : kWarnings)
        if (qstrcmp(key, warning) == 0)
            m_home.showNotice((m_settings.*member).GetTitle(m_language.language()),
                              (m_settings.*member).GetDescreption(m_language.language()));
    return false;
}

// Checks in a fixed order and stops at the first failure, so the user sees one notice at a time.
// Returns true only when the profile was stored; the requests for the signs may still be running
// then.
bool ProfileEditor::CheckInputItems()
{
    if (!m_home.shown())
        return false;
    if (name.trimmed().isEmpty())
        return refuse("isim");
    if (surname.trimmed().isEmpty())
        return refuse("soyisim");
    const int yearNumber = integerOf(year);
    // A year that cannot be read is 0 here and fails the lower bound.
    if (yearNumber < 1900 || yearNumber > m_preferences.minimumDogumYili)
        return refuse("dogumYili");
    const QString monthText = chosen(month);
    const int monthNumber = integerOf(monthText);
    // QDate settles the length of months and leap years: day 31 in month 4 is invalid, and so is a
    // day or month that came out as 0.
    const QDate birthDate(yearNumber, monthNumber, integerOf(day));
    if (!birthDate.isValid())
        return refuse("dogumGunu");
    // An empty time is left unknown; one that is given must be a time of the day.
    bool hourOk = true;
    bool minuteOk = true;
    // The 0 for an empty field serves the range check only. Further down the text itself is
    // stored, so an unknown hour stays empty and does not become midnight.
    const int hourNumber = hour.isEmpty() ? 0 : integerOf(hour, &hourOk);
    const int minuteNumber = minute.isEmpty() ? 0 : integerOf(minute, &minuteOk);
    if (!hourOk || !minuteOk || hourNumber < 0 || hourNumber > 23 || minuteNumber < 0 || minuteNumber > 59)
        return refuse("dogumSaati");
    const QDate today = m_clock.today();
    // The difference in years is one too many until the birthday has come. Born on 15 September
    // 2000 and seen on 1 March 2024, it starts at 24; 24 years before today is 1 March 2000, the
    // birth is later, so the age is 23.
    int age = today.year() - yearNumber;
    if (birthDate > today.addYears(-age))
        --age;
    const auto& selected = m_cities.selectedCity();
    // Typed text alone is not enough the first time: a city must be picked from the suggestions,
    // unless one is already stored.
    if (city.trimmed().isEmpty() || (m_player.GetChatVariableValue("dogum sehri").isEmpty() && !selected))
        return refuse("dogumYeri");

    const QString yearText = selected ? year : QString::number(yearNumber);
    // Takes its argument by value because remove() changes the string in place; the selected city
    // keeps its quotation marks.
    const auto stripped = [](QString text) { return text.remove('"'); };
    // Texts are compared, not numbers: a day typed as 05 against a stored 5 counts as a change and
    // leads to a new request.
    bool unchanged = m_player.GetChatVariableValue("dogum gunu") == day &&
                     m_player.GetChatVariableValue("dogum ayi") == monthText &&
                     m_player.GetChatVariableValue("dogum yili") == yearText &&
                     m_player.GetChatVariableValue("dogum saati") == hour &&
                     m_player.GetChatVariableValue("dogum dakikasi") == minute;
    // With no newly picked city there is nothing to compare, and the stored coordinates are used
    // again below.
    if (selected)
        unchanged = unchanged &&
                    m_player.GetChatVariableValue("dogum sehri enlem") == stripped(selected->lat) &&
                    m_player.GetChatVariableValue("dogum sehri boylam") == stripped(selected->lng);
    // The choices hold the Turkish values, whatever the interface shows.
    const bool asksToCompute =
        chosen(sign) == kHesapla || chosen(rising) == kHesapla || chosen(moonSign) == kHesapla;
    // Skips the requests when the same birth is saved again, for instance after a change of
    // profession only.
    if (unchanged && !asksToCompute) {
        m_player.AddElementToChatVariableList("burc", chosen(sign));
        m_player.AddElementToChatVariableList("yukselen", chosen(rising));
        m_player.AddElementToChatVariableList("ayburcu", chosen(moonSign));
    } else {
        // The sun sign needs only day and month, so it is worked out on the spot. The other two
        // need time and place and are requested next.
        m_player.AddElementToChatVariableList(
            "burc", Burc::BurcHesapla(integerOf(day), monthNumber, Language::Turkish));
        // The last argument tells whether the birth is new. When the user only asked for the signs
        // again, a failure leaves the stored ones as they are.
        SendAstrologyApiRequestIfDatasChanged(
            BirthValues::of(
                yearText, monthText, day, hour, minute,
                selected ? stripped(selected->lat) : m_player.GetChatVariableValue("dogum sehri enlem"),
                selected ? stripped(selected->lng) : m_player.GetChatVariableValue("dogum sehri boylam")),
            !unchanged);
    }

    // A name and a surname are stored as typed, in lower case, and never through the English pairs; their
    // braces go, or they would read as template code in every message that greets the user.
    const Language language = m_language.language();
    m_player.CreateDataOrSaveOnCurrentOne("isim", toLower(withoutTemplateBraces(name.trimmed()), language));
    m_player.CreateDataOrSaveOnCurrentOne("soyisim",
                                          toLower(withoutTemplateBraces(surname.trimmed()), language));
    // The fields go in as typed and the choices as their Turkish values. The three signs are
    // absent because the branches above take care of them.
    const std::pair<const char*, QString> values[] = {
        {"dogum yili", year},
        {"dogum ayi", monthText},
        {"dogum gunu", day},
        {"dogum saati", hour},
        {"dogum dakikasi", minute},
        {"yas", QString::number(age)},
        {"cinsiyet", chosen(gender)},
        {"meslek", chosen(profession)},
        {"medeni durum", chosen(maritalStatus)},
        {"son kullanici kaydi gun", QString::number(today.day())},
        {"son kullanici kaydi ay", QString::number(today.month())},
        {"son kullanici kaydi yil", QString::number(today.year())},
    };
    for (const auto& [variable, value] : values)
        m_player.AddElementToChatVariableList(QString::fromLatin1(variable), value);
    if (m_photo)
        m_player.datas().profilePhotoNum = m_photo->currentProfilePhotoNum();
    m_cities.SaveButton();
    // Comes after the storing because it reads everything back: the fields now show the stored
    // form, such as a name without its braces.
    SetTextsOfInputObjects();
    m_home.refreshSummary();
    EditModeOff();
    return true;
}

// Leaves edit mode only if a complete profile is already stored. What is typed in the fields does
// not count, as it is about to be dropped.
void ProfileEditor::EditModeCancelButton()
{
    for (const char* required : {"isim", "soyisim", "cinsiyet", "medeni durum", "meslek", "dogum yili",
                                 "dogum ayi", "dogum gunu", "yas"}) {
        if (m_player.GetChatVariableValue(QString::fromLatin1(required)).isEmpty()) {
            refuse("genel");
            return;
        }
    }
    // With no birth city stored the form stays open, and no notice is shown.
    if (m_player.GetChatVariableValue("dogum sehri").isEmpty())
        return;
    SetTextsOfInputObjects();
    // Goes back to the stored numbered photo, undoing one picked during the edit. A profile that
    // has a photo link is left alone.
    if (m_photo && m_player.datas().profilePhotoLink.value_or(QString()).isEmpty())
        m_photo->SetProfilePhotoSpriteIEnumurator(m_player.datas().profilePhotoNum);
    EditModeOff();
}

// Overwrites every field with the player's stored value, so edits not saved yet are lost. It
// serves as undo on cancelling and as refresh after a save or new signs.
void ProfileEditor::SetTextsOfInputObjects()
{
    name = m_player.GetChatVariableValue("isim", true);
    surname = m_player.GetChatVariableValue("soyisim", true);
    city = m_player.GetChatVariableValue("dogum sehri", true);
    day = m_player.GetChatVariableValue("dogum gunu");
    year = m_player.GetChatVariableValue("dogum yili");
    hour = m_player.GetChatVariableValue("dogum saati");
    minute = m_player.GetChatVariableValue("dogum dakikasi");
    for (int choice = 0; choice < kChoiceCount; ++choice)
        setChosen(Choice(choice),
                  m_player.GetChatVariableValue(QString::fromLatin1(infoOf(choice).variable)));
    emit fieldsChanged();
}

QString ProfileEditor::chosen(Choice choice) const
{
    // A negative index means that nothing is chosen and reads as an empty value. The upper end
    // needs no check because setChosen() and choose() store only indices that exist.
    const int index = m_chosen[choice];
    return index >= 0 ? infoOf(choice).options[index] : QString();
}

void ProfileEditor::setChosen(Choice choice, const QString& storedValue)
{
    // The last option of that value; the choice stays when none has it.
    const int index = infoOf(choice).options.lastIndexOf(toLower(storedValue, Language::Turkish));
    // An empty stored value matches no option, so loading cannot clear a choice. A sign left on
    // kHesapla with nothing stored stays there, and the next save asks for it again.
    if (index >= 0)
        m_chosen[choice] = index;
}

// An index out of range or a refused sign returns early, which leaves the choice as it was and an
// open dropdown open.
void ProfileEditor::choose(int choice, int option)
{
    if (choice < 0 || choice >= kChoiceCount || option < 0 || option >= infoOf(choice).options.size())
        return;
    // The signs follow from the birth: they may be worked out again, never set by hand against it.
    if (isWorkedOut(choice) && infoOf(choice).options[option] != kHesapla)
        return;
    m_chosen[choice] = option;
    emit fieldsChanged();
    closeDropdown();
}

// The sign rows do not open a list. For the others the dropdown is given its new place before it
// opens, and m_openChoice records which row it belongs to.
void ProfileEditor::openDropdown(int choice, double x, double y, double width, double height,
                                 QPointF canvasCentre)
{
    if (choice < 0 || choice >= kChoiceCount || isWorkedOut(choice) || !m_dropdown)
        return;
    m_dropdown->restart({x, y}, {width, height}, canvasCentre);
    m_dropdown->setOpen(true);
    m_openChoice = choice;
    emit dropdownChanged();
}

void ProfileEditor::closeDropdown()
{
    if (m_dropdown)
        m_dropdown->setOpen(false);
    // Reads and resets the open row in one step, so dropdownChanged() is sent only if a row was
    // open and repeated calls are silent.
    if (std::exchange(m_openChoice, -1) != -1)
        emit dropdownChanged();
}

// Turns a stored Turkish value into display text. In English the first matching pair wins; without
// one, kHesapla has its own wording and other values, such as the month numbers, appear as stored
// with a capital first letter.
QString ProfileEditor::shown(const QString& storedValue) const
{
    if (m_language.IsTurkish())
        return upperFirst(storedValue, Language::Turkish);
    for (const auto& pair : m_player.translatedEditValues())
        if (pair.trValue == storedValue)
            return upperFirst(pair.enValue, Language::English);
    return storedValue == kHesapla ? QStringLiteral("Work it out")
                                   : upperFirst(storedValue, Language::English);
}

// Rows come in the order of Choice and options in the order of infoOf(), so the positions in this
// list are the arguments that choose() expects. Only the texts depend on the language; an index
// means the same in both.
QVariantList ProfileEditor::choices() const
{
    const bool turkish = m_language.IsTurkish();
    QVariantList list;
    for (int choice = 0; choice < kChoiceCount; ++choice) {
        const ChoiceInfo& info = infoOf(choice);
        QStringList options;
        for (const QString& option : info.options)
            options << (option == kHesapla && turkish ? QStringLiteral("Hesapla") : shown(option));
        list.append(QVariantMap{
            {"label", QString::fromUtf8(turkish ? info.turkishLabel : info.englishLabel)},
            {"options", options},
            {"index", m_chosen[choice]},
            {"workedOut", isWorkedOut(choice)},
        });
    }
    return list;
}

void ProfileEditor::SendAstrologyApiRequestIfDatasChanged(const QString& dogumYili, const QString& dogumAyi,
                                                          const QString& dogumGunu, const QString& dogumSaati,
                                                          const QString& dogumDakikasi, const QString& lat,
                                                          const QString& lon)
{
    // A caller with separate values counts as having a new birth, so a failure here clears the old
    // signs.
    SendAstrologyApiRequestIfDatasChanged(
        BirthValues::of(dogumYili, dogumAyi, dogumGunu, dogumSaati, dogumDakikasi, lat, lon), true);
}

// Runs as a chain: the rising sign, then the moon sign, then the graphs, each started only after
// the one before succeeded. The form and the summary are refreshed once, when both signs are
// there.
void ProfileEditor::SendAstrologyApiRequestIfDatasChanged(const BirthValues& birth, bool birthChanged)
{
    // Used by both steps. If the moon sign fails after the rising sign succeeded, a new birth
    // still loses both, so the pair never mixes two births.
    const auto failed = [this, birthChanged] {
        if (!birthChanged)
            return;
        // The old signs belong to the old birth: without them the next start asks again.
        m_player.AddElementToChatVariableList("yukselen", "");
        m_player.AddElementToChatVariableList("ayburcu", "");
        m_home.refreshSummary();
    };
    // The callback copies `birth` and `failed`. The reference may be to a temporary, as in
    // CheckInputItems(), which is gone by the time a late answer comes.
    m_signs.AstrologyApiRequestAscendant(birth, this, [=, this](bool ok) {
        if (!ok)
            return failed();
        m_signs.AstrologyApiRequestMoonSign(birth, this, [=, this](bool ok) {
            if (!ok)
                return failed();
            m_info.AstrologyGraphsRequest(birth.day, birth.month, birth.year, birth.hour, birth.minute,
                                          static_cast<float>(birth.latitude),
                                          static_cast<float>(birth.longitude));
            // Read from the player after both requests have succeeded, so a choice that stood on
            // kHesapla moves to the stored sign.
            setChosen(rising, m_player.GetChatVariableValue("yukselen"));
            setChosen(moonSign, m_player.GetChatVariableValue("ayburcu"));
            SetTextsOfInputObjects();
            m_home.refreshSummary();
            emit signsRefreshed();
        });
    });
}

} // namespace lurova
