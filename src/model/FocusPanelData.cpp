/*
 * Looks up authored panel content by star count, video name or mode. Results point into the data
 * searched, so they hold only while its lists stay unchanged.
 */
#include "model/FocusPanelData.h"

namespace lurova {

const std::vector<QString>& ZoomPanelData::SohbetInceleme::YildizTepki::Yildiz(int stars, bool turkish) const
{
    // The function returns a reference, so the empty answer must outlive the call.
    static const std::vector<QString> kNone;
    switch (stars) {
    case 1:
        return turkish ? yildiz1 : yildiz1En;
    case 2:
        return turkish ? yildiz2 : yildiz2En;
    case 3:
        return turkish ? yildiz3 : yildiz3En;
    case 4:
        return turkish ? yildiz4 : yildiz4En;
    case 5:
        return turkish ? yildiz5 : yildiz5En;
    default:
        return kNone;
    }
}

const VideoPanelData::VideoData* VideoPanelData::GetVideoData(const QString& name) const
{
    for (const VideoData& entry : videoData)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

const FocusPanelData::VideoData* pickMiniVideo(const FocusPanelData& data, const QString& mod,
                                               const std::function<QString(const QString&)>& variable)
{
    for (const FocusPanelData::VideoData& entry : data.videoDatas) {
        if (entry.mod != mod)
            continue;
        // An entry without required variables holds for its mode at once, so it hides later
        // entries of that mode and works as a fallback only when placed last.
        const bool holds =
            std::all_of(entry.degiskenler.begin(), entry.degiskenler.end(),
                        [&](const auto& need) { return variable(need.degiskenAdi) == need.degiskenDegeri; });
        if (holds)
            return &entry;
    }
    return nullptr;
}

} // namespace lurova
