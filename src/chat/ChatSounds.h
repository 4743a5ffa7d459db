// The sound of a chat: fetched from storage when the chat starts, loaded, and handed to the first persona
// bubble that follows, which plays it.
#pragma once

#include "model/Sohbet.h"
#include "platform/Routine.h"

#include <QObject>

#include <functional>
#include <memory>

namespace lurova {

class AudioPlayer;
class ChatManager;

class ChatSounds : public QObject {
    Q_OBJECT

public:
    struct Services {
        // Fetches a stored file to a local path; the completion gets an error text, empty on success.
        std::function<void(const QString& stored, const QString& local, QObject* owner,
                           std::function<void(const QString& error)> done)>
            download;
        std::function<QString(const QString& name)> localPath;
        std::function<std::unique_ptr<AudioPlayer>(const QString& path)> open;
        // Silences every sound that plays, for a chat whose sound is "stop".
        std::function<void()> stopAll;
    };

    ChatSounds(ChatManager& chat, Services services);
    ~ChatSounds() override;

    // Fetches "Sounds/" + the id + the extension; the id is a plain file name or nothing is fetched.
    void DownloadSoundFile(const QString& fileName, const QString& extension);
    Routine SoundPlayRoutine(QString filePath);
    Routine removeLater(QString filePath);
    // The loaded clip goes to the bubble that asks first.
    std::unique_ptr<AudioPlayer> takeClip();
    bool hasClip() const { return m_downloadedAudioClip != nullptr; }

private:
    ChatManager& m_chat;
    Services m_services;
    std::unique_ptr<AudioPlayer> m_downloadedAudioClip;
    RoutineSlot m_loading;
    RoutineGroup m_removals;
};

} // namespace lurova
