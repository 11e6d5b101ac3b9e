// Translate: the page looks a text up in its catalogue, and tells the language and its decimal
// point.
#include "toolkit/Translate.h"

extern "C" {
// The translation as UTF-8 with its terminating zero, into at most capacity bytes at to; returns
// the bytes it needs, so that a text larger than capacity is asked for again.
int umbrett_translate(const char *context, const char *source, char *to, int capacity);
int umbrett_language(char *to, int capacity);
int umbrett_decimal_point(char *to, int capacity);
int umbrett_number(double number, char *to, int capacity);
}

namespace {

// A text from the page, however long.
template <class Ask> std::string FromPage(Ask ask)
{
    std::string text(256, '\0');
    int size = ask(text.data(), int(text.size()));
    if (size > int(text.size())) {
        text.resize(std::size_t(size));
        size = ask(text.data(), size);
    }
    text.resize(size > 0 ? std::size_t(size) - 1 : 0);
    return text;
}

} // namespace

std::string Translate(const char *context, const char *source)
{
    return FromPage(
        [&](char *to, int capacity) { return umbrett_translate(context, source, to, capacity); });
}

std::string PageLanguage()
{
    return FromPage([](char *to, int capacity) { return umbrett_language(to, capacity); });
}

std::string DecimalPoint()
{
    return FromPage([](char *to, int capacity) { return umbrett_decimal_point(to, capacity); });
}

std::string LocalNumber(std::size_t number)
{
    return FromPage(
        [&](char *to, int capacity) { return umbrett_number(double(number), to, capacity); });
}

std::string LocalDigits(const std::string &latin)
{
    static std::string digits[10]; // the page's language does not change
    std::string local;
    for (const char c : latin) {
        if (c < '0' || c > '9') {
            local += c;
            continue;
        }
        std::string &digit = digits[c - '0'];
        if (digit.empty())
            digit = LocalNumber(std::size_t(c - '0'));
        local += digit;
    }
    return local;
}
