// Sound output over Qt Multimedia, which is brought up only by the first sound.
#pragma once

#include "platform/Audio.h"

#include <QObject>

namespace lurova {

class ShippedFiles;

class QtAudio final : public Audio {
public:
    explicit QtAudio(const ShippedFiles& files) : m_files(files) {}

    std::unique_ptr<AudioPlayer> open(const QString& path) override;
    void playEffect(const QString& name, double volume, double pitch) override;

private:
    const ShippedFiles& m_files;
    QObject m_effects;
};

} // namespace lurova
