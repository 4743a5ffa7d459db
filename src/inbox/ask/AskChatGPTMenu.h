// The ask-the-AI panel of the chat: the user types a free question, which becomes the chat's answer; the
// chat that follows carries it to the AI in an ask block. Asked from a reading, the answer comes later into
// the inbox instead of the next bubble.
#pragma once

#include "chat/Activity.h"
#include "model/OnlineSohbetData.h"
#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatManager;
class FrameLoop;
class LocalizationManagerLurova;

class AskChatGPTMenu : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString loadingText READ loadingText NOTIFY changed)
    Q_PROPERTY(int remaining READ remaining NOTIFY changed)
    Q_PROPERTY(bool tooLong READ tooLong NOTIFY changed)
    Q_PROPERTY(bool inboxMode READ IsInboxMod NOTIFY changed)

public:
    static constexpr int kMaxCharacters = 200;
    static constexpr int kShortest = 5;
    static constexpr double kCloseSeconds = 0.5;
    static inline const QString kAskMode = QStringLiteral("ask to gpt");
    static inline const QString kEndMode = QStringLiteral("ask to gpt end");
    static inline const QString kInboxResponseMode = QStringLiteral("ask to gpt inbox response");

    AskChatGPTMenu(ChatManager& chat, FrameLoop& loop, const LocalizationManagerLurova& language);

    // The chat's end-of-chat step opens it in "ask to gpt".
    bool claims(const QString& mod) const override { return mod == kAskMode; }
    void open(const OnlineSohbetData&) override { OpenMenu(); }

    Q_INVOKABLE void OpenMenu();
    // The input's submit and its losing the selection: a question is sent once.
    Q_INVOKABLE void TrySendRequest(const QString& text);
    Q_INVOKABLE void OnValueChanged(const QString& text);
    void SendRequest(const QString& text);
    void ClosePanelWithoutRequest(const QString& text);
    // When the chat of "ask to gpt end" starts: it becomes the ask text, and the panel closes.
    void ClosePanelWithRequest(OnlineSohbetData& endSohbet);

    // The text of the reading asked about; non-empty means the answer goes to the inbox.
    void setCurrentFortune(const QString& text) { m_currentFortune = text; }
    const QString& currentFortune() const { return m_currentFortune; }
    bool IsInboxMod() const { return !m_currentFortune.isEmpty(); }

    bool shown() const { return m_shown; }
    bool loading() const { return m_loading; }
    QString loadingText() const { return m_loadingText; }
    int remaining() const { return m_remaining; }
    bool tooLong() const { return m_remaining < 0; }

signals:
    void changed();
    // The input is emptied and takes the focus.
    void inputCleared();

private:
    Routine closeAfterHandBack();

    ChatManager& m_chat;
    FrameLoop& m_loop;
    const LocalizationManagerLurova& m_language;
    QString m_currentFortune;
    QString m_text;
    bool m_shown = false;
    bool m_loading = false;
    bool m_sending = false;
    QString m_loadingText;
    int m_remaining = kMaxCharacters;
    RoutineSlot m_closing;
};

} // namespace lurova
