// What the page does for the toolkit: the functions of web/page/library.js, run in the browser.
#pragma once

#include <cstdint>

extern "C" {
// An element of the window for the component of that index, inside its parent's element.
void umbrett_create(int index, const char *kind, const char *name, int parent);
void umbrett_set_bounds(int index, int left, int top, int width, int height);
// property: "caption", "hint", "label" (the accessible name) or "shortcut".
void umbrett_set_text(int index, const char *property, const char *text);
void umbrett_set_font(int index, const char *family, int pixels);
void umbrett_set_tab_order(int index, int order);
void umbrett_set_size(int index, int width, int height);
// From now on the canvas holds a surface of that size, and shows nothing else.
void umbrett_canvas_size(int index, int width, int height);
// Rows of R, G, B, A bytes, top row first, for the rectangle of the canvas at (left, top).
void umbrett_paint(int index, const std::uint8_t *rgba, int left, int top, int width, int height);
void umbrett_start_timer(int index, int interval);
void umbrett_stop_timer(int index);
void umbrett_show(int index);
void umbrett_report(const char *message);
}
