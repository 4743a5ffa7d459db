// The image-classification requests that lurova-server answers when the app has no classification service of
// its own: a token for a signed-in user, and a classifier that recognises nothing. It decodes the photo,
// calls a blank, dark or featureless one "other" and otherwise takes it for what the reading asked about; a
// face attribute gets an empty label.
#pragma once

#include "server/Api.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QStringList>

namespace lurova::server::classification {

class ClassifierStandIn {
public:
    static constexpr int kTokensKept = 512;

    // `path` follows "/classification". Tokens are given only to a caller who `isSignedIn`.
    ApiResponse handle(const ApiRequest& request, const QByteArray& path, bool isSignedIn);
    // A token that this stand-in gave out.
    bool isToken(const QByteArray& token);

    // A picture with too little light or detail to hold a cup, a face or a hand.
    static bool isFeatureless(const QImage& image);
    // The "data" part of a multipart body; empty when there is none.
    static QByteArray dataPart(const QByteArray& body, const QByteArray& contentType);

private:
    ApiResponse token(const ApiRequest& request);
    ApiResponse invoke(const ApiRequest& request, const QByteArray& function);

    QMutex m_mutex;
    QSet<QByteArray> m_tokens;
    QList<QByteArray> m_tokenOrder;
};

} // namespace lurova::server::classification
