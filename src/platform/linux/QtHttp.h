// Web requests over Qt Network.
#pragma once

#include "platform/Http.h"

#include <memory>

class QNetworkAccessManager;

namespace lurova {

class QtHttp final : public Http {
public:
    QtHttp();
    ~QtHttp() override;

    void send(const HttpRequest& request, QObject* owner, Done done) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace lurova
