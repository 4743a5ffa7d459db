/*
 * Steps through the texts of the deck chosen at opening, with two card positions standing in for a
 * whole stack. ChangeCard raises the index and starts a slide, in which a copy carries the old
 * text out while the card returns with the new one; m_isChanging blocks further swipes meanwhile.
 * Closing the session stops the slide and hides the copy.
 */
#include "readings/cardswipe/CardSwipeMenu.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"

namespace lurova {
namespace {

const QString kVariantVariable = QStringLiteral("card swipe mod");

// Fast at first, slow at the end: t = 0.5 gives 0.875.
double easeOut(double t)
{
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

} // namespace

CardSwipeMenu::CardSwipeMenu(FrameLoop& loop, Audio& audio, PanelChat chat, CardSwipeData data,
                             QObject* parent)
    : QObject(parent), m_loop(loop), m_audio(audio), m_data(std::move(data)),
      m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen)
{
    m_session.setOnClose([this] {
        m_slide.stop();
        m_copyShown = false;
        emit openChanged();
        emit cardsChanged();
    });
}

CardSwipeMenu::~CardSwipeMenu() = default;

void CardSwipeMenu::open(const OnlineSohbetData&)
{
    m_slide.stop();
    m_session.open();
    m_modData =
        chooseVariant(m_session.chat(), kVariantVariable, m_data.swipeModes, &CardSwipeData::Data::swipeMod);
    m_isChanging = false;
    m_currentIndex = 0;
    m_cardX = 0;
    m_copyShown = false;
    emit openChanged();
    if (m_modData.texts.empty()) {
        // A deck without cards has nothing to show: it goes straight back to the chat.
        m_isChanging = true;
        m_slide.start(handBackEmptyDeck());
        return;
    }
    UpdateCard();
}

void CardSwipeMenu::UpdateCard()
{
    m_text = m_modData.texts[m_currentIndex];
    emit cardsChanged();
}

void CardSwipeMenu::GoToMod(const QString& mod)
{
    m_session.handBack(mod);
}

void CardSwipeMenu::ChangeCard()
{
    if (!isOpen() || m_isChanging)
        return;
    m_isChanging = true;
    ++m_currentIndex;
    // The index now equals the count and m_isChanging stays true, so no further swipe hands back
    // twice; open() resets both.
    if (m_currentIndex >= count()) {
        GoToMod(m_modData.endMod);
        return;
    }
    m_slide.start(change());
}

Routine CardSwipeMenu::change()
{
    // The copy keeps the old text and leaves; the card itself comes back in with the new one.
    m_copyText = m_text;
    m_copyX = m_cardX;
    m_copyShown = true;
    UpdateCard();
    m_audio.playEffect(QStringLiteral("card-swipe"));
    const double copyFrom = m_copyX;
    // Both ends lie just outside the canvas: the copy leaves to -250 - 180 = -430 and the card
    // enters from 500 + 180 = 680.
    const double copyTo = -(kCanvasWidth * 0.5) - (kCardWidth * 0.5);
    const double cardFrom = kCanvasWidth + kCardWidth * 0.5;
    m_cardX = cardFrom;
    co_await m_loop.over(m_modData.changeDuration, [this, copyFrom, copyTo, cardFrom](double t) {
        const double eased = easeOut(t);
        m_copyX = copyFrom + (copyTo - copyFrom) * eased;
        m_cardX = cardFrom * (1 - eased);
        emit cardsChanged();
    });
    m_copyShown = false;
    m_isChanging = false;
    emit cardsChanged();
}

Routine CardSwipeMenu::handBackEmptyDeck()
{
    // One frame passes first, so open() has returned before the session is handed back.
    co_await m_loop.frame();
    GoToMod(m_modData.endMod);
}

} // namespace lurova
