// The gallery that photo readings pick from: the pictures of one folder as a sheet of thumbnails, newest
// first, and the system's file dialog for anything elsewhere. One pick at a time; a new request replaces a
// pending one, which counts as cancelled.
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class GalleryPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QList<QUrl> pictures READ pictures NOTIFY openChanged)

public:
    using Picked = std::function<void(const QString& path)>;

    static constexpr int kMostPictures = 60;

    // `folder` empty: the user's Pictures folder.
    explicit GalleryPicker(QString folder, QObject* parent = nullptr);

    void pick(Picked picked);
    Q_INVOKABLE void choose(const QUrl& picture);
    Q_INVOKABLE void cancel();

    bool isOpen() const { return bool(m_picked); }
    QList<QUrl> pictures() const { return m_pictures; }
    QString folder() const { return m_folder; }

signals:
    void openChanged();

private:
    void finish(const QString& path);

    QString m_folder;
    QList<QUrl> m_pictures;
    Picked m_picked;
};

} // namespace lurova
