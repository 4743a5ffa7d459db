/*
 * Plays a scripted interview as a chain of labelled entries: SohbetSonu(label) picks an entry and
 * shows it, a text entry moves on through the SkipSohbet timer, and an input entry waits for
 * ChangePage. The input widgets fill one answer slot, which changePage saves under the current
 * entry's variable before the next entry replaces it. Back works from a stack of labels that
 * changePage fills on the way forward. Nothing plays until open() has drawn the script into its
 * run order, and end() closes the run once. The screen follows through the changed signal, so a
 * method that alters what is shown has to emit it.
 */
#include "home/onboarding/FirstWelcomeScreenManager.h"

#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "platform/Async.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "templates/ChatVariables.h"
#include "templates/TemplateText.h"
#include "templates/zodiac/Burc.h"

#include <QDebug>
#include <QRegularExpression>

namespace lurova {

namespace {

// These labels must match the script's own: without an entry under the first one the interview
// ends as soon as it opens.
const QString kFirstLabel = QStringLiteral("hosgeldin");
const QString kLastLabel = QStringLiteral("son");
const QString kLastSetupLabel = QStringLiteral("hosgeldin5");

// A null entry counts as no input, so callers may ask before the first entry is set.
bool isInput(const TerminalSohbet* entry)
{
    return entry && entry->popUpIndex != 0;
}

QString special(const TerminalSohbet* entry)
{
    return entry ? entry->ozelKontrol : QString();
}

// The number of an English month name of the date wheel; 0 for anything else.
int englishMonth(const QString& name)
{
    static const QStringList months = {"january", "february", "march",     "april",   "may",      "june",
                                       "july",    "august",   "september", "october", "november", "december"};
    // A name that is not found has index -1 and so gives 0: " March" is trimmed, found at index 2
    // and gives 3, while "mart" gives 0.
    return static_cast<int>(months.indexOf(name.trimmed().toLower())) + 1;
}

// The wheels of the choice pages, by the variable that they fill. Every English choice has its Turkish pair
// in the profile's translation table, so that the stored value is the same in both languages.
struct ChoiceList {
    const char* variable;
    // Position i must mean the same in both lists, because storedChoice() finds a position in the
    // Turkish list and the wheel may show the English one: "Evli" and "Married" are both at 3.
    QStringList turkish;
    QStringList english;
};

const ChoiceList kChoiceLists[] = {
    {"cinsiyet", {"Kadın", "Erkek", "Belirtmek istemiyorum"}, {"Woman", "Man", "Prefer not to say"}},
    {"medeni durum",
     {"Bekar", "İlişkisi var", "Nişanlı", "Evli", "Boşanmış"},
     {"Single", "In a relationship", "Engaged", "Married", "Divorced"}},
    {"meslek",
     {"Öğrenci", "Çalışıyorum", "Kendi işim", "Ev işleri", "Emekli", "İş arıyorum"},
     {"Student", "Working", "Self-employed", "Homemaking", "Retired", "Looking for work"}},
};

ButtonSliderEffect::Look timedLook()
{
    return {.width = FirstWelcomeScreenManager::kTimedButtonWidth,
            .duration = FirstWelcomeScreenManager::kTimedButtonSeconds,
            .defaultColor = QColor(0xA9, 0x9F, 0xCB),
            .selectedColor = QColor(0xE8, 0xC1, 0x70)};
}

} // namespace

// The list is chosen by the variable of the current entry, so it changes as soon as m_sohbet does.
// Before the first entry, or for a variable without a wheel, it is empty.
QStringList FirstWelcomeScreenManager::choices() const
{
    if (!m_sohbet)
        return {};
    for (const ChoiceList& list : kChoiceLists)
        if (m_sohbet->ayarlanacakDegisken == QLatin1String(list.variable))
            return m_language.IsTurkish() ? list.turkish : list.english;
    return {};
}

FirstWelcomeScreenManager::FirstWelcomeScreenManager(FrameLoop& loop, const Clock& clock, Random& random,
                                                     CurrentPlayerData& player,
                                                     const ChatVariables& chatVariables,
                                                     const LocalizationManagerLurova& language,
                                                     std::vector<TerminalSohbet> script)
    : m_loop(loop), m_clock(clock), m_random(random), m_player(player), m_chatVariables(chatVariables),
      m_language(language), m_script(std::move(script)),
      m_datePicker(loop, language, kEarliestBirthYear, clock.today().year() + 1, kWheelItemHeight),
      m_choicePicker(loop, kWheelItemHeight), m_timePicker(loop, kWheelItemHeight), m_timeSelecter(loop),
      m_locationYes(loop, m_timedButtons, timedLook()), m_locationNo(loop, m_timedButtons, timedLook())
{
    // Each lambda keeps its own copy of `allow`, so one body serves both buttons.
    for (auto [button, allow] : {std::pair{&m_locationYes, true}, std::pair{&m_locationNo, false}})
        connect(button, &ButtonSliderEffect::finishEvent, this, [this, allow] {
            if (m_locationAnswered || pageKind() != LocationPage || !m_inputShown)
                return;
            // Set before the answer is passed on, so that a further finish event, from this button
            // or the other, is dropped until the next entry clears the flag.
            m_locationAnswered = true;
            answerLocation(allow);
        });
    // The pickers live as long as the manager, so a value change counts only while its own page is
    // showing. Without the test a wheel could overwrite the answer slot of another page.
    connect(&m_datePicker, &WheelDatePicker::ValueChange, this, [this] {
        if (m_inputShown && pageKind() == DatePage)
            dateChanged(m_datePicker.year.CurrentValue(), m_datePicker.month.CurrentValue(),
                        m_datePicker.day.CurrentValue());
    });
    connect(&m_timePicker, &WheelTimePicker::ValueChange, this, [this] {
        if (m_inputShown && pageKind() == TimePage)
            timeChanged(m_timePicker.hour.CurrentValue().toInt(), m_timePicker.minute.CurrentValue().toInt());
    });
    connect(&m_choicePicker, &WheelStringListPicker::ValueChange, this, [this] {
        if (m_inputShown && pageKind() == ChoicePage)
            ChoiceButton(m_choicePicker.wheel.CurrentValue());
    });
    connect(&m_continueButton, &DelayButton::onClick, this, [this] { ChangePage(true); });
    // One input page per label of an input entry, in the order of the script.
    QStringList inputLabels;
    // Entries that share a label are variants of one page and count once: two input entries under
    // one label add one page, not two.
    for (const TerminalSohbet& entry : m_script)
        if (entry.popUpIndex != 0 && !inputLabels.contains(entry.etiket))
            inputLabels << entry.etiket;
    m_inputPageCount = static_cast<int>(inputLabels.size());
}

void FirstWelcomeScreenManager::open()
{
    if (m_started)
        return;
    m_started = true;
    m_active = true;
    m_oncekiSohbetEtiket.clear();
    // A random order, fixed for the run: ties between entries fall the same way every time.
    std::vector<TerminalSohbet> pool = m_script;
    // Draws without replacement: each entry is moved out at a random index and its emptied place
    // erased, so that every entry of the script lands in the drawn list once.
    while (!pool.empty()) {
        const int index = m_random.integer(0, std::ssize(pool));
        m_terminalSohbetleri.push_back(std::move(pool[index]));
        pool.erase(pool.begin() + index);
    }
    m_buttonsShown = false;
    m_player.datas().dahaOnceGeldi = false;
    // Comes after the list is filled: the picker searches that list and m_sohbet points into it,
    // so a later push_back could leave the pointer dangling.
    SohbetSonu(kFirstLabel);
}

EntryPicker::Facts FirstWelcomeScreenManager::facts() const
{
    EntryPicker::Facts facts;
    // The lambda holds `this` and reads a variable when it is asked for, so these facts must not
    // outlive the manager.
    facts.variable = [this](const QString& name) { return m_player.GetChatVariableValue(name); };
    // Age and day gap come from the saved list and are 0 while nothing numeric is stored there, as
    // the age is before BurcVeYasKayit() has run.
    facts.age = savedInt(QStringLiteral("yas"));
    facts.dayGap = savedInt(QStringLiteral("gun farki"));
    facts.hour = m_clock.now().time().hour();
    return facts;
}

void FirstWelcomeScreenManager::SohbetSonu(const QString& label)
{
    // Read while m_sohbet is still the previous entry: a text may be added below another text, but
    // not below the question of an input page.
    const bool mayAppend = !m_sohbet || m_sohbet->popUpIndex == 0;
    // The picker looks into the drawn list, which this class owns and may change (a pop-up can send the
    // script another way from an entry).
    auto* entry = const_cast<TerminalSohbet*>(m_picker.FindSohbet(label, facts(), m_language.language()));
    // An entry without a line in the current language counts as missing too, since a random line
    // is drawn from that list below.
    if (!entry || entry->AciklamaByLanguage(m_language.language()).empty()) {
        // A script fault: rather than freeze on an empty screen, hand over to the home screen.
        qWarning().noquote() << "The interview has no entry for" << label << "; it ends here.";
        end();
        return;
    }
    // From here label(), pageKind() and choices() speak for the new entry, so anything that needs
    // the old one must be done before this call.
    m_sohbet = entry;
    hidePopUps();
    m_locationAnswered = false;
    m_locationYes.Stop();
    m_locationNo.Stop();
    m_kaydedilecekDegiskenAdi = entry->ayarlanacakDegisken;
    // Emptied together with the change of variable, so that the previous page's answer can't be
    // saved under the new name.
    m_kaydedilecekDegiskenDegeri.clear();

    const auto& lines = entry->AciklamaByLanguage(m_language.language());
    m_aciklama = m_chatVariables.OrtakButonlar(lines[m_random.integer(0, std::ssize(lines))]);

    if (isInput(entry)) {
        // An input page waits for the user, so neither the script's timer nor the skip button's
        // may fire on it.
        m_skipSohbetButtonActivate.stop();
        m_skipSohbet.stop();
        m_skipShown = false;
        m_screenText = m_aciklama;
        m_ekrandakiSohbetSayisi = 0;
        m_inputShown = true;
        m_buttonsShown = true;
        // A page shows the answer it was given before, so that Back and Continue change nothing.
        if (entry->popUpIndex == ChoicePage)
            m_choicePicker.setValues(choices(), storedChoice());
        // Kept by variable name; a page not answered yet finds no value and opens with an empty
        // field.
        m_fieldText =
            entry->popUpIndex == TextPage ? m_typedAnswers.value(m_kaydedilecekDegiskenAdi) : QString();
        // The shared name is offered on the first opening only. On the way back the field keeps
        // what was typed, even where that differs from the shared name.
        if (!m_pagesOpened.contains(entry->etiket)) {
            m_pagesOpened.insert(entry->etiket);
            if (m_kaydedilecekDegiskenAdi == QLatin1String("isim"))
                SetUserName();
            else if (m_kaydedilecekDegiskenAdi == QLatin1String("soyisim"))
                SetLastName();
        }
        // Started after the field text is settled, because a text page copies that text into the
        // answer slot.
        m_pagePull.start(pullPageValues());
    } else {
        m_skipSohbetButtonActivate.start(showSkipButtonLater());
        double wait = 0;
        // Texts pair up on the screen: the first replaces what was there (count 0), the second
        // goes below it after a blank line (count 1), and the third replaces both (count 0 again).
        // The two greeting labels always start a clean screen.
        if (mayAppend && m_ekrandakiSohbetSayisi == 0 && label != QLatin1String("merhaba") &&
            label != kFirstLabel) {
            m_screenText += QStringLiteral("\n\n") + m_aciklama;
            m_ekrandakiSohbetSayisi = 1;
            wait = m_random.real(kAppendWaitMin, kAppendWaitMax);
        } else {
            m_screenText = m_aciklama;
            m_ekrandakiSohbetSayisi = 0;
            wait = m_random.real(kReplaceWaitMin, kReplaceWaitMax);
        }
        // The value -1 hides the setup bar and also blocks the branch that advances it, so the bar
        // does not come back in this run. The wait here is fixed and ignores the entry's own
        // factor.
        if (label == kLastSetupLabel) {
            m_kurulumBarProgress = -1;
            m_setupBar.stop();
            m_skipSohbet.start(SkipSohbet(kLastSetupWait));
        } else {
            // The drawn wait is scaled by the entry: 0.8 seconds with a factor of 2 holds the text
            // for 1.6 seconds.
            m_skipSohbet.start(SkipSohbet(wait * static_cast<double>(entry->metinGecikmeCarpani)));
            if (m_kurulumBarProgress != -1) {
                // The first entry takes the bar to 1/5 = 0.2 and the second to 0.4. Growth starts
                // from the present scale, so a step that comes early does not make the bar jump.
                ++m_kurulumBarProgress;
                m_setupBar.start(
                    growSetupBar(m_setupBarScale, double(m_kurulumBarProgress) / double(kSetupSteps)));
            }
        }
        m_inputShown = false;
        m_buttonsShown = false;
    }

    const QString action = special(entry);
    if (action == QLatin1String("logoAktif"))
        m_logoActive = true;
    else if (action == QLatin1String("soyisim kontrol"))
        SoyisimKontrol();
    else if (action == QLatin1String("start gps"))
        m_startLocalazation.start(StartLocalazation());
    // The properties are announced first, so that widgets answering inputPageOpened already find
    // the new page's values.
    emit changed();
    if (isInput(entry))
        emit inputPageOpened();
}

void FirstWelcomeScreenManager::SohbetSonu(bool next)
{
    if (next) {
        // The next label is read at the moment of moving, so a redirection set by
        // SehirBuMuButtonEvent() takes effect here.
        if (m_sohbet)
            SohbetSonu(m_sohbet->aranacakEtiket);
        return;
    }
    if (m_oncekiSohbetEtiket.isEmpty())
        return;
    // Taken off the stack as it is opened: from a, b the step back shows b and leaves a. Only
    // input pages are put there, so Back passes over the texts between them.
    const QString label = m_oncekiSohbetEtiket.takeLast();
    SohbetSonu(label);
}

Routine FirstWelcomeScreenManager::SkipSohbet(double wait)
{
    // While the explanation pages are open the script waits under them.
    const auto closed = [this] { return !m_explanationShown; };
    // The last entry has no successor to look up, so its wait leads to end() instead.
    if (label() == kLastLabel) {
        qDebug() << "çıkıyor";
        co_await m_loop.seconds(wait);
        if (m_explanationShown)
            co_await m_loop.until(closed);
        end();
        co_return;
    }
    // The time runs on under the explanation pages and only the step is held back: after a wait of
    // 0.8 seconds with the pages open for 5, the script moves when they close.
    co_await m_loop.seconds(wait);
    if (m_explanationShown)
        co_await m_loop.until(closed);
    SohbetSonu(true);
}

void FirstWelcomeScreenManager::openExplanation()
{
    if (!m_active || m_explanationShown)
        return;
    m_explanationShown = true;
    m_pageNumberIlkAnlatim = 0;
    m_explanationTurn.start(turnExplanationPage());
    emit changed();
}

void FirstWelcomeScreenManager::ChangePageIlkAnlatim()
{
    // A second tap while the page slides in would skip a page unseen.
    if (!m_explanationShown || m_explanationTurning)
        return;
    // Pages count from 0: with four of them three presses lead to page 3, and the fourth makes the
    // number 4 and closes.
    ++m_pageNumberIlkAnlatim;
    if (m_pageNumberIlkAnlatim < kExplanationPages) {
        m_explanationTurn.start(turnExplanationPage());
        emit changed();
        return;
    }
    // Past the last page the reader goes back to the script, to the question where it stood.
    closeExplanation();
}

void FirstWelcomeScreenManager::closeExplanation()
{
    if (!m_explanationShown)
        return;
    // This flag is what a waiting SkipSohbet() looks at, so clearing it lets the script go on.
    m_explanationShown = false;
    m_explanationTurn.stop();
    // A stopped routine does not reach its own last line, so the flag is cleared here.
    m_explanationTurning = false;
    emit changed();
}

Routine FirstWelcomeScreenManager::turnExplanationPage()
{
    m_explanationTurning = true;
    co_await m_loop.seconds(kSlideSeconds);
    m_explanationTurning = false;
}

Routine FirstWelcomeScreenManager::showSkipButtonLater()
{
    co_await m_loop.seconds(kSkipButtonDelay);
    // Once shown, the button stays through the following texts; only an input entry hides it
    // again.
    m_skipShown = true;
    emit changed();
}

Routine FirstWelcomeScreenManager::growSetupBar(double from, double to)
{
    co_await m_loop.over(0.35, [this, from, to](double t) {
        // A straight blend: from 0.2 to 0.4, the scale at t = 0.5 is 0.3.
        m_setupBarScale = from + (to - from) * t;
        emit changed();
    });
}

void FirstWelcomeScreenManager::SkipSohbetButton()
{
    if (!m_sohbet || isInput(m_sohbet) || m_ended)
        return;
    // Goes through SkipSohbet() with no wait rather than straight to the next entry, so that the
    // last entry still ends the interview and open explanation pages still hold the script.
    m_skipSohbet.start(SkipSohbet(0));
}

void FirstWelcomeScreenManager::ChangePage(bool next)
{
    // A press during the slide, or while the location page is locked, would put pages and script out of step.
    if (m_changeButtonDeactivated > 0 || m_changing || !isInput(m_sohbet) || m_ended)
        return;
    m_pageChange.start(changePage(next));
}

Routine FirstWelcomeScreenManager::changePage(bool next)
{
    m_changing = true;
    emit changed();
    if (m_location && m_location->takeCheckAgain())
        m_location->startLocating(true);
    // Done before the page is left, with the buttons hidden, since the two look-ups may take up to
    // their limits one after the other, 24 seconds in all.
    if (next && special(m_sohbet) == QLatin1String("astroloji api")) {
        m_buttonsShown = false;
        emit changed();
        co_await lookUpBirth();
        m_buttonsShown = true;
        emit changed();
    }
    const bool startGps = special(m_sohbet) == QLatin1String("start gps");
    // Going forward needs an answer in the slot, except on the location page, whose yes or no is
    // not kept there.
    const bool moves = !next || !m_kaydedilecekDegiskenDegeri.isEmpty() || startGps;
    if (!moves) {
        // The lock has to be released on this early way out too, or no later press would be taken.
        m_changing = false;
        emit changed();
        co_return;
    }
    // Works from the birth date that the wheels have already stored, so it need not wait for
    // saveAnswer().
    if (special(m_sohbet) == QLatin1String("gun kontrol"))
        BurcVeYasKayit();
    if (next)
        m_oncekiSohbetEtiket << m_sohbet->etiket;

    // Forward slides the content out to -1000 and Back to +1000.
    const double out = next ? -kSlideDistance : kSlideDistance;
    co_await m_loop.over(kSlideSeconds, [this, out](double t) {
        m_contentX = out * t;
        emit changed();
    });
    if (next) {
        // Must come before SohbetSonu(), which replaces the entry, the variable name and the slot
        // that the saving reads. Going back drops the slot unsaved.
        saveAnswer();
        m_kaydedilecekDegiskenDegeri.clear();
        if (m_pageNumber < m_inputPageCount - 1)
            ++m_pageNumber;
    } else if (m_pageNumber > 0) {
        --m_pageNumber;
    }
    m_inputShown = false;
    SohbetSonu(next);
    // The slide back in runs alongside the next entry.
    m_changing = false;
    // The new content enters from the opposite side: going forward it starts at +1000, stands at
    // 500 halfway and ends at 0.
    const double in = -out;
    co_await m_loop.over(kSlideSeconds, [this, in](double t) {
        m_contentX = in * (1 - t);
        emit changed();
    });
}

Routine FirstWelcomeScreenManager::lookUpBirth()
{
    // Read once, so that both requests are made for the same birth values.
    const BirthValues birth = BirthValues::stored(m_player);
    if (!m_lookups)
        co_return;
    // Each look-up is given a limit: a service that is down never holds the interview.
    // The waits are the answers' own arrival tests: no lambda is made inside the awaited expression.
    const Pending<bool> ascendant;
    m_lookups->AstrologyApiRequestAscendant(birth, this, ascendant.receiver());
    co_await m_loop.until(ascendant.arrival(), kLookupLimit);
    const Pending<bool> moon;
    m_lookups->AstrologyApiRequestMoonSign(birth, this, moon.receiver());
    co_await m_loop.until(moon.arrival(), kLookupLimit);
}

Routine FirstWelcomeScreenManager::pullPageValues()
{
    co_await m_loop.endOfFrame();
    // The slot was emptied when the page opened, so a wheel left untouched still gives its visible
    // value as the answer. City and location pages get nothing here and wait for the user.
    switch (pageKind()) {
    case DatePage:
        m_datePicker.refreshLanguage();
        m_dateSlider.refreshLanguage();
        dateChanged(m_datePicker.year.CurrentValue(), m_datePicker.month.CurrentValue(),
                    m_datePicker.day.CurrentValue());
        break;
    case TimePage:
        timeChanged(m_timePicker.hour.CurrentValue().toInt(), m_timePicker.minute.CurrentValue().toInt());
        break;
    case ChoicePage:
        ChoiceButton(m_choicePicker.wheel.CurrentValue());
        break;
    case TextPage:
        if (!m_fieldText.isEmpty())
            setSlotValue(m_fieldText);
        break;
    default:
        break;
    }
}

Routine FirstWelcomeScreenManager::StartLocalazation()
{
    // The page asks first: nothing is located until the user says yes (answerLocation).
    m_changeButtonDeactivated = 0;
    // Refusal is what stands until a position arrives. It is written again each time the entry
    // opens, also on the way back.
    m_player.AddElementToChatVariableList(QStringLiteral("gps izin"), QStringLiteral("hayır"));
    emit changed();
    co_return;
}

void FirstWelcomeScreenManager::answerLocation(bool allow)
{
    // "gps izin" turns to "evet" once a position arrives.
    if (allow && m_location)
        m_location->startLocating(true);
    // Moves on whether or not anything is being located; the empty slot does not hold the page,
    // because changePage() lets a "start gps" entry through.
    ChangePage(true);
}

void FirstWelcomeScreenManager::setSlotValue(const QString& value)
{
    // An unchanged value sends no signal, so a widget that writes back what it was just shown does
    // not start a loop.
    if (m_kaydedilecekDegiskenDegeri == value)
        return;
    m_kaydedilecekDegiskenDegeri = value;
    emit changed();
}

void FirstWelcomeScreenManager::saveAnswer()
{
    // Entries that name no variable store nothing, and an empty slot leaves an earlier stored
    // value as it was.
    if (m_kaydedilecekDegiskenDegeri.isEmpty() || m_kaydedilecekDegiskenAdi.isEmpty())
        return;
    if (pageKind() == ChoicePage) {
        m_player.AddElementToChatVariableList(m_kaydedilecekDegiskenAdi, m_kaydedilecekDegiskenDegeri);
        return;
    }
    // What the user typed is kept as text: braces of it would read as template code in every message. A
    // name or a city is never taken for an English word that has a Turkish pair ("leo" is not "aslan").
    const QString typed = withoutTemplateBraces(m_kaydedilecekDegiskenDegeri);
    // Kept before the lower-casing below, so that the field shows "Ayşe" again although "ayşe" is
    // what gets stored.
    if (pageKind() == TextPage)
        m_typedAnswers.insert(m_kaydedilecekDegiskenAdi, typed);
    m_player.CreateDataOrSaveOnCurrentOne(m_kaydedilecekDegiskenAdi, toLower(typed, m_language.language()));
}

int FirstWelcomeScreenManager::storedChoice() const
{
    const QString stored = m_player.GetChatVariableValue(m_kaydedilecekDegiskenAdi);
    if (stored.isEmpty())
        return 0;
    // Stored in Turkish whatever the interface language; the two lists run side by side.
    for (const ChoiceList& list : kChoiceLists) {
        if (m_kaydedilecekDegiskenAdi != QLatin1String(list.variable))
            continue;
        // Compared in lower case, the form the stored value has: "evli" matches "Evli" at 3, which
        // an English wheel shows as "Married". With no match the first choice is taken.
        for (qsizetype i = 0; i < list.turkish.size(); ++i)
            if (toLower(list.turkish[i], Language::Turkish) == stored)
                return static_cast<int>(i);
    }
    return 0;
}

// Only an English label of this page's list is lower-cased, "Married" to "married"; a Turkish
// label or any other text goes into the slot unchanged.
void FirstWelcomeScreenManager::ChoiceButton(const QString& text)
{
    // The translation table pairs the English choices in lower case, as they are stored.
    setSlotValue(!m_language.IsTurkish() && choices().contains(text) ? toLower(text, Language::English)
                                                                     : text);
}

void FirstWelcomeScreenManager::dateChanged(const QString& year, const QString& monthName, const QString& day)
{
    setSlotValue(year);
    // Either language may come from the wheel. "March" is recognised as English and gives 3; for
    // "Mart" the English test gives 0 and the Turkish result stands.
    int month = ChatVariables::AyiSayiyaCevir(monthName);
    if (const int english = englishMonth(monthName); english > 0)
        month = english;
    // The slot holds a single value, so all three parts are stored here, where BurcVeYasKayit()
    // later reads them.
    m_player.AddElementToChatVariableList(QStringLiteral("dogum yili"), year);
    m_player.AddElementToChatVariableList(QStringLiteral("dogum ayi"), QString::number(month));
    m_player.AddElementToChatVariableList(QStringLiteral("dogum gunu"), day);
}

void FirstWelcomeScreenManager::timeChanged(int hour, int minute)
{
    // Midnight gives the text "0", which is not empty, so Continue accepts it.
    setSlotValue(QString::number(hour));
    m_player.AddElementToChatVariableList(QStringLiteral("dogum saati"), QString::number(hour));
    m_player.AddElementToChatVariableList(QStringLiteral("dogum dakikasi"), QString::number(minute));
}

void FirstWelcomeScreenManager::SetUserName()
{
    // The source of shared names is optional, and calling an empty std::function would throw.
    if (pageKind() != TextPage || !m_sharedName)
        return;
    if (const QString name = m_sharedName(false); !name.isEmpty())
        m_fieldText = name;
}

void FirstWelcomeScreenManager::SetLastName()
{
    if (pageKind() != TextPage || !m_sharedName)
        return;
    if (const QString name = m_sharedName(true); !name.isEmpty())
        m_fieldText = name;
}

void FirstWelcomeScreenManager::cityChosen(const QString& name)
{
    // The slot is set even when no question follows, so clearing the city also empties the answer
    // and Continue is refused.
    setSlotValue(name);
    if (!m_inputShown || pageKind() != CityPage || name.isEmpty() || name == m_cityAsked)
        return;
    m_cityPopUpShown = true;
    emit changed();
}

// Emits nothing itself; its callers send changed once their other changes are made.
void FirstWelcomeScreenManager::hidePopUps()
{
    m_cityPopUpShown = false;
    m_timePopUpShown = false;
}

void FirstWelcomeScreenManager::ConfirmPopUpButton()
{
    if (m_kaydedilecekDegiskenDegeri.isEmpty())
        return;
    hidePopUps();
    // Remembered as it was chosen, before saving lower-cases it, because cityChosen() compares it
    // with the name as given.
    m_cityAsked = m_kaydedilecekDegiskenDegeri;
    // Written as the page's answer is on Continue, and kept in the slot for it.
    saveAnswer();
    emit changed();
}

void FirstWelcomeScreenManager::SehirBuMuButtonEvent(const QString& label)
{
    if (m_kaydedilecekDegiskenDegeri.isEmpty() || !m_sohbet)
        return;
    // Only redirects the entry in the drawn list; the move itself, and the saving of the city,
    // wait for Continue.
    m_sohbet->aranacakEtiket = label;
    m_cityAsked = m_kaydedilecekDegiskenDegeri;
    hidePopUps();
    emit changed();
}

// The city is not remembered as asked about, so choosing it again brings the question back.
void FirstWelcomeScreenManager::ClosePopUpMenu()
{
    hidePopUps();
    emit changed();
}

void FirstWelcomeScreenManager::openTimeSelecter()
{
    // A time not stored yet opens the selector at 0:00, since variableInt() gives 0 for a missing
    // value.
    m_timeSelecter.setTime(variableInt(QStringLiteral("dogum saati")),
                           variableInt(QStringLiteral("dogum dakikasi")));
    m_cityPopUpShown = false;
    m_timePopUpShown = true;
    emit changed();
}

// The minute is padded to two digits and the separator follows the language: 14 and 5 give "14.05"
// in Turkish and "14:05" in English.
QString FirstWelcomeScreenManager::birthTimeText() const
{
    return QString::number(variableInt(QStringLiteral("dogum saati"))) +
           (m_language.IsTurkish() ? QLatin1Char('.') : QLatin1Char(':')) +
           QStringLiteral("%1").arg(variableInt(QStringLiteral("dogum dakikasi")), 2, 10, QLatin1Char('0'));
}

void FirstWelcomeScreenManager::ButtonTimerSelecterOk()
{
    if (m_saatPopClosed)
        return;
    // Serves as the busy mark from this press until RequestAstrologyApi() has finished, so it is
    // set before the routine starts.
    m_saatPopClosed = true;
    m_timeLookups.start(RequestAstrologyApi());
    // The selector goes at once; the look-ups finish behind it.
    m_timePopUpShown = false;
    emit changed();
}

// The corrected time is stored first, because lookUpBirth() reads the stored birth values. The
// time wheels are set in minutes since midnight: 9:05 is 9 * 60 + 5 = 545.
Routine FirstWelcomeScreenManager::RequestAstrologyApi()
{
    m_player.AddElementToChatVariableList(QStringLiteral("dogum saati"),
                                          QString::number(m_timeSelecter.hour()));
    m_player.AddElementToChatVariableList(QStringLiteral("dogum dakikasi"),
                                          QString::number(m_timeSelecter.minute()));
    // The time page's wheels show the corrected time if the user goes back to them.
    m_timePicker.setTime(m_timeSelecter.hour() * 60 + m_timeSelecter.minute());
    emit changed();
    // Each look-up has its limit, so the selector is never locked for good.
    co_await lookUpBirth();
    m_saatPopClosed = false;
}

// Takes a surname typed along with the first name out of it: "ali can" with the surname "can"
// becomes "ali". The pattern needs a space in front, so a name that is just "can" stays whole.
void FirstWelcomeScreenManager::SoyisimKontrol()
{
    const QString surname = m_player.GetChatVariableValue(QStringLiteral("soyisim")).trimmed();
    if (surname.isEmpty())
        return;
    // Whole words only: the surname "can" must not cut into "ali cankaya".
    const QRegularExpression pattern(QStringLiteral("\\s+%1(?!\\w)").arg(QRegularExpression::escape(surname)),
                                     QRegularExpression::UseUnicodePropertiesOption);
    QString name = m_player.GetChatVariableValue(QStringLiteral("isim"));
    if (!name.contains(pattern))
        return;
    name.remove(pattern);
    // Written back as it stands, like the typed name itself.
    m_player.CreateDataOrSaveOnCurrentOne(QStringLiteral("isim"), name);
}

void FirstWelcomeScreenManager::BurcVeYasKayit()
{
    const QDateTime now = m_clock.now();
    m_player.datas().tanismaTarihi = PlayerData::Date(now);
    const int day = variableInt(QStringLiteral("dogum gunu"));
    const int month = variableInt(QStringLiteral("dogum ayi"));
    const int year = variableInt(QStringLiteral("dogum yili"));
    // Missing parts read as 0, which makes no valid date; the age is then counted from the first
    // day of 2000.
    QDate birth(year, month, day);
    if (!birth.isValid())
        birth = QDate(2000, 1, 1);
    const QDate today = now.date();
    // The year difference is one too high before this year's birthday. Born 15 June 2000 and seen
    // on 10 March 2024 it gives 24; 24 years back is 10 March 2000, the birth is later, so the age
    // is 23.
    int age = today.year() - birth.year();
    if (birth > today.addYears(-age))
        --age;
    m_player.AddElementToChatVariableList(QStringLiteral("yas"), QString::number(age));
    m_player.AddElementToChatVariableList(QStringLiteral("burc"),
                                          Burc::BurcHesapla(day, month, m_language.language()));
}

void FirstWelcomeScreenManager::end()
{
    // Both the last entry and a label without an entry lead here, and the flag keeps
    // interviewEnded to a single emission. It also turns away later presses of Continue and skip.
    if (m_ended)
        return;
    m_ended = true;
    m_skipSohbet.stop();
    m_skipSohbetButtonActivate.stop();
    // Recorded before the signals, so that whoever takes over on interviewEnded already finds it
    // set.
    m_player.datas().introGosterildi = true;
    m_active = false;
    emit changed();
    emit interviewEnded();
}

// Missing and unreadable values both give 0, so a caller can't tell them from a stored 0, such as
// the hour of midnight.
int FirstWelcomeScreenManager::variableInt(const QString& name) const
{
    bool ok = false;
    const int value = m_player.GetChatVariableValue(name).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Goes through the saved list itself instead of GetChatVariableValue(); the first entry with the
// name decides, even if its value is no number.
int FirstWelcomeScreenManager::savedInt(const QString& name) const
{
    for (const auto& variable : m_player.datas().chatDegiskenleri) {
        if (variable.degiskenAdi == name) {
            bool ok = false;
            const int value = variable.degiskenDegeri.trimmed().toInt(&ok);
            return ok ? value : 0;
        }
    }
    return 0;
}

} // namespace lurova
