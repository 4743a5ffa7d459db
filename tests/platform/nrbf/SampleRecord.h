// A small record family that touches every kind of member the stream can hold. The peer program in peer/
// declares the same classes in C#.
#pragma once

#include "model/Record.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace lurova::test {

enum class Mood { calm, bright, stormy };

struct Sample {
    struct Step {
        QString text;
        qint32 weight = 1;

        bool operator==(const Step&) const = default;
    };

    QString id;
    Mood mood = Mood::calm;
    float level = 0;
    double ratio = 0;
    qint64 big = 0;
    bool flag = false;
    std::vector<QString> words;
    std::vector<Step> steps;
    std::vector<qint32> counts;
    lurova::Array<QString> tags;
    lurova::Array<std::shared_ptr<Step>> row;
    lurova::Array<float> levels;
    std::optional<Step> spare;
    std::optional<QString> note;
    std::shared_ptr<Step> first;
    std::shared_ptr<Step> second;
};

// The value that both sides build: the C++ tests here and the peer's "write".
Sample sampleValue();
// One line per field, in the same words as the peer's "print".
QString describe(const Sample& sample);

} // namespace lurova::test

LUROVA_ENUM(lurova::test::Mood, "Sample+Mood", calm, bright, stormy)
LUROVA_RECORD(lurova::test::Sample::Step, "Sample+Step", text, weight)
LUROVA_RECORD(lurova::test::Sample, "Sample", id, mood, level, ratio, big, flag, words, steps, counts, tags,
              row, levels, spare, note, first, second)
