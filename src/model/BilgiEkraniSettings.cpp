/*
 * Lookups in the home screens' settings: inbox entries by mode and quick-menu tabs by key.
 */
#include "model/BilgiEkraniSettings.h"

#include <algorithm>

namespace lurova {

bool BilgiEkraniSettings::Inbox::IsCoinMod(const QString& mod) const
{
    return std::ranges::any_of(inboxElements, [&](const InboxElement& element) {
        // The price is checked first: a mode listed in the coin modes of an element priced 0 does
        // not count through that element.
        return element.coin > 0 &&
               (element.mod == mod || std::ranges::find(element.coinMods, mod) != element.coinMods.end());
    });
}

const BilgiEkraniSettings::Inbox::InboxElement*
BilgiEkraniSettings::Inbox::elementOf(const QString& mod) const
{
    const auto found = std::ranges::find(inboxElements, mod, &InboxElement::mod);
    // The pointer leads into the vector, so it holds only while the elements are neither changed
    // nor destroyed.
    return found == inboxElements.end() ? nullptr : &*found;
}

std::optional<BilgiEkraniSettings::HizliFalOyun::Tab>
BilgiEkraniSettings::HizliFalOyun::tab(QStringView key) const
{
    // The tab refers to this object's own fields and must not outlive it.
    if (key == u"fallar") {
        return Tab{fallarTextBack, fallarColor, fallar};
    }
    if (key == u"oyunlar") {
        return Tab{oyunlarTextBack, oyunlarColor, oyunlar};
    }
    if (key == u"motivasyon") {
        return Tab{motivasyonTextBack, motivasyonColor, motivasyon};
    }
    if (key == u"astroloji") {
        return Tab{astrolojiTextBack, astrolojiColor, astroloji};
    }
    return std::nullopt;
}

} // namespace lurova
