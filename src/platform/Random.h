// The source of every chance in the rules; not for secrets.
#pragma once

#include <QRandomGenerator>

#include <iterator>
#include <utility>

namespace lurova {

class Random {
public:
    virtual ~Random() = default;

    // Uniform in [0, 1).
    virtual double unit() = 0;

    // Uniform in [low, high); `low` when that range is empty.
    int integer(qint64 low, qint64 high)
    {
        const qint64 span = high > low ? high - low : 0;
        return static_cast<int>(low + static_cast<qint64>(unit() * static_cast<double>(span)));
    }

    double real(double low, double high) { return low + unit() * (high - low); }

    // One of the items; a default value when there is none.
    template <class List>
    typename List::value_type pick(const List& items)
    {
        return std::empty(items) ? typename List::value_type{} : items[integer(0, std::ssize(items))];
    }

    template <class List>
    void shuffle(List& items)
    {
        using std::swap;
        for (auto count = std::ssize(items); count > 1; --count)
            swap(items[integer(0, count)], items[count - 1]);
    }
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(quint32 seed) : m_generator(seed) {}

    double unit() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

} // namespace lurova
