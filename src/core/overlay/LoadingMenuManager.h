// The loading overlay: covers the screen while a chat waits for the main content, then goes on by itself.
#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class ChatLink;
class FrameLoop;

class LoadingMenuManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    // `mainContentIn` tells whether the main content package has been downloaded.
    LoadingMenuManager(FrameLoop& loop, std::function<bool()> mainContentIn);

    void setChat(ChatLink* chat) { m_chat = chat; }

    // Shows or hides the overlay and makes `mod` the mode to click once the content is in ("" for none).
    void SetActiveWithMod(bool isActive, const QString& mod);
    Q_INVOKABLE void SetActive(bool isActive) { SetActiveWithMod(isActive, ""); }

    // For a chat about to go on into `target`: holds it back under the overlay while the main content is
    // missing and the mode is not one that the small package serves. True when it was held back.
    bool holdBack(const QString& target, const QStringList& smallPackageMods);

    bool active() const { return m_active; }
    // The pending mode. It outlives a rebuilt tree, whose overlay forgets it on its first frame.
    static QString mod() { return s_mod; }

signals:
    void activeChanged();

private:
    void frame();

    std::function<bool()> m_mainContentIn;
    ChatLink* m_chat = nullptr;
    bool m_active = false;
    bool m_begun = false;
    static inline QString s_mod;
};

} // namespace lurova
