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
// The element stays in sight when the help panel opens.
void umbrett_keep_clear(int index);
void umbrett_set_size(int index, int width, int height);
// From now on the canvas shows a surface of that size, whose copy as rows of R, G, B, A bytes, top
// row first, stays at rgba.
void umbrett_canvas_size(int index, int width, int height, const std::uint8_t *rgba);
// From now on the canvas shows the surface sharply scaled to that size in device pixels, whose copy
// stays at rgba; a canvas given its surface's size again shows it 1:1.
void umbrett_canvas_shown(int index, int width, int height, const std::uint8_t *rgba);
// The copy's rectangle at (left, top) goes to the canvas.
void umbrett_paint(int index, int left, int top, int width, int height);
void umbrett_start_timer(int index, int interval);
void umbrett_stop_timer(int index);
void umbrett_show(int index);
void umbrett_report(const char *message);
// The text, told by the page's one polite live region.
void umbrett_announce(const char *text);
// The window's sizes in pixels of the layout at scale 1: which is "client" (its client area),
// "room" (the browser's view of the page) or "screen".
void umbrett_area(int index, const char *which, int *width, int *height);
// The window at a scale, in the page or full screen: each pixel of the layout at scale 1 is scale
// times round(devicePixelRatio) device pixels.
void umbrett_scale(int index, double scale, int fullScreen);
// A tick of the window's clock ran, or a single step: the page counts them.
void umbrett_ticked();
// A command of the window that the page offers in its toolbar and beside the field view: its row
// in the table, name, caption in the page's language, the key shown, whether it switches on and
// off.
void umbrett_add_command(int index, const char *name, const char *caption, const char *key,
                         int checkable);
void umbrett_command_state(int index, int available, int checked);
// The field view's commands open, as the desktop's context menu does.
void umbrett_show_commands();
// A line over the canvas of that index, on the screen only: SVG path data in the canvas's pixels,
// none to remove it.
void umbrett_set_trace(int index, const char *path);
// The window's client area at scale 1 as a PNG picture: to the clipboard (0) or a download (1).
void umbrett_picture(int index, int download);
}
