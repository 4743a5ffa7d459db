// The chat wallpaper's depth: picture layers whose textures shift at different rates. Following a camera,
// each layer's texture moves with the layer's place in the world; standing still, the layers scroll by
// themselves. Larger parallax factors move less, as if farther away. It runs only while enabled.
#pragma once

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace lurova {

struct BackgroundLayer {
    QString name;
    // The layer's place under the controller and its scale.
    QPointF position;
    QPointF scale{1, 1};
    double parallaxScale = 1;
};

class BackgroundMovingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList offsets READ offsets NOTIFY moved)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

public:
    enum class CameraMode { isMoving, isStatic };

    explicit BackgroundMovingController(std::vector<BackgroundLayer> layers, QObject* parent = nullptr);

    // One frame of the given length.
    void update(double deltaTime);
    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    // The controller's own place; the layers sit under it.
    QPointF position;
    CameraMode cameraMode = CameraMode::isMoving;
    QPointF scrollingSpeed;
    // The camera followed in the following mode.
    std::function<QPointF()> usedCamera;

    const std::vector<BackgroundLayer>& backgroundLayers() const { return m_layers; }
    // The texture offset of each layer's material, in texture units.
    const std::vector<QPointF>& materials() const { return m_offsets; }
    QVariantList offsets() const;

signals:
    void moved();
    void enabledChanged();

private:
    std::vector<BackgroundLayer> m_layers;
    std::vector<QPointF> m_offsets;
    bool m_enabled = false;
};

} // namespace lurova
