// The full-screen photo pager that a bubble's pager opens, and its zoom. The chat pauses while it is open.
#pragma once

#include <QObject>
#include <QPointF>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class ChatStage;
class PhotoManager;

class AdditionalPhotoPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QList<QUrl> pages READ pages NOTIFY changed)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY changed)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    // Opened from a bubble's pager: the page flies in from there (a point of the screen).
    Q_PROPERTY(bool flyIn READ flyIn NOTIFY changed)
    Q_PROPERTY(QPointF origin READ origin NOTIFY changed)

public:
    static constexpr double zoomSpeed = 0.05;
    static constexpr double minScale = 0.5;
    static constexpr double maxScale = 3;
    // A swipe of more than this per step turns the page.
    static constexpr double kSwipe = 5;

    AdditionalPhotoPanel(ChatStage& stage, PhotoManager& photos);

    // The pages of these image ids, shipped pictures only; a missing one is an empty page. With
    // `firstAnimation` the active page flies in from `origin`, a point of the screen.
    Q_INVOKABLE void ActivateWithBubble(const QStringList& photoIds, int activeIndex,
                                        bool firstAnimation = false, QPointF origin = {});
    Q_INVOKABLE void ClosePanel();
    // The page after a release, from the centred page and the row's movement in its last step: above 5 goes
    // back, below −5 forward, staying at the ends of `count` pages.
    Q_INVOKABLE static int pageAfterSwipe(int page, double delta, int count);
    // The same for the full-screen row, from the page centred when the finger went down: when another page
    // has come to the centre meanwhile, that page.
    Q_INVOKABLE int pageAfterRelease(int pressedPage, int centredPage, double delta) const;
    // Two fingers: `now` and `before` their distances this frame and the last.
    Q_INVOKABLE void pinch(double now, double before);
    // The mouse wheel stands in for the pinch.
    Q_INVOKABLE void wheel(int notches);

    static QList<QUrl> pagesOf(const PhotoManager& photos, const QStringList& photoIds);

    bool isOpen() const { return m_open; }
    QList<QUrl> pages() const { return m_pages; }
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);
    double zoom() const { return m_zoom; }
    bool flyIn() const { return m_flyIn; }
    QPointF origin() const { return m_origin; }

signals:
    void changed();
    void zoomChanged();

private:
    ChatStage& m_stage;
    PhotoManager& m_photos;
    bool m_open = false;
    QList<QUrl> m_pages;
    int m_currentPage = 0;
    double m_zoom = 1;
    bool m_flyIn = false;
    QPointF m_origin;
};

} // namespace lurova
