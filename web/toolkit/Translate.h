// The program's texts in the page's language, from the catalogues of translations/ in the page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The translation of one of the program's texts, given by its context and its Russian source text
// as the catalogues list them; the text itself where the page speaks Russian or the catalogue
// lacks it. The desktop takes the same catalogues through Qt's QCoreApplication::translate.
std::string Translate(const char *context, const char *source);

// The text with %1 to %9 replaced by the arguments all at once, as Qt's arg() with several
// arguments does: what an argument holds is never replaced in its turn.
std::string FillIn(std::string_view text, const std::vector<std::string_view> &arguments);

// The language the page speaks, as its ISO 639 code: "ru", or one the program has a translation
// into ("en", "uk", "es").
std::string PageLanguage();

// The decimal point of the page's language, as its readers write numbers: "," or ".".
std::string DecimalPoint();
