// The column of the chat screen: the persona's bubbles, the user's replies and the answer buttons of the
// current chat, oldest first, as a list model for the view. A bubble is created at once and shown later,
// when its delayed step is due; it is "Untagged" until it shows, "newBubble" while it belongs to the chat on
// screen and "ChatBubble" once it lies in the history. The column also keeps the shift that makes room for a
// panel shown under the chat.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

struct ChatFlow;

class BubbleColumn : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int scrollOfftet READ scrollOfftet NOTIFY shiftChanged)
    Q_PROPERTY(bool screenShifted READ screenShifted NOTIFY shiftChanged)

public:
    enum class Kind { persona, user, answer };
    enum Role {
        KindRole = Qt::UserRole + 1,
        TextRole,
        ShownRole,
        AnswerRole,
        PositionRole,
        CostRole,
        ImageRole,
        TagRole
    };
    Q_ENUM(Role)

    struct Bubble {
        Kind kind = Kind::persona;
        QString text;
        QString image;
        QString cost;
        int answer = 0;
        int position = 0;
        int variation = 0;
        bool shown = false;
        bool enabled = true;
        QString tag = QStringLiteral("Untagged");
        quint64 id = 0;
    };

    explicit BubbleColumn(ChatFlow& flow);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Adds a bubble, not shown yet; its id finds it later, even after others have gone.
    quint64 add(Bubble bubble);
    void show(quint64 id);
    void setTag(quint64 id, const QString& tag);
    // A persona bubble's text replaced, as when its AI answer arrives.
    void setText(quint64 id, const QString& text);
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
    const std::vector<Bubble>& bubbles() const { return m_bubbles; }

    // The shift for a panel under the chat: a second one moves only by the difference.
    void SlideScreenUp(int amount, const QString& mod);
    void SlideScreenDown();
    int scrollOfftet() const;
    bool screenShifted() const;
    void setScrollOfftet(int offset);

signals:
    void shiftChanged();
    // A bubble was shown: the view scrolls to the end.
    void bubbleShown();

private:
    int rowOf(quint64 id) const;

    ChatFlow& m_flow;
    std::vector<Bubble> m_bubbles;
    quint64 m_nextId = 1;
};

} // namespace lurova
