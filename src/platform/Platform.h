// Everything outside the object tree. It outlives restarts, and only app/ sees it whole.
#pragma once

namespace lurova {

class Audio;
class HouseAdverts;
class Clock;
class DataFolder;
class Desktop;
class FrameLoop;
class Http;
class Random;
class Settings;
struct ServerLink;
class ShippedFiles;
class StoredSettings;

struct Platform {
    FrameLoop& loop;
    Clock& clock;
    Random& random;
    const DataFolder& dataFolder;
    const ShippedFiles& shipped;
    const Settings& settings;
    StoredSettings& storedSettings;
    Http& http;
    Audio& audio;
    Desktop& desktop;
    HouseAdverts& adverts;
    const ServerLink& server;
};

} // namespace lurova
