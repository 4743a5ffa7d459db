// The small panels come in variants, one of which a chat variable of the panel's own chooses by its key.
#pragma once

#include "readings/panels/PanelChat.h"

#include <QString>

#include <vector>

namespace lurova {

// What a variant hands back for an outcome it does not name.
inline const QString kDefaultHandBack = QStringLiteral("ana menu");

// The first variant whose key equals the wanted text exactly, or the fallback: a fresh variant, whose
// hand-back modes are "ana menu", unless the settings give a default of their own.
template <class Variant>
Variant chooseVariant(const std::vector<Variant>& variants, QString Variant::*key, const QString& wanted,
                      Variant fallback = Variant{})
{
    for (const Variant& variant : variants)
        if (variant.*key == wanted)
            return variant;
    return fallback;
}

// The same, with the key read from the chat variable of that name.
template <class Variant>
Variant chooseVariant(const PanelChat& chat, const QString& variable, const std::vector<Variant>& variants,
                      QString Variant::*key, Variant fallback = Variant{})
{
    return chooseVariant(variants, key, chat.variable(variable), std::move(fallback));
}

} // namespace lurova
