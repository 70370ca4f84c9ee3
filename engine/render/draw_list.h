// What a frame shows, as a flat list in drawing order: the world's sprites through the main camera, then each
// canvas's images and texts. Built without any knowledge of how it is drawn; the SDL backend draws it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite_asset.h"

namespace eng {

class Text;

struct DrawItem {
    enum class Kind { Picture, Fill, Text };
    Kind kind = Kind::Picture;
    const Picture* picture = nullptr;
    Vec2 center;  // screen pixels, origin bottom-left
    Vec2 size;    // screen pixels
    // The size to rasterise the picture at, when it differs from the size shown: a clip's squash or pulse is drawn
    // by scaling the picture at rest, not by rasterising it again at every step. {0, 0}: the size shown.
    Vec2 rasterSize;
    float angle = 0;  // degrees, counter-clockwise
    bool flipX = false, flipY = false;
    Color color;
    bool grey = false;  // a picture in grey; a text with a grey outline
    const Text* text = nullptr;
    float fontPx = 0;
};

struct DrawList {
    Color background{0.98f, 0.93f, 0.84f, 1};
    std::vector<DrawItem> items;
};

// Fills `out` for the current frame (it keeps its capacity, so a steady frame allocates nothing new).
void buildDrawList(DrawList& out);

}  // namespace eng
