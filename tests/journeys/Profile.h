// The profile that a journey's returning user brings: what the interview and the astrology look-ups leave in
// the chat variables.
#pragma once

#include "core/CurrentPlayerData.h"

#include <span>

namespace lurova::test {

struct ChatVariable {
    const char* name;
    const char* value;
};

// İpek Yıldız, an architect born in İzmir on 9 August 1994 at 21:30: a Leo with Libra rising and the Moon in
// Pisces. Most journeys are hers.
inline constexpr ChatVariable kIpek[] = {
    {"isim", "ipek"},       {"soyisim", "yıldız"},    {"cinsiyet", "kadın"},    {"medeni durum", "bekar"},
    {"meslek", "mimar"},    {"dogum yili", "1994"},   {"dogum ayi", "8"},       {"dogum gunu", "9"},
    {"dogum saati", "21"},  {"dogum dakikasi", "30"}, {"dogum sehri", "izmir"}, {"burc", "aslan"},
    {"yukselen", "terazi"}, {"ayburcu", "balık"},
};

// Writes the values in order as saved chat variables, so a second table can change some of the first's.
inline void giveProfile(CurrentPlayerData& player, std::span<const ChatVariable> profile = kIpek)
{
    for (const auto& [name, value] : profile)
        player.AddElementToChatVariableList(name, value);
}

} // namespace lurova::test
