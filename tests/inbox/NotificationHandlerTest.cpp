/*
 * Runs the notification planner on a fake platform and checks what it leaves in the fake desktop's
 * list of planned notifications. The builders make messages of one kind each, and the fixture
 * packs them into a Notifications value and builds a fresh NotificationHandler around the shared
 * clock, random source, player and language. A pass starts with SendNotification or, in the last
 * test, with the window losing focus. The clock and the player's variables are set before the pass
 * that reads them, and planned notifications stay in the shared fake until a test empties the list
 * or a new pass replaces them.
 */
#include "inbox/notify/NotificationHandler.h"
#include "core/CurrentPlayerData.h"
#include "core/LocalizationManagerLurova.h"
#include "core/SaveData.h"
#include "model/Inbox.h"
#include "support/FakePlatform.h"

#include <gtest/gtest.h>

namespace lurova::test {
namespace {

using Type = NotificationMessage::NotificationType;
using Time = NotificationMessage::NotificationPushTime;
using Platform = NotificationMessage::NotificationPlatform;

// Both bodies get the same words, so the planned text doesn't depend on which of the two the
// handler picks.
NotificationMessage message(Type tip, const char* body)
{
    NotificationMessage made;
    made.tip = tip;
    made.Body = QString::fromUtf8(body);
    made.BodyEn = made.Body;
    return made;
}

NotificationMessage counter(double hours, const char* body = "Gel {{isim}}")
{
    NotificationMessage made = message(Type::sayac, body);
    made.saat = float(hours);
    return made;
}

// The fields are taken from a QDate, so a valid QDate gives a real calendar day; a date that
// doesn't exist has to be written field by field, as one case below does.
NotificationMessage onDate(const QDate& day, const char* body, Platform platform = Platform::farkEtmez,
                           Type tip = Type::belirliTarih)
{
    NotificationMessage made = message(tip, body);
    made.yil = day.year();
    made.ay = day.month();
    made.gun = day.day();
    made.platform = platform;
    return made;
}

struct NotificationHandlerTest : testing::Test {
    // Each call replaces the previous handler, so the returned reference holds only until the next
    // call. The planned notifications live in the fake and are not cleared here; a test that calls
    // this in a loop empties the list itself.
    NotificationHandler& handler(std::vector<NotificationMessage> messages,
                                 std::vector<NotificationMessage> reminders = {})
    {
        Notifications notifications;
        // The range behind the hours the tests expect: a message moved or dated into the morning
        // fires at 9 at the earliest.
        notifications.notificationSettings.sabah = {9, 12};
        notifications.notificationMessages = std::move(messages);
        notifications.notificationMessagesEnergy = std::move(reminders);
        m_handler = std::make_unique<NotificationHandler>(
            fake.desktop, fake.clock, fake.random, player, language, notifications,
            [](const QString& text) { return QString(text).replace("{{isim}}", "İpek"); });
        return *m_handler;
    }

    QList<QDateTime> fireTimes() const
    {
        QList<QDateTime> times;
        for (const LocalNotification& planned : fake.desktop.notifications)
            times.append(planned.fireTime);
        return times;
    }

    // Declared first because the members below are built from its desktop, clock and data folder,
    // and members are initialised in this order.
    FakePlatform fake;
    LocalizationManagerLurova language{fake.desktop};
    SaveData saves{fake.dataFolder};
    CurrentPlayerData player{language, fake.clock, saves, {}, {}};
    // Kept as a member so that the handler outlives the call that made it: the last test only
    // changes the focus afterwards. Declared last, it is destroyed before the objects it was
    // given.
    std::unique_ptr<NotificationHandler> m_handler;
};

TEST_F(NotificationHandlerTest, ACounterMessageKeepsOutOfTheNight)
{
    struct Case {
        QDateTime now;
        QDate day;
        int minute;
    };
    // Three hours on, these fall at 08:10, 23:30 and 22:30. The first moves forward to the same
    // morning, the other two to the next one, the last across the year's end; the minute is kept.
    // The hour is drawn, so only its range is checked.
    const Case cases[] = {
        {{QDate(2026, 6, 17), QTime(5, 10)}, QDate(2026, 6, 17), 10},
        {{QDate(2026, 6, 17), QTime(20, 30)}, QDate(2026, 6, 18), 30},
        {{QDate(2026, 12, 31), QTime(19, 30)}, QDate(2027, 1, 1), 30},
    };
    for (const Case& c : cases) {
        fake.clock.set(c.now);
        handler({counter(3)}).SendNotification();
        ASSERT_EQ(fake.desktop.notifications.size(), 1) << c.now.toString().toStdString();
        // Taking the notification out empties the list for the next case, which again expects
        // exactly one.
        const QDateTime fire = fake.desktop.notifications.takeFirst().fireTime;
        EXPECT_EQ(fire.date(), c.day);
        EXPECT_GE(fire.time().hour(), 9);
        EXPECT_LE(fire.time().hour(), 11);
        EXPECT_EQ(fire.time().minute(), c.minute);
    }
    // 12:00 plus three hours is daytime, so the time is kept exactly.
    fake.clock.set({QDate(2026, 6, 17), QTime(12, 0)});
    handler({counter(3)}).SendNotification();
    EXPECT_EQ(fireTimes(), QList<QDateTime>{QDateTime(QDate(2026, 6, 17), QTime(15, 0))});
}

TEST_F(NotificationHandlerTest, DateMessagesWithinTheWeekOneForEachDay)
{
    // 16:42 is after the whole morning range, so a message dated today is past whichever hour is
    // drawn for it.
    fake.clock.set({QDate(2026, 6, 17), QTime(16, 42)});
    const QDate today = fake.clock.today();
    // A planned count of -1 marks a case whose outcome depends on the draw and is checked more
    // loosely below.
    struct Case {
        const char* name;
        std::vector<NotificationMessage> messages;
        int planned;
    };
    const Case cases[] = {
        {"tomorrow", {onDate(today.addDays(1), "yarın")}, 1},
        {"eight days away", {onDate(today.addDays(8), "sonra")}, 0},
        {"today, its hour past", {onDate(today, "bugün")}, 0},
        {"a day that does not exist",
         {onDate(QDate(2026, 6, 17), "x"),
          [] {
              // 2027 is not a leap year, so 29 February doesn't exist. The message beside it is
              // for today and already past, so the case expects nothing at all.
              NotificationMessage m = message(Type::belirliTarih, "yok");
              m.yil = 2027, m.ay = 2, m.gun = 29;
              return m;
          }()},
         0},
        {"two for one day", {onDate(today.addDays(2), "bir"), onDate(today.addDays(2), "iki")}, 1},
        {"a yearly one for another device still takes its day",
         {onDate(today.addDays(3), "ios", Platform::IOS, Type::yillikTekrar),
          onDate(today.addDays(3), "yıllık", Platform::farkEtmez, Type::yillikTekrar)},
         -1},
        {"birthdays: one at most",
         {message(Type::dogumGunu, "iyi ki doğdun"), message(Type::dogumGunu, "doğum günün kutlu olsun")},
         1},
    };
    // The birthday falls on 19 June, two days ahead and inside the week. The player is shared by
    // the cases, but only the birthday messages depend on these two variables.
    player.AddElementToChatVariableList("dogum gunu", QString::number(today.addDays(2).day()));
    player.AddElementToChatVariableList("dogum ayi", QString::number(today.addDays(2).month()));
    for (const Case& c : cases) {
        fake.desktop.notifications.clear();
        handler(c.messages).SendNotification();
        if (c.planned >= 0) {
            EXPECT_EQ(fake.desktop.notifications.size(), c.planned) << c.name;
        } else {
            // Which of the two comes first is drawn; when the other device's comes first, neither is planned.
            EXPECT_LE(fake.desktop.notifications.size(), 1) << c.name;
            for (const LocalNotification& planned : fake.desktop.notifications)
                EXPECT_EQ(planned.text, "yıllık") << c.name;
        }
        for (const LocalNotification& planned : fake.desktop.notifications) {
            EXPECT_EQ(planned.fireTime.time().minute(), 0) << c.name;
            EXPECT_GE(planned.fireTime.time().hour(), 9) << c.name;
            EXPECT_LT(planned.fireTime.time().hour(), 12) << c.name;
        }
    }
}

TEST_F(NotificationHandlerTest, WeeklyMessagesAndConditions)
{
    // A Wednesday at 16:42: a weekly Wednesday morning message has passed today; Thursday's is tomorrow.
    NotificationMessage wednesday = message(Type::haftalik, "çarşamba");
    // For a weekly message gun is the day of the week, 3 for Wednesday and 4 for Thursday, not the
    // day of the month as in onDate.
    wednesday.gun = 3;
    NotificationMessage thursday = message(Type::haftalik, "perşembe");
    thursday.gun = 4;
    NotificationMessage secondThursday = thursday;
    NotificationMessage single = counter(2, "bekar");
    // No comparison is named here, so the default one applies, and the player's equal value meets
    // it.
    single.gerekliDegiskenler = {{"medeni durum", "bekar"}};
    NotificationMessage old = counter(4, "yaşlı");
    // Asks for at least 40; the player's 35 fails, so this message is dropped and the log names
    // the variable.
    old.gerekliDegiskenler = {{"yas", "40", Sohbet::GerekenDegisken::Kontrol::buyukEsit}};
    player.AddElementToChatVariableList("yas", "35");
    player.AddElementToChatVariableList("medeni durum", "bekar");
    handler({wednesday, thursday, secondThursday, single, old}).SendNotification();
    QStringList texts;
    for (const LocalNotification& planned : fake.desktop.notifications)
        texts << planned.text;
    // Sorted so that the check doesn't depend on the order of planning.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"bekar", "perşembe"}));
    EXPECT_TRUE(fake.log.contains("Aynı tarihe kurulu baika bir push olduğu için yoksayıldı"));
    EXPECT_TRUE(fake.log.contains("Değişkenler uymadığı için yoksayıldı Değişken adı: yas"));
}

TEST_F(NotificationHandlerTest, APassPlansAtMostFifteen)
{
    std::vector<NotificationMessage> many;
    // Sixteen messages, from 0.5 to 8 hours ahead, one more than may be planned.
    for (int hours = 1; hours <= 16; ++hours)
        many.push_back(counter(hours * 0.5));
    handler(many).SendNotification();
    EXPECT_EQ(fake.desktop.notifications.size(), NotificationHandler::kMostMessages);
}

TEST(NotificationEmoji, SpriteTagsBecomeEmoji)
{
    EXPECT_EQ(NotificationHandler::ChangeEmoji("Selam <sprite=0>"), "Selam 🙂");
    // This emoji is two code points, the sign and an invisible variation selector, so it is
    // written with escapes.
    EXPECT_EQ(NotificationHandler::ChangeEmoji("<sprite=80>"), QString::fromUcs4(U"\u261D\uFE0F"));
    EXPECT_EQ(NotificationHandler::ChangeEmoji("<sprite=1><sprite=85>"), "😆🧐");
    // 85 still has an emoji; a number without one leaves its tag as it was.
    EXPECT_EQ(NotificationHandler::ChangeEmoji("<sprite=86>"), "<sprite=86>");
}

TEST_F(NotificationHandlerTest, TheGoldReminderAndTheReadyNoticeOnEachFocusLoss)
{
    fake.clock.set({QDate(2026, 6, 17), QTime(21, 40)});
    const Moment now{fake.clock.now(), Language::Turkish};
    // Puts a reading in the inbox that becomes ready the given minutes from now: 10 gives a stamp
    // 600 seconds ahead.
    const auto ready = [&](double minutes, const char* title) {
        RenderedText::Text entry(now, "kahve falı", "");
        entry.uIInformation = RenderedText::Text::UIInformation::made(
            QString::fromUtf8(title), now.unixSeconds() + qint64(minutes * 60), now);
        appendToInbox(player.datas(), entry);
    };
    // Due at 23:40 and 21:50; just the second gets a notice.
    ready(120, "Tarot");
    ready(10, "Kahve Falı");
    // A yearly message for another device and without a date, which as a reminder is planned all
    // the same.
    NotificationMessage reminder = message(Type::yillikTekrar, "Altının hazır {{isim}} <sprite=22>");
    reminder.platform = Platform::IOS;
    // SendNotification is not called: losing focus has to start the pass by itself.
    handler({}, {reminder});

    fake.desktop.setFocus(false);
    ASSERT_EQ(fake.desktop.notifications.size(), 2);
    EXPECT_EQ(fake.desktop.cancellations, 1);
    ASSERT_EQ(fake.desktop.channels.size(), 1);
    EXPECT_EQ(fake.desktop.channels[0].id, "lurovaNots");
    // A copy, since later passes change the list. The reminder is planned before the notice.
    const LocalNotification gold = fake.desktop.notifications[0];
    EXPECT_EQ(gold.text, "Altının hazır İpek 🤑")
        << "planned like a counter message, whatever its kind";
    EXPECT_EQ(gold.fireTime.date(), QDate(2026, 6, 18));
    EXPECT_GE(gold.fireTime.time().hour(), 9);
    EXPECT_LE(gold.fireTime.time().hour(), 12);
    const LocalNotification notice = fake.desktop.notifications[1];
    EXPECT_EQ(notice.title, "Kahve Falı hazır!");
    EXPECT_EQ(notice.text, "Kahve Falı analizini tamamladım İpek");
    EXPECT_EQ(notice.fireTime, fake.clock.now().addSecs(600)) << "21:50 is not yet the night";
    EXPECT_EQ(notice.smallIcon, "logo_small");

    // Regaining focus changes nothing; the next loss plans anew, without the reminder once it is off.
    fake.desktop.setFocus(true);
    EXPECT_EQ(fake.desktop.notifications.size(), 2);
    player.AddElementToChatVariableList("enerji bildirimleri", "kapalı");
    fake.desktop.setFocus(false);
    EXPECT_EQ(fake.desktop.cancellations, 2);
    // One, not three: the second pass replaces the plans of the first.
    ASSERT_EQ(fake.desktop.notifications.size(), 1);
    EXPECT_EQ(fake.desktop.notifications[0].title, "Kahve Falı hazır!");
}

} // namespace
} // namespace lurova::test
