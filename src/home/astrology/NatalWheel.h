// The user's natal wheel: asked once per start of the home screen and kept in memory for the chats that
// show it. A failed request or download keeps the picture that was there.
#pragma once

#include "home/astrology/AstrologyLookups.h"

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace lurova {

class CurrentPlayerData;

class NatalWheel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    NatalWheel(AstrologyLookups& lookups, Http& http, CurrentPlayerData& player, QObject* parent = nullptr);

    // From the birth variables; the zone is that of the birth place on the birth date.
    Q_INVOKABLE void AstrologyWheelChart();
    void DownloadWheelChart(const QUrl& url);

    const QImage& wheelChartSprite() const { return m_wheelChartSprite; }
    // The same picture as an address that an Image shows from memory; empty before the first download.
    const QUrl& wheelChartPicture() const { return m_wheelChartPicture; }

signals:
    void wheelChartChanged();

private:
    AstrologyLookups& m_lookups;
    Http& m_http;
    CurrentPlayerData& m_player;
    QImage m_wheelChartSprite;
    QUrl m_wheelChartPicture;
};

} // namespace lurova
