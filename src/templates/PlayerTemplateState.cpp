/*
 * Answers the engine's look-ups from the player's records and copies the shipped defaults into the
 * engine's own form. A name look-up goes through a hash of positions, kept for each of the two
 * variable lists and rebuilt when the list no longer fits it. These hashes change inside const
 * methods without a lock, so look-ups on one object must not overlap between threads. Balances and
 * saved texts are read afresh on each call.
 */
#include "templates/PlayerTemplateState.h"

namespace lurova {
namespace {

template <class List>
std::optional<StoredVariable> find(const List& list, const QString& name, auto& positions)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        // An unchanged address and length let the positions be reused; the second attempt always
        // rebuilds them.
        if (positions.entries != list.data() || positions.size != list.size() || attempt > 0) {
            positions.first.clear();
            for (size_t at = 0; at < list.size(); ++at)
                if (!positions.first.contains(list[at].degiskenAdi))
                    positions.first.insert(list[at].degiskenAdi, int(at));
            positions.entries = list.data();
            positions.size = list.size();
        }
        const auto found = positions.first.constFind(name);
        if (found == positions.first.cend())
            return std::nullopt;
        // A list replaced in place by one of the same length shows here, and the positions are taken again.
        if (list[size_t(*found)].degiskenAdi == name)
            return StoredVariable{*found, list[size_t(*found)].degiskenDegeri};
    }
    return std::nullopt;
}

// The balances, readings and lists are read where the records carry them.
float goldOf(const auto& record)
{
    // The check is made at compile time. It needs the `auto` parameter: only in a template is the
    // branch that names a missing field dropped instead of failing to compile.
    if constexpr (requires { record.energy; })
        return record.energy;
    else
        return 0;
}

float diamondsOf(const auto& record)
{
    if constexpr (requires { record.konsantrasyon; })
        return record.konsantrasyon;
    else
        return 0;
}

// An empty optional means that no list has this name or that the record type has no lists; a list
// that exists without entries gives an empty vector. The first list of that name counts.
std::optional<std::vector<SavedText>> savedTextsOf(const auto& record, const QString& listName)
{
    if constexpr (requires { record.renderedTexts; }) {
        for (const auto& list : record.renderedTexts) {
            if (list.name != listName)
                continue;
            std::vector<SavedText> texts;
            for (const auto& entry : list.renderedTexts)
                texts.push_back(SavedText{entry.text, entry.photoId});
            return texts;
        }
    }
    return std::nullopt;
}

TemplateDefaults defaultsOf(const auto& defaults)
{
    TemplateDefaults result;
    for (const auto& variable : defaults.degiskenler)
        result.variables.push_back({variable.degiskenAdi, variable.degiskenDegeri});
    // One check on randomButtonlar covers the not-found texts too, so a type that has the first
    // field must have all of them.
    if constexpr (requires { defaults.randomButtonlar; }) {
        for (const auto& list : defaults.randomButtonlar)
            result.randomLists.push_back(
                {list.butonAdi, QStringList(list.butonIcerigi.begin(), list.butonIcerigi.end())});
        for (const auto& text : defaults.modaGoreHafizaMetniBulunamadiAciklama)
            result.notFoundTexts.push_back({text.mod, text.standartAciklama});
        result.notFoundText = defaults.defaultHafizaMetniBulunamadiAciklama;
    }
    return result;
}

} // namespace

// Both objects are held by reference and must outlive this one; later changes to them show in the
// next call.
PlayerTemplateState::PlayerTemplateState(const CurrentPlayerData& player,
                                         const LocalizationManagerLurova& language)
    : m_player(player), m_language(language)
{}

std::optional<StoredVariable> PlayerTemplateState::savedVariable(const QString& name) const
{
    // Each list has its own positions; sharing one set would force a rebuild whenever look-ups
    // switch lists.
    return find(m_player.datas().chatDegiskenleri, name, m_saved);
}

std::optional<StoredVariable> PlayerTemplateState::deviceVariable(const QString& name) const
{
    return find(m_player.localPlayerDatas().yerelChatDegiskenleri, name, m_device);
}

float PlayerTemplateState::gold() const
{
    return goldOf(m_player.datas());
}

float PlayerTemplateState::diamonds() const
{
    return diamondsOf(m_player.datas());
}

std::optional<std::vector<SavedText>> PlayerTemplateState::savedTexts(const QString& listName) const
{
    return savedTextsOf(m_player.datas(), listName);
}

TemplateDefaults templateDefaultsOf(const DefaultVariables& defaults)
{
    return defaultsOf(defaults);
}

} // namespace lurova
