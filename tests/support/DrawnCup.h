// A coffee cup photo of our own, for the tests that read cups.
#pragma once

#include <QString>

namespace lurova::test {

// Saves at `path` a cup seen from above, its grounds in a pattern of their own for each seed.
void drawCup(const QString& path, int seed);

} // namespace lurova::test
