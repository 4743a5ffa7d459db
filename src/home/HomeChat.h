// What the home screens ask of the chat engine, which is built beside them and connects itself when it is.
#pragma once

#include <QString>

namespace lurova {

class HomeChat {
public:
    virtual ~HomeChat() = default;

    // Opens the chat and lets the engine choose the opening mode; a special day may choose "özelgün".
    virtual void StartChatManager(bool ozelGunVar) = 0;
    // Opens the chat in the given mode and counts one use of it today.
    virtual void StartChatManager(const QString& mod) = 0;
    // Shows the chat screen and its wallpaper without starting a chat.
    virtual void showChatScreen() = 0;
    // The mode that a rewarded advert continues into.
    virtual void setReklamSonuModu(const QString& mod) = 0;
    // Starts, without waiting, the natal wheel chart of these birth values for the chat to show.
    virtual void AstrologyWheelChart(int day, int month, int year, int hour, int min, float lat, float lon,
                                     float tzone) = 0;
};

} // namespace lurova
