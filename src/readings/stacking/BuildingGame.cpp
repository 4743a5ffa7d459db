/*
 * Plays the stacking game as a loop of fixed steps. open picks the variant and resets the tower,
 * step slides the current block and turns a tap into CreateNew, and CreateNew cuts the block,
 * stores it and raises the next one. A win or a loss goes through GoToMod to the session, whose
 * close handler stops the ticker. The falling pieces and flashes run beside this as fade routines,
 * tied to their entries by id.
 */
#include "readings/stacking/BuildingGame.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace lurova {
namespace {

const QString kVariantVariable = QStringLiteral("building game mod");
constexpr double kPieceSeconds = 0.5;

} // namespace

BuildingGame::BuildingGame(FrameLoop& loop, Audio& audio, PanelChat chat, BuildingGameData data,
                           QObject* parent)
    : QObject(parent), m_loop(loop), m_audio(audio), m_data(std::move(data)),
      m_session(loop, std::move(chat), PanelSession::Kind::wholeScreen),
      m_ticker(loop, [this](double seconds) { step(seconds); })
{
    // However the session comes to close, the steps end here and the view is told.
    m_session.setOnClose([this] {
        m_ticker.stop();
        emit openChanged();
    });
}

BuildingGame::~BuildingGame() = default;

double BuildingGame::SetPos(int position)
{
    switch (position) {
    case 0:
        return kTopY;
    case 1:
        return kCenterY;
    default:
        return kBottomY;
    }
}

void BuildingGame::open(const OnlineSohbetData&)
{
    // Comes first, since the variant is chosen from the session's chat below.
    m_session.open();
    // A fresh tower from the base block; what the last game left goes.
    m_fades.stop();
    // The fades are stopped before this, so none goes on running for a piece of the old game.
    m_tower.clear();
    m_pieces.clear();
    m_gameMod = chooseVariant(m_session.chat(), kVariantVariable, m_data.gameModes,
                              &BuildingGameData::BuildingGameMod::gameMod);
    m_current = Block{0, SetPos(static_cast<int>(m_gameMod.startPosition)), m_gameMod.startWidth};
    m_targetY = SetPos(static_cast<int>(m_gameMod.winPosition));
    // A positive speed sends the first block to the right from x = 0.
    m_speed = m_currentSpeed = m_gameMod.speed;
    m_inputTimer = 0;
    // pointerDown sets this even while the game is closed; such a tap must not place the first
    // block.
    m_pressed = false;
    emit openChanged();
    emit blocksChanged();
    emit piecesChanged();
    m_ticker.start();
}

void BuildingGame::step(double seconds)
{
    if (m_inputTimer > 0)
        m_inputTimer -= seconds;
    // The tap is used up whether or not it counts: one made during the delay is dropped, not kept
    // for later.
    const bool pressed = std::exchange(m_pressed, false);
    if (pressed && m_inputTimer <= 0) {
        CreateNew();
        if (!isOpen())
            return;
    }
    // The direction is set from the side that was passed, not flipped, so a block still outside on
    // the next step is not turned back again. A block 400 wide turns once x is above 100.
    if (m_current.x > kCanvasWidth - m_current.width)
        m_currentSpeed = -m_speed;
    else if (m_current.x < 0)
        m_currentSpeed = m_speed;
    m_current.x += m_currentSpeed * seconds;
    emit blocksChanged();
}

void BuildingGame::CreateNew()
{
    m_inputTimer = inputDelay;
    const double faster = 1 + m_gameMod.placementSpeedMult;
    // The increase compounds: 25 becomes 27.5, then 30.25 at a multiplier of 0.1. Both values
    // grow, as one holds the size of the speed and the other its direction too.
    m_speed *= faster;
    m_currentSpeed *= faster;

    // The first block is set down where it happens to be: it is measured against itself.
    const Block below = m_tower.empty() ? m_current : m_tower.back();
    // Block and support have the same width here, so the shift of the left edges is also the
    // overhang. With the support at 40 and the block at 70, both 400 wide, 30 is cut and 370
    // stays.
    const double diff = m_current.x - below.x;
    const bool perfect = std::abs(diff) <= m_gameMod.perfectPlacementTolerance;
    const double offset = perfect ? 0 : diff;
    const double width = m_current.width - std::abs(offset);
    // A block that misses entirely gets a negative width and loses here as well. Nothing has been
    // added to the tower yet.
    if (width < m_gameMod.minWidth) {
        m_audio.playEffect(QStringLiteral("stack-lose"));
        GoToMod(m_gameMod.loseMod);
        return;
    }
    m_current.width = width;

    Piece piece{m_current, perfect};
    // The flash starts a block above the placed block; a cut piece keeps only what overhung.
    if (perfect)
        piece.block.y += m_gameMod.singleHeight;
    else
        piece.block.width = std::min(std::abs(offset), width);
    // Overhang on the left: a block at 10 over a support at 40 moves to 40, and its cut piece lies
    // at 10. On the right, a block at 70 stays there and the piece begins at 40 + 30 + 370 = 440.
    if (offset < 0) {
        m_current.x = below.x;
        piece.block.x = below.x - std::abs(offset);
    } else {
        m_current.x = below.x + std::abs(offset);
        if (!perfect)
            piece.block.x = below.x + std::abs(offset) + width;
    }
    piece.id = ++m_pieceCounter;
    m_pieces.push_back(piece);
    // The flash rises by a block, a cut piece falls by one, and both fade.
    m_fades.start(fade(piece.id, piece.block.y, perfect ? m_gameMod.singleHeight : -m_gameMod.singleHeight));
    m_audio.playEffect(perfect ? QStringLiteral("stack-perfect") : QStringLiteral("stack-fall"));
    m_audio.playEffect(QStringLiteral("stack-place"), 0.8);

    m_tower.push_back(m_current);
    // The next block keeps the x, the trimmed width and the direction of the one just placed.
    m_current.y += m_gameMod.singleHeight;
    emit blocksChanged();
    emit piecesChanged();
    // Tested on the next block's lower edge. From 110 with blocks of 75, nine placements reach 785
    // and the tenth 860, which passes a target of 820.
    if (m_current.y >= m_targetY) {
        m_audio.playEffect(QStringLiteral("stack-win"));
        GoToMod(m_gameMod.windMod);
    }
}

void BuildingGame::GoToMod(const QString& mod)
{
    m_session.handBack(mod);
}

// The pointer holds only until m_pieces next changes, so fade looks the piece up afresh each time;
// null means it is gone.
BuildingGame::Piece* BuildingGame::piece(int id)
{
    const auto found =
        std::find_if(m_pieces.begin(), m_pieces.end(), [id](const Piece& p) { return p.id == id; });
    return found == m_pieces.end() ? nullptr : &*found;
}

Routine BuildingGame::fade(int id, double fromY, double rise)
{
    // A cut piece starting at 185 with a rise of -75 is at 147.5 and half faded when t is 0.5.
    co_await m_loop.over(kPieceSeconds, [this, id, fromY, rise](double t) {
        if (Piece* moving = piece(id)) {
            moving->block.y = fromY + rise * t;
            moving->alpha = 1 - t;
            emit piecesChanged();
        }
    });
    // Removed by id, as other pieces may have come or gone during the fade and shifted the
    // positions.
    std::erase_if(m_pieces, [id](const Piece& p) { return p.id == id; });
    emit piecesChanged();
}

QVariantList BuildingGame::blocksForView() const
{
    QVariantList blocks;
    for (const Block& block : m_tower)
        blocks.append(QVariantMap{{"x", block.x}, {"y", block.y}, {"width", block.width}});
    // The moving block comes last, after the tower from the base up, and is left out once the game
    // has closed.
    if (isOpen())
        blocks.append(QVariantMap{{"x", m_current.x}, {"y", m_current.y}, {"width", m_current.width}});
    return blocks;
}

QVariantList BuildingGame::piecesForView() const
{
    QVariantList pieces;
    for (const Piece& piece : m_pieces)
        pieces.append(QVariantMap{{"x", piece.block.x},
                                  {"y", piece.block.y},
                                  {"width", piece.block.width},
                                  {"perfect", piece.perfect},
                                  {"alpha", piece.alpha}});
    return pieces;
}

} // namespace lurova
