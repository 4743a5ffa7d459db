/*
 * Fetches the picture of the user's natal chart in two steps: the birth variables go to the
 * astrology client, which answers with a web address, and the picture is then downloaded from
 * there. Both steps answer through callbacks, with this object as their owner. wheelChartChanged
 * is emitted once a new picture has been decoded and stored.
 */
#include "home/astrology/NatalWheel.h"

#include "core/CurrentPlayerData.h"
#include "presentation/PhotoManager.h"

#include <QDebug>

namespace lurova {

NatalWheel::NatalWheel(AstrologyLookups& lookups, Http& http, CurrentPlayerData& player, QObject* parent)
    : QObject(parent), m_lookups(lookups), m_http(http), m_player(player)
{}

void NatalWheel::AstrologyWheelChart()
{
    const auto number = [this](const char* name) { return m_player.GetChatVariableValueInt(name); };
    // Decimal points whatever the language, and the sign of southern and western places kept.
    const auto degrees = [this](const char* name) {
        return m_player.GetChatVariableValue(name).trimmed().toFloat();
    };
    m_lookups.RequestWheelChart(number("dogum gunu"), number("dogum ayi"), number("dogum yili"),
                                number("dogum saati"), number("dogum dakikasi"), degrees("dogum sehri enlem"),
                                degrees("dogum sehri boylam"), this, [this](std::optional<QUrl> chart) {
                                    if (chart)
                                        DownloadWheelChart(*chart);
                                });
}

void NatalWheel::DownloadWheelChart(const QUrl& url)
{
    HttpRequest request;
    request.url = url;
    // 8 × 1,048,576 bytes, which is 8 MiB.
    request.maxReplyBytes = 8 << 20;
    m_http.send(request, this, [this](const HttpResponse& response) {
        QImage picture;
        const QUrl shown = response.ok() ? pictureFromBytes(response.body) : QUrl();
        if (shown.isEmpty() || !picture.loadFromData(response.body)) {
            qWarning().noquote() << "The wheel chart could not be downloaded:"
                                 << (response.status ? QString("status %1").arg(response.status)
                                                     : response.error);
            return;
        }
        // Image and address are both set before the signal, so that a listener finds them from the
        // same download. The failures have returned above and touch neither.
        m_wheelChartSprite = picture;
        m_wheelChartPicture = shown;
        qInfo().noquote() << "Wheel chart basariyla indirildi ve kaydedildi.";
        emit wheelChartChanged();
    });
}

} // namespace lurova
