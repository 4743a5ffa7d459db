// The gallery that photo readings pick from: the pictures of one folder as a sheet of thumbnails, newest
// first, and a file browser of our own for anything elsewhere. A reading that needs several photos says how
// far it is and which slot comes next, the photos it holds already are ticked, and the rest may be chosen in
// one go. A new request replaces a pending one, which counts as cancelled.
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
    Q_PROPERTY(QString progress READ progress NOTIFY openChanged)
    Q_PROPERTY(QString slot READ slot NOTIFY openChanged)
    Q_PROPERTY(int room READ room NOTIFY openChanged)
    Q_PROPERTY(QList<QUrl> selection READ selection NOTIFY selectionChanged)
    // The file browser: the folder it shows, its sub-folders and its pictures.
    Q_PROPERTY(QString browsedFolder READ browsedFolder NOTIFY browsed)
    Q_PROPERTY(QStringList browsedFolders READ browsedFolders NOTIFY browsed)
    Q_PROPERTY(QList<QUrl> browsedPictures READ browsedPictures NOTIFY browsed)

public:
    // Gets the chosen files, or none when cancelled.
    using Picked = std::function<void(const QStringList& paths)>;

    struct Request {
        // How many photos the reading needs, and the ones it holds already.
        int needed = 1;
        QStringList held;
        // The name of the slot that the next photo fills.
        QString slot;
        // How many may be chosen at once.
        int room = 1;
    };

    static constexpr int kMostPictures = 60;

    // `folder` empty: the user's Pictures folder.
    explicit GalleryPicker(QString folder, QObject* parent = nullptr);

    void pick(Picked picked, Request request);
    void pick(Picked picked) { pick(std::move(picked), Request{}); }
    // A tap on a picture: with room for one it is the pick, else it joins or leaves the selection.
    Q_INVOKABLE void choose(const QUrl& picture);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE bool isHeld(const QUrl& picture) const;
    // The place of the picture in the selection, or -1.
    Q_INVOKABLE int selectionIndex(const QUrl& picture) const { return int(m_selection.indexOf(picture)); }

    Q_INVOKABLE void browse(const QString& folder);
    Q_INVOKABLE void browseUp();

    bool isOpen() const { return bool(m_picked); }
    QList<QUrl> pictures() const { return m_pictures; }
    QString folder() const { return m_folder; }
    QString progress() const;
    QString slot() const { return m_request.slot; }
    int room() const { return m_request.room; }
    QList<QUrl> selection() const { return m_selection; }
    QString browsedFolder() const { return m_browsed; }
    QStringList browsedFolders() const { return m_browsedFolders; }
    QList<QUrl> browsedPictures() const { return m_browsedPictures; }

signals:
    void openChanged();
    void selectionChanged();
    void browsed();

private:
    void finish(const QStringList& paths);

    QString m_folder;
    QList<QUrl> m_pictures;
    Picked m_picked;
    Request m_request;
    QList<QUrl> m_selection;
    QString m_browsed;
    QStringList m_browsedFolders;
    QList<QUrl> m_browsedPictures;
};

} // namespace lurova
