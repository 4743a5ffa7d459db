// The chat's activities as the walking user plays them: she holds the cleansing panel and follows it to its
// end, scratches the cards, spins the wheel with its button or her finger, and turns the picker to a choice.
// Each is played through the input its view offers; what she sees decides her next move.
#include "walk/Walker.h"

#include "app/ChatWiring.h"
#include "app/PanelWiring.h"
#include "app/ReadingWiring.h"
#include "chat/ChatManager.h"
#include "model/Sohbet.h"
#include "readings/cleansing/ArinmaPanel.h"
#include "readings/picker/WheelModSelector.h"
#include "readings/scratch/LurovaScratch.h"
#include "readings/scratch/ScratchQuiz.h"
#include "readings/wheel/LurovaSpinWheelManager.h"

#include <cmath>
#include <numbers>

namespace lurova::test {
namespace {

// Frames of the walk that a pane of text is read before it is tapped away.
constexpr int kReadingFrames = 20;
// Frames that she waits at most for the chat to answer a move on the wheel.
constexpr int kWordFrames = 50;
// Where the wheels turn on the screen, and how far from the centre the finger grips them.
constexpr QPointF kWheelCentre{250, 800};
constexpr double kGrip = 150;
// A nudge moves the finger just past the distance that starts a drag; a turn takes it round the wheel in
// steps of this many degrees, over this many frames.
constexpr double kNudge = LurovaSpinWheelManager::kDragThreshold + 4;
constexpr double kDragStep = 35;
constexpr int kDragFrames = 4;
// The picker's wheel is turned more gently, over at most this many frames.
constexpr int kPickerTurnFrames = 20;
// One stroke of the brush a frame, rows this far apart down the card.
constexpr double kScratchRowGap = 40;

QPointF onCircle(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(radians), std::sin(radians)) * radius;
}

} // namespace

void Walker::noteModesLedTo(const Sohbet& chat)
{
    // A chat or an answer that asks for the other language's "language" is never met on this walk.
    const QString own = m_options.english ? QStringLiteral("1") : QStringLiteral("0");
    const auto otherLanguage = [&own](const std::vector<Sohbet::GerekenDegisken>& conditions) {
        return std::ranges::any_of(conditions, [&own](const Sohbet::GerekenDegisken& condition) {
            using Kontrol = Sohbet::GerekenDegisken::Kontrol;
            return condition.degiskenAdi == QLatin1String("language") &&
                   ((condition.kontrol == Kontrol::esit && condition.degiskenDegeri != own) ||
                    (condition.kontrol == Kontrol::esitDegil && condition.degiskenDegeri == own));
        });
    };
    const bool chatElsewhere = otherLanguage(chat.gerekliDegiskenler);
    for (const CevapSohbet& answer : chat.cevaplar)
        for (const auto& setting : answer.ayarlananDegiskenler)
            if (setting.degiskenAdi == QLatin1String("mod"))
                (chatElsewhere || otherLanguage(answer.gerekliDegiskenler) ? m_modesLedToElsewhere
                                                                           : m_modesLedTo)
                    .insert(setting.degiskenDegeri);
    for (const QString* mode : {&chat.bottomButtonMod, &chat.bottomButtonMod2, &chat.bottomButtonMod3})
        (chatElsewhere ? m_modesLedToElsewhere : m_modesLedTo).insert(*mode);
}

bool Walker::onlyInTheOtherLanguage(const QString& mode) const
{
    return m_modesLedToElsewhere.contains(mode) && !m_modesLedTo.contains(mode) &&
           !m_homeModes.contains(mode);
}

int Walker::drawBelow(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool Walker::chatBusy()
{
    const ChatManager& chat = *tree().chat->manager();
    return chat.isCreatingBubbles() || chat.flow().IsSearching();
}

bool Walker::anyUnreached(const QStringList& modes) const
{
    return std::ranges::any_of(modes, [this](const QString& mode) { return !m_reachedModes.contains(mode); });
}

bool Walker::leadsToUnplayedActivity(const QString& mode)
{
    // What the activity that the mode opens hands back; the wheel's and the picker's slices are known once
    // they have been open, and before that the mode itself is new.
    QStringList outcomes;
    if (const ArinmaPanel& cleansing = *tree().panels->cleansing(); cleansing.claims(mode)) {
        const ArinmaPanelData& data = cleansing._arinmaData;
        outcomes = {data.cevapMod,     data.sifaliSesMod, data.sifaliMetinMod,    data.vefkOlusturmaMod,
                    data.gyroModMod,   data.cikisMod,     data.cikisModSifaliSes, data.cikisModMetin,
                    data.cikisModVefk, data.cikisModGyro};
    } else if (const LurovaSpinWheelManager& wheel = *tree().panels->wheel(); wheel.claims(mode)) {
        for (const SpinItem& item : wheel.items)
            outcomes.append(item.gidilecekMod.mod);
    } else if (const WheelModSelector& picker = *tree().panels->modePicker();
               picker.claims(mode) && picker.currentData().wheelModu == mode) {
        for (const auto& item : picker.currentData().items)
            outcomes.append(item.ayarlananMod);
    }
    outcomes.removeAll(QString());
    return anyUnreached(outcomes);
}

bool Walker::leadsToUnseenChat(int answer)
{
    const SharedChat shown = tree().chat->manager()->flow().sohbet;
    if (!shown || answer < 1 || answer > int(shown->cevaplar.size()))
        return false;
    const QString& next = shown->cevaplar[size_t(answer - 1)].sonrakiSohbetID;
    return !next.isEmpty() && !m_shownChats.contains(next);
}

bool Walker::playActivity()
{
    return playCleansing() || playScratchCard() || playScratchQuiz() || playWheel() || playModePicker();
}

bool Walker::playCleansing()
{
    ArinmaPanel& panel = *tree().panels->cleansing();
    if (!panel.isOpen())
        return false;
    // The panel covers the whole screen: nothing under it is tapped while it is up. The finger goes down
    // somewhere in its lower half, below the eyes.
    const auto press = [&] {
        const QPointF at(40 + drawBelow(420), 450 + drawBelow(400));
        panel.pointerMoved(at.x(), at.y());
        panel.pointerDown(at.x(), at.y());
        m_readingFrames = 0;
        return at;
    };
    const auto touch = [&] {
        const QPointF at = press();
        panel.pointerUp(at.x(), at.y());
    };
    if (!panel._falAldi) {
        // She presses and holds until the scan is over.
        if (!panel.holding()) {
            press();
            note(QStringLiteral("        ~ holds the cleansing panel"));
        }
        return true;
    }
    if (panel.first().shown || panel.photo().shown)
        return true;
    if (panel.ask().shown) {
        // Mostly she takes the cleansing; now and then she has no need of it.
        if (drawBelow(4) > 0) {
            note(QStringLiteral("        ~ takes the cleansing"));
            panel.OpenArinmaChoicePanel();
        } else {
            note(QStringLiteral("        ~ declines the cleansing"));
            panel.ClosePanel();
            m_report.activitiesPlayed.insert(QStringLiteral("the cleansing"));
        }
        return true;
    }
    if (panel.choice().shown && panel._cikisModu == panel._arinmaData.cikisMod) {
        // The cleansing whose words she has not read yet, most times.
        QStringList choices{QStringLiteral("ses"), QStringLiteral("metin"), QStringLiteral("vefk"),
                            QStringLiteral("gyro")};
        QStringList fresh;
        for (const QString& id : choices)
            if (!m_reachedModes.contains(panel._arinmaData.GetData(id).startMod))
                fresh.append(id);
        if (!fresh.isEmpty() && drawBelow(4) > 0)
            choices = fresh;
        const QString id = choices[drawBelow(int(choices.size()))];
        note(QStringLiteral("        ~ chooses the cleansing \"%1\"").arg(id));
        panel.OpenPhotoPanel(id);
        return true;
    }
    if (panel.gyro().shown) {
        // A brisk shake of the pointer from side to side.
        m_shakeLeft = !m_shakeLeft;
        panel.pointerMoved(m_shakeLeft ? 60 : 440, 640);
        return true;
    }
    if (panel.fal().shown || panel.last().shown) {
        // Read, then tapped on.
        if (++m_readingFrames > kReadingFrames) {
            touch();
            if (!panel.isOpen())
                m_report.activitiesPlayed.insert(QStringLiteral("the cleansing"));
        }
        return true;
    }
    return true;
}

void Walker::scratchRow(ScratchSurface& surface)
{
    const int rows = std::max(1, int(surface.height() / kScratchRowGap));
    const double y = kScratchRowGap / 2 + (m_scratchRows++ % rows) * kScratchRowGap;
    surface.press(0, y);
    surface.move(surface.width() / 2, y + kScratchRowGap / 4);
    surface.move(surface.width(), y);
    surface.release();
}

bool Walker::playScratchCard()
{
    LurovaScratch& card = *tree().readings->scratch();
    if (!card.isOpen() || card.exiting())
        return false;
    if (!card.isCardDone()) {
        if (card.surface()->progress() <= 0)
            note(QStringLiteral("        ~ scratches the card"));
        scratchRow(*card.surface());
        m_readingFrames = 0;
        return true;
    }
    // The message is read, and the card closed with the button that shows.
    if (++m_readingFrames > kReadingFrames && (card.backButton() || card.frontButton())) {
        note(QStringLiteral("        ~ closes the card"));
        card.ClosePanel();
        m_report.activitiesPlayed.insert(QStringLiteral("the message card"));
    }
    return true;
}

bool Walker::playScratchQuiz()
{
    ScratchQuiz& quiz = *tree().readings->scratchQuiz();
    if (!quiz.isOpen() || quiz.exiting()) {
        m_quizScratched.reset();
        return false;
    }
    // Scratched free, the picture leads the chat on by itself: she waits for it.
    if (quiz.cardState() == ScratchQuiz::Scratched) {
        m_report.activitiesPlayed.insert(QStringLiteral("the picture quiz"));
        return true;
    }
    if (quiz.cardState() != ScratchQuiz::Scratching)
        return false;
    // Half the time she guesses with an answer, half the time she scratches.
    if (!m_quizScratched) {
        m_quizScratched = drawBelow(2) == 0;
        if (*m_quizScratched)
            note(QStringLiteral("        ~ scratches the picture"));
    }
    if (!*m_quizScratched)
        return false;
    scratchRow(*quiz.surface());
    return true;
}

bool Walker::playWheel()
{
    LurovaSpinWheelManager& wheel = *tree().panels->wheel();
    if (!wheel.isOpen()) {
        m_wheelDrag = 0;
        return false;
    }
    // A spin is watched to its stop and its word, and the wheel to its going.
    if (wheel.IsWheelSpinning())
        m_report.activitiesPlayed.insert(QStringLiteral("the spin wheel"));
    if (wheel.IsWheelSpinning() || wheel.isDestroyed())
        return true;
    if (m_wheelDrag > 0) {
        m_wheelAngle += kDragStep;
        const QPointF at = onCircle(kWheelCentre, kGrip, m_wheelAngle);
        wheel.pointerMoved(at.x(), at.y(), kWheelCentre.x(), kWheelCentre.y());
        if (--m_wheelDrag == 0)
            wheel.pointerReleased();
        return true;
    }
    // After a move she waits a while for the chat's word on it.
    if (m_wheelWait > 0) {
        if (m_report.bubblesRead == m_wheelMoveBubbles && --m_wheelWait > 0)
            return false;
        m_wheelWait = 0;
    }
    if (chatBusy())
        return false;
    // She spins while the wheel has a slice she has not landed on; after that, now and then.
    QStringList outcomes;
    for (const SpinItem& item : wheel.items)
        outcomes.append(item.gidilecekMod.mod);
    if (!anyUnreached(outcomes) && drawBelow(2) == 0)
        return false;
    m_wheelMoveBubbles = m_report.bubblesRead;
    m_wheelWait = kWordFrames;
    m_wheelAngle = drawBelow(360);
    const QPointF grip = onCircle(kWheelCentre, kGrip, m_wheelAngle);
    switch (drawBelow(5)) {
    case 0: {
        // A nudge too weak to turn it.
        note(QStringLiteral("        ~ nudges the wheel"));
        const QPointF nudged = onCircle(kWheelCentre, kGrip + kNudge, m_wheelAngle);
        wheel.pointerPressed(grip.x(), grip.y());
        wheel.pointerMoved(nudged.x(), nudged.y(), kWheelCentre.x(), kWheelCentre.y());
        wheel.pointerReleased();
        break;
    }
    case 1:
    case 2:
        note(QStringLiteral("        ~ turns the wheel with her finger"));
        wheel.pointerPressed(grip.x(), grip.y());
        m_wheelDrag = kDragFrames;
        break;
    default:
        note(QStringLiteral("        ~ spins the wheel"));
        wheel.OnSpinButtonClick();
    }
    return true;
}

bool Walker::playModePicker()
{
    WheelModSelector& picker = *tree().panels->modePicker();
    if (!picker.shown() || picker.exiting()) {
        m_pickerDrag = 0;
        m_pickerTurned = false;
        return false;
    }
    if (picker.wheelShown() && m_pickerDrag > 0) {
        m_wheelAngle += m_pickerStep;
        const QPointF at = onCircle(kWheelCentre, kGrip, m_wheelAngle);
        picker.OnDrag(at.x(), at.y(), kWheelCentre.x(), kWheelCentre.y());
        if (--m_pickerDrag == 0) {
            picker.OnEndDrag();
            m_pickerTurned = true;
        }
        return true;
    }
    if (picker.wheelShown() && m_pickerTurned) {
        note(QStringLiteral("        ~ chooses \"%1\" on the wheel").arg(picker.currentTitle()));
        picker.OnClickOkButton();
        m_pickerTurned = false;
        m_report.activitiesPlayed.insert(QStringLiteral("the mode picker"));
        return true;
    }
    if (chatBusy())
        return false;
    QStringList outcomes;
    for (const auto& item : picker.currentData().items)
        outcomes.append(item.ayarlananMod);
    if (!anyUnreached(outcomes) && drawBelow(2) == 0)
        return false;
    if (picker.sliderShown() && picker.cardCount() > 0) {
        const int card = drawBelow(picker.cardCount());
        note(QStringLiteral("        ~ chooses card %1").arg(card + 1));
        picker.chooseCard(card);
        m_report.activitiesPlayed.insert(QStringLiteral("the mode picker"));
        return true;
    }
    if (picker.wheelShown()) {
        // The finger takes the wheel and turns it some way round, one way or the other, then lets go.
        m_wheelAngle = drawBelow(360);
        m_pickerStep = drawBelow(2) ? kDragStep / 2 : -kDragStep / 2;
        m_pickerDrag = 1 + drawBelow(kPickerTurnFrames);
        const QPointF at = onCircle(kWheelCentre, kGrip, m_wheelAngle);
        picker.OnBeginDrag(at.x(), at.y());
        return true;
    }
    return false;
}

} // namespace lurova::test
