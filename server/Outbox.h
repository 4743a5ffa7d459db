// Where the server's mails and text messages go: files in a private folder, or a command that delivers them.
#pragma once

#include <QString>

namespace lurova::server {

struct Message {
    // "mail" or "sms".
    QString kind;
    QString to;
    QString subject;
    QString text;
};

class Outbox {
public:
    // With a command, each message is given to it as `command -- KIND RECIPIENT` with the text on its input;
    // the command is run directly, never through a shell.
    Outbox(QString folder, QString command) : m_folder(std::move(folder)), m_command(std::move(command)) {}

    const QString& folder() const { return m_folder; }
    // False when it could not be written or delivered.
    bool send(const Message& message) const;

private:
    QString m_folder;
    QString m_command;
};

} // namespace lurova::server
