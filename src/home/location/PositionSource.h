// Where the device is. A position given in the settings stands in for a device with no position source.
#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

class QGeoPositionInfoSource;

namespace lurova {

class Settings;

struct PositionReading {
    double latitude = 0;
    double longitude = 0;
    double altitude = 0;
    double horizontalAccuracy = 0;
    QDateTime timestamp;
};

class PositionSource {
public:
    enum class State { Stopped, Initializing, Running, Failed };

    virtual ~PositionSource() = default;

    // The user lets the app know where it is, and there is a way to know it.
    virtual bool enabled() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual State state() const = 0;
    virtual std::optional<PositionReading> lastReading() const = 0;
};

// The "position" setting, as 41.01,28.98, when it is set; otherwise the system's position service.
class DevicePosition final : public QObject, public PositionSource {
public:
    explicit DevicePosition(const Settings& settings);
    ~DevicePosition() override;

    bool enabled() const override;
    void start() override;
    void stop() override;
    State state() const override { return m_state; }
    std::optional<PositionReading> lastReading() const override { return m_reading; }

    // "41.01,28.98" or "-33.87, 151.21"; none for anything else.
    static std::optional<PositionReading> parse(const QString& text);

private:
    std::optional<PositionReading> m_fixed;
    std::unique_ptr<QGeoPositionInfoSource> m_source;
    State m_state = State::Stopped;
    std::optional<PositionReading> m_reading;
};

} // namespace lurova
