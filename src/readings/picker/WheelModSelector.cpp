/*
 * Runs the mode picker as either a draggable wheel or a slider of cards. open() copies the picker
 * that belongs to the chat's current mode, and a SetActive() overload shows the matching form
 * through show(), which opens the session and starts the ticker. Drag input is only stored when it
 * arrives; step() turns it into angles and a selected index on the ticker's beat. Both forms end
 * in choose(), which writes to the chat.
 */
#include "readings/picker/WheelModSelector.h"

#include "platform/Audio.h"
#include "platform/FrameLoop.h"

#include <QDebug>
#include <QVariantMap>

#include <cmath>

namespace lurova {

WheelModSelector::WheelModSelector(FrameLoop& loop, Audio& audio, PanelChat chat, WheelModSelectorData data,
                                   QObject* parent)
    : QObject(parent), m_loop(loop), m_audio(audio), m_data(std::move(data)),
      m_session(loop, std::move(chat), PanelSession::Kind::inChat),
      m_ticker(loop, [this](double seconds) { step(seconds); })
{
    // Leaving the picker's mode hides it and its slider at once.
    m_session.setOnClose([this] {
        m_hide.stop();
        m_ticker.stop();
        m_wheelShown = m_sliderShown = m_exiting = false;
        emit shownChanged();
    });
}

WheelModSelector::~WheelModSelector() = default;

void WheelModSelector::open(const OnlineSohbetData&)
{
    const WheelModSelectorData::WheelData* data = m_data.find(m_session.chat().mod());
    if (!data)
        return;
    // Copied before SetActive(), because show() reads the mode from it and the wheel's slices are
    // computed from its items.
    m_currentData = *data;
    if (m_currentData.type == WheelModSelectorData::WheelData::Type::horizontal)
        SetActive(true, m_currentData);
    else
        SetActive(true, m_currentData.wheelPhoto);
}

void WheelModSelector::show()
{
    // A hide still pending from an earlier choice must not take the picker that opens now.
    m_hide.stop();
    m_exiting = false;
    // The predicate owns this copy, so the session keeps testing against the mode it was opened
    // with.
    const QString mode = m_currentData.wheelModu;
    m_session.open([mode](const QString& mod) { return mod == mode; });
    m_ticker.start();
}

void WheelModSelector::SetActive(bool value)
{
    // Hiding the wheel is delayed: the exit flag is raised now and m_wheelShown stays true, so the
    // wheel remains visible while hideLater() waits.
    if (!value) {
        m_exiting = true;
        emit shownChanged();
        m_hide.start(hideLater());
        return;
    }
    show();
    m_wheelShown = true;
    m_sliderShown = false;
    enableWheel();
    emit shownChanged();
}

void WheelModSelector::SetActive(bool value, const QString& wheelSprite)
{
    if (value)
        m_wheelPhoto = wheelSprite;
    SetActive(value);
}

void WheelModSelector::SetActive(bool value, const WheelModSelectorData::WheelData& data)
{
    if (data.type == WheelModSelectorData::WheelData::Type::wheel) {
        SetActive(value);
        return;
    }
    if (value) {
        show();
        m_wheelShown = false;
        // One card for each option, however often the slider is built.
        m_cards = data.items;
        emit cardsChanged();
    }
    // Unlike the wheel, the slider disappears at once, without the exit flag or the delay.
    m_sliderShown = value;
    emit shownChanged();
}

Routine WheelModSelector::hideLater()
{
    co_await m_loop.seconds(kHideDelay);
    m_session.close();
}

void WheelModSelector::enableWheel()
{
    m_wheelAngle = 0;
    m_markerAngle = 180;
    // Written twice, so that the highlight is placed afresh on the first option.
    m_currentItemIndex = 0;
    setCurrentItemIndex(1);
    setCurrentItemIndex(0);
    emit turned();
}

double WheelModSelector::sliceAngle() const
{
    // The full circle for an empty picker avoids a division by zero. Eight options give 45 degrees
    // each.
    return m_currentData.items.empty() ? 360 : 360.0 / m_currentData.items.size();
}

void WheelModSelector::setCurrentItemIndex(int index)
{
    // An unchanged index returns early, so the tick sounds once per change and not on every drag
    // step.
    if (index == m_currentItemIndex)
        return;
    // Taken from the index itself, so that a drag step that skips an option still highlights the right one.
    const double angle = wrapDegrees(roundHalfEven(sliceAngle() * index));
    qInfo().noquote() << "Secili dilim acisi:" << angle;
    // With seven options, index 2 lies at 102.86 degrees, rounded to 103, and the highlight is put
    // at 283.
    m_highlightAngle = angle + 180;
    m_currentItemIndex = index;
    m_audio.playEffect(QStringLiteral("picker-tick"), 0.6);
    emit turned();
}

void WheelModSelector::OnBeginDrag(double x, double y)
{
    m_firstMousePos = QPointF(x, y);
    m_pointer.clear();
}

void WheelModSelector::OnDrag(double x, double y, double centreX, double centreY)
{
    m_centre = QPointF(centreX, centreY);
    m_pointer.move(QPointF(x, y));
}

void WheelModSelector::step(double)
{
    // Taken before the wheel is checked, so a move that arrives while the wheel is hidden is not
    // left for later.
    const std::optional<QPointF> at = m_pointer.take();
    if (!at || !m_wheelShown)
        return;
    // The picker's y points up: a move up the screen is a positive dy.
    const double dx = at->x() - m_firstMousePos.x();
    const double dy = -(at->y() - m_firstMousePos.y());
    const bool right = at->x() > m_centre.x();
    const bool below = at->y() > m_centre.y();
    // Each unit of movement turns the wheel by one degree. Up on the right half and rightwards on
    // the lower half count as counter-clockwise; the other halves are mirrored. Right of and above
    // the centre, a move of 10 up and 4 right adds 10 - 4 = 6.
    m_wheelAngle += (right ? dy : -dy) + (below ? dx : -dx);
    // The next step measures from here; otherwise the same distance would be added again.
    m_firstMousePos = *at;
    // m_wheelAngle itself keeps growing over several turns; only this copy is wrapped.
    const double whole = wrapDegrees(std::floor(m_wheelAngle));
    const double slice = sliceAngle();
    // The marker runs through one slice and then jumps back. With eight options and a whole angle
    // of 100 it stands at 10 + 180 = 190, and the index is 2.
    m_markerAngle = std::fmod(whole, slice) + 180;
    const int count = optionCount();
    // The upper limit keeps the index on the last option. An empty picker gives -1, which choose()
    // and currentTitle() reject.
    setCurrentItemIndex(std::min(count - 1, static_cast<int>(std::floor(whole / slice))));
    emit turned();
}

void WheelModSelector::choose(int option)
{
    if (option < 0 || option >= optionCount())
        return;
    const auto& item = m_currentData.items[static_cast<size_t>(option)];
    const PanelChat& chat = m_session.chat();
    // The variable is written before the mode is handed back, so it is already set when the chat
    // moves on.
    chat.setVariable(item.ayarlananDegiskenler.degiskenAdi, item.ayarlananDegiskenler.degiskenDegeri);
    chat.ClickVirtualButton(item.ayarlananMod);
}

void WheelModSelector::OnClickOkButton()
{
    // The exit flag stops a second press from choosing again while the wheel is still visible on
    // its way out.
    if (!m_wheelShown || m_exiting)
        return;
    qInfo().noquote() << "Cark acisi:" << m_wheelAngle;
    choose(m_currentItemIndex);
    SetActive(false);
}

void WheelModSelector::chooseCard(int option)
{
    // The first tap clears m_sliderShown, so further taps are ignored.
    if (!m_sliderShown)
        return;
    choose(option);
    SetActive(false, m_currentData);
}

QString WheelModSelector::currentTitle() const
{
    if (m_currentItemIndex < 0 || m_currentItemIndex >= optionCount())
        return {};
    return m_currentData.items[static_cast<size_t>(m_currentItemIndex)].baslik;
}

QVariantList WheelModSelector::cards() const
{
    QVariantList cards;
    for (const auto& item : m_cards)
        cards.append(QVariantMap{{"title", item.baslik}, {"picture", item.fotograf}});
    return cards;
}

} // namespace lurova
