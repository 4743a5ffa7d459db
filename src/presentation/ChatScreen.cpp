/*
 * Makes the chat's bubbles for the engine, lists the ones on screen for the views, and opens the
 * panels over them. A bubble goes from a create call through show() to remove(): persona and user
 * bubbles enter the column model, answers a vector of their own. Pieces of one message are tied
 * together by relate(), and a tap or openWholeMessage() opens the panel for that whole group.
 * Persona bubbles that count down are also held in m_counting, which tick() walks on every frame,
 * so remove() has to clear them from there too.
 */
#include "presentation/ChatScreen.h"

#include "platform/FrameLoop.h"
#include "presentation/AnswerBubble.h"
#include "presentation/ChatStage.h"
#include "presentation/PhotoManager.h"
#include "presentation/SpeechBubbleLeft.h"
#include "presentation/SpeechBubbleRight.h"
#include "templates/ChatVariables.h"

namespace lurova {

void ShownBubbles::append(QObject* bubble, const QString& kind, double rise)
{
    // The new row's number is the size before the push: with three entries, both bounds are 3. The
    // vector may change only between the begin and end calls, or the attached views lose track of
    // the rows.
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size()));
    m_entries.push_back({bubble, kind, rise});
    endInsertRows();
}

void ShownBubbles::remove(QObject* bubble)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [bubble](const Entry& entry) { return entry.bubble == bubble; });
    // A hidden persona bubble was never appended by show(), so its removal ends here without a row
    // change.
    if (found == m_entries.end())
        return;
    // The row is worked out before the erase, which invalidates the iterator.
    const int row = int(found - m_entries.begin());
    beginRemoveRows({}, row, row);
    m_entries.erase(found);
    endRemoveRows();
}

int ShownBubbles::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is one of the rows, and rows have no children.
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ShownBubbles::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_entries.size()))
        return {};
    const Entry& entry = m_entries[size_t(index.row())];
    if (role == KindRole)
        return entry.kind;
    if (role == BubbleRole)
        return QVariant::fromValue(entry.bubble);
    if (role == RiseRole)
        return entry.rise;
    return {};
}

QHash<int, QByteArray> ShownBubbles::roleNames() const
{
    return {{KindRole, "kind"}, {BubbleRole, "bubble"}, {RiseRole, "rise"}};
}

// Members are initialised in the order the header declares them, so m_assets is filled before
// m_focus and m_video take their data from it.
ChatScreen::ChatScreen(ChatStage& stage, const ChatVariables& templates, PhotoManager& photos,
                       FrameLoop& loop, AnswerFunctions& functions, InChatModButton::Links bottomLinks,
                       Assets assets, std::function<QUrl(const QString&)> media)
    : m_stage(stage), m_templates(templates), m_photos(photos), m_loop(loop), m_functions(functions),
      m_assets(std::move(assets)), m_bottomButtons(stage, loop, photos, std::move(bottomLinks)),
      m_focus(stage, loop, m_assets.miniVideos, m_assets.captions, m_assets.developerCode, media),
      m_video(stage, loop, m_assets.videos, media), m_pager(stage, photos)
{
    m_functions.setShownAnswers([this] { return m_answers; });
    connect(&loop, &FrameLoop::ticked, this, &ChatScreen::tick);
}

ChatScreen::~ChatScreen()
{
    // The callback set in the constructor captures this screen, and the functions object is owned
    // elsewhere, so it must not keep the callback once the screen is gone.
    m_functions.setShownAnswers({});
}

QObject* ChatScreen::createPersona(const SharedChat& chat, int variation, int contentIndex, double glowDelay)
{
    // The engine counts the text pieces first and gives a picture of its own the index after them; a picture
    // that stands before the text is this screen's bubble 0.
    const auto& variations = chat->aciklamalar;
    // A variation outside the list counts as an empty text instead of reading past the end.
    const QString text =
        variation >= 0 && variation < int(variations.size()) ? variations[size_t(variation)] : QString();
    const int pieces = ChatVariables::GetBubbleCount(text);
    const bool pictureFirst = (!chat->imageID.isEmpty() || !chat->gifID.isEmpty()) &&
                              chat->fotografKonum == Sohbet::contentPhotoLocation::ayriBalondaBasta;
    // With two text pieces and the picture first, the engine's 0 and 1 become 1 and 2, and its 2,
    // the picture, becomes 0.
    const int index = !pictureFirst ? contentIndex : contentIndex >= pieces ? 0 : contentIndex + 1;

    m_stage.shown(chat);
    auto* bubble =
        new SpeechBubbleLeft(m_stage, m_templates, m_photos, m_loop, chat, index, variation, &m_bubbles);
    // A group of one until relate() hands over the whole message, so the bubble has a list to open
    // from the start.
    bubble->setRelatedBubbles({bubble}, false);
    bubble->CheckGPTRequest();
    bubble->SetTextObjects({});
    bubble->SetFirstSizes();
    bubble->SetGlowEffect(glowDelay);
    bubble->startCountdown();
    bubble->startSound();
    // Asked after startCountdown(), so a bubble without a running countdown costs tick() nothing.
    if (bubble->sayacAktif())
        m_counting.push_back(bubble);
    // The group is read when the tap comes, not now, so it includes the pieces that relate() adds
    // later.
    connect(bubble, &SpeechBubbleLeft::tapped, this, [this](SpeechBubbleLeft* tapped) {
        m_focus.setSimplePanelActive(tapped->sohbet()->yeniFocusPaneliKullan);
        m_focus.OpenPanel(tapped->realtedBubbles(), tapped->sohbet(), false);
    });
    return bubble;
}

QObject* ChatScreen::createReply(const SharedChat& chat, int answer, int variation, bool followUp)
{
    // Owned by m_bubbles like the persona bubbles, so a reply that is never removed still goes
    // with the screen.
    return new SpeechBubbleRight(m_templates, m_photos, m_assets.preferences, m_stage.isTurkish(), chat,
                                 answer, variation, followUp, &m_bubbles);
}

QObject* ChatScreen::createAnswer(const SharedChat& chat, int answer, int position, int count, bool followUp)
{
    // The answers of the chat before are gone from the views by now.
    for (AnswerBubble* bubble : m_retired)
        delete bubble;
    // Emptied at once, since this runs for each answer of a set and the next call must not delete
    // the same bubbles again.
    m_retired.clear();
    auto* bubble = new AnswerBubble(m_stage, m_templates, m_photos, m_assets.preferences, m_functions, chat,
                                    answer, count, followUp, this);
    bubble->setPosition(position);
    bubble->SetTextObjects();
    bubble->SetFirstSizes();
    return bubble;
}

void ChatScreen::relate(const std::vector<QObject*>& message)
{
    QList<SpeechBubbleLeft*> bubbles;
    for (QObject* object : message)
        if (auto* bubble = qobject_cast<SpeechBubbleLeft*>(object))
            bubbles << bubble;
    // Every piece gets the full list, itself included, so tapping any one of three opens all
    // three.
    for (SpeechBubbleLeft* bubble : bubbles)
        bubble->setRelatedBubbles(bubbles);
}

QString ChatScreen::textOf(const QObject* bubble) const
{
    const auto* persona = qobject_cast<const SpeechBubbleLeft*>(bubble);
    // The whole text, before a long one is cut for the bubble.
    return persona ? persona->text() : QString();
}

QStringList ChatScreen::messageTextsOf(const QObject* bubble) const
{
    const auto* persona = qobject_cast<const SpeechBubbleLeft*>(bubble);
    QStringList texts;
    if (persona)
        for (const SpeechBubbleLeft* piece : persona->realtedBubbles())
            texts << piece->text();
    // In the order given to relate(); before that call, just the bubble's own text. Other kinds of
    // bubble give an empty list.
    return texts;
}

void ChatScreen::setText(QObject* bubble, const QString& text)
{
    if (auto* persona = qobject_cast<SpeechBubbleLeft*>(bubble)) {
        // No words left: an empty bubble, never the piece it stands for.
        persona->SetTextObjects(text.isEmpty() ? QStringLiteral(" ") : text);
        // The size follows from the text, so it is set again after each change of it.
        persona->SetFirstSizes();
    }
}

double ChatScreen::heightOf(const QObject* bubble) const
{
    if (const auto* persona = qobject_cast<const SpeechBubbleLeft*>(bubble))
        return persona->bubbleHeight();
    if (const auto* reply = qobject_cast<const SpeechBubbleRight*>(bubble))
        return reply->bubbleHeight();
    if (const auto* answer = qobject_cast<const AnswerBubble*>(bubble))
        return answer->bubbleHeight();
    // Null or an unknown kind of object takes no height.
    return 0;
}

void ChatScreen::show(QObject* bubble, double rise)
{
    if (auto* answer = qobject_cast<AnswerBubble*>(bubble)) {
        m_answers.push_back(answer);
        emit answersChanged();
    } else if (auto* persona = qobject_cast<SpeechBubbleLeft*>(bubble)) {
        // A hidden piece gets no row, yet it stays in its message's group and, if it counts down,
        // in m_counting.
        if (!persona->hidden())
            m_column.append(persona, "persona", rise);
    } else if (bubble) {
        // User bubbles come in with the usual arrival; the rise given here is not passed on.
        m_column.append(bubble, "user");
    }
}

void ChatScreen::remove(QObject* bubble)
{
    auto* answer = qobject_cast<AnswerBubble*>(bubble);
    if (!answer) {
        m_column.remove(bubble);
        // tick() follows these raw pointers, so the bubble leaves the list before it is deleted.
        if (auto* persona = qobject_cast<SpeechBubbleLeft*>(bubble))
            std::erase(m_counting, persona);
        // Deleted only when control is back in the event loop, so a handler of the bubble that is
        // still running can finish.
        if (bubble)
            bubble->deleteLater();
        return;
    }
    // The views let go of the answer only after this change; it is dropped when the next answers come.
    answer->disableTap();
    m_retired.push_back(answer);
    // An answer that was made but never shown is not in the list, and then the views have nothing
    // to reread.
    if (std::erase(m_answers, answer) > 0)
        emit answersChanged();
}

void ChatScreen::setAnswersEnabled(bool enabled)
{
    // Reaches only the answers shown now; one shown later keeps the state it was made with.
    for (AnswerBubble* bubble : m_answers)
        bubble->setTappable(enabled);
}

void ChatScreen::updateButtons(const SharedChat& chat)
{
    m_bottomButtons.UpdateUI(chat);
}

// True means that a panel is open or, for a message with its own pictures, that its opening has
// been started; false means nothing will open.
bool ChatScreen::openWholeMessage(QObject* last, const std::vector<SharedChat>& cards)
{
    auto* bubble = qobject_cast<SpeechBubbleLeft*>(last);
    if (!bubble)
        return false;
    // A message with pictures of its own opens them full screen from its pager, once its pages are in.
    if (!bubble->sohbet()->additionalImages.empty()) {
        for (SpeechBubbleLeft* piece : bubble->realtedBubbles())
            if (piece->hasPager()) {
                m_pagerOpening.start(openPagerItself(piece));
                return true;
            }
        return false;
    }
    m_focus.setSimplePanelActive(bubble->sohbet()->yeniFocusPaneliKullan);
    if (cards.empty()) {
        m_focus.OpenPanel(bubble->realtedBubbles(), bubble->sohbet(), false);
        // Only this path holds the chat; a tap on a bubble opens the same panel without it.
        m_focus.holdChat();
        return true;
    }
    QList<QUrl> pictures;
    // A null card adds an empty address rather than being skipped, so picture and card numbers
    // stay equal: the third card is still the third picture.
    for (const SharedChat& card : cards)
        pictures << (card ? m_photos.GetSprite(card->imageID) : QUrl());
    m_focus.OpenPanel(bubble->realtedBubbles(), bubble->sohbet(), false, pictures);
    m_focus.holdChat();
    return true;
}

Routine ChatScreen::openPagerItself(QPointer<SpeechBubbleLeft> bubble)
{
    // The pager builds its pages a frame after it shows and sets the first one the frame after.
    co_await m_loop.frame();
    co_await m_loop.frame();
    co_await m_loop.seconds(kPagerOpensAfter);
    // During the wait the bubble may have been deleted, which empties the QPointer, or the pager
    // may have been opened by hand.
    if (!bubble || m_pager.isOpen())
        co_return;
    // The pager on screen opens it, flying in from where it is; a pager out of view opens it as it is.
    emit bubble->pagerOpenWanted();
    if (!m_pager.isOpen())
        m_pager.ActivateWithBubble(bubble->pagerPictures(), 0);
}

void ChatScreen::setTopBarShown(bool shown)
{
    if (shown == m_topBarShown)
        return;
    m_topBarShown = shown;
    emit topBarChanged();
}

bool ChatScreen::sideButtonsShown() const
{
    const QList<bool> buttons = m_bottomButtons.visibleButtons();
    // The visible flags alone are not enough: they keep their last values while the whole row of
    // buttons is hidden.
    return m_bottomButtons.shown() && buttons.size() >= 3 && buttons[1] && buttons[2];
}

void ChatScreen::pressBottomButton(int number)
{
    // Numbers count from 1, while the button list counts from 0; anything but 2 and 3 is ignored.
    if (number == 2)
        m_bottomButtons.Button2Click();
    else if (number == 3)
        m_bottomButtons.Button3Click();
}

QVariantList ChatScreen::answers() const
{
    QVariantList answers;
    for (AnswerBubble* bubble : m_answers)
        answers << QVariant::fromValue(static_cast<QObject*>(bubble));
    return answers;
}

int ChatScreen::answerRows() const
{
    int rows = 0;
    // Rows count from 0, so answers in rows 0, 0 and 1 give 2. The change-topic answer takes no
    // part, and without answers the result is 0.
    for (const AnswerBubble* bubble : m_answers)
        if (!bubble->isChangeTopic())
            rows = std::max(rows, bubble->row() + 1);
    return rows;
}

void ChatScreen::tick()
{
    // Only what counts down is touched: an idle chat redraws nothing.
    std::erase_if(m_counting, [](SpeechBubbleLeft* bubble) {
        // Updated first and tested after, so a countdown that ends in this frame still gets its
        // last update before it leaves the list.
        bubble->SayacUpdate();
        return !bubble->sayacAktif();
    });
    m_bottomButtons.update();
}

} // namespace lurova
