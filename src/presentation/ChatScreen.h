// The chat as it is seen: the column of persona and user bubbles, the answers, the bottom buttons and the
// panels over them. The chat engine calls it to show what it decides; the views bind to it.
#pragma once

#include "model/FocusPanelData.h"
#include "model/OnlineSohbetData.h"
#include "model/PreferencesObject.h"
#include "presentation/AdditionalPhotoPanel.h"
#include "presentation/AnswerFunctions.h"
#include "presentation/InChatModButton.h"
#include "presentation/PanelShowWholeTextManager.h"
#include "presentation/PhotoManager.h"
#include "presentation/VideoPanel.h"

#include <QAbstractListModel>
#include <QObject>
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
    enum Role { KindRole = Qt::UserRole + 1, BubbleRole };

    void append(QObject* bubble, const QString& kind);
    void clear();
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry {
        QObject* bubble;
        QString kind;
    };
    std::vector<Entry> m_entries;
};

class ChatScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::ShownBubbles* column READ column CONSTANT)
    Q_PROPERTY(QVariantList answers READ answers NOTIFY answersChanged)
    Q_PROPERTY(int answerRows READ answerRows NOTIFY answersChanged)
    Q_PROPERTY(bool typing READ typing NOTIFY typingChanged)
    // A conversation is on screen.
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)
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

    // A persona message: one bubble per piece of the shown variation, and one for a picture of its own.
    QList<SpeechBubbleLeft*> showMessage(const SharedChat& sohbet, int variation,
                                         const QString& sohbettenCikMetini = {});
    // The user's reply to an answer.
    SpeechBubbleRight* showReply(const SharedChat& sohbet, int bubbleType, int variation, bool takipSohbeti);
    // The chat's answers, and the change-topic bubble when asked.
    void showAnswers(const SharedChat& sohbet, bool takipSohbeti, bool changeTopic);
    void clearAnswers();
    void clear();
    void setTyping(bool typing);

    // The number of bubbles a message of this variation takes.
    static int bubbleCount(const OnlineSohbetData& sohbet, int variation);

    ShownBubbles* column() { return &m_column; }
    QVariantList answers() const;
    const std::vector<AnswerBubble*>& answerBubbles() const { return m_answers; }
    int answerRows() const;
    bool typing() const { return m_typing; }
    bool active() const { return m_active; }
    InChatModButton* bottomButtons() { return &m_bottomButtons; }
    PanelShowWholeTextManager* focus() { return &m_focus; }
    VideoPanel* video() { return &m_video; }
    AdditionalPhotoPanel* pager() { return &m_pager; }
    PhotoManager* photos() { return &m_photos; }
    const PreferencesObject& preferences() const { return m_assets.preferences; }

signals:
    void answersChanged();
    void typingChanged();
    void activeChanged();

private:
    void tick();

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
    bool m_typing = false;
    bool m_active = false;
    InChatModButton m_bottomButtons;
    PanelShowWholeTextManager m_focus;
    VideoPanel m_video;
    AdditionalPhotoPanel m_pager;
    QObject m_bubbles;
};

} // namespace lurova
