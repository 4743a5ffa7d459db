// The astrology requests that lurova-server answers by computation when the app has no outside astrology
// service: the zone of a birth date, the rising sign, the planets, the shares of the elements, modes and
// polarities, and a drawn wheel whose picture it then serves.
#pragma once

#include "server/Api.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace lurova::server::astrology {

class AstrologyService {
public:
    // Pictures are linked under `publicAddress` when it is set, else under the address the caller used.
    explicit AstrologyService(QString publicAddress);

    // `path` follows "/astrology".
    ApiResponse handle(const ApiRequest& request, const QByteArray& path);
    void setPublicAddress(const QString& address);

private:
    ApiResponse wheelChart(const ApiRequest& request);
    ApiResponse picture(const QByteArray& name);

    QMutex m_mutex;
    QString m_publicAddress;
    QHash<QByteArray, QByteArray> m_pictures;
    QList<QByteArray> m_pictureOrder;
};

} // namespace lurova::server::astrology
