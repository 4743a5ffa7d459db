#include "presentation/ChatScreen.h"

#include "platform/FrameLoop.h"
#include "presentation/AnswerBubble.h"
#include "presentation/ChatStage.h"
#include "presentation/PhotoManager.h"
#include "presentation/SpeechBubbleLeft.h"
#include "presentation/SpeechBubbleRight.h"
#include "templates/ChatVariables.h"

namespace lurova {

void ShownBubbles::append(QObject* bubble, const QString& kind)
{
    beginInsertRows({}, int(m_entries.size()), int(m_entries.size()));
    m_entries.push_back({bubble, kind});
    endInsertRows();
}

void ShownBubbles::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

int ShownBubbles::rowCount(const QModelIndex& parent) const
{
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
    return {};
}

QHash<int, QByteArray> ShownBubbles::roleNames() const
{
    return {{KindRole, "kind"}, {BubbleRole, "bubble"}};
}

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
    m_functions.setShownAnswers({});
}

int ChatScreen::bubbleCount(const OnlineSohbetData& sohbet, int variation)
{
    const auto& variations = sohbet.aciklamalar;
    const QString text =
        variation >= 0 && variation < int(variations.size()) ? variations[size_t(variation)] : "";
    int count = ChatVariables::GetBubbleCount(text);
    const bool image = !sohbet.imageID.isEmpty() || !sohbet.gifID.isEmpty();
    if (image && (sohbet.fotografKonum == Sohbet::contentPhotoLocation::ayriBalondaBasta ||
                  sohbet.fotografKonum == Sohbet::contentPhotoLocation::ayriBalondaSonda))
        ++count;
    return count;
}

QList<SpeechBubbleLeft*> ChatScreen::showMessage(const SharedChat& sohbet, int variation,
                                                 const QString& sohbettenCikMetini)
{
    QList<SpeechBubbleLeft*> bubbles;
    if (!sohbet)
        return bubbles;
    m_stage.shown(sohbet);
    const int count = bubbleCount(*sohbet, variation);
    for (int index = 0; index < count; ++index) {
        auto* bubble = new SpeechBubbleLeft(m_stage, m_templates, m_photos, m_loop, sohbet, index, variation,
                                            &m_bubbles);
        bubble->setSohbettenCikMetini(sohbettenCikMetini);
        bubbles << bubble;
    }
    for (SpeechBubbleLeft* bubble : bubbles) {
        bubble->setRelatedBubbles(bubbles);
        bubble->CheckGPTRequest();
        bubble->SetTextObjects({});
        bubble->SetFirstSizes();
        bubble->SetGlowEffect(sohbet->parlamaSuresi);
        bubble->startCountdown();
        bubble->startSound();
        if (bubble->sayacAktif())
            m_counting.push_back(bubble);
        connect(bubble, &SpeechBubbleLeft::tapped, this, [this](SpeechBubbleLeft* tapped) {
            m_focus.setSimplePanelActive(tapped->sohbet()->yeniFocusPaneliKullan);
            m_focus.OpenPanel(tapped->realtedBubbles(), tapped->sohbet(), true);
        });
        if (!bubble->hidden())
            m_column.append(bubble, "persona");
    }
    m_bottomButtons.UpdateUI(sohbet);
    if (!m_active) {
        m_active = true;
        emit activeChanged();
    }
    return bubbles;
}

SpeechBubbleRight* ChatScreen::showReply(const SharedChat& sohbet, int bubbleType, int variation,
                                         bool takipSohbeti)
{
    auto* bubble = new SpeechBubbleRight(m_templates, m_photos, m_assets.preferences, m_stage.isTurkish(),
                                         sohbet, bubbleType, variation, takipSohbeti, &m_bubbles);
    m_column.append(bubble, "user");
    return bubble;
}

void ChatScreen::showAnswers(const SharedChat& sohbet, bool takipSohbeti, bool changeTopic)
{
    clearAnswers();
    if (!sohbet)
        return;
    const int answers = int(sohbet->cevaplar.size());
    const int shown = answers + (changeTopic ? 1 : 0);
    for (int number = 1; number <= shown; ++number) {
        auto* bubble = new AnswerBubble(m_stage, m_templates, m_photos, m_assets.preferences, m_functions,
                                        sohbet, number, answers, takipSohbeti, this);
        bubble->SetTextObjects();
        bubble->SetFirstSizes();
        m_answers.push_back(bubble);
    }
    emit answersChanged();
}

void ChatScreen::clearAnswers()
{
    if (m_answers.empty() && m_retired.empty())
        return;
    // The views let go of the old answers only after this change; they are dropped at the next one.
    for (AnswerBubble* bubble : m_retired)
        delete bubble;
    m_retired = std::move(m_answers);
    m_answers.clear();
    for (AnswerBubble* bubble : m_retired)
        bubble->disableTap();
    emit answersChanged();
}

void ChatScreen::clear()
{
    clearAnswers();
    m_counting.clear();
    m_column.clear();
    for (QObject* bubble : m_bubbles.children())
        bubble->deleteLater();
}

void ChatScreen::setTyping(bool typing)
{
    if (m_typing == typing)
        return;
    m_typing = typing;
    emit typingChanged();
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
    for (const AnswerBubble* bubble : m_answers)
        if (!bubble->isChangeTopic())
            rows = std::max(rows, bubble->row() + 1);
    return rows;
}

void ChatScreen::tick()
{
    // Only what counts down is touched: an idle chat redraws nothing.
    std::erase_if(m_counting, [](SpeechBubbleLeft* bubble) {
        bubble->SayacUpdate();
        return !bubble->sayacAktif();
    });
    m_bottomButtons.update();
}

} // namespace lurova
