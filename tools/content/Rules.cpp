#include "content/Rules.h"

#include "content/Content.h"
#include "content/Reachability.h"
#include "content/TemplateRules.h"
#include "model/BilgiEkraniSettings.h"
#include "model/CrashHandleData.h"
#include "model/LevelData.h"
#include "model/MiniGameSettings.h"
#include "readings/calendar/FortuneClenderData.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

#include <functional>

namespace lurova::content {
namespace {

using Kontrol = Sohbet::GerekenDegisken::Kontrol;
using Islem = Sohbet::AyarlanacakDegisken::Islem;

// The modes in which the chat opens, and the one it returns to when a chat ends: always reached.
const char* const kEntryModes[] = {"ilk geliş", "hoşgeldin", "ana menu"};
// A bottom button whose mode starts so runs a special function instead.
const QLatin1String kFunctionPrefix("fonksiyon:");
// Not a sound file: stops every sound.
const QLatin1String kStopSound("stop");
// The modes in which the tarot picker stays open beside the chat; the fortune calendar's comes from its
// settings.
const char* const kPanelModes[] = {
    "tarot geçmiş kartı seç", "tarot şimdi kartı seç", "tarot gelecek kartı seç", "tarot günün kartı seç",
    "tarot aşk kartı seç",    "tarot dilek kartı seç", "tarot tüm kartları seç",
};

struct ChatAt {
    const Sohbet* chat;
    Where where;
    bool inPackage;
};

// Every chat: those of the packages, then those that the settings assets carry.
std::vector<ChatAt> everyChat(const Content& content)
{
    std::vector<ChatAt> chats;
    for (const auto& authored : content.chats())
        chats.push_back({&authored->chat, authored->where, true});
    for (const auto& asset : content.assets()) {
        for (const Sohbet* chat : asset->chats())
            chats.push_back({chat, content.where(*chat, asset->where), false});
    }
    return chats;
}

QString idOf(const Sohbet& chat)
{
    return chat.GetSohbetId();
}

// ---- ids and links

void eachChatHasOneId(const Content& content, Report& report)
{
    QHash<QString, Where> seen;
    for (const auto& authored : content.chats()) {
        const Sohbet& chat = authored->chat;
        const Where where = content.where(chat.idIndex, authored->where);
        if (chat.idIndex.isEmpty() || chat.idIndex == QLatin1String("-1")) {
            report.error(where, "a chat needs an ID");
            continue;
        }
        if (const auto first = seen.constFind(chat.idIndex); first != seen.constEnd()) {
            report.error(where, QString("duplicate id '%1', first at %2").arg(chat.idIndex, first->text()));
            continue;
        }
        seen.insert(chat.idIndex, where);
    }
}

void linksNameChats(const Content& content, Report& report)
{
    QSet<QString> ids;
    for (const auto& authored : content.chats())
        ids.insert(idOf(authored->chat));
    const auto expect = [&](const std::shared_ptr<Sohbet>& link, const Where& fallback, const char* what) {
        if (link && !ids.contains(idOf(*link)))
            report.error(content.where(link, fallback),
                         QString("broken link: the %1 '%2' is no chat's id").arg(what, idOf(*link)));
    };
    for (const ChatAt& at : everyChat(content)) {
        const Sohbet& chat = *at.chat;
        expect(chat.yokSayilmaSohbeti, at.where, "substitute chat");
        expect(chat.sayacSohbeti, at.where, "timer chat");
        expect(chat.kazima.kazimaSohbeti, at.where, "scratch chat");
        for (const CevapSohbet& answer : chat.cevaplar)
            expect(answer.sonrakiSohbetHavuzu, content.where(answer, at.where), "next chat");
    }
}

// ---- pictures and sounds

void picturesAndSoundsShip(const Content& content, Report& report)
{
    // Ids that stand for a picture made at run time rather than for a file.
    const PreferencesObject& preferences = content.preferences();
    const QSet<QString> madeAtRunTime{preferences.wheelChartConentPhotoId, preferences.kullaniciPhotoId};
    const auto picture = [&](const QString& name, const Where& where) {
        if (!name.isEmpty() && !madeAtRunTime.contains(name) && !content.hasPicture(name))
            report.error(
                where,
                QString("missing picture '%1': no such file under art/ or online/files/Images/").arg(name));
    };
    const auto pictures = [&](const Sohbet::ContentImage& image, const Where& fallback) {
        const Where where = content.where(image, fallback);
        for (const QString* name : {&image.imageId, &image.image, &image.bubblePhoto})
            picture(*name, content.where(*name, where));
        for (const QString& name : image.additionalImages)
            picture(name, content.where(name, where));
    };
    for (const ChatAt& at : everyChat(content)) {
        const Sohbet& chat = *at.chat;
        pictures(chat.contentImage, at.where);
        for (const QString* icon : {&chat.bottomButtonIcon, &chat.bottomButtonIcon2, &chat.bottomButtonIcon3})
            picture(*icon, content.where(*icon, at.where));
        picture(chat.kazima.imageId, content.where(chat.kazima.imageId, at.where));
        for (const CevapSohbet& answer : chat.cevaplar)
            pictures(answer.contentImage, content.where(answer, at.where));

        const QString& sound = chat.soundData.id;
        if (!sound.isEmpty() && sound != kStopSound && !content.hasSound(sound))
            report.error(
                content.where(sound, at.where),
                QString("missing sound '%1': no such file under media/ or online/files/Sounds/").arg(sound));
    }
    if (const Asset* asset = content.asset("Preferences")) {
        for (const QString* name : {&preferences.defaultLoadingContent, &preferences.defaultLoadingContent2})
            picture(*name, content.where(*name, asset->where));
    }
}

// ---- languages

bool hasWords(const std::vector<QString>& texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const QString& text) { return !text.isEmpty(); });
}

void everyTextInBothLanguages(const Content& content, Report& report)
{
    for (const ChatAt& at : everyChat(content)) {
        const Sohbet& chat = *at.chat;
        const bool english = chat.aciklamaEng && hasWords(*chat.aciklamaEng);
        const Where where = content.where(chat.aciklama, at.where);
        if (hasWords(chat.aciklama) != english && !report.hasProblemAt(where))
            report.error(where, QString("missing language: the chat '%1' speaks only %2")
                                    .arg(idOf(chat), english ? "English" : "Turkish"));
        for (const CevapSohbet& answer : chat.cevaplar) {
            const Where answerWhere = content.where(answer, at.where);
            if (!hasWords(answer.cevapVaryasyonlari) && !hasWords(answer.cevapVaryasyonlariEng)) {
                // An empty button; and when it is the last answer the packages leave the whole chat out.
                report.error(answerWhere, "an answer needs its text, in both languages");
                continue;
            }
            if (hasWords(answer.cevapVaryasyonlari) != hasWords(answer.cevapVaryasyonlariEng) &&
                !report.hasProblemAt(answerWhere))
                report.error(answerWhere, "missing language: an answer speaks only one");
        }
    }
}

// Each text that a chat says, in both languages, with the place of its Turkish texts.
template <typename Look>
void forEachChatText(const Content& content, const Look& look)
{
    for (const ChatAt& at : everyChat(content)) {
        const Sohbet& chat = *at.chat;
        const Where where = content.where(chat.aciklama, at.where);
        for (const QString& text : chat.aciklama)
            look(text, where);
        if (chat.aciklamaEng) {
            for (const QString& text : *chat.aciklamaEng)
                look(text, where);
        }
    }
}

// A phrase written twice in a row, the second time where the first should have gone on ("A fish is good
// fortune, A fish is good fortune, {{isim}};"): a slip of an edit that the reader sees at once. A phrase
// of a conditional option counts with its condition. Short repeats ("ara ara", "tek tek") are the language.
void noPhraseStandsTwice(const Content& content, Report& report)
{
    static const QRegularExpression twice(
        QStringLiteral(R"((?<![\w])([^|{}"\s][^|{}"]{18,160}?)[,;] \1(?=[ .,;:!?]))"));
    const auto look = [&](const QString& text, const Where& where) {
        const QRegularExpressionMatch found = twice.match(text);
        if (found.hasMatch() && !report.hasProblemAt(where))
            report.error(where, QString("a phrase stands twice in a row: '%1'").arg(found.captured(1)));
    };
    forEachChatText(content, look);
}

// The reader's name where she is addressed is set off with a comma: "Güzel {{isim}}." reads as "beautiful
// Deniz" and "dört bin doksan altı {{isim}};" as that many Denizes. A greeting or a word of address before it
// ("Günaydın {{isim}}", "Sevgili {{isim}}") takes none; after "ve" or "and", or with an ending
// ("{{isim}}'in"), the name is not addressed.
void theNameIsSetOffWithAComma(const Content& content, Report& report)
{
    static const QRegularExpression bare(QStringLiteral(R"((\p{L}+) \{\{isim\}\}(?![\p{L}'’]))"));
    static const QSet<QString> noComma = {
        QStringLiteral("günaydın"),    QStringLiteral("merhaba"), QStringLiteral("peki"),
        QStringLiteral("teşekkürler"), QStringLiteral("üzgünüm"), QStringLiteral("sevindim"),
        QStringLiteral("sevgili"),     QStringLiteral("canım"),   QStringLiteral("dear"),
        QStringLiteral("hello"),       QStringLiteral("hi"),      QStringLiteral("ve"),
        QStringLiteral("ile"),         QStringLiteral("and"),     QStringLiteral("with")};
    const auto look = [&](const QString& text, const Where& where) {
        for (QRegularExpressionMatchIterator it = bare.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch found = it.next();
            if (noComma.contains(found.captured(1).toLower()) || report.hasProblemAt(where))
                continue;
            report.error(where,
                         QString("the name is addressed without a comma: '%1'").arg(found.captured(0)));
            return;
        }
    };
    forEachChatText(content, look);
}

// ---- modes

struct ModeAt {
    QString mode;
    Where where;
};

// The modes that a chat hands over to: by an answer, by its own settings, at its end or timer, by a bottom
// button, by its scratch card or as a combined mode.
std::vector<ModeAt> modesReachedBy(const Content& content, const ChatAt& at)
{
    std::vector<ModeAt> modes;
    const Sohbet& chat = *at.chat;
    const auto add = [&](const QString& mode) {
        if (!mode.isEmpty())
            modes.push_back({mode, content.where(mode, at.where)});
    };
    const auto settings = [&](const std::vector<Sohbet::AyarlanacakDegisken>& list) {
        for (const auto& setting : list) {
            if (setting.degiskenAdi == QLatin1String("mod") && setting.islem == Islem::esitleme)
                add(setting.degiskenDegeri);
        }
    };
    settings(chat.ayarlananDegiskenler);
    for (const CevapSohbet& answer : chat.cevaplar)
        settings(answer.ayarlananDegiskenler);
    add(chat.sohbetBitimModu);
    add(chat.sayacModu);
    add(chat.kazima.kazimaModu);
    for (const QString* mode : {&chat.bottomButtonMod, &chat.bottomButtonMod2, &chat.bottomButtonMod3}) {
        if (!mode->startsWith(kFunctionPrefix))
            add(*mode);
    }
    for (const QString& mode : chat.birlestirilecekModlar)
        add(mode);
    return modes;
}

// The modes that the settings assets name. `reached` says whether the app hands over to them (a counter's
// success mode, a quota's reading-rights mode, a quick-menu cell) or only compares them.
struct SettingsMode {
    ModeAt at;
    bool reached;
};

std::vector<SettingsMode> modesOfSettings(const Content& content)
{
    std::vector<SettingsMode> modes;
    const auto add = [&](const QString& mode, const Where& fallback, bool reached) {
        if (!mode.isEmpty())
            modes.push_back({{mode, content.where(mode, fallback)}, reached});
    };
    if (const Asset* asset = content.asset("Preferences")) {
        const auto& preferences = *static_cast<const PreferencesObject*>(asset->record());
        for (const QString& mode : preferences.smallPackageMods)
            add(mode, asset->where, false);
        for (const auto& quota : preferences.gunlukModlar) {
            add(quota.mod, asset->where, false);
            // A quota that is used up hands over to the mode's "bugungeldi" chats.
            if (!quota.mod.isEmpty())
                add(quota.mod + QLatin1String("bugungeldi"), asset->where, true);
            add(quota.falHaklariModu, asset->where, true);
            for (const QString& mode : quota.exceptedMods)
                add(mode, asset->where, false);
        }
        for (const auto& counter : preferences.counterMods) {
            add(counter.mod, asset->where, false);
            for (const QString& mode : counter.yanModlar)
                add(mode, asset->where, false);
            for (const auto& step : counter.counters)
                add(step.basariModu, asset->where, true);
        }
    }
    if (const Asset* asset = content.asset("ModUsageStat")) {
        for (const auto& stat : static_cast<const ModUsageStat*>(asset->record())->mods)
            add(stat.mod, asset->where, false);
    }
    // The calendar starts its chat in one mode, is open in another, and hands back a third.
    if (const Asset* asset = content.asset("FortuneClenderData")) {
        const auto* calendar = static_cast<const FortuneClenderData*>(asset->record());
        for (const QString* mode : {&calendar->modStart, &calendar->mod, &calendar->exitMod})
            add(*mode, asset->where, true);
    }
    if (const Asset* asset = content.asset("BilgiEkraniSettings")) {
        const auto& menus = static_cast<const BilgiEkraniSettings*>(asset->record())->hizliFalOyun;
        for (const auto* tab : {&menus.fallar, &menus.oyunlar, &menus.motivasyon, &menus.astroloji}) {
            for (const auto& element : *tab)
                add(element.mod, asset->where, true);
        }
    }
    return modes;
}

// The modes a chat belongs to: its conditions named "mod".
std::vector<ModeAt> modesOf(const Content& content, const ChatAt& at)
{
    std::vector<ModeAt> modes;
    for (const auto& condition : at.chat->gerekliDegiskenler) {
        if (condition.degiskenAdi == QLatin1String("mod"))
            modes.push_back({condition.degiskenDegeri, content.where(condition.degiskenDegeri, at.where)});
    }
    return modes;
}

// A chat that the picker can always take: it asks for nothing but its mode, and may repeat.
bool alwaysPasses(const Sohbet& chat)
{
    return chat.tekrarlama == Sohbet::sohbetTekrarlama::surekli && !chat.gerekliDegiskenler.empty() &&
           std::all_of(
               chat.gerekliDegiskenler.begin(), chat.gerekliDegiskenler.end(), [](const auto& condition) {
                   return condition.degiskenAdi == QLatin1String("mod") && condition.kontrol == Kontrol::esit;
               });
}

void reachedModesHaveAChatThatAlwaysPasses(const Content& content, Report& report)
{
    QSet<QString> served;
    for (const ChatAt& at : everyChat(content)) {
        if (at.inPackage && alwaysPasses(*at.chat)) {
            for (const ModeAt& mode : modesOf(content, at))
                served.insert(mode.mode);
        }
    }
    QSet<QString> reported;
    const auto expect = [&](const ModeAt& mode) {
        if (!served.contains(mode.mode) && !reported.contains(mode.mode)) {
            reported.insert(mode.mode);
            report.error(mode.where,
                         QString("the mode '%1' is reached here, but no chat of it always passes (one "
                                 "whose only conditions are its modes and that may repeat)")
                             .arg(mode.mode));
        }
    };
    for (const char* mode : kEntryModes)
        expect({QString::fromUtf8(mode), content.chatsFolder()});
    for (const ChatAt& at : everyChat(content)) {
        for (const ModeAt& mode : modesReachedBy(content, at))
            expect(mode);
    }
    for (const SettingsMode& mode : modesOfSettings(content)) {
        if (mode.reached)
            expect(mode.at);
    }
}

void modesAreLowerCase(const Content& content, Report& report)
{
    const auto expect = [&](const ModeAt& mode) {
        if (mode.mode != toLower(mode.mode, Language::Turkish))
            report.error(mode.where,
                         QString("the mode '%1' has upper case; modes are matched exactly and written "
                                 "in lower case")
                             .arg(mode.mode));
    };
    for (const ChatAt& at : everyChat(content)) {
        for (const ModeAt& mode : modesOf(content, at))
            expect(mode);
        for (const ModeAt& mode : modesReachedBy(content, at))
            expect(mode);
        if (!at.chat->sohbetHakkiMod.isEmpty())
            expect({at.chat->sohbetHakkiMod, content.where(at.chat->sohbetHakkiMod, at.where)});
    }
    for (const SettingsMode& mode : modesOfSettings(content))
        expect(mode.at);
}

// A counter mode counts towards its steps; one without a step would never fire.
void counterModesHaveSteps(const Content& content, Report& report)
{
    const Asset* asset = content.asset("Preferences");
    if (!asset)
        return;
    for (const auto& counter : static_cast<const PreferencesObject*>(asset->record())->counterMods) {
        if (counter.counters.empty())
            report.error(content.where(counter.mod, asset->where),
                         QString("the counter mode '%1' has no counters").arg(counter.mod));
    }
}

// ---- mini-games

// One game's set of modes, as the asset (or the fixed list) gives it, and the modes its end hands back.
struct GameModes {
    QString game;
    Where where;
    std::function<bool(const QString&)> inSet;
    std::vector<const QString*> handedBack;
};

std::vector<GameModes> gamesOf(const Content& content)
{
    std::vector<GameModes> games;
    const auto ends = [](const QString& endMode, const std::vector<LevelData>& levels) {
        std::vector<const QString*> modes{&endMode};
        for (const LevelData& level : levels)
            modes.push_back(&level.mod);
        return modes;
    };
    if (const Asset* asset = content.asset("TivraTrisSettings")) {
        const auto* settings = static_cast<const TivraTrisSettings*>(asset->record());
        games.push_back({"the block puzzle", asset->where,
                         [settings](const QString& mode) { return settings->IsTivraTrisMod(mode); },
                         ends(settings->oyunSonuModu, settings->levelDatas)});
    }
    if (const Asset* asset = content.asset("Tivra2048Settings")) {
        const auto* settings = static_cast<const Tivra2048Settings*>(asset->record());
        games.push_back({"the number bricks", asset->where,
                         [settings](const QString& mode) { return settings->IsTivra2048Mod(mode); },
                         ends(settings->oyunSonuModu, settings->levelDatas)});
    }
    if (const Asset* asset = content.asset("TivraFlowSettings")) {
        const auto* settings = static_cast<const TivraFlowSettings*>(asset->record());
        games.push_back({"the runner", asset->where, [](const QString& mode) { return mode == "tivraflow"; },
                         ends(settings->oyunSonuModu, settings->levelDatas)});
    }
    if (const Asset* asset = content.asset("LurovaDotsSettings")) {
        const auto* settings = static_cast<const LurovaDotsSettings*>(asset->record());
        games.push_back({"the dots", asset->where,
                         [](const QString& mode) {
                             if (mode == "tivradots" || mode == "lurovadots hamle cevap cok iyi")
                                 return true;
                             for (int moves = 1; moves <= 9; ++moves)
                                 if (mode == "lurovadots hamle cevap " + QString::number(moves))
                                     return true;
                             return false;
                         },
                         ends(settings->oyunSonuModu, settings->levelDatas)});
    }
    return games;
}

// A chat shown while a game runs must wait for the user or its timer, and never hand over by itself: a chat
// that goes on alone would leave the game or talk over it. The end and the levels hand back modes outside the
// game, or it would never leave.
void gamesKeepTheirChats(const Content& content, Report& report)
{
    const std::vector<GameModes> games = gamesOf(content);
    for (const GameModes& game : games) {
        for (const QString* mode : game.handedBack)
            if (!mode->isEmpty() && game.inSet(*mode))
                report.error(
                    content.where(*mode, game.where),
                    QString("the mode '%1' ends %2, but lies in its set of modes").arg(*mode, game.game));
    }
    for (const ChatAt& at : everyChat(content)) {
        if (!at.inPackage)
            continue;
        for (const ModeAt& mode : modesOf(content, at)) {
            const auto game =
                std::ranges::find_if(games, [&](const GameModes& g) { return g.inSet(mode.mode); });
            if (game == games.end())
                continue;
            const Sohbet& chat = *at.chat;
            if (chat.cevaplar.empty() && chat.sayac <= 0)
                report.error(at.where,
                             QString("the chat of '%1' runs during %2: it needs an answer or a timer")
                                 .arg(mode.mode, game->game));
            if (!chat.sohbetBitimModu.isEmpty())
                report.error(content.where(chat.sohbetBitimModu, at.where),
                             QString("the chat of '%1' runs during %2: it may not hand over at its end")
                                 .arg(mode.mode, game->game));
            break;
        }
    }
}

// ---- photo readings

// A photo reading hands back to the chat through its last tile, after it has written the mode it found: a
// mode, a price or a next chat on that tile would overrule the reading or charge it twice.
void lastPhotoTileHandsBackCleanly(const Content& content, Report& report)
{
    for (const ChatAt& at : everyChat(content)) {
        const Sohbet& chat = *at.chat;
        if (chat.cevaplar.empty() || (!chat.IsPhotographMode() && !chat.IsFilePickerMode()))
            continue;
        const CevapSohbet& last = chat.cevaplar.back();
        const Where where = content.where(last, at.where);
        const bool setsMode = std::ranges::any_of(last.ayarlananDegiskenler,
                                                  [](const auto& v) { return v.degiskenAdi == u"mod"; }) ||
                              std::ranges::any_of(last.ayarlanacakDegiskenler,
                                                  [](const auto& v) { return v.degiskenAdi == u"mod"; });
        if (setsMode)
            report.error(where, "the last photo tile sets a mode; the reading writes the mode it finds");
        if (last.gerekenEnerjiKons.enerji != 0 || last.gerekenEnerjiKons.kons != 0)
            report.error(where, "the last photo tile has a price; the reading is paid where it is chosen");
        if (last.sonrakiSohbetHavuzu)
            report.error(where, "the last photo tile names a next chat; the chat goes on in the mode found");
    }
}

constexpr size_t kMostPhotoTiles = 15;

void photoGridsHoldFifteenTiles(const Content& content, Report& report)
{
    for (const ChatAt& at : everyChat(content)) {
        const Sohbet& chat = *at.chat;
        if (chat.balonTipi != Sohbet::typeOfAnswerBubble::yanYana)
            continue;
        const auto tiles = std::ranges::count_if(chat.cevaplar, [](const CevapSohbet& answer) {
            return !answer.contentImage.imageId.isEmpty() || !answer.contentImage.image.isEmpty();
        });
        if (size_t(tiles) > kMostPhotoTiles)
            report.error(
                at.where,
                QString("a photo grid of %1 tiles; it holds at most %2").arg(tiles).arg(kMostPhotoTiles));
    }
}

// A chat shown beside an open panel waits for the user: one that went on by itself would pick the next chat
// at once, and an end mode would take the chat out of the panel's mode and close it. The picture quiz is
// such a panel too.
void chatsBesideAPanelWait(const Content& content, Report& report)
{
    QSet<QString> panelModes;
    for (const char* mode : kPanelModes)
        panelModes.insert(QString::fromUtf8(mode));
    if (const Asset* asset = content.asset("FortuneClenderData"))
        panelModes.insert(static_cast<const FortuneClenderData*>(asset->record())->mod);
    for (const ChatAt& at : everyChat(content)) {
        const Sohbet& chat = *at.chat;
        const auto modes = modesOf(content, at);
        const bool beside = chat.kazima.kazimaTipi == Sohbet::Scratch::KazimaModuEnum::quiz ||
                            std::any_of(modes.begin(), modes.end(),
                                        [&](const ModeAt& mode) { return panelModes.contains(mode.mode); });
        if (!beside)
            continue;
        const Where where = content.where(chat.idIndex, at.where);
        if (chat.cevaplar.empty() && chat.sayac < 1)
            report.error(where,
                         QString("the chat '%1' is shown beside an open panel and needs an answer or a "
                                 "timer")
                             .arg(idOf(chat)));
        if (!chat.sohbetBitimModu.isEmpty())
            report.error(where, QString("the chat '%1' is shown beside an open panel and must not end in the "
                                        "mode '%2'")
                                    .arg(idOf(chat), chat.sohbetBitimModu));
    }
}

// ---- saved readings

// A reading that the chat saves goes to the inbox under its mode: without an inbox element of that mode it is
// filed as a plain notification. It is also where its flow ends, or a user who closes the app on the reading
// is given the price back.
void savedReadingsAreFiledAndEndTheirFlow(const Content& content, Report& report)
{
    const Asset* settingsAsset = content.asset("BilgiEkraniSettings");
    const Asset* refundsAsset = content.asset("CrashHandleData");
    const auto* inbox =
        settingsAsset ? &static_cast<const BilgiEkraniSettings*>(settingsAsset->record())->inbox : nullptr;
    const auto* refunds =
        refundsAsset ? static_cast<const CrashHandleData*>(refundsAsset->record()) : nullptr;
    for (const ChatAt& at : everyChat(content)) {
        if (!at.inPackage || !at.chat->metniKaydet)
            continue;
        for (const ModeAt& mode : modesOf(content, at)) {
            if (inbox && !inbox->elementOf(mode.mode))
                report.error(mode.where,
                             QString("the reading saved in the mode '%1' has no inbox element: it "
                                     "is filed as a plain notification")
                                 .arg(mode.mode));
            if (!refunds)
                continue;
            for (const CrashHandleData::Data& flow : refunds->modDatas) {
                if (flow.startMod.isEmpty() || !mode.mode.startsWith(flow.startMod + u' ') ||
                    std::ranges::find(flow.endMods, mode.mode) != flow.endMods.end())
                    continue;
                report.error(mode.where,
                             QString("the reading saved in the mode '%1' does not end the refunded "
                                     "flow of '%2': closing the app on it gives the price back")
                                 .arg(mode.mode, flow.startMod));
            }
        }
    }
}

const std::vector<Rule> kRules = {
    {"each chat has one id", eachChatHasOneId},
    {"links name chats", linksNameChats},
    {"pictures and sounds ship", picturesAndSoundsShip},
    {"every text in both languages", everyTextInBothLanguages},
    {"no phrase stands twice in a row", noPhraseStandsTwice},
    {"the name is set off with a comma", theNameIsSetOffWithAComma},
    {"reached modes have a chat that always passes", reachedModesHaveAChatThatAlwaysPasses},
    {"modes are lower case", modesAreLowerCase},
    {"counter modes have a step", counterModesHaveSteps},
    {"templates are filled", templatesAreFilled},
    {"games keep their chats", gamesKeepTheirChats},
    {"the last photo tile hands back cleanly", lastPhotoTileHandsBackCleanly},
    {"photo grids hold at most fifteen tiles", photoGridsHoldFifteenTiles},
    {"chats beside a panel wait", chatsBesideAPanelWait},
    {"saved readings are filed and end their flow", savedReadingsAreFiledAndEndTheirFlow},
    {"every road is reached", everyRoadIsReached},
};

} // namespace

const std::vector<Rule>& contentRules()
{
    return kRules;
}

bool checkContent(Content& content)
{
    for (const Rule& rule : contentRules())
        rule.check(content, content.report());
    return content.report().clean();
}

} // namespace lurova::content
