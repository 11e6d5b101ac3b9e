// The toolkit's exception class: a message for the user.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error
{
public:
    explicit Exception(const std::string &message) : std::runtime_error(message), Message(message)
    {}

    std::string Message;
};
