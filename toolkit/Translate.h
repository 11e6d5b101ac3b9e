// The program's texts in its language, for the code that both editions share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The translation of one of the program's texts, given by its context and its Russian source text
// as the catalogues list them, through Qt's installed translators; the page has the same call.
std::string Translate(const char *context, const char *source);

// The text with %1 to %9 replaced by the arguments all at once, as Qt's arg() with several
// arguments does: what an argument holds is never replaced in its turn.
std::string FillIn(std::string_view text, const std::vector<std::string_view> &arguments);

// The decimal point of the program's language, as its readers write numbers: "," or ".".
std::string DecimalPoint();

// The digits of a number written in Latin digits, as the program's language writes them: "٤٫٠١"
// for "4٫01" in Arabic; the rest as it is.
std::string LocalDigits(const std::string &latin);
