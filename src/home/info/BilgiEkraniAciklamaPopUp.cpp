/*
 * Picks a random explanation for one profile field, fills in its template and shows it until a
 * timer or a second press hides it. start() has to run first, since it fills m_data with the
 * variants still unused. SetActive with a key takes a variant out of m_data, saves the rest and
 * hands over to SetActive(bool), the one place that changes m_isActive and restarts the timer.
 * When a field has nothing left to offer, the whole of m_data is cloned again from the settings in
 * the current language.
 */
#include "home/info/BilgiEkraniAciklamaPopUp.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "templates/ChatVariables.h"

namespace lurova {

namespace BilgiEkraniAciklamaPopUpExtenstion {

Array<Aciklama> CloneAciklamlar(const Array<Aciklama>& aciklamalar, Language language)
{
    Array<Aciklama> copies;
    for (const Aciklama& source : aciklamalar) {
        Aciklama copy;
        copy.degisken = source.degisken;
        copy.Text(language) = source.Text(language);
        copies.push_back(std::move(copy));
    }
    return copies;
}

AciklamaPopUpData Clone(const AciklamaPopUpData& data, Language language)
{
    AciklamaPopUpData copy;
    for (auto field :
         {&AciklamaPopUpData::dogumTarihi, &AciklamaPopUpData::cinsiyet, &AciklamaPopUpData::medeniDurum,
          &AciklamaPopUpData::meslek, &AciklamaPopUpData::dogumSaati, &AciklamaPopUpData::dogumYeri,
          &AciklamaPopUpData::burc, &AciklamaPopUpData::gezegen, &AciklamaPopUpData::yukselen,
          &AciklamaPopUpData::ayburcu})
        copy.*field = CloneAciklamlar(data.*field, language);
    return copy;
}

} // namespace BilgiEkraniAciklamaPopUpExtenstion

namespace {

using Data = BilgiEkraniSettings::AciklamaPopUpData;

// Serves both the key lookup and the emptiness test. Clone keeps its own list of the same ten
// members, so a new field has to be added in both places, or it stays empty after a rebuild.
const std::pair<const char*, Array<BilgiEkraniSettings::Aciklama> Data::*> kFields[] = {
    {"dogumTarihi", &Data::dogumTarihi},
    {"cinsiyet", &Data::cinsiyet},
    {"medeniDurum", &Data::medeniDurum},
    {"meslek", &Data::meslek},
    {"dogumSaati", &Data::dogumSaati},
    {"dogumYeri", &Data::dogumYeri},
    {"burc", &Data::burc},
    {"gezegen", &Data::gezegen},
    {"yukselen", &Data::yukselen},
    {"ayburcu", &Data::ayburcu},
};

} // namespace

BilgiEkraniAciklamaPopUp::BilgiEkraniAciklamaPopUp(const BilgiEkraniSettings& settings,
                                                   const CurrentPlayerData& player,
                                                   const LocalizationManagerLurova& language,
                                                   const ChatVariables& templates, const SaveData& saves,
                                                   FrameLoop& loop, Random& random)
    : m_settings(settings), m_player(player), m_language(language), m_templates(templates), m_saves(saves),
      m_loop(loop), m_random(random)
{}

BilgiEkraniAciklamaPopUp::Field BilgiEkraniAciklamaPopUp::fieldOf(const QString& key)
{
    for (const auto& [name, field] : kFields)
        if (key == QLatin1String(name))
            return field;
    // A null member pointer marks an unknown key; SetActive then leaves the bubble as it is.
    return nullptr;
}

void BilgiEkraniAciklamaPopUp::start()
{
    if (auto stored = m_saves.LoadObject<Data>(kStateFile))
        m_data = std::move(*stored);
    else
        m_data = {};
    // The test counts entries, not their texts: an entry whose variants are used up still makes
    // the state non-empty, and SetActive deals with it later.
    if (isEmpty())
        rebuild();
}

bool BilgiEkraniAciklamaPopUp::isEmpty() const
{
    for (const auto& [name, field] : kFields)
        if (!(m_data.*field).empty())
            return false;
    return true;
}

void BilgiEkraniAciklamaPopUp::rebuild()
{
    m_data = BilgiEkraniAciklamaPopUpExtenstion::Clone(m_settings.aciklamaPopUp, m_language.language());
}

BilgiEkraniSettings::Aciklama* BilgiEkraniAciklamaPopUp::pick(Array<BilgiEkraniSettings::Aciklama>& field)
{
    // The shuffle reorders m_data itself and makes the choice random among several entries whose
    // condition holds. The returned pointer points into this list, so it is of no use after a
    // rebuild.
    BilgiEkraniAciklamaPopUpExtenstion::Shuffle(field, m_random);
    BilgiEkraniSettings::Aciklama* fallback = nullptr;
    for (auto& aciklama : field) {
        if (aciklama.Text(m_language.language()).empty())
            continue;
        const auto& condition = aciklama.degisken;
        // An unconditional entry does not end the search, because a matching conditional one goes
        // first: with the order unconditional A, matching B, the result is B.
        if (condition.degiskenAdi.isEmpty())
            fallback = &aciklama;
        else if (m_player.GetChatVariableValue(condition.degiskenAdi) == condition.degiskenDegeri)
            return &aciklama;
    }
    return fallback;
}

void BilgiEkraniAciklamaPopUp::SetActiveWithKey(const QString& aciklamaKey)
{
    if (aciklamaKey != m_currentKey) {
        SetActive(true, aciklamaKey);
        return;
    }
    // The lambda takes the object as a parameter instead of capturing it: a parameter is kept in
    // the coroutine's frame, while captures would be gone with the temporary lambda at the first
    // suspension.
    m_deactivateDelay.start([](BilgiEkraniAciklamaPopUp* self) -> Routine {
        co_await self->m_loop.endOfFrame();
        self->SetActive(false);
    }(this));
}

void BilgiEkraniAciklamaPopUp::SetActive(bool active, const QString& aciklamaKey)
{
    const Field field = fieldOf(aciklamaKey);
    if (!field)
        return;
    BilgiEkraniSettings::Aciklama* chosen = pick(m_data.*field);
    if (!chosen) {
        // A field with no authored entries leaves here, since a rebuild would bring back the used
        // variants of the other fields and still yield nothing.
        if ((m_settings.aciklamaPopUp.*field).empty())
            return;
        // Every variant this user can see is used up: all fields start again from the authored texts.
        rebuild();
        chosen = pick(m_data.*field);
        if (!chosen)
            return;
    }
    auto& variants = chosen->Text(m_language.language());
    // pick skips entries without texts in this language, so the list holds at least one variant
    // here.
    const int index = m_random.integer(0, static_cast<qint64>(variants.size()));
    // The text is rendered before the erase, which moves the later variants down: after index 1 of
    // 3 is erased, the former third one stands at 1.
    m_text = m_templates.OrtakButonlar(variants[index]);
    variants.erase(variants.begin() + index);
    if (!m_saves.SaveObject(kStateFile, m_data))
        qWarning().noquote() << "The explanations' state could not be saved.";
    // Set before the call below, so that the one changed signal announces text, key and visibility
    // together.
    m_currentKey = aciklamaKey;
    SetActive(active);
}

void BilgiEkraniAciklamaPopUp::SetActive(bool active)
{
    // Stopping the old timer first gives a newly chosen field its full duration instead of the
    // rest of the previous one's.
    m_deactivateDelay.stop();
    m_isActive = active;
    if (!active)
        m_currentKey.clear();
    else
        m_deactivateDelay.start(deactivateDelay());
    emit changed();
}

Routine BilgiEkraniAciklamaPopUp::deactivateDelay()
{
    co_await m_loop.seconds(kDuration);
    SetActive(false);
}

} // namespace lurova
