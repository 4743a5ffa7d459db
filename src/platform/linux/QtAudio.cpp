/*
 * Plays sound in two ways: clips through a player that the caller owns, and short effects from WAV
 * files read whole into memory. Each effect gets a sink under one shared parent object, whose
 * number of children limits how many sound at once, and a timer deletes the sink when its sound is
 * over. Without a sound card effects are skipped and clips report a length of zero.
 */
#include "platform/linux/QtAudio.h"

#include "platform/Files.h"
#include "platform/ShippedFiles.h"

#include <QAudioOutput>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QtEndian>

namespace lurova {
namespace {

// Effects are plain mono 16-bit WAV files, as tools/media writes them.
constexpr int kWavHeaderBytes = 44;
constexpr int kWavRateOffset = 24;
constexpr int kMostEffectsAtOnce = 12;
constexpr int kDrainMilliseconds = 500;

bool hasSoundCard()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

class QtAudioPlayer final : public AudioPlayer {
public:
    explicit QtAudioPlayer(const QString& path)
    {
        // With no card m_output stays null, which setVolume and length test for.
        if (hasSoundCard()) {
            m_output = std::make_unique<QAudioOutput>();
            m_player.setAudioOutput(m_output.get());
        }
        m_player.setSource(QUrl::fromLocalFile(path));
    }

    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setPitch(double pitch) override { m_player.setPlaybackRate(pitch); }
    void setLooping(bool looping) override { m_player.setLoops(looping ? QMediaPlayer::Infinite : 1); }

    void setVolume(double volume) override
    {
        if (m_output)
            m_output->setVolume(static_cast<float>(volume));
    }

    std::optional<double> length() const override
    {
        // Without a sound card nothing is heard, so the clip is over at once.
        if (!m_output)
            return 0.0;
        if (m_player.mediaStatus() == QMediaPlayer::InvalidMedia)
            return 0.0;
        if (m_player.duration() > 0)
            return static_cast<double>(m_player.duration()) / 1000;
        // The duration is 0 until the media has loaded. Without an error the length is therefore
        // unknown and empty; after an error it is zero, so a caller does not wait for it.
        return m_player.error() == QMediaPlayer::NoError ? std::nullopt : std::optional(0.0);
    }

    QString error() const override
    {
        return m_player.error() == QMediaPlayer::NoError ? QString() : m_player.errorString();
    }

private:
    // Declared before the player and so destroyed after it: the output outlives the player that
    // uses it.
    std::unique_ptr<QAudioOutput> m_output;
    QMediaPlayer m_player;
};

} // namespace

std::unique_ptr<AudioPlayer> QtAudio::open(const QString& path)
{
    return std::make_unique<QtAudioPlayer>(path);
}

void QtAudio::playEffect(const QString& name, double volume, double pitch)
{
    // Only sinks are direct children here, since each buffer belongs to its sink, so the count is
    // that of the effects not yet deleted.
    if (m_effects.children().size() >= kMostEffectsAtOnce || !hasSoundCard())
        return;
    // An absent result becomes an empty array, which the size test below turns away.
    const QByteArray wav = readFile(m_files.media(name)).value_or("");
    if (wav.size() <= kWavHeaderBytes || !wav.startsWith("RIFF"))
        return;

    // Playing the samples at another rate is what changes the pitch.
    QAudioFormat format;
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    // A file at 44100 Hz with a pitch of 1.5 plays at 66150 Hz, higher and shorter.
    format.setSampleRate(qRound(qFromLittleEndian<qint32>(wav.constData() + kWavRateOffset) * pitch));

    auto* sink = new QAudioSink(format, &m_effects);
    // As a child of the sink the buffer lives exactly as long as playback needs it.
    auto* samples = new QBuffer(sink);
    samples->setData(wav.mid(kWavHeaderBytes));
    samples->open(QIODevice::ReadOnly);
    sink->setVolume(volume);
    sink->start(samples);

    // Microseconds become milliseconds. At 44100 Hz, 88200 bytes last 1000 ms, so the sink goes
    // after 1500 ms; the margin lets the last samples drain. The rate already includes the pitch.
    const auto milliseconds = format.durationForBytes(static_cast<qint32>(samples->size())) / 1000;
    QTimer::singleShot(static_cast<int>(milliseconds) + kDrainMilliseconds, sink, &QObject::deleteLater);
}

} // namespace lurova
