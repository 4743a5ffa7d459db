/*
 * Reaches the shipped files through a property on the QML engine, so provide has to run before QML
 * first calls url or hasArt.
 */
#include "core/kit/Media.h"

#include "platform/ShippedFiles.h"

#include <QQmlEngine>

Q_DECLARE_METATYPE(const lurova::ShippedFiles*)

namespace lurova {
namespace {

constexpr const char* kFilesProperty = "shippedFiles";

} // namespace

void Media::provide(QQmlEngine& engine, const ShippedFiles& files)
{
    // Only the address is stored: the files must outlive their use by the engine.
    engine.setProperty(kFilesProperty, QVariant::fromValue(&files));
}

QUrl Media::url(const QString& name) const
{
    return QUrl::fromLocalFile(files().media(name));
}

bool Media::hasArt(const QString& name) const
{
    return !files().picture(name).isEmpty();
}

const ShippedFiles& Media::files() const
{
    return *qmlEngine(this)->property(kFilesProperty).value<const ShippedFiles*>();
}

} // namespace lurova
