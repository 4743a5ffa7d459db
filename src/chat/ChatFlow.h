// The state of one conversation that the engine's collaborators share: the chat on screen, the pick in
// progress and the flags that hold the flow. ChatManager owns it; its helpers read and write it.
#pragma once

#include "model/OnlineSohbetData.h"

#include <QString>

#include <vector>

namespace lurova {

struct ChatFlow {
    // The chat on screen or being shown; null while a fresh pick is pending.
    SharedChat sohbet;
    // The candidates: a copy of the current bucket of the current mode.
    ChatCollection tumSohbetler;
    // One pair per combined mode of the picked chat.
    std::vector<AciklamaSohbetleri> aciklamasiEklenecekSohbetler;
    // Picked flags: index 0 the main chat, index k the chat of combined mode k.
    std::vector<bool> secimYapildi;
    SharedChat tekrarSohbeti;
    int modListSohbetCount = 0;
    int herFramedekiKontSayisi = 0;
    // No pick is pending.
    bool spawned = false;
    bool chatIsActive = false;
    // A mode was written since the current chat's bubbles started.
    bool modAyarlandi = false;

    float sohbetTimer = 3;
    float AiMessageDelay = 0;
    bool otomatikOdak = false;
    bool isWaitingForGptResponse = false;
    bool isCreatingBubbles = false;

    bool writingAnimationActive = false;
    float writingAnimationDelayTimer = 0;
    float writingAnimationType = 0;
    bool dontShowWritingAnimation = false;
    int currentWritingAnimationState = 0;

    int lastAnswerBubbleType = 0;
    int lastAnswerVariation = 0;
    bool anamenuyeGidebilir = false;
    int takipSohbetNumarasi = 0;
    float moveAmount = 0;
    bool fastBubble = false;

    int modCounter = 0;
    QString lastCounterMod;

    QString lastScreenShiftedMod;
    bool screenShifted = false;
    int scrollOfftet = 0;
    int cekilecekFotografSayisi = 0;

    // The mode that a watched chat advert hands back, and what it then costs.
    QString reklamSonuModu;
    float reklamSonuAzalacakEnerji = 0;
    float reklamSonuAzalacakKons = 0;

    bool waitingForOnlineSoundDownload = false;

    // Arms a fresh pick of the main chat.
    void armPick()
    {
        secimYapildi = {false};
        spawned = false;
    }
    bool IsSearching() const { return !spawned; }
};

} // namespace lurova
