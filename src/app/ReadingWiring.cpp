#include "app/ReadingWiring.h"

#include "app/ChatWiring.h"
#include "app/InboxWiring.h"
#include "app/PresentationWiring.h"
#include "app/StateWiring.h"
#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/SettingsAssets.h"
#include "model/BilgiEkraniSettings.h"
#include "platform/Platform.h"
#include "platform/Settings.h"
#include "presentation/PhotoManager.h"
#include "readings/tarot/TarotSettings.h"
#include "templates/ChatVariables.h"

namespace lurova {
namespace {

// The intro clips of the bar readings, by mode.
std::vector<PercentileManager::PanelVideo> barIntros()
{
    // The clip is four seconds long (tools/media/chat_clips.py).
    return {{{QStringLiteral("enerji yüzdeleri")}, QStringLiteral("chat-nebula"), 4}};
}

// The texts of the persona bubbles of the chat on screen, up to and including `last`, in order.
QStringList chatTexts(const BubbleColumn& column, quint64 last)
{
    QStringList texts;
    const auto& bubbles = column.bubbles();
    auto it = std::find_if(bubbles.rbegin(), bubbles.rend(),
                           [last](const BubbleColumn::Bubble& bubble) { return bubble.id == last; });
    for (; it != bubbles.rend(); ++it) {
        if (it->kind != BubbleColumn::Kind::persona || it->tag == QStringLiteral("ChatBubble"))
            break;
        texts.prepend(it->image.isEmpty() ? it->text : QString());
    }
    return texts;
}

} // namespace

ReadingWiring::ReadingWiring(const Platform& platform, StateWiring& state, ServiceWiring&, ChatWiring& chat,
                             PresentationWiring& presentation, InboxWiring& inbox)
{
    ChatManager& engine = *chat.manager();
    m_engine = &engine;
    SpecialFunctions& specials = engine.specialFunctions();
    CurrentPlayerData& player = *state.playerData();
    specials.tarot = TarotSettings::defaultModes();
    m_tarot = std::make_unique<TarotPanelManager>(
        engine.services().loop, engine.services().random,
        TarotPanelManager::Chat{
            [&specials]() -> const SpecialFunctions::TarotModes& { return specials.tarot; },
            [&engine](const QString& name) {
                return engine.services().playerData.GetChatVariableValue(name);
            },
            [&specials]() -> ChatCollection& { return specials.tarotSohbetleri; },
            [](const OnlineSohbetData& card) { return card.imageID; },
            [&engine](const QString& mod) { engine.ClickVirtualButton(mod); }});
    engine.endOfChat().registerActivity(EndOfChatStep::Row::tarot, m_tarot.get());

    const auto clearPause = [&engine] { engine.setOtomatikOdak(false); };
    const ChatVariables& templates = state.chatVariables();

    // The percentage bars, from a paused chat's bubble or from an inbox entry.
    m_bars = std::make_unique<PercentileManager>(
        platform.loop,
        PercentileManager::Links{
            .mod = [&player] { return player.Mod(); },
            .clearPause = clearPause,
            .entryShown = [&inbox](const RenderedText::Entry&) { inbox.list()->UpdateUI(); }},
        barIntros());
    PhotoManager& photos = *presentation.photos();
    engine.readingHooks.barDocuments = [this, &photos](QString& text, const OnlineSohbetData& chat) {
        const bool opened =
            m_bars->openText(text, chat.imageID.isEmpty() ? QUrl() : photos.GetSprite(chat.imageID));
        // The bubble keeps the words before the documents; a text that is all documents shows the title.
        const QString words = text.section(PercentileManager::kMarker, 0, 0).trimmed();
        text = words.isEmpty() && opened ? m_bars->header() : words;
        return opened;
    };
    const BilgiEkraniSettings::Inbox inboxSettings =
        loadSettingsAsset<BilgiEkraniSettings>(platform.shipped, "BilgiEkraniSettings").inbox;
    connect(inbox.list(), &InboxManager::opened, this,
            [this, &templates, &photos, inboxSettings](const RenderedText::Entry& entry) {
                if (!entry || !entry->text.contains(PercentileManager::kMarker))
                    return;
                m_bars->openText(templates.OrtakButonlar(entry->text), {}, entry);
                const auto* element = inboxSettings.elementOf(entry->mod);
                const QString background = element ? element->backgroundImage : QString();
                m_bars->SetBackgroundImage(!background.isEmpty(),
                                           background.isEmpty() ? QUrl() : photos.GetSprite(background));
            });

    // The text scratch card over the message, and the picture quiz beside the answers.
    m_scratch = std::make_unique<LurovaScratch>(platform.loop, platform.random, clearPause);
    connect(&engine, &ChatManager::focusPanelWanted, this,
            [this, &engine](const QString& kind, quint64 last) {
                if (kind == QStringLiteral("scratch"))
                    m_scratch->OpenPanel(chatTexts(*engine.column(), last));
            });
    const PreferencesObject& preferences = chat.preferences();
    m_quiz = std::make_unique<ScratchQuiz>(
        platform.loop,
        ScratchQuiz::Links{
            .setVariable =
                [&player](const QString& name, const QString& value) {
                    player.AddElementToChatVariableList(name, value);
                },
            .ClickAnswerBubble =
                [&engine](SharedChat next) { engine.ClickAnswerBubble(std::move(next), 0, 0, false); },
            .disableAnswers = [&engine] { engine.column()->setAnswersEnabled(false); },
            .scratchChat =
                [&engine](const OnlineSohbetData& chat) {
                    return GetKazimaSohbet(chat, engine.modSohbetManager().onlineSohbetCache());
                },
            .picture = [&photos](const QString& name) { return photos.GetSprite(name); },
            .wheelChartId = preferences.wheelChartConentPhotoId,
            .profilePhotoId = preferences.kullaniciPhotoId,
            .loadingPicture = preferences.defaultLoadingContent2,
            .gifAddress = platform.settings.value("gif.address"),
        });
    engine.endOfChat().registerActivity(EndOfChatStep::Row::scratchQuiz, m_quiz.get());
    engine.readingHooks.openScratchQuiz = [this](const OnlineSohbetData& chat) { m_quiz->OpenPanel(chat); };
    engine.readingHooks.takeScratchDelay = [this] { return float(m_quiz->takeKazimaSonuBekleme()); };
    engine.readingHooks.answerStepEnded = [this] { m_quiz->CancelCard(); };

    // The fortune calendar, open beside the chat while the chat is in its mode.
    DateTimeOperations& dates = state.dates();
    m_calendar = std::make_unique<FortuneClender>(
        platform.loop, FortuneClenderData{},
        FortuneClender::Links{
            .variable = [&player](const QString& name) { return player.GetChatVariableValue(name); },
            .setVariable =
                [&player](const QString& name, const QString& value) {
                    player.AddElementToChatVariableList(name, value);
                },
            .ClickVirtualButton = [&engine](const QString& mod) { engine.ClickVirtualButton(mod); },
            .setLastScreenShiftedMod =
                [&engine](const QString& mod) { engine.flow().lastScreenShiftedMod = mod; },
            .templates = [&templates](const QString& text) { return templates.OrtakButonlar(text); },
            .today = [&dates] { return dates.serverDate().date(); },
            .record = [&player]() -> PlayerData& { return player.datas(); },
            .isNotFound =
                [&engine](const QString& text) {
                    const SharedChat notFound = engine.notFoundChat();
                    return notFound && !notFound->aciklamalar.empty() &&
                           notFound->aciklamalar.front() == text;
                },
            .turkish = [&state] { return state.language()->IsTurkish(); },
        });
    engine.endOfChat().registerActivity(EndOfChatStep::Row::fortuneCalendar, m_calendar.get());
    connect(&engine, &ChatManager::onSohbetChanged, m_calendar.get(), &FortuneClender::SetText);
}

// The engine outlives the readings: it must not call into them once they are gone.
ReadingWiring::~ReadingWiring()
{
    m_engine->readingHooks = {};
}

} // namespace lurova
