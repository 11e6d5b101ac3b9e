// FillIn: a translated text's %1 to %9, filled in as Qt's arg() does, for both editions.
#include "toolkit/Translate.h"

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
