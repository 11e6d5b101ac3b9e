// A canvas that shows a drawing surface 1:1 and repaints just the rectangles the surface changed.
#pragma once

#include "gfx/Surface.h"
#include "toolkit/TControl.h"

#include <cstdint>
#include <memory>
#include <vector>

class TImage : public TControl
{
public:
    TImage(const TComponent *owner, const char *name) : TControl("image", name, owner) {}

    // Created at the image's size when first used; until then the window's face shows through.
    Surface &Canvas();
    bool HasCanvas() const { return canvas_ != nullptr; }

    // Only a size set before the first use of the surface reaches the surface.
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }

    // Hands what every image's surface changed since the last time to the page.
    static void FlushAll();

private:
    void Changed(const Rect &area);
    void Flush();

    std::unique_ptr<Surface> canvas_;
    std::vector<Rect> pending_;      // changed, not yet on the page
    std::vector<std::uint8_t> rgba_; // the surface as the canvas takes it
};
