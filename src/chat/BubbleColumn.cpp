/*
 * Keeps the chat column as a list of bubbles and works out how far it moves, while BubbleViews,
 * when set, holds what is drawn. Removing answers pushes moveAmount below zero by the room they
 * held; MoveAllBubbles uses that up before it raises the column, and settle lowers the column by
 * what is left. m_room follows the free space on screen. The screen shift is separate: it lives in
 * the flow, and frame eases the pivot towards it after a change of an existing shift.
 */
#include "chat/BubbleColumn.h"

#include "chat/BubbleViews.h"
#include "chat/ChatFlow.h"
#include "platform/FrameLoop.h"

#include <algorithm>

namespace lurova {
namespace {

const QString kNewBubble = QStringLiteral("newBubble");
const QString kChatBubble = QStringLiteral("ChatBubble");

// A photo grid of more tiles than this has no rows that lift or free room.
constexpr int kLargestGrid = 15;

} // namespace

BubbleColumn::BubbleColumn(ChatFlow& flow, FrameLoop& loop) : m_flow(flow), m_loop(loop) {}

int BubbleColumn::rowOf(quint64 id) const
{
    for (size_t row = 0; row < m_bubbles.size(); ++row)
        if (m_bubbles[row].id == id)
            return static_cast<int>(row);
    return -1;
}

quint64 BubbleColumn::add(Bubble bubble)
{
    // Ids count up and are not reused, so a delayed step with the id of a removed bubble finds
    // nothing instead of a different bubble.
    bubble.id = m_nextId++;
    m_bubbles.push_back(std::move(bubble));
    return m_bubbles.back().id;
}

void BubbleColumn::show(quint64 id)
{
    const int row = rowOf(id);
    // A second call does nothing, so the view's appearance is not started twice.
    if (row < 0 || m_bubbles[static_cast<size_t>(row)].shown)
        return;
    Bubble& bubble = m_bubbles[static_cast<size_t>(row)];
    bubble.shown = true;
    if (m_views && bubble.view)
        m_views->show(bubble.view, bubble.rise);
}

void BubbleColumn::setTag(quint64 id, const QString& tag)
{
    // A bubble that is gone keeps no tag.
    if (const int row = rowOf(id); row >= 0)
        m_bubbles[static_cast<size_t>(row)].tag = tag;
}

bool BubbleColumn::contains(quint64 id) const
{
    return rowOf(id) >= 0;
}

// The pointer holds only until a bubble is added or removed; keep the id for later use.
const BubbleColumn::Bubble* BubbleColumn::find(quint64 id) const
{
    const int row = rowOf(id);
    return row < 0 ? nullptr : &m_bubbles[static_cast<size_t>(row)];
}

std::vector<quint64> BubbleColumn::answerIds() const
{
    std::vector<quint64> ids;
    for (const Bubble& bubble : m_bubbles)
        if (bubble.kind == Kind::answer)
            ids.push_back(bubble.id);
    return ids;
}

void BubbleColumn::remove(quint64 id)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    // Taken before the erase, which destroys the bubble that holds it.
    QObject* view = m_bubbles[static_cast<size_t>(row)].view;
    m_bubbles.erase(m_bubbles.begin() + row);
    if (m_views && view)
        m_views->remove(view);
}

void BubbleColumn::setAnswersEnabled(bool enabled)
{
    if (m_views)
        m_views->setAnswersEnabled(enabled);
}

// Retagging is what makes these bubbles count in historyCount, which looks only for "ChatBubble".
void BubbleColumn::settleNewBubbles()
{
    for (Bubble& bubble : m_bubbles)
        if (bubble.tag == kNewBubble && bubble.kind != Kind::answer)
            bubble.tag = kChatBubble;
}

bool BubbleColumn::hasHistory() const
{
    return std::any_of(m_bubbles.begin(), m_bubbles.end(),
                       [](const Bubble& b) { return b.kind != Kind::answer; });
}

int BubbleColumn::historyCount() const
{
    return static_cast<int>(std::count_if(m_bubbles.begin(), m_bubbles.end(),
                                          [](const Bubble& b) { return b.tag == kChatBubble; }));
}

// The blank counts twice, once above and once below the bubble, and the gap to its neighbour once.
double BubbleColumn::personaOffset(double height)
{
    return height + 2 * bubbleFrameBlank + spaceBetweenBubbles;
}

double BubbleColumn::userOffset(double height)
{
    return spaceBetweenBubbles + (height + 2 * bubbleFrameBlank);
}

double BubbleColumn::answerOffset(double height)
{
    return spaceBetweenAnswerBubbles + (height + 2 * answerBubbleFrameBlank);
}

// position counts from 1. In a grid only the first tile of a row lifts, as the others lie beside
// it: four tiles lift at 1 and 3, seven at 1, 4 and 7. Outside a grid each answer lifts. The timer
// bar's height is added at position 1 alone, so it counts once.
double BubbleColumn::answerLift(int position, int count, bool photoGrid, bool timerBar, double height)
{
    const double extra = position == 1 && timerBar ? kTimerBarHeight + kTimerBarGap : 0;
    if (!photoGrid)
        return answerOffset(height) + extra;
    // The rows of the grid hold three tiles, except that four lie as two rows of two.
    bool lifts = false;
    if (count >= 1 && count <= 3)
        lifts = position == 1;
    else if (count == 4)
        lifts = position == 1 || position == 3;
    else if (count >= 5 && count <= kLargestGrid)
        lifts = position % 3 == 1;
    return lifts ? answerOffset(height) + extra : 0;
}

// index counts from 0, unlike the position in answerLift. The number of indexes that pass stands
// for the rows: five tiles lie in two rows, so 0 and 2 pass; eight lie in three, so 0, 1 and 2
// pass.
bool BubbleColumn::freesRoom(int index, int count, bool photoGrid)
{
    if (!photoGrid)
        return true;
    if (count >= 1 && count <= 3)
        return index == 0;
    if (count >= 4 && count <= 6)
        return index == 0 || index == 2;
    if (count >= 7 && count <= 9)
        return index <= 2;
    if (count >= 10 && count <= kLargestGrid)
        return index <= 3;
    return false;
}

void BubbleColumn::MoveAllBubbles(double offset)
{
    double columnMove = offset;
    // With moveAmount at -100 and a room of 100, an offset of 60 leaves -40: the column stays and
    // the room shrinks to 40. Another 60 brings moveAmount to 20, so the column rises by 20 and
    // the room becomes 40 - 60 + 20 = 0.
    if (m_flow.moveAmount < 0) {
        m_flow.moveAmount += static_cast<float>(offset);
        columnMove = std::max(0.0, double(m_flow.moveAmount));
    }
    m_columnRise += columnMove;
    // A new bubble takes its room below the history, and what the history moved up gives room back; a
    // lift downwards moves only the new bubbles.
    if (offset > 0)
        setRoom(m_room - offset + columnMove);
}

// Moves the column without touching moveAmount or the room, so a screen shift does not disturb
// that account.
void BubbleColumn::shiftHistory(double offset)
{
    m_columnRise += offset;
}

void BubbleColumn::removeAnswers(bool photoGrid)
{
    // The ids and their count are fixed before the loop, since remove() changes the list and
    // freesRoom needs the original number.
    const std::vector<quint64> ids = answerIds();
    const int count = static_cast<int>(ids.size());
    double freed = 0;
    for (int index = 0; index < count; ++index) {
        const Bubble* bubble = find(ids[static_cast<size_t>(index)]);
        const double height = m_views && bubble->view ? m_views->heightOf(bubble->view) : bubble->height;
        if (freesRoom(index, count, photoGrid)) {
            m_flow.moveAmount -= static_cast<float>(answerOffset(height));
            // Only answers that were out free room that the screen showed.
            if (bubble->shown)
                freed += answerOffset(height);
        }
        // Must come last, because it erases the entry that bubble points to.
        remove(ids[static_cast<size_t>(index)]);
    }
    setRoom(m_room + freed);
}

// Lowers the column by the room that no new bubble has used: a moveAmount of -40 moves it down by
// 40.
void BubbleColumn::settle()
{
    if (m_flow.moveAmount >= 0)
        return;
    m_columnRise += m_flow.moveAmount;
    setRoom(0);
}

void BubbleColumn::setRoom(double room)
{
    // The room can't go below zero, and roomChanged is sent only when the value really changes.
    room = std::max(0.0, room);
    if (room != m_room) {
        m_room = room;
        emit roomChanged();
    }
}

void BubbleColumn::SlideScreenUp(int amount, const QString& mod)
{
    const int old = m_flow.scrollOfftet;
    m_flow.scrollOfftet = amount;
    // An existing shift moves the history only by the difference: from 300 to 450 it is 150. A
    // first shift moves it by the whole amount.
    if (m_flow.screenShifted) {
        shiftHistory(amount - old);
        easePivot();
    } else {
        shiftHistory(amount);
        m_flow.screenShifted = true;
        m_flow.writingAnimationType = 1;
    }
    m_flow.lastScreenShiftedMod = mod;
    emit shiftChanged();
}

void BubbleColumn::SlideScreenDown()
{
    // Takes back the whole shift, so it relies on scrollOfftet still holding the amount that was
    // applied.
    shiftHistory(-m_flow.scrollOfftet);
    m_flow.screenShifted = false;
    m_flow.writingAnimationType = 0;
    m_flow.lastScreenShiftedMod.clear();
    emit shiftChanged();
}

// The flow keeps the last amount after the screen slides down, so it counts only while the screen
// is shifted.
int BubbleColumn::scrollOfftet() const
{
    return m_flow.screenShifted ? m_flow.scrollOfftet : 0;
}

bool BubbleColumn::screenShifted() const
{
    return m_flow.screenShifted;
}

void BubbleColumn::setScrollOfftet(int offset)
{
    m_flow.scrollOfftet = offset;
    emit shiftChanged();
}

void BubbleColumn::easePivot()
{
    // Starts from where the pivot stands now, so a new target during a move causes no jump.
    m_pivotFrom = m_pivotShift;
    m_pivotTo = scrollOfftet();
    m_pivotStart = m_loop.time();
    m_pivotMoving = m_pivotFrom != m_pivotTo;
}

void BubbleColumn::frame()
{
    if (!m_pivotMoving)
        return;
    const double t = std::clamp((m_loop.time() - m_pivotStart) / scrollPivotDuration, 0.0, 1.0);
    // Smooth at both ends: a quarter of the way through the time, s is 0.0625 * 2.5, about 0.16.
    // The clamp on t makes the last frame land exactly on m_pivotTo before the move ends.
    const double s = t * t * (3 - 2 * t);
    m_pivotShift = (1 - s) * m_pivotFrom + s * m_pivotTo;
    m_pivotMoving = t < 1;
    emit pivotChanged();
}

// Gives an empty list when there are no views, the bubble is gone or it has no view.
QStringList BubbleColumn::messageTexts(quint64 last) const
{
    const Bubble* bubble = find(last);
    return m_views && bubble && bubble->view ? m_views->messageTextsOf(bubble->view) : QStringList();
}

} // namespace lurova
