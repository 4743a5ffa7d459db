/*
 * Answers a token request and classifier calls without any trained model. A caller first obtains a
 * token and then sends it with each classifier call. For a reading photo the answer depends on one
 * test, whether the picture has enough light and contrast. The issued tokens live in a set for
 * lookup and a list for their age; both are guarded by one mutex and must change together.
 */
#include "server/classification/ClassifierStandIn.h"

#include "server/JsonTree.h"

#include <QMutexLocker>
#include <QRandomGenerator>
#include <QUrlQuery>

#include <cmath>

namespace lurova::server::classification {
namespace {

constexpr qsizetype kLargestBody = kLargestImageBody;
// The photo is judged at this size, in grey.
constexpr int kSample = 32;
// Darker than this on average, or flatter than this in spread, and there is nothing to read.
constexpr double kDarkest = 0.12;
constexpr double kFlattest = 0.04;

// `function` is the name in the request path, `label` the answer for a picture with detail and
// `other` the answer for a featureless one.
struct Subject {
    const char* function;
    const char* label;
    const char* other;
};

// What each reading kind is taken for, and what "other" is called in its classifier.
constexpr Subject kSubjects[] = {
    {"kahve", "TrKahveFincan", "Diğer"},
    {"yuz", "insan", "diger"},
    {"el", "sagel", "eldegil"},
};

// Classifiers of a face's attributes, answered in invoke without looking at the photo.
constexpr const char* kAttributes[] = {"sacRengi", "sapka",   "moral", "kupe",
                                       "gozluk",   "sacBoyu", "sakal", "gozRengi"};

ApiResponse reply(int status, const Json& value)
{
    return {.status = status, .body = QByteArray::fromStdString(value.dump())};
}

ApiResponse refusal(int status, const char* message)
{
    return reply(status, {{"error", message}});
}

Json label(const char* name)
{
    return {{"labelName", name}, {"labelId", name}, {"confidence", 1.0}};
}

} // namespace

bool ClassifierStandIn::isFeatureless(const QImage& image)
{
    // A photo that could not be decoded arrives as a null image and counts as featureless.
    if (image.isNull() || image.width() < 4 || image.height() < 4)
        return true;
    // Smooth scaling averages neighbouring pixels, so fine noise adds little to the spread.
    const QImage grey = image.scaled(kSample, kSample, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    double sum = 0, squares = 0;
    for (int y = 0; y < kSample; ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < kSample; ++x) {
            const double v = line[x] / 255.0;
            sum += v;
            squares += v * v;
        }
    }
    const double count = kSample * kSample;
    const double mean = sum / count;
    // The standard deviation of the brightness, which runs from 0 to 1. Half the pixels at 0.4 and
    // half at 0.6 give 0.26 - 0.25 and so a spread of 0.1, well above kFlattest. Rounding can take
    // an even picture just below zero; without the maximum the root would be NaN, which compares
    // as not flat.
    const double spread = std::sqrt(std::max(0.0, squares / count - mean * mean));
    return mean < kDarkest || spread < kFlattest;
}

// Walks the parts from delimiter to delimiter. A body cut off before the end of a part gives an
// empty result, as does one without a matching part.
QByteArray ClassifierStandIn::dataPart(const QByteArray& body, const QByteArray& contentType)
{
    const qsizetype at = contentType.indexOf("boundary=");
    if (at < 0)
        return {};
    QByteArray boundary = contentType.mid(at + 9).trimmed();
    // The boundary may be quoted in the header, but the quotes do not occur in the body.
    if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() >= 2)
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    qsizetype start = body.indexOf(delimiter);
    while (start >= 0) {
        const qsizetype headersAt = start + delimiter.size();
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", headersAt);
        if (headersEnd < 0)
            return {};
        const QByteArray headers = body.mid(headersAt, headersEnd - headersAt);
        // The line break before a delimiter belongs to the delimiter, so it is kept out of the
        // photo's bytes.
        const qsizetype next = body.indexOf("\r\n" + delimiter, headersEnd + 4);
        if (next < 0)
            return {};
        if (headers.contains("name=\"data\""))
            return body.mid(headersEnd + 4, next - headersEnd - 4);
        // Skips that line break, so that `start` points at the delimiter again. After the closing
        // delimiter no header end is normally found, and the search stops.
        start = next + 2;
    }
    return {};
}

bool ClassifierStandIn::isToken(const QByteArray& token)
{
    QMutexLocker lock(&m_mutex);
    return m_tokens.contains(token);
}

// `isSignedIn` matters for the token request alone; a classifier call is admitted by its token.
ApiResponse ClassifierStandIn::handle(const ApiRequest& request, const QByteArray& path, bool isSignedIn)
{
    if (request.method != "POST")
        return refusal(405, "Only POST is answered here");
    if (request.body.size() > kLargestBody)
        return refusal(413, "The body is too large");
    if (path == "/connect/token")
        return isSignedIn ? token(request) : refusal(401, "Sign in first");
    const QByteArray prefix = "/v1/functions/";
    // The 7 is the length of "/invoke": "/v1/functions/kahve/invoke" has 26 characters, and 26 -
    // 14 - 7 leaves the 5 of "kahve".
    if (path.startsWith(prefix) && path.endsWith("/invoke"))
        return invoke(request, path.mid(prefix.size(), path.size() - prefix.size() - 7));
    return refusal(404, "There is nothing at this address");
}

ApiResponse ClassifierStandIn::token(const ApiRequest& request)
{
    const QUrlQuery form(QString::fromUtf8(request.body));
    if (form.queryItemValue("grant_type") != u"client_credentials")
        return refusal(400, "unsupported_grant_type");
    // Two 64-bit random numbers in hexadecimal, at most 32 digits; leading zeros are dropped, so
    // the length varies.
    const QByteArray issued = QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                              QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    {
        QMutexLocker lock(&m_mutex);
        m_tokens.insert(issued);
        m_tokenOrder << issued;
        // Forgets the oldest token in both containers, so a token lasts until kTokensKept newer
        // ones have been issued.
        while (m_tokenOrder.size() > kTokensKept)
            m_tokens.remove(m_tokenOrder.takeFirst());
    }
    return reply(200,
                 {{"access_token", issued.toStdString()}, {"token_type", "Bearer"}, {"expires_in", 3600}});
}

ApiResponse ClassifierStandIn::invoke(const ApiRequest& request, const QByteArray& function)
{
    const QByteArray authorization = request.headers.value("authorization");
    {
        // Held only for the lookup, so that decoding a photo does not keep other requests waiting.
        QMutexLocker lock(&m_mutex);
        if (!authorization.startsWith("Bearer ") || !m_tokens.contains(authorization.mid(7)))
            return refusal(401, "invalid_token");
    }
    for (const char* attribute : kAttributes)
        if (function == attribute)
            return reply(200, label(""));
    for (const Subject& subject : kSubjects) {
        if (function != subject.function)
            continue;
        // A missing "data" part gives no bytes, hence a null image and the "other" label, still
        // with status 200.
        const QByteArray photo = dataPart(request.body, request.headers.value("content-type"));
        const QImage image = QImage::fromData(photo);
        return reply(200, label(isFeatureless(image) ? subject.other : subject.label));
    }
    return refusal(404, "No such classifier");
}

} // namespace lurova::server::classification
