// What the number bricks keep on the device, apart from the app's own balances: the coins of the game, the
// items owned, the game shown last, and one board record per game. Values are read once and kept; clearing
// the stored settings drops the kept copies.
#pragma once

#include "minigames/numbers/NumberBricks.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace lurova {
class StoredSettings;
}

namespace lurova::numbers {

// The highest score a board may carry; a stored one beyond it is read as this, and points stop there.
constexpr int kMaxScore = 1'000'000'000;

// The saved board of one game.
struct BoardRecord {
    int score = 0;
    int topScore = 0;
    std::vector<qint64> field;
    bool isGameOver = false;
    QString themeId;
    Cell currentBrick;
    qint64 nextBrick = 2;

    // Sets the score; the top score follows it up.
    void setScore(int value)
    {
        score = value;
        topScore = std::max(topScore, value);
    }
};

struct PurchaseProgress {
    QString item;
    int value = 0;
};

class BricksProgress : public QObject {
    Q_OBJECT

public:
    explicit BricksProgress(StoredSettings& stored, QObject* parent = nullptr);

    int coins() const;
    void setCoins(int coins);
    QString currentGameId() const;
    void setCurrentGameId(const QString& id);
    bool isItemPurchased(const QString& item) const;
    // Owning is recorded once, however often it is asked for.
    void onItemPurchased(const QString& item);
    int itemPurchaseProgress(const QString& item) const;

    // The record of a game; none when it was never stored or cannot be read.
    BoardRecord* gameState(const QString& id);
    void setGameState(const QString& id, BoardRecord record);
    void saveGameState(const QString& id);
    // The theme chosen for the current game; empty when it has no record.
    QString currentThemeId();
    void setCurrentThemeId(const QString& theme);

    // The sound switch of the game.
    bool soundOn() const;
    void toggleSound();

signals:
    void progressUpdate();

private:
    struct Progress {
        int coins = 0;
        QStringList purchasedItems;
        std::vector<PurchaseProgress> purchaseInProgress;
        QString currentGameId;
    };
    const Progress& progress() const;
    Progress& progress();
    void save();

    StoredSettings& m_stored;
    mutable std::optional<Progress> m_progress;
    std::map<QString, BoardRecord> m_records;
};

// The JSON forms, for the store and for tests.
QString toJson(const BoardRecord& record);
std::optional<BoardRecord> boardFromJson(const QString& text);

} // namespace lurova::numbers
