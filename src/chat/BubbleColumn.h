// The column of the chat screen as the engine keeps it: the persona's bubbles, the user's replies and the
// answer buttons of the current chat, oldest first, each with the screen's own object that draws it. A
// bubble is created at once and shown later, when its delayed step is due; it is "Untagged" until it shows,
// "newBubble" while it belongs to the chat on screen and "ChatBubble" once it lies in the history.
//
// The column's geometry is kept in canvas units. A new bubble lifts the column by its own height and gaps;
// the room that removed answers leave below the history (`moveAmount` below 0) is filled first, and only
// what a lift leaves over moves the history. The column also keeps the shift that makes room for a panel
// shown under the chat, which the frame loop eases in.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace lurova {

class BubbleViews;
class FrameLoop;
struct ChatFlow;

class BubbleColumn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int scrollOfftet READ scrollOfftet NOTIFY shiftChanged)
    Q_PROPERTY(bool screenShifted READ screenShifted NOTIFY shiftChanged)
    // The room below the history that new bubbles fill before the history moves, in canvas units.
    Q_PROPERTY(double room READ room NOTIFY roomChanged)
    // The shift for a panel under the chat as it eases in and out, in canvas units.
    Q_PROPERTY(double pivotShift READ pivotShift NOTIFY pivotChanged)

public:
    enum class Kind { persona, user, answer };

    struct Bubble {
        Kind kind = Kind::persona;
        // The screen's object; null when no screen draws the chat.
        QObject* view = nullptr;
        int answer = 0;
        int position = 0;
        int variation = 0;
        bool shown = false;
        // Placed straight into the history, in the room that removed answers left.
        bool fast = false;
        QString tag = QStringLiteral("Untagged");
        // The bubble's height when it was made.
        double height = 0;
        // How far below its place it arrives from: a bubble that waited for the AI's words rises further.
        double rise = 0;
        quint64 id = 0;
    };

    // Gaps in canvas units, and the time the history takes to move.
    static constexpr double spaceBetweenBubbles = 13;
    static constexpr double spaceBetweenAnswerBubbles = 10;
    static constexpr double bubbleFrameBlank = 5;
    static constexpr double answerBubbleFrameBlank = 10;
    static constexpr double bubbleMoveDuration = 0.215;
    static constexpr double scrollPivotDuration = 0.2;
    // The countdown bar under the first answer takes this much more room.
    static constexpr double kTimerBarHeight = 19.4163;
    static constexpr double kTimerBarGap = 5;
    // A bubble made while an AI answer is awaited comes this much further up into its place.
    static constexpr double kAiBubbleRise = 200;

    BubbleColumn(ChatFlow& flow, FrameLoop& loop);

    // The screen that draws the bubbles; without one the column keeps its records alone.
    void setViews(BubbleViews* views) { m_views = views; }
    BubbleViews* views() const { return m_views; }

    // Adds a bubble, not shown yet; its id finds it later, even after others have gone.
    quint64 add(Bubble bubble);
    void show(quint64 id);
    void setTag(quint64 id, const QString& tag);
    bool contains(quint64 id) const;
    const Bubble* find(quint64 id) const;
    // The answer buttons of the current chat, in creation order.
    std::vector<quint64> answerIds() const;
    void remove(quint64 id);
    void setAnswersEnabled(bool enabled);
    // The new bubbles of the chat join the history.
    void settleNewBubbles();
    // Whether anything but answer buttons lies in the column.
    bool hasHistory() const;
    // The bubbles that lie in the history column.
    int historyCount() const;
    const std::vector<Bubble>& bubbles() const { return m_bubbles; }
    // The texts of the pieces of the message that ends with `last`, in order, as its bubbles show them.
    QStringList messageTexts(quint64 last) const;

    // The room a bubble takes in the column: its height and its gaps.
    static double personaOffset(double height);
    static double userOffset(double height);
    static double answerOffset(double height);
    // How far an offered answer lifts the column, 0 when it does not: in a photo grid only the first tile
    // of each row lifts, and only the first answer carries the countdown bar.
    static double answerLift(int position, int count, bool photoGrid, bool timerBar, double height);
    // Whether the answer at 0-based `index` of `count` frees its row's room when the answers go.
    static bool freesRoom(int index, int count, bool photoGrid);

    // The lift: the new bubbles move up by `offset`, and the history by what is left of it once the room
    // of removed answers is filled.
    void MoveAllBubbles(double offset);
    // Removes the answer buttons, first to last, and counts the room their rows leave.
    void removeAnswers(bool photoGrid);
    // The room that no bubble filled closes: the history comes down into it.
    void settle();
    // The history column's target, lifted from where it began; canvas units, upwards.
    double columnRise() const { return m_columnRise; }
    double room() const { return m_room; }

    // The shift for a panel under the chat: a second one moves only by the difference.
    void SlideScreenUp(int amount, const QString& mod);
    void SlideScreenDown();
    int scrollOfftet() const;
    bool screenShifted() const;
    void setScrollOfftet(int offset);
    // The shift eases from where it stands to the column's offset.
    void easePivot();
    double pivotShift() const { return m_pivotShift; }
    // One step of the easing; touches nothing once it has arrived.
    void frame();

signals:
    void shiftChanged();
    void roomChanged();
    void pivotChanged();

private:
    int rowOf(quint64 id) const;
    void setRoom(double room);
    // The shift: the history moves by `offset` at once, for a panel under the chat.
    void shiftHistory(double offset);

    ChatFlow& m_flow;
    FrameLoop& m_loop;
    BubbleViews* m_views = nullptr;
    std::vector<Bubble> m_bubbles;
    quint64 m_nextId = 1;
    double m_columnRise = 0;
    double m_room = 0;
    double m_pivotShift = 0;
    double m_pivotFrom = 0;
    double m_pivotTo = 0;
    double m_pivotStart = 0;
    bool m_pivotMoving = false;
};

} // namespace lurova
