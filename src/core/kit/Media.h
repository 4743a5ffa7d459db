// Tells QML where a shipped clip or picture lies.
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace lurova {

class ShippedFiles;

class Media : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static void provide(QQmlEngine& engine, const ShippedFiles& files);

    // Empty when nothing of that name ships.
    Q_INVOKABLE QUrl url(const QString& name) const;
    Q_INVOKABLE bool hasArt(const QString& name) const;

private:
    const ShippedFiles& files() const;
};

} // namespace lurova
