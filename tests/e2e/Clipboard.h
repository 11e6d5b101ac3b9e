// The X clipboard's text as another program of the session reads it, for the end-to-end tests.
#pragma once

#include <string>

typedef struct _XDisplay Display;

// The CLIPBOARD selection as UTF-8 text, asked of its owner; empty if none answers in time.
std::string ClipboardText(Display *display, int timeoutMs = 5000);
