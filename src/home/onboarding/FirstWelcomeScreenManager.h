// The first-run interview: plays the authored script of short texts on the terminal screen, shows an input
// page at each input entry, writes the answers into chat variables and hands over to the home screen at the
// end.
#pragma once

#include "home/onboarding/BirthLookups.h"
#include "home/onboarding/DateSliderManager.h"
#include "home/onboarding/EntryPicker.h"
#include "home/onboarding/TimeSelecter.h"
#include "home/onboarding/WheelPickers.h"
#include "home/widgets/ButtonSliderEffect.h"
#include "home/widgets/DelayButton.h"
#include "home/widgets/SlideWithTyping.h"
#include "platform/Routine.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class Clock;
class ChatVariables;
class CurrentPlayerData;
class FrameLoop;
class LocalizationManagerLurova;
class Random;

class FirstWelcomeScreenManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(QString screenText READ screenText NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(int pageKind READ pageKind NOTIFY changed)
    Q_PROPERTY(int pageNumber READ pageNumber NOTIFY changed)
    Q_PROPERTY(int inputPageCount READ inputPageCount CONSTANT)
    Q_PROPERTY(bool inputShown READ inputShown NOTIFY changed)
    Q_PROPERTY(bool buttonsShown READ buttonsShown NOTIFY changed)
    Q_PROPERTY(bool backShown READ backShown NOTIFY changed)
    Q_PROPERTY(bool bigContinueShown READ bigContinueShown NOTIFY changed)
    Q_PROPERTY(bool skipShown READ skipShown NOTIFY changed)
    Q_PROPERTY(bool setupBarShown READ setupBarShown NOTIFY changed)
    Q_PROPERTY(double setupBarScale READ setupBarScale NOTIFY changed)
    Q_PROPERTY(double contentX READ contentX NOTIFY changed)
    Q_PROPERTY(bool logoActive READ logoActive NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(QString answer READ answer NOTIFY changed)
    // What a text page's field shows when it opens: the answer given to it before, if any.
    Q_PROPERTY(QString fieldText READ fieldText NOTIFY changed)
    Q_PROPERTY(QStringList choices READ choices NOTIFY changed)
    Q_PROPERTY(lurova::WheelDatePicker* datePicker READ datePicker CONSTANT)
    Q_PROPERTY(lurova::WheelStringListPicker* choicePicker READ choicePicker CONSTANT)
    Q_PROPERTY(lurova::DateSliderManager* dateSlider READ dateSlider CONSTANT)
    Q_PROPERTY(lurova::WheelTimePicker* timePicker READ timePicker CONSTANT)
    Q_PROPERTY(lurova::TimeSelecter* timeSelecter READ timeSelecter CONSTANT)
    // The city page's pop-ups: the question whether the chosen city is the one, and the birth-time selector
    // that corrects the time the chart is drawn for.
    Q_PROPERTY(bool cityPopUpShown READ cityPopUpShown NOTIFY changed)
    Q_PROPERTY(bool timePopUpShown READ timePopUpShown NOTIFY changed)
    Q_PROPERTY(QString birthTimeText READ birthTimeText NOTIFY changed)
    Q_PROPERTY(lurova::SlideWithTyping* typingBar READ typingBar CONSTANT)
    // The continue buttons: a tap moves on, and taps right after it are not taken.
    Q_PROPERTY(lurova::DelayButton* continueButton READ continueButton CONSTANT)
    // The location page's yes and no: a tap fills its bar, and a full bar gives the answer; the other
    // button can still be taken until then.
    Q_PROPERTY(lurova::ButtonSliderEffect* locationYes READ locationYes CONSTANT)
    Q_PROPERTY(lurova::ButtonSliderEffect* locationNo READ locationNo CONSTANT)
    // The explanation pages over the terminal: whether they are open, and the page that shows.
    Q_PROPERTY(bool explanationShown READ explanationShown NOTIFY changed)
    Q_PROPERTY(int pageNumberIlkAnlatim READ pageNumberIlkAnlatim NOTIFY changed)
    Q_PROPERTY(int explanationPageCount READ explanationPageCount CONSTANT)

public:
    // Page kinds, the `popUpIndex` of an input entry.
    enum PageKind {
        TextPage = 1,
        DatePage = 2,
        TimePage = 3,
        CityPage = 4,
        LocationPage = 5,
        ChoicePage = 6
    };
    Q_ENUM(PageKind)

    static constexpr double kSkipButtonDelay = 1.2;
    static constexpr double kAppendWaitMin = 1.3, kAppendWaitMax = 2.2;
    static constexpr double kReplaceWaitMin = 0.7, kReplaceWaitMax = 1.0;
    static constexpr double kLastSetupWait = 2;
    static constexpr int kSetupSteps = 5;
    static constexpr double kSlideSeconds = 0.3;
    static constexpr double kSlideDistance = 1000;
    static constexpr double kLocationLockSeconds = 3;
    // A look-up that has not answered by then is given up, and the interview goes on without its value.
    static constexpr double kLookupLimit = 12;
    static constexpr int kEarliestBirthYear = 1920;
    static constexpr double kWheelItemHeight = 56;
    // Characters of an answer that fill the typing bar.
    static constexpr int kTypingBarLength = 12;
    // Seconds after a continue in which another tap is not taken: the page's slide out and in.
    static constexpr double kContinueCoolDown = 2 * kSlideSeconds;
    // The explanation pages: past the last, the interview ends.
    static constexpr int kExplanationPages = 4;
    // The timed choice buttons: their width and the seconds their bar takes to fill.
    static constexpr double kTimedButtonWidth = 320;
    static constexpr double kTimedButtonSeconds = 1.2;

    FirstWelcomeScreenManager(FrameLoop& loop, const Clock& clock, Random& random, CurrentPlayerData& player,
                              const ChatVariables& chatVariables, const LocalizationManagerLurova& language,
                              std::vector<TerminalSohbet> script);

    void setLookups(BirthLookups* lookups) { m_lookups = lookups; }
    void setLocation(LocationStarter* location) { m_location = location; }
    // The given (false) or family name (true) that the sign-in shared, if any.
    using SharedName = std::function<QString(bool family)>;
    void setSharedName(SharedName sharedName) { m_sharedName = std::move(sharedName); }

    // Opens the panel and begins the script; a second call does nothing.
    Q_INVOKABLE void open();

    void SohbetSonu(const QString& label);
    void SohbetSonu(bool next);
    Q_INVOKABLE void ChangePage(bool next);
    // The location page's yes or no; either goes on to the next page.
    Q_INVOKABLE void answerLocation(bool allow);
    Q_INVOKABLE void SkipSohbetButton();
    // Opens the explanation pages at the first; the script waits under them until they close.
    Q_INVOKABLE void openExplanation();
    // The explanation pages' button: the next page, and past the last one back to the script.
    Q_INVOKABLE void ChangePageIlkAnlatim();
    // Back from the explanation pages to the script, where it stood.
    Q_INVOKABLE void closeExplanation();

    // The answer slot, filled by the input pages.
    Q_INVOKABLE void setAnswer(const QString& value) { setSlotValue(value); }
    // A text field of a page changed: its text is the answer.
    Q_INVOKABLE void OnValueChange(const QString& text) { setSlotValue(text); }
    // A choice of the page's wheel, or a choice button's own label.
    Q_INVOKABLE void ChoiceButton(const QString& text);
    // The date wheels turned: the year fills the slot, and the birth date is written at once.
    Q_INVOKABLE void dateChanged(const QString& year, const QString& monthName, const QString& day);
    // A name page that opens for the first time takes the given or the family name that the sign-in
    // shared, as though typed; without one it stays empty.
    void SetUserName();
    void SetLastName();
    // The birth-time wheels turned.
    Q_INVOKABLE void timeChanged(int hour, int minute);
    // The birth-city field chose a city: it is the page's answer, and the page asks whether it is the one.
    Q_INVOKABLE void cityChosen(const QString& name);
    // The pop-up's yes: the answer is written now, and the pop-ups close.
    Q_INVOKABLE void ConfirmPopUpButton();
    // The pop-up's other answer: the script goes on from `label` after this entry, for the rest of the run.
    Q_INVOKABLE void SehirBuMuButtonEvent(const QString& label);
    Q_INVOKABLE void ClosePopUpMenu();
    // Opens the birth-time selector on the time the wheels gave.
    Q_INVOKABLE void openTimeSelecter();
    // The birth-time selector's OK: writes the time and looks up ascendant and moon sign; a second press
    // while they run does nothing.
    Q_INVOKABLE void ButtonTimerSelecterOk();
    bool saatPopClosed() const { return m_saatPopClosed; }

    WheelDatePicker* datePicker() { return &m_datePicker; }
    WheelStringListPicker* choicePicker() { return &m_choicePicker; }
    DateSliderManager* dateSlider() { return &m_dateSlider; }
    WheelTimePicker* timePicker() { return &m_timePicker; }
    TimeSelecter* timeSelecter() { return &m_timeSelecter; }
    bool cityPopUpShown() const { return m_cityPopUpShown; }
    bool timePopUpShown() const { return m_timePopUpShown; }
    // "9.05": the birth time as stored, the hour without a leading zero.
    QString birthTimeText() const;
    // The bar under a text page's field.
    SlideWithTyping* typingBar() { return &m_typingBar; }
    DelayButton* continueButton() { return &m_continueButton; }
    ButtonSliderEffect* locationYes() { return &m_locationYes; }
    ButtonSliderEffect* locationNo() { return &m_locationNo; }

    bool active() const { return m_active; }
    QString screenText() const { return m_screenText; }
    QString label() const { return m_sohbet ? m_sohbet->etiket : QString(); }
    int pageKind() const { return m_sohbet ? m_sohbet->popUpIndex : 0; }
    int pageNumber() const { return m_pageNumber; }
    int inputPageCount() const { return m_inputPageCount; }
    bool inputShown() const { return m_inputShown; }
    bool buttonsShown() const { return m_buttonsShown; }
    bool backShown() const { return !m_oncekiSohbetEtiket.isEmpty(); }
    bool bigContinueShown() const { return m_oncekiSohbetEtiket.isEmpty(); }
    bool skipShown() const { return m_skipShown; }
    bool setupBarShown() const { return m_kurulumBarProgress >= 0; }
    double setupBarScale() const { return m_setupBarScale; }
    double contentX() const { return m_contentX; }
    bool logoActive() const { return m_logoActive; }
    bool locked() const { return m_changeButtonDeactivated > 0 || m_changing; }
    QString answer() const { return m_kaydedilecekDegiskenDegeri; }
    QString fieldText() const { return m_fieldText; }
    // The choices of the wheel on a choice page, in the interface language; stored in Turkish.
    QStringList choices() const;
    QString aciklama() const { return m_aciklama; }
    const TerminalSohbet* sohbet() const { return m_sohbet; }
    const QStringList& history() const { return m_oncekiSohbetEtiket; }
    int setupProgress() const { return m_kurulumBarProgress; }
    bool explanationShown() const { return m_explanationShown; }
    int pageNumberIlkAnlatim() const { return m_pageNumberIlkAnlatim; }
    int explanationPageCount() const { return kExplanationPages; }

signals:
    void changed();
    // An input page opened (also on the way back): its widgets take the page's values now.
    void inputPageOpened();
    // The script reached its end: the record says so, and the home screen and the chat take over.
    void interviewEnded();

private:
    Routine SkipSohbet(double wait);
    Routine showSkipButtonLater();
    Routine changePage(bool next);
    Routine StartLocalazation();
    Routine growSetupBar(double from, double to);
    Routine lookUpBirth();
    Routine RequestAstrologyApi();
    // A page that becomes active reads what its widgets show, before the user touches anything.
    Routine pullPageValues();
    // A page of the explanation slides in; presses meanwhile are not taken.
    Routine turnExplanationPage();
    void setSlotValue(const QString& value);
    // Writes the answer of the page that is left: typed text as it stands, a choice as its Turkish pair.
    void saveAnswer();
    // The position of the stored answer among the page's choices; the first when it is none of them.
    int storedChoice() const;
    EntryPicker::Facts facts() const;
    void hidePopUps();
    void SoyisimKontrol();
    void BurcVeYasKayit();
    void end();
    int variableInt(const QString& name) const;
    int savedInt(const QString& name) const;

    FrameLoop& m_loop;
    const Clock& m_clock;
    Random& m_random;
    CurrentPlayerData& m_player;
    const ChatVariables& m_chatVariables;
    const LocalizationManagerLurova& m_language;
    BirthLookups* m_lookups = nullptr;
    LocationStarter* m_location = nullptr;
    SharedName m_sharedName;

    std::vector<TerminalSohbet> m_script;
    std::vector<TerminalSohbet> m_terminalSohbetleri;
    EntryPicker m_picker{m_terminalSohbetleri, m_random};
    // Points into the drawn list, which stays as it is for the whole run.
    TerminalSohbet* m_sohbet = nullptr;
    int m_inputPageCount = 0;

    bool m_started = false;
    bool m_active = false;
    bool m_ended = false;
    QString m_aciklama;
    QString m_screenText;
    int m_ekrandakiSohbetSayisi = 0;
    int m_pageNumber = 0;
    bool m_inputShown = false;
    bool m_buttonsShown = false;
    bool m_skipShown = false;
    bool m_logoActive = false;
    int m_kurulumBarProgress = 0;
    double m_setupBarScale = 0;
    double m_contentX = 0;
    bool m_changing = false;
    QStringList m_oncekiSohbetEtiket;
    QString m_kaydedilecekDegiskenAdi;
    QString m_kaydedilecekDegiskenDegeri;
    QString m_fieldText;
    // What was typed on each text page, by the variable it fills, so that a page shows it again on the
    // way back.
    QHash<QString, QString> m_typedAnswers;
    // The input pages that have opened once, by label.
    QSet<QString> m_pagesOpened;
    double m_changeButtonDeactivated = 0;
    bool m_saatPopClosed = false;
    bool m_cityPopUpShown = false;
    bool m_timePopUpShown = false;
    // The city the pop-up was last answered for: the page shown again does not ask about it again.
    QString m_cityAsked;
    bool m_explanationShown = false;
    int m_pageNumberIlkAnlatim = 0;
    bool m_explanationTurning = false;

    WheelDatePicker m_datePicker;
    DateSliderManager m_dateSlider{m_language};
    WheelStringListPicker m_choicePicker;
    WheelTimePicker m_timePicker;
    TimeSelecter m_timeSelecter;
    SlideWithTyping m_typingBar{m_loop, kTypingBarLength};
    DelayButton m_continueButton{m_loop, kContinueCoolDown, false};
    ButtonSliderEffect::Group m_timedButtons;
    ButtonSliderEffect m_locationYes;
    ButtonSliderEffect m_locationNo;
    // A full bar is told on every frame; the page takes it once.
    bool m_locationAnswered = false;

    RoutineSlot m_timeLookups;
    RoutineSlot m_pagePull;
    RoutineSlot m_skipSohbet;
    RoutineSlot m_skipSohbetButtonActivate;
    RoutineSlot m_startLocalazation;
    RoutineSlot m_setupBar;
    RoutineSlot m_pageChange;
    RoutineSlot m_explanationTurn;
};

} // namespace lurova
