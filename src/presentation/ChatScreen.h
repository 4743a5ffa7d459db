// The chat as it is seen: the column of persona and user bubbles, the answers, the bottom buttons and the
// panels over them. The chat engine makes, shows and removes its bubbles through it; the views bind to it.
#pragma once

#include "chat/BubbleViews.h"
#include "core/scroller/ScrollRect.h"
#include "model/FocusPanelData.h"
#include "model/OnlineSohbetData.h"
#include "model/PreferencesObject.h"
#include "platform/Routine.h"
#include "presentation/AdditionalPhotoPanel.h"
#include "presentation/AnswerFunctions.h"
#include "presentation/InChatModButton.h"
#include "presentation/PanelShowWholeTextManager.h"
#include "presentation/PhotoManager.h"
#include "presentation/SpeechBubbleLeft.h"
#include "presentation/VideoPanel.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class AnswerBubble;
class ChatStage;
class ChatVariables;
class FrameLoop;
class PhotoManager;
class SpeechBubbleLeft;
class SpeechBubbleRight;

// The bubbles of the conversation, oldest first. Only those in view get a delegate, so a long history costs
// a frame nothing.
class ShownBubbles : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum Role { KindRole = Qt::UserRole + 1, BubbleRole, RiseRole };

    // `rise`: how far below its place the bubble comes in from, beyond the usual arrival.
    void append(QObject* bubble, const QString& kind, double rise = 0);
    void remove(QObject* bubble);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry {
        QObject* bubble;
        QString kind;
        double rise;
    };
    std::vector<Entry> m_entries;
};

class ChatScreen : public QObject, public BubbleViews, public ChatChrome {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::ShownBubbles* column READ column CONSTANT)
    Q_PROPERTY(QVariantList answers READ answers NOTIFY answersChanged)
    Q_PROPERTY(int answerRows READ answerRows NOTIFY answersChanged)
    // The top bar over the chat; the chat's scroller slides it away and back with vertical drags.
    Q_PROPERTY(bool topBarShown READ topBarShown NOTIFY topBarChanged)
    Q_PROPERTY(lurova::InChatModButton* bottomButtons READ bottomButtons CONSTANT)
    Q_PROPERTY(lurova::PanelShowWholeTextManager* focus READ focus CONSTANT)
    Q_PROPERTY(lurova::VideoPanel* video READ video CONSTANT)
    Q_PROPERTY(lurova::AdditionalPhotoPanel* pager READ pager CONSTANT)
    Q_PROPERTY(lurova::PhotoManager* photos READ photos CONSTANT)

public:
    struct Assets {
        PreferencesObject preferences;
        FocusPanelData miniVideos;
        ZoomPanelData captions;
        VideoPanelData videos;
        QString developerCode;
    };

    ChatScreen(ChatStage& stage, const ChatVariables& templates, PhotoManager& photos, FrameLoop& loop,
               AnswerFunctions& functions, InChatModButton::Links bottomLinks, Assets assets,
               std::function<QUrl(const QString&)> media);
    ~ChatScreen() override;

    QObject* createPersona(const SharedChat& chat, int variation, int contentIndex,
                           double glowDelay) override;
    QObject* createReply(const SharedChat& chat, int answer, int variation, bool followUp) override;
    QObject* createAnswer(const SharedChat& chat, int answer, int position, int count,
                          bool followUp) override;
    void relate(const std::vector<QObject*>& message) override;
    QString textOf(const QObject* bubble) const override;
    QStringList messageTextsOf(const QObject* bubble) const override;
    void setText(QObject* bubble, const QString& text) override;
    double heightOf(const QObject* bubble) const override;
    void show(QObject* bubble, double rise) override;
    void remove(QObject* bubble) override;
    void setAnswersEnabled(bool enabled) override;
    void hideTopBar() override { setTopBarShown(false); }
    void updateButtons(const SharedChat& chat) override;
    bool openWholeMessage(QObject* last, const std::vector<SharedChat>& cards) override;

    bool topBarShown() const override { return m_topBarShown; }
    void setTopBarShown(bool shown) override;
    // A quick side swipe presses the second or the third bottom button when both show.
    bool sideButtonsShown() const override;
    void pressBottomButton(int number) override;

    ShownBubbles* column() { return &m_column; }
    QVariantList answers() const;
    const std::vector<AnswerBubble*>& answerBubbles() const { return m_answers; }
    int answerRows() const;
    InChatModButton* bottomButtons() { return &m_bottomButtons; }
    PanelShowWholeTextManager* focus() { return &m_focus; }
    VideoPanel* video() { return &m_video; }
    AdditionalPhotoPanel* pager() { return &m_pager; }
    PhotoManager* photos() { return &m_photos; }
    const PreferencesObject& preferences() const { return m_assets.preferences; }

    // A message with pictures of its own opens them full screen this long after its pager's pages are in.
    static constexpr double kPagerOpensAfter = 0.75;

signals:
    void answersChanged();
    void topBarChanged();

private:
    void tick();
    Routine openPagerItself(QPointer<SpeechBubbleLeft> bubble);

    ChatStage& m_stage;
    const ChatVariables& m_templates;
    PhotoManager& m_photos;
    FrameLoop& m_loop;
    AnswerFunctions& m_functions;
    Assets m_assets;
    ShownBubbles m_column;
    std::vector<SpeechBubbleLeft*> m_counting;
    std::vector<AnswerBubble*> m_answers;
    std::vector<AnswerBubble*> m_retired;
    bool m_topBarShown = true;
    InChatModButton m_bottomButtons;
    PanelShowWholeTextManager m_focus;
    VideoPanel m_video;
    AdditionalPhotoPanel m_pager;
    QObject m_bubbles;
    RoutineSlot m_pagerOpening;
};

} // namespace lurova
