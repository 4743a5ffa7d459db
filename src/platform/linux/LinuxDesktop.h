// The desktop as Qt sees it, with SIGTERM and SIGINT turned into an orderly quit.
#pragma once

#include "platform/Desktop.h"

namespace lurova {

class LinuxDesktop final : public Desktop {
public:
    LinuxDesktop();

    Language systemLanguage() const override;
    bool openUrl(const QString& url) override;

protected:
    void copyToClipboard(const QString& text) override;

private:
    void quitOnSignals();
};

} // namespace lurova
