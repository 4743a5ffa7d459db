// The server's stand-in classifier: it answers the token and invoke requests as the app's client sends them,
// calls a blank, dark or featureless photo "other" and anything else the subject asked about.
#include "server/classification/ClassifierStandIn.h"
#include "readings/photo/ClassifierClient.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace lurova::test {
namespace {

using server::ApiRequest;
using server::classification::ClassifierStandIn;

QImage flat(QColor colour)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A cup seen from above: rings and grounds, light and shade.
QImage detailed()
{
    QImage image = flat(QColor("#d8c8b0"));
    QPainter painter(&image);
    painter.setPen(QPen(QColor("#3a2414"), 10));
    painter.drawEllipse(QPoint(160, 120), 100, 100);
    painter.setBrush(QColor("#2a1a0c"));
    // The grounds are scattered by arithmetic, not by chance, so the picture is the same on every
    // run. Across they step by 9 from 110 to 209; down they jump within 90 to 159, starting 90,
    // 127, 94, 131.
    for (int i = 0; i < 12; ++i)
        painter.drawEllipse(QPoint(110 + 9 * i, 90 + (i * 37) % 70), 8, 5);
    return image;
}

struct ClassifierStandInTest : testing::Test {
    QByteArray token()
    {
        ApiRequest request{.method = "POST", .target = "/classification/connect/token"};
        // The secret contains "&" and "=", which would break up the form's fields if the client
        // did not escape them.
        request.body = ClassifierClient::tokenForm("any client", "s3cret&=");
        // The last argument says that the caller is signed in; with false the same request is
        // answered 401.
        const auto answer = standIn.handle(request, "/connect/token", true);
        EXPECT_EQ(answer.status, 200);
        const auto reply = nlohmann::json::parse(answer.body.toStdString());
        return QByteArray::fromStdString(reply["access_token"].get<std::string>());
    }

    std::pair<int, std::string> invoke(const QByteArray& function, const QImage& photo,
                                       const QByteArray& bearer)
    {
        ApiRequest request{.method = "POST"};
        request.headers.insert("authorization", "Bearer " + bearer);
        // The boundary here must be the one given to invokeBody, or the parts cannot be found in
        // the body.
        request.headers.insert("content-type", "multipart/form-data; boundary=b0undary");
        request.body = ClassifierClient::invokeBody(ClassifierClient::encode(photo), "b0undary");
        // The caller is passed as not signed in, so the bearer token alone has to open this
        // request.
        const auto answer = standIn.handle(request, "/v1/functions/" + function + "/invoke", false);
        // A refusal need not carry a label, so the body is parsed for a 200 alone and the label is
        // left empty otherwise.
        if (answer.status != 200)
            return {answer.status, {}};
        return {200, nlohmann::json::parse(answer.body.toStdString())["labelName"].get<std::string>()};
    }

    ClassifierStandIn standIn;
};

TEST_F(ClassifierStandInTest, NamesTheSubjectOrOtherByWhatThePhotoHolds)
{
    // One token serves all the cases, so using it does not spend it.
    const QByteArray bearer = token();
    struct Case {
        const char* function;
        QImage photo;
        const char* label;
    };
    // The word for "other" differs by function, down to the spelling: "Diğer", "diger", "eldegil".
    // The last two functions answer with an empty label, and a null image counts as a photo with
    // nothing in it.
    const Case cases[] = {
        {"kahve", detailed(), "TrKahveFincan"},
        {"kahve", flat(Qt::white), "Diğer"},
        {"kahve", flat(QColor(12, 10, 20)), "Diğer"},
        {"kahve", QImage(), "Diğer"},
        {"yuz", detailed(), "insan"},
        {"yuz", flat(Qt::gray), "diger"},
        {"el", detailed(), "sagel"},
        {"el", flat(Qt::black), "eldegil"},
        {"sacRengi", detailed(), ""},
        {"gozRengi", flat(Qt::white), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + c.label);
        EXPECT_EQ(invoke(c.function, c.photo, bearer), std::make_pair(200, std::string(c.label)));
    }
}

TEST_F(ClassifierStandInTest, RefusesWhatItDidNotIssueOrDoesNotKnow)
{
    EXPECT_EQ(invoke("kahve", detailed(), "made-up").first, 401);
    // The token is genuine, so it is the function's name that is refused.
    EXPECT_EQ(invoke("telve", detailed(), token()).first, 404);
    ApiRequest wrongGrant{.method = "POST", .body = "grant_type=password"};
    EXPECT_EQ(standIn.handle(wrongGrant, "/connect/token", true).status, 400);
    // A token is only for a signed-in user, and a photo is small.
    ApiRequest stranger{.method = "POST", .body = ClassifierClient::tokenForm("any client", "s3cret")};
    EXPECT_EQ(standIn.handle(stranger, "/connect/token", false).status, 401);
    // One byte over the limit, sent with a genuine token so that a 401 cannot hide the size check.
    // The body is no valid upload either, so the size has to be judged before the form is read.
    ApiRequest large{.method = "POST", .body = QByteArray(server::kLargestImageBody + 1, 'x')};
    large.headers.insert("authorization", "Bearer " + token());
    EXPECT_EQ(standIn.handle(large, "/v1/functions/kahve/invoke", false).status, 413);
}

} // namespace
} // namespace lurova::test
