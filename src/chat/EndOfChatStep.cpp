/*
 * Carries a chat from its finished bubbles to whatever comes next. StopScrollDelay is the main
 * path: it waits for the flow to be free, applies the chat's variable settings, starts its advert,
 * video or camera, and then lets dispatch open an activity. The table in rules drives both
 * dispatch, which opens the first claiming activity, and claimant, which merely names it. Because
 * the settings can change the mode, the mode is read both before and after them, and the steps
 * depend on that order.
 */
#include "chat/EndOfChatStep.h"

#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/adverts/AdManager.h"
#include "platform/FrameLoop.h"

#include <QDebug>

namespace lurova {
namespace {

// The sound id of a chat that silences what plays.
const QString kStopSound = QStringLiteral("stop");

using Row = EndOfChatStep::Row;
using Reopen = EndOfChatStep::Reopen;

const QString kMod = QStringLiteral("mod");
// The settle move of the column.
constexpr double kBubbleMoveDuration = 0.215;
// Room for the camera view while photos of a reading remain to be taken.
constexpr int kCameraShift = 500;
// Added to the pending delay when the column comes back down.
constexpr float kSlideDownDelay = 0.3f;
// An AI answer that never comes must not hold the chat for ever.
constexpr double kAiAnswerLimit = 90;

// The rows whose test is a fixed set of modes rather than their activity's own.
QStringList fixedModes(Row row)
{
    switch (row) {
    case Row::onlineDertles:
        return {"online dertles", "online dertles gpt"};
    case Row::onlineRuya:
        return {"online ruya", "online ruya gpt"};
    case Row::runner:
        return {"tivraflow"};
    case Row::tamua:
        return {"tamua"};
    case Row::askAi:
        return {"ask to gpt"};
    // An empty list tells claimant and dispatch to ask the activity itself through claims.
    default:
        return {};
    }
}

} // namespace

// The order of the rows is a priority: the first row that claims a mode gets it. After the row
// come the shift in the column and the reopening rule; values left out take the defaults of
// RowRule. A row's remembers flag matters just when its shift is 0, since dispatch tests the shift
// first.
const std::array<EndOfChatStep::RowRule, EndOfChatStep::kRowCount>& EndOfChatStep::rules()
{
    static const std::array<RowRule, kRowCount> table{{
        {Row::onlineDertles, 0, Reopen::always, true, false, false},
        {Row::onlineRuya, 0, Reopen::always, true, false, false},
        {Row::fortuneCalendar, 0, Reopen::unlessSameSet},
        {Row::dice},
        {Row::cups},
        {Row::stacking},
        {Row::cardSwipe},
        {Row::connectDots, 550, Reopen::unlessSameSet},
        {Row::runner, 650, Reopen::unlessSameMode},
        {Row::blockPuzzle, 620, Reopen::unlessSameSet},
        {Row::numberGame, 620, Reopen::unlessSameSet},
        {Row::fingerSwipe},
        {Row::tamua, 0, Reopen::always, false, true},
        {Row::cleansing, 0, Reopen::always, true, true},
        {Row::affirmation, 0, Reopen::always, true},
        {Row::scratchQuiz, 320, Reopen::unlessSameMode},
        {Row::askAi, 550, Reopen::unlessSameMode},
        {Row::tarot, 620, Reopen::unlessSameSet},
        {Row::spinWheel, 550, Reopen::unlessSameSet},
        {Row::modePicker, 550, Reopen::always},
    }};
    return table;
}

EndOfChatStep::EndOfChatStep(ChatManager& chat) : m_chat(chat) {}

// Accepts two fixed names and the numbered answers 1 to 9; a name ending in 0 or 10 is refused.
bool EndOfChatStep::TivraDotsKontrol(const QString& mod)
{
    if (mod == "tivradots" || mod == "lurovadots hamle cevap cok iyi")
        return true;
    for (int i = 1; i <= 9; ++i)
        if (mod == "lurovadots hamle cevap " + QString::number(i))
            return true;
    return false;
}

void EndOfChatStep::SohbetayarlananDegiskenleriniAyarla()
{
    const SharedChat chat = m_chat.flow().sohbet;
    if (!chat)
        return;
    // A copy: a write of "mod" may lead to steps that touch the record.
    const auto settings = chat->ayarlananDegiskenler;
    // Written in list order, so when a name occurs twice its later value is written last.
    for (const auto& setting : settings)
        m_chat.services().playerData.AddElementToChatVariableList(setting.degiskenAdi,
                                                                  setting.degiskenDegeri);
}

// Answers by table order without looking at launch guards, so an activity named here may still be
// held back by dispatch. The scratchQuiz row is left out because its test needs the chat, not a
// mode. Null means no activity claims the mode.
const Activity* EndOfChatStep::claimant(const QString& mod) const
{
    for (const RowRule& rule : rules()) {
        const Activity* activity = m_activities[static_cast<size_t>(rule.row)];
        if (!activity || rule.row == Row::scratchQuiz)
            continue;
        const QStringList fixed = fixedModes(rule.row);
        if (fixed.isEmpty() ? activity->claims(mod) : fixed.contains(mod))
            return activity;
    }
    return nullptr;
}

// The first claiming row settles the matter: if its guard keeps it closed, no later row is tried
// and the column is not brought down.
void EndOfChatStep::dispatch(const OnlineSohbetData& chat, const QString& firstMode)
{
    ChatFlow& flow = m_chat.flow();
    BubbleColumn& column = *m_chat.column();
    const CurrentPlayerData& store = m_chat.services().playerData;
    m_lastDispatched.reset();
    for (const RowRule& rule : rules()) {
        Activity* activity = m_activities[static_cast<size_t>(rule.row)];
        if (!activity)
            continue;
        // firstMode was read before the waits and before the chat's own settings, so such a row
        // reacts to the mode the chat arrived with, the others to the mode it leaves behind.
        const QString mode = rule.firstMode ? firstMode : store.Mod();
        const QStringList fixed = fixedModes(rule.row);
        const bool claimed = rule.row == Row::scratchQuiz
                                 ? chat.kazima.kazimaTipi == Sohbet::Scratch::KazimaModuEnum::quiz
                                 : (fixed.isEmpty() ? activity->claims(mode) : fixed.contains(mode));
        if (!claimed)
            continue;
        m_lastDispatched = rule.row;
        const QString current = store.Mod();
        // An activity that holds no launch guard may open at once. Suppose one claims the modes a
        // and b, holds its guard, and the last shifted mode was a: on b, unlessSameMode opens it
        // again while unlessSameSet keeps it closed.
        const bool open = rule.reopen == Reopen::always || !activity->holdsLaunchGuard() ||
                          (rule.reopen == Reopen::unlessSameMode && flow.lastScreenShiftedMod != current) ||
                          (rule.reopen == Reopen::unlessSameSet &&
                           !(fixed.isEmpty() ? activity->claims(flow.lastScreenShiftedMod)
                                             : fixed.contains(flow.lastScreenShiftedMod)));
        if (!open)
            return;
        if (rule.shift > 0)
            column.SlideScreenUp(rule.shift, current);
        else if (rule.remembers)
            flow.lastScreenShiftedMod = current;
        if (rule.pauses)
            m_chat.setOtomatikOdak(true);
        activity->open(chat);
        return;
    }
    // Reached when no row claimed the chat, so a column still raised for an earlier activity is
    // lowered.
    if (flow.screenShifted) {
        column.SlideScreenDown();
        m_chat.specialFunctions().tarotSohbetleri.clear();
        column.setScrollOfftet(0);
        flow.AiMessageDelay += kSlideDownDelay;
    }
}

// The answer list is taken by value because the routine outlives the call that started it. The
// chat is held for the whole run, so the later steps keep to it even if the flow moves on during a
// wait.
Routine EndOfChatStep::StopScrollDelay(float delay, std::vector<int> availableAnswerBubbles)
{
    ChatManager& engine = m_chat;
    ChatFlow& flow = engine.flow();
    const ChatManager::Services& services = engine.services();
    FrameLoop& loop = services.loop;
    BubbleColumn& column = *engine.column();
    const SharedChat chat = flow.sohbet;
    const QString firstMode = services.playerData.Mod();

    co_await loop.until([&flow] { return !flow.otomatikOdak; });
    // An affirmation that the AI service writes is asked for with the text as written, so that the wait
    // below holds the chat until it has come.
    const Activity* affirmation = m_activities[static_cast<size_t>(Row::affirmation)];
    if (chat && !chat->aciklamalar.empty() && affirmation && m_affirmationRequest &&
        affirmation->claims(services.playerData.Mod()))
        m_affirmationRequest(chat);
    // A chat with metniKaydet set does not wait for the AI answer. The delay below starts after
    // that wait, not alongside it.
    const bool keepsText = chat && chat->metniKaydet;
    if (!keepsText) {
        co_await loop.until([&flow] { return !flow.isWaitingForGptResponse; }, kAiAnswerLimit);
        if (flow.isWaitingForGptResponse) {
            qWarning().noquote() << "Yapay zeka yaniti gelmedi; sohbet devam ediyor.";
            // The limit has passed, so the flag is cleared by hand; left up, it would hold up the
            // next chat's wait as well.
            flow.isWaitingForGptResponse = false;
        }
    }
    co_await loop.seconds(delay);
    co_await loop.endOfFrame();
    if (!chat) {
        flow.isCreatingBubbles = false;
        co_return;
    }

    // Must come before the background and before the mode is read again below, as a setting may
    // write the mode.
    SohbetayarlananDegiskenleriniAyarla();
    engine.SetChatBackround();
    const bool hasAnswers = !chat->cevaplar.empty();
    if (hasAnswers)
        column.settle();
    co_await loop.seconds(kBubbleMoveDuration);

    if (chat->reklam.type == Sohbet::Ad::Type::rewarded &&
        chat->reklam.placement == Sohbet::Ad::Placement::sohbettenSonra) {
        // Set before the advert is shown, so the reward is in place when the callback runs. The
        // cast needs both item enums to be numbered alike. The routine does not wait for the
        // advert to end.
        services.adverts.rewardItem = {chat->reklam.odul.amount,
                                       static_cast<AdManager::RewardItem::Item>(chat->reklam.odul.item)};
        services.adverts.ShowRewarded([&adverts = services.adverts] { adverts.UserEarnedEnergyKons(); });
    }

    column.settleNewBubbles();
    // Taken from the current frame time: at 60 frames a second this is about 33 ms.
    const double twoFrames = 2 * loop.deltaTime();
    co_await loop.seconds(twoFrames);
    if (services.scrollEnabled)
        services.scrollEnabled(true);
    if (chat->soundData.id == kStopSound && services.sounds.stopAll)
        services.sounds.stopAll();
    // Cleared for each chat, so the test further down sees just the photos this chat asks for.
    flow.cekilecekFotografSayisi = 0;
    engine.SetCameraActivity(false);
    if (!chat->videoDataName.isEmpty() && engine.playVideo)
        engine.playVideo(chat->videoDataName);

    const QString mode = services.playerData.Mod();
    if (chat->IsPhotographMode()) {
        if (mode == "kahve falı fotoğraf yükle" || mode == "online kahve falı fotoğraf yükle")
            flow.cekilecekFotografSayisi = 3;
        else if (mode == "yüz falı fotoğraf yükle" || mode == "el falı fotoğraf yükle")
            flow.cekilecekFotografSayisi = 1;
        if (m_photoReadings.camera)
            m_photoReadings.camera(mode);
        engine.SetCameraActivity(true);
        column.setAnswersEnabled(false);
    } else if (chat->IsFilePickerMode() && m_photoReadings.gallery) {
        m_photoReadings.gallery(mode);
    }
    // Photos still to be taken come before any activity: dispatch is skipped, and the column rises
    // unless it was already shifted for this mode.
    if (flow.cekilecekFotografSayisi >= 1) {
        if (flow.lastScreenShiftedMod != mode)
            column.SlideScreenUp(kCameraShift, mode);
    } else {
        dispatch(*chat, firstMode);
    }
    if (flow.screenShifted) {
        const double threeFrames = 3 * loop.deltaTime();
        co_await loop.seconds(threeFrames);
    }

    if (flow.moveAmount < 0 && hasAnswers)
        column.MoveAllBubbles(flow.moveAmount);
    column.easePivot();
    // With no answer to tap, the flow moves on as if an empty answer had been clicked. A chat
    // whose sayac is 1 or more is not advanced here.
    if ((chat->cevaplar.empty() || availableAnswerBubbles.empty()) && chat->sayac < 1)
        engine.startStep(
            engine.BubbleFunctionDelay([&engine] { engine.ClickAnswerBubble(nullptr, 0, 0, false); }, 0));
    // Lowered after all the steps above, so that flowTouched finds the bubbles finished.
    flow.isCreatingBubbles = false;
    engine.flowTouched();
}

} // namespace lurova
