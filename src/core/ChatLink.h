// What the services ask of the chat engine, which is built above them and connects itself when it is.
#pragma once

#include <QString>

namespace lurova {

class ChatLink {
public:
    virtual ~ChatLink() = default;

    // Writes "mod" and goes on as if the shown chat had ended without an answer.
    virtual void ClickVirtualButton(const QString& mod) = 0;

    // The mode that a watched chat advert hands to the chat, and the gold it then costs.
    virtual QString reklamSonuModu() const = 0;
    virtual float reklamSonuAzalacakEnerji() const = 0;
    // A reward is handed over once: after it the chat must offer a new advert to set another mode.
    virtual void clearReklamSonuModu() = 0;
};

} // namespace lurova
