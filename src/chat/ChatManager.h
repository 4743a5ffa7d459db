// The chat engine: it picks the chats of the current mode, shows them as timed bubbles, takes the answers and
// hands over to the panel or game of the mode. This class is its face: it owns the shared flow state and the
// frame loop's work, and delegates to the picker, the bubble routine, the answer routine, the column, the
// end-of-chat step and the special functions.
#pragma once

#include "chat/AnswerRoutine.h"
#include "chat/AnswerVariables.h"
#include "chat/BubbleColumn.h"
#include "chat/BubbleRoutine.h"
#include "chat/ChatFlow.h"
#include "chat/ChatPicker.h"
#include "chat/ChatSounds.h"
#include "chat/EndOfChatStep.h"
#include "chat/ModSohbetManager.h"
#include "chat/SpecialFunctions.h"
#include "core/ChatLink.h"
#include "core/economy/EconomyState.h"
#include "model/BuiltInChats.h"
#include "model/LevelData.h"
#include "model/PreferencesObject.h"
#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class AdManager;
class BubbleViews;
class ChatVariables;
class Clock;
class CurrentPlayerData;
class EnergyManager;
class FrameLoop;
class LoadingMenuManager;
class LocalizationManagerLurova;
class Random;
class SaveData;

class ChatManager : public QObject, public ChatLink {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::BubbleColumn* column READ column CONSTANT)
    Q_PROPERTY(int typingState READ typingState NOTIFY typingChanged)
    Q_PROPERTY(bool timerShown READ timerShown NOTIFY timerChanged)
    Q_PROPERTY(int timerText READ timerText NOTIFY timerChanged)
    Q_PROPERTY(bool internetPanelShown READ internetPanelShown NOTIFY internetChanged)
    Q_PROPERTY(bool isCreatingBubbles READ isCreatingBubbles NOTIFY flowChanged)
    Q_PROPERTY(bool otomatikOdak READ otomatikOdak WRITE setOtomatikOdak NOTIFY flowChanged)
    Q_PROPERTY(bool isChatScreenActive READ isChatScreenActive NOTIFY screenChanged)
    Q_PROPERTY(bool backButtonActive READ backButtonActive NOTIFY screenChanged)
    Q_PROPERTY(QString chatBackground READ chatBackground NOTIFY backgroundChanged)
    // The top bar's middle element (1) or, in turns with it while the inbox holds news, the inbox-news logo
    // (2), and how far the shown one is unfolded sideways.
    Q_PROPERTY(int topMenuLogo READ topMenuLogo NOTIFY logoChanged)
    Q_PROPERTY(double topMenuLogoScale READ topMenuLogoScale NOTIFY logoChanged)

public:
    // Everything the engine reads and steers, from the layers below.
    struct Services {
        FrameLoop& loop;
        const Clock& clock;
        Random& random;
        CurrentPlayerData& playerData;
        LocalizationManagerLurova& language;
        const ChatVariables& templates;
        const SaveData& saves;
        const PreferencesObject& preferences;
        const BuiltInChats& builtInChats;
        const ModUsageStat& usageStat;
        EnergyManager& energyBarManager;
        EnergyManager& konsantrasyonBarManager;
        AdManager& adverts;
        LoadingMenuManager& loading;
        ChatSounds::Services sounds;
        SpecialFunctions::Services specials;
        ModSohbetManager::Files packages;
        // Whether a picture of that name can be shown.
        std::function<bool(const QString&)> hasPicture;
        // The balances that the bars keep.
        std::function<float(Currency)> balance;
        // Whether the device reaches the network.
        std::function<bool()> reachable;
        // The chat's scroller takes drags, or holds still.
        std::function<void(bool)> scrollEnabled;
    };

    // What the readings add to the engine's own steps; each is empty until they are wired.
    struct ReadingHooks {
        // A persona text with bar documents, of a chat that pauses: opens them, leaves in `text` what the
        // bubble shows, and says whether the panel opened.
        std::function<bool(QString& text, const OnlineSohbetData& chat)> barDocuments;
        // The elements of a chat whose scratch type is the picture quiz are being created.
        std::function<void(const OnlineSohbetData& chat)> openScratchQuiz;
        // The wait that a finished quiz adds before the end of the next chat that is no quiz; taken once.
        std::function<float()> takeScratchDelay;
        // An answer step has ended.
        std::function<void()> answerStepEnded;
        // The chat shows or hides the camera of the photo readings.
        std::function<void(bool active)> cameraActivity;
        // Whether the pointer board is open: its chats' sounds load though it holds the chat.
        std::function<bool()> tamuaOpen;
    };

    // Seconds the typing indicator holds before it follows a change.
    static constexpr float kWritingHold = 0.6f;
    static constexpr float kScrollPivotDuration = 0.2f;
    // The logos of the top bar take turns this often, folding in and out this quickly.
    static constexpr double kLogoCycleDelay = 3;
    static constexpr double kLogoAnimationDuration = 0.2;

    explicit ChatManager(Services services);
    ~ChatManager() override;

    // Opens the chat without a mode: the opening mode is chosen, a first pick armed. A chat that was opened
    // before is left as it is.
    void StartChatManager(bool ozelGunVar);
    // Opens the chat directly in a mode.
    Q_INVOKABLE void StartChatManager(const QString& mod);
    void AcilisModunuAyarla(bool ozelGunVar);
    // Arms a fresh pick; the current chat is then empty.
    SharedChat ChooseNewSohbet();
    Q_INVOKABLE void TakipSohbettenCik();
    // The chat timer ran out.
    void InitiazeTimerSohbet();
    void SetWritingTimer(bool isActive);

    // Typing time of one bubble piece, of a range, and of a whole text.
    float AddMessageDelay(const QString& text, int contentIndex);
    float AddMessageDelay(float delayMin, float delayMax);
    float AddMessageDelay(const QString& text);
    QString ReplaceChatVariables(const QString& text, int contentIndex) const;

    // A step after `delay`, with no other wait.
    Routine FunctionDelay(std::function<void()> step, float delay);
    // A step that waits while the chat is paused and while an AI answer is awaited, then `delay`.
    Routine BubbleFunctionDelay(std::function<void()> step, float delay);
    // Starts a delayed step owned by the engine.
    void startStep(Routine routine);
    void SaveVariablesAfterCreateSohbet();

    // The one entry of every step from one chat to the next; `type` is the 1-based answer, 0 for none.
    void ClickAnswerBubble(SharedChat sonrakiSohbet, int type, int variation, bool createRightBubble);
    void ClickVirtualButton(const QString& mod) override;
    // A photo grid: answers side by side with pictures.
    bool IsPhotoMode() const;
    // The whole message of the bubble's chat opens over the chat, with the cards of a tarot reading, or a
    // chat with pictures of its own opens them full screen; when nothing opens the chat is held no longer.
    void openWholeMessage(quint64 lastBubble);
    // A message that recalls a saved reading shows that reading's photos: one becomes the chat's picture,
    // three are the cards of a tarot reading.
    void GetSpriteWithContentPhotoId();
    // The screen that draws the bubbles.
    void setViews(BubbleViews* views) { m_column.setViews(views); }

    // The chat screen.
    Q_INVOKABLE void SetActive();
    Q_INVOKABLE void SetDeactive();
    void SetBackButtonActivity(bool buttonActivity);
    Q_INVOKABLE void BackToInfotmationScreen();
    void SetCameraActivity(bool activity);
    // A new turn of the top bar's logos: the top-bar logo alone, or taking turns with the inbox-news logo
    // while the inbox held news when the turn began.
    Routine TopMenuNotifAnimationEnumerator();
    int topMenuLogo() const { return m_topMenuLogo; }
    double topMenuLogoScale() const { return m_topMenuLogoScale; }
    // Writes each combined mode of the chat in turn, counting its chats, then the mode it had before.
    void ChatElementleriniBirlestir();
    // The background picture follows the chat variable "background id"; none when it names no picture.
    void SetChatBackround();
    QString chatBackground() const { return m_chatBackground; }

    QString reklamSonuModu() const override { return m_flow.reklamSonuModu; }
    float reklamSonuAzalacakEnerji() const override { return m_flow.reklamSonuAzalacakEnerji; }
    void clearReklamSonuModu() override;

    // The built-in chats, converted for the interface language.
    SharedChat notFoundChat() const;
    SharedChat builtIn(const Sohbet& authored) const;

    // The chat of "ask to gpt end" begins its bubbles: the ask-the-AI panel rewrites it first.
    std::function<void(OnlineSohbetData&)> askEnded;

    ChatFlow& flow() { return m_flow; }
    const ChatFlow& flow() const { return m_flow; }
    const Services& services() const { return m_services; }
    ModSohbetManager& modSohbetManager() { return m_lists; }
    ChatPicker& picker() { return m_picker; }
    AnswerVariables& answerVariables() { return m_answerVariables; }
    BubbleColumn* column() { return &m_column; }
    EndOfChatStep& endOfChat() { return m_endOfChat; }
    SpecialFunctions& specialFunctions() { return m_specials; }
    ChatSounds& sounds() { return m_sounds; }
    BubbleRoutine& bubbles() { return m_bubbleRoutine; }
    ReadingHooks readingHooks;
    // Whether the inbox holds something new (it also lights the inbox dot); set by the home screens.
    std::function<bool()> inboxHasNews;
    // The opacity of the chat screen's strip of waiting readings; set by the inbox.
    std::function<void(double)> inboxStripAlpha;
    // The full-screen video of that name plays over the chat, when there is one; set by the presentation.
    std::function<bool(const QString& name)> playVideo;

    int typingState() const { return m_flow.currentWritingAnimationState; }
    bool timerShown() const { return m_timerShown; }
    int timerText() const { return static_cast<int>(m_flow.sohbetTimer); }
    // Ends the chat's timer, and takes its display away with it.
    void endTimer();
    bool internetPanelShown() const { return m_internetPanelShown; }
    bool isCreatingBubbles() const { return m_flow.isCreatingBubbles; }
    bool otomatikOdak() const { return m_flow.otomatikOdak; }
    void setOtomatikOdak(bool paused);
    bool isChatScreenActive() const { return m_chatScreenActive; }
    bool backButtonActive() const { return m_backButtonActive; }
    // A flag of the flow changed outside the engine's own steps.
    void flowTouched() { emit flowChanged(); }

signals:
    void typingChanged();
    void timerChanged();
    void internetChanged();
    void flowChanged();
    void screenChanged();
    void backgroundChanged();
    void logoChanged();
    // Raised with the first text of every newly picked chat.
    void onSohbetChanged(const QString& text);
    // The chat screen was shown.
    void onActive();
    // A chat asks for its book or its scratch card; the panel clears the pause.
    void focusPanelWanted(const QString& kind, quint64 bubble);

private:
    void frame(double deltaTime);
    void pickStep();
    void setTimerShown(bool shown);
    // The shown logo unfolds sideways from `from` to `to`.
    Routine foldLogo(double from, double to);
    // The shown logo folds away and the other one unfolds in its place.
    Routine swapLogo();

    Services m_services;
    ChatFlow m_flow;
    ModSohbetManager m_lists;
    ChatPicker m_picker;
    AnswerVariables m_answerVariables;
    BubbleColumn m_column;
    EndOfChatStep m_endOfChat;
    AnswerRoutine m_answerRoutine;
    BubbleRoutine m_bubbleRoutine;
    SpecialFunctions m_specials;
    ChatSounds m_sounds;
    float m_internetPanelTimer = 0;
    bool m_internetPanelShown = false;
    bool m_timerShown = false;
    bool m_chatScreenActive = false;
    bool m_backButtonActive = true;
    bool m_firstFrameDone = false;
    QString m_chatBackground;
    int m_topMenuLogo = 1;
    double m_topMenuLogoScale = 1;

    // Declared last, so that they stop first.
public:
    RoutineSlot clickAnswerBubbleIEnumerator;
    RoutineSlot bubbleRoutine;
    RoutineSlot scrolStopIEnumerator;
    RoutineSlot topMenuNotifAnimationEnumerator;
    // A turn of the logos plays while the cycle already waits for the next one.
    RoutineSlot m_logoGrow;
    RoutineGroup delayedSteps;
};

} // namespace lurova
