// The natal wheel as a picture: the twelve signs around, the planets at their degrees, the houses from the
// rising degree on the left, and the main aspects across the middle. Drawn without fonts, so that a server
// with no display draws it too.
#pragma once

#include "server/astrology/Ephemeris.h"

#include <QByteArray>
#include <QColor>

#include <vector>

namespace lurova::server::astrology {

struct WheelColors {
    QColor planet{0xF5, 0x7C, 0x00};
    QColor innerCircle{0xFC, 0xFF, 0x96};
    QColor signIcon{Qt::red};
    QColor signBackground{Qt::white};
};

// A PNG of `size` × `size` pixels.
QByteArray drawWheel(const std::vector<BodyPosition>& bodies, double ascendant, const WheelColors& colors,
                     int size);

} // namespace lurova::server::astrology
