// What the block puzzle keeps on the device apart from the app's own settings: its sound and music switches,
// its theme, its language, its coins, the best score of each mode and whether its help was seen. Values are
// read once and kept; clearing the stored settings drops the kept copies.
#pragma once

#include "minigames/blockpuzzle/Rules.h"

#include <QObject>

#include <optional>

namespace lurova {
class StoredSettings;
}

namespace lurova::blockpuzzle {

// The language code for the name of a device language: the first known language that the name holds, else
// "EN".
QString languageCodeFor(const QString& deviceLanguageName);

class PuzzleSettings : public QObject {
    Q_OBJECT

public:
    static constexpr int kStartingCoins = 100;

    PuzzleSettings(StoredSettings& stored, QString deviceLanguageName, QObject* parent = nullptr);

    bool soundOn() const;
    bool musicOn() const;
    bool darkTheme() const;
    QString languageCode() const;
    int coins() const;
    // None when the mode has no stored best.
    std::optional<int> bestScore(GameMode mode) const;

    void toggleSound();
    void toggleMusic();
    void toggleTheme();
    void setLanguage(const QString& code);
    void addCoins(int amount);
    void setBasicHelpShown();
    // At the end of a game: the mode's best, which the score replaces when it reaches it.
    int recordScore(GameMode mode, int score);

    StoredSettings& stored() { return m_stored; }

signals:
    void changed();

private:
    // A switch is stored as 1 while it is off.
    bool switchOn(const char* key, std::optional<bool>& cache) const;
    void flip(const char* key, std::optional<bool>& cache);

    StoredSettings& m_stored;
    QString m_deviceLanguage;
    mutable std::optional<bool> m_sound;
    mutable std::optional<bool> m_music;
    mutable std::optional<bool> m_dark;
    mutable std::optional<QString> m_language;
    mutable std::optional<int> m_coins;
};

} // namespace lurova::blockpuzzle
