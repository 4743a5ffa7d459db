/*
 * Tracks focus and an orderly exit that waits until the holds taken on it are released.
 */
#include "platform/Desktop.h"

namespace lurova {

QString Desktop::version()
{
    return QStringLiteral(LUROVA_VERSION);
}

void Desktop::share(const Share& content)
{
    QStringList lines{content.subject, content.text, content.url};
    lines.removeAll(QString());
    copyToClipboard(lines.join(u'\n'));
    emit shared();
}

void Desktop::setFocus(bool hasFocus)
{
    if (m_quitting || hasFocus == m_hasFocus)
        return;
    m_hasFocus = hasFocus;
    emit focusChanged(hasFocus);
}

void Desktop::quit()
{
    if (m_quitting)
        return;
    // Must come before m_quitting is set, since setFocus ignores calls after that.
    setFocus(false);
    m_quitting = true;
    // Its own hold keeps a listener that releases at once from ending the process mid-signal.
    holdQuit();
    emit quitting();
    releaseQuit();
}

void Desktop::releaseQuit()
{
    if (--m_holds == 0 && m_quitting)
        emit readyToExit();
}

} // namespace lurova
