// The runner as the chat hosts it: a run from the launch to the first obstacle it touches, steered by holding
// a half of the game or with the arrow keys, then the report with the score truncated to a whole number. The
// view draws the track in perspective from what this offers.
#pragma once

#include "minigames/host/GameHost.h"
#include "minigames/runner/RunnerRules.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lurova {
class Audio;
class FrameLoop;
class StoredSettings;
} // namespace lurova

namespace lurova::runner {

class RunnerGame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(lurova::minigames::GameHost* host READ host CONSTANT)
    Q_PROPERTY(double playerX READ playerX NOTIFY worldChanged)
    Q_PROPERTY(double distance READ distance NOTIFY worldChanged)
    Q_PROPERTY(double lean READ lean NOTIFY worldChanged)
    Q_PROPERTY(QVariantList obstacles READ obstacles NOTIFY worldChanged)
    Q_PROPERTY(int score READ score NOTIFY worldChanged)
    Q_PROPERTY(int best READ best NOTIFY bestChanged)
    Q_PROPERTY(bool over READ over NOTIFY worldChanged)
    Q_PROPERTY(double wall READ wall CONSTANT)
    Q_PROPERTY(double spawnAhead READ spawnAhead CONSTANT)

public:
    // How far behind the body the track is still drawn.
    static constexpr double kDrawnBehind = 5;

    RunnerGame(FrameLoop& loop, Random& random, Audio& audio, StoredSettings& stored,
               minigames::GameHost& host, QObject* parent = nullptr);
    ~RunnerGame() override;

    minigames::GameHost* host() const { return &m_host; }
    RunnerRules* rules() const { return m_rules.get(); }
    double playerX() const { return m_rules ? m_rules->playerX() : 0; }
    double distance() const { return m_rules ? -m_rules->playerZ() : 0; }
    double lean() const;
    QVariantList obstacles() const;
    int score() const { return m_rules ? static_cast<int>(m_rules->score()) : 0; }
    int best() const { return m_best; }
    bool over() const { return m_rules && m_rules->over(); }
    double wall() const { return RunnerRules::kWall; }
    double spawnAhead() const { return RunnerRules::kSpawnAhead; }

    // Holding a half of the game: the right half steers right; the middle itself counts as left.
    Q_INVOKABLE void hold(double x, double width);
    Q_INVOKABLE void letGo();
    // The horizontal keys, as an axis.
    Q_INVOKABLE void setKey(int direction, bool down);
    double input() const;

signals:
    void worldChanged();
    void bestChanged();

private:
    void start();
    void stop();
    void frame(double deltaTime);

    FrameLoop& m_loop;
    Random& m_random;
    Audio& m_audio;
    StoredSettings& m_stored;
    minigames::GameHost& m_host;
    std::unique_ptr<RunnerRules> m_rules;
    QMetaObject::Connection m_frames;
    int m_best = 0;
    bool m_held = false;
    double m_heldSide = 0;
    bool m_left = false;
    bool m_right = false;
};

} // namespace lurova::runner
