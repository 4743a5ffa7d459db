// What the chat's pictures ask of the chat engine and the services around it. The engine's side implements
// it; tests drive the bubbles through a fake.
#pragma once

#include "model/BilgiEkraniSettings.h"
#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
#include "model/RenderedText.h"
#include "platform/Audio.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace lurova {

class SoundObject;
class SpeechBubbleLeft;

class ChatStage {
public:
    virtual ~ChatStage() = default;

    // The chat being shown, and the chats whose texts are appended to it (the combined modes); may be null.
    virtual SharedChat currentChat() const = 0;
    virtual std::vector<SharedChat> appendedChats() const = 0;
    // The chat's timer, counting down in seconds; 0 when it has none.
    virtual double sohbetTimer() const = 0;
    virtual bool isWaitingForGptResponse() const = 0;
    virtual bool isCreatingBubbles() const = 0;
    // Set while a panel takes the whole screen: timers stand still.
    virtual void setOtomatikOdak(bool paused) = 0;
    // Seconds a saved message waits before it is written (the AI answer may fill it meanwhile).
    virtual double aiMessageDelay() const { return 0; }
    // The tarot reading's card-pick modes of the love, day and wish cards, whose quotas count every mode of
    // their card word.
    struct CardPickModes {
        QString ask, gunun, dilek;
    };
    virtual CardPickModes cardPickModes() const { return {}; }
    // The tarot chats drawn for the current message, for the saved entry's pictures.
    virtual std::vector<SharedChat> tarotSohbetleri() const { return {}; }
    virtual void clearTarotSohbetleri() {}
    // The ids of the photos kept from the photo reading that led to `mod`, for the message that saves its
    // reading; taken once, empty for any other mode.
    virtual QStringList takeReadingPhotos(const QString& mod)
    {
        (void)mod;
        return {};
    }

    // The chat variable, and a saved write of one.
    virtual QString variable(const QString& name) const = 0;
    virtual void setVariable(const QString& name, const QString& value) = 0;
    virtual bool isTurkish() const = 0;

    // Gold and diamonds, and a charge through the currency bars.
    virtual float gold() const = 0;
    virtual float diamonds() const = 0;
    virtual void charge(float gold, float diamonds) = 0;

    // The answer tapped: the next chat (may be null), the answer's number, its text variation, and whether a
    // reply bubble shows.
    virtual void ClickAnswerBubble(SharedChat next, int bubbleType, int textVariation, bool replyBubble) = 0;
    virtual void ClickVirtualButton(const QString& mod) = 0;
    // The chat of the loaded package that an answer leads to; null when there is none.
    virtual SharedChat nextChatOf(const OnlineCevapSohbetData& answer) const = 0;
    // A chat-engine special function by key (bottom buttons' "fonksiyon:" keys and the answers' shared keys).
    virtual void OzelFonksiyonlar(const QString& key) = 0;

    // The AI answer service: false when it refuses (its budget is spent); the answer later arrives through
    // `SpeechBubbleLeft::SetTextObjects`. `marker` is one of "{{gpt4o, ", "{{gpt4, ", "{{gpt3, ", "{{askGpt,
    // ".
    virtual bool requestAiAnswer(const QString& marker, const QString& text, SpeechBubbleLeft* bubble) = 0;
    // A refused AI request: apology, refund, and the wait ended.
    virtual void aiRequestFailed() = 0;
    // An AI request for a saved entry, which the answer fills in place.
    virtual bool requestAiInboxAnswer(const QString& marker, const QString& text,
                                      RenderedText::Entry entry) = 0;

    // The saved record and what the saving of a message needs.
    virtual PlayerData& record() = 0;
    virtual const BilgiEkraniSettings::Inbox& inboxSettings() const = 0;
    virtual Moment now() const = 0;
    virtual double random() = 0;
    // The current chat's sound, played once by the first bubble of its message; null when it has none.
    // Taking it leaves none for the next bubble.
    virtual SoundObject* playChatSound() { return nullptr; }
    // The same sound again from its start, once the first play has ended, with the clip that play gave back
    // (null when it gave none); null when no clip can be had.
    virtual SoundObject* replayChatSound(const Sohbet::SohbetSoundData& sound,
                                         std::unique_ptr<AudioPlayer> clip)
    {
        (void)sound;
        (void)clip;
        return nullptr;
    }
    // A message of this chat is on screen.
    virtual void shown(const SharedChat& chat) { (void)chat; }
    // The inbox strip of the chat screen rebuilds itself.
    virtual void inboxChanged() {}
};

// The AI markers in the order they are tested: the one table of them for the chat, the inbox, affirmations
// and the AI request service.
inline const QStringList& aiMarkers()
{
    static const QStringList kMarkers = {"{{gpt4o, ", "{{gpt4, ", "{{gpt3, ", "{{askGpt, "};
    return kMarkers;
}
// The first marker the text holds; empty when none.
QString aiMarkerOf(const QString& text);

} // namespace lurova
