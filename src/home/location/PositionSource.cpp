/*
 * Gives the device position either from a fixed setting or from Qt's default position source,
 * behind one state and one last reading. The constructor chooses once: a setting that parses wins,
 * and no Qt source is then created. With a source, start() only sets Initializing, and the signals
 * connected in the constructor later move the state to Running or Failed. No signal leaves this
 * class, so a caller has to ask state() and lastReading() again after start().
 */
#include "home/location/PositionSource.h"

#include "platform/Settings.h"

#include <QGeoPositionInfoSource>
#include <QStringList>

#include <cmath>

namespace lurova {

std::optional<PositionReading> DevicePosition::parse(const QString& text)
{
    const QStringList parts = text.split(u',');
    // A decimal comma is refused here: 41,01,28,98 splits into four parts.
    if (parts.size() != 2)
        return std::nullopt;
    bool latitudeRead = false;
    bool longitudeRead = false;
    const double latitude = parts[0].trimmed().toDouble(&latitudeRead);
    const double longitude = parts[1].trimmed().toDouble(&longitudeRead);
    // The limits themselves pass: 90,180 is read, 91,0 is not.
    if (!latitudeRead || !longitudeRead || std::abs(latitude) > 90 || std::abs(longitude) > 180)
        return std::nullopt;
    return PositionReading{.latitude = latitude, .longitude = longitude};
}

DevicePosition::DevicePosition(const Settings& settings)
{
    m_fixed = parse(settings.value("position"));
    if (m_fixed)
        return;
    m_source.reset(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (!m_source)
        return;
    QObject::connect(
        m_source.get(), &QGeoPositionInfoSource::positionUpdated, this, [this](const QGeoPositionInfo& info) {
            const QGeoCoordinate at = info.coordinate();
            // A fix without height has NaN as its altitude, which would spread through later
            // arithmetic, so it is stored as 0.
            m_reading =
                PositionReading{at.latitude(), at.longitude(), std::isnan(at.altitude()) ? 0 : at.altitude(),
                                info.attribute(QGeoPositionInfo::HorizontalAccuracy), info.timestamp()};
            m_state = State::Running;
        });
    QObject::connect(m_source.get(), &QGeoPositionInfoSource::errorOccurred, this,
                     [this](QGeoPositionInfoSource::Error) {
                         // An error after a fix leaves the state Running, with the last reading
                         // kept.
                         if (m_state == State::Initializing)
                             m_state = State::Failed;
                     });
}

DevicePosition::~DevicePosition() = default;

bool DevicePosition::enabled() const
{
    return m_fixed || m_source;
}

void DevicePosition::start()
{
    if (m_fixed) {
        m_reading = m_fixed;
        // parse() leaves the timestamp unset, so each start stamps the fixed position as a fresh
        // reading.
        m_reading->timestamp = QDateTime::currentDateTimeUtc();
        m_state = State::Running;
        return;
    }
    if (!m_source) {
        m_state = State::Failed;
        return;
    }
    m_state = State::Initializing;
    // Asks for a single update and allows it 20000 ms.
    m_source->requestUpdate(20000);
}

void DevicePosition::stop()
{
    if (m_source)
        m_source->stopUpdates();
    m_state = State::Stopped;
}

} // namespace lurova
