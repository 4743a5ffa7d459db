/*
 * Turns a taken answer into writes on the player's data, in a fixed order: the chat's end mode,
 * the answer's settings one by one, then the success mode of a counter. Each of these may write
 * "mod", so a later step overrides an earlier one. Uses are counted in bugunGelenMods and measured
 * against the quotas of the preferences; taking an answer adds to them, and entering an excepted
 * mode takes one back. The flow, player data, preferences and saves are held by reference and must
 * outlive the object.
 */
#include "chat/AnswerVariables.h"

#include "chat/ChatFlow.h"
#include "core/CurrentPlayerData.h"
#include "core/SaveData.h"
#include "model/PreferencesObject.h"

#include <cmath>

namespace lurova {
namespace {

using Islem = Sohbet::AyarlanacakDegisken::Islem;

const QString kMod = QStringLiteral("mod");
const QString kLanguage = QStringLiteral("language");
const QString kTodayUsed = QStringLiteral("bugungeldi");

// A quota also covers the modes that share its card kind.
bool quotaCovers(const QString& quotaMode, const QString& mode)
{
    if (quotaMode == mode)
        return true;
    // Both names must contain the same card text: a quota with "aşk kartı" covers another mode
    // that contains it, but not one that contains only "dilek kartı".
    for (const char* card : {"aşk kartı", "günün kartı", "dilek kartı"})
        if (quotaMode.contains(QString::fromUtf8(card)) && mode.contains(QString::fromUtf8(card)))
            return true;
    return false;
}

// Blank text counts as 0, so a blank variable can be counted up from. Text that is no number, such
// as "abc", gives nullopt, and the caller then assigns instead of calculating.
std::optional<float> numberOrEmpty(const QString& text)
{
    if (text.trimmed().isEmpty())
        return 0.0f;
    bool ok = false;
    const float value = text.trimmed().toFloat(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

AnswerVariables::AnswerVariables(ChatFlow& flow, CurrentPlayerData& playerData,
                                 const PreferencesObject& preferences, const SaveData& saves,
                                 std::function<float(Currency)> balance)
    : m_flow(flow), m_playerData(playerData), m_preferences(preferences), m_saves(saves),
      m_balance(std::move(balance))
{}

// The balance is asked for at each check and not stored, so a charge made in between is seen.
bool AnswerVariables::affordable(float gold, float diamonds) const
{
    return m_balance(Currency::Gold) >= gold && m_balance(Currency::Diamonds) >= diamonds;
}

void AnswerVariables::countUse(const QString& mod)
{
    auto& uses = m_playerData.datas().bugunGelenMods;
    const auto found =
        std::find_if(uses.begin(), uses.end(), [&](const auto& use) { return use.mod == mod; });
    if (found == uses.end())
        uses.emplace_back(mod, 1);
    else
        *found = PlayerData::BugunGelenMod(mod, found->count + 1);
}

bool AnswerVariables::DegiskenleriKaydet(int type)
{
    // Read before the end mode is written, because the counter check at the end concerns the mode
    // the player was in when answering.
    const QString before = m_playerData.Mod();
    const SharedChat chat = m_flow.sohbet;
    if (chat && !chat->sohbetBitimModu.isEmpty())
        m_playerData.AddElementToChatVariableList(kMod, chat->sohbetBitimModu);

    bool redirected = false;
    // With -1 the settings are skipped, but the end mode above and the counter check below still
    // apply.
    if (chat && type >= 0 && type < static_cast<int>(chat->cevaplar.size())) {
        const OnlineCevapSohbetData& answer = chat->cevaplar[static_cast<size_t>(type)];
        const auto cost = answer.gerekenEnerjiKons;
        for (const auto& setting : answer.ayarlananDegiskenler) {
            const QString& name = setting.degiskenAdi;
            const QString& value = setting.degiskenDegeri;
            if (name == kMod) {
                const auto& quotas = m_preferences.gunlukModlarNew;
                if (quotas.empty()) {
                    m_playerData.datas().bugunGelenMods.emplace_back(value, 1);
                    m_playerData.AddElementToChatVariableList(kMod, value);
                    continue;
                }
                // The first quota that covers the mode wins, so the order of the list matters when
                // several match.
                const auto quota = std::find_if(quotas.begin(), quotas.end(), [&](const auto& entry) {
                    return quotaCovers(entry.mod, value);
                });
                if (quota == quotas.end()) {
                    // A mode without a quota is counted under its own name, but not limited.
                    countUse(value);
                    m_playerData.AddElementToChatVariableList(kMod, value);
                    continue;
                }
                auto& uses = m_playerData.datas().bugunGelenMods;
                if (uses.empty()) {
                    uses.emplace_back(quota->mod, 1);
                    m_playerData.AddElementToChatVariableList(kMod, value);
                    continue;
                }
                const auto used = std::find_if(uses.begin(), uses.end(),
                                               [&](const auto& use) { return use.mod == quota->mod; });
                // Compared before the new use is counted: with a countPlus of 2, a count of 0 or 1
                // lets the mode through, and at 2 "mod" gets the quota's mode with "bugungeldi"
                // appended.
                if (used != uses.end() && used->count >= quota->countPlus) {
                    m_playerData.AddElementToChatVariableList(kMod, quota->mod + kTodayUsed);
                    redirected = true;
                } else if (affordable(cost.enerji, cost.kons)) {
                    // Counted under the quota's own mode, so modes that it covers together use up
                    // one shared count.
                    countUse(quota->mod);
                    m_playerData.AddElementToChatVariableList(kMod, value);
                }
                continue;
            }
            if (setting.islem != Islem::esitleme) {
                // Calculates only when both sides read as numbers: "5" with toplama and "3" gives
                // "8". If either does not, control falls through to the plain assignment at the
                // end of the loop, and the operand replaces the old value.
                const auto current = numberOrEmpty(m_playerData.GetChatVariableValue(name));
                const auto operand = numberOrEmpty(value);
                if (current && operand) {
                    float result = *current;
                    switch (setting.islem) {
                    case Islem::toplama:
                        result = *current + *operand;
                        break;
                    case Islem::cikartma:
                        result = *current - *operand;
                        break;
                    case Islem::carpma:
                        result = *current * *operand;
                        break;
                    case Islem::bolme:
                        // Dividing by nothing leaves the variable as it was.
                        if (*operand == 0)
                            continue;
                        result = *current / *operand;
                        break;
                    case Islem::esitleme:
                        break;
                    }
                    // Seven significant digits without trailing zeros, so 8 is stored as "8"; ten
                    // million becomes "1e+07", which toFloat reads back.
                    m_playerData.AddElementToChatVariableList(name, QString::number(result, 'g', 7));
                    continue;
                }
            }
            if (name == kLanguage && setting.islem == Islem::esitleme) {
                // Must be compared before the new value is written below, or the two would be
                // equal. DeleteOnlineSohbetData runs even when the language stays the same.
                if (m_playerData.GetChatVariableValue(kLanguage) != value)
                    m_playerData.AddElementToChatVariableList("isLanguageChanged", "true");
                m_saves.DeleteOnlineSohbetData();
            }
            m_playerData.AddElementToChatVariableList(name, value);
        }
    }

    // A counter mode that reached its threshold hands over to its success mode, whatever was written before.
    const auto& counters = m_preferences.counterMods;
    if (std::any_of(counters.begin(), counters.end(),
                    [&](const auto& counter) { return counter.mod == before; })) {
        auto& levels = m_playerData.datas().counterModDatas;
        const auto level = std::find_if(levels.begin(), levels.end(),
                                        [&](const auto& entry) { return entry.mod == before; });
        if (level == levels.end()) {
            // A counter mode met for the first time only gets its entry at level 0; its threshold
            // is tested from the next answer on.
            levels.emplace_back(before, 0);
        } else {
            // -1 stands for no threshold at this level. With a threshold of 3, a modCounter of 2
            // changes nothing, while 3 raises the level by one and writes the success mode.
            const int threshold = m_preferences.GetModCounter(before, level->Value());
            if (threshold != -1 && m_flow.modCounter >= threshold) {
                // Looked up before the level is raised, since the success mode belongs to the
                // level just completed.
                const QString success = m_preferences.GetModCounterMod(before, level->Value());
                level->setValue(level->Value() + 1);
                m_playerData.AddElementToChatVariableList(kMod, success);
            }
        }
    }
    return redirected;
}

// Finds the first quota that lists the mode among its exceptedMods and lowers that quota's count,
// for example from 2 to 1. The entry is replaced in place and not erased, and a quota without a
// recorded use is left alone.
void AnswerVariables::gunlukModlarNewHaricTutKontrol(const QString& mod)
{
    const auto& quotas = m_preferences.gunlukModlarNew;
    const auto quota = std::find_if(quotas.begin(), quotas.end(), [&](const auto& entry) {
        return std::find(entry.exceptedMods.begin(), entry.exceptedMods.end(), mod) !=
               entry.exceptedMods.end();
    });
    if (quota == quotas.end())
        return;
    auto& uses = m_playerData.datas().bugunGelenMods;
    const auto used =
        std::find_if(uses.begin(), uses.end(), [&](const auto& use) { return use.mod == quota->mod; });
    if (used != uses.end())
        *used = PlayerData::BugunGelenMod(used->mod, used->count - 1);
}

} // namespace lurova
