// Draws a DrawList with an SDL renderer: pictures rasterised once per size step (SVG through SDL_image), texts
// rendered once with SDL_ttf and kept, colours and alpha through texture modulation.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <vector>
#include <string>
#include <unordered_map>

#include "engine/render/draw_list.h"

namespace eng {

class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* r);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the list into the viewport (x, y, w, h in renderer pixels; the list's coordinates are viewport pixels).
    void draw(const DrawList& list, SDL_Rect viewport);
    static std::string findFont();  // CATDAYS_FONT, else a CJK-capable system font; empty when none is found
    std::size_t textureCount() const { return textures_.size() + texts_.size(); }

private:
    struct Tex {
        SDL_Texture* tex;
        int w, h;                // the picture's full size at this rasterisation
        SDL_Rect part;           // the part the texture holds: the picture without its transparent margins
        std::uint64_t used = 0;  // frame of last use
    };
    // The texture of a picture at exactly w × h pixels, so it is copied without scaling. A picture whose size keeps
    // changing (a scale tween) gets a new rasterisation only a few times a frame; in between, the nearest size it
    // already has is scaled.
    const Tex* pictureTexture(const Picture& p, int w, int h, bool grey);
    Tex rasterise(const Picture& p, int w, int h, bool grey);
    void trim();
    SDL_Texture* textTexture(const std::string& text, int px, bool bold, int wrap, int align, int& tw, int& th);
    TTF_Font* font(int px, bool bold);

    SDL_Renderer* r_;
    std::unordered_map<std::string, Tex> textures_;
    // The sizes each picture has been rasterised at, for the nearest-size fallback.
    std::unordered_map<const Picture*, std::vector<std::string>> sizes_;
    std::uint64_t frame_ = 0;
    int rastersThisFrame_ = 0;
    std::unordered_map<std::string, Tex> texts_;
    std::list<std::string> textOrder_;  // oldest first, for trimming
    std::unordered_map<int, TTF_Font*> fonts_;
    std::string fontPath_;
    bool fontLogged_ = false;
    std::string key_;  // reused for lookups
};

}  // namespace eng
