// One of the persona's speech bubbles: its piece of the message, its picture, size, glow, countdown and the
// saving of a marked message into the inbox. The chat engine makes one per piece and moves it.
#pragma once

#include "core/sound/SoundObject.h"
#include "model/OnlineSohbetData.h"
#include "platform/Routine.h"
#include "presentation/BubbleLayout.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatStage;
class ChatVariables;
class FrameLoop;
class PhotoManager;

class SpeechBubbleLeft : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString shownText READ shownText NOTIFY changed)
    Q_PROPERTY(double bubbleWidth READ bubbleWidth NOTIFY changed)
    Q_PROPERTY(double bubbleHeight READ bubbleHeight NOTIFY changed)
    Q_PROPERTY(double textHeight READ textHeight NOTIFY changed)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY changed)
    Q_PROPERTY(QUrl picture READ picture NOTIFY changed)
    Q_PROPERTY(double pictureHeight READ pictureHeightShown NOTIFY changed)
    // 0 no picture, 1 picture only, 2 picture above the text, 3 picture below it.
    Q_PROPERTY(int pictureForm READ pictureForm NOTIFY changed)
    Q_PROPERTY(bool hasPager READ hasPager NOTIFY changed)
    // The small second picture at the bubble's corner; empty when the chat names none that ships.
    Q_PROPERTY(QUrl bubblePhoto READ bubblePhoto CONSTANT)
    Q_PROPERTY(QStringList pagerIds READ pagerPictures NOTIFY changed)
    Q_PROPERTY(QList<QUrl> pagerPictures READ pagerUrls NOTIFY changed)
    Q_PROPERTY(QString gradientFrom READ gradientFrom NOTIFY changed)
    Q_PROPERTY(QString gradientTo READ gradientTo NOTIFY changed)
    Q_PROPERTY(QString glowColour READ glowColourShown NOTIFY changed)
    Q_PROPERTY(double glowOpacity READ glowOpacity NOTIFY glowChanged)
    // The countdown: a bar under the last bubble, or a shadow across every bubble, as a share left.
    Q_PROPERTY(bool showsBar READ showsBar NOTIFY countdownChanged)
    Q_PROPERTY(bool showsShadow READ showsShadow NOTIFY countdownChanged)
    Q_PROPERTY(double countdownShare READ countdownShare NOTIFY countdownChanged)
    // The message's sound while it lasts; null before and after.
    Q_PROPERTY(lurova::SoundObject* sound READ sound NOTIFY soundChanged)
    // The button of the message's sound, which stays for as long as the bubble lives once the sound began.
    Q_PROPERTY(bool soundButtonShown READ soundButtonShown NOTIFY soundChanged)
    Q_PROPERTY(bool soundPlaying READ soundPlaying NOTIFY soundChanged)
    Q_PROPERTY(bool hidden READ hidden NOTIFY changed)
    Q_PROPERTY(int contentIndex READ contentIndex CONSTANT)

public:
    // Where a chat's image stands.
    enum Placement { ayriBalondaBasta, ayriBalondaSonda, balonIcindeBasta, balonIcindeSonda };

    static constexpr const char* kContinueText = "Devamını oku";
    static constexpr const char* kContinueTextEn = "Read more";
    static constexpr const char* kContinueColour = "#E8C170";
    static constexpr double kGlowFade = 0.35;

    SpeechBubbleLeft(ChatStage& stage, const ChatVariables& templates, PhotoManager& photos, FrameLoop& loop,
                     SharedChat sohbet, int contentIndex, int variation, QObject* parent = nullptr);
    ~SpeechBubbleLeft() override;

    // The message's bubbles in order, the same list in each; `whole` once the message's last bubble is made.
    void setRelatedBubbles(const QList<SpeechBubbleLeft*>& bubbles, bool whole = true)
    {
        m_related = bubbles;
        m_messageWhole = whole;
    }
    const QList<SpeechBubbleLeft*>& realtedBubbles() const { return m_related; }
    void setSohbettenCikMetini(const QString& text) { m_sohbettenCikMetini = text; }

    // Asks the AI answer service when this bubble's own piece carries a marker; once per bubble.
    void CheckGPTRequest();
    // Builds the text: the given one, or the message's piece. An answer from outside is shown as plain text.
    void SetTextObjects(const QString& spesificText, bool fromOutside = false);
    // Places the picture and sizes the bubble.
    void SetFirstSizes();
    // Waits `firstDelay`, then flashes the glow.
    void SetGlowEffect(double firstDelay);
    // The countdown starts when the chat's timer runs; every frame the bar follows it.
    void startCountdown();
    void SayacUpdate();
    // Saves a marked message once, into the inbox and the mode's list, and charges its price once.
    Routine MetniKaydet();

    Q_INVOKABLE void tap();
    // The first bubble of a message starts its sound.
    void startSound();
    // Pauses a playing sound, continues a paused one, and plays an ended one again from its start.
    Q_INVOKABLE void PlayStopSound();

    // What the focus panel and the saving read.
    const QString& text() const { return m_text; }
    QString shownText() const { return m_shownText; }
    const QString& sohbetId() const { return m_sohbetId; }
    const SharedChat& sohbet() const { return m_sohbet; }
    int contentIndex() const { return m_contentIndex; }
    bool justPhoto() const { return m_justPhoto; }
    bool contentImageActive() const { return m_contentImageActive; }
    bool forceToMultipleLines() const { return m_forceToMultipleLines; }
    bool sayacAktif() const { return m_sayacAktif; }

    double bubbleWidth() const { return m_size.width(); }
    double bubbleHeight() const { return m_size.height(); }
    double textHeight() const { return m_textHeight; }
    int fontSize() const { return m_fontSize; }
    QUrl picture() const { return m_picture; }
    QUrl bubblePhoto() const;
    double pictureHeightShown() const { return m_pictureHeight; }
    int pictureForm() const;
    bool hasPager() const;
    QStringList pagerPictures() const;
    // The pages' pictures: shipped art only; a page whose picture does not ship stays empty.
    QList<QUrl> pagerUrls() const;
    QString gradientFrom() const { return m_gradient.from; }
    QString gradientTo() const { return m_gradient.to; }
    QString glowColourShown() const { return m_glowColour; }
    double glowOpacity() const { return m_glowOpacity; }
    bool showsBar() const { return m_showsBar; }
    bool showsShadow() const { return m_showsShadow; }
    double countdownShare() const { return m_countdownShare; }
    SoundObject* sound() const { return m_sound; }
    bool soundButtonShown() const { return m_soundOffered && m_soundData.showPauseButton; }
    bool soundPlaying() const;
    bool hidden() const;

    // The picture that the image's own bubble carries arrived: the bubble sizes itself again.
    void pictureArrived(const QUrl& picture, QSizeF naturalSize);
    // For the pager and the focus panel: the natural size of the shown picture.
    QSizeF pictureSize() const { return m_pictureSize; }

signals:
    void changed();
    void glowChanged();
    void countdownChanged();
    void soundChanged();
    void tapped(lurova::SpeechBubbleLeft* bubble);
    // The message's pictures open full screen from this bubble's pager.
    void pagerOpenWanted();

private:
    bool hasImage() const;
    int pieceCount() const;
    bool isPictureBubble() const;
    QString ReplaceChatVariables(const QString& text);
    void SetContentImageSprite();
    Routine glow(double firstDelay);

    ChatStage& m_stage;
    const ChatVariables& m_templates;
    PhotoManager& m_photos;
    FrameLoop& m_loop;
    SharedChat m_sohbet;
    int m_contentIndex;
    int m_variation;
    QList<SpeechBubbleLeft*> m_related;
    QString m_sohbettenCikMetini;
    QString m_text;
    QString m_shownText;
    QString m_sohbetId;
    bool m_justPhoto = false;
    bool m_contentImageActive = false;
    bool m_forceToMultipleLines = false;
    bool m_askedAi = false;
    bool m_messageWhole = false;
    bool m_saved = false;
    QSizeF m_size{BubbleLayout::kMinWidth, BubbleLayout::kMinHeight};
    double m_textHeight = 0;
    int m_fontSize = BubbleLayout::kFontSize;
    QUrl m_picture;
    QSizeF m_pictureSize;
    double m_pictureHeight = 0;
    BubbleColorData::Gradient m_gradient;
    QString m_glowColour;
    double m_glowOpacity = 0;
    bool m_sayacAktif = false;
    bool m_showsBar = false;
    bool m_showsShadow = false;
    double m_countdownShare = 0;
    void watchSound();

    QPointer<SoundObject> m_sound;
    // The clip of the ended sound, for the next play.
    std::unique_ptr<AudioPlayer> m_clip;
    Sohbet::SohbetSoundData m_soundData;
    bool m_soundOffered = false;
    RoutineGroup m_routines;
};

} // namespace lurova
