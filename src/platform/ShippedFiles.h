// The files that ship with the app, found beside the program in ../share/lurova.
#pragma once

#include <QHash>
#include <QString>

namespace lurova {

class ShippedFiles {
public:
    ShippedFiles();
    explicit ShippedFiles(QString root);

    const QString& root() const { return m_root; }
    QString path(const QString& relative) const { return m_root + u'/' + relative; }

    // What the content tool built: a package such as "online.lurova", a settings asset such as "Preferences".
    QString package(const QString& fileName) const { return path("packages/" + fileName); }
    QString settingsAsset(const QString& name) const { return path("settings/" + name + ".json"); }

    // The file of that base name anywhere under art/, or under media/; empty when there is none.
    QString picture(const QString& name) const { return m_pictures.value(name); }
    QString media(const QString& name) const { return m_media.value(name); }

private:
    QString m_root;
    QHash<QString, QString> m_pictures;
    QHash<QString, QString> m_media;
};

} // namespace lurova
