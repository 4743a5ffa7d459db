/*
 * Builds the chat engine and ties it to the rest of the app. The constructor loads the settings
 * assets, then hands the engine one bundle of references and small functions, through which it
 * reaches sounds, downloads, pages, packages and balances. Once the engine exists, the loading and
 * advert services get a pointer back to it. Content packages are requested only by `start()`, a
 * separate call after construction.
 */
#include "app/ChatWiring.h"

#include "app/ServiceWiring.h"
#include "app/StateWiring.h"
#include "core/SettingsAssets.h"
#include "core/economy/PlayerEconomy.h"
#include "core/scroller/ScrollRect.h"
#include "platform/Audio.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "platform/ShippedFiles.h"

#include <QDebug>
#include <QFile>

namespace lurova {
// The assets load in the initializer list because the body hands them out by reference. The state
// and the services must be fully built by now: their player data, bars, adverts and sounds are
// dereferenced here without a check.
ChatWiring::ChatWiring(const Platform& platform, StateWiring& state, ServiceWiring& services)
    : m_preferences(loadSettingsAsset<PreferencesObject>(platform.shipped, "Preferences")),
      m_builtInChats(loadSettingsAsset<BuiltInChats>(platform.shipped, "BuiltInChats")),
      m_usageStat(loadSettingsAsset<ModUsageStat>(platform.shipped, "ModUsageStat"))
{
    // These names are references to objects that live elsewhere, and the functions below capture
    // them. They are called long after this constructor returns, so the platform, state and
    // service objects must outlive the engine.
    CurrentPlayerData& player = *state.playerData();
    const DataFolder& data = platform.dataFolder;
    const ShippedFiles& shipped = platform.shipped;
    const Desktop& desktop = platform.desktop;
    Audio& audio = platform.audio;
    CloudStorage& storage = services.storage;
    SoundManager& sounds = *services.sounds();
    // The economy is given the same preferences object as the engine and `preferences()`, not a
    // second load of the asset.
    services.economy().setPreferences(&m_preferences);

    // The named fields must stay in the order in which `Services` declares them; C++ rejects
    // designated initializers that are out of order.
    m_manager = std::make_unique<ChatManager>(ChatManager::Services{
        .loop = platform.loop,
        .clock = platform.clock,
        .random = platform.random,
        .playerData = player,
        .language = *state.language(),
        .templates = state.chatVariables(),
        .saves = state.saves(),
        .preferences = m_preferences,
        .builtInChats = m_builtInChats,
        .usageStat = m_usageStat,
        .energyBarManager = *services.goldBar(),
        .konsantrasyonBarManager = *services.diamondBar(),
        .adverts = *services.adverts(),
        .loading = *services.loading(),
        .sounds =
            {
                .download =
                    [&storage](const QString& stored, const QString& local, QObject* owner,
                               std::function<void(const QString&)> done) {
                        storage.download(
                            stored, local, owner,
                            [](qint64 transferred, qint64 total) {
                                // Progress only goes to the log. The end of the download is
                                // reported through `done`, which is moved on to the storage.
                                qInfo().noquote() << QStringLiteral("Progress: %1 of %2 bytes transferred.")
                                                         .arg(transferred)
                                                         .arg(total);
                            },
                            std::move(done));
                    },
                .localPath = [&data](const QString& name) { return data.path("/" + name); },
                .open = [&audio](const QString& path) { return audio.open(path); },
                .stopAll = [&sounds] { sounds.StopAllSound(); },
            },
        .specials =
            {
                .showPage =
                    [this](SpecialFunctions::Page page) {
                        // Read through `this` at the time of the call, because the home screens
                        // set `showPage` after the engine is built. Until then a page request does
                        // nothing.
                        if (showPage)
                            showPage(page);
                    },
                .openUrl = [&platform](const QString& url) { return platform.desktop.openUrl(url); },
                .share =
                    [&platform](const QString& subject, const QString& text, const QString& url) {
                        // Reports true whatever becomes of the share, as the desktop's call gives
                        // no result here.
                        platform.desktop.share({.subject = subject, .text = text, .url = url});
                        return true;
                    },
                // The app's one way out: it saves, uploads and waits for the upload first.
                .quit = [&platform] { platform.desktop.quit(); },
                .savePlayer = [&player] { player.SavePlayerData(); },
            },
        // A downloaded package in the data folder wins; until there is one, those that ship with the app.
        .packages =
            {
                .path =
                    [&data, &shipped](const QString& name) {
                        // The file is looked for on each call, so a package that arrives during
                        // the run is used from the next request on, without a restart.
                        const QString downloaded = data.path("/" + name);
                        return QFile::exists(downloaded) ? downloaded : shipped.path("packages/" + name);
                    },
                .shippedPath = [&shipped](const QString& name) { return shipped.path("packages/" + name); },
                .mainName =
                    [&player, &desktop] {
                        // The language is read from the player's variables on each call, so the
                        // package name follows a change of language. The system's language goes
                        // along as the second argument.
                        return GetOnlineDataPackageNameByLanguage(player.GetChatVariableValue("language"),
                                                                  desktop.systemLanguage());
                    },
                .smallName =
                    [&player, &desktop] {
                        return GetOnlineSmallDataPackageNameByLanguage(
                            player.GetChatVariableValue("language"), desktop.systemLanguage());
                    },
            },
        .hasPicture = [&shipped](const QString& name) { return !shipped.picture(name).isEmpty(); },
        .balance = [&services](Currency currency) { return services.economy().balance(currency); },
        // Asked again through the run: the start's own probe decides only the start.
        .reachable = [&services] { return services.reachability.reachable(); },
        .scrollEnabled = [&services](bool enabled) { services.scroller()->setEnabled(enabled); },
    });
    // The pages that the rating, sharing and follow keys lead to are settings of the deployment.
    const Settings& settings = platform.settings;
    // Read once, here: a later change of these settings does not reach the links. Rating and store
    // share one setting, `links.store`.
    m_manager->specialFunctions().links = {
        .rate = settings.value("links.store"),
        .store = settings.value("links.store"),
        .storeTitle = QStringLiteral("Lurova"),
        .facebook = settings.value("links.facebook"),
        .twitter = settings.value("links.twitter"),
        .instagram = settings.value("links.instagram"),
        .tiktok = settings.value("links.tiktok"),
    };
    // The engine needs both services to be built and they need the engine, so their side of the
    // link can only be closed now.
    services.loading()->setChat(m_manager.get());
    services.adverts()->setChat(m_manager.get());
}

// Members are destroyed in reverse order of declaration, so the engine goes before the
// preferences, built-in chats and usage data that it was given by reference.
ChatWiring::~ChatWiring() = default;

void ChatWiring::start()
{
    // The home screen opens the chat once the small package is in.
    m_manager->modSohbetManager().OnlineFallariYukle(true, false, false);
}

} // namespace lurova
