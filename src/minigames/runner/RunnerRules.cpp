#include "minigames/runner/RunnerRules.h"

#include <algorithm>
#include <cmath>

namespace lurova::runner {

RunnerRules::RunnerRules(Random& random) : m_random(random), m_pool(kPoolSize) {}

bool RunnerRules::advance(double deltaTime, double input)
{
    if (over() || deltaTime <= 0)
        return false;
    input = std::clamp(input, -1.0, 1.0);
    m_score += deltaTime * kScorePerSecond;
    m_frequency =
        std::clamp(m_frequency + kIncreaseRate * deltaTime, double(kStartFrequency), double(kMaxFrequency));

    // The body moves in fixed physics steps, however long the frame.
    bool wall = false;
    m_physicsTime += deltaTime;
    while (m_physicsTime >= kPhysicsStep && !over()) {
        m_physicsTime -= kPhysicsStep;
        wall = physicsStep(input) || wall;
    }

    // One obstacle, then a wait of one over the rate of that moment.
    m_untilSpawn -= deltaTime;
    while (m_untilSpawn <= 0 && !over()) {
        spawn(m_random.real(-kSpawnExtent, kSpawnExtent), m_z - kSpawnAhead);
        m_untilSpawn += 1 / m_frequency;
    }
    return wall;
}

bool RunnerRules::physicsStep(double input)
{
    m_vx += input * kHorizontalSpeed * kPhysicsStep;
    m_x += m_vx * kPhysicsStep;
    m_z -= kVerticalSpeed * kPhysicsStep;
    bool wall = false;
    const double limit = kWall - kPlayerRadius;
    if (std::abs(m_x) > limit) {
        // A wall takes the sideways speed; the body slides along it.
        m_x = std::copysign(limit, m_x);
        wall = std::abs(m_vx) > 0.5;
        m_vx = 0;
    }
    checkHits();
    return wall;
}

void RunnerRules::checkHits()
{
    for (Obstacle& obstacle : m_pool) {
        if (!obstacle.active)
            continue;
        const double reach = kObstacleHalf + kPlayerRadius;
        if (std::abs(obstacle.x - m_x) < reach && std::abs(obstacle.z - m_z) < reach) {
            // It counts once: the obstacle is spent.
            obstacle.active = false;
            m_health -= 1;
        }
    }
}

void RunnerRules::spawn(double x, double z)
{
    m_pool[m_index] = {x, z, true};
    m_index = (m_index + 1) % kPoolSize;
    ++m_spawned;
}

} // namespace lurova::runner
