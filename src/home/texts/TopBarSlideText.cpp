#include "home/texts/TopBarSlideText.h"

#include "home/texts/OnlineTextsManager.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "templates/ChatVariables.h"

#include <algorithm>

namespace lurova {

TopBarSlideText::TopBarSlideText(const OnlineTextsManager& texts, const ChatVariables& templates,
                                 FrameLoop& loop, Random& random)
    : m_texts(texts), m_templates(templates), m_loop(loop), m_random(random)
{
    // New texts, as after a change of language, replace the round in progress at once.
    connect(&m_texts, &OnlineTextsManager::kayanYaziTextsChanged, this, [this] {
        this->texts.clear();
        if (m_active)
            m_playAnimation.start(playAnimation());
    });
}

void TopBarSlideText::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active)
        m_playAnimation.start(playAnimation());
    else
        m_playAnimation.stop();
    emit activeChanged();
}

Routine TopBarSlideText::playAnimation()
{
    // Nothing crosses the bar before the first online texts are in.
    co_await m_loop.until([this] { return !m_text.isEmpty() || !m_texts.kayanYaziTexts.empty(); });
    for (;;) {
        if (texts.empty())
            texts = m_texts.kayanYaziTexts;
        if (!texts.empty()) {
            const int index = m_random.integer(0, static_cast<qint64>(texts.size()));
            m_text = m_templates.OrtakButonlar(texts[index]);
            texts.erase(texts.begin() + index);
            emit textChanged();
        }
        setX(0);
        // The view measures the new text before it moves.
        co_await m_loop.endOfFrame();
        const double factor = std::max(1.0, textWidth / defaultWidth);
        const double time = duration * factor;
        const double end = -textWidth - 50 * factor - canvasWidth;
        co_await m_loop.over(time, [this, end](double t) { setX(end * t); });
    }
}

void TopBarSlideText::setX(double x)
{
    m_x = x;
    emit xChanged();
}

} // namespace lurova
