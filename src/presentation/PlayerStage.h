// The chat's pictures over the real player state and currency bars. What only the chat engine can do comes
// through `Engine`, which the engine fills when it is built; until then those calls are logged and dropped.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "presentation/ChatStage.h"

#include <functional>

namespace lurova {

class Audio;
class Clock;
class CurrentPlayerData;
class EnergyManager;
class LocalizationManagerLurova;
class Random;
class SoundManager;

class PlayerStage final : public ChatStage {
public:
    struct Engine {
        std::function<SharedChat()> currentChat;
        std::function<std::vector<SharedChat>()> appendedChats;
        std::function<double()> sohbetTimer;
        std::function<bool()> isWaitingForGptResponse;
        std::function<bool()> isCreatingBubbles;
        std::function<void(bool)> setOtomatikOdak;
        std::function<void(SharedChat, int, int, bool)> clickAnswerBubble;
        std::function<void(const QString&)> clickVirtualButton;
        std::function<SharedChat(const OnlineCevapSohbetData&)> nextChatOf;
        std::function<void(const QString&)> ozelFonksiyonlar;
        std::function<bool(const QString&, const QString&, SpeechBubbleLeft*)> requestAiAnswer;
        std::function<void()> aiRequestFailed;
        std::function<bool(const QString&, const QString&, RenderedText::Entry)> requestAiInboxAnswer;
        // The clip that the engine downloaded for the current chat.
        std::function<std::unique_ptr<AudioPlayer>()> takeDownloadedAudioClip;
        // The engine's pending bubble delay, in seconds.
        std::function<double()> aiMessageDelay;
        // The cards' chats of the tarot reading being told, and their end.
        std::function<std::vector<SharedChat>()> tarotSohbetleri;
        std::function<void()> clearTarotSohbetleri;
        // The tarot settings' card-pick modes.
        std::function<CardPickModes()> cardPickModes;
        // The chat screen's strip of waiting readings rebuilds itself; set by the inbox.
        std::function<void()> inboxChanged;
    };

    PlayerStage(CurrentPlayerData& player, const LocalizationManagerLurova& language, EnergyManager& gold,
                EnergyManager& diamonds, BilgiEkraniSettings::Inbox inbox, const Clock& clock, Random& random,
                SoundManager& sounds, Audio& audio);

    Engine engine;
    // The photos kept from the last photo reading; set by the presentation.
    std::function<QStringList(const QString& mod)> readingPhotos;
    // The last chat shown, for an engine that is not there yet.
    SharedChat shownChat;
    bool otomatikOdak = false;

    SharedChat currentChat() const override;
    std::vector<SharedChat> appendedChats() const override;
    double sohbetTimer() const override;
    bool isWaitingForGptResponse() const override;
    bool isCreatingBubbles() const override;
    void setOtomatikOdak(bool paused) override;
    double aiMessageDelay() const override;
    std::vector<SharedChat> tarotSohbetleri() const override;
    void clearTarotSohbetleri() override;
    QStringList takeReadingPhotos(const QString& mod) override
    {
        return readingPhotos ? readingPhotos(mod) : QStringList();
    }
    CardPickModes cardPickModes() const override
    {
        return engine.cardPickModes ? engine.cardPickModes() : CardPickModes{};
    }
    QString variable(const QString& name) const override;
    void setVariable(const QString& name, const QString& value) override;
    bool isTurkish() const override;
    float gold() const override;
    float diamonds() const override;
    void charge(float gold, float diamonds) override;
    void ClickAnswerBubble(SharedChat next, int bubbleType, int textVariation, bool replyBubble) override;
    void ClickVirtualButton(const QString& mod) override;
    SharedChat nextChatOf(const OnlineCevapSohbetData& answer) const override;
    void OzelFonksiyonlar(const QString& key) override;
    bool requestAiAnswer(const QString& marker, const QString& text, SpeechBubbleLeft* bubble) override;
    void aiRequestFailed() override;
    bool requestAiInboxAnswer(const QString& marker, const QString& text, RenderedText::Entry entry) override;
    PlayerData& record() override;
    const BilgiEkraniSettings::Inbox& inboxSettings() const override { return m_inbox; }
    Moment now() const override;
    double random() override;
    void shown(const SharedChat& chat) override { shownChat = chat; }
    SoundObject* playChatSound() override;
    SoundObject* replayChatSound(const Sohbet::SohbetSoundData& sound,
                                 std::unique_ptr<AudioPlayer> clip) override;
    void inboxChanged() override;

private:
    CurrentPlayerData& m_player;
    const LocalizationManagerLurova& m_language;
    EnergyManager& m_gold;
    EnergyManager& m_diamonds;
    BilgiEkraniSettings::Inbox m_inbox;
    const Clock& m_clock;
    Random& m_random;
    SoundManager& m_sounds;
    Audio& m_audio;
};

} // namespace lurova
