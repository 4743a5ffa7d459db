// The curves that the panels' movements follow, over a progress from 0 to 1.
#pragma once

namespace lurova::easing {

inline double outQuad(double t)
{
    return 1 - (1 - t) * (1 - t);
}

// Overshoots a little and settles: the pop of a bubble that appears.
inline double backOut(double t)
{
    constexpr double kOvershoot = 1.70158;
    const double u = t - 1;
    return 1 + (kOvershoot + 1) * u * u * u + kOvershoot * u * u;
}

// Draws back a little before it goes: the pop of a bubble that leaves.
inline double backIn(double t)
{
    constexpr double kOvershoot = 1.70158;
    return (kOvershoot + 1) * t * t * t - kOvershoot * t * t;
}

inline double smoothstep(double t)
{
    return t * t * (3 - 2 * t);
}

inline double lerp(double from, double to, double t)
{
    return from + (to - from) * t;
}

} // namespace lurova::easing
