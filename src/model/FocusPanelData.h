// The authored data of the focus panel and the chat videos: mini videos by mode, caption sets, the
// star-review reactions and the full-screen videos by name.
#pragma once

#include "model/Record.h"
#include "model/Sohbet.h"

#include <QString>

#include <functional>

#include <vector>

namespace lurova {

struct FocusPanelData {
    struct VideoData {
        QString video;
        QString mod;
        std::vector<Sohbet::GerekenDegisken> degiskenler;
    };
    std::vector<VideoData> videoDatas;

    // The mode's video, played once over the message when the panel opens in one of its modes.
    struct ModeVideo {
        std::vector<QString> mods;
        QString video;
    };
    // The birth chart's modes: their message's photo is the wheel chart, shown large while its video plays
    // and `delay` seconds more.
    struct WheelChart {
        std::vector<QString> mods;
        QString video;
        float seconds = 3;
        float delay = 1.5f;
    };
    std::vector<ModeVideo> modeVideos;
    WheelChart wheelChart;
};

struct ZoomPanelData {
    struct SohbetInceleme {
        struct YildizTepki {
            std::vector<QString> yildiz1, yildiz1En, yildiz2, yildiz2En, yildiz3, yildiz3En, yildiz4,
                yildiz4En, yildiz5, yildiz5En;
            // The reactions to a review of that many stars in the interface language; empty outside 1..5.
            const std::vector<QString>& Yildiz(int stars, bool turkish) const;
        };
    };
    struct VideoText {
        struct Text {
            QString text;
            QString textEn;
            float duration = 1;
            const QString& TextValue(bool turkish) const
            {
                return turkish || textEn.isEmpty() ? text : textEn;
            }
        };
        std::vector<Text> texts;
        QString mod;
    };

    SohbetInceleme::YildizTepki yildizTepkileri;
    std::vector<VideoText> videoTexts;
};

struct VideoPanelData {
    struct VideoData {
        QString name;
        QString videoClip;
    };
    std::vector<VideoData> videoData;

    // The first entry of exactly that name; null when none.
    const VideoData* GetVideoData(const QString& name) const;
};

// The first mini video of the mode whose required variables all hold exactly; null when none does.
const FocusPanelData::VideoData* pickMiniVideo(const FocusPanelData& data, const QString& mod,
                                               const std::function<QString(const QString&)>& variable);

} // namespace lurova

LUROVA_RECORD(lurova::FocusPanelData::VideoData, "FocusPanelData+VideoData", video, mod, degiskenler)
LUROVA_RECORD(lurova::FocusPanelData::ModeVideo, "FocusPanelData+ModeVideo", mods, video)
LUROVA_RECORD(lurova::FocusPanelData::WheelChart, "FocusPanelData+WheelChart", mods, video, seconds, delay)
LUROVA_RECORD(lurova::FocusPanelData, "FocusPanelData", videoDatas, modeVideos, wheelChart)
LUROVA_RECORD(lurova::ZoomPanelData::SohbetInceleme::YildizTepki, "ZoomPanelData+SohbetInceleme+YildizTepki",
              yildiz1, yildiz1En, yildiz2, yildiz2En, yildiz3, yildiz3En, yildiz4, yildiz4En, yildiz5,
              yildiz5En)
LUROVA_RECORD(lurova::ZoomPanelData::VideoText::Text, "ZoomPanelData+VideoText+Text", text, textEn, duration)
LUROVA_RECORD(lurova::ZoomPanelData::VideoText, "ZoomPanelData+VideoText", texts, mod)
LUROVA_RECORD(lurova::ZoomPanelData, "ZoomPanelData", yildizTepkileri, videoTexts)
LUROVA_RECORD(lurova::VideoPanelData::VideoData, "VideoPanelData+VideoData", name, videoClip)
LUROVA_RECORD(lurova::VideoPanelData, "VideoPanelData", videoData)
