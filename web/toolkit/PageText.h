// PageText: a text the page writes into a buffer of ours, however long it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Ask(to, capacity) writes the text as UTF-8 with its terminating zero into at most capacity
// bytes and returns the bytes it needs, or a negative number where there is no such text; a text
// larger than the buffer is asked for again.
template <class Ask> std::optional<std::string> PageText(Ask ask)
{
    std::string text(256, '\0');
    int size = ask(text.data(), int(text.size()));
    if (size < 0)
        return std::nullopt;
    if (size > int(text.size())) {
        text.resize(std::size_t(size));
        size = ask(text.data(), size);
    }
    text.resize(size > 0 ? std::size_t(size) - 1 : 0);
    return text;
}
