/*
 * Paints a natal wheel into a transparent image and returns it encoded as PNG. The picture is
 * built from back to front: the sign ring, the house ring, the aspect disc with its lines, then
 * the bodies, with later discs covering the middle of earlier ones. Wheel turns a longitude and a
 * radius into a pixel position for all of these layers, so they stay aligned. Lengths are scaled
 * from a 500-pixel design.
 */
#include "server/astrology/WheelChart.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace lurova::server::astrology {
namespace {

constexpr double kRadian = std::numbers::pi / 180;

// Fire, earth, air and water, in the order of the signs from Aries.
const QColor kElementTints[4] = {
    {0xF6, 0xD5, 0xC8}, {0xDD, 0xE8, 0xCF}, {0xDC, 0xE4, 0xF4}, {0xD6, 0xEC, 0xEE}};

struct Wheel {
    QPointF centre;
    double ascendant;

    // The rising degree sits at nine o'clock and the signs run anticlockwise from it.
    QPointF at(double longitude, double radius) const
    {
        // The ascendant itself gives 180 degrees, the left. A longitude 90 degrees further gives
        // 270, which lands at the bottom, because image y grows downward and the sine is negated.
        const double angle = (180 + (longitude - ascendant)) * kRadian;
        return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    }
};

// The old triangles of the elements: up for fire and air, down for earth and water, air and earth barred.
void drawElementMark(QPainter& painter, QPointF centre, double size, int element)
{
    const bool up = element == 0 || element == 2;
    // About the height of an equilateral triangle with side `size`.
    const double h = size * 0.87;
    // A negative y is above the centre, so the tip of an upward triangle is negative.
    const double tip = up ? -h / 2 : h / 2;
    QPainterPath path;
    path.moveTo(centre + QPointF(0, tip));
    path.lineTo(centre + QPointF(size / 2, -tip));
    path.lineTo(centre + QPointF(-size / 2, -tip));
    path.closeSubpath();
    painter.drawPath(path);
    if (element == 1 || element == 2)
        painter.drawLine(centre + QPointF(-size * 0.42, 0), centre + QPointF(size * 0.42, 0));
}

void drawBody(QPainter& painter, QPointF centre, double size, int index, const QColor& color)
{
    // Clears the brush left by the previous drawing, which would otherwise fill the Sun's ring.
    painter.setBrush(Qt::NoBrush);
    if (index == 0) {
        // The Sun: a ring with its centre.
        painter.drawEllipse(centre, size, size);
        painter.setBrush(color);
        painter.drawEllipse(centre, size / 4, size / 4);
        return;
    }
    if (index == 1) {
        // The Moon: a crescent.
        QPainterPath disc;
        disc.addEllipse(centre, size, size);
        QPainterPath bite;
        bite.addEllipse(centre + QPointF(size * 0.55, 0), size * 0.9, size * 0.9);
        painter.setBrush(color);
        // What is left of the disc once the overlapping circle to its right is cut away.
        painter.drawPath(disc.subtracted(bite));
        return;
    }
    // The others: discs that grow with distance from the Sun.
    const double radius = size * (0.45 + 0.06 * index);
    // Mercury, index 2, gets 0.57 of `size` and Pluto, index 9, gets 0.99.
    painter.setBrush(color);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

// `bodies` must come in the order of planets, since the index alone tells drawBody which shape to
// use. `size` must be positive: otherwise the image is null and the returned array stays empty.
QByteArray drawWheel(const std::vector<BodyPosition>& bodies, double ascendant, const WheelColors& colors,
                     int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // At a size of 1000 one unit is 2 pixels and the outer radius becomes 480.
    const double unit = size / 500.0;
    const Wheel wheel{{size / 2.0, size / 2.0}, ascendant};
    const double outer = 240 * unit;
    const double signInner = 200 * unit;
    const double houseInner = 175 * unit;
    const double inner = 120 * unit;
    const QColor line(0x3A, 0x2E, 0x5C);

    // The sign ring.
    painter.setPen(QPen(line, 1.5 * unit));
    painter.setBrush(colors.signBackground);
    painter.drawEllipse(wheel.centre, outer, outer);
    for (int sign = 0; sign < 12; ++sign) {
        QPainterPath sector;
        const double from = sign * 30.0;
        sector.moveTo(wheel.at(from, signInner));
        // Out along the outer edge and back along the inner one, in chords of 2 degrees. The step
        // divides 30 evenly, so neighbouring sectors meet exactly.
        for (double degree = from; degree <= from + 30; degree += 2)
            sector.lineTo(wheel.at(degree, outer));
        for (double degree = from + 30; degree >= from; degree -= 2)
            sector.lineTo(wheel.at(degree, signInner));
        sector.closeSubpath();
        QColor tint = kElementTints[sign % 4];
        tint.setAlphaF(0.55);
        painter.setBrush(tint);
        painter.drawPath(sector);
        // Keeps the thicker icon pen from outlining the next sector.
        painter.save();
        painter.setPen(QPen(colors.signIcon, 2 * unit));
        painter.setBrush(Qt::NoBrush);
        drawElementMark(painter, wheel.at(from + 15, (outer + signInner) / 2), 18 * unit, sign % 4);
        painter.restore();
    }

    // The house ring, equal houses from the rising degree; the four angles drawn heavier.
    painter.setBrush(colors.signBackground);
    // Covers the inside of the sign ring, and the next disc covers all but the rim of this one,
    // which leaves the house ring.
    painter.drawEllipse(wheel.centre, signInner, signInner);
    painter.setBrush(colors.innerCircle);
    painter.drawEllipse(wheel.centre, houseInner, houseInner);
    for (int house = 0; house < 12; ++house) {
        // Houses 0, 3, 6 and 9 start at the four angles, whose lines reach out to the rim. A cusp
        // beyond 360 does no harm, since Wheel::at only takes its sine and cosine.
        const double cusp = ascendant + house * 30;
        painter.setPen(QPen(line, (house % 3 == 0 ? 2.5 : 1) * unit));
        painter.drawLine(wheel.at(cusp, house % 3 == 0 ? outer : signInner), wheel.at(cusp, inner));
    }
    // These marks use the thin pen left by the last house, so they have to follow that loop. Every
    // tenth degree gets the longer mark.
    for (int degree = 0; degree < 360; degree += 5)
        painter.drawLine(wheel.at(degree, signInner),
                         wheel.at(degree, signInner - (degree % 10 ? 4 : 7) * unit));

    // The aspects: oppositions and squares in red, trines and sextiles in blue.
    painter.setBrush(colors.signBackground);
    painter.setPen(QPen(line, 1 * unit));
    // Drawn before the aspect lines, which it would otherwise hide.
    painter.drawEllipse(wheel.centre, inner, inner);
    struct Aspect {
        double angle;
        double orb;
        QColor color;
    };
    const Aspect aspects[] = {{180, 8, {0xD9, 0x3B, 0x3B}},
                              {90, 7, {0xD9, 0x3B, 0x3B}},
                              {120, 7, {0x3B, 0x6F, 0xD9}},
                              {60, 5, {0x3B, 0x6F, 0xD9}}};
    for (size_t a = 0; a < bodies.size(); ++a)
        for (size_t b = a + 1; b < bodies.size(); ++b) {
            // The shorter arc, from 0 to 180: longitudes 350 and 110 differ by 240, which becomes
            // 120, a trine.
            const double apart = std::abs(std::remainder(bodies[a].longitude - bodies[b].longitude, 360.0));
            // The ranges, such as 83 to 97 for a square and 113 to 127 for a trine, do not
            // overlap, so a pair gets at most one line.
            for (const Aspect& aspect : aspects)
                if (std::abs(apart - aspect.angle) <= aspect.orb) {
                    painter.setPen(QPen(aspect.color, 1.2 * unit));
                    painter.drawLine(wheel.at(bodies[a].longitude, inner),
                                     wheel.at(bodies[b].longitude, inner));
                }
        }

    // The planets, pushed outward when they crowd one degree.
    std::vector<double> placed;
    for (size_t index = 0; index < bodies.size(); ++index) {
        const double longitude = bodies[index].longitude;
        // Starts at 161.5 units and moves 16 units inward for each earlier body less than 6
        // degrees away. One neighbour gives 145.5; two give 129.5, which the floor of 130
        // replaces. Further neighbours share that floor.
        double radius = (houseInner + inner) / 2 + 14 * unit;
        for (double other : placed)
            if (std::abs(std::remainder(other - longitude, 360.0)) < 6)
                radius -= 16 * unit;
        radius = std::max(radius, inner + 10 * unit);
        placed.push_back(longitude);
        painter.setPen(QPen(colors.planet, 1 * unit));
        // Marks the body's degree at the edge of the ring. Crowding changes only the radius, never
        // the angle.
        painter.drawLine(wheel.at(longitude, houseInner), wheel.at(longitude, houseInner - 6 * unit));
        painter.setPen(QPen(colors.planet.darker(130), 1.5 * unit));
        drawBody(painter, wheel.at(longitude, radius), 7 * unit, static_cast<int>(index), colors.planet);
    }
    // Finishes painting before the image is encoded.
    painter.end();

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace lurova::server::astrology
