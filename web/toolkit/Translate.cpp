// Translate: the page looks a text up in its catalogue, and tells the language and its decimal
// point.
#include "toolkit/Translate.h"

#include "toolkit/PageText.h"

extern "C" {
// The translation as UTF-8 with its terminating zero, into at most capacity bytes at to; returns
// the bytes it needs, so that a text larger than capacity is asked for again.
int umbrett_translate(const char *context, const char *source, char *to, int capacity);
int umbrett_language(char *to, int capacity);
int umbrett_decimal_point(char *to, int capacity);
int umbrett_number(double number, char *to, int capacity);
}

namespace {

// A text from the page, empty where it has none.
template <class Ask> std::string FromPage(Ask ask)
{
    return PageText(ask).value_or(std::string());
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
