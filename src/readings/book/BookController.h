// The book's page controller: the page content is drawn into one of two pictures, and the book's two page
// surfaces show them. A turn freezes the old content in one picture while the new content draws into the
// other, so that the turning sheet can show both; input to the pages is off while a sheet turns.
#pragma once

#include "readings/book/PageTurnAnimation.h"

#include <QObject>

#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lurova {

class FrameLoop;

class BookController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The picture the content draws into: 0 the current one, 1 the next; the other keeps what it last held.
    Q_PROPERTY(int cameraTarget READ cameraTarget NOTIFY changed)
    Q_PROPERTY(int leftPage READ leftPage NOTIFY changed)
    Q_PROPERTY(int rightPage READ rightPage NOTIFY changed)
    Q_PROPERTY(bool raycastersEnabled READ raycastersEnabled NOTIFY changed)
    Q_PROPERTY(lurova::PageTurnAnimation* nextPageAnimation READ nextPageAnimation CONSTANT)
    Q_PROPERTY(lurova::PageTurnAnimation* previousPageAnimation READ previousPageAnimation CONSTANT)

public:
    static constexpr int currentPageTexture = 0;
    static constexpr int nextPageTexture = 1;
    static constexpr int kTurnFrames = 9;

    explicit BookController(FrameLoop& loop, QObject* parent = nullptr);
    ~BookController() override;

    void NextPage();
    void PreviousPage();
    void EnableRaycasters(bool enabled);
    void OnTurnPageComplete();

    int cameraTarget() const { return m_camera; }
    int leftPage() const { return m_left; }
    int rightPage() const { return m_right; }
    bool raycastersEnabled() const { return m_raycasters; }
    bool turning() const { return m_next.playing() || m_previous.playing(); }
    PageTurnAnimation* nextPageAnimation() { return &m_next; }
    PageTurnAnimation* previousPageAnimation() { return &m_previous; }

    // Plays a short shipped sound.
    std::function<void(const QString& name)> playEffect;

signals:
    void changed();

private:
    PageTurnAnimation m_next;
    PageTurnAnimation m_previous;
    int m_camera = currentPageTexture;
    int m_left = currentPageTexture;
    int m_right = currentPageTexture;
    bool m_raycasters = true;
};

} // namespace lurova
