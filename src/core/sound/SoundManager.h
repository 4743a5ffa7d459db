// Plays the chats' sounds, each as a sound object of its own, and stops them all with a fade.
#pragma once

#include "core/sound/SoundObject.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace lurova {

class Audio;
class ShippedFiles;

// The sounds that ship with the app, by id.
class SoundDatabase {
public:
    struct SoundDataElement {
        QString id;
        // The base name of a file under the shipped media.
        QString audioClip;
    };

    SoundDatabase(const ShippedFiles& shipped, std::vector<SoundDataElement> elements);

    // The file of the first element with that id, or empty.
    QString GetAudioClip(const QString& id) const;

private:
    const ShippedFiles& m_shipped;
    std::vector<SoundDataElement> m_soundElements;
};

class SoundManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int playing READ count NOTIFY countChanged)

public:
    SoundManager(FrameLoop& loop, SoundDatabase database);
    ~SoundManager() override;

    // The object lives until its clip ends or it fades out; the pointer then turns null.
    QPointer<SoundObject> PlaySound(Sohbet::SohbetSoundData soundData, std::unique_ptr<AudioPlayer> clip);
    Q_INVOKABLE void StopAllSound();

    const SoundDatabase& database() const { return m_database; }
    int count() const { return static_cast<int>(m_sounds.size()); }

signals:
    void countChanged();

private:
    void bury(SoundObject* sound);

    FrameLoop& m_loop;
    SoundDatabase m_database;
    std::vector<std::unique_ptr<SoundObject>> m_sounds;
    // Ended sounds wait here for the next frame, as they end inside their own routines.
    std::vector<std::unique_ptr<SoundObject>> m_ended;
};

} // namespace lurova
