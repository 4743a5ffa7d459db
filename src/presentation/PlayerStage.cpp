/*
 * Answers the chat bubbles' questions and requests by passing each to an engine callback, the
 * player's record, a currency bar or the sound system. Every engine callback may be empty, so it
 * is tested before the call and a neutral answer stands in: false, zero, an empty list or a null
 * chat. Sounds take the longest path, from a clip in hand or downloaded, to a shipped file, to the
 * sound manager.
 */
#include "presentation/PlayerStage.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/economy/EnergyManager.h"
#include "core/sound/SoundManager.h"
#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Random.h"

#include <QDebug>

namespace lurova {

namespace {

void noEngine(const char* what)
{
    qInfo().noquote() << "No chat engine takes" << what;
}

} // namespace

// The collaborators are held by reference and must outlive the stage; only the inbox settings are
// moved in and owned.
PlayerStage::PlayerStage(CurrentPlayerData& player, const LocalizationManagerLurova& language,
                         EnergyManager& gold, EnergyManager& diamonds, BilgiEkraniSettings::Inbox inbox,
                         const Clock& clock, Random& random, SoundManager& sounds, Audio& audio)
    : m_player(player), m_language(language), m_gold(gold), m_diamonds(diamonds), m_inbox(std::move(inbox)),
      m_clock(clock), m_random(random), m_sounds(sounds), m_audio(audio)
{}

SharedChat PlayerStage::currentChat() const
{
    // The fallback is the chat last passed to shown(), which is null until the first one.
    return engine.currentChat ? engine.currentChat() : shownChat;
}

std::vector<SharedChat> PlayerStage::appendedChats() const
{
    return engine.appendedChats ? engine.appendedChats() : std::vector<SharedChat>{};
}

double PlayerStage::sohbetTimer() const
{
    return engine.sohbetTimer ? engine.sohbetTimer() : 0;
}

bool PlayerStage::isWaitingForGptResponse() const
{
    // False means either that no engine is there or that it is not waiting; callers cannot tell
    // the two apart.
    return engine.isWaitingForGptResponse && engine.isWaitingForGptResponse();
}

bool PlayerStage::isCreatingBubbles() const
{
    return engine.isCreatingBubbles && engine.isCreatingBubbles();
}

void PlayerStage::setOtomatikOdak(bool paused)
{
    // The flag is kept before the engine is asked, so it holds the last wish even when no engine
    // takes it.
    otomatikOdak = paused;
    if (engine.setOtomatikOdak)
        engine.setOtomatikOdak(paused);
}

double PlayerStage::aiMessageDelay() const
{
    // A negative delay counts as none: -0.5 gives 0, so a caller can wait for the result as it is.
    return engine.aiMessageDelay ? std::max(0.0, engine.aiMessageDelay()) : 0;
}

std::vector<SharedChat> PlayerStage::tarotSohbetleri() const
{
    return engine.tarotSohbetleri ? engine.tarotSohbetleri() : std::vector<SharedChat>{};
}

void PlayerStage::clearTarotSohbetleri()
{
    if (engine.clearTarotSohbetleri)
        engine.clearTarotSohbetleri();
}

void PlayerStage::inboxChanged()
{
    if (engine.inboxChanged)
        engine.inboxChanged();
}

QString PlayerStage::variable(const QString& name) const
{
    return m_player.GetChatVariableValue(name);
}

void PlayerStage::setVariable(const QString& name, const QString& value)
{
    m_player.AddElementToChatVariableList(name, value);
}

bool PlayerStage::isTurkish() const
{
    return m_language.IsTurkish();
}

float PlayerStage::gold() const
{
    return m_gold.balance();
}

float PlayerStage::diamonds() const
{
    return m_diamonds.balance();
}

// The amounts are added, not subtracted, so a price is passed as a negative number: charge(-5, 0)
// takes 5 gold.
void PlayerStage::charge(float gold, float diamonds)
{
    // Each currency has its own manager and its own argument position in AddEnergy; an amount of
    // zero leaves its bar untouched.
    if (gold != 0)
        m_gold.AddEnergy(gold, 0, false);
    if (diamonds != 0)
        m_diamonds.AddEnergy(0, diamonds, false);
}

void PlayerStage::ClickAnswerBubble(SharedChat next, int bubbleType, int textVariation, bool replyBubble)
{
    if (!engine.clickAnswerBubble)
        return noEngine("an answer");
    engine.clickAnswerBubble(std::move(next), bubbleType, textVariation, replyBubble);
}

void PlayerStage::ClickVirtualButton(const QString& mod)
{
    // Without an engine the mode is still written to the "mod" variable, which is where the saving
    // of a message reads it. With an engine nothing is written here.
    if (!engine.clickVirtualButton) {
        setVariable("mod", mod);
        return noEngine("a mode");
    }
    engine.clickVirtualButton(mod);
}

SharedChat PlayerStage::nextChatOf(const OnlineCevapSohbetData& answer) const
{
    return engine.nextChatOf ? engine.nextChatOf(answer) : nullptr;
}

void PlayerStage::OzelFonksiyonlar(const QString& key)
{
    if (!engine.ozelFonksiyonlar)
        return noEngine("a special function");
    engine.ozelFonksiyonlar(key);
}

// False covers a missing engine as well as a refusal. The bubble that asked then calls
// aiRequestFailed.
bool PlayerStage::requestAiAnswer(const QString& marker, const QString& text, SpeechBubbleLeft* bubble)
{
    return engine.requestAiAnswer && engine.requestAiAnswer(marker, text, bubble);
}

void PlayerStage::aiRequestFailed()
{
    if (engine.aiRequestFailed)
        engine.aiRequestFailed();
}

bool PlayerStage::requestAiInboxAnswer(const QString& marker, const QString& text, RenderedText::Entry entry)
{
    return engine.requestAiInboxAnswer && engine.requestAiInboxAnswer(marker, text, std::move(entry));
}

PlayerData& PlayerStage::record()
{
    return m_player.datas();
}

Moment PlayerStage::now() const
{
    // The language travels with the time, so the two are read together for each moment.
    return {m_clock.now(), m_language.language()};
}

double PlayerStage::random()
{
    return m_random.unit();
}

SoundObject* PlayerStage::playChatSound()
{
    // The chat is fetched once and held for the whole method, so the clip and the sound data
    // belong to the same chat.
    const SharedChat chat = currentChat();
    if (!chat || chat->soundData.id.isEmpty())
        return nullptr;
    // The engine's downloaded clip, or else a sound that ships under that id.
    std::unique_ptr<AudioPlayer> clip =
        engine.takeDownloadedAudioClip ? engine.takeDownloadedAudioClip() : nullptr;
    // An id without a shipped file gives an empty path, and then no clip is opened and the result
    // is null.
    if (!clip) {
        const QString path = m_sounds.database().GetAudioClip(chat->soundData.id);
        if (!path.isEmpty())
            clip = m_audio.open(path);
    }
    if (!clip)
        return nullptr;
    return m_sounds.PlaySound(chat->soundData, std::move(clip)).data();
}

// Works from the sound data it is given, not from the current chat, so an older bubble can play
// again after the chat has moved on. The engine's downloaded clip is not asked for here.
SoundObject* PlayerStage::replayChatSound(const Sohbet::SohbetSoundData& sound,
                                          std::unique_ptr<AudioPlayer> clip)
{
    // The clip of the first play, given back when it ended; else a sound that ships under that id.
    if (!clip) {
        const QString path = m_sounds.database().GetAudioClip(sound.id);
        if (!path.isEmpty())
            clip = m_audio.open(path);
    }
    if (!clip)
        return nullptr;
    return m_sounds.PlaySound(sound, std::move(clip)).data();
}

} // namespace lurova
