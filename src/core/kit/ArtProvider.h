// Serves the shipped art to QML as image://art/<name>, drawn at the size it is shown.
#pragma once

#include <QQuickImageProvider>

namespace lurova {

class ShippedFiles;

// The picture fitted into `size`, or at its own size when that is empty; null when it cannot be read.
QImage renderPicture(const QString& path, QSize size);

class ArtProvider final : public QQuickImageProvider {
public:
    explicit ArtProvider(const ShippedFiles& files) : QQuickImageProvider(Image), m_files(files) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    const ShippedFiles& m_files;
};

} // namespace lurova
