// Collects the log while it lives, instead of printing it. LUROVA_TEST_LOG=1 prints it as well.
#pragma once

#include <QStringList>

namespace lurova::test {

class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    QStringList lines() const;
    bool contains(const QString& fragment) const;
    // The warnings that came from QML.
    QStringList qmlWarnings() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QStringList m_lines;
    QStringList m_qmlWarnings;
};

} // namespace lurova::test
