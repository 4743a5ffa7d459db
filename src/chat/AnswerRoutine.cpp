/*
 * Carries the chat from a taken answer to whatever follows, as a coroutine on the frame loop that
 * works on the shared ChatFlow. It clears the buttons and adds the reply first, then lets
 * AnswerVariables write the answer's settings, and only then charges the cost, because an answer
 * that a daily quota redirected costs nothing. An answer the balance can't cover ends the step
 * early with a built-in chat. Both ways out call the answerStepEnded hook when one is set.
 */
#include "chat/AnswerRoutine.h"

#include "chat/BubbleViews.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/economy/EnergyManager.h"
#include "platform/FrameLoop.h"
#include "templates/ChatVariables.h"

namespace lurova {
namespace {

const QString kMod = QStringLiteral("mod");
const QString kTodayUsed = QStringLiteral("bugungeldi");

} // namespace

void AnswerRoutine::CreateRightBubble(int type, float delay)
{
    BubbleColumn& column = *m_chat.column();
    const SharedChat chat = m_chat.flow().sohbet;
    // type counts from 1 here: with three answers 1 to 3 pass, while 0 or 4 adds no bubble.
    if (!column.hasHistory() || !chat || type < 1 || type > static_cast<int>(chat->cevaplar.size()))
        return;
    const auto& variations = chat->cevaplar[static_cast<size_t>(type - 1)].cevapVaryasyonlari;
    if (variations.empty())
        return;
    // Clamping needs at least one variation, which the check above ensures. With three variations
    // a stored 5 becomes 2.
    const int variation =
        std::clamp(m_chat.flow().lastAnswerVariation, 0, static_cast<int>(variations.size()) - 1);
    BubbleColumn::Bubble bubble;
    bubble.kind = BubbleColumn::Kind::user;
    bubble.answer = type;
    bubble.variation = variation;
    bubble.tag = QStringLiteral("ChatBubble");
    if (BubbleViews* views = column.views()) {
        bubble.view = views->createReply(chat, type, variation, false);
        bubble.height = views->heightOf(bubble.view);
    }
    const double offset = BubbleColumn::userOffset(bubble.height);
    // The delayed steps hold the id and not a pointer, because bubbles move in memory as the
    // column changes; show() ignores an id that is gone.
    const quint64 id = column.add(bubble);
    // It lies in the history at once, and lifts the column once it has slid in.
    m_chat.startStep(m_chat.BubbleFunctionDelay([&column, offset] { column.MoveAllBubbles(offset); },
                                                delay + kReplyLiftDelay));
    m_chat.startStep(m_chat.BubbleFunctionDelay([&column, id] { column.show(id); }, delay));
}

// The arguments are taken by value, since the coroutine goes on after its caller has returned. A
// type outside 1 to the number of answers means that no answer was chosen, so nothing is charged.
// Without a sonrakiSohbet the next chat is left to the picker.
Routine AnswerRoutine::ClickAnswerBubbleCourotine(SharedChat sonrakiSohbet, int type, int variation,
                                                  bool createRightBubble)
{
    ChatFlow& flow = m_chat.flow();
    const ChatManager::Services& services = m_chat.services();
    CurrentPlayerData& store = services.playerData;
    FrameLoop& loop = services.loop;
    BubbleColumn& column = *m_chat.column();

    co_await loop.until([&flow] { return flow.AiMessageDelay <= 0; });

    // The answer buttons slide out; the step takes the slide's time whether there were buttons or not.
    if (!column.answerIds().empty())
        column.setAnswersEnabled(false);
    co_await loop.seconds(kSlideOutSeconds);

    // A hand-back while a pick is still running has no chat to end: it only arms the pick again.
    const SharedChat chat = flow.sohbet;
    // The chat was read only after both waits, as the flow can change while this is suspended. The
    // shared pointer keeps it alive when flow.sohbet is replaced further down.
    const bool hasAnswers = chat && !chat->cevaplar.empty();
    if (hasAnswers)
        flow.moveAmount = 0;
    flow.AiMessageDelay = 0;
    flow.armPick();
    flow.lastAnswerBubbleType = type;
    // CreateRightBubble reads the variation back from the flow, so it must be stored before the
    // reply is built.
    flow.lastAnswerVariation = variation;

    if (chat && chat->IsPhotographMode()) {
        m_chat.SetCameraActivity(false);
    } else if (createRightBubble) {
        flow.AiMessageDelay += kReplyDelay;
        CreateRightBubble(type, 0);
    }
    // With answers, moveAmount was set to 0 above and is lowered here by the room they took, so
    // the reset has to come first.
    column.removeAnswers(m_chat.IsPhotoMode());

    const bool chosen = hasAnswers && type >= 1 && type <= static_cast<int>(chat->cevaplar.size());
    // Asks for the balance at each call, once before the variables are written and once after. It
    // indexes the answer without a check, so call it only when chosen is true.
    const auto affordable = [&] {
        const auto cost = chat->cevaplar[static_cast<size_t>(type - 1)].gerekenEnerjiKons;
        return services.balance(Currency::Gold) >= cost.enerji &&
               services.balance(Currency::Diamonds) >= cost.kons;
    };
    bool redirected = false;
    if (chat) {
        // DegiskenleriKaydet counts from 0: type 0 becomes -1, which still writes the chat's end
        // mode but no answer setting.
        if (!chosen) {
            redirected = m_chat.answerVariables().DegiskenleriKaydet(type - 1);
        } else if (affordable()) {
            redirected = m_chat.answerVariables().DegiskenleriKaydet(type - 1);
        } else {
            // Out of balance, yet the mode's quota is used up anyway: its "bugungeldi" chat says so.
            const auto& settings = chat->cevaplar[static_cast<size_t>(type - 1)].ayarlananDegiskenler;
            const auto mode = std::find_if(settings.begin(), settings.end(),
                                           [](const auto& setting) { return setting.degiskenAdi == kMod; });
            if (mode != settings.end()) {
                const auto& quotas = services.preferences.gunlukModlarNew;
                const auto quota = std::find_if(quotas.begin(), quotas.end(), [&](const auto& entry) {
                    return entry.mod == mode->degiskenDegeri;
                });
                const auto& uses = store.datas().bugunGelenMods;
                if (quota != quotas.end()) {
                    const auto used = std::find_if(uses.begin(), uses.end(),
                                                   [&](const auto& use) { return use.mod == quota->mod; });
                    // With a countPlus of 2 and two uses recorded, the redirect applies and spares
                    // the user the out-of-balance chat below.
                    if (used != uses.end() && used->count >= quota->countPlus) {
                        store.AddElementToChatVariableList(kMod, mode->degiskenDegeri + kTodayUsed);
                        redirected = true;
                    }
                }
            }
        }

        // Comes after the answer's settings, so the mode of a timer that ran out has the last
        // word.
        if (!chat->sayacModu.isEmpty() && flow.sohbetTimer < 0)
            store.AddElementToChatVariableList(kMod, chat->sayacModu);
    }
    m_chat.endTimer();
    m_chat.flowTouched();

    if (chosen) {
        const auto cost = chat->cevaplar[static_cast<size_t>(type - 1)].gerekenEnerjiKons;
        if (!redirected && !affordable()) {
            SharedChat ranOut;
            if (services.balance(Currency::Gold) < cost.enerji) {
                // Gold is tested first, so a lack of both shows a gold chat. At a cost of 3, a
                // balance of 2 is short by 1 and takes enerjiKalmadiPlus; a balance of 1 is short
                // by 2 and takes enerjiKalmadiReklamsiz.
                const Sohbet& authored = cost.enerji - services.balance(Currency::Gold) <= 1
                                             ? services.preferences.enerjiKalmadiPlus
                                             : services.preferences.enerjiKalmadiReklamsiz;
                ranOut = m_chat.builtIn(authored);
            } else {
                ranOut = m_chat.builtIn(services.preferences.konsantrasyonKalmadi);
            }
            m_chat.clearReklamSonuModu();
            flow.sohbet = ranOut;
            flow.secimYapildi = {true};
            if (m_chat.readingHooks.answerStepEnded)
                m_chat.readingHooks.answerStepEnded();
            // Nothing has been charged at this point, and a chat passed in as sonrakiSohbet is not
            // used.
            co_return;
        }
        if (!redirected) {
            // A charge is a negative addition: gold goes in the first argument, diamonds in the
            // second.
            services.energyBarManager.AddEnergy(-cost.enerji, 0.0f, true);
            services.konsantrasyonBarManager.AddEnergy(0.0f, -cost.kons, true);
        }
    }

    if (!sonrakiSohbet) {
        // The end mode of the chat may switch to "ana menu"; the candidates and the budget follow it.
        m_chat.ChooseNewSohbet();
        flow.sohbet.reset();
        flow.modListSohbetCount = m_chat.modSohbetManager().TotalSohbetElementCount();
        flow.tumSohbetler = m_chat.modSohbetManager().ChooseSohbetList();
        flow.herFramedekiKontSayisi = 0;
        m_chat.picker().resetPool();
    } else {
        flow.modListSohbetCount = m_chat.modSohbetManager().TotalSohbetElementCount();
        flow.sohbet = std::move(sonrakiSohbet);
        flow.secimYapildi = {true};
    }
    if (m_chat.readingHooks.answerStepEnded)
        m_chat.readingHooks.answerStepEnded();
}

} // namespace lurova
