/*
 * Turns a picked chat into bubbles on a timetable. CreateChatElements is a coroutine that prepares
 * the chat, waits, fixes the offered answers and then calls CreateLeftBubble and
 * CreateAnswerBubble, which record each bubble in the column at once and start delayed steps to
 * show, lift and tag it. The shared clock is flow.AiMessageDelay: the routine adds typing times
 * and gaps to it and hands the running sum to each bubble as its delay. Steps know a bubble by its
 * id, since its record may have moved or gone by the time they run.
 */
#include "chat/BubbleRoutine.h"

#include "chat/BubbleViews.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/adverts/AdManager.h"
#include "core/economy/EnergyManager.h"
#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "templates/ChatVariables.h"

namespace lurova {
namespace {

using Kontrol = Sohbet::GerekenDegisken::Kontrol;
using PhotoPlace = Sohbet::contentPhotoLocation;

const QString kMod = QStringLiteral("mod");
const QString kNewBubble = QStringLiteral("newBubble");
const QString kChatBubble = QStringLiteral("ChatBubble");
const QString kBook = QStringLiteral("tefeul");

// The schedule of a message, in seconds.
constexpr float kPhotoWithoutAnswersMin = 0.1f;
constexpr float kPhotoWithoutAnswersMax = 0.25f;
constexpr float kPhotoWithAnswersMin = 0.5f;
constexpr float kPhotoWithAnswersMax = 2;
// Added up after the last piece: the first answer is due 0.075 + 0.005 = 0.08 s later and the
// second at 0.085 s. With two answers and a main menu button the button comes at 0.095 s.
constexpr float kBeforeFirstAnswer = 0.075f;
constexpr float kEachAnswer = 0.005f;
constexpr float kMainMenuButton = 0.01f;
constexpr float kBeforeEndStep = 0.2f;
// Added only after the end-of-chat step has been started, so it does not delay that step; it stays
// in flow.AiMessageDelay for whatever reads the clock next.
constexpr float kAfterEndStep = 0.5f;
// A message is placed straight into the history when the room of removed answers holds this much per
// bubble, and this much more for a picture of its own.
constexpr float kFastRoomPerBubble = 50;
constexpr float kFastRoomForPicture = 200;
// Pieces of a chat without answers come at least this many frames apart.
constexpr int kFramesBetweenPieces = 5;

// Reads a whole number and takes anything else as 0: " 7 " gives 7, while "3.5", "abc" and the
// empty text give 0. An ordering test on a variable that holds no number therefore compares 0.
int number(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Equality compares the texts as they are, ordering compares them as numbers: "05" and "5" are not
// equal under esit, yet both buyukEsit and kucukEsit hold for them. A kontrol outside the listed
// ones never holds.
bool compare(Kontrol kontrol, const QString& actual, const QString& expected)
{
    switch (kontrol) {
    case Kontrol::esit:
        return actual == expected;
    case Kontrol::esitDegil:
        return actual != expected;
    case Kontrol::buyuk:
        return number(actual) > number(expected);
    case Kontrol::kucuk:
        return number(actual) < number(expected);
    case Kontrol::buyukEsit:
        return number(actual) >= number(expected);
    case Kontrol::kucukEsit:
        return number(actual) <= number(expected);
    }
    return false;
}

// True only when there is a picture or GIF and its place is a bubble of its own, before or after
// the text. Such a picture adds one bubble beyond the text pieces.
bool hasSeparatePicture(const OnlineSohbetData& chat)
{
    return (!chat.imageID.isEmpty() || !chat.gifID.isEmpty()) &&
           (chat.fotografKonum == PhotoPlace::ayriBalondaBasta ||
            chat.fotografKonum == PhotoPlace::ayriBalondaSonda);
}

// Looks for the name alone, so a variable that is stored with an empty value still counts as known
// and is compared by its stored value instead of through the templates.
bool knownVariable(const CurrentPlayerData& store, const QString& name)
{
    const auto has = [&](const auto& list) {
        return std::any_of(list.begin(), list.end(),
                           [&](const auto& entry) { return entry.degiskenAdi == name; });
    };
    return has(store.datas().chatDegiskenleri) || has(store.localPlayerDatas().yerelChatDegiskenleri);
}

} // namespace

// Conditions on different names must all hold, while known variables may list several accepted
// values under one name. An answer without conditions is offered.
bool BubbleRoutine::answerConditionHolds(const OnlineCevapSohbetData& answer) const
{
    const ChatManager::Services& services = m_chat.services();
    const CurrentPlayerData& store = services.playerData;
    const auto& conditions = answer.gerekliDegiskenler;
    for (const auto& condition : conditions) {
        const QString& name = condition.degiskenAdi;
        if (knownVariable(store, name)) {
            const QString actual = store.GetChatVariableValue(name);
            if (compare(condition.kontrol, actual, condition.degiskenDegeri))
                continue;
            // Another condition on the same name can save a failed one, tested with the failed
            // condition's operator. With esit "a" and esit "b" on one variable that holds "b", the
            // first fails by itself but passes through the second, so the pair reads as "a or b".
            const bool alternative =
                std::any_of(conditions.begin(), conditions.end(), [&](const auto& other) {
                    return other.degiskenAdi == name &&
                           compare(condition.kontrol, actual, other.degiskenDegeri);
                });
            if (!alternative)
                return false;
        } else {
            // For a name that is not stored, an empty expected value asks for nothing and passes
            // whatever the operator is.
            if (condition.degiskenDegeri.isEmpty())
                continue;
            // The name may still be a template placeholder, so it is filled in as one. Only the
            // filled text is lowered, by the rules of the current language, so the expected value
            // has to be written in lower case to match. Here there are no alternatives: each such
            // condition must hold by itself.
            const QString filled =
                toLower(services.templates.OrtakButonlar("{{" + name + "}}"), services.language.language());
            if (!compare(condition.kontrol, filled, condition.degiskenDegeri))
                return false;
        }
    }
    return true;
}

// Returns places in chat.cevaplar, not in the offered list, so callers can still find the answer
// after others were left out. Of four answers with the second and fourth barred, the result is 0
// and 2.
std::vector<int> BubbleRoutine::availableAnswers(const OnlineSohbetData& chat) const
{
    const auto& closed = m_chat.services().playerData.localPlayerDatas().closedMods;
    std::vector<int> offered;
    for (size_t u = 0; u < chat.cevaplar.size(); ++u) {
        const OnlineCevapSohbetData& answer = chat.cevaplar[u];
        // Only the first setting named kMod counts. An answer without one, or a player without a
        // list of closed modes, goes straight on to the conditions.
        const auto mode = std::find_if(answer.ayarlananDegiskenler.begin(), answer.ayarlananDegiskenler.end(),
                                       [](const auto& setting) { return setting.degiskenAdi == kMod; });
        if (mode != answer.ayarlananDegiskenler.end() && closed &&
            std::find(closed->begin(), closed->end(), mode->degiskenDegeri) != closed->end())
            continue;
        if (answerConditionHolds(answer))
            offered.push_back(static_cast<int>(u));
    }
    return offered;
}

bool BubbleRoutine::isFastBubble(const OnlineSohbetData& chat, int variation) const
{
    // A message that fits the room that removed answers left is placed straight into the history.
    const bool known = variation >= 0 && variation < static_cast<int>(chat.aciklamalar.size());
    const int pieces =
        ChatVariables::GetBubbleCount(known ? chat.aciklamalar[static_cast<size_t>(variation)] : "");
    const bool picture = !chat.imageID.isEmpty() && (chat.fotografKonum == PhotoPlace::ayriBalondaBasta ||
                                                     chat.fotografKonum == PhotoPlace::ayriBalondaSonda);
    const int total = pieces + (picture ? 1 : 0);
    // The room is negative, so more room means a smaller number. One text piece alone needs
    // moveAmount below -50; two pieces and a picture make total 3 and need it below -3 * 50 - 200
    // = -350.
    const float limit = -kFastRoomPerBubble * static_cast<float>(total) - (picture ? kFastRoomForPicture : 0);
    // A message of a single bubble qualifies only when the chat has no answers. The history must
    // also hold at least as many bubbles as the message brings: three new ones need a historyCount
    // of 3 or more.
    return (chat.cevaplar.empty() || total >= 2) && m_chat.column()->historyCount() > total - 1 &&
           m_chat.flow().moveAmount < limit;
}

// Builds the record, adds it to the column and then starts the steps that share `delay`. The
// record is copied in by add, so everything after that goes through the returned id.
quint64 BubbleRoutine::CreateLeftBubble(const OnlineSohbetData& chat, float delay, int variation,
                                        int contentIndex, bool last)
{
    BubbleColumn& column = *m_chat.column();
    BubbleViews* views = column.views();
    const bool fast = isFastBubble(chat, variation);
    m_chat.flow().fastBubble = fast;

    BubbleColumn::Bubble bubble;
    bubble.kind = BubbleColumn::Kind::persona;
    bubble.variation = variation;
    bubble.fast = fast;
    bubble.tag = fast ? kChatBubble : QStringLiteral("Untagged");
    // The view is made from flow.sohbet but the record from `chat`, so both must be the same chat
    // while a message is being made. Without a screen or a shared chat the bubble is still
    // recorded, with a null view and height 0.
    const SharedChat shared = m_chat.flow().sohbet;
    if (views && shared)
        bubble.view = views->createPersona(shared, variation, contentIndex, chat.parlamaSuresi + delay);
    // Bar documents open their panel over the paused chat; the bubble keeps only the words around them.
    const auto& bars = m_chat.readingHooks.barDocuments;
    if (views && bubble.view && bars && chat.otomatikOdak) {
        QString text = views->textOf(bubble.view);
        if (text.contains(QStringLiteral("{{barmenu}}"))) {
            // Raised even when `bars` opens nothing: once a piece held the marker, neither the
            // book nor the whole message opens for this chat. The text card does not depend on it.
            // CreateChatElements lowers it before the first piece.
            m_barPanelShown = true;
            // A text whose pieces are all broken opens nothing, and nothing would close a pause.
            if (bars(text, chat))
                m_chat.setOtomatikOdak(true);
            views->setText(bubble.view, text);
        }
    }
    // Measured after the bar documents may have replaced the text, so the recorded height is that
    // of the words the bubble keeps.
    if (views && bubble.view)
        bubble.height = views->heightOf(bubble.view);
    // Its own piece asked the AI service: it rises further into its place once the words are in.
    if (m_chat.flow().isWaitingForGptResponse)
        bubble.rise = BubbleColumn::kAiBubbleRise;
    const quint64 id = column.add(bubble);

    // The text card, or the book in its own mode, opens over the message when its last bubble is due. The
    // pause it raises holds that bubble and what follows it until the card or the book is closed.
    ChatManager& engine = m_chat;
    const bool book = engine.services().playerData.Mod() == kBook;
    // The card and the book exclude each other, as the card asks for any mode but the book's. The
    // card opens without otomatikOdak, the book needs it.
    const bool card = last && chat.kazima.kazimaTipi == Sohbet::Scratch::KazimaModuEnum::panel && !book;
    const bool opensBook = last && chat.otomatikOdak && !m_barPanelShown && book;
    if (card || opensBook) {
        const QString kind = card ? QStringLiteral("scratch") : QStringLiteral("book");
        engine.startStep(engine.BubbleFunctionDelay(
            [&engine, kind, id] { emit engine.focusPanelWanted(kind, id); }, delay));
        engine.setOtomatikOdak(true);
    }

    // Shown, lifted and tagged once due; a chat without persona bubbles keeps them out of sight.
    const QString tag = fast ? kChatBubble : kNewBubble;
    if (!chat.aciklamaBalonuYok) {
        m_chat.startStep(m_chat.BubbleFunctionDelay([&column, id] { column.show(id); }, delay));
        // The lift is worked out when the step runs, not here. A bubble that was removed in the
        // meantime is not found and lifts nothing, which keeps the column from moving for a bubble
        // that is gone.
        m_chat.startStep(m_chat.BubbleFunctionDelay(
            [&column, id] {
                // The bubble may have grown since it was made, when its picture arrived.
                if (const BubbleColumn::Bubble* shown = column.find(id)) {
                    const double height =
                        column.views() && shown->view ? column.views()->heightOf(shown->view) : shown->height;
                    column.MoveAllBubbles(BubbleColumn::personaOffset(height));
                }
            },
            delay));
    }
    // Started even for a chat whose persona bubbles stay hidden, so their records still leave
    // "Untagged" and are counted as part of the chat.
    m_chat.startStep(m_chat.BubbleFunctionDelay([&column, id, tag] { column.setTag(id, tag); }, delay));

    // The whole message opens once its last bubble shows, and its pause holds what follows; under a card it
    // waits for the card.
    if (last && chat.otomatikOdak && !m_barPanelShown && !book) {
        engine.startStep(engine.BubbleFunctionDelay([&engine, id] { engine.openWholeMessage(id); }, delay));
        engine.setOtomatikOdak(true);
    }
    return id;
}

// `type` is the 1-based answer in the chat and `positionType` its 1-based place among the offered
// ones; they differ as soon as an answer was left out.
quint64 BubbleRoutine::CreateAnswerBubble(const OnlineSohbetData& chat, int type, float delay,
                                          int positionType, int count)
{
    BubbleColumn& column = *m_chat.column();
    BubbleViews* views = column.views();

    BubbleColumn::Bubble bubble;
    bubble.kind = BubbleColumn::Kind::answer;
    bubble.answer = type;
    bubble.position = positionType;
    const SharedChat shared = m_chat.flow().sohbet;
    if (views && shared) {
        bubble.view = views->createAnswer(shared, type, positionType, count, false);
        bubble.height = views->heightOf(bubble.view);
    }
    const quint64 id = column.add(bubble);

    const bool timerBar = chat.sayacTipi == Sohbet::sayacTipiEnum::bar ||
                          chat.sayacTipi == Sohbet::sayacTipiEnum::barVeEkrandaText;
    const double lift =
        BubbleColumn::answerLift(positionType, count, m_chat.IsPhotoMode(), timerBar, bubble.height);
    // In a photo grid the tiles that do not begin a row have a lift of 0 and start no step, or the
    // row's height would be counted once per tile. Unlike a persona bubble's, this lift is fixed
    // now, from the height at creation.
    if (lift > 0)
        m_chat.startStep(m_chat.BubbleFunctionDelay([&column, lift] { column.MoveAllBubbles(lift); }, delay));
    m_chat.startStep(m_chat.BubbleFunctionDelay([&column, id] { column.setTag(id, kNewBubble); }, delay));
    m_chat.startStep(m_chat.BubbleFunctionDelay([&column, id] { column.show(id); }, delay));
    if (views)
        views->hideTopBar();
    return id;
}

// Other code runs at each co_await, so bubbles are carried across the waits as ids. Without a
// picked chat it ends before it changes anything.
Routine BubbleRoutine::CreateChatElements()
{
    ChatManager& engine = m_chat;
    ChatFlow& flow = engine.flow();
    const ChatManager::Services& services = engine.services();
    CurrentPlayerData& store = services.playerData;
    FrameLoop& loop = services.loop;
    // The routine keeps this chat through all its waits, while the Create functions read
    // flow.sohbet again for each bubble.
    const SharedChat chat = flow.sohbet;
    if (!chat)
        co_return;

    flow.isCreatingBubbles = true;
    // A mode written from here on, while the chat still waits to be typed, is one written since its bubbles
    // started: a hand-back in that wait is not overruled by this chat's way back to the main menu.
    flow.modAyarlandi = false;
    engine.flowTouched();
    // The ask-the-AI chats are rewritten in place before the bottom buttons read them.
    if (store.Mod() == "ask to gpt end") {
        if (engine.askEnded)
            engine.askEnded(*chat);
    } else if (store.Mod() == "ask to gpt" && !chat->cevaplar.empty() &&
               !chat->cevaplar.front().cevapVaryasyonlari.empty()) {
        // Written into the chat itself rather than a copy, so the answer bubble made later shows
        // the same word.
        chat->cevaplar.front().cevapVaryasyonlari.front() =
            services.language.IsTurkish() ? QStringLiteral("Kapat") : QStringLiteral("Close");
    }
    if (BubbleViews* views = engine.column()->views())
        views->updateButtons(chat);

    // The flag goes up before the download is asked for, so an answer that comes back at once is
    // not overwritten. The wait below ends only when the flag is lowered, which this routine does
    // not do itself.
    flow.waitingForOnlineSoundDownload = !chat->soundData.id.isEmpty();
    if (flow.waitingForOnlineSoundDownload)
        engine.sounds().DownloadSoundFile(chat->soundData.id, ".mp3");
    co_await loop.until([&flow] { return !flow.waitingForOnlineSoundDownload; });

    engine.SetWritingTimer(true);
    // A delay below 0 counts as no wait.
    const double pending = std::max(0.0f, flow.AiMessageDelay);
    co_await loop.seconds(pending);

    engine.GetSpriteWithContentPhotoId();
    engine.specialFunctions().OzelFonksiyonlar();
    engine.SaveVariablesAfterCreateSohbet();
    if (chat->reklam.type == Sohbet::Ad::Type::rewarded &&
        chat->reklam.placement == Sohbet::Ad::Placement::sohbettenOnce) {
        // The reward is put in place before the advert is shown, as the callback takes no amount
        // of its own. The cast carries the bare number over, so the two item enums must keep
        // matching values.
        services.adverts.rewardItem = {chat->reklam.odul.amount,
                                       static_cast<AdManager::RewardItem::Item>(chat->reklam.odul.item)};
        services.adverts.ShowRewarded([&adverts = services.adverts] { adverts.UserEarnedEnergyKons(); });
    }
    engine.scrolStopIEnumerator.stop();
    // Cleared for each chat and raised again further down if the chosen text asks for it; the
    // order matters, as a later clear would undo that choice.
    flow.dontShowWritingAnimation = false;
    // The column holds still while its bubbles are made; the end of the chat lets it scroll again.
    if (services.scrollEnabled)
        services.scrollEnabled(false);
    flow.sohbetTimer = static_cast<float>(chat->sayac);
    // A running countdown takes the place of the strip of waiting readings.
    if (chat->sayac > 0 && engine.inboxStripAlpha)
        engine.inboxStripAlpha(0);
    services.energyBarManager.AddEnergy(chat->sohbetEnerjisi, 0.0f, true);
    services.konsantrasyonBarManager.AddEnergy(0.0f, chat->sohbetKonsantrasyonu, true);
    engine.SetBackButtonActivity(!chat->IsPhotographMode());
    // Each showing takes the chat's sohbetHakki off the day's count for its mode. With a right of
    // 1 a stored count of 3 becomes 2, and a mode not listed yet starts at -1. An empty
    // sohbetHakkiMod counts nothing.
    if (!chat->sohbetHakkiMod.isEmpty()) {
        auto& uses = store.datas().bugunGelenMods;
        const auto used = std::find_if(uses.begin(), uses.end(),
                                       [&](const auto& use) { return use.mod == chat->sohbetHakkiMod; });
        if (used == uses.end())
            uses.emplace_back(chat->sohbetHakkiMod, -chat->sohbetHakki);
        else
            *used = PlayerData::BugunGelenMod(used->mod, used->count - chat->sohbetHakki);
    }

    // Settled once, after the special functions and the saving step, so changes to the variables
    // while the pieces are typed no longer alter which answers come.
    const std::vector<int> offered = availableAnswers(*chat);
    m_barPanelShown = false;
    const bool quiz = chat->kazima.kazimaTipi == Sohbet::Scratch::KazimaModuEnum::quiz;
    if (quiz && engine.readingHooks.openScratchQuiz)
        engine.readingHooks.openScratchQuiz(*chat);

    // One variation for the whole message, its photo piece included.
    const bool hasTexts = !chat->aciklamalar.empty();
    // The result is used directly as an index, so it must stay below the number of texts. A chat
    // without texts keeps 0 and has no text pieces.
    m_variation = hasTexts ? services.random.integer(0, static_cast<qint64>(chat->aciklamalar.size())) : 0;
    const QString text = hasTexts ? chat->aciklamalar[static_cast<size_t>(m_variation)] : QString();
    if (ChatVariables::IsBubbleSlint(text))
        flow.dontShowWritingAnimation = true;

    const bool noAnswers = chat->cevaplar.empty();
    std::vector<quint64> created;
    const int pieces = hasTexts ? ChatVariables::GetBubbleCount(text) : 0;
    const bool photoFirst = hasSeparatePicture(*chat) && chat->fotografKonum == PhotoPlace::ayriBalondaBasta;
    const auto photoDelay = [&] {
        if (!chat->aciklamaBalonuYok)
            flow.AiMessageDelay +=
                noAnswers ? engine.AddMessageDelay(kPhotoWithoutAnswersMin, kPhotoWithoutAnswersMax)
                          : engine.AddMessageDelay(kPhotoWithAnswersMin, kPhotoWithAnswersMax);
    };
    const bool photoLast = hasSeparatePicture(*chat) && !photoFirst;
    if (photoFirst) {
        photoDelay();
        if (noAnswers)
            co_await loop.frame();
        // The photo piece takes the index after the last text piece even when it is shown first:
        // with three pieces, 0 to 2 are text and 3 is the photo. It counts as the last bubble here
        // only when there is no text to follow.
        created.push_back(CreateLeftBubble(*chat, flow.AiMessageDelay, m_variation, pieces, pieces == 0));
        co_await loop.until([&flow] { return !flow.isWaitingForGptResponse; });
    }
    for (int piece = 0; piece < pieces; ++piece) {
        if (!chat->aciklamaBalonuYok) {
            // A pause is stored with the piece before the gap, hence piece - 1. If the clock
            // starts at 0 and the pieces take 1 s and 2 s with a pause of 3 between them, they are
            // due at 1 s and 1 + 2 + 3 = 6 s.
            const int pause = piece == 0 ? 0 : ChatVariables::GetNewBubbleDelayCount(text, piece - 1);
            flow.AiMessageDelay += engine.AddMessageDelay(text, piece) + static_cast<float>(pause);
        }
        if (noAnswers) {
            // Worked out again for each piece from the latest frame time; at 60 frames a second it
            // is about 0.083 s.
            const double wait = kFramesBetweenPieces * loop.deltaTime();
            co_await loop.seconds(wait);
        }
        created.push_back(CreateLeftBubble(*chat, flow.AiMessageDelay, m_variation, piece,
                                           piece == pieces - 1 && !photoLast));
        // A piece that asked the AI service holds back the making of the next one until its words
        // are in.
        co_await loop.until([&flow] { return !flow.isWaitingForGptResponse; });
    }
    if (photoLast) {
        photoDelay();
        if (noAnswers)
            co_await loop.frame();
        created.push_back(CreateLeftBubble(*chat, flow.AiMessageDelay, m_variation, pieces, true));
        co_await loop.until([&flow] { return !flow.isWaitingForGptResponse; });
    }

    // All pieces of one message know each other.
    BubbleColumn& column = *engine.column();
    if (BubbleViews* views = column.views()) {
        std::vector<QObject*> message;
        // Waits lie between the pieces, so a bubble made earlier may have left the column; only
        // those still there with a view are related.
        for (const quint64 id : created)
            if (const BubbleColumn::Bubble* bubble = column.find(id); bubble && bubble->view)
                message.push_back(bubble->view);
        views->relate(message);
    }

    if (!offered.empty()) {
        flow.fastBubble = false;
        flow.AiMessageDelay += kBeforeFirstAnswer;
        co_await loop.frame();
        int position = 1;
        for (const int u : offered) {
            flow.AiMessageDelay += kEachAnswer;
            CreateAnswerBubble(*chat, u + 1, flow.AiMessageDelay, position++,
                               static_cast<int>(offered.size()));
        }
        if (chat->anaMenuyeGitButonuOlustur && chat->balonTipi == Sohbet::typeOfAnswerBubble::altAlta &&
            !chat->IsPhotographMode()) {
            flow.AiMessageDelay += kMainMenuButton;
            // The change-topic bubble takes the number after the chat's last answer and the place
            // after the last offered one, so its position is one above `count`. With four answers
            // and two offered it is answer 5 at position 3 of 2.
            CreateAnswerBubble(*chat, static_cast<int>(chat->cevaplar.size()) + 1, flow.AiMessageDelay,
                               position, static_cast<int>(offered.size()));
        }
    } else if (!noAnswers) {
        // The chat has answers but none passed its conditions, so neither answers nor the main
        // menu button are made.
        flow.fastBubble = false;
    } else if (flow.fastBubble) {
        // A fast message without answers keeps the flag for one more frame before it is lowered.
        co_await loop.frame();
        flow.fastBubble = false;
    }

    flow.aciklamasiEklenecekSohbetler.clear();
    engine.SetWritingTimer(false);
    flow.AiMessageDelay += kBeforeEndStep;
    // Not asked for in a quiz, so a quiz leaves any such delay untaken.
    if (!quiz && engine.readingHooks.takeScratchDelay)
        flow.AiMessageDelay += engine.readingHooks.takeScratchDelay();
    // Replaces the step stopped near the start of this routine. It gets the clock with 0.2 s added
    // after the last bubble, and the offered answers, an empty list included.
    engine.scrolStopIEnumerator.start(engine.endOfChat().StopScrollDelay(flow.AiMessageDelay, offered));
    flow.AiMessageDelay += kAfterEndStep;
}

} // namespace lurova
