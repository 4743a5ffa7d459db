/*
 * Paints the scene with QPainter alone, with no depth buffer, so the order of drawing does the
 * layering: mat, shadow, then the visible faces of the die. Every world point goes through
 * project(), which applies one fixed camera fitted to the item's size. The pose is read afresh
 * from the manager's world at each paint, and the manager's moved signal asks for the repaint.
 */
#include "readings/dice/DieFigure.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace lurova {
namespace {

const QVector3D kEye(0, 4.9f, 6.3f);
const QVector3D kLookAt(0, 0.5f, 0);
// Unit length makes its dot product with a face normal the cosine of the angle between them.
const QVector3D kLight = QVector3D(-0.4f, 1, 0.6f).normalized();
constexpr float kFieldOfView = 40;

const QColor kGold(0xE8, 0xC1, 0x70);
const QColor kGoldLight(0xF5, 0xDB, 0x9B);
const QColor kFace(0x2A, 0x20, 0x52);
const QColor kMat(0x1B, 0x14, 0x38);

// Pips of each face on its unit square.
std::vector<QPointF> pips(int face)
{
    const double a = 0.26, m = 0.5, b = 0.74;
    switch (face) {
    case 1:
        return {{m, m}};
    case 2:
        return {{a, a}, {b, b}};
    case 3:
        return {{a, a}, {m, m}, {b, b}};
    case 4:
        return {{a, a}, {b, a}, {a, b}, {b, b}};
    case 5:
        return {{a, a}, {b, a}, {m, m}, {a, b}, {b, b}};
    default:
        return {{a, a}, {b, a}, {a, m}, {b, m}, {a, b}, {b, b}};
    }
}

// Two axes across a face, so that with its normal they make a right-handed frame.
std::pair<QVector3D, QVector3D> faceAxes(const QVector3D& normal)
{
    // The helper must not be parallel to the normal, or the cross product would vanish. For face
    // 1, normal (0, 1, 0), the helper is x, which gives u = (0, 0, 1) and v = (1, 0, 0).
    const QVector3D helper = std::abs(normal.y()) > 0.5f ? QVector3D(1, 0, 0) : QVector3D(0, 1, 0);
    const QVector3D u = QVector3D::crossProduct(helper, normal).normalized();
    const QVector3D v = QVector3D::crossProduct(normal, u);
    return {u, v};
}

} // namespace

DieFigure::DieFigure(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void DieFigure::setDice(DiceManager* dice)
{
    if (m_dice == dice)
        return;
    // Without this the former manager would go on asking for repaints. A null manager is allowed:
    // paint() then draws nothing.
    disconnect(m_moved);
    m_dice = dice;
    if (m_dice)
        m_moved = connect(m_dice, &DiceManager::moved, this, [this] { update(); });
    emit diceChanged();
    update();
}

QMatrix4x4 DieFigure::camera() const
{
    QMatrix4x4 projection;
    // An item not yet laid out has height 0; the ratio falls back to 1 instead of dividing by it.
    projection.perspective(kFieldOfView, height() > 0 ? static_cast<float>(width() / height()) : 1, 0.1f, 50);
    QMatrix4x4 view;
    view.lookAt(kEye, kLookAt, QVector3D(0, 1, 0));
    return projection * view;
}

QPointF DieFigure::project(const QVector3D& point) const
{
    // map() also divides by the perspective term, giving -1 to 1 across the view. On a 400 by 300
    // item (0, 0) lands at (200, 150) and (1, 1) at (400, 0), since y turns over.
    const QVector3D device = camera().map(point);
    return {(device.x() + 1) / 2 * width(), (1 - device.y()) / 2 * height()};
}

void DieFigure::paint(QPainter* painter)
{
    if (!m_dice)
        return;
    painter->setRenderHint(QPainter::Antialiasing);

    // The mat, with a gold border and an inner line.
    const auto matQuad = [this](float inset) {
        const float w = DiceWorld::kMatHalfWidth - inset, d = DiceWorld::kMatHalfDepth - inset;
        return QPolygonF{project({-w, 0, -d}), project({w, 0, -d}), project({w, 0, d}), project({-w, 0, d})};
    };
    const QPolygonF mat = matQuad(0);
    // Corners 0 and 3 are the far left and near left, so the felt brightens towards the viewer.
    QLinearGradient felt(mat[0], mat[3]);
    felt.setColorAt(0, kMat.darker(140));
    felt.setColorAt(1, QColor(0x3B, 0x2A, 0x78));
    painter->setPen(QPen(kGold, 2.5));
    painter->setBrush(felt);
    painter->drawPolygon(mat);
    painter->setPen(QPen(QColor(0xE8, 0xC1, 0x70, 90), 1.2, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(matQuad(0.25f));

    const DiceWorld& world = m_dice->world();
    const QMatrix4x4 turned = world.transform();
    const QVector3D centre = world.position();

    // The shadow: a soft disc on the mat that shrinks and fades as the die rises.
    const float lift = std::max(0.0f, centre.y() - DiceWorld::kHalfEdge);
    // Lying flat, the die's corners are 0.71 from its centre, so a radius of 0.8 shows round them.
    // One metre up, the radius is 0.8 / 1.35, about 0.59, and the alpha falls from 150 to 75.
    const float radius = 0.8f / (1 + lift * 0.35f);
    QPolygonF shadow;
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 2 * std::numbers::pi / 24;
        shadow << project({centre.x() + radius * static_cast<float>(std::cos(angle)), 0.001f,
                           centre.z() + radius * static_cast<float>(std::sin(angle))});
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(5, 3, 13, static_cast<int>(150 / (1 + lift))));
    painter->drawPolygon(shadow);

    // The faces that look towards the eye, the farthest first.
    struct Face {
        int number;
        QPolygonF quad;
        float distance;
        float light;
    };
    std::vector<Face> faces;
    const float h = DiceWorld::kHalfEdge;
    for (int number = 1; number <= 6; ++number) {
        const QVector3D normal = DiceWorld::faceNormal(number);
        const auto [u, v] = faceAxes(normal);
        const QVector3D middle = turned.map(normal * h);
        const QVector3D worldNormal = turned.mapVector(normal).normalized();
        // Perspective makes the test depend on the face's place, not just its direction. For an
        // unturned die in the middle, face 1 gives 3.9 and is kept, while face 3 gives -0.5 and is
        // left out.
        if (QVector3D::dotProduct(worldNormal, kEye - middle) <= 0)
            continue;
        QPolygonF quad;
        // The corners run in the same order as those of the unit square below; another order would
        // mirror or twist the pips.
        for (const auto& [su, sv] :
             std::array<std::pair<float, float>, 4>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}})
            quad << project(turned.map(normal * h + u * (su * h) + v * (sv * h)));
        faces.push_back({number, quad, (kEye - middle).length(),
                         std::clamp(QVector3D::dotProduct(worldNormal, kLight), 0.0f, 1.0f)});
    }
    std::sort(faces.begin(), faces.end(),
              [](const Face& a, const Face& b) { return a.distance > b.distance; });

    const QPolygonF unit{QPointF(0, 0), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)};
    for (const Face& face : faces) {
        QTransform map;
        // A face seen almost edge-on can collapse to a line, for which no map exists.
        if (!QTransform::quadToQuad(unit, face.quad, map))
            continue;
        painter->save();
        // Combining with the present transform keeps the scaling the painter came with; save and
        // restore stop the maps of the faces from piling up.
        painter->setTransform(map, true);
        const QColor base = kFace.lighter(100 + static_cast<int>(face.light * 90));
        QLinearGradient shade(0, 0, 1, 1);
        shade.setColorAt(0, base.lighter(115));
        shade.setColorAt(1, base.darker(115));
        QPen edge(kGold, 0.035);
        // The width is in units of the face, so it must scale with the map; a cosmetic pen would
        // take 0.035 as pixels.
        edge.setCosmetic(false);
        painter->setPen(edge);
        painter->setBrush(shade);
        // The inset of 0.02 is more than half the pen's width, 0.0175, so the outline stays inside
        // its own face.
        painter->drawRoundedRect(QRectF(0.02, 0.02, 0.96, 0.96), 0.14, 0.14);
        painter->setPen(Qt::NoPen);
        painter->setBrush(face.number == 1 ? kGoldLight : kGold);
        const double pip = face.number == 1 ? 0.2 : 0.15;
        for (const QPointF& at : pips(face.number))
            painter->drawEllipse(at, pip / 2, pip / 2);
        painter->restore();
    }
}

} // namespace lurova
