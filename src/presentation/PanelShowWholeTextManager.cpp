/*
 * Fills and drives the panel that shows one whole chat message or saved reading; its state is read
 * through getters and announced by signals. An opening runs in a fixed order: begin resets what
 * the last message left and reads the stage's "mod", the opener fills in text, photo, cards and
 * mini video, layOut measures the text and starts the captions, and startModeVideo comes after
 * that. The later steps read fields that the earlier ones set. Captions, wheel chart and the step
 * to the AI run as coroutines on the frame loop, each in its own slot.
 */
#include "presentation/PanelShowWholeTextManager.h"

#include "platform/FrameLoop.h"
#include "platform/Markup.h"
#include "presentation/BubbleLayout.h"
#include "presentation/ChatStage.h"
#include "presentation/SpeechBubbleLeft.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QTextLayout>

#include <algorithm>
#include <random>

namespace lurova {

PanelShowWholeTextManager::PanelShowWholeTextManager(ChatStage& stage, FrameLoop& loop,
                                                     FocusPanelData miniVideos, ZoomPanelData captions,
                                                     QString developerCode,
                                                     std::function<QUrl(const QString&)> media)
    : m_stage(stage), m_loop(loop), m_miniVideos(std::move(miniVideos)), m_captions(std::move(captions)),
      m_developerCode(std::move(developerCode)), m_media(std::move(media))
{}

QString PanelShowWholeTextManager::joinPieces(const QStringList& pieces, bool tarot)
{
    QStringList kept;
    for (const QString& piece : pieces) {
        // Tarot drops just "" and " ", so a piece of two spaces is kept there, while other
        // messages lose any piece made of whitespace alone.
        const bool empty = tarot ? piece.isEmpty() || piece == " " : piece.trimmed().isEmpty();
        if (!empty)
            kept << piece;
    }
    // Each piece is followed by the separator unless it is the last of the list, blank or not.
    QString joined;
    for (int index = 0; index < kept.size(); ++index) {
        joined += kept[index];
        // The text of the last kept piece is compared with the end of the full list, so a blank
        // tail leaves a separator behind: {"a", " ", "b"} gives "a\n\nb", but {"a", ""} gives
        // "a\n\n". If nothing was kept, the loop never runs and last() is not called on an empty
        // list.
        const bool lastOfList = &kept[index] == &kept.last() && pieces.last() == kept[index];
        if (!lastOfList)
            joined += "\n\n";
    }
    return joined;
}

double PanelShowWholeTextManager::panelHeightFor(double textHeight, bool withPhoto, bool* scrolls)
{
    const int maximum = withPhoto ? maxPanelHeightWithPhoto : maxPanelHeightWithoutPhoto;
    // The test sets aside 200 while the height below adds only 120, so the height jumps where
    // scrolling begins. With a photo (maximum 500), a text of 299 fits and gives 419; a text of
    // 300 makes 500 < 500 false and gives a scrolling panel of 500. A text of 50 gives 170, raised
    // to the minimum of 200.
    const bool fits = textHeight + minPanelHeight < maximum;
    if (scrolls)
        *scrolls = !fits;
    if (!fits)
        return maximum;
    return std::clamp(textHeight + textAreaOffset, double(minPanelHeight), double(maximum));
}

// Lays the text out line by line without drawing it and adds up the line heights. Tags are removed
// first so that markup takes up no width, and the sum is rounded up to a whole number.
double PanelShowWholeTextManager::measure(const QString& text, double width, int pixelSize)
{
    const QFont font = BubbleLayout::bubbleFont(pixelSize);
    QTextLayout layout(withoutTags(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    double height = 0;
    const double leading = QFontMetricsF(font).leading();
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text this line takes, so it must be set before the height is
        // read and before the next createLine, which returns an invalid line once the text is used
        // up.
        line.setLineWidth(width);
        height += line.height() * 1.15 + leading;
    }
    layout.endLayout();
    return std::ceil(height);
}

// Shared start of the openers. It clears photo, cards, mini video and reading, so an opener must
// assign its own values after this call. Lock and chat hold are not touched here.
void PanelShowWholeTextManager::begin(SharedChat sohbet, bool askGpt, const QString& icon)
{
    m_askGpt = askGpt;
    m_background.clear();
    m_miniVideo.clear();
    m_renderedText.reset();
    m_icon = icon.isEmpty() ? QString(kDefaultIcon) : icon;
    m_sohbet = std::move(sohbet);
    // Taken once per opening: the wheel chart test, the video choice and the caption choice all
    // compare with this copy, even if the stage variable changes while the panel is open.
    m_mod = m_stage.variable("mod");
    m_cards.clear();
    m_photo.clear();
    // Reads m_sohbet, so it has to follow the assignment above; the signal for the new text is
    // sent below.
    SetSohbetInfoText();
    m_infoShown = false;
    emit infoChanged();
}

bool PanelShowWholeTextManager::wheelChartMode() const
{
    const auto& mods = m_miniVideos.wheelChart.mods;
    // An empty mod never counts as a wheel chart, even if the configured list held an empty entry.
    return !m_mod.isEmpty() && std::find(mods.begin(), mods.end(), m_mod) != mods.end();
}

// Picks the first configured video whose mods contain the current one. It needs m_mod and m_photo
// already set, because the large photo is shown only for a wheel chart mode that has both a
// matching video entry and a photo.
void PanelShowWholeTextManager::startModeVideo(bool tarot)
{
    m_modeVideo.clear();
    m_zoomPhotoShown = false;
    m_wheelChartPlaying = false;
    const FocusPanelData::ModeVideo* video = nullptr;
    if (!m_mod.isEmpty())
        for (const auto& entry : m_miniVideos.modeVideos)
            if (std::find(entry.mods.begin(), entry.mods.end(), m_mod) != entry.mods.end()) {
                video = &entry;
                break;
            }
    const bool wheel = wheelChartMode();
    // A tarot message plays no mode video; a birth chart's plays inside its large wheel chart instead.
    if (video && !tarot && !wheel && m_media)
        m_modeVideo = m_media(video->video);
    m_zoomPhotoShown = wheel && video && !m_photo.isEmpty();
    emit videoChanged();
    if (wheel)
        m_wheelChartRoutine.start(wheelChart());
    else
        m_wheelChartRoutine.stop();
}

Routine PanelShowWholeTextManager::wheelChart()
{
    // Example: with seconds 5 and delay 1, the video runs from 0.1 s to 6.1 s after the start;
    // then the large photo and the video go away together.
    co_await m_loop.seconds(kWheelChartStart);
    m_wheelChartPlaying = true;
    emit videoChanged();
    const FocusPanelData::WheelChart& chart = m_miniVideos.wheelChart;
    co_await m_loop.seconds(double(chart.seconds) + double(chart.delay));
    m_zoomPhotoShown = false;
    m_wheelChartPlaying = false;
    emit videoChanged();
}

QUrl PanelShowWholeTextManager::wheelChartVideo() const
{
    // An unset m_media is checked because calling an empty std::function throws.
    return m_wheelChartPlaying && m_media ? m_media(m_miniVideos.wheelChart.video) : QUrl();
}

void PanelShowWholeTextManager::modeVideoEnded()
{
    // With no mode video showing, the call does nothing and sends no signal.
    if (m_modeVideo.isEmpty())
        return;
    m_modeVideo.clear();
    emit videoChanged();
}

// Turns the prepared fields into an open panel. m_text must be final here because its height is
// measured, and m_miniVideo too, because startCaptions runs captions only when there is a mini
// video.
void PanelShowWholeTextManager::layOut(bool withPhoto)
{
    const double height = measure(m_text, kTextWidth, kTextSize);
    m_panelHeight = panelHeightFor(height, withPhoto, &m_scrollable);
    // Each opening starts at the middle size; the step chosen last stays for the buttons.
    m_simpleTextSize = kSimpleSizes[1];
    m_open = true;
    emit changed();
    startCaptions();
}

void PanelShowWholeTextManager::OpenPanel(const QList<SpeechBubbleLeft*>& bubbles, SharedChat sohbet,
                                          bool askGpt, const QString& icon)
{
    begin(std::move(sohbet), askGpt, icon);
    QStringList pieces;
    for (const SpeechBubbleLeft* bubble : bubbles) {
        pieces << bubble->text();
        // The last bubble with an active picture wins, as each one overwrites the photo before it.
        if (bubble->contentImageActive() && !bubble->picture().isEmpty())
            m_photo = bubble->picture();
    }
    m_text = joinPieces(pieces, false);
    if (!m_photo.isEmpty()) {
        const auto* video = pickMiniVideo(m_miniVideos, m_mod,
                                          [this](const QString& name) { return m_stage.variable(name); });
        // A mini video needs a photo to go with it and gives way to the wheel chart.
        if (video && m_media && !wheelChartMode())
            m_miniVideo = m_media(video->video);
    }
    layOut(!m_photo.isEmpty());
    startModeVideo(false);
}

void PanelShowWholeTextManager::OpenPanel(const QList<SpeechBubbleLeft*>& bubbles, SharedChat sohbet,
                                          bool askGpt, RenderedText::Entry reading, const QString& icon)
{
    OpenPanel(bubbles, std::move(sohbet), askGpt, icon);
    // Assigned after the plain opening because begin resets this field. A null reading leaves an
    // ordinary message panel.
    m_renderedText = std::move(reading);
    if (m_renderedText) {
        m_renderedText->isOpened = true;
        emit inboxChanged();
    }
}

void PanelShowWholeTextManager::OpenPanel(const QList<SpeechBubbleLeft*>& bubbles, SharedChat sohbet,
                                          bool askGpt, QList<QUrl> cards, const QString& icon)
{
    begin(std::move(sohbet), askGpt, icon);
    QStringList pieces;
    QUrl messagePhoto;
    for (const SpeechBubbleLeft* bubble : bubbles) {
        pieces << bubble->text();
        if (bubble->contentImageActive() && !bubble->picture().isEmpty())
            messagePhoto = bubble->picture();
    }
    m_text = joinPieces(pieces, true);
    // One card is shown as the photo and three as cards; with any other number the message's own
    // picture is used, if it has one.
    if (cards.size() == 1)
        m_photo = cards.front();
    else if (cards.size() == 3)
        m_cards = cards;
    else
        m_photo = messagePhoto;
    m_stage.clearTarotSohbetleri();
    // Tarot always gets the lower photo maximum of 500, even when no picture was found.
    layOut(true);
    startModeVideo(true);
}

void PanelShowWholeTextManager::OpenText(const QString& text, const QUrl& photo, SharedChat sohbet,
                                         bool askGpt, RenderedText::Entry reading)
{
    // Passes false for the lock request; the lock callback is still asked when the reading is
    // unread.
    OpenText(text, photo, std::move(sohbet), askGpt, std::move(reading), false);
}

void PanelShowWholeTextManager::OpenText(const QString& text, const QUrl& photo, SharedChat sohbet,
                                         bool askGpt, RenderedText::Entry reading, bool isLockPanelActive,
                                         QList<QUrl> cards, const QString& icon)
{
    begin(std::move(sohbet), askGpt, icon);
    m_text = text;
    m_photo = photo;
    m_cards = std::move(cards);
    layOut(!photo.isEmpty() || !m_cards.isEmpty());
    startModeVideo(!m_cards.isEmpty());
    m_renderedText = std::move(reading);
    m_locked = false;
    if (!m_renderedText)
        return;
    // The lock belongs to the kind of reading; paid for, the reading is read.
    const RenderedText::Entry entry = m_renderedText;
    // The lock's answers may come after the panel is destroyed or shows another reading, so each
    // callback checks that the panel still exists and still holds this entry before it changes
    // anything.
    QPointer<PanelShowWholeTextManager> self(this);
    // The lock callback is asked only for an unread reading; with no callback set, the reading
    // opens freely.
    m_locked = !entry->isOpened && lock &&
               lock(
                   isLockPanelActive, entry->mod, entry,
                   [self, entry] {
                       if (!self || self->m_renderedText != entry)
                           return;
                       self->m_locked = false;
                       emit self->changed();
                       emit self->inboxChanged();
                   },
                   [self, entry] {
                       if (self && self->m_renderedText == entry)
                           self->ClosePanel();
                   });
    emit changed();
    // A reading behind the lock is not marked opened at this point; one that opens freely is
    // marked at once and the inbox told.
    if (!m_locked) {
        entry->isOpened = true;
        emit inboxChanged();
    }
}

// With cards, the index picks one of them; without, only 0 is accepted, for the photo. Other
// indexes are ignored. The panel height is not worked out again.
void PanelShowWholeTextManager::ShowPicture(int index, const QUrl& picture)
{
    if (!m_cards.isEmpty()) {
        if (index < 0 || index >= m_cards.size())
            return;
        m_cards[index] = picture;
    } else if (index == 0) {
        m_photo = picture;
    } else {
        return;
    }
    emit changed();
}

void PanelShowWholeTextManager::ClosePanel()
{
    // Closing a closed panel does nothing, so no signal is sent twice and the chat hold below
    // stays as it is.
    if (!m_open)
        return;
    m_open = false;
    m_locked = false;
    m_captionRoutine.stop();
    m_photoView.Close();
    m_wheelChartRoutine.stop();
    m_modeVideo.clear();
    m_zoomPhotoShown = false;
    m_wheelChartPlaying = false;
    emit videoChanged();
    // Only the pause of the chat's own message is this panel's to end.
    if (std::exchange(m_holdsChat, false))
        m_stage.setOtomatikOdak(false);
    emit changed();
}

void PanelShowWholeTextManager::GoToAskGPTPanel()
{
    // The text goes out before the one-second wait, after which the stage's button is pressed and
    // the panel closes.
    emit askGptRequested(m_text);
    m_askRoutine.start(askGpt());
}

Routine PanelShowWholeTextManager::askGpt()
{
    co_await m_loop.seconds(1);
    m_stage.ClickVirtualButton("ask to gpt");
    ClosePanel();
}

void PanelShowWholeTextManager::rate()
{
    // Without a chat there is no ID to rate, so nothing is sent.
    if (m_sohbet)
        emit rateRequested(m_sohbet->ID, m_text);
}

void PanelShowWholeTextManager::setSimplePanelActive(bool active)
{
    if (m_simplePanelActive == active)
        return;
    m_simplePanelActive = active;
    emit changed();
}

void PanelShowWholeTextManager::IncreaseSimplePanelTextSize()
{
    // Steps 0, 1 and 2 stand for sizes 18, 21 and 26; the bound keeps the index inside
    // kSimpleSizes, so pressing again at 26 stays at 26.
    m_simplePanelCurrentSize = std::min(m_simplePanelCurrentSize + 1, 2);
    m_simpleTextSize = kSimpleSizes[m_simplePanelCurrentSize];
    emit changed();
}

void PanelShowWholeTextManager::DecreaseSimplePanelTextSize()
{
    m_simplePanelCurrentSize = std::max(m_simplePanelCurrentSize - 1, 0);
    m_simpleTextSize = kSimpleSizes[m_simplePanelCurrentSize];
    emit changed();
}

void PanelShowWholeTextManager::SetBackgroundImage(bool shown, const QUrl& picture)
{
    // begin clears the background, so a picture has to be set after the panel opens.
    m_background = shown ? picture : QUrl();
    emit changed();
}

void PanelShowWholeTextManager::SetSohbetInfoText()
{
    m_infoText.clear();
    // Without a chat the info text stays empty.
    if (!m_sohbet)
        return;
    m_infoText = "Sohbet Id: " + m_sohbet->ID + "\n\n";
    for (const auto& need : m_sohbet->gerekliDegiskenler)
        m_infoText +=
            "Gereken değişken adı: " + need.degiskenAdi + ", değeri: " + need.degiskenDegeri + "\n\n";
    for (const auto& set : m_sohbet->ayarlananDegiskenler)
        m_infoText +=
            "Ayarlanacak değişken adı: " + set.degiskenAdi + ", değeri: " + set.degiskenDegeri + "\n\n";
    m_infoText += QString("Sohbet bitimi anamenüye dön: %1\n\n")
                      .arg(m_sohbet->sohbetBititmindeAnamenuyeDon ? "True" : "False");
}

void PanelShowWholeTextManager::SetInfoTextActive(bool shown, const QString& typedCode)
{
    // Only the configured code opens it; there is no code of the day built in.
    m_infoShown = shown && !m_developerCode.isEmpty() && typedCode == m_developerCode;
    emit infoChanged();
}

void PanelShowWholeTextManager::startCaptions()
{
    m_caption.clear();
    m_captionOpacity = 0;
    m_captionX = -kCaptionTravel;
    emit captionChanged();
    if (m_miniVideo.isEmpty()) {
        m_captionRoutine.stop();
        return;
    }
    std::vector<const ZoomPanelData::VideoText*> sets;
    for (const auto& set : m_captions.videoTexts)
        if (set.mod == m_mod)
            sets.push_back(&set);
    if (sets.empty()) {
        m_captionRoutine.stop();
        return;
    }
    // With three sets, a random value of 0.5 gives 1.5 and so index 1; a value of 1.0 would give
    // 3, which is held to 2.
    const auto pick = std::min(size_t(m_stage.random() * double(sets.size())), sets.size() - 1);
    m_captionRoutine.start(captions(sets[pick]->texts));
}

// The texts are taken by value so that the coroutine owns them across its waits.
Routine PanelShowWholeTextManager::captions(std::vector<ZoomPanelData::VideoText::Text> texts)
{
    co_await m_loop.seconds(1);
    for (const auto& text : texts) {
        m_caption = text.TextValue(m_stage.isTurkish());
        co_await m_loop.over(kCaptionMove, [this](double progress) {
            // The caption moves from x -100 to 0 while it fades in, so halfway it is at -50 with
            // opacity 0.5. After its duration it goes on to 100 and fades out.
            m_captionX = -kCaptionTravel * (1 - progress);
            m_captionOpacity = progress;
            emit captionChanged();
        });
        co_await m_loop.seconds(text.duration);
        co_await m_loop.over(kCaptionMove, [this](double progress) {
            m_captionX = kCaptionTravel * progress;
            m_captionOpacity = 1 - progress;
            emit captionChanged();
        });
    }
}

} // namespace lurova
