#pragma once

#include <QString>
#include <stdexcept>

// An error raised by the database engine on a statement. It ends the command that ran
// the statement; the command layer shows its text to the user.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    QString text() const { return m_text; }

private:
    QString m_text;
};
