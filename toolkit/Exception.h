// The toolkit's exception class: a message for the user.
#pragma once

#include <QString>

#include <stdexcept>

class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message)
        : std::runtime_error(message.toStdString()), Message(message)
    {}

    QString Message;
};
