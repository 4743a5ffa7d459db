#include "chat/ChatSounds.h"

#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/SafeNames.h"

#include <QDebug>
#include <QFile>

namespace lurova {
namespace {

// The player reads the file while it loads, so the download goes a while after.
constexpr double kLoadSeconds = 10;
// A player that says neither yes nor no about the file by then gets the clip all the same.
constexpr double kLoadWait = 5;
const QString kCannotOpen = QStringLiteral("the downloaded file cannot be opened as a sound");

} // namespace

ChatSounds::ChatSounds(ChatManager& chat, Services services) : m_chat(chat), m_services(std::move(services))
{}

ChatSounds::~ChatSounds() = default;

void ChatSounds::DownloadSoundFile(const QString& fileName, const QString& extension)
{
    ChatFlow& flow = m_chat.flow();
    // A sound id names a file of the sound folder, never a path.
    if (!isPlainFileName(fileName + extension) || !m_services.download) {
        qWarning().noquote() << "Ses dosyasi adi gecersiz:" << fileName;
        m_downloadedAudioClip.reset();
        flow.waitingForOnlineSoundDownload = false;
        return;
    }
    const QString local = m_services.localPath(fileName + extension);
    m_services.download("Sounds/" + fileName + extension, local, this, [this, local](const QString& error) {
        if (error.isEmpty()) {
            qInfo().noquote() << "Download finished.";
            m_loading.start(SoundPlayRoutine(local));
        } else {
            m_downloadedAudioClip.reset();
            m_chat.flow().waitingForOnlineSoundDownload = false;
        }
    });
}

Routine ChatSounds::SoundPlayRoutine(QString filePath)
{
    ChatFlow& flow = m_chat.flow();
    const CurrentPlayerData& store = m_chat.services().playerData;
    const auto& tamuaOpen = m_chat.readingHooks.tamuaOpen;
    co_await m_chat.services().loop.until([&flow, &store, &tamuaOpen] {
        return !flow.otomatikOdak || store.Mod() == "tamua" || (tamuaOpen && tamuaOpen());
    });
    std::unique_ptr<AudioPlayer> clip = m_services.open ? m_services.open(filePath) : nullptr;
    if (clip) {
        AudioPlayer& loading = *clip;
        co_await m_chat.services().loop.until(
            [&loading] { return loading.length().has_value() || !loading.error().isEmpty(); }, kLoadWait);
    }
    const QString error = !clip ? kCannotOpen : clip->error();
    if (error.isEmpty()) {
        m_downloadedAudioClip = std::move(clip);
        m_removals.start(removeLater(filePath));
    } else {
        // The file stays; the next fetch of the same sound writes over it.
        m_downloadedAudioClip.reset();
        qWarning().noquote() << QStringLiteral("Ses dosyası çalınamadı: ") + error;
    }
    flow.waitingForOnlineSoundDownload = false;
}

Routine ChatSounds::removeLater(QString filePath)
{
    co_await m_chat.services().loop.seconds(kLoadSeconds);
    QFile::remove(filePath);
}

std::unique_ptr<AudioPlayer> ChatSounds::takeClip()
{
    return std::move(m_downloadedAudioClip);
}

} // namespace lurova
