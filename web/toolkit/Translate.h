// The program's texts in the page's language, from the catalogues of translations/ in the page.
#pragma once

#include <cstddef>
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

// The language the page speaks, by its catalogue's name: "ru", or one the program has a
// translation into ("en", "pt_BR", "ar"), as the desktop names them.
std::string PageLanguage();

// The decimal point of the page's language, as its readers write numbers: "," or ".".
std::string DecimalPoint();

// A whole number as the page's language writes it, without grouping: "1048576" or "١٠٤٨٥٧٦", as
// the desktop's LocalNumber.
std::string LocalNumber(std::size_t number);

// The digits of a number written in Latin digits, as the page's language writes them: "٤٫٠١" for
// "4٫01" in Arabic; the rest as it is.
std::string LocalDigits(const std::string &latin);
