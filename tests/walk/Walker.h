// A user who taps at random: it walks the real engine and the authored content, headless, for a number of
// exchanges spread over simulated days, and writes down what a user should never meet.
#pragma once

#include "support/AppHarness.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <random>

namespace lurova {
class CurrentPlayerData;
}

namespace lurova::test {

class Walker : public AppHarness {
public:
    struct Options {
        quint32 seed = 1;
        bool english = false;
        int exchanges = 1000;
        int days = 3;
        // When set, what the user read and tapped is written to this file, one line a bubble or a tap.
        QString transcript;
    };

    struct Report {
        int exchanges = 0;
        int visits = 0;
        int bubblesRead = 0;
        QStringList faults;
        // Modes that the content requires of a chat and that no chat of the walk ran in.
        QStringList modesNeverReached;
        // The same for modes that an activity claims, reached only by playing it.
        QStringList modesBehindActivities;
        // Modes in which an activity was left without being played: the walker cannot play panels.
        QSet<QString> activitiesLeft;
    };

    explicit Walker(Options options);

    Report walk();

private:
    void readContent();
    void fillProfile(CurrentPlayerData& player);
    void visit();
    // One frame of the walk; false when the chat has waited too long.
    bool stepOnce();
    void checkShown();
    void checkText(const QString& text, const QString& where);
    void checkBalances();
    bool tapSomething();
    bool closeOpenPanel();
    bool allowed(int answer);
    void fault(const QString& what);

    Options m_options;
    std::mt19937 m_random;
    Report m_report;
    QSet<QString> m_otherLanguage;
    QSet<QString> m_authoredModes;
    // The modes that the home screen's menus open the chat in.
    QStringList m_homeModes;
    QSet<QString> m_reachedModes;
    QSet<quint64> m_checked;
    QSet<QString> m_faultsSeen;
    QStringList m_transcript;
    QString m_notFound;
    double m_idle = 0;
    int m_stuck = 0;
};

} // namespace lurova::test
