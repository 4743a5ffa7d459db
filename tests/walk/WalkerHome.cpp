// The walker on her way home in the middle of a visit: on some visits she goes back to the home screen now
// and then, by the chat's own way back, and taps a cell there for her next reading. Each one takes its gold,
// so that at last she finds cells she cannot afford, on the quick menu or on the strip of suggestions, and
// taps one of them to hear the chat say so.
#include "walk/Walker.h"

#include "app/ChatWiring.h"
#include "app/HomeWiring.h"
#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "chat/ChatManager.h"
#include "core/CurrentPlayerData.h"
#include "core/economy/PlayerEconomy.h"
#include "home/menus/FalOyunOner.h"
#include "home/menus/HizliFalOyunManager.h"
#include "home/welcome/WelcomeScreen.h"

#include <algorithm>

namespace lurova::test {
namespace {

const QString kTooLittleGold = QStringLiteral("enerji bitti");
// The most trips home in one visit, and one chance in so many at each answer that she goes: often while she
// spends her gold to find its end, now and then afterwards.
constexpr int kMostTripsToSpend = 20;
constexpr int kSpendingChance = 3;
constexpr int kMostTrips = 3;
constexpr int kTripChance = 8;

} // namespace

bool Walker::goesHomeForACell()
{
    // A walk that begins in a chosen mode follows that road and does not wander home, nor does she while she
    // has a question for the reader.
    if (!m_options.firstMode.isEmpty() || m_newReadingsHeld)
        return false;
    const bool spending = !m_reachedModes.contains(kTooLittleGold);
    if (m_tripsHome >= (spending ? kMostTripsToSpend : kMostTrips))
        return false;
    // She reads the chat that her last cell opened, and answers it, before she goes again: a chat is counted
    // as seen once it is chosen, so leaving it unread would spend it.
    if (m_tripsHome > 0 && m_report.exchanges == m_exchangesAtTripHome)
        return false;
    // Only while the chat waits for her answer: she does not leave in the middle of what it says.
    ChatManager& chat = *tree().chat->manager();
    const auto offered = chat.column()->answerIds();
    if (std::none_of(offered.begin(), offered.end(), [&](quint64 id) {
            const BubbleColumn::Bubble* bubble = chat.column()->find(id);
            return bubble && bubble->shown && bubble->view && bubble->view->property("tappable").toBool();
        }))
        return false;
    // Until she has heard what the chat says to a purse too light, she goes home for her readings on every
    // visit; then on one visit in four.
    if (!m_goesHome)
        m_goesHome = spending || drawBelow(4) == 0;
    if (!*m_goesHome || drawBelow(spending ? kSpendingChance : kTripChance) > 0)
        return false;
    ++m_tripsHome;
    m_exchangesAtTripHome = m_report.exchanges;
    const double gold = tree().services->economy().balance(Currency::Gold);
    note(QStringLiteral("        (home, with %1 gold)").arg(gold));
    // The chat's way back: the home button beside its bottom buttons, or the device's back.
    chat.BackToInfotmationScreen();
    run(1);
    if (!tree().home->welcome()->shown()) {
        fault(QStringLiteral("the chat's way home does not show the home screen (mode \"%1\")")
                  .arg(tree().state->playerData()->Mod()));
        return false;
    }
    // A cell she cannot afford first: the chat must say her purse is too light for it. With gold for every
    // cell she spends it on one.
    if (const QString cell = tapCellBeyondHerPurse(gold); !cell.isEmpty()) {
        run(1);
        if (tree().state->playerData()->Mod() != kTooLittleGold)
            fault(
                QStringLiteral("the home screen's \"%1\", tapped with %2 gold, opens the chat in mode \"%3\"")
                    .arg(cell)
                    .arg(gold)
                    .arg(tree().state->playerData()->Mod()));
    } else if (!startFromQuickMenu()) {
        tree().home->welcome()->ButtonSohbeteGec();
    }
    // She waits for the chat that the cell opens before she reads on.
    run(1);
    m_idle = 0;
    m_timerWaits = 0;
    return true;
}

QString Walker::tapCellBeyondHerPurse(double gold)
{
    // The cells of the quick menu's tabs, and of the strip of suggestions, which draws its cells anew as it
    // comes into view.
    struct Cell {
        QString tab;
        int index = 0;
        QString title;
    };
    std::vector<Cell> beyond;
    HizliFalOyunManager& menu = *tree().home->quickMenu();
    for (const QuickMenuCell& cell : quickMenuCells())
        if (cell.element.energy > gold)
            beyond.push_back({cell.tab, cell.index, cell.element.title});
    FalOyunOner& strip = *tree().home->suggestions();
    strip.enable();
    for (int index = 0; index < FalOyunOner::kCellCount; ++index)
        if (strip.clickable(index) && strip.element(index).energy > gold)
            beyond.push_back({{}, index, strip.element(index).title});
    if (beyond.empty()) {
        menu.SetActive(false);
        return {};
    }
    const Cell& cell = beyond[std::uniform_int_distribution<size_t>(0, beyond.size() - 1)(m_random)];
    note(QStringLiteral("        > %1").arg(cell.title));
    if (cell.tab.isEmpty()) {
        menu.SetActive(false);
        strip.ClickButton(cell.index);
    } else {
        menu.SetSubMenuState(cell.tab);
        menu.ClickButton(cell.index);
    }
    return cell.title;
}

} // namespace lurova::test
