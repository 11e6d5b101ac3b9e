// The help panel of the page: a topic of the help file embedded in the page, or why not.
#pragma once

#include <string>

// Reads the file afresh and shows the topic, or a message that names the file and the topic.
void OpenHelp(const std::string &file, const std::string &topic);
