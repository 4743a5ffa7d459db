// A chat for the panels' tests: variables in a table, and every pause and hand-back written down in order.
#pragma once

#include "readings/panels/PanelChat.h"

#include "platform/FrameLoop.h"

#include <QHash>
#include <QStringList>

namespace lurova::test {

// The callbacks made by chat() hold this object's address, so it must stay in place and outlive
// every panel that was given them.
struct FakePanelChat {
    PanelChat chat()
    {
        return PanelChat{[this](const QString& name) { return variables.value(name); },
                         [this](const QString& name, const QString& value) {
                             variables[name] = value;
                             events << name + "=" + value;
                         },
                         [this](bool paused) {
                             // The parameter hides the field of the same name, so the field has to
                             // be reached through this.
                             this->paused = paused;
                             events << (paused ? "pause" : "go on");
                         },
                         [this](const QString& mod) {
                             // The mod is written straight into the table, so a hand-back is
                             // logged as "hand back x" and not as "mod=x".
                             variables["mod"] = mod;
                             handBacks << mod;
                             events << "hand back " + mod;
                         }};
    }

    void run(double seconds)
    {
        // Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole
        // number loses none: 0.1 s gives 6.5, cut to 6 frames.
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i)
            loop.step(1.0 / 60);
    }

    FrameLoop loop;
    QHash<QString, QString> variables;
    bool paused = false;
    QStringList handBacks;
    QStringList events;
};

} // namespace lurova::test
