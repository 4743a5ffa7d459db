/*
 * Reads and writes the puzzle's switches, language, coins and best scores in the stored settings.
 * The getters for switches, language and coins fill a cached copy on first use. Their setters
 * update copy and store before they emit changed, so a listener that reads back gets the new
 * value. Best scores have no copy and come from the store on each call.
 */
#include "minigames/blockpuzzle/PuzzleSettings.h"

#include "platform/StoredSettings.h"

namespace lurova::blockpuzzle {

QString languageCodeFor(const QString& deviceLanguageName)
{
    static const std::pair<const char*, const char*> kLanguages[] = {
        {"English", "EN"},  {"French", "FR"},  {"German", "DE"},     {"Italian", "IT"},
        {"Japanese", "JA"}, {"Korean", "KO"},  {"Portuguese", "PT"}, {"Russian", "RU"},
        {"Spanish", "ES"},  {"Swedish", "SV"}, {"Turkish", "TR"}};
    // The name only has to occur somewhere in the device's text, with the same case: "Brazilian
    // Portuguese" gives "PT".
    for (const auto& [name, code] : kLanguages)
        if (deviceLanguageName.contains(QLatin1String(name)))
            return QString::fromLatin1(code);
    return QStringLiteral("EN");
}

PuzzleSettings::PuzzleSettings(StoredSettings& stored, QString deviceLanguageName, QObject* parent)
    : QObject(parent), m_stored(stored), m_deviceLanguage(std::move(deviceLanguageName))
{
    // The copies are dropped before the signal, or a listener reading a value inside changed would
    // get the old one.
    connect(&m_stored, &StoredSettings::cleared, this, [this] {
        m_sound.reset();
        m_music.reset();
        m_dark.reset();
        m_language.reset();
        m_coins.reset();
        emit changed();
    });
}

bool PuzzleSettings::switchOn(const char* key, std::optional<bool>& cache) const
{
    // A key that was never stored reads as 0, so each switch, the dark theme included, starts on.
    if (!cache)
        cache = m_stored.number(QLatin1String(key), 0) == 0;
    return *cache;
}

void PuzzleSettings::flip(const char* key, std::optional<bool>& cache)
{
    // Read through switchOn because the cache may still be empty when the first call is a toggle.
    const bool wasOn = switchOn(key, cache);
    cache = !wasOn;
    m_stored.set(QLatin1String(key), wasOn ? 1 : 0);
    emit changed();
}

bool PuzzleSettings::soundOn() const
{
    return switchOn("isSoundEnabled", m_sound);
}

bool PuzzleSettings::musicOn() const
{
    return switchOn("isMusicEnabled", m_music);
}

bool PuzzleSettings::darkTheme() const
{
    return switchOn("isDarkThemeEnabled", m_dark);
}

void PuzzleSettings::toggleSound()
{
    flip("isSoundEnabled", m_sound);
}

void PuzzleSettings::toggleMusic()
{
    flip("isMusicEnabled", m_music);
}

void PuzzleSettings::toggleTheme()
{
    flip("isDarkThemeEnabled", m_dark);
}

QString PuzzleSettings::languageCode() const
{
    if (!m_language) {
        // An empty stored code counts as no choice. The code taken from the device is cached but
        // not stored.
        const QString stored = m_stored.text("currentLangCode");
        m_language = stored.isEmpty() ? languageCodeFor(m_deviceLanguage) : stored;
    }
    return *m_language;
}

void PuzzleSettings::setLanguage(const QString& code)
{
    m_language = code;
    m_stored.set("currentLangCode", code);
    emit changed();
}

int PuzzleSettings::coins() const
{
    if (!m_coins)
        m_coins = m_stored.number("coinBalance", kStartingCoins);
    return *m_coins;
}

void PuzzleSettings::addCoins(int amount)
{
    // Starts from coins() so that an unread or unstored balance counts: adding 10 to a fresh one
    // stores 110.
    m_coins = coins() + amount;
    m_stored.set("coinBalance", *m_coins);
    emit changed();
}

void PuzzleSettings::setBasicHelpShown()
{
    m_stored.set("isBasicHelpShown", 1);
}

std::optional<int> PuzzleSettings::bestScore(GameMode mode) const
{
    const QString key = "BestScore_" + modeName(mode);
    if (!m_stored.contains(key))
        return std::nullopt;
    return m_stored.number(key, 0);
}

int PuzzleSettings::recordScore(GameMode mode, int score)
{
    // Without a stored best the score stands in for it, so the first game is always recorded, even
    // with 0.
    int best = bestScore(mode).value_or(score);
    if (score >= best) {
        m_stored.set("BestScore_" + modeName(mode), score);
        best = score;
    }
    emit changed();
    return best;
}

} // namespace lurova::blockpuzzle
