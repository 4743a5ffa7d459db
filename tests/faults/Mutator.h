// Damaged copies of real samples, from a seed, so that a failure can be found again from its round.
#pragma once

#include <QByteArray>

#include <nlohmann/json.hpp>

#include <random>

namespace lurova::test {

// The rounds of a fault run: as many as the short run of ./test makes, or, when LUROVA_LONG_FAULTS is set,
// that many times its value if it is 2 or more, else times 50.
int faultRounds(int shortRun);

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    // A few of: a truncation, flipped bits, awkward bytes or 32-bit numbers, a chunk repeated elsewhere.
    QByteArray bytes(QByteArray sample);
    // Valid JSON, wrongly shaped: values of the wrong kind, huge or negative numbers, very deep nesting,
    // keys dropped or emptied. Now and then the text itself is damaged too.
    QByteArray json(const QByteArray& sample);
    // Either of the two, for a sample that is JSON.
    QByteArray anyJson(const QByteArray& sample);

    std::size_t below(std::size_t bound) { return bound == 0 ? 0 : m_random() % bound; }

private:
    void mutateValue(nlohmann::ordered_json& value, int depth);
    nlohmann::ordered_json strangeValue();

    std::mt19937 m_random;
};

} // namespace lurova::test
