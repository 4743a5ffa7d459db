/*
 * Drives a scratch card from opening to closing on the frame loop's ticks. OpenPanel() resets the
 * state and covers the surface, and tick() watches the scratched share until the card is done,
 * then counts down to the main button. ClosePanel() plays the exit first and restores the surface
 * and the chat afterwards. m_open stays true during that exit, with m_exit marking it.
 */
#include "readings/scratch/LurovaScratch.h"

#include "platform/FrameLoop.h"
#include "platform/Random.h"

#include <tuple>

namespace lurova {
namespace {

// The pictures behind the text, one drawn for each card.
const char* const kBackgrounds[] = {"scratch-back-moon", "scratch-back-stars", "scratch-back-sun"};

} // namespace

LurovaScratch::LurovaScratch(FrameLoop& loop, Random& random, std::function<void()> clearPause,
                             QObject* parent)
    : QObject(parent), m_loop(loop), m_random(random), m_clearPause(std::move(clearPause)),
      m_surface(QSizeF(kWidth, kHeight), kBrushRadius)
{}

LurovaScratch::~LurovaScratch()
{
    // Ends the ticks before the members that tick() uses are destroyed.
    disconnect(m_tick);
}

void LurovaScratch::OpenPanel(const QStringList& bubbleTexts)
{
    // Cancels an exit still waiting, whose callback would otherwise reset and close the new card.
    m_closing.stop();
    // A picture bubble has no text of its own and adds no separator.
    QStringList texts;
    // QString() compares equal to null and empty texts alike. "A", " ", "B" become A and B with
    // one blank line between them.
    for (const QString& text : bubbleTexts)
        if (text != QString() && text != QStringLiteral(" "))
            texts << text;
    m_text = texts.join(QStringLiteral("\n\n"));

    m_redGlow = 0;
    m_blueGlow = 0;
    m_exit = false;
    setCardClickableDelay(CardClickableDelayDefault);
    m_backButton = false;
    m_frontButton = false;
    m_surface.setScratchable(true);
    m_surface.CoverAll();
    // Measured again after covering, so that tick() does not judge the new card by the old one's
    // progress.
    m_surface.CalcProgress();
    m_isCardDone = false;
    m_background = QString::fromLatin1(kBackgrounds[m_random.integer(0, std::size(kBackgrounds))]);
    m_open = true;
    // Opening twice without closing must not leave two connections, which would run the countdown
    // at double speed.
    disconnect(m_tick);
    m_tick = connect(&m_loop, &FrameLoop::ticked, this, &LurovaScratch::tick);
    emit openChanged();
    emit stateChanged();
}

void LurovaScratch::setCardClickableDelay(float delay)
{
    m_cardClickableDelay = delay;
    // The check on m_frontButton makes the swap of buttons happen once, however often a delay of
    // zero or less is set.
    if (delay <= 0 && !m_frontButton) {
        m_backButton = false;
        m_frontButton = true;
        emit stateChanged();
    }
}

void LurovaScratch::tick(double deltaTime)
{
    if (!m_open || m_exit)
        return;
    const auto before = std::tuple(m_isCardDone, m_redGlow, m_blueGlow, m_backButton, m_frontButton);
    if (!m_isCardDone) {
        const double p = m_surface.progress();
        const double t = succesPercentage / 100.0;
        // Progress is a share of 1, so 55 percent compares as 0.55, and exactly 0.55 does not
        // reveal yet.
        if (p > t) {
            m_isCardDone = true;
            m_surface.RevealAll();
            m_surface.CalcProgress();
            m_surface.setScratchable(false);
            m_backButton = true;
        }
        m_redGlow = t < 1 ? p / (1 - t) : 1;
    } else {
        // Starts on the tick after the reveal. With ticks of 0.5 seconds, the default of 3 runs
        // out on the sixth.
        if (m_cardClickableDelay > 0)
            setCardClickableDelay(m_cardClickableDelay - float(deltaTime));
        m_blueGlow = 1;
        m_redGlow = 0;
    }
    // Nothing is redrawn while the card lies still.
    if (std::tuple(m_isCardDone, m_redGlow, m_blueGlow, m_backButton, m_frontButton) != before)
        emit stateChanged();
}

void LurovaScratch::ClosePanel()
{
    // A second call during the exit is ignored, so the delay is not restarted.
    if (!m_open || m_exit)
        return;
    m_exit = true;
    emit openChanged();
    m_closing.start(m_loop.after(kExitSeconds, [this] {
        m_surface.ResetCard();
        m_surface.setScratchable(true);
        // The callback is optional and may be empty.
        if (m_clearPause)
            m_clearPause();
        m_open = false;
        m_exit = false;
        disconnect(m_tick);
        emit openChanged();
    }));
}

} // namespace lurova
