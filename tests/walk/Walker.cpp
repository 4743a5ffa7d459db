#include "walk/Walker.h"

#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/PanelWiring.h"
#include "app/PresentationWiring.h"
#include "app/ReadingWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "content/Content.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/economy/PlayerEconomy.h"
#include "core/kit/MenuContainer.h"
#include "core/kit/MenuManager.h"
#include "core/store/StoreMenu.h"
#include "model/BilgiEkraniSettings.h"
#include "presentation/ChatScreen.h"
#include "presentation/PanelShowWholeTextManager.h"
#include "presentation/SpeechBubbleLeft.h"
#include "readings/bars/PercentileManager.h"
#include "readings/book/BookManager.h"
#include "readings/online/OnlineFalPanel.h"
#include "readings/photo/GalleryPicker.h"
#include "readings/scratch/LurovaScratch.h"
#include "readings/tamua/TamuaPanel.h"
#include "readings/tarot/TarotPanelManager.h"
#include "server/Api.h"
#include "support/DrawnCup.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace lurova::test {
namespace {

// A chat that shows nothing new and offers nothing for this long waits for ever.
constexpr double kLongestWait = 15 * 60;
// The walker's frame: long enough to walk quickly, short enough for every delayed step of the engine.
constexpr double kWalkFrame = 0.1;
// Steps of the walk without an answer tapped before it is called stuck: a loop that keeps itself busy, a
// picker that reopens, holds the walk as surely as a chat that waits.
constexpr int kMostStepsWithoutAnExchange = 20000;

const QString kQuit = QStringLiteral("uygulamadn çık");

// The pieces that a text of the content is shown in, without those that the templates fill.
QStringList pieces(const QString& text)
{
    QStringList result;
    for (const QString& piece : text.split(QStringLiteral("||"))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty() && !trimmed.contains(QStringLiteral("{{")))
            result.append(trimmed);
    }
    return result;
}

int ageOn(QDate birthday, QDate today)
{
    const bool hadBirthday = QDate(today.year(), birthday.month(), birthday.day()) <= today;
    return today.year() - birthday.year() - (hadBirthday ? 0 : 1);
}

QString plain(QString text)
{
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    return text.remove(tags).trimmed();
}

} // namespace

Walker::Walker(Options options) : m_options(options), m_random(options.seed)
{
    // The language is the device's, as a new user's is.
    desktop.language = options.english ? Language::English : Language::Turkish;
    // The device is online for the photo readings: the server answers its health checks, and its stand-in
    // classifier names the photos, as it does with no service set.
    for (int cup = 1; cup <= 3; ++cup) {
        m_cups.append(m_pictures.filePath(QStringLiteral("fincan-%1.png").arg(cup)));
        drawCup(m_cups.back(), cup);
    }
    drawSubjects();
    knowTheSky();
    serveAccounts();
    http.route("/health", R"({"status":"ok"})");
    http.route("/classification/", [this](const HttpRequest& request) {
        if (m_offline)
            return HttpResponse{0, {}, QStringLiteral("The connection dropped")};
        server::ApiRequest call{.method = request.method, .target = request.url.path().toUtf8()};
        for (const auto& [name, value] : request.headers)
            call.headers.insert(name.toLower(), value);
        call.body = request.body;
        // The walker's user has signed in; the stand-in is reached without the server's session check.
        const server::ApiResponse answer =
            m_classifier.handle(call, request.url.path().toUtf8().mid(int(strlen("/classification"))), true);
        return HttpResponse{answer.status, nameSubject(call, answer), {}};
    });
}

void Walker::readContent()
{
    content::Content authored(fixturePath("../content"));
    QSet<QString> own;
    QSet<QString> other;
    const auto addTo = [](QSet<QString>& set, const std::vector<QString>& texts) {
        for (const QString& text : texts)
            for (const QString& piece : pieces(text))
                set.insert(piece);
    };
    const auto add = [&](const std::vector<QString>& turkish, const std::vector<QString>& english) {
        addTo(m_options.english ? other : own, turkish);
        addTo(m_options.english ? own : other, english);
    };
    for (const auto& chat : authored.chats()) {
        const Sohbet& sohbet = chat->chat;
        noteModesLedTo(sohbet);
        add(sohbet.aciklama, sohbet.aciklamaEng.value_or(std::vector<QString>{}));
        for (const CevapSohbet& answer : sohbet.cevaplar)
            add(answer.cevapVaryasyonlari, answer.cevapVaryasyonlariEng);
        for (const auto& condition : sohbet.gerekliDegiskenler)
            if (condition.degiskenAdi == QLatin1String("mod") &&
                condition.kontrol == Sohbet::GerekenDegisken::Kontrol::esit)
                m_authoredModes.insert(condition.degiskenDegeri);
    }
    if (const content::Asset* asset = authored.asset("BilgiEkraniSettings")) {
        const auto& menus = static_cast<const BilgiEkraniSettings*>(asset->record())->hizliFalOyun;
        for (const auto* tab : {&menus.fallar, &menus.oyunlar, &menus.motivasyon, &menus.astroloji})
            for (const auto& element : *tab)
                if (!element.mod.isEmpty())
                    m_homeModes.append(element.mod);
    }
    learnRoads(authored);
    // A text written alike in both languages, such as a name, belongs to both.
    m_otherLanguage = other.subtract(own);
}

void Walker::fault(const QString& what)
{
    // The same fault met again on the walk is written down once.
    if (!m_faultsSeen.contains(what)) {
        m_faultsSeen.insert(what);
        m_report.faults.append(what);
    }
}

void Walker::fillProfile(CurrentPlayerData& player)
{
    // What the interview and its look-ups leave behind, drawn from the walk's seed.
    static const char* const signs[] = {"koç",    "boğa",  "ikizler", "yengeç", "aslan", "başak",
                                        "terazi", "akrep", "yay",     "oğlak",  "kova",  "balık"};
    const auto draw = [this](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(m_random);
    };
    const QString gender = draw(2) ? "kadın" : "erkek";
    // Her birthday comes within the walk's first weeks, so that its week is a special day.
    const QDate soon = clock.now().date().addDays(4 + draw(12));
    const QDate birthday(1960 + draw(45), soon.month(), std::min(soon.day(), 28));
    const std::pair<const char*, QString> values[] = {
        {"isim", "Deniz"},
        {"soyisim", "Aydın"},
        {"cinsiyet", gender},
        {"dogum gunu", QString::number(birthday.day())},
        {"dogum ayi", QString::number(birthday.month())},
        {"dogum yili", QString::number(birthday.year())},
        {"yas", QString::number(ageOn(birthday, clock.now().date()))},
        {"dogum saati", QString("%1:%2").arg(draw(24), 2, 10, QChar('0')).arg(draw(60), 2, 10, QChar('0'))},
        {"dogum sehri", "İzmir"},
        {"burc", signs[draw(12)]},
        {"yukselen", signs[draw(12)]},
        {"ayburcu", signs[draw(12)]},
    };
    for (const auto& [name, value] : values)
        player.AddElementToChatVariableList(QString::fromUtf8(name), value);
    // The interview ends on the intro, which a later start with an account plays again.
    player.datas().introGosterildi = true;
}

void Walker::visit()
{
    ++m_report.visits;
    // The walk is about the chat, not the account: until the morning she makes one, the player is taken as
    // signed in, so that the saves are written and the next visit finds them.
    const auto prepare = [this] {
        CurrentPlayerData& player = *tree().state->playerData();
        player.setAbleToWriteDataOnline();
        if (m_report.visits == 1)
            fillProfile(player);
    };
    if (newReadingsDue())
        startWithNewReadings(prepare);
    else
        startAtHome(prepare);
    run(2);
    if (m_report.visits > 1)
        checkReturn();
    m_awaitingGreeting = false;
    // Half the visits begin at one of the home screen's readings and games, the others in the chat; all of
    // them while she has still to find her purse too light for one.
    if (m_report.visits == 1 && !m_options.firstMode.isEmpty()) {
        tree().home->welcome()->ButtonSohbeteGec(m_options.firstMode);
    } else if (m_report.visits > 1 && !m_options.alwaysGreeted && readsHerInbox()) {
        // The chat opened on her question about a reading.
    } else if (!m_options.alwaysGreeted && !m_homeModes.isEmpty() && !wantsGreeting() &&
               (std::uniform_int_distribution<int>(0, 1)(m_random) || purseToTry())) {
        if (!startFromQuickMenu())
            tree().home->welcome()->ButtonSohbeteGec(
                m_homeModes[std::uniform_int_distribution<qsizetype>(0, m_homeModes.size() - 1)(m_random)]);
    } else {
        m_awaitingGreeting = m_report.visits > 1;
        tree().home->welcome()->ButtonSohbeteGec();
    }
    m_checked.clear();
    m_idle = 0;
    m_timerWaits = 0;
    m_goesHome.reset();
    m_tripsHome = 0;
}

void Walker::checkReturn()
{
    CurrentPlayerData& player = *tree().state->playerData();
    if (player.localPlayerDatas().dahaOnceGelenSohbetler != m_seenOnLeaving)
        fault(
            QStringLiteral("the list of chats already seen is not kept from one visit to the next (%1 chats "
                           "on leaving, %2 on coming back)")
                .arg(m_seenOnLeaving.size())
                .arg(player.localPlayerDatas().dahaOnceGelenSohbetler.size()));
    bool number = false;
    const int gap = player.GetChatVariableValue(QStringLiteral("gun farki")).toInt(&number);
    m_report.dayGaps.append(number ? gap : -1);
    if (gap != 1)
        fault(QStringLiteral("\"gun farki\" is %1 on coming back the next day (visit %2)")
                  .arg(player.GetChatVariableValue(QStringLiteral("gun farki")))
                  .arg(m_report.visits));
}

void Walker::checkGreeting(const QString& firstBubble)
{
    if (const auto last = m_greetingDay.constFind(firstBubble);
        last != m_greetingDay.constEnd() && m_day - *last < m_options.freshGreetingDays)
        fault(QStringLiteral("the greeting \"%1\" came back after %2 days (visit %3)")
                  .arg(firstBubble)
                  .arg(m_day - *last)
                  .arg(m_report.visits));
    m_greetingDay.insert(firstBubble, m_day);
}

void Walker::checkText(const QString& text, const QString& where)
{
    const QString shown = plain(text);
    for (const char* marker : {"{{", "}}", "||"})
        if (shown.contains(QLatin1String(marker)))
            fault(QStringLiteral("a raw %1 in %2: \"%3\"").arg(QLatin1String(marker), where, shown));
    if (m_otherLanguage.contains(shown))
        fault(QStringLiteral("the other language in %1 on visit %3: \"%2\"")
                  .arg(where, shown)
                  .arg(m_report.visits));
}

void Walker::checkShown()
{
    ChatManager& chat = *tree().chat->manager();
    const SharedChat shownChat = chat.flow().sohbet;
    const QString mode = tree().state->playerData()->Mod();
    // The chat-not-found chat also stands in, unseen, as the chat that a hand-back from the home screen ends
    // while the bubbles of the chat left behind are still being typed: it is a fault only once its own
    // words show.
    const SharedChat notFound = chat.notFoundChat();
    const bool notFoundShown = shownChat && shownChat->ID == notFound->ID;
    if (shownChat) {
        m_reachedModes.insert(mode);
        m_shownChats.insert(shownChat->ID);
    }
    for (const BubbleColumn::Bubble& bubble : chat.column()->bubbles()) {
        if (!bubble.shown || m_checked.contains(bubble.id))
            continue;
        m_checked.insert(bubble.id);
        ++m_report.bubblesRead;
        m_idle = 0;
        m_timerWaits = 0;
        // A long bubble shows its first page; what lies beyond it is read in the whole message.
        if (const auto* persona = qobject_cast<SpeechBubbleLeft*>(bubble.view))
            checkText(persona->text(), QStringLiteral("mode \"%1\"").arg(mode));
        else if (bubble.view)
            checkText(bubble.view->property("shownText").toString(), QStringLiteral("mode \"%1\"").arg(mode));
        if (bubble.view && bubble.kind == BubbleColumn::Kind::persona) {
            const QString shown = plain(bubble.view->property("shownText").toString());
            if (notFoundShown &&
                std::any_of(notFound->aciklamalar.begin(), notFound->aciklamalar.end(),
                            [&](const QString& text) { return pieces(text).contains(shown); }))
                fault(QStringLiteral("\"chat not found\" in mode \"%1\"").arg(mode));
            note(QStringLiteral("[%1] <%2> %3").arg(mode, shownChat ? shownChat->ID : QString(), shown));
            // A picture that opens the greeting has no words; its first words are what the user reads.
            // The first visit's welcome is no greeting of a user who comes back: until she has heard it to
            // its end it begins her next visit again.
            if (m_awaitingGreeting && !shown.isEmpty()) {
                m_awaitingGreeting = false;
                if (mode != QStringLiteral("ilk geliş"))
                    checkGreeting(shown);
            }
        }
    }
}

void Walker::checkBalances()
{
    const PlayerEconomy& economy = tree().services->economy();
    for (const auto& [currency, name] : {std::pair{Currency::Gold, "gold"}, {Currency::Diamonds, "diamonds"}})
        if (economy.balance(currency) < 0)
            fault(QStringLiteral("%1 below 0: %2").arg(QLatin1String(name)).arg(economy.balance(currency)));
}

bool Walker::allowed(int answer)
{
    const SharedChat chat = tree().chat->manager()->flow().sohbet;
    if (!chat || answer < 1 || answer > static_cast<int>(chat->cevaplar.size()))
        return true;
    const OnlineCevapSohbetData& picked = chat->cevaplar[static_cast<size_t>(answer - 1)];
    if (picked.ozelFonksiyon == kQuit)
        return false;
    return std::none_of(picked.ayarlananDegiskenler.begin(), picked.ayarlananDegiskenler.end(),
                        [](const auto& setting) { return setting.degiskenAdi == QLatin1String("language"); });
}

bool Walker::tapSomething()
{
    // The answer bubbles on screen that a finger could tap.
    ChatManager& chat = *tree().chat->manager();
    std::vector<QObject*> answers;
    // Those that lead to a mode the walk has not been in yet: a curious user tries them first, most times.
    std::vector<QObject*> unexplored;
    std::vector<std::pair<QObject*, const OnlineCevapSohbetData*>> offered;
    const SharedChat shown = chat.flow().sohbet;
    for (const quint64 id : chat.column()->answerIds()) {
        const BubbleColumn::Bubble* bubble = chat.column()->find(id);
        if (bubble && bubble->shown && bubble->view && bubble->view->property("tappable").toBool() &&
            !bubble->view->property("invisible").toBool() && allowed(bubble->answer)) {
            answers.push_back(bubble->view);
            if (shown && bubble->answer >= 1 && bubble->answer <= static_cast<int>(shown->cevaplar.size()))
                for (const auto& setting :
                     shown->cevaplar[static_cast<size_t>(bubble->answer - 1)].ayarlananDegiskenler)
                    if (setting.degiskenAdi == QLatin1String("mod") &&
                        (!m_reachedModes.contains(setting.degiskenDegeri) ||
                         leadsToUnplayedActivity(setting.degiskenDegeri)))
                        unexplored.push_back(bubble->view);
            if (shown && leadsToUnseenChat(bubble->answer))
                unexplored.push_back(bubble->view);
            if (shown && bubble->answer >= 1 && bubble->answer <= static_cast<int>(shown->cevaplar.size()))
                offered.push_back({bubble->view, &shown->cevaplar[static_cast<size_t>(bubble->answer - 1)]});
        }
    }
    if (answers.empty())
        return false;
    // A game with an end still to meet, and the shortest road to it, come first: she plays a game out.
    const std::vector<QObject*> toGames = nearestToAGameToPlay(offered);
    // With nothing new one answer away, the answers on the shortest road to something new.
    if (unexplored.empty())
        unexplored = onTheShortestRoad(answers);
    // At the tarot menu, the spread that promises the most cards she has not seen.
    const std::vector<QObject*> spreads = bestTarotSpreads(offered);
    // While the new readings are on their way, she asks the online reader something.
    if (const std::vector<QObject*> toTheReader = onTheRoadToTheReader(offered); !toTheReader.empty())
        answers = toTheReader;
    else if (!toGames.empty() && std::uniform_int_distribution<int>(0, 3)(m_random) > 0)
        answers = toGames;
    else if (!spreads.empty())
        answers = spreads;
    else if (!unexplored.empty() && std::uniform_int_distribution<int>(0, 3)(m_random) > 0)
        answers = unexplored;
    QObject* answer = answers[std::uniform_int_distribution<size_t>(0, answers.size() - 1)(m_random)];
    note(QStringLiteral("        > %1").arg(plain(answer->property("shownText").toString())));
    QMetaObject::invokeMethod(answer, "tap");
    ++m_report.exchanges;
    m_moves = 0;
    m_sentToReader = false;
    m_stuck = 0;
    m_closes = 0;
    m_idle = 0;
    m_timerWaits = 0;
    return true;
}

bool Walker::playOpenPanel()
{
    const auto draw = [this](int count) {
        return std::uniform_int_distribution<int>(0, count - 1)(m_random);
    };
    PanelWiring& panels = *tree().panels;
    ReadingWiring& readings = *tree().readings;
    if (TarotPanelManager& tarot = *readings.tarot(); tarot.isOpen() && tarot.inputEnabled()) {
        tarot.SelectThisCard(draw(tarot.cardCount()));
        return true;
    }
    if (panels.dice()->isOpen()) {
        panels.dice()->SwipeUp();
        return true;
    }
    if (panels.cups()->isOpen()) {
        panels.cups()->Choose(draw(3));
        return true;
    }
    if (panels.cardSwipe()->isOpen()) {
        panels.cardSwipe()->ChangeCard();
        return true;
    }
    if (SwipeFingerPanel& glass = *panels.fingerSwipe(); glass.isOpen()) {
        // A rub back and forth across the middle of the screen.
        glass.pointerDown(100, 400);
        for (int stroke = 0; stroke < 40; ++stroke) {
            glass.pointerMoved(stroke % 2 ? 100 : 300, 380 + stroke);
            step(kWalkFrame);
        }
        glass.pointerUp();
        return true;
    }
    // The reader's panel: the note is written and sent once; the panel is then closed on its answer.
    if (OnlineFalPanel& reader = *readings.online(); reader.isOpen() && !m_sentToReader) {
        if (giveUpReading())
            return true;
        reader.CheckOnlineFalUzunluk(m_options.english
                                         ? QStringLiteral("I dreamt of a white horse by the sea.")
                                         : QStringLiteral("Rüyamda deniz kenarında beyaz bir at gördüm."));
        reader.SendOnlineFal();
        m_sentToReader = true;
        return true;
    }
    // The board of fate: the stone is let go once, and the board reads where it stops.
    if (TamuaPanel& board = *panels.tamua(); board.isOpen() && m_moves == 0) {
        board.StartPanel();
        return true;
    }
    if (OlumlamaPanel& affirmation = *panels.affirmation(); affirmation.shown()) {
        affirmation.ClosePanel(true);
        return true;
    }
    return false;
}

QString Walker::closeOpenPanel()
{
    // The panels that a chat's bubbles open over it, closed as the user would close them.
    ReadingWiring& readings = *tree().readings;
    if (readings.bars()->isOpen()) {
        readings.bars()->SetActive(false);
        return QStringLiteral("the bars");
    }
    if (readings.scratch()->isOpen()) {
        readings.scratch()->ClosePanel();
        return QStringLiteral("the scratch card");
    }
    if (readings.online()->isOpen()) {
        readings.online()->CloseOnileFalPanel(QStringLiteral("kapat"));
        return QStringLiteral("the online reading");
    }
    // The book and the whole-message panel are read and closed.
    if (BookManager& book = *tree().panels->book(); book.shown()) {
        book.ClosePanel();
        return QStringLiteral("the book");
    }
    if (PanelShowWholeTextManager& focus = *tree().presentation->screen()->focus(); focus.isOpen()) {
        if (!askAboutReading(focus))
            focus.ClosePanel();
        return QStringLiteral("the whole message");
    }
    // The store that a settings answer opens over the chat is looked at and closed.
    if (auto* store = tree().services->menus()->content()->find<StoreMenu>()) {
        store->ClosePanel();
        return QStringLiteral("the store");
    }
    // The board of fate has been played: it is closed on its reading.
    if (TamuaPanel& board = *tree().panels->tamua(); board.isOpen()) {
        board.ClosePanelButton();
        return QStringLiteral("the board of fate");
    }
    return {};
}

bool Walker::stepOnce()
{
    step(kWalkFrame);
    m_idle += kWalkFrame;
    checkShown();
    checkBalances();
    watchTheNewReadings();
    ChatManager& chat = *tree().chat->manager();
    if (!chat.isChatScreenActive()) {
        // An answer led to another screen; the user comes back to the chat.
        run(1);
        tree().home->welcome()->ButtonSohbeteGec();
        m_idle = 0;
        return true;
    }
    // A photo tile opens the gallery over the chat: the user picks from it the pictures her reading needs,
    // ones that no tile holds yet, and sends what she chose.
    if (GalleryPicker& gallery = *tree().readings->gallery(); gallery.isOpen()) {
        pickPictures(gallery);
        m_idle = 0;
        return true;
    }
    if (playActivity()) {
        m_idle = 0;
        return true;
    }
    // A game still to be played to an end is played before anything is tapped under it.
    if (playGame())
        return true;
    // The user answers once the persona has finished speaking, and not through a panel that covers the chat.
    if (busyBeforeAnswering())
        return true;
    if (!chat.isCreatingBubbles() && !chat.flow().otomatikOdak && (goesHomeForACell() || tapSomething()))
        return true;
    // The user comes back when the chat's timer has run out. A panel that holds the chat holds its timer too:
    // behind a panel that pauses it, the user plays the panel.
    if (chat.timerShown() && !chat.flow().otomatikOdak) {
        // A timer that the user waits out again and again with nothing new between runs out never.
        if (!chat.isCreatingBubbles() && ++m_timerWaits > 3)
            return false;
        step(chat.timerText() + 1);
        m_idle = 0;
        return true;
    }
    if (m_idle < 30)
        return true;
    const QString mode = tree().state->playerData()->Mod();
    // A panel is played a few moves before the user gives up on it and closes it.
    if (m_moves < 6 && playOpenPanel()) {
        ++m_moves;
        m_idle = 0;
        return true;
    }
    if (const QString panel = closeOpenPanel(); !panel.isEmpty()) {
        // A panel that stays open however often it is closed holds the walk; it is written down once.
        if (++m_closes > 3) {
            fault(QStringLiteral("%1 does not close in mode \"%2\"").arg(panel, mode));
            return m_idle < kLongestWait;
        }
        // What is read is played once it is closed; a card left unscratched or a reading never sent is left.
        static const QStringList read{QStringLiteral("the bars"), QStringLiteral("the book"),
                                      QStringLiteral("the store"), QStringLiteral("the whole message"),
                                      QStringLiteral("the board of fate")};
        if (!read.contains(panel) && !(panel == QStringLiteral("the online reading") && m_sentToReader))
            m_report.activitiesLeft.insert(mode);
        m_idle = 0;
        return true;
    }
    if (chat.endOfChat().claimant(mode)) {
        m_report.activitiesLeft.insert(mode);
        chat.setOtomatikOdak(false);
        chat.ClickVirtualButton(QStringLiteral("ana menu"));
        m_idle = 0;
        return true;
    }
    return m_idle < kLongestWait;
}

void Walker::note(const QString& line)
{
    // Written as the walk goes, so that a walk that hangs leaves its trace.
    if (m_transcript.isOpen()) {
        m_transcript.write((line + u'\n').toUtf8());
        m_transcript.flush();
    }
}

Walker::Report Walker::walk()
{
    readContent();
    if (!m_options.transcript.isEmpty()) {
        m_transcript.setFileName(m_options.transcript);
        if (!m_transcript.open(QIODevice::WriteOnly | QIODevice::Text))
            fault(QStringLiteral("the transcript cannot be written to %1").arg(m_options.transcript));
    }
    const int perDay = std::max(1, m_options.exchanges / std::max(1, m_options.days));
    visit();
    int nextDay = perDay;
    int lastExchanges = m_report.exchanges;
    int busySteps = 0;
    while (m_report.exchanges < m_options.exchanges) {
        busySteps =
            m_report.exchanges == std::exchange(lastExchanges, m_report.exchanges) ? busySteps + 1 : 0;
        if (busySteps > kMostStepsWithoutAnExchange) {
            fault(
                QStringLiteral("the walk keeps busy in mode \"%1\" with no answer to tap after %2 exchanges")
                    .arg(tree().state->playerData()->Mod())
                    .arg(m_report.exchanges));
            break;
        }
        if (!stepOnce()) {
            // A walk that can go on no more ends with what it found.
            if (++m_stuck > 3) {
                fault(QStringLiteral("the walk is stuck after %1 exchanges").arg(m_report.exchanges));
                break;
            }
            const SharedChat chat = tree().chat->manager()->flow().sohbet;
            const ChatFlow& flow = tree().chat->manager()->flow();
            fault(QStringLiteral(
                      "a chat waits for ever in mode \"%1\" (chat %2; paused %3, awaiting the AI %4, "
                      "awaiting a sound %5)")
                      .arg(tree().state->playerData()->Mod(), chat ? chat->ID : QStringLiteral("none"))
                      .arg(flow.otomatikOdak)
                      .arg(flow.isWaitingForGptResponse)
                      .arg(flow.waitingForOnlineSoundDownload));
            tree().chat->manager()->ClickVirtualButton(QStringLiteral("ana menu"));
            m_idle = 0;
        }
        if (m_report.exchanges >= nextDay) {
            // The user closes the app and comes back the next morning.
            nextDay += perDay;
            // She reads what her last answer brought before she puts the phone away.
            run(2);
            m_seenOnLeaving = tree().state->playerData()->localPlayerDatas().dahaOnceGelenSohbetler;
            ++m_day;
            desktop.setFocus(false);
            run(1);
            dropTree();
            desktop.setFocus(true);
            const QDateTime now = clock.now();
            clock.advance(now.secsTo(QDateTime(now.date().addDays(1), QTime(9, 30))));
            note(QStringLiteral("--- the next morning"));
            visit();
        }
    }
    const EndOfChatStep& dispatch = tree().chat->manager()->endOfChat();
    for (const QString& mode : m_authoredModes) {
        if (mode.isEmpty() || m_reachedModes.contains(mode) || onlyInTheOtherLanguage(mode))
            continue;
        (dispatch.claimant(mode) ? m_report.modesBehindActivities : m_report.modesNeverReached).append(mode);
    }
    m_report.modesNeverReached.sort();
    m_report.modesBehindActivities.sort();
    return m_report;
}

} // namespace lurova::test
