/*
 * Checks the pieces the reading panels share: choosing a variant by key, the session that pauses
 * and resumes the chat, the ticker with its fixed step, and the rounding and coordinate helpers.
 * The fixture's chat appends each pause, release and hand-back to one list, so the tests can check
 * their order as well as their effect. Sessions notice a mode change only when the loop is
 * stepped.
 */
#include "readings/panels/FixedTicker.h"
#include "readings/panels/PanelSession.h"
#include "readings/panels/Variants.h"

#include "platform/FrameLoop.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

namespace lurova::test {
namespace {

struct Variant {
    QString key;
    // A variant that sets no end mode falls back to the main menu, which is also what a failed
    // lookup gives, as it returns a default-constructed variant.
    QString endMod = kDefaultHandBack;
};

class Panels : public ::testing::Test {
protected:
    PanelChat chat()
    {
        return PanelChat{[this](const QString& name) { return variables.value(name); },
                         [this](const QString& name, const QString& value) { variables[name] = value; },
                         [this](bool paused) {
                             this->paused = paused;
                             events << (paused ? "pause" : "go on");
                         },
                         [this](const QString& mod) {
                             variables["mod"] = mod;
                             events << "hand back " + mod;
                         }};
    }

    void run(int frames)
    {
        for (int i = 0; i < frames; ++i)
            loop.step(1.0 / 60);
    }

    FrameLoop loop;
    QHash<QString, QString> variables{{"mod", "zar"}};
    bool paused = false;
    QStringList events;
};

TEST_F(Panels, VariantIsTheFirstExactMatchOrTheDefault)
{
    // The repeated key proves that the first match wins. Lookups that differ by a capital or a
    // trailing space must find nothing.
    const std::vector<Variant> variants{{"aşk", "aşk 1"}, {"Para", "para 1"}, {"aşk", "aşk 2"}};
    struct Case {
        QString wanted;
        QString endMod;
    };
    for (const auto& [wanted, endMod] :
         {Case{"aşk", "aşk 1"}, Case{"Para", "para 1"}, Case{"para", "ana menu"}, Case{"aşk ", "ana menu"},
          Case{"", "ana menu"}})
        EXPECT_EQ(chooseVariant(variants, &Variant::key, wanted).endMod, endMod) << wanted.toStdString();

    variables["zar mod"] = "yok";
    // This form reads the key from the chat variable and takes its own fallback, which must win
    // over the default of the type.
    EXPECT_EQ(chooseVariant(chat(), "zar mod", variants, &Variant::key, Variant{"", "kendi"}).endMod,
              "kendi");
}

TEST_F(Panels, WholeScreenPanelHoldsTheChatUntilItHandsBack)
{
    PanelSession session(loop, chat(), PanelSession::Kind::wholeScreen);
    int closes = 0;
    session.setOnClose([&] { ++closes; });
    session.open();
    EXPECT_TRUE(paused);
    run(10);
    EXPECT_TRUE(session.isOpen());
    session.handBack("zar 4");
    // The chat is let go before it is asked to go on.
    EXPECT_EQ(events, (QStringList{"pause", "go on", "hand back zar 4"}));
    EXPECT_FALSE(session.isOpen());
    EXPECT_EQ(closes, 1);
}

TEST_F(Panels, PauseTakenBeforeOpeningIsLetGoWhenTheModeLeaves)
{
    PanelSession session(loop, chat(), PanelSession::Kind::wholeScreen);
    int closes = 0;
    session.setOnClose([&] { ++closes; });
    session.hold();
    EXPECT_TRUE(paused);
    variables["mod"] = "sohbet";
    // The session was held but never opened: closing it releases the pause, yet the close callback
    // stays silent.
    session.close();
    EXPECT_FALSE(paused);
    EXPECT_EQ(closes, 0);
}

TEST_F(Panels, PanelWatchingItsModesClosesQuietlyOnceTheModeLeaves)
{
    for (const auto kind : {PanelSession::Kind::wholeScreen, PanelSession::Kind::inChat}) {
        events.clear();
        variables["mod"] = "çark";
        PanelSession session(loop, chat(), kind);
        int closes = 0;
        session.setOnClose([&] { ++closes; });
        // The session keeps watching through this predicate, so moving on to another mode with the
        // same beginning leaves it open.
        session.open([](const QString& mod) { return mod.startsWith("çark"); });
        EXPECT_EQ(paused, kind == PanelSession::Kind::wholeScreen);
        variables["mod"] = "çark tekrar";
        run(5);
        EXPECT_TRUE(session.isOpen());
        variables["mod"] = "ana menu";
        run(1);
        EXPECT_FALSE(session.isOpen());
        EXPECT_FALSE(paused);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(events.join(",").contains("hand back"));
        // Further frames must not close the session a second time.
        run(5);
        EXPECT_EQ(closes, 1);
    }
}

TEST_F(Panels, RulesStepSixtyTimesASecondWhateverTheFrameRate)
{
    // At 30 frames a second each frame holds two steps, at 144 less than half of one, and 47 does
    // not divide evenly. Each run covers two seconds, hence 120 steps, give or take one for a
    // remainder at the end.
    for (const double rate : {30.0, 60.0, 144.0, 47.0}) {
        int steps = 0;
        double time = 0;
        FixedTicker ticker(loop, [&](double step) {
            ++steps;
            time += step;
        });
        ticker.start();
        for (int frame = 0; frame < static_cast<int>(rate) * 2; ++frame)
            loop.step(2 / (static_cast<int>(rate) * 2.0));
        EXPECT_NEAR(steps, 120, 1) << rate;
        EXPECT_NEAR(time, 2, 1.0 / 60) << rate;
        ticker.stop();
        // A whole second would add 60 steps if the ticker were still running.
        loop.step(1);
        EXPECT_NEAR(steps, 120, 1) << rate;
    }
}

TEST_F(Panels, RulesSpaceHelpers)
{
    // Halves go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where ordinary rounding would
    // give 1 and 3.
    for (const auto& [value, rounded] : std::initializer_list<std::pair<double, double>>{
             {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {22.5, 22}})
        EXPECT_EQ(roundHalfEven(value), rounded) << value;
    EXPECT_EQ(wrapDegrees(-90), 270);
    EXPECT_EQ(wrapDegrees(720), 0);
    // The vertical axis is flipped within the given height, 1080 - 75 = 1005, and the sense of
    // rotation flips with it.
    EXPECT_EQ(screenY(75, 1080), 1005);
    EXPECT_EQ(screenRotation(30), -30);
}

} // namespace
} // namespace lurova::test
