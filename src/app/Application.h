// The running app: drives the frame loop, shows the object tree in the window and rebuilds it on a restart.
#pragma once

#include "app/AppWindow.h"

#include <QElapsedTimer>
#include <QTimer>

namespace lurova {

struct Platform;

class Application : public QObject {
public:
    explicit Application(const Platform& platform);
    ~Application() override;

private:
    void rebuild();
    void buildTree();
    void stepFrame();

    const Platform& m_platform;
    std::unique_ptr<AppTree> m_tree;
    std::unique_ptr<AppWindow> m_window;
    QTimer m_frames;
    QElapsedTimer m_sinceLastFrame;
};

} // namespace lurova
