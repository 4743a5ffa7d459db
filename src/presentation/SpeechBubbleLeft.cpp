/*
 * Runs one bubble of a chat message: it picks the text piece or picture for its index, lays it
 * out, and drives its glow, countdown and sound. Text reaches it through SetTextObjects, either
 * from the chat's own variation or from an AI answer, and SetFirstSizes then measures what is
 * there. Setting a text also starts a routine that waits until the message is whole and saves it
 * to the player's record. The bubbles of one message share the list m_related, by which they
 * settle who saves and who shows the countdown bar.
 */
#include "presentation/SpeechBubbleLeft.h"

#include "model/Inbox.h"
#include "platform/FrameLoop.h"
#include "platform/Markup.h"
#include "presentation/ChatStage.h"
#include "presentation/PhotoManager.h"
#include "templates/ChatVariables.h"

#include <QDebug>

namespace lurova {

// The order of aiMarkers() decides, not the place in the text: with two markers present, the one
// listed first is returned.
QString aiMarkerOf(const QString& text)
{
    for (const QString& marker : aiMarkers())
        if (text.contains(marker))
            return marker;
    return {};
}

// The chat must not be null, since it is read here and in most methods without a test.
SpeechBubbleLeft::SpeechBubbleLeft(ChatStage& stage, const ChatVariables& templates, PhotoManager& photos,
                                   FrameLoop& loop, SharedChat sohbet, int contentIndex, int variation,
                                   QObject* parent)
    : QObject(parent), m_stage(stage), m_templates(templates), m_photos(photos), m_loop(loop),
      m_sohbet(std::move(sohbet)), m_contentIndex(contentIndex), m_variation(variation)
{
    static const BubbleColorData kColours;
    m_gradient = kColours.GetColor(int(m_sohbet->bubbleColor));
}

SpeechBubbleLeft::~SpeechBubbleLeft() = default;

bool SpeechBubbleLeft::hasImage() const
{
    return !m_sohbet->gifID.isEmpty() || !m_sohbet->imageID.isEmpty();
}

// The pieces of the variation that is shown, not of the first one: the image's own bubble follows the last of
// them.
int SpeechBubbleLeft::pieceCount() const
{
    const auto& variations = m_sohbet->aciklamalar;
    // A variation out of range counts the pieces of the first one; with no variations the count is
    // 0, so a picture placed last is then bubble 0.
    if (m_variation < 0 || m_variation >= int(variations.size()))
        return variations.empty() ? 0 : ChatVariables::GetBubbleCount(variations.front());
    return ChatVariables::GetBubbleCount(variations[size_t(m_variation)]);
}

bool SpeechBubbleLeft::isPictureBubble() const
{
    if (!hasImage() || !m_sohbettenCikMetini.isEmpty())
        return false;
    switch (Placement(m_sohbet->fotografKonum)) {
    case ayriBalondaBasta:
        return m_contentIndex == 0;
    case ayriBalondaSonda:
        // A message of three pieces fills bubbles 0 to 2, so its closing picture is bubble 3.
        return m_contentIndex == pieceCount();
    default:
        return false;
    }
}

bool SpeechBubbleLeft::hidden() const
{
    return m_sohbet->aciklamaBalonuYok;
}

void SpeechBubbleLeft::CheckGPTRequest()
{
    if (m_askedAi || m_sohbet->metniKaydet || isPictureBubble())
        return;
    const auto& variations = m_sohbet->aciklamalar;
    if (m_variation < 0 || m_variation >= int(variations.size()))
        return;
    // A picture in its own bubble at the start shifts the text by one: bubble 1 holds piece 0.
    const int index = Placement(m_sohbet->fotografKonum) == ayriBalondaBasta && hasImage()
                          ? m_contentIndex - 1
                          : m_contentIndex;
    // The piece that holds the marker asks, so that a message of many pieces asks once; the AI reads the
    // whole message around it.
    const QString& whole = variations[size_t(m_variation)];
    const QString marker = aiMarkerOf(ChatVariables::NewBubble(whole, index));
    if (marker.isEmpty())
        return;
    // These are set before the request because ShowAiAnswer reads them, even should the answer
    // come during the call.
    m_askedAi = true;
    m_aiPiece = index;
    m_aiPieces = ChatVariables::GetBubbleCount(whole);
    if (!m_stage.requestAiAnswer(marker, m_templates.OrtakButonlar(whole), this))
        m_stage.aiRequestFailed();
}

// If the message had three pieces and this bubble holds piece 1, an answer of three pieces shows
// its piece 1. With any other count the pieces no longer line up, so the text is shown whole.
void SpeechBubbleLeft::ShowAiAnswer(const QString& text)
{
    // The whole message with the answer in the block's place: this bubble shows its own piece of it. The
    // apology alone takes the bubble.
    SetTextObjects(ChatVariables::GetBubbleCount(text) == m_aiPieces && m_aiPiece >= 0
                       ? ChatVariables::NewBubble(text, m_aiPiece)
                       : text);
}

void SpeechBubbleLeft::SetTextObjects(const QString& spesificText, bool fromOutside)
{
    // A given text wins over everything else; without one, a picture bubble stays empty and any
    // other bubble builds its text from the chat.
    if (!spesificText.isEmpty()) {
        // Tags in a text from outside are disarmed before it is shown; the chat's own tags stay in
        // force.
        m_text = fromOutside ? disarmTags(spesificText) : spesificText;
    } else if (isPictureBubble()) {
        m_text.clear();
        m_justPhoto = true;
    } else {
        const auto& variations = m_sohbet->aciklamalar;
        if (m_variation >= 0 && m_variation < int(variations.size()) &&
            !variations[size_t(m_variation)].trimmed().isEmpty())
            m_text = variations[size_t(m_variation)];
        // Appended chats are joined on before the variables are replaced, so the split into pieces
        // runs over the combined text.
        const std::vector<SharedChat> appended = m_stage.appendedChats();
        if (!appended.empty())
            m_text += "\n\n";
        m_sohbetId = m_sohbet->ID;
        for (const SharedChat& chat : appended) {
            if (!chat || chat->aciklamalar.empty())
                continue;
            const auto pick = size_t(m_stage.random() * double(chat->aciklamalar.size()));
            // The cap matters if the random number reaches 1: with three variations 0.7 picks
            // index 2, while 1.0 would give 3 and is brought back to 2.
            m_text += chat->aciklamalar[std::min(pick, chat->aciklamalar.size() - 1)] + "\n\n";
            m_sohbetId += "|" + chat->ID;
        }
        m_text = ReplaceChatVariables(m_text);
    }
    // A text from outside has not been through ReplaceChatVariables, which sets this flag for the
    // chat's own text.
    if (fromOutside)
        m_forceToMultipleLines = ChatVariables::CheckForceMultipleLine(m_text);
    m_shownText = m_text;
    // Each new text starts another routine until one has saved; the checks inside the routine keep
    // the message from being saved twice.
    if (!m_saved)
        m_routines.start(MetniKaydet());
    emit changed();
}

QString SpeechBubbleLeft::ReplaceChatVariables(const QString& text)
{
    int index = m_contentIndex;
    if (hasImage() && Placement(m_sohbet->fotografKonum) == ayriBalondaBasta)
        --index;
    // A negative index takes the whole text instead of a piece. The piece is cut before the
    // variables are expanded, so expansion cannot shift the piece numbers.
    const QString piece = index < 0 ? text : ChatVariables::NewBubble(text, index);
    const QString expanded = m_templates.OrtakButonlar(piece);
    m_forceToMultipleLines = ChatVariables::CheckForceMultipleLine(expanded);
    return expanded;
}

void SpeechBubbleLeft::SetContentImageSprite()
{
    m_contentImageActive = true;
    m_photos.resolvePicture(m_sohbet->gifID, m_sohbet->imageID, this,
                            [this](const QUrl& picture, QSizeF size) { pictureArrived(picture, size); });
}

void SpeechBubbleLeft::pictureArrived(const QUrl& picture, QSizeF naturalSize)
{
    // The first picture only stores its address and size, which a running SetFirstSizes goes on to
    // use. A later one replaces it and needs a new layout, as its shape may differ.
    const bool first = m_picture.isEmpty();
    m_picture = picture;
    m_pictureSize = naturalSize;
    if (!first)
        SetFirstSizes();
    emit changed();
}

QUrl SpeechBubbleLeft::bubblePhoto() const
{
    return GetBubblePhotoSprite(*m_sohbet, &m_photos);
}

// 0 is no picture, 1 a picture alone, 2 a picture placed at the start inside the bubble, and 3 any
// other picture with text.
int SpeechBubbleLeft::pictureForm() const
{
    if (!m_contentImageActive)
        return 0;
    if (m_justPhoto)
        return 1;
    return Placement(m_sohbet->fotografKonum) == balonIcindeBasta ? 2 : 3;
}

bool SpeechBubbleLeft::hasPager() const
{
    return m_contentImageActive && !m_sohbet->additionalImages.empty();
}

QStringList SpeechBubbleLeft::pagerPictures() const
{
    QStringList ids;
    if (!hasPager())
        return ids;
    // The chat's main image is the first page; the additional ones follow in their own order.
    ids << m_sohbet->imageID;
    for (const QString& id : m_sohbet->additionalImages)
        ids << id;
    return ids;
}

QList<QUrl> SpeechBubbleLeft::pagerUrls() const
{
    QList<QUrl> pages;
    for (const QString& id : pagerPictures())
        pages << m_photos.GetSprite(id);
    return pages;
}

void SpeechBubbleLeft::SetFirstSizes()
{
    using namespace BubbleLayout;
    // The picture is asked for only while none has arrived, so the layout that pictureArrived
    // starts does not ask again.
    const Placement placement = Placement(m_sohbet->fotografKonum);
    const bool inside = placement == balonIcindeBasta || placement == balonIcindeSonda;
    if (hasImage() && m_sohbettenCikMetini.isEmpty() &&
        ((inside && m_contentIndex == 0) || isPictureBubble()) && m_picture.isEmpty())
        SetContentImageSprite();

    const double pictureWidth = kPictureShare * kCanvasWidth;
    m_pictureHeight = m_contentImageActive ? pictureHeight(m_pictureSize) : 0;
    // Sizes are measured without tags, since tags take up no room on the screen.
    const QString plain = withoutTags(m_text);
    m_fontSize = fontSizeFor(plain);
    // There are three layouts: a picture alone, a picture with text that shares its width, and
    // text alone. Only the last can be cut and end in a link to continue.
    if (m_justPhoto) {
        m_size = {pictureWidth, m_pictureHeight};
        m_textHeight = 0;
    } else if (m_contentIndex == 0 && m_contentImageActive) {
        const TextBubble text = textBubble(plain, true, kPictureShare);
        m_textHeight = text.size.height();
        m_size = {pictureWidth, text.size.height() + m_pictureHeight};
        m_shownText = m_text;
    } else {
        const TextBubble text = textBubble(plain, m_forceToMultipleLines, kPersonaWrap);
        m_size = text.size;
        m_textHeight = text.size.height();
        // A cut text is built from the plain form, as pageCharacters counts characters without
        // tags.
        m_shownText = text.cut ? withContinueLink(plain, text.pageCharacters,
                                                  m_stage.isTurkish() ? kContinueText : kContinueTextEn,
                                                  kContinueColour)
                               : m_text;
    }
    emit changed();
}

void SpeechBubbleLeft::SetGlowEffect(double firstDelay)
{
    m_glowColour = glowColour(m_sohbet->parlamaRengi);
    // This colour means no glow: the opacity goes to 0 and no routine is started.
    if (m_sohbet->parlamaRengi == Sohbet::GlowEffectColor::yok) {
        m_glowOpacity = 0;
        emit glowChanged();
        return;
    }
    m_routines.start(glow(firstDelay));
}

Routine SpeechBubbleLeft::glow(double firstDelay)
{
    co_await m_loop.seconds(firstDelay);
    // The glow fades as time passes: a quarter of the way through, the opacity is 0.75.
    co_await m_loop.over(kGlowFade, [this](double progress) {
        m_glowOpacity = 1 - progress;
        emit glowChanged();
    });
}

// Only this call can switch the countdown on; SayacUpdate switches it off at zero, and it then
// stays off even if the timer rises again.
void SpeechBubbleLeft::startCountdown()
{
    if (m_stage.sohbetTimer() > 0)
        m_sayacAktif = true;
    SayacUpdate();
}

void SpeechBubbleLeft::SayacUpdate()
{
    const bool wasShowing = m_showsBar || m_showsShadow;
    const double timer = m_stage.sohbetTimer();
    if (m_sayacAktif && timer <= 0)
        m_sayacAktif = false;
    if (!m_sayacAktif) {
        m_showsBar = m_showsShadow = false;
        m_countdownShare = 0;
        // The signal is sent only when something was showing, so idle updates stay silent.
        if (wasShowing)
            emit countdownChanged();
        return;
    }
    // With a countdown of 10 seconds and 4 left the share is 0.4. A countdown of zero gives 0
    // instead of a division by zero.
    const double share = m_sohbet->sayac > 0 ? std::clamp(timer / m_sohbet->sayac, 0.0, 1.0) : 0;
    const auto kind = m_sohbet->sayacTipi;
    // With no related bubbles the comparison is against -1, so no bar is shown. The shadow below
    // does not depend on the place in the message.
    const bool last = m_contentIndex == m_related.size() - 1;
    m_showsBar =
        (kind == Sohbet::sayacTipiEnum::bar || kind == Sohbet::sayacTipiEnum::barVeEkrandaText) && last;
    m_showsShadow = kind == Sohbet::sayacTipiEnum::balonIciGolge;
    m_countdownShare = share;
    emit countdownChanged();
}

void SpeechBubbleLeft::startSound()
{
    // Only the first bubble of a message starts the sound, so several pieces do not play it
    // several times.
    if (m_contentIndex != 0 || m_sohbet->soundData.id.isEmpty())
        return;
    m_soundData = m_sohbet->soundData;
    m_sound = m_stage.playChatSound();
    // Remembers that a sound did start; without that, PlayStopSound ignores taps.
    m_soundOffered = m_sound != nullptr;
    watchSound();
}

void SpeechBubbleLeft::watchSound()
{
    if (m_sound) {
        connect(m_sound, &QObject::destroyed, this, &SpeechBubbleLeft::soundChanged);
        connect(m_sound, &SoundObject::playingChanged, this, &SpeechBubbleLeft::soundChanged);
        // The ended sound gives its clip back, so that a tap plays it again.
        connect(m_sound, &SoundObject::finished, this, [this, sound = m_sound] {
            if (sound)
                if (std::unique_ptr<AudioPlayer> clip = sound->takeClip())
                    m_clip = std::move(clip);
            emit soundChanged();
        });
    }
    emit soundChanged();
}

bool SpeechBubbleLeft::soundPlaying() const
{
    return m_sound && !m_sound->removed() && m_sound->IsPlaying();
}

void SpeechBubbleLeft::PlayStopSound()
{
    if (!m_soundOffered)
        return;
    // A sound that is still there is paused or resumed; one that has gone is started anew below.
    if (m_sound && !m_sound->removed()) {
        if (m_sound->IsPlaying())
            m_sound->PauseSound();
        else
            m_sound->ContiueSound();
        emit soundChanged();
        return;
    }
    // The clip moves to the new sound, and comes back to m_clip when that one finishes. If there
    // is none, the stage looks for a shipped file.
    m_sound = m_stage.replayChatSound(m_soundData, std::move(m_clip));
    watchSound();
}

void SpeechBubbleLeft::tap()
{
    emit tapped(this);
}

// Runs for each bubble whose text is set, and lets one of them save the whole message. After the
// two waits it goes through without a further pause, so no other bubble's routine can step in
// between the checks and the save.
Routine SpeechBubbleLeft::MetniKaydet()
{
    co_await m_loop.seconds(m_stage.aiMessageDelay());
    // Pieces of a chat without answers come frames apart: the message is saved once all of them are made.
    co_await m_loop.until([this] { return m_messageWhole; });
    // The mode is read after the waits, so the one in force at the time of saving counts.
    const QString mod = m_stage.variable("mod");
    if (!m_sohbet->metniKaydet || m_text.isEmpty() || m_related.isEmpty())
        co_return;
    // The message is saved once, by its first bubble that carries text, whichever bubble's text comes last.
    for (SpeechBubbleLeft* bubble : std::as_const(m_related)) {
        if (bubble->m_saved)
            co_return;
        if (!bubble->m_text.isEmpty()) {
            // If the first bubble is a picture and the next two carry text, the second bubble
            // saves and the third stops here.
            if (bubble != this)
                co_return;
            break;
        }
    }
    // In this mode only the front bubble may save, even if a later one is the first with text.
    if (mod == "tefeul" && m_related.front() != this)
        co_return;
    m_saved = true;

    // Each bubble is a paragraph of the kept reading, as the focus panel shows a message.
    QStringList pieces;
    for (const SpeechBubbleLeft* bubble : std::as_const(m_related))
        if (!bubble->m_text.trimmed().isEmpty())
            pieces << bubble->m_text.trimmed();
    const QString whole = pieces.join(QStringLiteral("\n\n"));
    const BilgiEkraniSettings::Inbox& settings = m_stage.inboxSettings();
    // A mode without its own element uses the default title and delay, and is never charged.
    const auto* element = &settings.defaultElement;
    bool priced = false;
    for (const auto& candidate : settings.inboxElements)
        if (candidate.mod == mod) {
            element = &candidate;
            priced = true;
            break;
        }
    const Moment now = m_stage.now();
    qint64 showTime = 0;
    // With a delay of 5 to 15 minutes and a random 0.4 the text is due in 9 minutes, 540 seconds
    // from now. An upper bound of 0 leaves showTime at 0.
    if (element->delay.y > 0) {
        const double minutes = element->delay.x + m_stage.random() * (element->delay.y - element->delay.x);
        showTime = now.unixSeconds() + qint64(minutes * 60);
    }
    QString imageId = m_sohbet->imageID;
    const std::vector<SharedChat> tarot = m_stage.tarotSohbetleri();
    // One card gives its image, and three give a list that keeps an empty place for a missing
    // chat, as in "a,,c". For any other count the photos are asked for; they are taken only here,
    // as the keeper hands them out once.
    if (tarot.size() == 1 && tarot[0]) {
        imageId = tarot[0]->imageID;
    } else if (tarot.size() == 3) {
        QStringList ids;
        for (const SharedChat& chat : tarot)
            ids << (chat ? chat->imageID : QString());
        imageId = ids.join(u',');
    } else if (QStringList photos = m_stage.takeReadingPhotos(mod); !photos.isEmpty()) {
        // A photo reading keeps the user's photos with it, before any picture of the chat's own.
        if (!imageId.isEmpty())
            photos << imageId;
        imageId = photos.join(u',');
    }

    PlayerData& record = m_stage.record();
    const auto information = RenderedText::Text::UIInformation::made(element->title, showTime, now);
    // Finds the list of that name or adds it at the end. Adding may move the other lists in
    // memory, so the reference is used at once and not kept over a second call.
    const auto listNamed = [&record](const QString& name) -> RenderedText& {
        for (RenderedText& list : record.renderedTexts)
            if (list.name == name)
                return list;
        record.renderedTexts.push_back(RenderedText(name));
        return record.renderedTexts.back();
    };
    const RenderedText::Entry entry =
        AddInboxData(listNamed(inboxListName()), mod, whole, imageId, showTime, information, now);
    entry->ID = m_sohbet->ID;
    // The text goes to the inbox and also to the list of its mode, unless both are the same list,
    // which would hold it twice.
    if (mod != inboxListName()) {
        const RenderedText::Entry saved =
            AddInboxData(listNamed(mod), mod, whole, imageId, showTime, information, now);
        saved->ID = m_sohbet->ID;
    }
    // One save, one price.
    if (priced && element->coin > 0 && m_stage.gold() >= element->coin)
        m_stage.charge(-float(element->coin), 0);
    // A marker still in the text means the answer has not been put in, so it is asked for with the
    // inbox entry. If ShowAiAnswer has already replaced the marker, nothing is asked.
    if (const QString marker = aiMarkerOf(whole); !marker.isEmpty())
        if (!m_stage.requestAiInboxAnswer(marker, whole, entry))
            qWarning().noquote() << "The AI answer of a saved message was refused";
    // Told last, when the record already holds the new entry, so a strip that rebuilds now can
    // show it.
    m_stage.inboxChanged();
}

} // namespace lurova
