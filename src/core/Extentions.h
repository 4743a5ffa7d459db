// Small helpers on lists and numbers that many areas share.
#pragma once

#include "platform/Random.h"
#include "platform/Text.h"

namespace lurova::Extentions {

// An optionally signed decimal integer with white space around it; `defaultResult` for anything else.
inline int TryParseInt(QStringView s, int defaultResult)
{
    return parseInt(s).value_or(defaultResult);
}

// In place, every order equally likely: from the end, each place swaps with one at or before it.
template <class List>
void Shuffle(List& list, Random& random)
{
    random.shuffle(list);
}

} // namespace lurova::Extentions
