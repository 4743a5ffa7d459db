/*
 * Runs the spin wheel as a panel of the chat, on top of the base class that lays out and turns the
 * wheel. Opening loads the template's slices or the wheel the chat names, lays them out and starts
 * the ticker. Pointer calls just record what happened; step consumes them, feeds the drag manager
 * and then lets the base class turn the wheel. A finished spin and a chat that has left the
 * wheel's modes both end in StartExit, which either keeps the wheel or starts the exit routine.
 * m_isDestroyed marks a wheel that is leaving and blocks new spins and a second exit.
 */
#include "readings/wheel/LurovaSpinWheelManager.h"

#include "platform/FrameLoop.h"
#include "readings/panels/Variants.h"

#include <QDebug>
#include <QLineF>

namespace lurova {
namespace {

const QString kWheelVariable = QStringLiteral("wheel mod");
// The result delay serves twice after a spin: 1.25 s to show the result and 1.25 s for the exit,
// so the session ends 2.5 s after the stop.
constexpr double kResultDelay = 1.25;
constexpr double kLeaveDelay = 0.25;

// Four slices satisfy the base class's minimum of three, so the template can be spun as it is.
std::vector<SpinItem> templateItems()
{
    const std::pair<const char*, const char*> labels[] = {
        {"Aşk", "Love"}, {"Para", "Money"}, {"Şans", "Luck"}, {"Sağlık", "Health"}};
    std::vector<SpinItem> items;
    for (const auto& [turkish, english] : labels) {
        SpinItem item;
        item.text = QString::fromUtf8(turkish);
        item.textEn = QString::fromUtf8(english);
        item.gidilecekMod.mod = kDefaultHandBack;
        items.push_back(item);
    }
    return items;
}

} // namespace

LurovaSpinWheelManager::LurovaSpinWheelManager(FrameLoop& loop, Random& random, Audio& audio,
                                               std::function<bool()> turkish, PanelChat chat,
                                               SpinWheelSettings settings, QObject* parent)
    : SpinWheelManager(loop, random, audio, std::move(turkish), parent), m_settings(std::move(settings)),
      m_templateItems(templateItems()), m_session(loop, std::move(chat), PanelSession::Kind::inChat),
      m_drag(*this, [this] { m_session.chat().ClickVirtualButton(m_settings.modYavas); })
{
    // The template's slices wear their authored colours, between gold lines.
    randomColor = false;
    spaceColor = QStringLiteral("#F5DB9B");
    // Stopping the ticker and the exit here keeps a closed wheel from stepping on.
    m_session.setOnClose([this] {
        stopTurning();
        m_exit.stop();
        emit openChanged();
    });
}

LurovaSpinWheelManager::~LurovaSpinWheelManager() = default;

void LurovaSpinWheelManager::open(const OnlineSohbetData&)
{
    // An exit still waiting from the last time would otherwise close the wheel that is being
    // opened.
    m_exit.stop();
    m_session.open();
    m_isDestroyed = false;
    m_exiting = false;
    isSpinning = isSpinningFianl = false;
    reverseWheelRotation = reverseHandleRotation = false;
    m_pressedAt.reset();
    m_dragging = false;
    // The template goes in first because SetItems replaces the items only when a wheel's name
    // matches. AutoGenerateSpin must follow both, since it builds the slices from the final items.
    items = m_templateItems;
    itemDegree = 360.0 / items.size();
    SetItems();
    AutoGenerateSpin();
    rotationSpin = 0;
    turnBy(-wheelAngle());
    setStartButtonEnabled(true);
    fadeFlare(backgroundFlareSpinColor);
    startTurning();
    emit openChanged();
}

void LurovaSpinWheelManager::SetItems()
{
    const QString wanted = m_session.chat().variable(kWheelVariable);
    // Every wheel of that name is taken in turn, so the last one wins.
    for (const SpinWheelSettings::Wheel& wheel : m_settings.wheels) {
        if (wheel.wheelName != wanted)
            continue;
        items = wheel.items;
        spaceSize = wheel.spaceSize;
        generateItemsText = wheel.generateItemsText;
        itemsTextPosition = wheel.itemsTextPosition;
        itemsTextSize = wheel.itemsTextSize;
        itemsTextColor = wheel.itemsTextColor;
        itemsTextAlignment = wheel.itemsTextAlignment;
        itemsHasOutline = wheel.itemsHasOutline;
        itemsOutlineColor = wheel.itemsOutlineColor;
        generateItemsIcon = wheel.generateItemsIcon;
        itemsIconPosition = wheel.itemsIconPosition;
        itemsIconSize = wheel.itemsIconSize;
    }
}

// A strong enough drag arrives here too, through the virtual call in the drag manager, so these
// conditions hold for the button and the drag alike.
void LurovaSpinWheelManager::OnSpinButtonClick()
{
    if (!isOpen() || m_isDestroyed || IsWheelSpinning())
        return;
    SpinWheelManager::OnSpinButtonClick();
}

void LurovaSpinWheelManager::OnFinishedSpin()
{
    SpinWheelManager::OnFinishedSpin();
    StartExit(kResultDelay, kResultDelay, resultItem().gidilecekMod.mod);
}

// An empty mode means leaving without a hand-back. A mode that belongs to the wheel is sent at
// once, without the delays.
void LurovaSpinWheelManager::StartExit(double firstDelay, double secondDelay, const QString& mode)
{
    // Once the wheel is leaving, a spin that stops on the way out hands nothing back: the user has moved on.
    if (m_isDestroyed)
        return;
    if (!mode.isEmpty() && m_settings.IsSpinWheelMod(mode)) {
        // The wheel stays for another spin.
        m_session.chat().ClickVirtualButton(mode);
        return;
    }
    // Set before the routine starts, so that beforeTurning, which runs on each step, does not
    // start the exit again.
    m_isDestroyed = true;
    m_exit.start(exit(firstDelay, secondDelay, mode));
}

// The mode is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine LurovaSpinWheelManager::exit(double firstDelay, double secondDelay, QString mode)
{
    co_await m_loop.seconds(firstDelay);
    m_exiting = true;
    emit openChanged();
    co_await m_loop.seconds(secondDelay);
    if (mode.isEmpty())
        m_session.close();
    else
        m_session.handBack(mode);
}

// Checked on each step, so the wheel notices by itself that the chat has moved on. It then closes
// after 0.25 + 1.25 = 1.5 s.
void LurovaSpinWheelManager::beforeTurning()
{
    if (!m_isDestroyed && !m_settings.IsSpinWheelMod(m_session.chat().mod()))
        StartExit(kLeaveDelay, kResultDelay, QString());
}

void LurovaSpinWheelManager::step(double seconds)
{
    // The pointer's moves are taken once a step, so that a drag weighs the same on any display.
    if (const auto at = m_pointer.take(); at && m_pressedAt) {
        // A drag begins where the pointer is once it has gone far enough from the press.
        if (!m_dragging && QLineF(*m_pressedAt, *at).length() > kDragThreshold) {
            // Starting from the present point and not from the press keeps the wheel from jumping
            // by the threshold. A press at (100, 100) and a pointer at (106, 108) are 10 apart, so
            // the drag starts at (106, 108) and its first step turns the wheel by 0.
            m_dragging = true;
            m_drag.BeginDrag(*at);
        }
        if (m_dragging)
            m_drag.OnDrag(*at, m_centre);
    }
    // Handled after the move, so the last move before the release still counts. The exchange
    // clears the flag, and one release ends one drag.
    if (std::exchange(m_released, false)) {
        if (m_dragging && !m_isDestroyed)
            m_drag.EndDrag(seconds);
        m_dragging = false;
        m_pressedAt.reset();
    }
    // The base step comes last, so a spin begun by the release already turns in this step.
    SpinWheelManager::step(seconds);
}

void LurovaSpinWheelManager::pointerPressed(double x, double y)
{
    m_pressedAt = QPointF(x, y);
    // Moves left over from an earlier gesture must not count towards the new press.
    m_pointer.clear();
    m_dragging = false;
}

void LurovaSpinWheelManager::pointerMoved(double x, double y, double centreX, double centreY)
{
    m_centre = QPointF(centreX, centreY);
    m_pointer.move(QPointF(x, y));
}

void LurovaSpinWheelManager::pointerReleased()
{
    m_released = true;
}

} // namespace lurova
