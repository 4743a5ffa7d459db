/*
 * Looks up shipped clips by id and owns the sound objects from their start until they end.
 * PlaySound adds an object to the playing list, its finished signal moves it to the ended list,
 * and the next tick deletes it there.
 */
#include "core/sound/SoundManager.h"

#include "platform/FrameLoop.h"
#include "platform/ShippedFiles.h"

namespace lurova {

SoundDatabase::SoundDatabase(const ShippedFiles& shipped, std::vector<SoundDataElement> elements)
    : m_shipped(shipped), m_soundElements(std::move(elements))
{}

QString SoundDatabase::GetAudioClip(const QString& id) const
{
    const auto element =
        std::ranges::find_if(m_soundElements, [&](const SoundDataElement& each) { return each.id == id; });
    return element == m_soundElements.end() ? QString() : m_shipped.media(element->audioClip);
}

SoundManager::SoundManager(FrameLoop& loop, SoundDatabase database)
    : m_loop(loop), m_database(std::move(database))
{
    connect(&loop, &FrameLoop::ticked, this, [this] { m_ended.clear(); });
}

SoundManager::~SoundManager() = default;

QPointer<SoundObject> SoundManager::PlaySound(Sohbet::SohbetSoundData soundData,
                                              std::unique_ptr<AudioPlayer> clip)
{
    auto& sound = m_sounds.emplace_back(std::make_unique<SoundObject>(m_loop));
    // A plain pointer, because the reference into the vector goes stale if Init ends the sound at
    // once and bury erases its entry.
    SoundObject* object = sound.get();
    // Connected before Init, which would otherwise be able to finish unheard.
    connect(object, &SoundObject::finished, this, [this, object] { bury(object); });
    emit countChanged();
    object->Init(std::move(soundData), std::move(clip));
    return object->removed() ? nullptr : object;
}

void SoundManager::StopAllSound()
{
    for (const auto& sound : m_sounds)
        sound->StopSound();
}

void SoundManager::bury(SoundObject* sound)
{
    const auto found = std::ranges::find_if(m_sounds, [&](const auto& each) { return each.get() == sound; });
    if (found == m_sounds.end())
        return;
    // Ownership moves out before the erase, or the object would be deleted while it is still
    // emitting.
    m_ended.push_back(std::move(*found));
    m_sounds.erase(found);
    emit countChanged();
}

} // namespace lurova
