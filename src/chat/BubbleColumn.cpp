#include "chat/BubbleColumn.h"

#include "chat/ChatFlow.h"

namespace lurova {
namespace {

const QString kNewBubble = QStringLiteral("newBubble");
const QString kChatBubble = QStringLiteral("ChatBubble");

QString kindName(BubbleColumn::Kind kind)
{
    switch (kind) {
    case BubbleColumn::Kind::persona:
        return QStringLiteral("persona");
    case BubbleColumn::Kind::user:
        return QStringLiteral("user");
    case BubbleColumn::Kind::answer:
        return QStringLiteral("answer");
    }
    return {};
}

} // namespace

BubbleColumn::BubbleColumn(ChatFlow& flow) : m_flow(flow) {}

int BubbleColumn::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_bubbles.size());
}

QVariant BubbleColumn::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Bubble& bubble = m_bubbles[static_cast<size_t>(index.row())];
    switch (role) {
    case KindRole:
        return kindName(bubble.kind);
    case TextRole:
        return bubble.text;
    case ShownRole:
        return bubble.shown;
    case AnswerRole:
        return bubble.answer;
    case PositionRole:
        return bubble.position;
    case CostRole:
        return bubble.cost;
    case ImageRole:
        return bubble.image;
    case TagRole:
        return bubble.tag;
    }
    return {};
}

QHash<int, QByteArray> BubbleColumn::roleNames() const
{
    return {{KindRole, "kind"},         {TextRole, "text"}, {ShownRole, "shown"}, {AnswerRole, "answer"},
            {PositionRole, "position"}, {CostRole, "cost"}, {ImageRole, "image"}, {TagRole, "tag"}};
}

int BubbleColumn::rowOf(quint64 id) const
{
    for (size_t row = 0; row < m_bubbles.size(); ++row)
        if (m_bubbles[row].id == id)
            return static_cast<int>(row);
    return -1;
}

quint64 BubbleColumn::add(Bubble bubble)
{
    bubble.id = m_nextId++;
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_bubbles.push_back(std::move(bubble));
    endInsertRows();
    return m_bubbles.back().id;
}

void BubbleColumn::show(quint64 id)
{
    const int row = rowOf(id);
    if (row < 0 || m_bubbles[static_cast<size_t>(row)].shown)
        return;
    m_bubbles[static_cast<size_t>(row)].shown = true;
    emit dataChanged(index(row), index(row), {ShownRole});
    emit bubbleShown();
}

void BubbleColumn::setTag(quint64 id, const QString& tag)
{
    // A bubble that is gone keeps no tag.
    if (const int row = rowOf(id); row >= 0) {
        m_bubbles[static_cast<size_t>(row)].tag = tag;
        emit dataChanged(index(row), index(row), {TagRole});
    }
}

void BubbleColumn::setText(quint64 id, const QString& text)
{
    if (const int row = rowOf(id); row >= 0) {
        m_bubbles[static_cast<size_t>(row)].text = text;
        emit dataChanged(index(row), index(row), {TextRole});
    }
}

bool BubbleColumn::contains(quint64 id) const
{
    return rowOf(id) >= 0;
}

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
    beginRemoveRows({}, row, row);
    m_bubbles.erase(m_bubbles.begin() + row);
    endRemoveRows();
}

void BubbleColumn::setAnswersEnabled(bool enabled)
{
    for (Bubble& bubble : m_bubbles)
        if (bubble.kind == Kind::answer)
            bubble.enabled = enabled;
}

void BubbleColumn::settleNewBubbles()
{
    for (size_t row = 0; row < m_bubbles.size(); ++row)
        if (m_bubbles[row].tag == kNewBubble && m_bubbles[row].kind != Kind::answer) {
            m_bubbles[row].tag = kChatBubble;
            emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)), {TagRole});
        }
}

bool BubbleColumn::hasHistory() const
{
    return std::any_of(m_bubbles.begin(), m_bubbles.end(),
                       [](const Bubble& b) { return b.kind != Kind::answer; });
}

void BubbleColumn::SlideScreenUp(int amount, const QString& mod)
{
    m_flow.scrollOfftet = amount;
    m_flow.screenShifted = true;
    m_flow.writingAnimationType = 1;
    m_flow.lastScreenShiftedMod = mod;
    emit shiftChanged();
}

void BubbleColumn::SlideScreenDown()
{
    m_flow.screenShifted = false;
    m_flow.writingAnimationType = 0;
    m_flow.lastScreenShiftedMod.clear();
    emit shiftChanged();
}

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

} // namespace lurova
