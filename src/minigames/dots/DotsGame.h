// The dots game as the chat hosts it: a move is drawn with the pointer (or the keys), taken away, the dots
// fall and the top refills; each move hands its size to the chat, and after the last one the game reports its
// score. The steps are paced here on the frame loop; the view draws the dots, the line and the counters.
#pragma once

#include "minigames/dots/DotsRules.h"
#include "minigames/host/GameHost.h"
#include "platform/Routine.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {
class Audio;
class FrameLoop;
} // namespace lurova

namespace lurova::dots {

class DotsGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::minigames::GameHost* host READ host CONSTANT)
    Q_PROPERTY(int rows READ rows CONSTANT)
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(QVariantList dots READ dots NOTIFY dotsChanged)
    Q_PROPERTY(QVariantList line READ line NOTIFY selectionChanged)
    Q_PROPERTY(int lineColour READ lineColour NOTIFY selectionChanged)
    Q_PROPERTY(int moves READ moves NOTIFY countersChanged)
    Q_PROPERTY(int shownScore READ shownScore NOTIFY countersChanged)
    Q_PROPERTY(int preview READ preview NOTIFY countersChanged)
    Q_PROPERTY(bool selecting READ selecting NOTIFY selectionChanged)
    Q_PROPERTY(int cursorColumn READ cursorColumn NOTIFY cursorChanged)
    Q_PROPERTY(int cursorRow READ cursorRow NOTIFY cursorChanged)
    Q_PROPERTY(bool cursorShown READ cursorShown NOTIFY cursorChanged)

public:
    static constexpr double kShrink = 0.25;
    static constexpr double kStepWait = 0.4;
    static constexpr double kFall = 0.4;
    static constexpr double kFallCheck = 0.05;
    static constexpr double kScoreCount = 1;
    static constexpr double kPreviewCount = 0.5;
    // A pointer counts as over a dot within this share of a cell from its centre.
    static constexpr double kDotReach = 0.42;

    DotsGame(FrameLoop& loop, Random& random, Audio& audio, minigames::GameHost& host,
             QObject* parent = nullptr);
    ~DotsGame() override;

    minigames::GameHost* host() const { return &m_host; }
    DotsRules* rules() const { return m_rules.get(); }
    int rows() const { return DotsRules::kRows; }
    int columns() const { return DotsRules::kColumns; }
    QVariantList dots() const;
    QVariantList line() const;
    int lineColour() const { return m_rules ? m_rules->lineColour() : 0; }
    int moves() const { return m_rules ? m_rules->movesAvailable() : 0; }
    int score() const { return m_rules ? m_rules->score() : 0; }
    int shownScore() const { return m_shownScore; }
    int preview() const { return m_preview; }
    bool selecting() const { return m_selecting && m_host.playing(); }
    int cursorColumn() const { return m_cursor.column; }
    int cursorRow() const { return m_cursor.row; }
    bool cursorShown() const { return m_cursorShown; }

    // The pointer in grid units: column and row from the bottom left cell's centre.
    Q_INVOKABLE void press(double column, double row);
    Q_INVOKABLE void move(double column, double row);
    Q_INVOKABLE void release();
    // The keys: arrows (and the corners of the number pad for diagonals) move the cursor, and draw while the
    // line is held; Space takes hold and lets go.
    Q_INVOKABLE void step(int columns, int rows);
    Q_INVOKABLE void toggleHold();

signals:
    void dotsChanged();
    void selectionChanged();
    void countersChanged();
    void cursorChanged();

private:
    struct Look {
        double scale = 1;
        double drop = 0; // cells above its place, while it falls
    };

    void start();
    void stop();
    void pointAt(double column, double row);
    void touch(Cell cell);
    Routine play();
    Routine countScore(int from, int to);
    Routine countPreview(int to);
    Routine animate(double duration, std::vector<Cell> cells, double fromScale, double toScale);
    Routine animateFalls(std::vector<Fall> falls);

    FrameLoop& m_loop;
    Random& m_random;
    Audio& m_audio;
    minigames::GameHost& m_host;
    std::unique_ptr<DotsRules> m_rules;
    std::vector<Look> m_looks;
    bool m_selecting = false;
    bool m_held = false;
    bool m_chosen = false;
    int m_shownScore = 0;
    int m_preview = 0;
    Cell m_cursor{0, 0};
    bool m_cursorShown = false;

    RoutineGroup m_animations;
    RoutineSlot m_scoreCount;
    RoutineSlot m_previewCount;
    RoutineSlot m_game;
};

} // namespace lurova::dots
