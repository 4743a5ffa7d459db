// The runner's world without a window: the body runs forward on its own along the track (z falls as it goes),
// the user pushes it sideways with a force, so it drifts on and has to be caught, and the side walls stop it.
// Obstacles are placed ahead from a fixed pool at a rate that climbs from 2 to 10 a second; the score grows
// by 5 a second; the first obstacle it touches takes its one point of health.
#pragma once

#include "platform/Random.h"

#include <vector>

namespace lurova::runner {

struct Obstacle {
    double x = 0;
    double z = 0;
    bool active = false;
};

class RunnerRules {
public:
    static constexpr double kVerticalSpeed = 15;
    static constexpr double kHorizontalSpeed = 10;
    static constexpr double kPhysicsStep = 0.02;
    static constexpr double kScorePerSecond = 5;
    static constexpr int kStartFrequency = 2;
    static constexpr int kMaxFrequency = 10;
    static constexpr double kIncreaseRate = 0.2;
    static constexpr int kPoolSize = 20;
    // The track: the walls, where obstacles may stand, and how far ahead they appear: near enough that the
    // body reaches a copy before the pool takes it back, even at the top rate (20 copies at 10 a second
    // live 2 s; 24 units ahead are 1.6 s away).
    static constexpr double kWall = 4;
    static constexpr double kSpawnExtent = 3.3;
    static constexpr double kSpawnAhead = 24;
    static constexpr double kPlayerRadius = 0.45;
    static constexpr double kObstacleHalf = 0.7;
    static constexpr int kHealth = 1;

    static_assert(kSpawnAhead / kVerticalSpeed < double(kPoolSize) / kMaxFrequency,
                  "an obstacle must still stand when the body reaches it");

    explicit RunnerRules(Random& random);

    // One frame of play with the input of the moment (-1 … 1). True when the body touched the wall this
    // frame.
    bool advance(double deltaTime, double input);

    double playerX() const { return m_x; }
    double playerZ() const { return m_z; }
    double sidewaysSpeed() const { return m_vx; }
    double score() const { return m_score; }
    double frequency() const { return m_frequency; }
    int health() const { return m_health; }
    bool over() const { return m_health <= 0; }
    const std::vector<Obstacle>& obstacles() const { return m_pool; }
    int spawned() const { return m_spawned; }
    int poolIndex() const { return m_index; }

    // The copy at the pool's index goes to the position; the index wraps at the end of the pool.
    void spawn(double x, double z);

private:
    bool physicsStep(double input);
    void checkHits();

    Random& m_random;
    double m_x = 0;
    double m_z = 0;
    double m_vx = 0;
    double m_score = 0;
    double m_frequency = kStartFrequency;
    double m_untilSpawn = 0;
    double m_physicsTime = 0;
    int m_health = kHealth;
    std::vector<Obstacle> m_pool;
    int m_index = 0;
    int m_spawned = 0;
};

} // namespace lurova::runner
