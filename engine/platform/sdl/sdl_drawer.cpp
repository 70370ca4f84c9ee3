#include "engine/platform/sdl/sdl_drawer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/ui/graphics.h"

namespace eng {
namespace {
constexpr std::size_t kMaxTexts = 512;

// Sizes grow in steps of a quarter octave, so a tweened scale re-rasterises a picture only a few times.
int sizeStep(float px) {
    if (px <= 8) return 8;
    const float steps = std::ceil(std::log2(px) * 4.0f);
    return static_cast<int>(std::ceil(std::exp2(steps / 4.0f)));
}

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* r) : r_(r) {
    if (!TTF_WasInit()) TTF_Init();
    fontPath_ = findFont();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlDrawer::~SdlDrawer() {
    for (auto& [k, t] : textures_) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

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
    std::error_code ec;
    for (const char* c : candidates)
        if (std::filesystem::exists(c, ec)) return c;
    return {};
}

TTF_Font* SdlDrawer::font(int px, bool bold) {
    const int key = px * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = fontPath_.empty() ? nullptr : TTF_OpenFont(fontPath_.c_str(), px);
    if (!f && !fontLogged_) {
        fontLogged_ = true;
        log("font: no CJK-capable font found (set CATDAYS_FONT); texts are not drawn");
    }
    if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

SDL_Texture* SdlDrawer::pictureTexture(const Picture& p, int w, int h, bool grey) {
    key_.assign(p.path);
    key_ += '@';
    key_ += std::to_string(w);
    key_ += 'x';
    key_ += std::to_string(h);
    if (grey) key_ += 'g';
    if (auto it = textures_.find(key_); it != textures_.end()) return it->second.tex;
    SDL_Texture* tex = nullptr;
    const std::string file = Assets::path(p.path);
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* s = nullptr;
    if (rw) {
        const bool svg = p.path.size() > 4 && p.path.compare(p.path.size() - 4, 4, ".svg") == 0;
        s = svg ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
        SDL_RWclose(rw);
    }
    if (s) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (rgba && grey) {
            SDL_LockSurface(rgba);
            for (int y = 0; y < rgba->h; ++y) {
                Uint8* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    Uint8* px = row + x * 4;
                    const Uint8 l = static_cast<Uint8>((px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8);
                    px[0] = px[1] = px[2] = l;
                }
            }
            SDL_UnlockSurface(rgba);
        }
        if (rgba) {
            tex = SDL_CreateTextureFromSurface(r_, rgba);
            SDL_FreeSurface(rgba);
        }
    }
    if (!tex) log("picture could not be drawn: " + p.path);
    else SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    textures_[key_] = {tex, w, h};
    return tex;
}

SDL_Texture* SdlDrawer::textTexture(const std::string& text, int px, bool bold, int wrap, int align, int& tw, int& th) {
    key_.assign(text);
    key_ += '\x1f';
    key_ += std::to_string(px);
    key_ += bold ? 'b' : 'r';
    key_ += std::to_string(wrap);
    key_ += '/';
    key_ += std::to_string(align);
    if (auto it = texts_.find(key_); it != texts_.end()) {
        tw = it->second.w;
        th = it->second.h;
        return it->second.tex;
    }
    TTF_Font* f = font(px, bold);
    SDL_Texture* tex = nullptr;
    tw = th = 0;
    if (f) {
        TTF_SetFontWrappedAlign(f, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                              : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER));
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                        static_cast<Uint32>(std::max(wrap, 1)));
        if (s) {
            tex = SDL_CreateTextureFromSurface(r_, s);
            tw = s->w;
            th = s->h;
            SDL_FreeSurface(s);
        }
    }
    if (texts_.size() >= kMaxTexts && !textOrder_.empty()) {
        auto old = texts_.find(textOrder_.front());
        if (old != texts_.end()) {
            if (old->second.tex) SDL_DestroyTexture(old->second.tex);
            texts_.erase(old);
        }
        textOrder_.pop_front();
    }
    texts_[key_] = {tex, tw, th};
    textOrder_.push_back(key_);
    return tex;
}

void SdlDrawer::draw(const DrawList& list, SDL_Rect vp) {
    SDL_SetRenderDrawColor(r_, byte(list.background.r), byte(list.background.g), byte(list.background.b), 255);
    SDL_RenderFillRect(r_, &vp);
    for (const DrawItem& d : list.items) {
        // Bottom-left list coordinates to top-left renderer pixels.
        const float cx = static_cast<float>(vp.x) + d.center.x;
        const float cy = static_cast<float>(vp.y) + static_cast<float>(vp.h) - d.center.y;
        const SDL_RendererFlip flip =
            static_cast<SDL_RendererFlip>((d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0));
        switch (d.kind) {
            case DrawItem::Kind::Picture: {
                const int w = sizeStep(d.size.x);
                const int h = std::max(1, static_cast<int>(std::lround(w * d.size.y / std::max(d.size.x, 0.001f))));
                SDL_Texture* t = pictureTexture(*d.picture, w, h, d.grey);
                if (!t) break;
                SDL_SetTextureColorMod(t, byte(d.color.r), byte(d.color.g), byte(d.color.b));
                SDL_SetTextureAlphaMod(t, byte(d.color.a));
                const SDL_FRect dst{cx - d.size.x / 2, cy - d.size.y / 2, d.size.x, d.size.y};
                SDL_RenderCopyExF(r_, t, nullptr, &dst, -d.angle, nullptr, flip);
                break;
            }
            case DrawItem::Kind::Fill: {
                SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r_, byte(d.color.r), byte(d.color.g), byte(d.color.b), byte(d.color.a));
                const SDL_FRect dst{cx - d.size.x / 2, cy - d.size.y / 2, d.size.x, d.size.y};
                SDL_RenderFillRectF(r_, &dst);
                break;
            }
            case DrawItem::Kind::Text: {
                const Text* txt = d.text;
                const int a = static_cast<int>(txt->alignment);
                const int col = a % 3, row = a / 3;
                int tw = 0, th = 0;
                const int px = std::max(1, static_cast<int>(std::lround(d.fontPx)));
                SDL_Texture* t = textTexture(txt->text, px, txt->bold, static_cast<int>(d.size.x), col, tw, th);
                if (!t) break;
                const float left = cx - d.size.x / 2, top = cy - d.size.y / 2;
                const float x = col == 0 ? left : (col == 1 ? cx - tw / 2.0f : left + d.size.x - tw);
                const float y = row == 0 ? top : (row == 1 ? cy - th / 2.0f : top + d.size.y - th);
                auto blit = [&](float ox, float oy, Color c) {
                    SDL_SetTextureColorMod(t, byte(c.r), byte(c.g), byte(c.b));
                    SDL_SetTextureAlphaMod(t, byte(c.a * d.color.a));
                    const SDL_FRect dst{x + ox, y + oy, static_cast<float>(tw), static_cast<float>(th)};
                    SDL_RenderCopyExF(r_, t, nullptr, &dst, -d.angle, nullptr, SDL_FLIP_NONE);
                };
                if (txt->outline.a > 0) {
                    const float o = std::max(1.0f, d.fontPx / 16);
                    for (auto [ox, oy] : {std::pair{-o, 0.0f}, {o, 0.0f}, {0.0f, -o}, {0.0f, o}})
                        blit(ox, oy, txt->outline);
                }
                Color c = d.color;
                c.a = 1;
                blit(0, 0, c);
                break;
            }
        }
    }
}

}  // namespace eng
