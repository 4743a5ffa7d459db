/*
 * Carries one typed question from the panel into the running chat. SendRequest writes it over the
 * current chat's answers and taps the first one; the chat that closes the exchange is then handed
 * to ClosePanelWithRequest, which turns it into the ask block. OpenMenu has to run before each
 * question, since nothing else lowers m_sending. m_currentFortune decides between bubble and
 * inbox, so both steps read it, and it is cleared only as the panel closes.
 */
#include "inbox/ask/AskChatGPTMenu.h"

#include "chat/ChatManager.h"
#include "core/LocalizationManagerLurova.h"
#include "platform/FrameLoop.h"
#include "templates/TemplateText.h"

namespace lurova {

AskChatGPTMenu::AskChatGPTMenu(ChatManager& chat, FrameLoop& loop, const LocalizationManagerLurova& language)
    : m_chat(chat), m_loop(loop), m_language(language)
{}

void AskChatGPTMenu::OpenMenu()
{
    // A close still waiting out its delay would otherwise hide the panel that was just opened
    // again.
    m_closing.stop();
    m_loading = false;
    m_sending = false;
    m_shown = true;
    m_text.clear();
    m_remaining = kMaxCharacters;
    m_loadingText = m_language.IsTurkish() ? QStringLiteral("Lurova yazdıklarını okuyor")
                                           : QStringLiteral("Lurova is reading...");
    emit changed();
    emit inputCleared();
}

void AskChatGPTMenu::OnValueChanged(const QString& text)
{
    // Goes below zero past the limit, which is what tooLong reads: 203 characters leave -3.
    m_remaining = kMaxCharacters - int(text.size());
    emit changed();
}

void AskChatGPTMenu::TrySendRequest(const QString& text)
{
    // Submitting and then losing the selection must not ask twice.
    if (!m_shown || m_sending)
        return;
    m_sending = true;
    // Four characters lead back to the main menu, five are sent; the text is counted as typed,
    // spaces included.
    if (text.size() >= kShortest)
        SendRequest(text);
    else
        ClosePanelWithoutRequest(text);
}

void AskChatGPTMenu::SendRequest(const QString& text)
{
    m_text = text;
    if (const SharedChat chat = m_chat.flow().sohbet) {
        chat->tepkiBalonuYok = IsInboxMod();
        // An answer without variations gets an empty one first, because front() on an empty list
        // is undefined.
        for (OnlineCevapSohbetData& answer : chat->cevaplar) {
            if (answer.cevapVaryasyonlari.empty())
                answer.cevapVaryasyonlari.emplace_back();
            answer.cevapVaryasyonlari.front() = text;
        }
        m_chat.flow().lastAnswerVariation = 0;
        // As a tap on the first answer, which now carries the question.
        if (!chat->cevaplar.empty())
            m_chat.ClickAnswerBubble(
                CurrentSonrakiSohbetHavuzu(chat->cevaplar.front(),
                                           m_chat.modSohbetManager().onlineSohbetCache()),
                1, 0, !chat->tepkiBalonuYok);
    }
    m_loading = true;
    emit changed();
}

void AskChatGPTMenu::ClosePanelWithRequest(OnlineSohbetData& endSohbet)
{
    // Taken before m_currentFortune is cleared below, since the choices that follow hang on it.
    const bool inbox = IsInboxMod();
    endSohbet.metniKaydet = inbox;
    endSohbet.aciklamaBalonuYok = inbox;
    // The question and the reading are words inside the block: none of them may end it, open another or split
    // it into bubbles.
    const QString question = asPlainWords(m_text);
    endSohbet.aciklamalar = {inbox ? QStringLiteral("{{askGpt, Kullanıcı mesajı:") + question +
                                         QStringLiteral("\n\nKullanıcının hakkın soru sorduğu fal:") +
                                         asPlainWords(m_currentFortune) + QStringLiteral("}}")
                                   : QStringLiteral("{{askGpt, Kullanıcı mesajı:") + question +
                                         QStringLiteral("}}")};
    endSohbet.sohbetBitimModu = inbox ? kInboxResponseMode : QString();
    m_currentFortune.clear();
    m_shown = false;
    m_loading = false;
    emit changed();
}

void AskChatGPTMenu::ClosePanelWithoutRequest(const QString&)
{
    m_currentFortune.clear();
    // m_sending stays true until the next OpenMenu, so a second submit during the half second is
    // ignored.
    m_closing.start(closeAfterHandBack());
}

Routine AskChatGPTMenu::closeAfterHandBack()
{
    m_chat.ClickVirtualButton(QStringLiteral("ana menu"));
    co_await m_loop.seconds(kCloseSeconds);
    m_shown = false;
    m_loading = false;
    emit changed();
}

} // namespace lurova
