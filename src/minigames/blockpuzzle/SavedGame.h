// The unfinished game that the block puzzle keeps while the app is in the background, as an XML document
// built from the shipped board template, so that a game the system killed can go on next time.
#pragma once

#include "minigames/blockpuzzle/Rules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lurova::blockpuzzle {

struct PlacedBomb {
    int rowID = 0;
    int columnID = 0;
    int bombCounter = 0;
};

struct PreviousSessionData {
    GameMode currentMode = GameMode::CLASSIC;
    QStringList blockGridInfo; // one "5,5,-1,..." text per row, top row first
    QString shapeInfo;
    int score = 0;
    int totalRescueDone = 0;
    int totalFreeRescueDone = 0;
    std::vector<PlacedBomb> placedBombInfo;
    int remainingTime = 0;
    int movesCount = 0;
};

// The largest board a stored game may claim; anything beyond is taken for damage.
constexpr int kMaxSavedSide = 16;

// The stored-settings key of a mode's saved game.
QString progressKey(GameMode mode);

// Fills the template's elements from the game. Empty when the template is not a document with the elements.
QString saveGame(const QString& boardTemplate, const GamePlay& game);
// None when the text is empty, not a well-formed document, names no mode, or claims a board that cannot be.
std::optional<PreviousSessionData> readSavedGame(const QString& text);

// The game that a saved one continues, on the saved board size; the slots are left to `restoreSlots`.
std::unique_ptr<GamePlay> restoredGame(const PreviousSessionData& saved, GameMode mode, Random& random);
void restoreSlots(GamePlay& game, const QString& shapeInfo);

} // namespace lurova::blockpuzzle
