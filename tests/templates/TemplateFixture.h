// An engine over a fake player, a fixed clock and a scripted chance.
#pragma once

#include "support/FakeBasics.h"
#include "support/FakeTemplateState.h"
#include "support/LogCapture.h"
#include "support/Printers.h"
#include "templates/ChatVariables.h"

namespace lurova::test {

struct TemplateFixture {
    QString fill(const QString& text) const { return engine.OrtakButonlar(text); }

    void at(int year, int month, int day, int hour = 12, int minute = 0)
    {
        clock.set(QDateTime(QDate(year, month, day), QTime(hour, minute)));
    }

    void inEnglish() { state.interfaceLanguage = Language::English; }

    LogCapture log;
    FakeClock clock;
    FakeRandom random;
    FakeTemplateState state;
    TemplateDefaults defaults;
    ChatVariables engine{state, defaults, clock, random};
};

} // namespace lurova::test
