// The small panel that offers another try when a rewarded advert could not be shown.
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace lurova {

class WatchAdPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open READ open NOTIFY changed)
    Q_PROPERTY(bool failedAgain READ failedAgain NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool watchEnabled READ watchEnabled NOTIFY changed)
    Q_PROPERTY(bool closeShown READ closeShown NOTIFY changed)

public:
    // `retry` shows the advert again with the reward it was meant to give.
    explicit WatchAdPanel(std::function<void()> retry) : m_retry(std::move(retry)) {}

    // Opens it in its first state.
    void CreatePanel();
    void Init();
    Q_INVOKABLE void ShowAd();
    void OnErrorHappenedAgain();
    Q_INVOKABLE void ClosePanel();

    bool open() const { return m_open; }
    bool failedAgain() const { return m_failedAgain; }
    bool loading() const { return m_loading; }
    bool watchEnabled() const { return m_watchEnabled; }
    bool closeShown() const { return m_closeShown; }

signals:
    void changed();

private:
    std::function<void()> m_retry;
    bool m_open = false;
    bool m_failedAgain = false;
    bool m_loading = false;
    bool m_watchEnabled = false;
    bool m_closeShown = false;
};

} // namespace lurova
