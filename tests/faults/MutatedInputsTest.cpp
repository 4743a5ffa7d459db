// Damaged copies of what the app reads from outside, each made from a real sample by a seeded mutator: each
// is read or refused, never crashes or hangs, and what is accepted can be used. Under the sanitizers this
// also proves that no reader strays outside its memory.
#include "Mutator.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "home/location/OpenWeatherApi.h"
#include "home/location/PositionSource.h"
#include "inbox/ai/ChatGptManager.h"
#include "minigames/blockpuzzle/PuzzleTexts.h"
#include "minigames/blockpuzzle/SavedGame.h"
#include "minigames/numbers/BricksProgress.h"
#include "model/BilgiEkraniSettings.h"
#include "model/BuiltInChats.h"
#include "model/ChatGptSettings.h"
#include "model/DefaultVariables.h"
#include "model/NotificationMessage.h"
#include "model/PreferencesObject.h"
#include "model/TerminalSohbet.h"
#include "readings/photo/ClassifierClient.h"
#include "support/AppHarness.h"
#include "templates/TemplateFixture.h"

#include <QDir>

namespace lurova::test {
namespace {

// A missing file fails the test but does not stop it here: gtest's ASSERT macros cannot be used in
// a function that returns a value, so the caller gets empty bytes.
QByteArray shippedBytes(const QString& path)
{
    const auto bytes = readFile(path);
    EXPECT_TRUE(bytes) << path.toStdString();
    return bytes.value_or(QByteArray());
}

// A player who has used the app for a while: chat variables, an inbox with entries, counters and statistics.
PlayerData playedRecord()
{
    // A fixed moment instead of the current time keeps the sample the same in every run, so that a
    // seeded mutation can be repeated.
    const Moment now{QDateTime(QDate(2026, 12, 29), QTime(21, 5))};
    PlayerData data;
    data.energy = 12;
    for (int index = 0; index < 40; ++index)
        data.chatDegiskenleri.emplace_back(QString("degisken %1").arg(index),
                                           QString("değer {{ad}} %1").arg(index));
    data.chatDegiskenleri.emplace_back("ad", "Ayşe");
    data.chatDegiskenleri.emplace_back("mod", "kahve");
    RenderedText inbox(now, "son5Metin", "kahve", "Fincanında bir kuş var.", "kus", "id-1",
                       RenderedText::Text::UIInformation::made("Kahve falın", 1767000000, now));
    inbox.renderedTexts.push_back(std::make_shared<RenderedText::Text>(now, "tarot", "Üç kart açıldı."));
    // A null entry belongs to the sample, so the saved form has to cope with a gap in the list as
    // well.
    inbox.renderedTexts.push_back(nullptr);
    data.renderedTexts.push_back(inbox);
    data.falModlariIstatistik.emplace_back("kahve", std::vector<QString>{"a", "b"});
    data.usedEarnEnergyButtons = {"hediye-1", "hediye-2"};
    data.chrashMods = {"tarot"};
    return data;
}

// Every kind of stored or fetched file that the app reads as a whole.
TEST(MutatedInputs, PackagesSavesAndDeviceFilesAreReadOrRefused)
{
    QTemporaryDir temporary;
    const DataFolder folder(temporary.path());
    const SaveData saves(folder);
    const ShippedFiles shipped;

    // The samples are made once, and every round damages a fresh copy, so damage does not pile up
    // from round to round.
    const QByteArray save = toSavedForm(playedRecord());
    LocalPlayerData device;
    device.dahaOnceGelenSohbetler = {"giris", "kahve-1", "tarot-3"};
    device.releaseVersions = {"1.0.0"};
    device.karsilamaMetniData->karsilama = {0, 2, 5};
    device.yerelChatDegiskenleri.emplace_back("bildirim", "evet");
    device.renderedTexts->push_back(playedRecord().renderedTexts.front());
    const QByteArray deviceFile = toDeviceForm(device);
    std::vector<QByteArray> packages;
    // QDir::Size sorts the largest first; the list is turned round below so that index 0 is the
    // smallest package.
    for (const QString& name :
         QDir(shipped.path("packages")).entryList({"*.lurova"}, QDir::Files, QDir::Size))
        packages.push_back(shippedBytes(shipped.package(name)));
    ASSERT_GE(packages.size(), 4u);
    // The smallest packages most often: every round reads a whole one.
    std::ranges::reverse(packages);

    Mutator mutate(1);
    const QString packagePath = temporary.filePath("package.lurova");
    int refusedSaves = 0;
    const int rounds = faultRounds(400);
    for (int round = 0; round < rounds; ++round) {
        // Every third round moves through all packages, the others take the smallest. With four
        // packages, rounds 0, 3, 6 and 9 read numbers 0, 1, 2 and 3, and rounds 1, 2, 4 and 5 read
        // number 0.
        const QByteArray package = mutate.bytes(packages[round % 3 == 0 ? round / 3 % packages.size() : 0]);
        ASSERT_TRUE(writeAtomically(packagePath, package));
        for (const SharedChat& chat : SaveData::LoadOnlineSohbets(packagePath)) {
            if (chat) {
                // A damaged count must not produce more answers than the file has bytes.
                EXPECT_LE(chat->cevaplar.size(), std::size_t(package.size()));
            }
        }

        ASSERT_TRUE(writeAtomically(saves.path(SaveData::kSaveFile), mutate.bytes(save)));
        const PlayerData loaded = saves.LoadPlayerData();
        // The sample holds 42 chat variables, so a record that comes back without any is counted
        // as a refused save.
        refusedSaves += loaded.chatDegiskenleri.empty() ? 1 : 0;
        for (const RenderedText& list : loaded.renderedTexts)
            EXPECT_LE(list.renderedTexts.size(), std::size_t(save.size()));

        ASSERT_TRUE(writeAtomically(saves.path(SaveData::kLocalDataFile), mutate.anyJson(deviceFile)));
        // A new target each round, so that nothing read from an earlier file is left in it.
        LocalPlayerData into;
        saves.LoadLocalData(into);
    }
    // A reader that took damaged saves as they are would pass the checks above; this one makes it
    // fail. With 400 rounds, at least 101 saves must be refused.
    EXPECT_GT(refusedSaves, rounds / 4) << "most damage to a save is noticed";
}

// The shipped settings assets, each through the reader that the app uses for it.
template <class T>
void readDamagedAsset(const ShippedFiles& shipped, const QString& name, Mutator& mutate, int rounds)
{
    const QByteArray sample = shippedBytes(shipped.settingsAsset(name));
    // The undamaged sample must be read first, or the refusals below would prove nothing. A
    // failure here leaves only this function, and the caller goes on to the next asset.
    ASSERT_TRUE(fromJsonText<T>(sample)) << name.toStdString() << " reads as shipped";
    for (int round = 0; round < rounds; ++round) {
        QString error;
        // Both outcomes are accepted, but a refusal has to fill in the error text.
        if (!fromJsonText<T>(mutate.anyJson(sample), &error)) {
            EXPECT_FALSE(error.isEmpty()) << name.toStdString() << ": a refusal says why";
        }
    }
}

TEST(MutatedInputs, SettingsAssetsAreReadOrRefusedWithAReason)
{
    const ShippedFiles shipped;
    // One mutator serves all the calls in turn, so a change in their order or in the number of
    // rounds also changes the damage that the later assets get.
    Mutator mutate(2);
    const int rounds = faultRounds(60);
    readDamagedAsset<PreferencesObject>(shipped, "Preferences", mutate, rounds);
    readDamagedAsset<BilgiEkraniSettings>(shipped, "BilgiEkraniSettings", mutate, rounds);
    readDamagedAsset<DefaultVariables>(shipped, "DefaultVariables", mutate, rounds);
    readDamagedAsset<BuiltInChats>(shipped, "BuiltInChats", mutate, rounds);
    readDamagedAsset<ChatGptSettings>(shipped, "ChatGptSettings", mutate, rounds);
    readDamagedAsset<Notifications>(shipped, "Notifications", mutate, rounds);
    readDamagedAsset<std::vector<TerminalSohbet>>(shipped, "TerminalVeritabani", mutate, rounds);
}

// The whole app starting on a damaged save and device file: it starts, shows the chat and keeps running.
struct DamagedStart : AppHarness {};

TEST(MutatedInputs, TheAppStartsOnADamagedSave)
{
    const QByteArray save = toSavedForm(playedRecord());
    const QByteArray deviceFile = toDeviceForm(LocalPlayerData{});
    Mutator mutate(3);
    for (int round = 0, rounds = faultRounds(6); round < rounds; ++round) {
        // Each round has an app of its own, so no state from an earlier start can hide the effect
        // of a damaged file.
        DamagedStart app;
        // Both files have to be in place before the app starts. The constants are used here
        // without their first character, while SaveData::path() above takes them whole.
        ASSERT_TRUE(writeAtomically(app.dataFolder.path(SaveData::kSaveFile.mid(1)), mutate.bytes(save)));
        ASSERT_TRUE(writeAtomically(app.dataFolder.path(SaveData::kLocalDataFile.mid(1)),
                                    mutate.anyJson(deviceFile)));
        app.startInTheChat();
        app.run(5);
        SCOPED_TRACE(round);
        // Even when the files are refused, the running app must hold a player record.
        EXPECT_NE(app.tree().state->playerData(), nullptr);
    }
}

// The saved games and boards of the mini-games, which the system may have cut off in the middle.
TEST(MutatedInputs, SavedGamesAreRestoredOrDropped)
{
    using namespace blockpuzzle;
    const ShippedFiles shipped;
    SeededRandom random(4);
    // The game gets a filled cell, a bomb, a score and an occupied slot, so that the saved text
    // has a part of each kind to be damaged.
    GamePlay game(GameMode::BLAST, random, 10, 10);
    game.restoreCell(0, 0, 1);
    game.restoreBomb(4, 6, 7);
    game.restoreScore(420);
    game.restoreSlot(0, 3);
    const QString puzzle = saveGame(loadBoardTemplate(shipped), game);
    // Proves that the undamaged text is accepted; otherwise the loop below might drop every game
    // and never restore one.
    ASSERT_TRUE(readSavedGame(puzzle));

    numbers::BoardRecord board;
    board.field = {2, 4, 0, 8, 1024, 0, 0, 2};
    board.setScore(77);
    const QString bricks = numbers::toJson(board);
    ASSERT_TRUE(numbers::boardFromJson(bricks));

    Mutator mutate(5);
    for (int round = 0, rounds = faultRounds(300); round < rounds; ++round) {
        // Damaged bytes may no longer be valid UTF-8. fromUtf8() puts replacement characters in
        // their place, so the reader still gets a proper string.
        if (const auto saved = readSavedGame(QString::fromUtf8(mutate.bytes(puzzle.toUtf8())))) {
            // An accepted text must also be playable: the game is rebuilt, its slots are filled
            // and it runs three ticks, since a bad value may do harm only when it is used.
            const auto restored = restoredGame(*saved, saved->currentMode, random);
            restoreSlots(*restored, saved->shapeInfo);
            for (int tick = 0; tick < 3; ++tick)
                restored->tick();
        }
        // The result does not matter here, a board or none; the reader just has to return.
        numbers::boardFromJson(QString::fromUtf8(mutate.anyJson(bricks.toUtf8())));
    }
}

// Authored texts with their braces and bars broken, through every stage of the templates.
TEST(MutatedInputs, BrokenTemplatesAreFilledOrLeft)
{
    const ShippedFiles shipped;
    std::vector<QString> texts;
    for (const SharedChat& chat : SaveData::LoadOnlineSohbets(shipped.package("online.lurova"))) {
        // The limit is checked once per chat, so the last chat taken may carry the list past 400.
        if (chat && texts.size() < 400) {
            for (const QString& text : chat->aciklamalar) {
                if (text.contains("{{"))
                    texts.push_back(text);
            }
        }
    }
    // Needed by the loop below, which picks a text by the remainder of a division by the number of
    // texts.
    ASSERT_FALSE(texts.empty());

    TemplateFixture templates;
    templates.at(2026, 12, 29, 21);
    templates.state.save("ad", "Ayşe");
    templates.state.save("burc", "koç");
    // This variable names itself twice. Filled in again and again it would double each time, to 2,
    // 4, 8 copies and so on, so the templates need a limit of their own to come to an end.
    templates.state.save("kendini soran", "{{kendini soran}}{{kendini soran}}");
    // Mostly openings without an end, separators and stray signs, plus the whole call of the
    // variable that names itself.
    static constexpr const char* kPieces[] = {
        "{{",      "}}", "|",  ",",     "{{kendini soran}}", "{{rastgele, ", "{{kosul, ad=",
        "{{ad, -", "%",  "\\", "{{{{{{"};
    Mutator mutate(6);
    for (int round = 0, rounds = faultRounds(300); round < rounds; ++round) {
        QString text = texts[round % texts.size()];
        // One to three changes, each made to the result of the one before.
        for (std::size_t change = 0, changes = 1 + mutate.below(3); change < changes; ++change) {
            // The + 1 lets a piece land after the last character, and keeps the range from being
            // empty when a cut has left no text.
            const qsizetype at = qsizetype(mutate.below(std::size_t(text.size()) + 1));
            if (mutate.below(3) == 0)
                text.truncate(at);
            else
                text.insert(at, QString::fromUtf8(kPieces[mutate.below(std::size(kPieces))]));
        }
        const QString filled = templates.fill(text);
        // A bound on the growth: a text that keeps unfolding itself fails here, even if the
        // filling does come to an end.
        EXPECT_LT(filled.size(), 200000) << text.toStdString();
    }
}

// What the outside services answer: the AI, its settings record, the classifier, weather and geocoding,
// and a position typed into the settings.
TEST(MutatedInputs, ServiceRepliesAreReadOrRefused)
{
    const QByteArray answer = R"({"id":"x","object":"chat.completion","choices":[{"index":0,
        "message":{"role":"assistant","content":"Fincanında yol görünüyor."},"finish_reason":"stop"}],
        "usage":{"prompt_tokens":12,"completion_tokens":7}})";
    const QByteArray record = R"({"prompt":"Sen bir falcısın.","promptEng":"You read cups.","apiKey":"k",
        "model":2,"buttonPrompt":"b","askGptPrompt":"a"})";
    // Both samples must be accepted undamaged, so that a refusal in the loop comes from the damage
    // and not from a mistake in the sample.
    ASSERT_TRUE(ChatGptManager::answerOf(answer));
    ASSERT_TRUE(ChatGPTOnlineVariables::fromJson(QString::fromUtf8(record)));

    Mutator mutate(7);
    const int rounds = faultRounds(400);
    for (int round = 0; round < rounds; ++round) {
        ChatGptManager::answerOf(mutate.anyJson(answer));
        ChatGPTOnlineVariables::fromJson(QString::fromUtf8(mutate.anyJson(record)));
        // A position is plain text and not JSON, so its bytes are damaged directly.
        DevicePosition::parse(QString::fromUtf8(mutate.bytes("41.0082, 28.9784")));
    }

    FakePlatform platform;
    platform.settings.set("classification.address", "https://classify.test");
    ClassifierClient classifier(platform.http, platform.settings, platform.server);
    const QByteArray token = R"({"access_token":"abc.DEF-123","token_type":"Bearer","expires_in":3600})";
    const QByteArray label = R"({"labelName":"kus","confidence":0.92})";
    QImage photo(8, 8, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; filling it gives each run the same photo.
    photo.fill(Qt::darkYellow);
    int answered = 0;
    for (int round = 0; round < rounds / 4; ++round) {
        // Rounds 0, 7, 14 and so on answer the token request with status 500, so a failed login is
        // met as well as a damaged token.
        platform.http.route("connect/token", mutate.anyJson(token), round % 7 == 0 ? 500 : 200);
        platform.http.route("/invoke", mutate.anyJson(label));
        QObject owner;
        // The callback counts whether it brings a label or nothing, because either is a proper end
        // of the request.
        classifier.classify("kahve", photo, &owner, [&](const std::optional<QString>&) { ++answered; });
        // The count must be exactly one higher than before. A request that never ends runs into
        // the time limit, and one that called back twice would put the count out of step.
        ASSERT_TRUE(platform.runUntil([&] { return answered == round + 1; }, 5)) << "every request ends";
    }
}

TEST(MutatedInputs, WeatherRepliesChangeNothingOrWriteTheWeather)
{
    // A position source that runs as soon as it is started and has a reading at every moment, so
    // the weather routine depends on the replies and not on a device.
    class StillPosition final : public PositionSource {
    public:
        bool enabled() const override { return true; }
        void start() override { m_state = State::Running; }
        void stop() override { m_state = State::Stopped; }
        State state() const override { return m_state; }
        std::optional<PositionReading> lastReading() const override
        {
            return PositionReading{.latitude = 41.01, .longitude = 28.96};
        }

    private:
        State m_state = State::Stopped;
    };

    const QByteArray weatherReply = R"({"weather":[{"id":803,"main":"Clouds"}],
        "main":{"temp":291.7,"feels_like":272.5,"temp_min":290.2,"temp_max":293.9,"humidity":64},
        "wind":{"speed":3.6}})";
    const QByteArray areaReply = R"({"results":[{"address_components":[
        {"long_name":"Fatih","types":["administrative_area_level_2"]},
        {"long_name":"İstanbul","types":["administrative_area_level_1","political"]}]}]})";

    FakePlatform platform;
    platform.settings.set("weather.address", "https://weather.test");
    platform.settings.set("weather.key", "0123456789abcdef0123456789abcdef");
    platform.settings.set("geocoding.address", "https://places.test/");
    platform.settings.set("geocoding.key", "secretsecretsecretsecretsecretsecret123");
    SaveData saves{platform.dataFolder};
    LocalizationManagerLurova language{platform.desktop};
    CurrentPlayerData player{language, platform.clock, saves, {}, {}};
    StillPosition position;
    OpenWeatherApi weather{platform.http,
                           platform.settings,
                           platform.loop,
                           platform.clock,
                           player,
                           position,
                           std::make_shared<CountryCityDatabase>()};
    // Declared after the weather object and so destroyed before it: a routine still held here goes
    // before the objects it works with.
    RoutineSlot routines;
    language.SetLanguage(LocalizationManagerLurova::kTurkish);
    platform.http.route("weather.test", weatherReply);
    platform.http.route("places.test", areaReply);
    // The first run uses the sound replies and sets the standard for the damaged ones.
    routines.start(weather.StartLocal(true));
    ASSERT_TRUE(platform.runUntil([&] { return !routines.running(); }, 60));
    platform.run(0.2);
    // The id 803 from the reply must arrive in the chat variable. Without this check a wrong
    // address or a missing key could let every round below pass with no reply read.
    ASSERT_EQ(player.GetChatVariableValue("havadurumu id"), "803") << "the sound replies are read";
    Mutator mutate(8);
    for (int round = 0, rounds = faultRounds(60); round < rounds; ++round) {
        // Both replies are damaged in the same round, each in its own way, and replace the sound
        // ones set above.
        platform.http.route("weather.test", mutate.anyJson(weatherReply));
        platform.http.route("places.test", mutate.anyJson(areaReply));
        routines.start(weather.StartLocal(true));
        // Whatever the replies contain, the routine has to come to its end; one left waiting for a
        // value it cannot read would fail here.
        ASSERT_TRUE(platform.runUntil([&] { return !routines.running(); }, 60)) << "round " << round;
        platform.run(0.1);
    }
}

} // namespace
} // namespace lurova::test
