// The energy cleansing: the eyes, the hold and its rings, the shares counting up, the reading, and, when a
// share is above half, the offer and the healing sound; in both languages.
#include "journeys/PanelJourney.h"

namespace lurova::test {
namespace {

TEST(CleansingJourney, AHoldReadsTheEnergyAndAHighShareLeadsToACleansing)
{
    for (const bool english : {false, true}) {
        // A new journey for each language keeps the chat variables and panel state of one pass out
        // of the next.
        PanelJourney app(english);
        app.openGame("Enerji Arınması", "Energy Cleansing", 2);
        app.tap("answer1");
        app.run(3);
        ArinmaPanel& panel = *app.panels().cleansing();
        bool cleansed = false;
        // A reading need not hold a high share, so a low one is asked for again, up to six times.
        // Six low readings in a row leave cleansed false and fail the check after the loop.
        for (int attempt = 0; attempt < 6 && !cleansed; ++attempt) {
            ASSERT_TRUE(app.waitFor("cleansingPanel", 20));
            app.run(1);
            // Screenshots up to the reading are taken on the first attempt only, so retries don't
            // repeat their names.
            if (attempt == 0)
                app.screenshot("cleansing-eyes" + app.suffix);
            app.press({240, 760});
            app.run(1.3);
            if (attempt == 0)
                app.screenshot("cleansing-hold" + app.suffix, 0);
            // The press is still held: 1.3 before the screenshot and 1.4 here make 2.7 in all
            // before the release.
            app.run(1.4);
            app.release({240, 760});
            app.run(2.5);
            if (attempt == 0)
                app.screenshot("cleansing-count" + app.suffix, 0);
            ASSERT_TRUE(app.waitFor("cleansingReading", 30));
            app.run(1);
            for (const auto& item : {"arinma nazar", "arinma kaygi"})
                EXPECT_FALSE(app.tree().state->playerData()->GetChatVariableValue(item).isEmpty());
            // The comparison is strict: shares of 0.2 and 0.5 count as low, while 0.2 and 0.51
            // lead to the offer.
            const bool high = std::any_of(panel._variableValues.begin(), panel._variableValues.end(),
                                          [](double share) { return share > 0.5; });
            if (attempt == 0)
                app.screenshot("cleansing-reading" + app.suffix);
            // The same tap has two outcomes: it closes the panel after a low reading and brings up
            // the offer after a high one.
            app.tapAt({250, 300});
            app.run(1);
            if (!high) {
                EXPECT_FALSE(panel.isOpen());
                // Asks the chat for the cleansing again; the next attempt starts by waiting for
                // the panel to come back.
                app.chat().ClickVirtualButton("arınma");
                app.run(4);
                continue;
            }
            ASSERT_TRUE(app.waitFor("cleansingOffer", 3));
            app.screenshot("cleansing-offer" + app.suffix);
            app.tap("cleansingAccept");
            app.run(0.5);
            app.screenshot("cleansing-choices" + app.suffix);
            app.tap("cleansingChoice-ses");
            app.run(1.5);
            app.screenshot("cleansing-healing-sound" + app.suffix);
            ASSERT_TRUE(app.waitFor("cleansingAfter", 30));
            app.run(1);
            app.screenshot("cleansing-after" + app.suffix);
            // A tap on the reading's card closes it; the chat's bubbles lie beside it.
            app.tap("cleansingAfter");
            app.run(3);
            EXPECT_FALSE(panel.isOpen());
            cleansed = true;
        }
        EXPECT_TRUE(cleansed);
        EXPECT_FALSE(app.chat().otomatikOdak());
        app.screenshot("cleansing-chat" + app.suffix);
    }
}

} // namespace
} // namespace lurova::test
