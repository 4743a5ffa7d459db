/*
 * Collects a star rating and a comment on a chat and files them in the database. Init must come
 * first, since SendReview does nothing without its services; ClickStar and setComment then fill
 * the panel. SendReview writes the same JSON record twice, one write after the other, first under
 * the day and then under the chat, and m_unfiled carries its id, stamp and progress from a failed
 * try to the next. Only when both copies are in does a note enter the inbox and sent() go out.
 */
#include "inbox/review/InAppReview.h"

#include "core/CurrentPlayerData.h"
#include "core/DateTimeOperations.h"
#include "core/LocalizationManagerLurova.h"
#include "core/online/RealtimeDatabaseManager.h"
#include "model/Inbox.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Random.h"
#include "platform/SafeNames.h"

#include <QDebug>
#include <QSysInfo>

#include <nlohmann/json.hpp>

namespace lurova {
namespace {

using Json = nlohmann::ordered_json;

const QString kNoteMode = QStringLiteral("adminCevapHazirlaniyor");

// No zero padding: 5 March 2030 gives 5-3-2030, so whatever reads by day has to build the key
// alike.
QString dayKey(const QDate& day)
{
    return QStringLiteral("%1-%2-%3").arg(day.day()).arg(day.month()).arg(day.year());
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

} // namespace

QByteArray InAppReview::SohbetInceleme::toJson() const
{
    // Each entry must stay a pair with a string first, or the library builds an array instead of
    // an object.
    const Json record = {
        {"incelemeID", utf8(incelemeID)},   {"userID", utf8(userID)},     {"userName", utf8(userName)},
        {"appVersion", utf8(appVersion)},   {"platform", utf8(platform)}, {"sohbetID", utf8(sohbetID)},
        {"sohbetMetni", utf8(sohbetMetni)}, {"inceleme", utf8(inceleme)}, {"yildiz", yildiz},
        {"unixTimeStamp", unixTimeStamp},
    };
    return QByteArray::fromStdString(record.dump());
}

QString InAppReview::reviewId(const QDate& day, Random& random)
{
    // Unpadded numbers can run together: 1 November and 11 January 2030 both start as 1112030, so
    // the six drawn characters carry the difference.
    QString id = QStringLiteral("%1%2%3").arg(day.day()).arg(day.month()).arg(day.year());
    for (int index = 0; index < 6; ++index)
        id += kAlphabet[random.integer(0, kAlphabet.size())];
    return id;
}

QList<QColor> InAppReview::SetStarsColor(int chosen, int count)
{
    const float firstHue = kFirstStarColor.hsvHueF();
    const float lastHue = kLastStarColor.hsvHueF();
    QList<QColor> colors;
    for (int index = 0; index < count; ++index) {
        // A star's hue depends on its place, not on the rating: with a count of 5 the steps are 0,
        // 1/5, 2/5 and so on up to 4/5 of the way to the last hue. A rating of 3 colours the first
        // three stars and leaves two white.
        if (index < chosen)
            colors.append(QColor::fromHsvF(firstHue + (lastHue - firstHue) / float(count) * float(index),
                                           kFirstStarColor.hsvSaturationF(), kFirstStarColor.valueF(), 1));
        else
            colors.append(Qt::white);
    }
    return colors;
}

InAppReview::Reactions InAppReview::drawReactions(const ZoomPanelData& reactions, bool turkish,
                                                  Random& random,
                                                  const std::function<QString(const QString&)>& templates)
{
    const auto& all = reactions.yildizTepkileri;
    const std::array<const std::vector<QString>*, kStars> lists = {
        turkish ? &all.yildiz1 : &all.yildiz1En, turkish ? &all.yildiz2 : &all.yildiz2En,
        turkish ? &all.yildiz3 : &all.yildiz3En, turkish ? &all.yildiz4 : &all.yildiz4En,
        turkish ? &all.yildiz5 : &all.yildiz5En};
    Reactions drawn;
    // One text per star is drawn ahead, so clicking the same star again shows the same words. An
    // empty list leaves its star without a text, as there is nothing to pick from.
    for (size_t index = 0; index < lists.size(); ++index) {
        if (!lists[index]->empty())
            drawn[index] = templates ? templates(random.pick(*lists[index])) : random.pick(*lists[index]);
    }
    return drawn;
}

void InAppReview::Init(Services services, Reactions reactions, QString sohbetId, QString sohbetText)
{
    m_services.emplace(std::move(services));
    // Takes the loop from m_services, so the services have to be stored first.
    m_popUp = std::make_unique<InAppPopUp>(m_services->loop);
    m_sohbetId = std::move(sohbetId);
    m_sohbetText = std::move(sohbetText);
    m_starReactions = std::move(reactions);
    ClearPanel();
}

void InAppReview::setComment(const QString& comment)
{
    if (comment == m_comment)
        return;
    m_comment = comment;
    emit changed();
}

void InAppReview::ClearPanel()
{
    // Cleared directly rather than through setComment, so that the one changed() from ClickStar
    // covers both.
    m_comment.clear();
    ClickStar(0);
}

void InAppReview::ClickStar(int index)
{
    m_currentGivenStars = index;
    m_starColors = SetStarsColor(index);
    // Stars count from 1 and the arrays from 0: a click on star 3 reads element 2.
    if (index >= 1 && index <= kStars) {
        m_starReaction = m_starReactions[size_t(index - 1)];
        m_starReactionColor = m_starColors[index - 1];
    } else {
        m_starReaction.clear();
        m_starReactionColor = Qt::white;
    }
    emit changed();
}

void InAppReview::SendReview()
{
    if (!m_services || m_sending)
        return;
    const bool turkish = m_services->language.IsTurkish();
    if (m_currentGivenStars == 0) {
        m_starReaction = turkish ? QStringLiteral("İncelemeni göndermeden önce değerlendirmelisin!")
                                 : QStringLiteral("You need to rate before sending your review!");
        m_starReactionColor = QColor(255, 0, 0);
        qWarning().noquote() << "Kaç yıldız verdiğinizi işaretlemediniz.";
        emit changed();
        return;
    }
    CurrentPlayerData& player = m_services->player;
    // One moment gives the review its stamp, its id and its day, so that it is filed and looked up alike. A
    // review that could not be filed is sent again under the same ones, so that no retry files a second copy.
    qint64 stamp = m_unfiled ? m_unfiled->stamp : m_services->dates.serverUnixTimeStamp();
    if (stamp <= 0)
        stamp = m_services->clock.now().toMSecsSinceEpoch();
    // Taken from the stamp and not from the clock: a first try at 23:59 and a retry at 00:01 both
    // go under the earlier day.
    const QDate day = DateTimeOperations::UnixTimeStampToDateTime(stamp).toLocalTime().date();

    SohbetInceleme review;
    review.userID = m_services->uid ? m_services->uid() : QString();
    review.sohbetID = m_sohbetId;
    review.sohbetMetni = m_sohbetText;
    review.inceleme = m_comment;
    review.yildiz = m_currentGivenStars;
    review.unixTimeStamp = stamp;
    review.platform =
        QSysInfo::kernelType() == QLatin1String("linux") ? QStringLiteral("Linux") : QSysInfo::kernelType();
    review.appVersion = Desktop::version();
    review.userName = (player.GetChatVariableValue(QStringLiteral("isim"), true) + QLatin1Char(' ') +
                       player.GetChatVariableValue(QStringLiteral("soyisim"), true));
    review.incelemeID = m_unfiled ? m_unfiled->id : reviewId(day, m_services->random);

    // The store keeps a review once, under the day and under the chat, and lets no one change or take back
    // a copy: a review whose day copy is filed already sends that same record under the chat alone.
    if (!m_unfiled || !m_unfiled->dayFiled)
        m_unfiled = Unfiled{review.incelemeID, stamp, QString::fromUtf8(review.toJson()), false};
    // Until the day copy is in, a retry under the same id carries the stars and comment as they
    // are now; after that the stored text is sent unchanged, even if the panel has been edited.
    const QString json = m_unfiled->json;
    const QString byDay =
        QStringLiteral("SohbetIncelemeleri/TariheGore/") + dayKey(day) + QLatin1Char('/') + review.incelemeID;
    // The chat id comes from content: as a key it is escaped, so it can name no other node.
    const QString byChat = QStringLiteral("SohbetIncelemeleri/SohbeteGore/") +
                           toDatabaseKey(review.sohbetID) + QLatin1Char('/') + review.incelemeID;
    m_sending = true;
    emit changed();

    // m_unfiled stays set here, which is what lets the next press resume with the same id.
    const auto failed = [this, turkish](const QString&) {
        m_sending = false;
        emit changed();
        m_popUp->LogError(turkish
                              ? QStringLiteral("Mesajın iletilemedi, lütfen biraz sonra tekrar dene.")
                              : QStringLiteral("Your message could not be sent; please try again later."));
    };
    // Copied now, because the panel can change while the writes are under way.
    const qint64 noteStamp = stamp;
    const QString note = m_comment + QStringLiteral("</i>");
    const QString id = review.incelemeID;
    auto& database = m_services->database;
    const auto filed = [this, turkish, note, id, noteStamp] {
        m_unfiled.reset();
        // The note waits for the staff's answer; it is opened already, so it lights nothing.
        RenderedText::Text entry;
        entry.mod = kNoteMode;
        entry.date = entryDate({m_services->clock.now(), m_services->language.language()});
        entry.text = note;
        entry.ID = id;
        entry.isOpened = true;
        entry.uIInformation.firstTimeStamp = noteStamp;
        appendToInbox(m_services->player.datas(), entry);
        // Called after the entry is in, so that a listener finds it.
        if (m_services->inboxChanged)
            m_services->inboxChanged();
        m_sending = false;
        emit changed();
        m_popUp->LogSuccess(turkish ? QStringLiteral("Mesajın iletildi.")
                                    : QStringLiteral("Your message has been sent."));
        emit sent(id);
    };
    // Progress is noted before the second write, so that if this one fails, the next press skips
    // the day copy and writes only under the chat.
    const auto underTheChat = [this, &database, byChat, json, filed, failed] {
        if (m_unfiled)
            m_unfiled->dayFiled = true;
        database.SetData(byChat, json, this, filed, failed);
    };
    if (m_unfiled->dayFiled)
        underTheChat();
    else
        database.SetData(byDay, json, this, underTheChat, failed);
}

} // namespace lurova
