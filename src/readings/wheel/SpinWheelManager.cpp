/*
 * Lays out a wheel of weighted slices, draws a winner and turns the wheel until that slice stands
 * at the top. AutoGenerateSpin turns the items into slices and sets itemDegree, which Spin needs,
 * so it must run after a change of the items. Spin settles the result before anything moves; the
 * ticker then calls step, and turn runs a fast phase and a slowing one until the target angle is
 * reached. rotationSpin runs from 0 down towards -360 in either sense of turning, and the sign is
 * applied just to the angle shown. Signals tell the view what to read again.
 */
#include "readings/wheel/SpinWheelManager.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"

#include <QColor>
#include <QDebug>
#include <QVariantMap>

#include <cmath>
#include <numeric>

namespace lurova {
namespace {

// The flap's greatest swing to either side, in degrees.
constexpr double kFlapSwing = 45;

// A rectangle hung at `anchor` in a frame turned by `rotation`, sized around `pivot`.
SpinWheelManager::Rect placed(QPointF anchor, double rotation, QPointF pivot, double width, double height)
{
    SpinWheelManager::Rect rect;
    rect.anchor = anchor;
    rect.rotation = rotation;
    rect.pivot = pivot;
    SpinWheelManager::SetRectSize(rect, width, height);
    return rect;
}

// A rectangle as the view places it: its box from the disc's centre with y down, and its frame's turn
// clockwise.
QVariantMap forView(const SpinWheelManager::Rect& rect)
{
    // The top edge in the wheel's frame is offsetMax.y, and the view wants it negated: an anchor y
    // of 100 with an offsetMax y of 10 gives a y of -110.
    return QVariantMap{{"x", rect.anchor.x() + rect.offsetMin.x()},
                       {"y", -(rect.anchor.y() + rect.offsetMax.y())},
                       {"width", rect.width()},
                       {"height", rect.height()},
                       {"rotation", -rect.rotation}};
}

QString randomOpaqueColor(Random& random)
{
    // Three separate draws keep the order red, green, blue; as arguments of one call their order
    // would be unspecified, and the same random sequence could give other colours.
    const double red = random.unit(), green = random.unit(), blue = random.unit();
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue))
        .name();
}

} // namespace

// The ticker calls step through the virtual function, so a derived class sees each tick before the
// base class turns the wheel.
SpinWheelManager::SpinWheelManager(FrameLoop& loop, Random& random, Audio& audio,
                                   std::function<bool()> turkish, QObject* parent)
    : QObject(parent), m_loop(loop), m_random(random), m_audio(audio), m_turkish(std::move(turkish)),
      m_ticker(loop, [this](double seconds) { step(seconds); })
{}

SpinWheelManager::~SpinWheelManager() = default;

void SpinWheelManager::OnSpinButtonClick()
{
    if (!IsWheelSpinning())
        Spin();
}

// The three checks come before any change, so a refused spin leaves the wheel as it was.
void SpinWheelManager::Spin()
{
    const int count = static_cast<int>(items.size());
    if (count < 3) {
        qWarning().noquote() << "Minimum Items Count Is 3.";
        return;
    }
    // The fast phase ends when the count of full turns equals spinRounds - 2. The count is first
    // compared at 1, so fewer than 3 rounds would never meet it.
    if (spinRounds < 3) {
        qWarning().noquote() << "Minimum Spin Count Is 3.";
        return;
    }
    // At zero speed the wheel would not move, and the slowing phase needs a positive least speed
    // to reach its target.
    if (spinSpeed <= 0 || minSpinSpeed <= 0) {
        qWarning().noquote() << "Negative speed or 0 value will not work.";
        return;
    }
    fadeFlare(backgroundFlareSpinColor);
    setStartButtonEnabled(false);
    // A spin starts from the top, wherever a drag left the wheel.
    setWheelAngle(0);
    m_handleAngle = 0;
    mSpinCount = 0;
    rotationSpin = 0;

    const int draw = m_random.integer(0, 1000);
    const int total = std::accumulate(items.begin(), items.end(), 0,
                                      [](int sum, const SpinItem& item) { return sum + item.chance; });
    // The chances are scaled to a sum of 1000. Chances of 1, 1 and 2 give a share of 250 and upper
    // bounds of 250, 500 and 1000, so a draw of 600 picks index 2. The total must not be 0, which
    // AutoGenerateSpin sees to by raising chances that are all zero.
    const double share = 1000.0 / total;
    // The last slice stands in when the running sum does not exceed the draw, as with a draw of
    // 1000 against a sum of 1000.
    int pick = count - 1;
    double running = 0;
    for (int i = 0; i < count; ++i) {
        running += share * items[i].chance;
        if (running > draw) {
            pick = i;
            break;
        }
    }
    // Turning the other way, the mirrored slice stops at the top; it is the same item.
    selectedItem = reverseWheelRotation ? count - 1 - pick : pick;
    // The target is the middle of the slice. With 4 slices of 90 degrees and selectedItem 1 it is
    // -45 - 90 = -135, and slice 1 covers 90 to 180 degrees from the top.
    finalRotation = -(itemDegree * 0.5) - itemDegree * selectedItem;
    // With the flag cleared, the first pin ticks as soon as the wheel starts.
    tickSFXPlayed = false;
    isSpinning = true;
    isSpinningFianl = false;
    emit stateChanged();
}

void SpinWheelManager::step(double seconds)
{
    beforeTurning();
    turn(seconds);
}

// Moves the wheel by one step. At 5 rounds it makes 3 turns at full speed, then 2 more while
// slowing, then the part turn to finalRotation. When neither phase is on, it does nothing.
void SpinWheelManager::turn(double seconds)
{
    const double sense = reverseWheelRotation ? -1 : 1;
    if (isSpinning) {
        rotationSpin -= spinSpeed * seconds;
        if (rotationSpin <= -360) {
            // Adding a turn keeps the remainder: -365 becomes -5.
            rotationSpin += 360;
            ++mSpinCount;
            if (mSpinCount == spinRounds - 2) {
                // The overshoot is dropped here, so the slowing phase starts from exactly 0 with
                // nothing covered.
                rotationSpin = 0;
                isSpinning = false;
                isSpinningFianl = true;
                mFinalSpinSpeed = spinSpeed;
            }
        }
        setWheelAngle(sense * rotationSpin);
        AdjustHandleRotation();
    } else if (isSpinningFianl) {
        // The degrees turned since the slowing began, across the wraps at -360. They start at 0
        // and reach the whole when rotationSpin arrives at finalRotation.
        const double covered = 360.0 * (mSpinCount - spinRounds + 2) - rotationSpin;
        const double whole = 720 - finalRotation;
        // The speed falls in a straight line with the angle covered, not with time. From 500 to
        // 100 over a whole of 855 degrees, it is 300 after 427.5.
        mFinalSpinSpeed = minSpinSpeed + (spinSpeed - minSpinSpeed) * (1 - covered / whole);
        rotationSpin -= mFinalSpinSpeed * seconds;
        if (mSpinCount < spinRounds) {
            if (rotationSpin <= -360) {
                rotationSpin += 360;
                ++mSpinCount;
            }
        } else if (rotationSpin <= finalRotation) {
            // The wheel counts as stopped before OnFinishedSpin runs, so a handler finds it ready.
            // The angle is not pulled back to finalRotation, and may rest up to one step past it.
            isSpinningFianl = false;
            setWheelAngle(sense * rotationSpin);
            AdjustHandleRotation();
            emit stateChanged();
            OnFinishedSpin();
            return;
        }
        setWheelAngle(sense * rotationSpin);
        AdjustHandleRotation();
    }
}

// Swings the flap out and back once for each pin. With slices of 90 degrees it rises to 45 over
// the first 22.5 degrees, falls back to 0 by 45 and rests until the next pin.
void SpinWheelManager::AdjustHandleRotation()
{
    const double quarter = itemDegree / 4;
    // How far the wheel has turned since a pin last passed the top.
    double travelled = -std::fmod(rotationSpin, itemDegree);
    if (travelled > itemDegree / 2) {
        travelled = itemDegree / 2;
        // Past the middle of a slice the tick is armed again. Clamping to half a slice makes the
        // formula below give 0, the flap at rest.
        tickSFXPlayed = false;
    }
    const double sign = reverseHandleRotation ? -1 : 1;
    if (travelled > quarter) {
        m_handleAngle = sign * (kFlapSwing - kFlapSwing * (travelled - quarter) / quarter);
    } else {
        m_handleAngle = sign * kFlapSwing * travelled / quarter;
        // The flag limits the sound to one tick a pin, though several steps may fall within this
        // quarter.
        if (!tickSFXPlayed) {
            m_audio.playEffect(QStringLiteral("wheel-tick"), 0.7);
            tickSFXPlayed = true;
        }
    }
    // The caller has already sent this signal for the wheel's angle; this one carries the new flap
    // angle.
    emit turned();
}

void SpinWheelManager::OnFinishedSpin()
{
    const SpinItem& item = resultItem();
    const QString label = item.TextValue(m_turkish());
    qInfo().noquote() << "You have won, item : " + QString::number(selectedItem) +
                             (label.isEmpty() ? QString() : " ( " + label + " )");
    // A losing slice sends no won signal, plays no win sound and leaves the start button disabled.
    if (item.isLose) {
        fadeFlare(backgroundFlareLoseColor);
        return;
    }
    emit won();
    setStartButtonEnabled(true);
    m_audio.playEffect(QStringLiteral("wheel-win"));
    fadeFlare(backgroundFlareWinColor);
}

// Undoes the mirroring that Spin applied: with 4 slices, pick 0 in reverse is stored as 3 and read
// back as 4 - 1 - 3 = 0. reverseWheelRotation must therefore stay unchanged between Spin and this
// call.
const SpinItem& SpinWheelManager::resultItem() const
{
    const int count = static_cast<int>(items.size());
    return items[reverseWheelRotation ? count - 1 - selectedItem : selectedItem];
}

// Too few items or a negative chance end the call before the slices are cleared, so the earlier
// layout stays.
void SpinWheelManager::AutoGenerateSpin()
{
    const int count = static_cast<int>(items.size());
    if (count < 3) {
        qWarning().noquote() << "Minimum Items Count Is 3.";
        return;
    }
    for (SpinItem& item : items) {
        if (item.chance < 0) {
            qWarning().noquote() << "Items chance can't be negative.";
            return;
        }
        QColor color(item.color);
        if (!randomColor && color.alpha() == 0) {
            // An authored colour with zero alpha would draw an invisible slice, so it is made
            // opaque: #00ff0000 becomes #ffff0000.
            color.setAlpha(255);
            item.color = color.name(QColor::HexArgb);
        }
    }
    if (std::all_of(items.begin(), items.end(), [](const SpinItem& item) { return item.chance == 0; }))
        for (SpinItem& item : items)
            item.chance = 1;

    itemDegree = 360.0 / count;
    m_slices.clear();
    const QPointF centre(0.5, 0.5);
    for (int i = 0; i < count; ++i) {
        const SpinItem& item = items[i];
        const QString label = item.TextValue(m_turkish());
        // A random colour is drawn for this layout and not stored in the item, so the next layout
        // may colour the same item differently. An empty label becomes "item 0", "item 1" and so
        // on.
        Slice slice{itemDegree * i, itemDegree, randomColor ? randomOpaqueColor(m_random) : item.color,
                    label.isEmpty() ? "item " + QString::number(i) : label,
                    item.icon.isEmpty() ? circleSprite : item.icon};
        // The disc picture is filled over one slice's share, turned so that it ends at the next border.
        slice.disc = placed({}, itemDegree * (i + 1), centre, kSliceSize, kSliceSize);
        // The separator is a line from the centre outwards, standing on the middle of its lower edge.
        slice.space = placed({}, itemDegree * i, QPointF(0.5, 0), spaceSize, kSpaceLength);
        // The pin sits on the slice's starting border, in line with the separator.
        slice.pin = placed({0, kPinDistance}, itemDegree * i, centre, kPinSize, kPinSize);
        // The content's frame points its x axis at the middle of the slice; the label's box is a unit that
        // its text overflows.
        const double middle = 90 + itemDegree * (i + 0.5);
        // Slices are measured from the top but the x axis points right, hence the extra 90. The
        // first of 4 slices has its middle at 90 + 45 = 135.
        slice.text = placed({itemsTextPosition, 0}, middle, centre, 1, 1);
        slice.image = placed({itemsIconPosition, 0}, middle, centre, itemsIconSize, itemsIconSize);
        m_slices.push_back(slice);
    }
    emit layoutChanged();
}

// The label is stored for the language in use at the time. The wheel goes back to 0 because the
// borders move when the slice size changes.
void SpinWheelManager::AddSlice(const QString& label, const QString& icon, int chance, const QString& color)
{
    SpinItem item;
    item.setTextValue(m_turkish(), label);
    item.icon = icon;
    item.chance = chance;
    item.color = color;
    items.push_back(item);
    rotationSpin = 0;
    setWheelAngle(0);
    AutoGenerateSpin();
}

void SpinWheelManager::RemoveSlice(int index)
{
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    items.erase(items.begin() + index);
    rotationSpin = 0;
    setWheelAngle(0);
    AutoGenerateSpin();
}

void SpinWheelManager::TestAddRandomSlice()
{
    // Picking from an empty list is avoided; the empty icon then falls back to circleSprite in the
    // layout.
    const QString icon = items.empty() ? QString() : m_random.pick(items).icon;
    AddSlice("test" + QString::number(m_random.integer(0, 1000)), icon, 1, randomOpaqueColor(m_random));
}

void SpinWheelManager::TestRemoveLastSlice()
{
    if (!items.empty())
        RemoveSlice(static_cast<int>(items.size()) - 1);
}

// Shares the change of size between the two corners so that the pivot point stays where it is.
// Growing from nothing to 4 by 100 around (0.5, 0) moves offsetMin by (-2, 0) and offsetMax by (2,
// 100).
void SpinWheelManager::SetRectSize(Rect& rect, double width, double height)
{
    const double wider = width - rect.width();
    const double taller = height - rect.height();
    rect.offsetMin -= QPointF(wider * rect.pivot.x(), taller * rect.pivot.y());
    rect.offsetMax += QPointF(wider * (1 - rect.pivot.x()), taller * (1 - rect.pivot.y()));
}

// Leaves rotationSpin alone, so it suits a wheel at rest; during a spin the next step would
// overwrite the turn.
void SpinWheelManager::turnBy(double degrees)
{
    setWheelAngle(m_wheelAngle + degrees);
}

void SpinWheelManager::setWheelAngle(double angle)
{
    m_wheelAngle = angle;
    emit turned();
}

void SpinWheelManager::setStartButtonEnabled(bool enabled)
{
    if (m_startButtonEnabled == enabled)
        return;
    m_startButtonEnabled = enabled;
    emit stateChanged();
}

void SpinWheelManager::fadeFlare(const QString& color)
{
    // The view eases the glow to its new colour over half a second.
    m_flareColor = color;
    emit flareChanged();
}

// The map's keys are what the view reads. "from" and "sweep" stay in the wheel's own degrees,
// while the rectangles go through forView and come out clockwise with y down.
QVariantList SpinWheelManager::slicesForView() const
{
    QVariantList slices;
    for (const Slice& slice : m_slices)
        slices.append(QVariantMap{{"from", slice.from},
                                  {"sweep", slice.sweep},
                                  {"color", slice.color},
                                  {"label", slice.label},
                                  {"icon", slice.icon},
                                  {"disc", forView(slice.disc)},
                                  {"space", forView(slice.space)},
                                  {"pin", forView(slice.pin)},
                                  {"text", forView(slice.text)},
                                  {"image", forView(slice.image)}});
    return slices;
}

} // namespace lurova

namespace lurova {

QVariantMap SpinWheelManager::lookForView() const
{
    // A nine-way anchor as Qt's horizontal and vertical alignments.
    const int anchor = static_cast<int>(itemsTextAlignment);
    // The lookup needs the anchors numbered 0 to 8, row by row from the top left. Anchor 5 gives 5
    // % 3 = 2, right, and 5 / 3 = 1, the middle row.
    const int horizontal[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    const int vertical[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return QVariantMap{{"hasItemSpace", hasItemSpace},
                       {"spaceSize", spaceSize},
                       {"spaceColor", spaceColor},
                       {"showText", generateItemsContent && generateItemsText},
                       {"textPosition", itemsTextPosition},
                       {"textColor", itemsTextColor},
                       {"textSize", itemsTextSize},
                       {"textHorizontal", horizontal[anchor % 3]},
                       {"textVertical", vertical[anchor / 3]},
                       {"hasOutline", itemsHasOutline},
                       {"outlineColor", itemsOutlineColor},
                       {"showIcon", generateItemsContent && generateItemsIcon},
                       {"iconPosition", itemsIconPosition},
                       {"iconSize", itemsIconSize}};
}

} // namespace lurova
