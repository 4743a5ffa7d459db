// The chats of the loaded content package, kept per mode for the picker: for every mode a fresh pass and a
// used pass, each an ordered list of priority buckets. The picker draws from the last non-empty bucket of the
// fresh pass; every chat it examines moves to the used pass; when the fresh pass is used up, the used pass
// takes its place. It also loads the package files, the small one first.
#pragma once

#include "chat/ChatFlow.h"
#include "model/OnlineSohbetData.h"

#include <QObject>

#include <functional>

namespace lurova {

class CurrentPlayerData;

class ModSohbetManager : public QObject {
    Q_OBJECT

public:
    // One priority bucket; its index in the pass is its bucket number. A chat that moves on leaves its place
    // at once in the count and only later in the list, so that a move costs nothing in a large bucket.
    struct ModSohbet {
        ChatCollection sohbetler;

        size_t size() const { return sohbetler.size() - m_moved; }
        bool empty() const { return size() == 0; }
        void append(SharedChat chat) { sohbetler.push_back(std::move(chat)); }
        // Takes the chat's place, looked for first where the picker saw it; false when it holds none any
        // more.
        bool take(const OnlineSohbetData* chat, int position);
        // Drops the places that were taken.
        void compact();

    private:
        std::vector<bool> m_taken;
        size_t m_moved = 0;
    };
    // A chat the picker examined, and where it stood in the list it drew from.
    struct Examined {
        SharedChat chat;
        int position = 0;
    };
    // One pass over a mode: index 0 of a mode is the fresh pass, index 1 the used one.
    struct ModSohbetRepetitions {
        std::vector<ModSohbet> modSohbetler;
    };
    struct ModSohbetMods {
        QString mod;
        std::vector<ModSohbetRepetitions> passes;
    };
    // Where the package files are, and which of them the language asks for.
    struct Files {
        // The downloaded file of that name, or the shipped one until there is a download.
        std::function<QString(const QString& name)> path;
        // The one that ships with the app, which stands in when a download cannot be read.
        std::function<QString(const QString& name)> shippedPath;
        std::function<QString()> mainName;
        std::function<QString()> smallName;
    };

    // The class offset of the bucket numbers: it keeps the priority classes apart.
    static constexpr int maxVariableCount = 100;

    ModSohbetManager(CurrentPlayerData& playerData, ChatFlow& flow, Files files);

    // Places every chat of the array into the lists.
    void AddMods(const ChatCollection& tumSohbetler);
    // New lists of these chats alone, which also become the package cache.
    void replaceMods(const ChatCollection& tumSohbetler);
    // A copy of the current bucket of the current mode; empty when the mode has no chats.
    ChatCollection ChooseSohbetList();
    // The pick budget of the current mode: twice its non-empty buckets, at least 200 above 100 chats.
    int TotalSohbetElementCount() const;
    // Moves the examined chats of the current bucket to the used pass, found by record so that a bucket
    // that shrank meanwhile still retires the right ones.
    void MoveForwardChoosenSohbetler(const std::vector<Examined>& examined);
    // Forgets that the current mode's chats were seen.
    int TekrarDegiskenleriniSifirla();
    // Joins the passes of the current mode into one.
    void CombineSohbetCategory();

    // Reads the small package first, off the main thread, then the main one, which replaces the lists.
    // `callBack` announces the content once the small part is placed.
    void OnlineFallariYukle(bool callBack, bool skipSmallPackage, bool skipMainPackage);
    // Places a given array into the lists, as a cache that is already at hand.
    void OnlineFallariYukle(const ChatCollection& cache);

    const ChatCollection& onlineSohbetCache() const { return m_onlineSohbetCache; }
    // The lists with every place that was taken dropped.
    const std::vector<ModSohbetMods>& mods();
    // The bucket number of a chat with its conditions counted, fresh or on its move to the used pass.
    static int bucketAtLoad(const OnlineSohbetData& chat);
    static int bucketOnMove(const OnlineSohbetData& chat);

signals:
    void loaded();

private:
    ModSohbetMods* currentEntry();
    const ModSohbetMods* currentEntry() const;
    void applyMain(const ChatCollection& chats, const QString& path);

    CurrentPlayerData& m_playerData;
    ChatFlow& m_flow;
    Files m_files;
    std::vector<ModSohbetMods> m_mods;
    ChatCollection m_onlineSohbetCache;
    bool m_mainApplied = false;
};

} // namespace lurova
