#include "core/CurrentPlayerData.h"

#include "core/LocalizationManagerLurova.h"
#include "platform/Clock.h"

#include <QDebug>

#include <algorithm>

namespace lurova {
namespace {

const QString kMod = QStringLiteral("mod");
const QString kLanguage = QStringLiteral("language");

template <class List>
auto findNamed(List& list, const QString& name)
{
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& entry) { return entry.degiskenAdi == name; });
}

// The first entry of that name gets the value; a new name goes to the end.
void assign(std::vector<PlayerData::ChatDegiskeni>& list, const QString& name, const QString& value)
{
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

} // namespace

CurrentPlayerData::CurrentPlayerData(LocalizationManagerLurova& language, const Clock& clock,
                                     DefaultVariables defaultVariables,
                                     std::vector<TranslatedEditValue> translatedEditValues)
    : m_language(language), m_clock(clock), m_defaultVariables(std::move(defaultVariables)),
      m_translatedEditValues(std::move(translatedEditValues))
{
    // So that a focus loss soon after start already uploads.
    lastOnlineSave = m_clock.now().addMSecs(qint64(-2 * focuSaveRate * 1000));
    // The language applied is remembered with the player, and chooses the content packages.
    connect(&m_language, &LocalizationManagerLurova::languageApplied, this,
            [this](const QString& value) { AddElementToChatVariableList(kLanguage, value); });
    connect(this, &CurrentPlayerData::onlineDatabaseLoadEvent, this, [this] {
        m_isDatabaseLoaded = true;
        m_contentLoadingShown = false;
        emit contentStateChanged();
    });
}

QString CurrentPlayerData::GetChatVariableValue(const QString& degiskenAdi) const
{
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
    return GetChatVariableValue(degiskenAdi);
}

QString CurrentPlayerData::GetChatVariableValueTranslatable(const QString& degiskenAdi,
                                                            bool ilkHarfBuyuk) const
{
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
    const QString mapped = toStoredValue(degiskenDegeri);
    if (degiskenAdi == kMod)
        qInfo().noquote() << "mod:" << mapped;
    const QString value = lowered(mapped);
    assign(m_datas.chatDegiskenleri, degiskenAdi, value);
    if (degiskenAdi == kMod)
        emit onModChange(value);
}

void CurrentPlayerData::AddElementToChatVariableList(const QString& degiskenAdi,
                                                     const QString& degiskenDegeri, bool save)
{
    const QString mapped = toStoredValue(degiskenDegeri);
    if (degiskenAdi == kMod)
        qInfo().noquote() << "mod:" << mapped;
    if (save)
        AddElementToChatVariableList(degiskenAdi, mapped);
    else
        assign(m_localPlayerDatas.yerelChatDegiskenleri, degiskenAdi, lowered(mapped));
}

void CurrentPlayerData::CreateDataOrSaveOnCurrentOne(const QString& degiskenAdi,
                                                     const QString& degiskenDegeri)
{
    assign(m_datas.chatDegiskenleri, degiskenAdi, degiskenDegeri);
}

void CurrentPlayerData::ResetVariables()
{
    m_datas = PlayerData();
}

void CurrentPlayerData::showContentLoadingPanel(bool shown)
{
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
    if (m_language.IsTurkish())
        return value;
    const auto pair = std::find_if(m_translatedEditValues.begin(), m_translatedEditValues.end(),
                                   [&](const TranslatedEditValue& entry) { return entry.enValue == value; });
    return pair != m_translatedEditValues.end() ? pair->trValue : value;
}

} // namespace lurova
