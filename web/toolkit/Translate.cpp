// Translate: the page looks a text up in its catalogue; FillIn fills in a text's arguments.
#include "toolkit/Translate.h"

extern "C" {
// The translation as UTF-8 with its terminating zero, into at most capacity bytes at to; returns
// the bytes it needs, so that a text larger than capacity is asked for again.
int umbrett_translate(const char *context, const char *source, char *to, int capacity);
int umbrett_language(char *to, int capacity);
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

std::string FillIn(std::string_view text, const std::vector<std::string_view> &arguments)
{
    std::string filled;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        const std::size_t number = std::size_t(next - '0');
        if (text[at] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            filled += arguments[number - 1];
            ++at;
        } else {
            filled += text[at];
        }
    }
    return filled;
}

std::string PageLanguage()
{
    return FromPage([](char *to, int capacity) { return umbrett_language(to, capacity); });
}

std::string LocalNumber(std::size_t number)
{
    return FromPage(
        [&](char *to, int capacity) { return umbrett_number(double(number), to, capacity); });
}
