// The fuzzer's first inputs: the shipped help file, the hostile shapes at a few sizes, and files
// that reach each rule of the format.
#pragma once

#include "HostileHelp.h"
#include "help/HelpFormat.h"

#include <string>
#include <utility>
#include <vector>

// Named inputs; realHelp is the shipped file's content.
inline std::vector<std::pair<std::string, std::string>> FuzzSeeds(const std::string &realHelp)
{
    std::vector<std::pair<std::string, std::string>> seeds = {
        {"shipped", realHelp},
        {"repeated", hostile::RepeatedText(realHelp, MaxTopicSize)},
        {"old-mac", "@topic F1\r# Заголовок\rТекст [дальше](#About).\r@topic About\rВсё.\r"},
        {"windows", "\xEF\xBB\xBF@topic F1\r\n# Заголовок\r\n\r\n- пункт\r\n@topic About\r\n"},
        {"title", "@topic F1\n# \xE2\x80\xAE\x1B[31m\xC2\x9B\xE2\x81\xA6Ток ![p](p.png)\n"},
        {"pictures", "@topic F1\n![a](/etc/passwd) ![b](file:///dev/zero) ![c](p.png) "
                     "[![d](q.png)](#F1) [e](http://example.org) [f](#F1) [g](#Нет)\n"},
        {"tables", "@topic F1\n| a | [b](#F1) |\n|:-|--:|\n| `c` | **d** |\n\n> > - 1. x\n"},
        {"limits", "@topic F1\n" + std::string(MaxLineLength, 'x') + "\n" +
                       std::string(MaxNesting, '>') + " x\n"},
    };
    seeds.push_back({"many topics", hostile::ManyTopics(MaxHelpFileSize)});
    seeds.push_back({"most marks shown", hostile::MostMarksShown(MaxTopicSize)});
    for (const hostile::Case &shape : hostile::Cases())
        for (const std::size_t size : {std::size_t(2048), std::size_t(16384), MaxTopicSize + 10})
            seeds.push_back(
                {std::string(shape.Name) + " " + std::to_string(size), shape.Make(size)});
    return seeds;
}
