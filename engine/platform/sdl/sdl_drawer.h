// Draws a DrawList with an SDL renderer: pictures rasterised once per size step (SVG through SDL_image), texts
// rendered once with SDL_ttf and kept, colours and alpha through texture modulation.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>
#include <pixman.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/raster_image.h"
#include "engine/render/draw_list.h"

namespace eng {

class MappedFile;

class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* r);
    // Draws straight into a 32-bit surface's pixels (the window's own, in software) with pixman, whose
    // compositing and resampling are many times faster than SDL's software renderer at turned pictures.
    explicit SdlDrawer(SDL_Surface* target);
    static bool canDrawInto(const SDL_Surface* s);
    void setTarget(SDL_Surface* target);  // another surface of the same kind (the window was resized)
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Draws the list into the viewport (x, y, w, h in renderer pixels; the list's coordinates are viewport pixels).
    // With `keep` (the target keeps its pixels from one frame to the next, as a window surface drawn in software
    // does), only the places where something changed since the last call are drawn again. Returns the rectangles
    // drawn: the whole viewport when everything was.
    const std::vector<SDL_Rect>& draw(const DrawList& list, SDL_Rect viewport, bool keep = false);
    bool drewAll() const { return drewAll_; }
    // The target lost its pixels (or something else drew over them): the next call draws everything.
    void invalidate() { full_ = true; }
    static std::string findFont();  // CATDAYS_FONT, else a CJK-capable system font; empty when none is found
    // A text as it is drawn: its lines broken to the width (engine/ui/line_break.h) and joined by line feeds, and the
    // size they are set in: `px`, or smaller when `fitHeight` > 0 and the lines need more height (Text::bestFit).
    struct TextLayout {
        TTF_Font* font = nullptr;  // null: no font, nothing is drawn
        std::string text;
        int px = 0, lines = 0;
    };
    TextLayout layText(const std::string& text, int px, bool bold, int wrap, int fitHeight);
    std::size_t textureCount() const { return textures_.size() + texts_.size(); }

private:
    struct Tex {
        SDL_Texture* tex;
        int w, h;                // the picture's full size at this rasterisation
        SDL_Rect part;           // the part the texture holds: the picture without its transparent margins
        std::uint64_t used = 0;  // frame of last use
        std::uint64_t id = 0;    // never reused, unlike the texture's address
        pixman_image_t* img = nullptr;  // instead of the texture, drawing into a surface: premultiplied (a text: its alpha)
        bool ok() const { return tex || img; }
    };
    // One drawing call, with everything that decides its pixels.
    struct Op {
        enum class Kind : std::uint8_t { Copy, Quad, Fill, Text };
        Kind kind = Kind::Copy;
        bool flipX = false, flipY = false;
        SDL_Color color{};    // texture or fill colour and alpha (a text's colour, alpha from its item)
        SDL_Color outline{};  // text
        float outlineOffset = 0;
        std::uint64_t texId = 0;
        SDL_Texture* tex = nullptr;
        pixman_image_t* img = nullptr;
        SDL_FRect dst{};  // copy (whole pixels), fill, text: where; quad: the quad before its turn
        float angle = 0, cx = 0, cy = 0;  // quad: turned round (cx, cy); text: round its centre
        SDL_Vertex quad[4]{};
        SDL_Rect bounds{};  // every pixel it may touch
        bool sameAs(const Op& o) const;
    };
    void prepare(const DrawList& list, SDL_Rect viewport);
    void execute(const Op& op);
    void composite(const Op& op);  // execute(), into the surface
    void release(Tex& t);
    void clip(const SDL_Rect* r);
    void addDirty(SDL_Rect r, const SDL_Rect& viewport);
    // The texture of a picture at exactly w × h pixels, so it is copied without scaling. A picture whose size keeps
    // changing (a scale tween) gets a new rasterisation only a few times a frame; in between, the nearest size it
    // already has is scaled. A picture off screen that is not ready yet comes back null: it is not waited for.
    const Tex* pictureTexture(const Picture& p, int w, int h, bool grey, bool onScreen);
    // Asks the raster pool for every picture of the list that has no texture yet, before any is waited for.
    void requestPictures(const DrawList& list, SDL_Rect viewport);
    bool overBudget(const Picture& p, int requests) const;
    void pictureKey(const Picture& p, int w, int h, bool grey);  // into key_
    std::string poolId() const;                                  // key_ and the pixel form
    RasterRequest rasterRequest(const Picture& p, int w, int h, bool grey) const;
    Tex makeTex(RasterImage& img, const Picture& p);
    void trim();
    // fitHeight > 0: the text shrinks until its lines fit that height (Text::bestFit).
    const Tex* textTexture(const std::string& text, int px, bool bold, int wrap, int align, int fitHeight);

    TTF_Font* font(int px, bool bold);

    SDL_Renderer* r_;
    std::unordered_map<std::string, Tex> textures_;
    // The sizes each picture has been rasterised at, for the nearest-size fallback.
    std::unordered_map<const Picture*, std::vector<std::string>> sizes_;
    std::uint64_t frame_ = 0;
    int rastersThisFrame_ = 0;
    std::unordered_map<std::string, Tex> texts_;
    std::list<std::string> textOrder_;  // oldest first, for trimming
    // Pictures off screen asked of the raster pool and not done yet, with the frame that last wanted them.
    std::unordered_map<std::string, std::uint64_t> pending_;
    std::unique_ptr<MappedFile> fontFile_;  // before the fonts that read from it, so it outlives them
    std::unordered_map<int, TTF_Font*> fonts_;
    std::string fontPath_;
    bool fontLogged_ = false;
    std::string key_;       // reused for lookups
    std::string measured_;  // reused: the piece of text being measured
    std::uint64_t nextTexId_ = 1;
    std::vector<Op> ops_, prevOps_;  // this frame's and the last frame's drawing
    std::vector<SDL_Rect> dirty_;
    SDL_Rect prevVp_{};
    SDL_Color prevBg_{};
    bool full_ = true, drewAll_ = true;
    // Drawing into a surface.
    SDL_Surface* surface_ = nullptr;
    pixman_image_t* target_ = nullptr;
    pixman_image_t* solid_ = nullptr;  // 1 × 1, repeated: a colour as a source
    pixman_image_t* alpha_ = nullptr;  // 1 × 1, repeated: an alpha as a mask
    pixman_image_t* tint_ = nullptr;   // 1 × 1, repeated, per-channel: a colour as a mask
};

}  // namespace eng
