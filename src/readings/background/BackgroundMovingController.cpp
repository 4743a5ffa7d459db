/*
 * Works out one texture offset per layer on each update and signals only when an offset has
 * changed. Following mode derives each offset afresh from the controller's position, while static
 * mode adds to the last one. While disabled, updates leave the offsets as they are.
 */
#include "readings/background/BackgroundMovingController.h"

namespace lurova {

BackgroundMovingController::BackgroundMovingController(std::vector<BackgroundLayer> layers, QObject* parent)
    : QObject(parent), m_layers(std::move(layers)), m_offsets(m_layers.size())
{}

void BackgroundMovingController::setEnabled(bool enabled)
{
    if (enabled != m_enabled) {
        m_enabled = enabled;
        emit enabledChanged();
    }
}

void BackgroundMovingController::update(double deltaTime)
{
    if (!m_enabled)
        return;
    // Without a camera function, following mode keeps whatever position was set last.
    if (cameraMode == CameraMode::isMoving && usedCamera)
        position = usedCamera();
    const std::vector<QPointF> before = m_offsets;
    for (size_t i = 0; i < m_layers.size(); ++i) {
        const BackgroundLayer& layer = m_layers[i];
        QPointF& offset = m_offsets[i];
        if (cameraMode == CameraMode::isStatic) {
            offset.rx() += scrollingSpeed.x() * deltaTime / layer.scale.x() / layer.parallaxScale;
            offset.ry() += scrollingSpeed.y() * deltaTime / layer.scale.y() / layer.parallaxScale;
        } else {
            // Scale and parallax both divide: a world x of 80 with scale 2 and parallax 4 gives an
            // offset of 10.
            const QPointF world = position + layer.position;
            offset = {world.x() / layer.scale.x() / layer.parallaxScale,
                      world.y() / layer.scale.y() / layer.parallaxScale};
        }
    }
    if (m_offsets != before)
        emit moved();
}

QVariantList BackgroundMovingController::offsets() const
{
    QVariantList list;
    for (const QPointF& offset : m_offsets)
        list.append(offset);
    return list;
}

} // namespace lurova
