/*
 * Models one answer tile of a chat, or the extra change-topic tile after the last answer.
 * SetTextObjects picks the text and the badges, and SetFirstSizes then requests the picture and
 * measures the tile, so it needs the text first. Position and colours are computed on demand from
 * the chat and the tile's number. A tap is queued, then checked, run through the answer's own
 * function and, if that lets it continue, handed to the stage. The daily quota feeds both the uses
 * badge and the choice of picture.
 */
#include "presentation/AnswerBubble.h"

#include "platform/Markup.h"
#include "presentation/AnswerFunctions.h"
#include "presentation/BubbleLayout.h"
#include "presentation/ChatStage.h"
#include "presentation/PhotoManager.h"
#include "templates/ChatVariables.h"

#include <cmath>

namespace lurova {

namespace {

constexpr const char* kNormalColour = "#2A2052";
constexpr const char* kChangeTopicColour = "#1B1438";
// The text of a tile sits this much lower when it is not on top.
constexpr double kTextDrop = 35;
// The order must match that of cardModes in quotaOf, which pairs the two by index.
const QStringList kCardWords = {"aşk kartı", "günün kartı", "dilek kartı"};

// Up to six significant digits without trailing zeros: 3 gives "3" and 2.5 gives "2.5".
QString amount(float value)
{
    return QString::number(double(value), 'g', 6);
}

} // namespace

// One answer with an image id puts the whole chat in photo mode, including its answers without
// one; a gif id alone does not.
bool IsPhotoMode(const OnlineSohbetData& chat, bool takipSohbeti)
{
    if (takipSohbeti || chat.balonTipi != Sohbet::typeOfAnswerBubble::yanYana)
        return false;
    return std::any_of(chat.cevaplar.begin(), chat.cevaplar.end(),
                       [](const OnlineCevapSohbetData& answer) { return !answer.imageID.isEmpty(); });
}

// The last initialiser reads m_sohbet and, through isChangeTopic, m_bubbleType. Members are
// initialised in the order of their declaration, so both must be declared before m_photoMode. The
// `sohbet` parameter has been moved from by then, which is why the member is used.
AnswerBubble::AnswerBubble(ChatStage& stage, const ChatVariables& templates, PhotoManager& photos,
                           const PreferencesObject& preferences, AnswerFunctions& functions,
                           SharedChat sohbet, int bubbleType, int tiles, bool takipSohbeti, QObject* parent)
    : QObject(parent), m_stage(stage), m_templates(templates), m_photos(photos), m_preferences(preferences),
      m_functions(functions), m_sohbet(std::move(sohbet)), m_bubbleType(bubbleType), m_tiles(tiles),
      m_position(bubbleType), m_takipSohbeti(takipSohbeti),
      m_photoMode(IsPhotoMode(*m_sohbet, takipSohbeti) && !isChangeTopic())
{}

// Tile numbers count from 1. With three answers, 1 to 3 are answers and 4 is the change-topic
// tile, for which this returns nullptr, so callers must check.
const OnlineCevapSohbetData* AnswerBubble::answer() const
{
    const int index = m_bubbleType - 1;
    if (index < 0 || index >= int(m_sohbet->cevaplar.size()))
        return nullptr;
    return &m_sohbet->cevaplar[size_t(index)];
}

bool AnswerBubble::isChangeTopic() const
{
    return m_bubbleType == int(m_sohbet->cevaplar.size()) + 1;
}

const std::vector<QString>& AnswerBubble::changeTopicTexts(const PreferencesObject& preferences, bool turkish)
{
    return turkish ? preferences.konuDegisButonuMetinleri : preferences.konuDegisButonuMetinleriEng;
}

void AnswerBubble::SetTextObjects()
{
    QString text;
    if (const OnlineCevapSohbetData* own = answer()) {
        SetAltintElmasText();
        if (!own->cevapVaryasyonlari.empty()) {
            // The cap keeps the index valid even if random() returns exactly 1. The index is
            // stored because the tap later tells the stage which variation was shown.
            m_textVariation = std::min(int(m_stage.random() * double(own->cevapVaryasyonlari.size())),
                                       int(own->cevapVaryasyonlari.size()) - 1);
            text = own->cevapVaryasyonlari[size_t(m_textVariation)];
        }
    } else {
        const auto& texts = changeTopicTexts(m_preferences, m_stage.isTurkish());
        if (!texts.empty()) {
            m_textVariation = std::min(int(m_stage.random() * double(texts.size())), int(texts.size()) - 1);
            text = texts[size_t(m_textVariation)];
        } else {
            text = kChangeTopicFallback;
        }
    }
    m_text = m_templates.OrtakButonlar(text);
    emit changed();
}

QString AnswerBubble::answerMode() const
{
    const OnlineCevapSohbetData* own = answer();
    if (!own)
        return {};
    for (const auto& variable : own->ayarlananDegiskenler)
        if (variable.degiskenAdi == "mod")
            return variable.degiskenDegeri;
    return {};
}

// Finds the daily quota of this answer's mode and how often it was used today. Returns false, with
// the outputs untouched, when no quota applies. Uses of -1 mean that the mode has no entry for
// today, which callers treat differently from 0.
bool AnswerBubble::quotaOf(int& quota, int& uses, QString& quotaMode) const
{
    const QString mode = answerMode();
    if (mode.isEmpty())
        return false;
    const auto& entries = m_preferences.gunlukModlarNew;
    const auto& today = m_stage.record().bugunGelenMods;
    // An entry with exactly this mode wins over the card words below.
    for (const auto& entry : entries)
        if (entry.mod == mode) {
            quota = entry.countPlus;
            quotaMode = mode;
            uses = -1;
            for (const auto& used : today)
                if (used.mod == mode) {
                    uses = used.count;
                    break;
                }
            return true;
        }
    // A card mode borrows the quota of the mode that the stage picked for that kind of card. Its
    // uses are summed over all of today's modes containing the same words: entries of 1 and 2 give
    // 3. Here no use gives 0, not -1.
    const ChatStage::CardPickModes picks = m_stage.cardPickModes();
    const QString cardModes[] = {picks.ask, picks.gunun, picks.dilek};
    for (int word = 0; word < kCardWords.size(); ++word) {
        if (!mode.contains(kCardWords[word]))
            continue;
        for (const auto& entry : entries)
            if (!cardModes[word].isEmpty() && entry.mod == cardModes[word]) {
                quota = entry.countPlus;
                quotaMode = entry.mod;
                uses = 0;
                for (const auto& used : today)
                    if (used.mod.contains(kCardWords[word]))
                        uses += used.count;
                return true;
            }
        // Only the first card word found in the mode counts; without a quota for it, the later
        // words are not tried.
        return false;
    }
    return false;
}

void AnswerBubble::SetAltintElmasText()
{
    const OnlineCevapSohbetData* own = answer();
    if (!own || m_sohbet->balonTipi != Sohbet::typeOfAnswerBubble::yanYana)
        return;
    // The real price goes first, and the overwrite shows only when there is none: price 0 with
    // overwrite 50 shows "50", price 20 with overwrite 50 shows "20". With neither above zero the
    // badge is empty.
    const auto badge = [&](float price, std::optional<float> overwrite) {
        if (price > 0)
            return amount(price);
        if (overwrite && *overwrite > 0)
            return amount(*overwrite);
        return QString();
    };
    const auto& over = own->uIEnerjiKonsOverwrite;
    m_goldBadge = badge(own->gerekenEnerjiKons.enerji, over ? std::optional(over->enerji) : std::nullopt);
    m_diamondBadge = badge(own->gerekenEnerjiKons.kons, over ? std::optional(over->kons) : std::nullopt);
    int quota = 0, uses = 0;
    QString quotaMode;
    if (!quotaOf(quota, uses, quotaMode))
        return;
    // A mode without an entry today shows its full quota. Otherwise the rest is shown: quota 3
    // with 1 use gives "2", and with 3 uses the badge disappears.
    if (uses < 0) {
        m_usesBadge = QString::number(quota);
        return;
    }
    const int remaining = quota - uses;
    m_usesBadge = remaining > 0 ? QString::number(remaining) : QString();
}

void AnswerBubble::SetFirstSizes()
{
    using namespace BubbleLayout;
    // Tags are stripped so that markup doesn't count towards the length that selects the smaller
    // font.
    const QString plain = withoutTags(m_text);
    m_fontSize = plain.size() <= kLongTextLength ? kFontSize : kLongTextFontSize;
    const OnlineCevapSohbetData* own = answer();
    const bool hasPicture = own && (!own->imageID.isEmpty() || !own->gifID.isEmpty());
    // Asked for before measuring, so that a picture delivered during the call already counts in
    // the first size. The test for an empty picture avoids asking again.
    if (hasPicture && m_picture.isEmpty() && (m_photoMode || !m_takipSohbeti))
        SetContentImageSprite();
    ReCalculateContentImageSize();
}

void AnswerBubble::ReCalculateContentImageSize()
{
    using namespace BubbleLayout;
    const QString plain = withoutTags(m_text);
    const bool sideBySide = m_sohbet->balonTipi == Sohbet::typeOfAnswerBubble::yanYana;
    const double width = (sideBySide && !isChangeTopic() ? 0.27 : 0.5) * kCanvasWidth;
    // In photo mode the tile's size depends only on the number of tiles, and the picture is a
    // square between the side paddings. Otherwise the text sets the height and a picture adds to
    // it.
    if (m_photoMode) {
        m_size = tileSize(m_tiles);
        if (!m_picture.isEmpty()) {
            const double side = m_size.width() - 2 * kPaddingX;
            m_pictureHeight = side;
        }
    } else {
        // The answers are set in the medium weight.
        TextBubble text = textBubble(plain, true, width / kCanvasWidth, kCanvasWidth, QFont::Medium);
        m_size = {width, text.size.height()};
        if (!m_picture.isEmpty() && !m_takipSohbeti) {
            // Keeps the picture's proportions at the bubble's full width: 800 by 600 shown 400
            // wide is 300 high. An unknown width gives a square, which also avoids dividing by
            // zero.
            m_pictureHeight =
                m_pictureSize.width() > 0 ? width * m_pictureSize.height() / m_pictureSize.width() : width;
            m_size.setHeight(text.size.height() + m_pictureHeight);
        }
    }
    emit changed();
}

// Requires an answer, since `own` is used unchecked; SetFirstSizes calls it only when there is one
// with a picture.
void AnswerBubble::SetContentImageSprite()
{
    const OnlineCevapSohbetData* own = answer();
    m_photos.resolvePicture(own->gifID, own->imageID, this, [this](const QUrl& picture, QSizeF size) {
        QUrl shown = picture;
        // A mode whose quota is used up today shows the picture's used-up variant, when one ships.
        int quota = 0, uses = 0;
        QString mode;
        // Evaluated when the picture arrives, not when it is requested. The test for uses of 0 or
        // more spares a mode with no entry today, whose -1 would otherwise pass as used up under a
        // negative quota.
        if (quotaOf(quota, uses, mode) && uses >= quota && uses >= 0) {
            // The variant's id is the picture's own id with "2" added, so "card" looks for
            // "card2". The check for an empty id below stops a picture without a local id from
            // matching a sprite called just "2".
            const QUrl spent = m_photos.GetSprite(m_photos.GetLocalSpriteId(picture) + "2");
            if (!spent.isEmpty() && !m_photos.GetLocalSpriteId(picture).isEmpty())
                shown = spent;
        }
        setPicture(shown, size);
    });
}

void AnswerBubble::setPicture(const QUrl& picture, QSizeF size)
{
    // Must be read before m_picture is replaced. A replacement may have other proportions, so the
    // bubble is measured again.
    const bool resize = !m_picture.isEmpty();
    m_picture = picture;
    m_pictureSize = size;
    if (resize)
        ReCalculateContentImageSize();
    emit changed();
}

bool AnswerBubble::pictureFirst() const
{
    const OnlineCevapSohbetData* own = answer();
    return own && own->fotografKonum == CevapSohbet::contentPhotoLocation::sonda;
}

double AnswerBubble::textDrop() const
{
    const OnlineCevapSohbetData* own = answer();
    return m_photoMode && own && !own->textOnTop ? kTextDrop : 0;
}

QString AnswerBubble::background() const
{
    if (isChangeTopic())
        return kChangeTopicColour;
    const OnlineCevapSohbetData* own = answer();
    return own && own->hasShadow ? kNormalColour : "transparent";
}

QString AnswerBubble::frameColour() const
{
    static const BubbleColorData kColours;
    if (isChangeTopic())
        return kColours.frameColor1;
    const OnlineCevapSohbetData* own = answer();
    return kColours.GetFrameColor(own ? int(own->frameColor) : 0);
}

// Depends on the stage's current mode alone, so it gives the same result for all answers of that
// stage.
bool AnswerBubble::invisible() const
{
    return m_stage.variable("mod") == "yüz falı fotoğraf yükle";
}

// A photo tile takes its column from the slot; any other bubble is set against the right edge, so
// a wider one starts further left.
double AnswerBubble::left() const
{
    using namespace BubbleLayout;
    if (m_photoMode) {
        const BubbleLayout::Slot slot = tileSlot(m_tiles, m_position);
        return tileLeft(slot, tileSize(m_tiles).width(), kFrameBlank);
    }
    return kCanvasWidth - m_size.width() - kFrameBlank - kSpaceBetween;
}

// Rows count from 0 while positions count from 1; outside photo mode each position has a row to
// itself.
int AnswerBubble::row() const
{
    return m_photoMode ? BubbleLayout::tileRow(m_tiles, m_position) : m_position - 1;
}

void AnswerBubble::disableTap()
{
    setTappable(false);
}

void AnswerBubble::setTappable(bool tappable)
{
    if (tappable == m_tappable)
        return;
    m_tappable = tappable;
    emit changed();
}

// Runs the answer's own function and tells whether the tap should go on to the stage. With a price
// of 50 and 30 in hand the function is skipped, yet the result is true, so the stage still
// receives the tap. A price equal to the balance counts as affordable.
bool AnswerBubble::OzelFonksiyonlar()
{
    const OnlineCevapSohbetData* own = answer();
    const QString key = own ? own->ozelFonksiyon : QString();
    const bool continues = m_functions.continues(key);
    // What goes on to the chat engine is charged there; its function runs only when the answer is
    // affordable, so that a priced function is never had for free.
    if (continues && own &&
        (own->gerekenEnerjiKons.enerji > m_stage.gold() || own->gerekenEnerjiKons.kons > m_stage.diamonds()))
        return true;
    m_functions.run(key, *this);
    return continues;
}

void AnswerBubble::tap()
{
    // After the tap's own handling: the chat engine may remove this answer and its view at once.
    QMetaObject::invokeMethod(this, &AnswerBubble::tapped, Qt::QueuedConnection);
}

void AnswerBubble::tapped()
{
    // Checked here and not in tap(), so a tap already queued is dropped if the tile is disabled
    // before its turn comes.
    if (!m_tappable)
        return;
    // The change-topic tile has no answer, so it skips functions and prices and presses the
    // stage's virtual button instead.
    if (isChangeTopic()) {
        m_stage.ClickVirtualButton("ana menu");
        return;
    }
    const OnlineCevapSohbetData* own = answer();
    if (!own || !OzelFonksiyonlar())
        return;
    // Kept as the last statement: this object may be gone once the stage has handled the click, so
    // no member may be touched after it.
    m_stage.ClickAnswerBubble(m_stage.nextChatOf(*own), m_bubbleType, m_textVariation,
                              !m_sohbet->tepkiBalonuYok);
}

} // namespace lurova
