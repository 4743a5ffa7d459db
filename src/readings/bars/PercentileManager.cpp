/*
 * Turns JSON documents into a panel of bars that fill up, and runs the panel's lock, intro and
 * closing. The SetActive overloads that take an entry reach the plain one through openWithText; it
 * builds the bars anew with InitiliazeBars when the panel is closed and appends them with addBars
 * when it is open. Every added bar gets its own fillBar routine, which waits for the lock and then
 * for the intro's length. Closing keeps the bars, so SetActive(true) can show them again until the
 * next build clears them.
 */
#include "readings/bars/PercentileManager.h"

#include "platform/FrameLoop.h"

#include <nlohmann/json.hpp>

#include <QDebug>
#include <QPointer>
#include <QVariantMap>

#include <cmath>
#include <optional>

namespace lurova {
namespace {

using Json = nlohmann::ordered_json;

// These stand in for a missing or null text only; an empty string in the document is kept as
// empty, and barsForView gives it a meaning of its own.
const QString kDefaultHeader = QStringLiteral("Bar başlığı");
const QString kDefaultExplanation = QStringLiteral("Bar açıklaması");

// Room between a styled bar's parts; the others keep the template's.
constexpr int kTemplateSpacing = 10;
constexpr int kFireSpacing = 15;
constexpr int kIceSpacing = 25;

struct Document {
    QString header;
    std::vector<PercentileManager::Bar> bars;
};

// A value of another type than string throws, which parse() turns into a refusal. A missing key, a
// null, or an `object` that is no JSON object gives the fallback.
QString textOf(const Json& object, const char* key, const QString& fallback)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return fallback;
    return QString::fromStdString(it->get<std::string>());
}

double realOf(const Json& object, const char* key)
{
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? 0 : it->get<double>();
}

// A nested record that the document leaves out is read as a new one, with its own defaults.
QString contentOf(const Json& object, const char* key, const QString& fallback)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return fallback;
    // Anything but an object is the wrong kind, and the document is refused.
    static_cast<void>(it->get_ref<const Json::object_t&>());
    return textOf(*it, "content", fallback);
}

std::optional<Document> parse(const QString& text)
{
    // Malformed text comes back as a discarded value instead of an exception; the try block below
    // is for well-formed JSON with values of the wrong type. One such value refuses the whole
    // document, not just its bar.
    const Json data = Json::parse(text.toStdString(), nullptr, false);
    if (data.is_discarded() || !data.is_object())
        return std::nullopt;
    try {
        Document document;
        document.header = textOf(data, "header", QString());
        const auto bars = data.find("bars");
        if (bars != data.end() && !bars->is_null()) {
            for (const Json& item : bars->get_ref<const Json::array_t&>()) {
                PercentileManager::Bar bar;
                bar.color = textOf(item, "color", QString());
                const int style = item.contains("style") ? item.at("style").get<int>() : 0;
                // A number outside 0 to 4 falls back to the normal style, so the cast only sees
                // that range.
                bar.style = style >= 0 && style <= 4 ? static_cast<PercentileManager::Style>(style)
                                                     : PercentileManager::Style::normal;
                const auto animation = item.find("animation");
                const Json timing =
                    animation == item.end() || animation->is_null() ? Json::object() : *animation;
                // The share is kept as the document's single-precision reals give it.
                const auto start = float(realOf(timing, "startValue"));
                const auto target = float(realOf(timing, "targetValue"));
                // A start of 3 and a target of 4 give 0.75, and a zero target gives 0. The share
                // is not limited here: 120 of 100 stays 1.2, so that the header can say so.
                bar.value = target != 0 ? double(start / target) : 0;
                if (!std::isfinite(bar.value))
                    bar.value = 0;
                bar.header = contentOf(item, "header", kDefaultHeader);
                const auto explanations = item.find("explanations");
                if (explanations != item.end() && !explanations->is_null())
                    for (const Json& line : explanations->get_ref<const Json::array_t&>())
                        bar.explanations << textOf(line, "content", kDefaultExplanation);
                document.bars.push_back(std::move(bar));
            }
        }
        return document;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

int spacingOf(PercentileManager::Style style)
{
    switch (style) {
    case PercentileManager::Style::ates:
    case PercentileManager::Style::doga:
        return kFireSpacing;
    case PercentileManager::Style::buz:
        return kIceSpacing;
    default:
        return kTemplateSpacing;
    }
}

} // namespace

const QString PercentileManager::kMarker = QStringLiteral("{{barmenu}}");

PercentileManager::PercentileManager(FrameLoop& loop, Links links, std::vector<PanelVideo> videos,
                                     QObject* parent)
    : QObject(parent), m_loop(loop), m_links(std::move(links)), m_panelVideos(std::move(videos))
{}

PercentileManager::~PercentileManager() = default;

QString PercentileManager::headerText(const QString& content, double value)
{
    // A value of 0 marks a bar without a share, whose header stays as written. Otherwise 0.75 adds
    // " %75" and a third adds " %33.33333", as seven significant digits hide single-precision
    // noise.
    if (value == 0 || content.isEmpty())
        return content;
    return content + QStringLiteral(" %") + QString::number(double(float(value) * 100.0f), 'g', 7);
}

QString PercentileManager::colorOf(const QString& name)
{
    static const std::pair<const char*, const char*> kColors[] = {
        {"red", "#F2877B"},    {"green", "#7BD88F"},     {"blue", "#6FA8FF"},    {"yellow", "#F5DB9B"},
        {"orange", "#F5A25D"}, {"pink", "#F29CC8"},      {"magenta", "#C77DFF"}, {"cyan", "#4FD1C5"},
        {"brown", "#C49A6C"},  {"darkGreen", "#3E9E6E"},
    };
    // Names match exactly, capitals included; an unknown or empty name gets the first colour, red.
    for (const auto& [key, colour] : kColors)
        if (name == QLatin1String(key))
            return QString::fromLatin1(colour);
    return QString::fromLatin1(kColors[0].second);
}

bool PercentileManager::openText(const QString& text, const QUrl& sprite, const RenderedText::Entry& entry)
{
    return openText(text, sprite, entry, false);
}

bool PercentileManager::openText(const QString& text, const QUrl& sprite, const RenderedText::Entry& entry,
                                 bool isLockPanelActive)
{
    bool shown = false;
    // With "A", the marker, then "B", the first piece opens the panel and the second adds its
    // bars. A marker at either end leaves an empty piece, which is skipped.
    for (const QString& piece : text.split(kMarker)) {
        if (piece.isEmpty())
            continue;
        const bool ok =
            entry ? SetActive(true, piece, sprite, entry, isLockPanelActive) : SetActive(true, piece, sprite);
        if (!ok)
            qWarning().noquote() << "Bar icin json datasi bulunamadi: " + piece;
        // One readable piece is enough for success; an unreadable one is logged and the rest still
        // get their turn.
        shown = shown || ok;
    }
    return shown;
}

bool PercentileManager::SetActive(bool value, const QString& jsonData, const QUrl& sprite)
{
    if (!value) {
        m_renderedText.reset();
        close();
        return true;
    }
    // Must be set before InitiliazeBars, which picks the intro video by this mode.
    m_mod = m_links.mod ? m_links.mod() : QString();
    // Forgetting the entry also makes late lock answers for the former reading do nothing, since
    // they compare against it.
    m_renderedText.reset();
    const bool ok = m_open ? addBars(jsonData) : InitiliazeBars(jsonData, sprite);
    if (!ok)
        return false;
    // Pieces added to an open panel skip this, so the view hears of one opening, not one for each
    // piece.
    if (!m_open || m_infoLogoShown) {
        m_open = true;
        m_infoLogoShown = false;
        emit openChanged();
    }
    return true;
}

// A saved text's opening: the chat's mode remembered, the background hidden, the bars built, the text kept.
bool PercentileManager::openWithText(const QString& jsonData, const QUrl& sprite,
                                     const RenderedText::Entry& renderedText)
{
    m_mod = m_links.mod ? m_links.mod() : QString();
    SetBackgroundImage(false, {});
    if (!SetActive(true, jsonData, sprite))
        return false;
    // Kept only now, because the SetActive call above clears the entry.
    m_renderedText = renderedText;
    emit barsChanged();
    return true;
}

bool PercentileManager::SetActive(bool value, const QString& jsonData, const QUrl& sprite,
                                  const RenderedText::Entry& renderedText)
{
    if (!value)
        return SetActive(false, jsonData, sprite);
    if (!openWithText(jsonData, sprite, renderedText))
        return false;
    // This form asks for no lock, so the entry counts as opened at once.
    if (renderedText) {
        renderedText->isOpened = true;
        if (m_links.entryShown)
            m_links.entryShown(renderedText);
    }
    return true;
}

bool PercentileManager::SetActive(bool value, const QString& jsonData, const QUrl& sprite,
                                  const RenderedText::Entry& renderedText, bool isLockPanelActive)
{
    if (!value || !renderedText)
        return SetActive(value, jsonData, sprite, renderedText);
    // A later piece of the text only adds its bars: the first decided the lock and the advert.
    const bool laterPiece = m_open && m_renderedText == renderedText;
    // Like the test before it, this is read before openWithText, which replaces the kept entry and
    // opens the panel; afterwards every piece would look like a later one.
    const bool unread = !renderedText->isOpened;
    if (!openWithText(jsonData, sprite, renderedText))
        return false;
    if (laterPiece)
        return true;
    // The lock belongs to the kind of reading, whatever the chat is doing meanwhile.
    QPointer<PercentileManager> self(this);
    // Only an unread entry asks for the lock. Both callbacks may come after the panel has gone or
    // shows another text, so each checks the pointer and the entry before acting.
    const bool locked = unread && m_links.lock &&
                        m_links.lock(
                            isLockPanelActive, renderedText->mod, renderedText,
                            [self, renderedText] {
                                if (!self || self->m_renderedText != renderedText)
                                    return;
                                self->setLocked(false);
                                if (self->m_links.entryShown)
                                    self->m_links.entryShown(renderedText);
                            },
                            [self, renderedText] {
                                if (self && self->m_renderedText == renderedText)
                                    self->SetActive(false);
                            });
    setLocked(locked);
    // A reading that had to be unlocked is not followed by an advert as well.
    showAdOnClose = !unread;
    // A locked entry stays unopened here; the unlocking callback reports it through entryShown.
    if (!locked) {
        renderedText->isOpened = true;
        if (m_links.entryShown)
            m_links.entryShown(renderedText);
    }
    return true;
}

void PercentileManager::SetActive(bool value)
{
    if (!value) {
        close();
        return;
    }
    // The bars of the last opening are still there to show again.
    if (m_open || m_bars.empty())
        return;
    // The bars come back with the fill they have reached; no new fill is started.
    m_open = true;
    m_infoLogoShown = false;
    emit openChanged();
}

void PercentileManager::setLocked(bool locked)
{
    if (m_locked == locked)
        return;
    m_locked = locked;
    emit lockChanged();
}

void PercentileManager::close()
{
    // A second close does nothing, so the pause is not cleared twice and no further advert can
    // follow.
    if (!m_open)
        return;
    m_open = false;
    m_infoLogoShown = true;
    setLocked(false);
    emit openChanged();
    if (m_links.clearPause)
        m_links.clearPause();
    if (showAdOnClose) {
        // Cleared before the advert is called, so that one opening leads to one advert at most.
        showAdOnClose = false;
        if (m_links.showInterstitial)
            m_links.showInterstitial();
    }
}

bool PercentileManager::InitiliazeBars(const QString& jsonData, const QUrl& sprite)
{
    // The fills address bars by index, so they must end before the list is emptied.
    m_fills.stop();
    m_bars.clear();
    const std::optional<Document> document = parse(jsonData);
    // A refused document leaves the list empty, and the view is told so.
    if (!document) {
        emit barsChanged();
        return false;
    }

    m_panelVideo = nullptr;
    for (const PanelVideo& video : m_panelVideos) {
        // The first video with a matching header wins. Its headers are lower-cased for the
        // comparison, while the mode is taken as it stands.
        for (const QString& header : video.headers)
            if (header.toLower() == m_mod) {
                m_panelVideo = &video;
                break;
            }
        if (m_panelVideo)
            break;
    }
    // Ends the former opening's wait, which could otherwise set the exit state in the middle of
    // this intro.
    m_intro.stop();
    // A matching video without a clip counts as none: the bars then have no delay, and the exit
    // state becomes 2 after a frame instead of 1 after the video's length.
    if (m_panelVideo && !m_panelVideo->clip.isEmpty()) {
        m_videoLength = m_panelVideo->length;
        m_introExit = 0;
        m_intro.start(m_loop.after(m_videoLength, [this] {
            m_introExit = 1;
            emit introChanged();
        }));
    } else {
        m_panelVideo = nullptr;
        m_videoLength = 0;
        m_introExit = 0;
        // The lambda captures nothing and takes the manager as a parameter: a coroutine's frame
        // keeps its parameters, but captures would die with the temporary lambda at the first
        // wait.
        m_intro.start([](PercentileManager* self) -> Routine {
            co_await self->m_loop.frame();
            self->m_introExit = 2;
            emit self->introChanged();
        }(this));
    }
    emit introChanged();

    // Set by the piece that opens the panel; pieces added later bring bars but leave the title and
    // image alone.
    m_header = document->header;
    m_contentImage = sprite;
    return addBars(jsonData);
}

bool PercentileManager::addBars(const QString& jsonData)
{
    // Parsed in full before the list is touched, so a refused piece leaves the bars already there
    // unchanged.
    std::optional<Document> document = parse(jsonData);
    if (!document)
        return false;
    for (Bar& bar : document->bars) {
        bar.animationDelay = m_videoLength;
        m_bars.push_back(std::move(bar));
        // The routine gets an index, not a reference, because a later push_back may move the bars
        // in memory.
        m_fills.start(fillBar(m_bars.size() - 1));
    }
    emit barsChanged();
    return true;
}

Routine PercentileManager::fillBar(size_t index)
{
    // SetActive sets the lock only after the bars are built and this routine has been started.
    // Without this frame's wait, the lock would still read as open.
    co_await m_loop.frame();
    // A locked reading fills once it is paid for.
    co_await m_loop.until([this] { return !m_locked; });
    const double delay = m_bars[index].animationDelay;
    // Counted from the moment the lock opens, not from the opening of the panel.
    co_await m_loop.seconds(delay);
    // Halfway through, at t = 0.5, the fill is already 1 − 0.5 × 0.5 = 0.75. It is the progress of
    // the movement; the bar's share goes to the view separately as `value`.
    co_await m_loop.over(kFillSeconds, [this, index](double t) {
        if (index >= m_bars.size())
            return;
        // Quick at first, gentle at the end.
        m_bars[index].fill = 1 - (1 - t) * (1 - t);
        noticeFill();
    });
}

void PercentileManager::noticeFill()
{
    // Bars that fill together are told to the view once a frame.
    if (m_fillNotice.running())
        return;
    m_fillNotice.start([](PercentileManager* self) -> Routine {
        co_await self->m_loop.endOfFrame();
        emit self->barsChanged();
    }(this));
}

void PercentileManager::SetBackgroundImage(bool isActive, const QUrl& sprite)
{
    // A fade still running would go on raising the alpha of a background that has just been hidden
    // or replaced.
    m_background.stop();
    m_backgroundShown = isActive;
    m_backgroundImage = sprite;
    m_backgroundAlpha = 0;
    emit backgroundChanged();
    if (!isActive)
        return;
    m_background.start(m_loop.over(kBackgroundFade, [this](double t) {
        m_backgroundAlpha = kBackgroundAlpha * t;
        emit backgroundChanged();
    }));
}

QVariantList PercentileManager::barsForView() const
{
    QVariantList bars;
    for (const Bar& bar : m_bars) {
        // An empty first line hides all the explanations, even if later lines have text. With a
        // value of 0 it also centres the header; a bar with no lines at all is not centred.
        const bool firstLineEmpty = !bar.explanations.isEmpty() && bar.explanations.front().isEmpty();
        // The header gets the raw share and the bar a limited one: 1.2 reads as %120 but is drawn
        // as 1.
        bars.append(QVariantMap{
            {"header", headerText(bar.header, bar.value)},
            {"headerShown", !bar.header.isEmpty()},
            {"centred", bar.value == 0 && firstLineEmpty},
            {"background", bar.value != 0},
            {"explanations", bar.explanations},
            {"explained", !bar.explanations.isEmpty() && !firstLineEmpty},
            {"value", std::clamp(bar.value, 0.0, 1.0)},
            {"fill", bar.fill},
            {"color", colorOf(bar.color)},
            {"style", static_cast<int>(bar.style)},
            {"spacing", spacingOf(bar.style)},
        });
    }
    return bars;
}

} // namespace lurova
