/*
 * Reads five lists of texts from the online database in the interface language, and writes the
 * authored lists of both languages to it. Each list travels as one JSON array of strings, unpacked
 * on reading and packed on writing by the two helpers here. Every answer to a read is counted,
 * failed ones too, and the fifth releases onTextsReady; a failed read leaves its list as it was.
 */
#include "home/texts/OnlineTextsManager.h"

#include "core/LocalizationManagerLurova.h"
#include "core/online/RealtimeDatabaseManager.h"

#include <QDebug>

#include <nlohmann/json.hpp>

namespace lurova {

namespace {

// A JSON array of strings; nothing for anything else.
std::optional<std::vector<QString>> stringsOf(const QString& raw)
{
    // With exceptions turned off, broken JSON gives a discarded value, which is no array and so
    // ends in nullopt.
    const auto json = nlohmann::ordered_json::parse(raw.toStdString(), nullptr, false);
    if (!json.is_array())
        return std::nullopt;
    std::vector<QString> texts;
    for (const auto& item : json) {
        // One wrong item refuses the whole list: ["a", 1] gives nothing, while [] gives an empty
        // list.
        if (!item.is_string())
            return std::nullopt;
        texts.push_back(QString::fromStdString(item.get<std::string>()));
    }
    return texts;
}

QString arrayOf(const std::vector<QString>& texts)
{
    // Started as an array, so that no texts give "[]" and not "null".
    auto json = nlohmann::ordered_json::array();
    for (const QString& text : texts)
        json.push_back(text.toStdString());
    return QString::fromStdString(json.dump());
}

} // namespace

OnlineTextsManager::OnlineTextsManager(RealtimeDatabaseManager& database,
                                       const LocalizationManagerLurova& language,
                                       const BilgiEkraniSettings& bilgiEkraniSettings,
                                       TopBarSlideData slideData)
    : m_database(database), m_language(language), m_bilgiEkraniSettings(bilgiEkraniSettings),
      m_slideData(std::move(slideData))
{}

void OnlineTextsManager::GetDatas()
{
    // Read once per call, so all five paths have the same language: "OnlineTexts/kayanYazi" in
    // Turkish, "OnlineTexts/kayanYaziEn" otherwise.
    const QString suffix = m_language.IsTurkish() ? QString() : QStringLiteral("En");
    const std::pair<const char*, std::vector<QString>*> nodes[] = {
        {"OnlineTexts/kayanYazi", &kayanYaziTexts},
        {"OnlineTexts/karsilamaMesajlari", &karsilamaTexts},
        {"OnlineTexts/gelenKutusuMesajlari", &gelenKutusuTexts},
        {"OnlineTexts/falHaklariMesajlari", &falHaklariTexts},
        {"OnlineTexts/duzenlemeMesajlari", &duzenlemeTexts},
    };
    for (const auto& [node, list] : nodes) {
        const QString path = QString::fromLatin1(node) + suffix;
        // The callbacks keep copies of the path and of the list pointer, as `nodes` is local to
        // this call; the pointer leads to a member, which lives as long as this object.
        m_database.GetData(
            path, this,
            [this, path, list](const std::optional<QString>& raw) {
                if (auto texts = raw ? stringsOf(*raw) : std::nullopt) {
                    // The same ticker texts read again at the next start leave the ticker's round as it is.
                    const bool changed = *list != *texts;
                    *list = std::move(*texts);
                    if (list == &kayanYaziTexts && changed)
                        emit kayanYaziTextsChanged();
                } else {
                    qCritical().noquote() << path << "holds no list of texts.";
                }
                // Counted after the list is stored, so that onTextsReady finds the fifth list in
                // place.
                answered();
            },
            [this, path](const QString& reason) {
                qCritical().noquote() << path << reason;
                answered();
            });
    }
}

void OnlineTextsManager::answered()
{
    // Goes on counting over later calls of GetDatas: a second round takes it from 5 to 10, and
    // isTextsSet keeps the callback from running again.
    ++reachedTextCount;
    if (isTextsSet || reachedTextCount < 5)
        return;
    // Set before the callback, so that answers arriving from inside it cannot start it twice.
    isTextsSet = true;
    if (onTextsReady)
        onTextsReady();
}

void OnlineTextsManager::SendDatas()
{
    const auto& m = m_bilgiEkraniSettings.karsilamaMesaji;
    // The paths have to match those GetDatas builds, here with the "En" written out because both
    // languages are sent.
    const std::pair<const char*, const std::vector<QString>*> nodes[] = {
        {"OnlineTexts/kayanYazi", &m_slideData.texts},
        {"OnlineTexts/kayanYaziEn", &m_slideData.textsEn},
        {"OnlineTexts/karsilamaMesajlari", &m.karsilamaMesajlari},
        {"OnlineTexts/gelenKutusuMesajlari", &m.gelenKutusuMesajlari},
        {"OnlineTexts/falHaklariMesajlari", &m.falHaklariMesajlari},
        {"OnlineTexts/duzenlemeMesajlari", &m.duzenlemeMesajlari},
        {"OnlineTexts/karsilamaMesajlariEn", &m.karsilamaMesajlariEn},
        {"OnlineTexts/gelenKutusuMesajlariEn", &m.gelenKutusuMesajlariEn},
        {"OnlineTexts/falHaklariMesajlariEn", &m.falHaklariMesajlariEn},
        {"OnlineTexts/duzenlemeMesajlariEn", &m.duzenlemeMesajlariEn},
    };
    // The writes are independent: one that fails is logged and the others still go out.
    for (const auto& [node, list] : nodes)
        m_database.SetData(
            QString::fromLatin1(node), arrayOf(*list), this, [] { qInfo().noquote() << "Success"; },
            [](const QString& reason) { qCritical().noquote() << reason; });
}

} // namespace lurova
