// The stacking game: a block slides to and fro, and each tap sets it down on the one below. What overhangs
// is cut off and falls away, so the tower narrows; a placement within a tolerance is perfect and keeps the
// whole width, and every placement speeds the blocks up. Reaching the target line wins, a block narrower than
// the least allowed loses; each hands its own mode back to the chat, which waits meanwhile.
//
// Positions are in the panel's y-up space: x is a block's left edge across the canvas, y its lower edge, up
// from the foot of the canvas.
#pragma once

#include "chat/Activity.h"
#include "platform/Routine.h"
#include "readings/panels/FixedTicker.h"
#include "readings/panels/PanelSession.h"
#include "readings/stacking/BuildingGameData.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace lurova {

class Audio;
class FrameLoop;

class BuildingGame : public QObject, public Activity {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QVariantList blocks READ blocksForView NOTIFY blocksChanged)
    Q_PROPERTY(QVariantList pieces READ piecesForView NOTIFY piecesChanged)
    Q_PROPERTY(double targetY READ targetY NOTIFY openChanged)
    Q_PROPERTY(double blockHeight READ blockHeight NOTIFY openChanged)
    Q_PROPERTY(QString color READ color NOTIFY openChanged)
    Q_PROPERTY(QString failColor READ failColor NOTIFY openChanged)
    Q_PROPERTY(QString perfectColor READ perfectColor NOTIFY openChanged)
    Q_PROPERTY(int placed READ placedCount NOTIFY blocksChanged)
    Q_PROPERTY(double groundY READ groundY CONSTANT)

public:
    static constexpr double kCanvasWidth = 500;
    // The three reference heights.
    static constexpr double kTopY = 820;
    static constexpr double kCenterY = 520;
    static constexpr double kBottomY = 110;
    // Seconds between taps that count.
    static constexpr double inputDelay = 0.25;

    struct Block {
        double x = 0;
        double y = 0;
        double width = 0;
    };
    // A cut-off piece falling away, or the flash of a perfect placement.
    struct Piece {
        Block block;
        bool perfect = false;
        double alpha = 1;
        int id = 0;
    };

    BuildingGame(FrameLoop& loop, Audio& audio, PanelChat chat, BuildingGameData data,
                 QObject* parent = nullptr);
    ~BuildingGame() override;

    bool claims(const QString& mod) const override { return m_data.IsGameMode(mod); }
    void open(const OnlineSohbetData& chat) override;

    // The primary pointer went down, anywhere on the panel; the next step places the block if it may.
    Q_INVOKABLE void pointerDown() { m_pressed = true; }
    // Places the moving block.
    void CreateNew();
    // Puts the moving block at a left edge, for a player that aims by position rather than by timing.
    void setMovingX(double x) { m_current.x = x; }
    // The y of a reference height: top (0), centre (1) or bottom (2 and any other).
    static double SetPos(int position);

    bool isOpen() const { return m_session.isOpen(); }
    const std::vector<Block>& tower() const { return m_tower; }
    const Block& moving() const { return m_current; }
    const std::vector<Piece>& pieces() const { return m_pieces; }
    double speed() const { return m_speed; }
    double currentSpeed() const { return m_currentSpeed; }
    double targetY() const { return m_targetY; }
    double groundY() const { return kBottomY; }
    double blockHeight() const { return m_gameMod.singleHeight; }
    QString color() const { return m_gameMod.color; }
    QString failColor() const { return m_gameMod.failColror; }
    QString perfectColor() const { return m_gameMod.perfectColor; }
    int placedCount() const { return static_cast<int>(m_tower.size()); }
    const BuildingGameData::BuildingGameMod& variant() const { return m_gameMod; }
    QVariantList blocksForView() const;
    QVariantList piecesForView() const;

signals:
    void openChanged();
    void blocksChanged();
    void piecesChanged();

private:
    void step(double seconds);
    void GoToMod(const QString& mod);
    Routine fade(int id, double fromY, double rise);
    Piece* piece(int id);

    FrameLoop& m_loop;
    Audio& m_audio;
    BuildingGameData m_data;
    BuildingGameData::BuildingGameMod m_gameMod;
    // The placed blocks, from the base up, and the one that slides above them.
    std::vector<Block> m_tower;
    Block m_current;
    std::vector<Piece> m_pieces;
    double m_targetY = kTopY;
    double m_speed = 5;
    double m_currentSpeed = 0;
    double m_inputTimer = 0;
    bool m_pressed = false;
    int m_pieceCounter = 0;

    PanelSession m_session;
    FixedTicker m_ticker;
    RoutineGroup m_fades;
};

} // namespace lurova
