/*
 * Drives the conversation from the frame loop: each tick moves the typing indicator, the network
 * check, the chat timer and one step of a pending pick, all over the flow state shared with the
 * helpers. A pick begins when the flow is armed with open flags; later frames settle them, and
 * then the bubble routine starts. Answers, virtual buttons and the end of the timer meet in one
 * entry, which starts the answer routine or hands over to the loading menu. The current mode is
 * itself a chat variable, so a new mode has to be written before its chats are counted or listed,
 * and the picker's pool is reset after the list changes.
 */
#include "chat/ChatManager.h"

#include "chat/BubbleViews.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/overlay/LoadingMenuManager.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "templates/ChatVariables.h"

#include <QDebug>

namespace lurova {
namespace {

const QString kMod = QStringLiteral("mod");
// Matched literally, with the comma and the space, so a recall block spelled in another way is not
// noticed.
const QString kRecallBlock = QStringLiteral("{{hafiza, ");
constexpr qsizetype kTarotCards = 3;
// Typing runs at this many characters a second, times the preferences' factor.
constexpr float kCharactersPerSecond = 15;
constexpr float kShortestTyping = 0.1f;
constexpr float kLongestTyping = 1.5f;
// How often the network is looked at.
constexpr float kInternetCheckSeconds = 1;
// Share of starts on a day's first launch that talk about the weather when it is known.
constexpr double kWeatherChance = 20;

using SayacTipi = Sohbet::sayacTipiEnum;

} // namespace

// The initialisers read m_services and not the parameter, which has already been moved from. The
// helpers are built on m_services and m_flow, so those two must stay declared before them in the
// class.
ChatManager::ChatManager(Services services)
    : m_services(std::move(services)), m_lists(m_services.playerData, m_flow, m_services.packages),
      m_picker(m_flow, m_services.playerData, m_services.templates, m_lists, m_services.preferences,
               m_services.usageStat, m_services.clock, m_services.random, [this] { return notFoundChat(); }),
      m_answerVariables(m_flow, m_services.playerData, m_services.preferences, m_services.saves,
                        m_services.balance),
      m_column(m_flow, m_services.loop), m_endOfChat(*this), m_answerRoutine(*this), m_bubbleRoutine(*this),
      m_specials(*this, m_services.specials), m_sounds(*this, m_services.sounds)
{
    m_picker.onSohbetChanged = [this](const QString& text) { emit onSohbetChanged(text); };
    connect(&m_services.loop, &FrameLoop::ticked, this, &ChatManager::frame);
    // Every saved write of "mod" is a mode written since the chat's bubbles started.
    connect(&m_services.playerData, &CurrentPlayerData::onModChange, this, [this](const QString& mod) {
        // ChooseNewSohbet reads this flag, so that a mode written meanwhile is not replaced by
        // "ana menu".
        m_flow.modAyarlandi = true;
        m_answerVariables.gunlukModlarNewHaricTutKontrol(mod);
    });
}

ChatManager::~ChatManager() = default;

// Makes a new chat object on every call, converted for the language of that moment, so two results
// are never the same pointer.
SharedChat ChatManager::builtIn(const Sohbet& authored) const
{
    return std::make_shared<OnlineSohbetData>(authored.GetOnlineData(m_services.language.language()));
}

SharedChat ChatManager::notFoundChat() const
{
    // The variable "language" picks the authored text, 0 for one and any other number for the
    // English one. builtIn then converts it by the language service, which is a separate source.
    const bool english = m_services.playerData.GetChatVariableValueInt("language") != 0;
    const BuiltInChats& chats = m_services.builtInChats;
    return builtIn(english ? chats.sohbetBulunamadiSohbetiEng : chats.sohbetBulunamadiSohbeti);
}

// The first tick only sets up the opening state and returns, so its delta time counts toward
// nothing. From the second tick on the order is typing indicator, network check, chat timer, pick,
// column.
void ChatManager::frame(double deltaTime)
{
    const auto dt = static_cast<float>(deltaTime);
    if (!m_firstFrameDone) {
        m_firstFrameDone = true;
        m_flow.takipSohbetNumarasi = 1;
        m_services.playerData.AddElementToChatVariableList("arkaplan", "off", false);
        // A chat opened before the first frame keeps its pick and its mode.
        if (!m_flow.chatIsActive) {
            // Marks that no pick is pending; otherwise pickStep would run before a chat has been
            // opened.
            m_flow.spawned = true;
            m_services.playerData.AddElementToChatVariableList(
                kMod, m_services.playerData.datas().dahaOnceGeldi ? "hoşgeldin" : "ilk geliş");
        }
        m_internetPanelTimer = kInternetCheckSeconds;
        return;
    }

    // The typing indicator follows the wish only after its hold, so short gaps do not make it flicker.
    if (m_flow.writingAnimationDelayTimer > 0) {
        m_flow.writingAnimationDelayTimer -= dt;
    } else {
        m_flow.writingAnimationDelayTimer = 0;
        // State 0 hides the indicator. Type 1 shows state 1, and every other type shows state 2.
        const int wanted = !m_flow.writingAnimationActive || m_flow.dontShowWritingAnimation ? 0
                           : m_flow.writingAnimationType == 1                                ? 1
                                                                                             : 2;
        if (wanted != m_flow.currentWritingAnimationState) {
            m_flow.currentWritingAnimationState = wanted;
            emit typingChanged();
        }
    }

    if (m_internetPanelTimer > 0) {
        m_internetPanelTimer -= dt;
    } else {
        m_internetPanelTimer = kInternetCheckSeconds;
        // Without a reachability function the panel stays hidden.
        const bool shown = m_services.reachable && !m_services.reachable();
        if (shown != m_internetPanelShown) {
            m_internetPanelShown = shown;
            emit internetChanged();
        }
    }

    if (m_flow.sohbet && m_flow.chatIsActive && !m_flow.isWaitingForGptResponse) {
        // The timer's end moves on to the next chat, and a reloaded package may hold no other reference
        // to this one: it is kept alive until the frame is done with it.
        const SharedChat shown = m_flow.sohbet;
        const OnlineSohbetData& chat = *shown;
        // The AI delay runs off first and the chat timer stands still meanwhile. During that wait
        // only a textEkranda timer is displayed.
        if (m_flow.AiMessageDelay > 0) {
            m_flow.AiMessageDelay -= dt;
            if (m_flow.sohbetTimer > 0)
                setTimerShown(chat.sayacTipi == SayacTipi::textEkranda);
        } else if (m_flow.sohbetTimer > 0 && (chat.sayacTipi != SayacTipi::gorunmez || m_chatScreenActive)) {
            // A pause stops the countdown but not the display below. By the condition above, a
            // gorunmez timer counts only while the chat screen is active, and the other kinds
            // count off screen too.
            if (!m_flow.otomatikOdak)
                m_flow.sohbetTimer -= dt;
            if (m_flow.sohbetTimer <= 0) {
                InitiazeTimerSohbet();
                setTimerShown(false);
                if (inboxStripAlpha)
                    inboxStripAlpha(1);
            }
            // Read again from the flow, because the step above may have changed the chat on
            // screen. If it left none, the old chat's kind is used, which is still valid through
            // the reference held above.
            const SayacTipi kind = m_flow.sohbet ? m_flow.sohbet->sayacTipi : chat.sayacTipi;
            setTimerShown(kind == SayacTipi::barVeEkrandaText || kind == SayacTipi::textEkranda);
            if (m_flow.sohbetTimer == 0) {
                m_flow.sohbetTimer = -1;
                setTimerShown(false);
            }
            emit timerChanged();
        }
    }

    if (!m_flow.spawned && !m_flow.isWaitingForGptResponse)
        pickStep();
    // Last, so that the column works on a flow that this frame's timer and pick have already
    // changed.
    m_column.frame();
}

// Sets zero directly, so the timer ends without its follow-up chat: frame calls
// InitiazeTimerSohbet only when a timer that was above zero runs down.
void ChatManager::endTimer()
{
    m_flow.sohbetTimer = 0;
    setTimerShown(false);
}

// frame calls this on every tick of a running timer, so the signal is raised only on a change.
void ChatManager::setTimerShown(bool shown)
{
    if (shown != m_timerShown) {
        m_timerShown = shown;
        emit timerChanged();
    }
}

// Makes at most one picker call per frame. The flags are not set here: the picker shares the flow,
// and a flag that is still false is tried again on the next frame. With three flags and one
// settled per frame, the main chat is picked first, then the chats of combined modes 0 and 1, and
// the fourth frame starts the bubbles.
void ChatManager::pickStep()
{
    auto& flags = m_flow.secimYapildi;
    for (size_t k = 0; k < flags.size(); ++k) {
        if (flags[k])
            continue;
        if (k == 0) {
            m_flow.sohbet = m_picker.SohbetPicker2();
        } else {
            // Flag 0 belongs to the main chat, so flag k uses pair k - 1. There must be a pair for
            // every flag after the first, or this index runs past the end.
            AciklamaSohbetleri& pair = m_flow.aciklamasiEklenecekSohbetler[k - 1];
            // The mode is written first because the next line lists the chats of the current mode.
            // The pool is reset afterwards, since it belonged to the previous list.
            m_services.playerData.AddElementToChatVariableList(kMod, pair.mod);
            m_flow.tumSohbetler = m_lists.ChooseSohbetList();
            m_picker.resetPool();
            // An empty pick leaves the pair's chat as it was.
            if (SharedChat picked = m_picker.SohbetPicker2())
                pair.sohbet = picked;
        }
        return;
    }
    // With no flags or no chat the pick stays pending, and the next frame comes back here.
    if (flags.empty() || !m_flow.sohbet)
        return;

    // Every chat is picked. A chat whose ignore variable holds a value gives way to its substitute.
    const OnlineSohbetData& chat = *m_flow.sohbet;
    if (!chat.yokSayDegiskeni.isEmpty() &&
        !m_services.playerData.GetChatVariableValue(chat.yokSayDegiskeni).isEmpty()) {
        if (SharedChat substitute = GetYokSayilmaSohbet(chat, m_flow.tumSohbetler)) {
            m_flow.secimYapildi = {true};
            // This may release the last reference to the old chat, so `chat` must not be used from
            // here on.
            m_flow.sohbet = substitute;
            bubbleRoutine.start(m_bubbleRoutine.CreateChatElements());
            m_flow.spawned = true;
        } else {
            m_flow.aciklamasiEklenecekSohbetler.clear();
            m_flow.secimYapildi = {false};
            m_flow.tumSohbetler = m_lists.ChooseSohbetList();
            m_picker.resetPool();
            // Called while the old chat is still set, because it reads that chat's end settings.
            // The chat is emptied only afterwards.
            ChooseNewSohbet();
            m_flow.sohbet.reset();
        }
        return;
    }
    // With a single flag no combined mode was written, so there is nothing to bring back.
    if (flags.size() > 1) {
        // After combined picks the main chat's own mode comes back.
        for (const auto& condition : chat.gerekliDegiskenler)
            if (condition.degiskenAdi == kMod && condition.degiskenDegeri != m_services.playerData.Mod()) {
                m_services.playerData.AddElementToChatVariableList(kMod, condition.degiskenDegeri);
                break;
            }
    }
    m_flow.herFramedekiKontSayisi = 0;
    bubbleRoutine.start(m_bubbleRoutine.CreateChatElements());
    // Ends the pick. Without it the next frame would find every flag set and start the bubbles
    // again.
    m_flow.spawned = true;
}

void ChatManager::StartChatManager(bool ozelGunVar)
{
    // On a chat that is already active only the photo variable below is refreshed. Otherwise the
    // mode is chosen first, because the count and the list that follow depend on it.
    if (!m_flow.chatIsActive) {
        AcilisModunuAyarla(ozelGunVar);
        m_flow.modListSohbetCount = m_lists.TotalSohbetElementCount();
        m_flow.tumSohbetler = m_lists.ChooseSohbetList();
        m_picker.resetPool();
        m_flow.herFramedekiKontSayisi = 0;
        m_flow.chatIsActive = true;
        m_flow.aciklamasiEklenecekSohbetler.clear();
        m_flow.armPick();
    }
    const PlayerData& data = m_services.playerData.datas();
    m_services.playerData.AddElementToChatVariableList(
        "ozel profil foto", data.profilePhotoLink.value_or(QString()).isEmpty() ? "hayır" : "evet", false);
}

void ChatManager::StartChatManager(const QString& mod)
{
    // Set at once, so that a first frame that comes later does not overwrite this mode with the
    // greeting.
    m_flow.chatIsActive = true;
    const PlayerData& data = m_services.playerData.datas();
    m_services.playerData.AddElementToChatVariableList(
        "ozel profil foto", data.profilePhotoLink.value_or(QString()).isEmpty() ? "hayır" : "evet", false);
    m_flow.sohbet = m_picker.SohbetiSec(notFoundChat());
    ClickVirtualButton(mod);
    // Counts the openings of each mode through this overload. The first adds an entry with 1, and
    // a later one replaces it in place, so the third opening leaves 3.
    auto& uses = m_services.playerData.datas().bugunGelenMods;
    const auto used = std::find_if(uses.begin(), uses.end(), [&](const auto& use) { return use.mod == mod; });
    if (used == uses.end())
        uses.emplace_back(mod, 1);
    else
        *used = PlayerData::BugunGelenMod(mod, used->count + 1);
}

// The cases are ordered by priority: a first visit wins, then any session other than "1" gets the
// plain greeting, then a special day, and only then the weather draw.
// SaveVariablesAfterCreateSohbet is what ends the first-visit state.
void ChatManager::AcilisModunuAyarla(bool ozelGunVar)
{
    CurrentPlayerData& store = m_services.playerData;
    QString mode = QStringLiteral("hoşgeldin");
    if (!store.datas().dahaOnceGeldi) {
        mode = QStringLiteral("ilk geliş");
    } else if (store.GetChatVariableValue("oturum sayisi") != "1") {
        mode = QStringLiteral("hoşgeldin");
    } else if (ozelGunVar) {
        mode = QStringLiteral("özelgün");
    } else {
        // A draw of 12 opens with the weather if it is known, while a draw of 45 keeps the
        // greeting.
        const double draw = m_services.random.real(0, 100);
        if (draw < kWeatherChance && !store.GetChatVariableValue("havadurumu main").isEmpty())
            mode = QStringLiteral("havadurumu");
    }
    store.AddElementToChatVariableList(kMod, mode);
}

// The result is always null and m_flow.sohbet keeps its value, so a caller that wants it empty
// resets it afterwards, as TakipSohbettenCik does. The main menu follows only if the chat asks for
// it, names neither an end mode nor a scratch mode, and no mode was written since its bubbles
// started.
SharedChat ChatManager::ChooseNewSohbet()
{
    if (const SharedChat& chat = m_flow.sohbet; chat && chat->sohbetBititmindeAnamenuyeDon &&
                                                chat->sohbetBitimModu.isEmpty() &&
                                                chat->kazima.kazimaModu.isEmpty() && !m_flow.modAyarlandi)
        m_services.playerData.AddElementToChatVariableList(kMod, "ana menu");
    m_flow.armPick();
    m_flow.aciklamasiEklenecekSohbetler.clear();
    m_flow.tekrarSohbeti.reset();
    return {};
}

void ChatManager::TakipSohbettenCik()
{
    m_flow.armPick();
    if (m_flow.sohbet && !m_flow.sohbet->sohbetBitimModu.isEmpty()) {
        // Written before the list is chosen below, so that the next pick comes from the end mode.
        // Without an end mode the current mode is listed again.
        m_services.playerData.AddElementToChatVariableList(kMod, m_flow.sohbet->sohbetBitimModu);
        m_flow.modListSohbetCount = m_lists.TotalSohbetElementCount();
    }
    m_flow.tumSohbetler = m_lists.ChooseSohbetList();
    m_picker.resetPool();
    m_flow.herFramedekiKontSayisi = 0;
    ChooseNewSohbet();
    m_flow.sohbet.reset();
}

// Type 0 means that no answer was chosen. Without a current chat the next chat is null, which is
// also what ClickVirtualButton passes.
void ChatManager::InitiazeTimerSohbet()
{
    SharedChat next;
    if (m_flow.sohbet)
        next = CurrentSayacSohbeti(*m_flow.sohbet, m_lists.onlineSohbetCache());
    ClickAnswerBubble(next, 0, 0, false);
}

// Every call restarts the full hold, even if the wish is the same. A wish that goes off and comes
// back 0.2 seconds later therefore never reaches the screen, because the hold of 0.6 seconds
// begins anew.
void ChatManager::SetWritingTimer(bool isActive)
{
    m_flow.writingAnimationActive = isActive;
    m_flow.writingAnimationDelayTimer = kWritingHold;
}

// The length is taken after the variables are filled in, and up to 5 percent of chance is added.
// At factor 1, 12 characters take 0.8 to 0.84 seconds, while 30 would take 2 and are cut to 1.5.
// The factor divides, so a larger one types faster and zero is not allowed.
float ChatManager::AddMessageDelay(const QString& text, int contentIndex)
{
    const auto length = static_cast<float>(ReplaceChatVariables(text, contentIndex).size());
    const float x = length / (m_services.preferences.yazmaSuresiCarpani * kCharactersPerSecond);
    const float typed = x + static_cast<float>(m_services.random.real(0, x / 20));
    return std::clamp(typed, kShortestTyping, kLongestTyping);
}

float ChatManager::AddMessageDelay(float delayMin, float delayMax)
{
    return static_cast<float>(m_services.random.real(delayMin, delayMax));
}

// Unlike the time of one piece, this has up to 20 percent of chance and no bounds: 300 characters
// at factor 1 take 20 to 24 seconds, and an empty text takes none.
float ChatManager::AddMessageDelay(const QString& text)
{
    const auto length = static_cast<float>(m_services.templates.OrtakButonlar(text).size());
    const float x = length / (m_services.preferences.yazmaSuresiCarpani * kCharactersPerSecond);
    return x + static_cast<float>(m_services.random.real(0, x / 5));
}

QString ChatManager::ReplaceChatVariables(const QString& text, int contentIndex) const
{
    return m_services.templates.OrtakButonlar(ChatVariables::NewBubble(text, contentIndex));
}

// The step is taken by value because the coroutine outlives the call; a reference to the caller's
// temporary would dangle after the first wait.
Routine ChatManager::FunctionDelay(std::function<void()> step, float delay)
{
    co_await m_services.loop.seconds(delay);
    step();
}

// The waits run one after another: the pause, then the AI answer, then the delay. Each is passed
// once, so a pause that begins during the delay no longer holds the step back. A chat with
// metniKaydet does not wait for the AI answer.
Routine ChatManager::BubbleFunctionDelay(std::function<void()> step, float delay)
{
    FrameLoop& loop = m_services.loop;
    co_await loop.until([this] { return !m_flow.otomatikOdak; });
    co_await loop.until(
        [this] { return !m_flow.isWaitingForGptResponse || (m_flow.sohbet && m_flow.sohbet->metniKaydet); });
    if (delay > 0)
        co_await loop.seconds(delay);
    step();
}

void ChatManager::startStep(Routine routine)
{
    delayedSteps.start(std::move(routine));
}

// Ends the first visit once a chat listed in ilkGelisSonlari is reached; from then on
// AcilisModunuAyarla no longer opens with "ilk geliş".
void ChatManager::SaveVariablesAfterCreateSohbet()
{
    PlayerData& data = m_services.playerData.datas();
    const auto& ends = m_services.preferences.ilkGelisSonlari;
    if (!data.dahaOnceGeldi && m_flow.sohbet &&
        std::find(ends.begin(), ends.end(), m_flow.sohbet->ID) != ends.end())
        data.dahaOnceGeldi = true;
}

void ChatManager::ClickVirtualButton(const QString& mod)
{
    // Written before the step, because ClickAnswerBubble reads the current mode as its target when
    // no answer is given.
    m_services.playerData.AddElementToChatVariableList(kMod, mod);
    ClickAnswerBubble(nullptr, 0, 0, false);
    m_flow.anamenuyeGidebilir = false;
}

// Until the main package has arrived, only modes of the small package may be entered. The target
// is the current mode, or the first mode that the chosen answer sets: type 2 reads cevaplar[1]. An
// answer that sets no mode leaves the target empty and passes, and a type outside the answers
// counts as no answer.
void ChatManager::ClickAnswerBubble(SharedChat sonrakiSohbet, int type, int variation, bool createRightBubble)
{
    if (!m_services.playerData.isMainOnlineDataDownloaded) {
        const auto& small = m_services.preferences.smallPackageMods;
        const QStringList smallModes(small.begin(), small.end());
        const SharedChat& chat = m_flow.sohbet;
        QString target = m_services.playerData.Mod();
        if (chat && !chat->cevaplar.empty() && type > 0 && type <= static_cast<int>(chat->cevaplar.size())) {
            target.clear();
            for (const auto& setting : chat->cevaplar[static_cast<size_t>(type - 1)].ayarlananDegiskenler)
                if (setting.degiskenAdi == kMod) {
                    target = setting.degiskenDegeri;
                    break;
                }
        }
        if (!target.isEmpty() && !smallModes.contains(target)) {
            // The loading menu receives the target mode, and the answer routine is not started for
            // this call.
            m_services.loading.SetActiveWithMod(true, target);
            return;
        }
    }
    clickAnswerBubbleIEnumerator.start(m_answerRoutine.ClickAnswerBubbleCourotine(
        std::move(sonrakiSohbet), type, variation, createRightBubble));
}

void ChatManager::GetSpriteWithContentPhotoId()
{
    const SharedChat& chat = m_flow.sohbet;
    if (!chat || chat->aciklamalar.empty() || !chat->aciklamalar.front().contains(kRecallBlock))
        return;
    const QStringList ids =
        m_services.templates.GetRenderedTextSpriteId(chat->aciklamalar.front()).split(',');
    // Three ids fill the tarot cards that openWholeMessage takes later. A single id becomes the
    // picture of the shared chat object, so every holder of that chat sees it. Other counts change
    // nothing, nor does an empty text, which splits into one empty id.
    if (ids.size() == kTarotCards) {
        ChatCollection& cards = m_specials.tarotSohbetleri;
        cards.clear();
        for (const QString& id : ids) {
            auto card = std::make_shared<OnlineSohbetData>();
            card->imageID = id;
            cards.push_back(card);
        }
    } else if (ids.size() == 1 && !ids.front().isEmpty()) {
        chat->imageID = ids.front();
    }
}

void ChatManager::openWholeMessage(quint64 lastBubble)
{
    const BubbleColumn::Bubble* bubble = m_column.find(lastBubble);
    const SharedChat& chat = m_flow.sohbet;
    ChatCollection& cards = m_specials.tarotSohbetleri;
    // The checks run from left to right, so an unknown bubble, one without a view, a missing
    // screen or a missing chat counts as nothing opened.
    const bool opens = bubble && bubble->view && m_column.views() && chat &&
                       m_column.views()->openWholeMessage(bubble->view, cards);
    // The cards serve one opening only and are dropped even when it fails, so they cannot turn up
    // with a later message.
    cards.clear();
    if (!opens)
        setOtomatikOdak(false);
}

bool ChatManager::IsPhotoMode() const
{
    const SharedChat& chat = m_flow.sohbet;
    if (!chat || chat->balonTipi != Sohbet::typeOfAnswerBubble::yanYana)
        return false;
    // One answer with a picture is enough; the others may have none.
    return std::any_of(chat->cevaplar.begin(), chat->cevaplar.end(),
                       [](const OnlineCevapSohbetData& answer) { return !answer.imageID.isEmpty(); });
}

void ChatManager::SetActive()
{
    m_chatScreenActive = true;
    emit screenChanged();
    // Started anew each time the screen is shown, which is when the inbox is asked for news again.
    topMenuNotifAnimationEnumerator.start(TopMenuNotifAnimationEnumerator());
    emit onActive();
}

void ChatManager::SetDeactive()
{
    m_chatScreenActive = false;
    emit screenChanged();
    topMenuNotifAnimationEnumerator.stop();
    m_logoGrow.stop();
}

Routine ChatManager::TopMenuNotifAnimationEnumerator()
{
    FrameLoop& loop = m_services.loop;
    // A fold still running would go on writing the scale after it is set back to 1 here.
    m_logoGrow.stop();
    m_topMenuLogo = 1;
    m_topMenuLogoScale = 1;
    emit logoChanged();
    // Asked once per start. The loop below has no end of its own and runs until its slot is
    // stopped or started again.
    if (!inboxHasNews || !inboxHasNews())
        co_return;
    // A turn every few seconds: the wait for the next one runs while this one folds and unfolds.
    while (true) {
        co_await loop.seconds(kLogoCycleDelay);
        // A swap is two folds of 0.2 seconds, about 0.4 in all, so it is over well before the next
        // one starts 3 seconds later.
        m_logoGrow.start(swapLogo());
    }
}

Routine ChatManager::swapLogo()
{
    co_await foldLogo(1, 0);
    // Switched while the scale is 0, so the change is not seen. The signal for it comes with the
    // first frame of the second fold.
    m_topMenuLogo = m_topMenuLogo == 1 ? 2 : 1;
    co_await foldLogo(0, 1);
}

// Progress follows the elapsed time and not the number of frames, so a slow frame makes a larger
// step. Folding from 1 to 0, the scale is 0.75 after 0.05 seconds. The cap at 1 makes the last
// step land exactly on `to`.
Routine ChatManager::foldLogo(double from, double to)
{
    FrameLoop& loop = m_services.loop;
    const double start = loop.time();
    for (double t = 0; t < 1;) {
        co_await loop.frame();
        t = std::min(1.0, (loop.time() - start) / kLogoAnimationDuration);
        m_topMenuLogoScale = from + (to - from) * t;
        emit logoChanged();
    }
}

void ChatManager::ChatElementleriniBirlestir()
{
    const SharedChat chat = m_flow.sohbet;
    if (!chat)
        return;
    CurrentPlayerData& store = m_services.playerData;
    const QString before = store.Mod();
    for (const QString& mode : chat->birlestirilecekModlar) {
        store.AddElementToChatVariableList(kMod, mode);
        // Overwritten in each turn, so the count of the last combined mode remains after the mode
        // itself is put back.
        m_flow.modListSohbetCount = m_lists.TotalSohbetElementCount();
    }
    store.AddElementToChatVariableList(kMod, before);
    m_flow.aciklamasiEklenecekSohbetler.clear();
}

void ChatManager::SetBackButtonActivity(bool buttonActivity)
{
    if (buttonActivity != m_backButtonActive) {
        m_backButtonActive = buttonActivity;
        emit screenChanged();
    }
}

void ChatManager::BackToInfotmationScreen()
{
    m_specials.leaveFor(SpecialFunctions::Page::info);
}

void ChatManager::SetCameraActivity(bool activity)
{
    // Without the hook, a request to show the camera is only logged and a request to hide it is
    // ignored.
    if (readingHooks.cameraActivity)
        readingHooks.cameraActivity(activity);
    else if (activity)
        qInfo().noquote() << "Kamera bu ekranda yok.";
}

void ChatManager::SetChatBackround()
{
    const QString id = m_services.playerData.GetChatVariableValue("background id");
    // Without a picture lookup no id can be confirmed, so the background is empty then too.
    const QString shown =
        !id.isEmpty() && m_services.hasPicture && m_services.hasPicture(id) ? id : QString();
    if (shown != m_chatBackground) {
        m_chatBackground = shown;
        emit backgroundChanged();
    }
}

void ChatManager::clearReklamSonuModu()
{
    // The mode and its two costs belong to one advert, so they are cleared together.
    m_flow.reklamSonuModu.clear();
    m_flow.reklamSonuAzalacakEnerji = 0;
    m_flow.reklamSonuAzalacakKons = 0;
}

// The pause stops the chat timer in frame and holds back steps that wait in BubbleFunctionDelay;
// clearing it lets both go on.
void ChatManager::setOtomatikOdak(bool paused)
{
    if (paused != m_flow.otomatikOdak) {
        m_flow.otomatikOdak = paused;
        emit flowChanged();
    }
}

} // namespace lurova
