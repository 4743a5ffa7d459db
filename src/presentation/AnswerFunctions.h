// The special functions that an answer can carry, as one table: what each key does and whether the tap then
// goes on to the chat engine.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace lurova {

class AnswerBubble;
class ChatStage;
class Desktop;
class Settings;

// The photo reading that gallery picks feed. Each picked photo keeps its own picture and label, so that
// replacing one photo removes exactly its own.
class PhotoReadingLink {
public:
    virtual ~PhotoReadingLink() = default;
    virtual bool canClickOpenFilePicker() const = 0;
    // Whether the gallery may be read: "Granted" or "Denied".
    virtual QString galleryPermission() const = 0;
    // Opens the gallery for one image; `picked` gets the path, or "" when cancelled.
    virtual void pickImage(std::function<void(const QString& path)> picked) = 0;
    // The reading's mode word: "kahve", "yuz", "el" or "online kahve".
    virtual void setMode(const QString& word) = 0;
    // A first photo of a tile; a delayed re-opening of the picker is dropped.
    virtual void addPhoto(const QString& path) = 0;
    // The tile's photo replaced; false when the old path is no longer among the reading's photos.
    virtual bool replacePhoto(const QString& oldPath, const QString& newPath) = 0;
    // The face reading from the profile photo.
    virtual void readProfilePhoto() = 0;
};

class AnswerFunctions {
public:
    struct Key {
        QString name;
        // Matched as a part of the key rather than the whole key.
        bool contained = false;
        // The tap goes on to the chat engine afterwards.
        bool continues = true;
        std::function<void(AnswerBubble&)> run;
    };

    AnswerFunctions(ChatStage& stage, Desktop& desktop, const Settings& settings, PhotoReadingLink* photos);

    // Whether the answer's tap goes on to the chat engine after its function.
    bool continues(const QString& key) const;
    // Runs the key's function; nothing for an unknown or empty key.
    void run(const QString& key, AnswerBubble& bubble);
    // The shown answers, for the keys that act on all of them.
    void setShownAnswers(std::function<std::vector<AnswerBubble*>()> shown) { m_shown = std::move(shown); }
    // The photo reading, which is built after the chat's screens.
    void setPhotoReading(PhotoReadingLink* photos) { m_photos = photos; }

    const std::vector<Key>& keys() const { return m_keys; }

private:
    const Key* find(const QString& key) const;
    void FotografSec(AnswerBubble& bubble, const QString& word);
    void openLink(const QString& setting);

    ChatStage& m_stage;
    Desktop& m_desktop;
    const Settings& m_settings;
    PhotoReadingLink* m_photos;
    std::function<std::vector<AnswerBubble*>()> m_shown;
    std::vector<Key> m_keys;
};

} // namespace lurova
