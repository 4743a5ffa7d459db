/*
 * Keeps the player's chat variables as name and value pairs in three layers, the saved record, the
 * device-only record and fixed defaults, and reads them in that order. The usual writes turn an
 * English value into its Turkish pair and lower-case it, so both steps depend on the interface
 * language at that moment. At start-up the records are loaded first, then the saved language is
 * applied, then today's variables are written. Signals tell the rest of the program when the mode
 * or the content state may read differently. Writing both files stays blocked until the online
 * record is marked as in place.
 */
#include "core/CurrentPlayerData.h"

#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "core/SeasonNames.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"

#include <QDebug>

#include <algorithm>
#include <array>

namespace lurova {
namespace {

const QString kMod = QStringLiteral("mod");
const QString kLanguage = QStringLiteral("language");

// Works on const and mutable lists of any entry type that has a degiskenAdi. A miss is the end
// iterator of the list passed in, so callers must compare with that same list. Among duplicate
// names the first wins.
template <class List>
auto findNamed(List& list, const QString& name)
{
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& entry) { return entry.degiskenAdi == name; });
}

// The first entry of that name gets the value; a new name goes to the end.
void assign(std::vector<PlayerData::ChatDegiskeni>& list, const QString& name, const QString& value)
{
    // Later duplicates keep their old value, but look-ups stop at the first match too and never
    // show them.
    const auto found = findNamed(list, name);
    if (found != list.end())
        found->degiskenDegeri = value;
    else
        list.push_back({name, value});
}

// Letter case set aside the same way on either interface: dotted and dotless I pair in Turkish, not in
// English, and either pairing counts.
bool sameIgnoringCase(const QString& left, const QString& right)
{
    return toLower(left, Language::Turkish) == toLower(right, Language::Turkish) ||
           toLower(left, Language::English) == toLower(right, Language::English);
}

// The month names as the season table knows them, from January.
const std::array<QString, 12> kTurkishMonths{"ocak",   "şubat",   "mart",  "nisan", "mayıs", "haziran",
                                             "temmuz", "ağustos", "eylül", "ekim",  "kasım", "aralık"};

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

CurrentPlayerData::CurrentPlayerData(LocalizationManagerLurova& language, const Clock& clock, SaveData& saves,
                                     DefaultVariables defaultVariables,
                                     std::vector<TranslatedEditValue> translatedEditValues)
    : m_language(language), m_clock(clock), m_saves(saves), m_defaultVariables(std::move(defaultVariables)),
      m_translatedEditValues(std::move(translatedEditValues))
{
    // So that a focus loss soon after start already uploads.
    lastOnlineSave = m_clock.now().addMSecs(qint64(-2 * focuSaveRate * 1000));
    // The inbox move waits for the online record, because setDatas replaces the saved record whole
    // and would drop an inbox moved into it earlier.
    connect(this, &CurrentPlayerData::onUserDataReached, this, &CurrentPlayerData::CheckInboxDataType);
    // The language applied is remembered with the player, and chooses the content packages.
    connect(&m_language, &LocalizationManagerLurova::languageApplied, this,
            [this](const QString& value) { AddElementToChatVariableList(kLanguage, value); });
    connect(this, &CurrentPlayerData::onlineDatabaseLoadEvent, this, [this] {
        // Both flags change before the signal, so a listener never sees the content loaded while
        // the panel still shows.
        m_isDatabaseLoaded = true;
        m_contentLoadingShown = false;
        emit contentStateChanged();
    });
}

QString CurrentPlayerData::GetChatVariableValue(const QString& degiskenAdi) const
{
    // The presence of the name decides, not its content: a saved entry with an empty value still
    // hides the device-only value and the default.
    if (const auto saved = findNamed(m_datas.chatDegiskenleri, degiskenAdi);
        saved != m_datas.chatDegiskenleri.end())
        return saved->degiskenDegeri;
    const auto& local = m_localPlayerDatas.yerelChatDegiskenleri;
    if (const auto found = findNamed(local, degiskenAdi); found != local.end())
        return found->degiskenDegeri;
    const auto& defaults = m_defaultVariables.degiskenler;
    if (const auto found = findNamed(defaults, degiskenAdi); found != defaults.end())
        return found->degiskenDegeri;
    return {};
}

QString CurrentPlayerData::GetChatVariableValue(const QString& degiskenAdi, bool ilkHarfBuyuk) const
{
    if (!ilkHarfBuyuk)
        return GetChatVariableValue(degiskenAdi);
    // Only what the player gave is capitalised; an authored default reads as it was written.
    const auto& saved = m_datas.chatDegiskenleri;
    if (const auto found = findNamed(saved, degiskenAdi); found != saved.end())
        return titleCase(found->degiskenDegeri, m_language.language());
    const auto& local = m_localPlayerDatas.yerelChatDegiskenleri;
    if (const auto found = findNamed(local, degiskenAdi); found != local.end())
        return titleCase(found->degiskenDegeri, m_language.language());
    // Neither list has the name here, so this call can only yield a default or an empty string.
    return GetChatVariableValue(degiskenAdi);
}

QString CurrentPlayerData::GetChatVariableValueTranslatable(const QString& degiskenAdi,
                                                            bool ilkHarfBuyuk) const
{
    // The value may arrive capitalised, which is why the pair is sought without regard to case.
    // With a pair kadın/woman, a stored "kadın" reads as "Kadın", still matches, and comes back as
    // "Woman". A translated default is capitalised here as well, while an untranslated one stays
    // as authored.
    const QString value = GetChatVariableValue(degiskenAdi, ilkHarfBuyuk);
    if (m_language.IsTurkish())
        return value;
    const auto pair = std::find_if(
        m_translatedEditValues.begin(), m_translatedEditValues.end(),
        [&](const TranslatedEditValue& entry) { return sameIgnoringCase(entry.trValue, value); });
    if (pair == m_translatedEditValues.end())
        return value;
    return ilkHarfBuyuk ? upperFirst(pair->enValue, m_language.language()) : pair->enValue;
}

int CurrentPlayerData::GetChatVariableValueInt(const QString& degiskenAdi) const
{
    return toInt(GetChatVariableValue(degiskenAdi));
}

void CurrentPlayerData::AddElementToChatVariableList(const QString& degiskenAdi,
                                                     const QString& degiskenDegeri)
{
    // Mapping must come before lower-casing, because toStoredValue compares letter case exactly: a
    // pair whose English side is "Woman" would be missed by "woman".
    const QString mapped = toStoredValue(degiskenDegeri);
    if (degiskenAdi == kMod)
        qInfo().noquote() << "mod:" << mapped;
    const QString value = lowered(mapped);
    // Stored before the signals go out, so a listener that reads Mod() already gets the new mode.
    // Nothing compares old and new, so writing the same mode again is announced again.
    assign(m_datas.chatDegiskenleri, degiskenAdi, value);
    if (degiskenAdi == kMod) {
        emit onModChange(value);
        emit modChanged();
    }
}

void CurrentPlayerData::AddElementToChatVariableList(const QString& degiskenAdi,
                                                     const QString& degiskenDegeri, bool save)
{
    const QString mapped = toStoredValue(degiskenDegeri);
    if (degiskenAdi == kMod)
        qInfo().noquote() << "mod:" << mapped;
    if (save) {
        AddElementToChatVariableList(degiskenAdi, mapped);
        return;
    }
    assign(m_localPlayerDatas.yerelChatDegiskenleri, degiskenAdi, lowered(mapped));
    // Never announced as a new mode, though it shows while no saved mode shadows it.
    if (degiskenAdi == kMod)
        emit modChanged();
}

void CurrentPlayerData::CreateDataOrSaveOnCurrentOne(const QString& degiskenAdi,
                                                     const QString& degiskenDegeri)
{
    // Skips both translation and lower-casing. For "mod" it emits modChanged but not onModChange,
    // so listeners of the latter do not react to this write.
    assign(m_datas.chatDegiskenleri, degiskenAdi, degiskenDegeri);
    if (degiskenAdi == kMod)
        emit modChanged();
}

void CurrentPlayerData::setDatas(PlayerData datas)
{
    m_datas = std::move(datas);
    emit modChanged();
}

void CurrentPlayerData::ResetVariables()
{
    // The device-only record is left alone, so its variables show through once the saved ones are
    // gone.
    setDatas(PlayerData());
}

void CurrentPlayerData::Initiliaze(const SeasonNames& seasons)
{
    // The order matters: the language choice is read from the loaded record, and the variable
    // writes further down use the applied language for mapping and lower-casing.
    LoadPlayerData();
    ApplySavedLanguage();
    // Only a blank version is filled in, so one recorded by an earlier run survives the start.
    if (isBlank(m_localPlayerDatas.lastIOSVersion))
        m_localPlayerDatas.lastIOSVersion = Desktop::version();
    if (isBlank(m_localPlayerDatas.lastAndroidVersion))
        m_localPlayerDatas.lastAndroidVersion = Desktop::version();

    const QDate today = m_clock.today();
    // Qt counts weekdays from 1 for Monday to 7 for Sunday. These values are renewed at each start
    // and kept out of the saved record.
    AddElementToChatVariableList("gun", QString::number(today.dayOfWeek()), false);
    AddElementToChatVariableList("ay", QString::number(today.month()), false);
    // Months count from 1 and the array from 0, so March, month 3, reads index 2, "mart".
    AddElementToChatVariableList(
        "mevsim", seasons.AyiMevsimeCevir(kTurkishMonths.at(today.month() - 1), QStringLiteral("lower")),
        false);
}

// The sign-in panel and the interview come before the home screen's daily start, which applies the language
// again: they speak the saved choice, or the device's language before there is one.
void CurrentPlayerData::ApplySavedLanguage()
{
    // With no saved choice and no default the look-up gives an empty text, which reads as 0 and
    // leaves the choice to the device's language.
    m_language.SelectLanguage(GetChatVariableValueInt(kLanguage));
}

void CurrentPlayerData::LoadPlayerData()
{
    setDatas(m_saves.LoadPlayerData());
    switch (m_saves.LoadLocalData(m_localPlayerDatas)) {
    case SaveData::LocalFile::missing:
        qInfo().noquote() << "<color=red><b>YEREL KAYIT BULUNAMADI:</b></color> Online olarak eşitlenmeye ve "
                             "yerelde saklanan "
                             "kayıt dosyası bulunamadı. Eğer bu uygulamaya ilk giriş ise sorun değil. Ama "
                             "ilk girişin dışında "
                             "bu çıktı alınıyorsa hata olduğu anlamında gelir!";
        break;
    case SaveData::LocalFile::read:
        qInfo().noquote()
            << "<color=green><b>YEREL KAYIT OKUNDU:</b></color> Yerel bir kayıt dosyası bulundu ve "
               "başarıyla okundu.";
        break;
    case SaveData::LocalFile::unreadable:
        qWarning().noquote() << "<color=red><b>YEREL KAYIT UYGUN DEĞİL:</b></color> Yerel bir kayıt dosyası "
                                "bulundu fakat bu kayıt "
                                "dosyası okunup kullanılabilecek formatta değil. Bu nedenle yok sayıldı.";
        // Unlike a missing file, an unreadable one also discards what the device record held in
        // memory. The version checks in Initiliaze run afterwards and see this fresh record.
        m_localPlayerDatas = LocalPlayerData();
        break;
    }
}

bool CurrentPlayerData::SavePlayerData()
{
    // Returns before either file is touched, so false can mean "not allowed yet" as well as a
    // failed write.
    if (!m_isAbleToWriteDataOnline)
        return false;
    // Only this result reaches the caller. The device file is written even when this write fails,
    // and its own failure is just logged.
    const bool saved = writeSaveFile();
    if (m_saves.SaveLocalData(m_localPlayerDatas)) {
        qInfo().noquote() << "<color=green><b>YEREL KAYIT DOSYASI YAZILDI:</b></color> Yerel kayıtları "
                             "başarıyla kaydedildi.";
    } else {
        qWarning().noquote() << "<color=red><b>YEREL KAYIT YAZILAMADI:</b></color> Yerel kayıt dosyasının "
                                "kaydedilmesi sırasında "
                                "bir hata meydana geldi. Bu çok ciddi bir durumdur ve uygulamanın işleyşini "
                                "tamamen değiştrir!";
    }
    return saved;
}

bool CurrentPlayerData::SavePlayerData(bool justOnline)
{
    return justOnline ? writeSaveFile() : SavePlayerData();
}

bool CurrentPlayerData::writeSaveFile()
{
    const bool saved = m_saves.Save(m_datas);
    if (!saved)
        qWarning().noquote() << "Cannot write" << m_saves.path(SaveData::kSaveFile);
    return saved;
}

void CurrentPlayerData::CheckInboxDataType()
{
    // The device inbox replaces the one in the player record rather than being merged with it.
    // Resetting it afterwards keeps a repeated signal from overwriting newer entries. The move
    // itself writes no file; it lasts only once both records are saved.
    auto& older = m_localPlayerDatas.renderedTexts;
    if (older && !older->empty()) {
        m_datas.renderedTexts = std::move(*older);
        older.reset();
    }
}

void CurrentPlayerData::showContentLoadingPanel(bool shown)
{
    // Without a real change no signal is sent, so repeated calls cause no needless refresh.
    if (shown == m_contentLoadingShown)
        return;
    m_contentLoadingShown = shown;
    emit contentStateChanged();
}

QString CurrentPlayerData::lowered(const QString& value) const
{
    return toLower(value, m_language.language());
}

QString CurrentPlayerData::toStoredValue(const QString& value) const
{
    // On a Turkish interface the value is taken to be in its stored form already. On an English
    // one, text without an exact pair, such as a number or a name, passes through unchanged.
    if (m_language.IsTurkish())
        return value;
    const auto pair = std::find_if(m_translatedEditValues.begin(), m_translatedEditValues.end(),
                                   [&](const TranslatedEditValue& entry) { return entry.enValue == value; });
    return pair != m_translatedEditValues.end() ? pair->trValue : value;
}

} // namespace lurova
