/*
 * Draws a list of pictures, fills and texts into a viewport, either through an SDL renderer or
 * through pixman straight into a software surface. Each draw() first asks the shared raster pool
 * for missing pictures, then prepare() turns the list into ops that hold cached textures, places
 * and bounds. These ops are compared by position with those of the last frame, and only the
 * rectangles that differ are cleared and drawn again, by execute() or composite(). Pictures and
 * texts are cached under string keys and stamped with the frame number, which decides what may be
 * freed.
 */
#include "engine/platform/sdl/sdl_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/end_request.h"
#include "engine/platform/sdl/mapped_file.h"
#include "engine/platform/sdl/media_libs.h"
#include "engine/platform/sdl/raster_pool.h"
#include "engine/ui/graphics.h"
#include "engine/ui/line_break.h"

namespace eng {
namespace {
// A soft limit: textTexture() keeps more than this when a single frame draws more texts, since a
// text in use by the current frame is not evicted.
constexpr std::size_t kMaxTexts = 512;
// After this many pictures have been counted in a frame, one that already has some size is shown
// scaled from that size instead of being made at its exact size.
constexpr int kRastersPerFrame = 4;
// Below this many picture textures trim() frees nothing, however long they have gone unused.
constexpr std::size_t kKeepTextures = 256;

// Clamped first, because converting a float outside the range of Uint8 is undefined. The added
// half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* r) : r_(r) {
    fontPath_ = findFont();
    // SDL2 reads this hint when a texture is created, so it has to be set before the first one;
    // "1" asks for linear filtering, which scaled and turned pictures need to look smooth.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

namespace {
// The normal repeat makes one pixel cover an area of whatever size is composited, so a plain
// colour or a fade needs no image of its own size. With component alpha, a mask multiplies each
// colour channel by its own value instead of all of them by the mask's alpha.
pixman_image_t* onePixel(bool componentAlpha) {
    pixman_image_t* i = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, nullptr, 4);
    pixman_image_set_repeat(i, PIXMAN_REPEAT_NORMAL);
    if (componentAlpha) pixman_image_set_component_alpha(i, 1);
    return i;
}

// A premultiplied colour into a 1 × 1 image.
void setPixel(pixman_image_t* i, Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
    // pixman expects colours already multiplied by their alpha. Adding 127 before the division
    // rounds it: 200 at alpha 128 is 25727 / 255, so 100.
    auto pm = [a](Uint8 c) { return static_cast<std::uint32_t>((c * a + 127) / 255); };
    *pixman_image_get_data(i) = (static_cast<std::uint32_t>(a) << 24) | (pm(r) << 16) | (pm(g) << 8) | pm(b);
}

// Only the two 32-bit layouts that have a direct pixman equivalent are accepted; a null surface or
// another format gives 0, which canDrawInto() reports as false.
pixman_format_code_t pixmanFormat(const SDL_Surface* s) {
    if (!s || !s->format) return static_cast<pixman_format_code_t>(0);
    switch (s->format->format) {
        case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
        case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
        default: return static_cast<pixman_format_code_t>(0);
    }
}
}  // namespace

// When this is false, setTarget() leaves target_ null, and clip() and composite() then return
// without drawing.
bool SdlDrawer::canDrawInto(const SDL_Surface* s) { return pixmanFormat(s) != 0; }

// The software path: r_ stays null, and a non-null surface_ is what the other methods test to
// choose pixman over SDL's renderer. The three one-pixel images are recoloured before each use:
// solid_ as a source, alpha_ as a fade and tint_ as a mask for each channel.
SdlDrawer::SdlDrawer(SDL_Surface* target) : r_(nullptr) {
    fontPath_ = findFont();
    solid_ = onePixel(false);
    alpha_ = onePixel(false);
    tint_ = onePixel(true);
    setTarget(target);
}

// Wraps the surface's own pixels without copying them, so drawing lands directly in the surface.
// The wrapper holds a raw pointer: the pixels must stay where they are until the next call, and a
// surface whose pixels moved has to be set again. The caller keeps ownership of the surface.
// Setting full_ makes the next draw() cover the whole viewport, as the new pixels hold nothing of
// the last frame.
void SdlDrawer::setTarget(SDL_Surface* target) {
    if (target_) pixman_image_unref(target_);
    target_ = nullptr;
    surface_ = target;
    if (canDrawInto(target))
        target_ = pixman_image_create_bits(pixmanFormat(target), target->w, target->h,
                                           static_cast<std::uint32_t*>(target->pixels), target->pitch);
    full_ = true;
}

// A Tex holds a texture or a pixman image depending on the path. Both pointers are cleared, so
// that a second call on the same entry does nothing.
void SdlDrawer::release(Tex& t) {
    if (t.tex) SDL_DestroyTexture(t.tex);
    if (t.img) pixman_image_unref(t.img);
    t.tex = nullptr;
    t.img = nullptr;
}

SdlDrawer::~SdlDrawer() {
    // The pool is shared and outlives this drawer, so requests nobody will collect any more are
    // withdrawn.
    for (const auto& [id, frame] : pending_) RasterPool::shared().forget(id);
    for (auto& [k, t] : textures_) release(t);
    for (auto& [k, t] : texts_) release(t);
    for (pixman_image_t* i : {target_, solid_, alpha_, tint_})
        if (i) pixman_image_unref(i);
    // The font library is asked for only if a font was looked up, so that a drawer without texts
    // does not load it just to shut down. The fonts are closed here, in the body, because they
    // read from the mapped font file, which goes with the members afterwards.
    if (const media::TtfLib* t = fonts_.empty() ? nullptr : media::ttf())
        for (auto& [k, f] : fonts_)
            if (f) t->CloseFont(f);
}

// The environment variable wins and is taken without looking whether the file exists; otherwise
// the first candidate present is used. An empty result means no font, and font() then returns
// null.
std::string SdlDrawer::findFont() {
    if (const char* env = std::getenv("CATDAYS_FONT"); env && *env) return env;
    static const char* candidates[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
        "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
        "/System/Library/Fonts/PingFang.ttc",
        "C:/Windows/Fonts/msyh.ttc",
    };
    // With an error code the existence check reports a failure as false instead of throwing, so an
    // unreadable folder merely moves on to the next candidate.
    std::error_code ec;
    for (const char* c : candidates)
        if (std::filesystem::exists(c, ec)) return c;
    return {};
}

// Returns the font for a pixel size and style, opening it at the first request. A failure is
// stored as null as well, so a missing font is not searched for again with each text; callers must
// expect null.
TTF_Font* SdlDrawer::font(int px, bool bold) {
    // Size and style share one number: 24 regular is 48, 24 bold is 49.
    const int key = px * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const media::TtfLib* t = media::ttf();
    TTF_Font* f = nullptr;
    if (t && !fontPath_.empty()) {
        // Every size and style opens the same bytes, mapped once.
        if (!fontFile_) fontFile_ = std::make_unique<MappedFile>(fontPath_);
        // SDL reads this memory in place, so the mapping must outlive each font opened from it.
        // The 1 passed to OpenFontRW hands the SDL_RWops to the font, which frees it. If the
        // mapping failed, the font is opened by path instead.
        SDL_RWops* rw =
            fontFile_->ok() ? SDL_RWFromConstMem(fontFile_->data(), static_cast<int>(fontFile_->size())) : nullptr;
        f = rw ? t->OpenFontRW(rw, 1, px) : t->OpenFont(fontPath_.c_str(), px);
    }
    if (t && !f && !fontLogged_) {
        fontLogged_ = true;
        logWarning("font: no CJK-capable font found (set CATDAYS_FONT); texts are not drawn");
    }
    if (f && bold) t->SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

// Builds the cache key in key_, a member reused to spare an allocation for each lookup. A picture
// "a.png" at 120 × 80 gives "a.png@120x80", with a final 'g' when grey. pictureTexture() relies on
// that last character to tell grey from coloured, as the other keys end in a digit.
void SdlDrawer::pictureKey(const Picture& p, int w, int h, bool grey) {
    key_.assign(p.path);
    key_ += '@';
    key_ += std::to_string(w);
    key_ += 'x';
    key_ += std::to_string(h);
    if (grey) key_ += 'g';
}

// The pool is shared between drawers, while the two paths need different pixel layouts; the suffix
// keeps a result made for one from being handed to the other.
std::string SdlDrawer::poolId() const {
    return key_ + (surface_ ? "#p" : "#s");
}

// A picture without a known size is let through whatever the count, because there would be nothing
// to show in its place.
bool SdlDrawer::overBudget(const Picture& p, int requests) const {
    if (requests < kRastersPerFrame) return false;
    auto it = sizes_.find(&p);
    return it != sizes_.end() && !it->second.empty();
}

namespace {
// The size to raster at is rasterSize when both its sides are positive, else the size shown. At
// least one pixel each way, so that a picture shrunk to almost nothing still makes a valid
// request.
std::pair<int, int> rasterPixels(const DrawItem& d) {
    const Vec2 s = d.rasterSize.x > 0 && d.rasterSize.y > 0 ? d.rasterSize : d.size;
    return {std::max(1, static_cast<int>(std::lround(s.x))), std::max(1, static_cast<int>(std::lround(s.y)))};
}

// Whether a picture centred at (cx, cy) in renderer pixels, of this size turned any way, may touch the viewport.
bool mayShow(float cx, float cy, const Vec2& size, const SDL_Rect& vp) {
    // Half the diagonal reaches the corners at whatever angle, plus 2 pixels of margin: a 30 × 40
    // picture gives 25 + 2 = 27. The test may say yes for a picture that just misses the viewport,
    // which costs only a wait.
    const float r = std::sqrt(size.x * size.x + size.y * size.y) / 2 + 2;
    return cx + r > static_cast<float>(vp.x) && cx - r < static_cast<float>(vp.x + vp.w) &&
           cy + r > static_cast<float>(vp.y) && cy - r < static_cast<float>(vp.y + vp.h);
}
}  // namespace

RasterRequest SdlDrawer::rasterRequest(const Picture& p, int w, int h, bool grey) const {
    RasterRequest r;
    r.file = Assets::path(p.path);
    r.w = w, r.h = h;
    r.grey = grey;
    // pixman composites premultiplied ARGB, while SDL's blend mode multiplies by alpha itself and
    // takes straight RGBA.
    r.form = surface_ ? PixelForm::PremultipliedArgb : PixelForm::StraightRgba;
    return r;
}

// Asks for the frame's missing pictures before prepare() collects them one by one, so that several
// can be made at the same time while the first is waited for.
void SdlDrawer::requestPictures(const DrawList& list, SDL_Rect vp) {
    RasterPool& pool = RasterPool::shared();
    const media::ImageLib* lib = nullptr;
    int requests = 0;
    for (const DrawItem& d : list.items) {
        if (d.kind != DrawItem::Kind::Picture) continue;
        const auto [w, h] = rasterPixels(d);
        pictureKey(*d.picture, w, h, d.grey);
        if (textures_.count(key_)) continue;
        const std::string id = poolId();
        const bool known = pool.requested(id);
        // The same decisions as pictureTexture() takes for this frame, so that it finds what it waits for.
        if (!known && overBudget(*d.picture, requests)) continue;
        // A picture requested in an earlier frame counts too, since its result still has to be
        // turned into a texture.
        ++requests;
        if (!lib && !(lib = media::image())) return;  // opened here, on the main thread, before a worker needs it
        // The same turn from bottom-left to top-left coordinates as in prepare(), so that both
        // judge alike whether the picture is on screen.
        const float cx = static_cast<float>(vp.x) + d.center.x;
        const float cy = static_cast<float>(vp.y) + static_cast<float>(vp.h) - d.center.y;
        // Only a picture's first size goes to the disk: the steps of a scale tween would fill it with sizes that
        // are seldom seen again.
        auto it = sizes_.find(d.picture);
        pool.request(id, rasterRequest(*d.picture, w, h, d.grey), mayShow(cx, cy, d.size, vp),
                     it == sizes_.end() || it->second.empty());
    }
}

// Returns the texture for a picture at a size, or null while an off-screen one is still being
// made. The result may have another size than asked (the nearest one at hand), so callers must
// scale by its w and h. It may also hold no drawable image, when the picture failed or is fully
// transparent.
const SdlDrawer::Tex* SdlDrawer::pictureTexture(const Picture& p, int w, int h, bool grey, bool onScreen) {
    pictureKey(p, w, h, grey);
    if (auto it = textures_.find(key_); it != textures_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    auto& known = sizes_[&p];
    RasterPool& pool = RasterPool::shared();
    const std::string id = poolId();
    const bool requested = pool.requested(id);
    if (!requested && overBudget(p, rastersThisFrame_)) {
        // Over budget: the nearest size this picture already has, scaled.
        Tex* best = nullptr;
        for (const std::string& k : known) {
            auto it = textures_.find(k);
            // Skips keys whose texture is gone or cannot be drawn, and those of the other
            // colouring, as a grey picture must not stand in for a coloured one.
            if (it == textures_.end() || !it->second.ok() || (k.back() == 'g') != grey) continue;
            // Nearest by width alone: for a wanted width of 100, an 80 (20 away) beats a 130 (30
            // away).
            if (!best || std::abs(it->second.w - w) < std::abs(best->w - w)) best = &it->second;
        }
        if (best) {
            best->used = frame_;
            return best;
        }
    }
    ++rastersThisFrame_;
    const std::string key = key_;
    if (!requested) pool.request(id, rasterRequest(p, w, h, grey), onScreen, known.empty());
    std::unique_ptr<RasterPool::Result> res;
    // A picture on screen is waited for, so that it does not appear a frame late; one off screen
    // is only collected if it is ready.
    if (onScreen) {
        const end_request::Rasterising waiting;
        res = pool.wait(id);
    } else {
        res = pool.take(id);
    }
    if (!res) {  // still under way, and not on screen
        // The stamp has to be renewed in each frame that still wants the picture, because draw()
        // withdraws requests whose stamp is older than the current frame.
        pending_[id] = frame_;
        return nullptr;
    }
    pending_.erase(id);
    for (const std::string& line : res->log) log(line);
    Tex t{nullptr, w, h, SDL_Rect{0, 0, w, h}};
    // A failed picture keeps the empty entry made above and is cached like the others, so it is
    // not requested again while it stays in use.
    if (res->ok) t = makeTex(res->image, p);
    t.used = frame_;
    // A fresh number for each texture made. Op::sameAs() compares these numbers instead of
    // pointers, as a new texture may get the address of a freed one.
    t.id = nextTexId_++;
    known.push_back(key);
    return &(textures_[key] = t);
}

// Turns a raster result into what the path in use draws from. Only img.part, a rectangle within
// the full w × h picture, has pixels; out keeps both sizes so that prepare() can put the part in
// its place.
SdlDrawer::Tex SdlDrawer::makeTex(RasterImage& img, const Picture& p) {
    Tex out{nullptr, img.w, img.h, img.part};
    if (img.part.w <= 0 || img.part.h <= 0 || !img.pixels) return out;  // fully transparent: nothing to draw
    if (surface_) {
        // The image draws from the pixels it was given and lets go of them with itself.
        auto* hold = new std::shared_ptr<std::uint32_t[]>(std::move(img.pixels));
        out.img = pixman_image_create_bits(PIXMAN_a8r8g8b8, img.part.w, img.part.h, hold->get(), img.part.w * 4);
        if (out.img) {
            pixman_image_set_destroy_function(
                out.img,
                [](pixman_image_t*, void* data) { delete static_cast<std::shared_ptr<std::uint32_t[]>*>(data); }, hold);
            pixman_image_set_filter(out.img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        } else {
            delete hold;
        }
    } else if (SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.pixels.get(), img.part.w, img.part.h, 32,
                                                                   img.part.w * 4, SDL_PIXELFORMAT_RGBA32)) {
        out.tex = SDL_CreateTextureFromSurface(r_, s);
        // The surface only borrowed the pixels and the texture has its own copy, so the surface
        // can go at once and the pixels with the result.
        SDL_FreeSurface(s);
        if (out.tex) SDL_SetTextureBlendMode(out.tex, SDL_BLENDMODE_BLEND);
    }
    if (!out.ok()) logWarning("picture could not be drawn: " + p.path + " (" + SDL_GetError() + ")");
    return out;
}

// Runs at the start of draw(), before this frame's ops take texture pointers. Freeing later could
// leave an op with a destroyed texture.
void SdlDrawer::trim() {
    // Sizes not drawn for a while (a finished scale tween's steps, a left scene's pictures) give their memory back.
    if (textures_.size() < kKeepTextures) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // More than 300 frames without use, which is 5 seconds at 60 frames a second.
        if (frame_ - it->second.used > 300) {
            release(it->second);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    // The size lists must not name freed textures: overBudget() takes a non-empty list to mean
    // that there is something to show in place of the exact size.
    for (auto& [pic, keys] : sizes_) std::erase_if(keys, [&](const std::string& k) { return !textures_.count(k); });
}

// Breaks a text into lines and, with a positive fitHeight, tries smaller fonts until it fits.
// Without a font the result has a null font, which the caller must check.
SdlDrawer::TextLayout SdlDrawer::layText(const std::string& text, int px, bool bold, int wrap, int fitHeight) {
    const media::TtfLib* t = media::ttf();
    const float width = static_cast<float>(std::max(wrap, 1));
    const int smallest = std::max(1, px * 6 / 10);
    TextLayout out;
    // Each try is about a tenth smaller, down to 60 % of the wanted size: 40 goes through 36, 32,
    // 28 and 25 to 24. The last size is accepted whether the text fits or not, which ends the
    // loop.
    for (int size = px;; size = std::max(smallest, std::min(size - 1, size * 9 / 10))) {
        out.font = font(size, bold);
        if (!out.font) return out;
        out.px = size;
        out.lines = 1;
        int w = 0;
        bool split = false;
        // A text on one line that fits needs no line breaking, which is most of the cost of laying it out.
        if (text.find('\n') == std::string::npos && t->SizeUTF8(out.font, text.c_str(), &w, nullptr) == 0 &&
            static_cast<float>(w) <= width) {
            out.text = text;
        } else {
            TTF_Font* f = out.font;
            const std::vector<std::string> wrapped = wrapLines(
                text, width,
                [&](std::string_view piece) {
                    // The piece is a view into a longer text and has no terminating zero, which
                    // SDL_ttf needs; the member buffer spares an allocation for each measurement.
                    measured_.assign(piece);
                    int pw = 0;
                    return t->SizeUTF8(f, measured_.c_str(), &pw, nullptr) == 0 ? static_cast<float>(pw) : 0.0f;
                },
                textLanguage(), &split);
            out.text.clear();
            for (std::size_t i = 0; i < wrapped.size(); ++i) {
                if (i > 0) out.text += '\n';
                out.text += wrapped[i];
            }
            out.lines = static_cast<int>(wrapped.size());
        }
        // One line always fits the height: only more lines than the rectangle holds, or a broken word, shrink.
        if (fitHeight <= 0 || size == smallest ||
            (!split && (out.lines == 1 || out.lines * t->FontLineSkip(out.font) <= fitHeight)))
            return out;
    }
}

// Returns the rendered text, from the cache when everything that shapes it is the same. The colour
// is not part of the key: the letters are rendered white and coloured when drawn, so a colour fade
// needs no new texture.
const SdlDrawer::Tex* SdlDrawer::textTexture(const std::string& text, int px, bool bold, int wrap, int align,
                                             int fitHeight) {
    key_.assign(text);
    // A control character parts the text from the numbers, so that digits at the end of a text do
    // not run into the size. Size 24, bold, wrap 200, centred and no height limit appends
    // "24b200/1/0".
    key_ += '\x1f';
    key_ += std::to_string(px);
    key_ += bold ? 'b' : 'r';
    key_ += std::to_string(wrap);
    key_ += '/';
    key_ += std::to_string(align);
    key_ += '/';
    key_ += std::to_string(fitHeight);
    // The language belongs in the key because wrapLines() breaks lines by it.
    key_ += textLanguage();
    if (auto it = texts_.find(key_); it != texts_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    const TextLayout lay = layText(text, px, bold, wrap, fitHeight);
    TTF_Font* f = lay.font;
    const std::string& laid = lay.text;
    SDL_Texture* tex = nullptr;
    pixman_image_t* img = nullptr;
    int tw = 0, th = 0;
    if (f) {
        const media::TtfLib* t = media::ttf();
        // The alignment is a setting of the font, and cached fonts are shared between texts, so it
        // is set before each rendering.
        t->SetFontWrappedAlign(
            f, align == 0 ? TTF_WRAPPED_ALIGN_LEFT : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER));
        const SDL_Color white{255, 255, 255, 255};
        // The lines are already broken: SDL_ttf only starts a new one at each line feed (a wrap length of 0).
        SDL_Surface* s = laid.find('\n') == std::string::npos
                             ? t->RenderUTF8_Blended(f, laid.c_str(), white)
                             : t->RenderUTF8_Blended_Wrapped(f, laid.c_str(), white, 0);
        if (s && surface_) {
            // White letters: only their alpha is kept, as a mask for the text's colour.
            img = pixman_image_create_bits(PIXMAN_a8, s->w, s->h, nullptr, 0);
            // SDL_ttf's blended texts come as ARGB8888 already; anything else is converted first.
            const bool asIs = s->format->format == SDL_PIXELFORMAT_ARGB8888;
            SDL_Surface* argb = !img ? nullptr : asIs ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                auto* dst = reinterpret_cast<Uint8*>(pixman_image_get_data(img));
                // Rows in the mask may be padded beyond its width, so they are stepped by pixman's
                // stride and those of the surface by its pitch.
                const int stride = pixman_image_get_stride(img);
                for (int y = 0; y < argb->h; ++y) {
                    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
                    for (int x = 0; x < argb->w; ++x) dst[y * stride + x] = static_cast<Uint8>(row[x] >> 24);
                }
                // Only a converted copy is freed here; otherwise argb is s itself, which is freed
                // further down.
                if (!asIs) SDL_FreeSurface(argb);
                pixman_image_set_filter(img, PIXMAN_FILTER_BILINEAR, nullptr, 0);
            } else if (img) {
                pixman_image_unref(img);
                img = nullptr;
            }
        } else if (s) {
            tex = SDL_CreateTextureFromSurface(r_, s);
        }
        if (s) {
            tw = s->w;
            th = s->h;
            SDL_FreeSurface(s);
        }
    }
    // Over the limit, the oldest text goes, unless this frame draws it.
    for (std::size_t tries = textOrder_.size(); texts_.size() >= kMaxTexts && tries > 0; --tries) {
        auto old = texts_.find(textOrder_.front());
        // An op built earlier in this frame may already point at this texture, so the text moves
        // to the back of the queue instead of being freed.
        if (old != texts_.end() && old->second.used == frame_) {
            textOrder_.splice(textOrder_.end(), textOrder_, textOrder_.begin());
            continue;
        }
        if (old != texts_.end()) {
            release(old->second);
            texts_.erase(old);
        }
        textOrder_.pop_front();
    }
    // key_ must still hold the key built at the top: nothing called in between may write to it,
    // which is why layText() measures in a buffer of its own. A text that could not be rendered is
    // stored too, without an image, and is not tried again in each frame.
    textOrder_.push_back(key_);
    return &(texts_[key_] = {tex, tw, th, SDL_Rect{0, 0, tw, th}, frame_, nextTexId_++, img});
}

namespace {
// The comparisons are strict, so rectangles that only share an edge do not overlap: one from 0 to
// 10 and one from 10 to 20 stay apart.
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The smallest rectangle around both, which may also cover pixels that neither had.
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// Every pixel a drawing inside [x0, x1] × [y0, y1] may touch, with a pixel to spare for filtering.
SDL_Rect around(float x0, float y0, float x1, float y1) {
    // From 10.2 to 20.5, the left edge is 10 - 1 = 9 and the right one 21 + 1 = 22, so the width
    // is 13.
    const int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    return {l, t, static_cast<int>(std::ceil(x1)) + 1 - l, static_cast<int>(std::ceil(y1)) + 1 - t};
}

// Exact comparison is enough, also for the floats below: an item that did not change goes through
// the same arithmetic and gives the same bits.
bool same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
bool same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

// Tells whether an op would draw the same pixels as one of the last frame. A new field of Op that
// affects drawing must be compared here, or its change will not show until something else redraws
// the place.
bool SdlDrawer::Op::sameAs(const Op& o) const {
    if (kind != o.kind || texId != o.texId || !same(color, o.color) || !same(dst, o.dst) || angle != o.angle)
        return false;
    switch (kind) {
        case Kind::Quad: return flipX == o.flipX && flipY == o.flipY && cx == o.cx && cy == o.cy;
        case Kind::Text: return outlineOffset == o.outlineOffset && (outlineOffset == 0 || same(outline, o.outline));
        default: return true;
    }
}

// Fills ops_ in list order, which is both the painting order and the order of comparison. An item
// skipped with continue shifts the later ops by one place, so they are compared with other
// neighbours and mostly redrawn.
void SdlDrawer::prepare(const DrawList& list, SDL_Rect vp) {
    ops_.clear();
    for (const DrawItem& d : list.items) {
        // Bottom-left list coordinates to top-left renderer pixels.
        const float cx = static_cast<float>(vp.x) + d.center.x;
        // With a viewport at y 0 and 800 high, a centre 200 above the bottom lands at 600 from the
        // top.
        const float cy = static_cast<float>(vp.y) + static_cast<float>(vp.h) - d.center.y;
        Op op{};
        op.color = {byte(d.color.r), byte(d.color.g), byte(d.color.b), byte(d.color.a)};
        switch (d.kind) {
            case DrawItem::Kind::Picture: {
                const auto [w, h] = rasterPixels(d);
                const bool atRest = d.rasterSize.x <= 0 || d.rasterSize.y <= 0;
                const bool onScreen = mayShow(cx, cy, d.size, vp);
                const Tex* tx = pictureTexture(*d.picture, w, h, d.grey, onScreen);
                if (!tx && !onScreen) {
                    // Not ready, and off screen: a stand-in in its place keeps the ops of later items where they
                    // were, so that the picture's arrival changes nothing that shows.
                    op.kind = Op::Kind::Copy;
                    break;
                }
                if (!tx || !tx->ok()) continue;
                op.tex = tx->tex;
                op.img = tx->img;
                op.texId = tx->id;
                // The texture holds tx->part of a tx->w × tx->h picture shown at d.size; a flip mirrors the part's
                // place, and a turn goes round the whole picture's centre.
                const float kx = d.size.x / static_cast<float>(tx->w), ky = d.size.y / static_cast<float>(tx->h);
                const float px = static_cast<float>(d.flipX ? tx->w - tx->part.x - tx->part.w : tx->part.x);
                const float py = static_cast<float>(d.flipY ? tx->h - tx->part.y - tx->part.h : tx->part.y);
                const float left = cx - d.size.x / 2, top = cy - d.size.y / 2;
                // The size check matters because pictureTexture() may have returned another size
                // than asked, which has to go through the scaling branch.
                if (d.angle == 0 && !d.flipX && !d.flipY && atRest && w == tx->w && h == tx->h) {
                    // Whole pixels, no turn: the renderer's plain copy, without resampling.
                    op.kind = Op::Kind::Copy;
                    op.dst = {static_cast<float>(std::lround(left) + tx->part.x),
                              static_cast<float>(std::lround(top) + tx->part.y), static_cast<float>(tx->part.w),
                              static_cast<float>(tx->part.h)};
                    op.bounds = {static_cast<int>(op.dst.x), static_cast<int>(op.dst.y), tx->part.w, tx->part.h};
                } else {
                    // Two textured triangles: the renderer maps the picture straight onto the turned quad (a turned
                    // copy would first make a turned picture each time).
                    op.kind = Op::Kind::Quad;
                    op.dst = {left + px * kx, top + py * ky, tx->part.w * kx, tx->part.h * ky};
                    op.angle = d.angle;
                    op.cx = cx, op.cy = cy;
                    op.flipX = d.flipX, op.flipY = d.flipY;
                    // Negated because y grows downwards here: a positive angle turns the picture
                    // anticlockwise on screen.
                    const float a = -d.angle * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
                    const float xs[4] = {op.dst.x, op.dst.x + op.dst.w, op.dst.x + op.dst.w, op.dst.x};
                    const float ys[4] = {op.dst.y, op.dst.y, op.dst.y + op.dst.h, op.dst.y + op.dst.h};
                    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
                    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
                    for (int i = 0; i < 4; ++i) {
                        const float rx = xs[i] - cx, ry = ys[i] - cy;
                        SDL_Vertex& v = op.quad[i];
                        v.position = {cx + rx * ca - ry * sa, cy + rx * sa + ry * ca};
                        v.color = op.color;
                        // The corners span the whole texture, from 0 to 1, because it holds
                        // nothing but the part. A flip swaps the texture's sides, while the
                        // corners stay in place.
                        v.tex_coord = {d.flipX ? 1 - us[i] : us[i], d.flipY ? 1 - vs[i] : vs[i]};
                        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
                        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
                    }
                    op.bounds = around(x0, y0, x1, y1);
                }
                break;
            }
            case DrawItem::Kind::Fill:
                op.kind = Op::Kind::Fill;
                op.dst = {cx - d.size.x / 2, cy - d.size.y / 2, d.size.x, d.size.y};
                op.bounds = around(op.dst.x, op.dst.y, op.dst.x + op.dst.w, op.dst.y + op.dst.h);
                break;
            case DrawItem::Kind::Text: {
                const Text* txt = d.text;
                const int a = static_cast<int>(txt->alignment);
                // The alignment counts row by row through a 3 × 3 grid: 5 is column 2, row 1, so
                // right and middle.
                const int col = a % 3, row = a / 3;
                const int px = std::max(1, static_cast<int>(std::lround(d.fontPx)));
                const Tex* tx = textTexture(txt->text, px, txt->bold, static_cast<int>(d.size.x), col,
                                            txt->bestFit ? static_cast<int>(d.size.y) : 0);
                if (!tx || !tx->ok()) continue;
                const float tw = static_cast<float>(tx->w), th = static_cast<float>(tx->h);
                const float left = cx - d.size.x / 2, top = cy - d.size.y / 2;
                // In a box from 100 to 300, a text 80 wide starts at 100, 160 or 220 for left,
                // centre and right.
                const float x = col == 0 ? left : (col == 1 ? cx - tw / 2.0f : left + d.size.x - tw);
                const float y = row == 0 ? top : (row == 1 ? cy - th / 2.0f : top + d.size.y - th);
                op.kind = Op::Kind::Text;
                op.tex = tx->tex;
                op.img = tx->img;
                op.texId = tx->id;
                op.dst = {x, y, tw, th};
                op.angle = d.angle;
                op.color.a = byte(d.color.a);
                if (txt->outline.a > 0) {
                    // A sixteenth of the font size, at least one pixel: 32 gives 2, 12 gives 1.
                    op.outlineOffset = std::max(1.0f, d.fontPx / 16);
                    // The outline's alpha is multiplied by the text's, so that both fade together.
                    op.outline = {byte(txt->outline.r), byte(txt->outline.g), byte(txt->outline.b),
                                  byte(txt->outline.a * d.color.a)};
                    if (d.grey) {
                        // As a grey picture is: its luminance.
                        const float l = 0.299f * txt->outline.r + 0.587f * txt->outline.g + 0.114f * txt->outline.b;
                        op.outline.r = op.outline.g = op.outline.b = byte(l);
                    }
                }
                // Turned round the text's centre: the box of its turned corners, and the outline's reach.
                const float hx = tw / 2, hy = th / 2, mx = x + hx, my = y + hy;
                const float r = d.angle * 3.14159265f / 180.0f;
                // Half the width and height of the turned box. A 100 × 20 text turned by 90
                // degrees reaches 10 sideways and 50 up and down.
                const float ex = std::abs(hx * std::cos(r)) + std::abs(hy * std::sin(r)) + op.outlineOffset;
                const float ey = std::abs(hx * std::sin(r)) + std::abs(hy * std::cos(r)) + op.outlineOffset;
                op.bounds = around(mx - ex, my - ey, mx + ex, my + ey);
                break;
            }
        }
        ops_.push_back(op);
    }
}

// Draws one op with SDL's renderer, within the clip rectangle that draw() has set.
void SdlDrawer::execute(const Op& op) {
    if (!op.tex && op.kind != Op::Kind::Fill) return;  // a picture not ready yet, off screen
    switch (op.kind) {
        case Op::Kind::Copy: {
            SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
            SDL_SetTextureAlphaMod(op.tex, op.color.a);
            // The casts lose nothing, as prepare() already rounded the place of a copy to whole
            // pixels.
            const SDL_Rect dst{static_cast<int>(op.dst.x), static_cast<int>(op.dst.y), static_cast<int>(op.dst.w),
                               static_cast<int>(op.dst.h)};
            SDL_RenderCopy(r_, op.tex, nullptr, &dst);
            break;
        }
        case Op::Kind::Quad: {
            static const int idx[6] = {0, 1, 2, 0, 2, 3};
            // The quad's vertices carry the tint. The texture's own modulation is reset, because
            // an earlier copy of the same texture may have left its colour there and the two would
            // multiply.
            SDL_SetTextureColorMod(op.tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(op.tex, 255);
            SDL_RenderGeometry(r_, op.tex, op.quad, 4, idx, 6);
            break;
        }
        case Op::Kind::Fill:
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(r_, op.color.r, op.color.g, op.color.b, op.color.a);
            SDL_RenderFillRectF(r_, &op.dst);
            break;
        case Op::Kind::Text: {
            auto blit = [&](float ox, float oy, SDL_Color c) {
                SDL_SetTextureColorMod(op.tex, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(op.tex, c.a);
                const SDL_FRect dst{op.dst.x + ox, op.dst.y + oy, op.dst.w, op.dst.h};
                SDL_RenderCopyExF(r_, op.tex, nullptr, &dst, -op.angle, nullptr, SDL_FLIP_NONE);
            };
            // The outline is the same text drawn four times, shifted left, right, up and down; it
            // comes first so that the letters lie on top.
            if (const float o = op.outlineOffset; o > 0)
                for (auto [ox, oy] : {std::pair{-o, 0.0f}, {o, 0.0f}, {0.0f, -o}, {0.0f, o}}) blit(ox, oy, op.outline);
            blit(0, 0, op.color);
            break;
        }
    }
}

namespace {
// The map from window pixels back to a picture's pixels: undo the turn by `turn` radians round (cx, cy), then the
// placing of a tw × th picture on the box (x0, y0, w, h), mirrored as asked.
pixman_transform_t backToPicture(float turn, float cx, float cy, float x0, float y0, float w, float h, int tw, int th,
                                 bool flipX, bool flipY) {
    const double ca = std::cos(turn), sa = std::sin(turn);
    const double ku = tw / static_cast<double>(w), kv = th / static_cast<double>(h);
    double u[3] = {ku * ca, ku * sa, ku * (cx - ca * cx - sa * cy - x0)};
    double v[3] = {-kv * sa, kv * ca, kv * (cy + sa * cx - ca * cy - y0)};
    if (flipX) u[0] = -u[0], u[1] = -u[1], u[2] = tw - u[2];
    if (flipY) v[0] = -v[0], v[1] = -v[1], v[2] = th - v[2];
    pixman_transform_t t;
    for (int i = 0; i < 3; ++i) {
        t.matrix[0][i] = pixman_double_to_fixed(u[i]);
        t.matrix[1][i] = pixman_double_to_fixed(v[i]);
        t.matrix[2][i] = pixman_int_to_fixed(i == 2 ? 1 : 0);
    }
    return t;
}
}  // namespace

// Limits drawing to a rectangle, or lifts the limit when given null. pixman copies the region, so
// the local one can be freed straight away.
void SdlDrawer::clip(const SDL_Rect* r) {
    if (!surface_) {
        SDL_RenderSetClipRect(r_, r);
        return;
    }
    if (!target_) return;
    if (!r) {
        pixman_image_set_clip_region32(target_, nullptr);
        return;
    }
    pixman_region32_t region;
    pixman_region32_init_rect(&region, r->x, r->y, static_cast<unsigned>(r->w), static_cast<unsigned>(r->h));
    pixman_image_set_clip_region32(target_, &region);
    pixman_region32_fini(&region);
}

// The counterpart of execute() for the software path, drawing one op into target_ with pixman.
void SdlDrawer::composite(const Op& op) {
    if (!target_ || !op.img) {
        if (op.kind != Op::Kind::Fill || !target_) return;
    }
    const SDL_Rect& b = op.bounds;
    // A picture over the box (x, y, w, h), its pixel (sx, sy) at the box's corner, tinted and faded by `c`.
    auto picture = [&](int x, int y, int w, int h, int sx, int sy, SDL_Color c) {
        if (c.r == 255 && c.g == 255 && c.b == 255) {
            setPixel(alpha_, 0, 0, 0, c.a);
            // An opaque picture gets no mask at all, which spares a multiplication by one for each
            // pixel.
            pixman_image_composite32(PIXMAN_OP_OVER, op.img, c.a == 255 ? nullptr : alpha_, target_, sx, sy, 0, 0, x, y,
                                     w, h);
            return;
        }
        // Tinted: first what the picture covers fades, then its tinted colour is added.
        setPixel(alpha_, 0, 0, 0, c.a);
        // The first step scales what lies beneath by 1 minus the picture's alpha times c.a; the
        // second adds the picture times the tint. Together they equal a normal blend with a tinted
        // picture, which a single pass cannot do, since the one mask would have to serve as both
        // tint and fade.
        pixman_image_composite32(PIXMAN_OP_OUT_REVERSE, op.img, alpha_, target_, sx, sy, 0, 0, x, y, w, h);
        setPixel(tint_, c.r, c.g, c.b, c.a);
        pixman_image_composite32(PIXMAN_OP_ADD, op.img, tint_, target_, sx, sy, 0, 0, x, y, w, h);
    };
    switch (op.kind) {
        case Op::Kind::Copy:
            picture(static_cast<int>(op.dst.x), static_cast<int>(op.dst.y), static_cast<int>(op.dst.w),
                    static_cast<int>(op.dst.h), 0, 0, op.color);
            break;
        case Op::Kind::Quad: {
            const pixman_transform_t t =
                backToPicture(-op.angle * 3.14159265f / 180.0f, op.cx, op.cy, op.dst.x, op.dst.y, op.dst.w, op.dst.h,
                              pixman_image_get_width(op.img), pixman_image_get_height(op.img), op.flipX, op.flipY);
            pixman_image_set_transform(op.img, &t);
            // The transform takes window coordinates, so the source starts at the same b.x, b.y as
            // the target. The bounds are larger than the turned picture, but pixman reads
            // transparent pixels outside an image that does not repeat.
            picture(b.x, b.y, b.w, b.h, b.x, b.y, op.color);
            // The image is shared by the ops that show this picture, and a plain copy expects it
            // without a transform.
            pixman_image_set_transform(op.img, nullptr);
            break;
        }
        case Op::Kind::Fill: {
            setPixel(solid_, op.color.r, op.color.g, op.color.b, op.color.a);
            // Both edges are rounded, not the width, so that fills sharing an edge meet without a
            // gap: 10.4 to 20.6 covers 10 to 21. A fill whose edges round to the same pixel is
            // left out.
            const int x0 = static_cast<int>(std::lround(op.dst.x)), y0 = static_cast<int>(std::lround(op.dst.y));
            const int x1 = static_cast<int>(std::lround(op.dst.x + op.dst.w));
            const int y1 = static_cast<int>(std::lround(op.dst.y + op.dst.h));
            if (x1 > x0 && y1 > y0)
                pixman_image_composite32(PIXMAN_OP_OVER, solid_, nullptr, target_, 0, 0, 0, 0, x0, y0, x1 - x0, y1 - y0);
            break;
        }
        case Op::Kind::Text: {
            // The letters are a mask for the colour.
            const int w = pixman_image_get_width(op.img), h = pixman_image_get_height(op.img);
            auto letters = [&](float ox, float oy, SDL_Color c) {
                setPixel(solid_, c.r, c.g, c.b, c.a);
                // An unturned text is placed on whole pixels, which keeps the letters sharp and
                // needs no transform.
                if (op.angle == 0) {
                    const int x = static_cast<int>(std::lround(op.dst.x + ox)), y = static_cast<int>(std::lround(op.dst.y + oy));
                    pixman_image_composite32(PIXMAN_OP_OVER, solid_, op.img, target_, 0, 0, 0, 0, x, y, w, h);
                    return;
                }
                const float x = op.dst.x + ox, y = op.dst.y + oy;
                // Each shifted copy turns round its own centre, so the outline's offsets stay
                // along the window's axes however the text is turned.
                const pixman_transform_t t = backToPicture(-op.angle * 3.14159265f / 180.0f, x + op.dst.w / 2,
                                                           y + op.dst.h / 2, x, y, op.dst.w, op.dst.h, w, h, false, false);
                pixman_image_set_transform(op.img, &t);
                pixman_image_composite32(PIXMAN_OP_OVER, solid_, op.img, target_, 0, 0, b.x, b.y, b.x, b.y, b.w, b.h);
                pixman_image_set_transform(op.img, nullptr);
            };
            if (const float o = op.outlineOffset; o > 0)
                for (auto [ox, oy] : {std::pair{-o, 0.0f}, {o, 0.0f}, {0.0f, -o}, {0.0f, o}}) letters(ox, oy, op.outline);
            letters(0, 0, op.color);
            break;
        }
    }
}

// Adds a rectangle to the areas to redraw, cut to the viewport; an empty one, or one fully
// outside, is dropped. The entries of dirty_ do not overlap each other afterwards, which also lets
// draw() sum their areas.
void SdlDrawer::addDirty(SDL_Rect r, const SDL_Rect& vp) {
    if (!SDL_IntersectRect(&r, &vp, &r)) return;
    // Overlapping rectangles become one, so that no pixel is drawn twice.
    for (std::size_t i = 0; i < dirty_.size();) {
        if (overlaps(dirty_[i], r)) {
            r = unite(r, dirty_[i]);
            dirty_[i] = dirty_.back();
            dirty_.pop_back();
            // The grown rectangle may now reach one that was already passed, so the search starts
            // over. With entries at x 12–20, y 0–10 and x 0–30, y 20–30, a new one at x 0–10, y
            // 5–25 misses the first, but joined with the second it spans x 0–30, y 5–30 and
            // overlaps it.
            i = 0;
        } else {
            ++i;
        }
    }
    dirty_.push_back(r);
}

// Draws a frame and returns the rectangles it touched, in a list that stays valid until the next
// call. Pass keep as false when the target no longer holds the last frame's pixels; the whole
// viewport is then redrawn.
const std::vector<SDL_Rect>& SdlDrawer::draw(const DrawList& list, SDL_Rect vp, bool keep) {
    // Comes before the rest, as the caches stamp what they use with this number and evict by it.
    ++frame_;
    rastersThisFrame_ = 0;
    trim();
    requestPictures(list, vp);
    prepare(list, vp);
    RasterPool& pool = RasterPool::shared();
    for (const std::string& line : pool.takeLog()) log(line);
    // A picture that left the frame before it was done (its scene ended) is not made, or not kept, for nobody.
    std::erase_if(pending_, [&](const auto& kv) {
        if (kv.second == frame_) return false;
        pool.forget(kv.first);
        return true;
    });
    const SDL_Color bg{byte(list.background.r), byte(list.background.g), byte(list.background.b), 255};
    dirty_.clear();
    // A change of the viewport or the background touches pixels that no op accounts for, so
    // comparing ops would not be enough.
    bool all = full_ || !keep || !SDL_RectEquals(&vp, &prevVp_) || !same(bg, prevBg_);
    if (!all) {
        // What differs from the last frame, where it was and where it is now.
        const std::size_t n = std::max(ops_.size(), prevOps_.size());
        for (std::size_t i = 0; i < n; ++i) {
            const Op* now = i < ops_.size() ? &ops_[i] : nullptr;
            const Op* was = i < prevOps_.size() ? &prevOps_[i] : nullptr;
            if (now && was && now->sameAs(*was)) continue;
            if (now) addDirty(now->bounds, vp);
            if (was) addDirty(was->bounds, vp);
        }
        long area = 0;
        for (const SDL_Rect& r : dirty_) area += static_cast<long>(r.w) * r.h;
        // The limit is three fifths: a 450 × 800 viewport has 360000 pixels, so more than 216000
        // changed ones redraw it all.
        all = area * 5 > static_cast<long>(vp.w) * vp.h * 3;  // most of the picture: at once is cheaper
    }
    if (all) {
        dirty_.clear();
        dirty_.push_back(vp);
    }
    drewAll_ = all;
    for (const SDL_Rect& r : dirty_) {
        if (surface_) {
            // Into the surface: nothing outside the viewport, beside it are the bars.
            clip(&r);
            // 257 stretches 8 bits to the 16 that pixman takes, so that 255 becomes 65535 exactly.
            const pixman_color_t c{static_cast<std::uint16_t>(bg.r * 257), static_cast<std::uint16_t>(bg.g * 257),
                                   static_cast<std::uint16_t>(bg.b * 257), 0xffff};
            const pixman_box32_t box{r.x, r.y, r.x + r.w, r.y + r.h};
            if (target_) pixman_image_fill_boxes(PIXMAN_OP_SRC, target_, &c, 1, &box);
            // Unchanged ops are drawn again too where they overlap the rectangle, in list order,
            // because the background has just wiped them there. The clip keeps them from blending
            // a second time over pixels outside it.
            for (const Op& op : ops_)
                if (overlaps(op.bounds, r)) composite(op);
            continue;
        }
        clip(&r);  // all at once too: beside the viewport are the bars
        // Without blending the background replaces the old pixels; execute() switches blending
        // back on for its fills.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(r_, &r);
        for (const Op& op : ops_)
            if (all || overlaps(op.bounds, r)) execute(op);
    }
    clip(nullptr);
    pool.runOne();  // without workers, a picture of the next frames (another pane) after this one is drawn
    // Swapped, not copied, so both vectors keep their memory; prepare() clears the old one. The
    // texture pointers left in prevOps_ may later be freed, so only ids, places and bounds may be
    // read from it.
    prevOps_.swap(ops_);
    prevVp_ = vp;
    prevBg_ = bg;
    full_ = false;
    return dirty_;
}

}  // namespace eng
