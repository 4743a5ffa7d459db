#include "model/BilgiEkraniSettings.h"
#include "model/ChatBuilder.h"
#include "model/DefaultVariables.h"
#include "model/LevelData.h"
#include "model/LocalPlayerData.h"
#include "model/OnlineSohbetData.h"
#include "model/PlayerData.h"
#include "model/PreferencesObject.h"
#include "model/TerminalSohbet.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

static_assert(fieldCount<OnlineSohbetData>() == 60);
static_assert(fieldCount<OnlineCevapSohbetData>() == 16);

TEST(PlayerRecordTest, DatesDifferingOnlyInTheSecondAreNotEqual)
{
    EXPECT_NE(PlayerData::Date(2024, 2, 3, 9, 5, 7), PlayerData::Date(2024, 2, 3, 9, 5, 8));
    EXPECT_EQ(PlayerData::Date(2024, 2, 3, 9, 5, 7),
              PlayerData::Date(QDateTime(QDate(2024, 2, 3), QTime(9, 5, 7))));
}

} // namespace
} // namespace lurova::test
