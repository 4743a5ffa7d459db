// The running time of a shipped video clip, read from the clip's own header, so that anything timed to a clip
// follows the file rather than a number written down beside it.
#pragma once

#include <QByteArray>
#include <QUrl>

namespace lurova {

// Seconds recorded in a WebM header; 0 when the bytes hold none.
double webmSeconds(const QByteArray& bytes);

// Seconds of the clip at a local file address; 0 when it cannot be read or names no length.
double clipSeconds(const QUrl& clip);

} // namespace lurova
