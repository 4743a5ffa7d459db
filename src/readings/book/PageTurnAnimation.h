// One page turn, played frame by frame: each frame of the loop shows the turn's picture nearest to the time
// gone by, and at the end every picture is hidden and the completion runs.
#pragma once

#include "platform/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class FrameLoop;

class PageTurnAnimation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    // The picture shown, −1 when none is.
    Q_PROPERTY(int frame READ frame NOTIFY frameChanged)
    Q_PROPERTY(int frameCount READ frameCount CONSTANT)
    // Which of the controller's two pictures each side of the turning sheet shows: 0 current, 1 next.
    Q_PROPERTY(int leftSideMaterial READ leftSideMaterial NOTIFY frameChanged)
    Q_PROPERTY(int rightSideMaterial READ rightSideMaterial NOTIFY frameChanged)

public:
    PageTurnAnimation(FrameLoop& loop, int frames, QObject* parent = nullptr);
    ~PageTurnAnimation() override;

    void Play(std::function<void()> onComplete);
    bool playing() const { return m_playing.running(); }

    int frame() const { return m_frame; }
    int frameCount() const { return m_frames; }
    int leftSideMaterial() const { return m_left; }
    int rightSideMaterial() const { return m_right; }
    void setSides(int left, int right);

    double duration = 1;

signals:
    void frameChanged();

private:
    Routine play(std::function<void()> onComplete);
    void show(int frame);

    FrameLoop& m_loop;
    int m_frames;
    int m_frame = -1;
    int m_left = 0;
    int m_right = 1;
    RoutineSlot m_playing;
};

} // namespace lurova
