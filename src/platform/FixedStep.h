// Turns frames of any length into exactly 60 steps a second, for rules that are given per step.
#pragma once

namespace lurova {

class FixedStep {
public:
    static constexpr double kSeconds = 1.0 / 60;

    // How many steps fall into a frame of this length.
    int advance(double deltaTime)
    {
        m_owed += deltaTime;
        const int steps = static_cast<int>(m_owed / kSeconds + 1e-6);
        m_owed -= steps * kSeconds;
        return steps;
    }

private:
    double m_owed = 0;
};

} // namespace lurova
