#include "engine/platform/sdl/sdl_drawer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/io/assets.h"
#include "engine/platform/sdl/media_libs.h"
#include "engine/ui/graphics.h"

namespace eng {
namespace {
constexpr std::size_t kMaxTexts = 512;
constexpr int kRastersPerFrame = 4;
constexpr std::size_t kKeepTextures = 256;

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* r) : r_(r) {
    fontPath_ = findFont();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

SdlDrawer::~SdlDrawer() {
    for (auto& [k, t] : textures_) SDL_DestroyTexture(t.tex);
    for (auto& [k, t] : texts_) SDL_DestroyTexture(t.tex);
    if (const media::TtfLib* t = fonts_.empty() ? nullptr : media::ttf())
        for (auto& [k, f] : fonts_)
            if (f) t->CloseFont(f);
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
    const media::TtfLib* t = media::ttf();
    TTF_Font* f = !t || fontPath_.empty() ? nullptr : t->OpenFont(fontPath_.c_str(), px);
    if (t && !f && !fontLogged_) {
        fontLogged_ = true;
        log("font: no CJK-capable font found (set CATDAYS_FONT); texts are not drawn");
    }
    if (f && bold) t->SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_[key] = f;
    return f;
}

const SdlDrawer::Tex* SdlDrawer::pictureTexture(const Picture& p, int w, int h, bool grey) {
    key_.assign(p.path);
    key_ += '@';
    key_ += std::to_string(w);
    key_ += 'x';
    key_ += std::to_string(h);
    if (grey) key_ += 'g';
    if (auto it = textures_.find(key_); it != textures_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    auto& known = sizes_[&p];
    if (rastersThisFrame_ >= kRastersPerFrame && !known.empty()) {
        // Over budget: the nearest size this picture already has, scaled.
        Tex* best = nullptr;
        for (const std::string& k : known) {
            auto it = textures_.find(k);
            if (it == textures_.end() || !it->second.tex || (k.back() == 'g') != grey) continue;
            if (!best || std::abs(it->second.w - w) < std::abs(best->w - w)) best = &it->second;
        }
        if (best) {
            best->used = frame_;
            return best;
        }
    }
    ++rastersThisFrame_;
    const std::string key = key_;
    Tex t = rasterise(p, w, h, grey);
    t.used = frame_;
    known.push_back(key);
    return &(textures_[key] = t);
}

SdlDrawer::Tex SdlDrawer::rasterise(const Picture& p, int w, int h, bool grey) {
    Tex out{nullptr, w, h, SDL_Rect{0, 0, w, h}};
    SDL_Texture* tex = nullptr;
    const std::string file = Assets::path(p.path);
    const media::ImageLib* img = media::image();
    SDL_RWops* rw = img ? SDL_RWFromFile(file.c_str(), "rb") : nullptr;
    SDL_Surface* s = nullptr;
    if (rw) {
        const bool svg = p.path.size() > 4 && p.path.compare(p.path.size() - 4, 4, ".svg") == 0;
        s = svg ? img->LoadSizedSVG_RW(rw, w, h) : img->Load_RW(rw, 0);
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
            // Pictures carry wide transparent margins (room for a pose); blending them costs as much as drawing.
            SDL_LockSurface(rgba);
            int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
            for (int y = 0; y < rgba->h; ++y) {
                const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x)
                    if (row[x * 4 + 3]) {
                        x0 = std::min(x0, x), x1 = std::max(x1, x);
                        y0 = std::min(y0, y), y1 = std::max(y1, y);
                    }
            }
            SDL_UnlockSurface(rgba);
            if (x1 >= x0 && y1 >= y0) {
                out.part = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
                out.w = rgba->w;
                out.h = rgba->h;
                SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, out.part.w, out.part.h, 32, SDL_PIXELFORMAT_RGBA32);
                if (cut) {
                    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
                    SDL_BlitSurface(rgba, &out.part, cut, nullptr);
                    tex = SDL_CreateTextureFromSurface(r_, cut);
                    SDL_FreeSurface(cut);
                }
            } else {
                out.part = {0, 0, 0, 0};  // fully transparent: nothing to draw
            }
            SDL_FreeSurface(rgba);
        }
    }
    if (!tex && out.part.w > 0) log("picture could not be drawn: " + p.path);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    out.tex = tex;
    return out;
}

void SdlDrawer::trim() {
    // Sizes not drawn for a while (a finished scale tween's steps, a left scene's pictures) give their memory back.
    if (textures_.size() < kKeepTextures) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.used > 300) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [pic, keys] : sizes_) std::erase_if(keys, [&](const std::string& k) { return !textures_.count(k); });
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
        const media::TtfLib* t = media::ttf();
        t->SetFontWrappedAlign(f, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                                             : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER));
        // A text on one line that fits needs no line breaking, which is most of the cost of rendering it.
        const SDL_Color white{255, 255, 255, 255};
        int w = 0;
        const bool oneLine = text.find('\n') == std::string::npos && t->SizeUTF8(f, text.c_str(), &w, nullptr) == 0 &&
                             w <= std::max(wrap, 1);
        SDL_Surface* s = oneLine ? t->RenderUTF8_Blended(f, text.c_str(), white)
                                 : t->RenderUTF8_Blended_Wrapped(f, text.c_str(), white,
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
    texts_[key_] = {tex, tw, th, SDL_Rect{0, 0, tw, th}, 0};
    textOrder_.push_back(key_);
    return tex;
}

void SdlDrawer::draw(const DrawList& list, SDL_Rect vp) {
    ++frame_;
    rastersThisFrame_ = 0;
    trim();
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
                const int w = std::max(1, static_cast<int>(std::lround(d.size.x)));
                const int h = std::max(1, static_cast<int>(std::lround(d.size.y)));
                const Tex* tx = pictureTexture(*d.picture, w, h, d.grey);
                if (!tx || !tx->tex) break;
                SDL_Texture* t = tx->tex;
                SDL_SetTextureColorMod(t, byte(d.color.r), byte(d.color.g), byte(d.color.b));
                SDL_SetTextureAlphaMod(t, byte(d.color.a));
                // The texture holds tx->part of a tx->w × tx->h picture shown at d.size; a flip mirrors the part's
                // place, and a turn goes round the whole picture's centre.
                const float kx = d.size.x / static_cast<float>(tx->w), ky = d.size.y / static_cast<float>(tx->h);
                const float px = static_cast<float>(d.flipX ? tx->w - tx->part.x - tx->part.w : tx->part.x);
                const float py = static_cast<float>(d.flipY ? tx->h - tx->part.y - tx->part.h : tx->part.y);
                const float left = cx - d.size.x / 2, top = cy - d.size.y / 2;
                if (d.angle == 0 && flip == SDL_FLIP_NONE && w == tx->w && h == tx->h) {
                    // Whole pixels, no turn: the renderer's plain copy, without resampling.
                    const SDL_Rect dst{static_cast<int>(std::lround(left)) + tx->part.x,
                                       static_cast<int>(std::lround(top)) + tx->part.y, tx->part.w, tx->part.h};
                    SDL_RenderCopy(r_, t, nullptr, &dst);
                } else {
                    // Two textured triangles: the renderer maps the picture straight onto the turned quad (a turned
                    // copy would first make a turned picture each time).
                    const SDL_FRect dst{left + px * kx, top + py * ky, tx->part.w * kx, tx->part.h * ky};
                    const float a = -d.angle * 3.14159265f / 180.0f, ca = std::cos(a), sa = std::sin(a);
                    const SDL_Color tint{byte(d.color.r), byte(d.color.g), byte(d.color.b), byte(d.color.a)};
                    SDL_Vertex v[4];
                    const float xs[4] = {dst.x, dst.x + dst.w, dst.x + dst.w, dst.x};
                    const float ys[4] = {dst.y, dst.y, dst.y + dst.h, dst.y + dst.h};
                    const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
                    for (int i = 0; i < 4; ++i) {
                        const float rx = xs[i] - cx, ry = ys[i] - cy;
                        v[i].position = {cx + rx * ca - ry * sa, cy + rx * sa + ry * ca};
                        v[i].color = tint;
                        v[i].tex_coord = {d.flipX ? 1 - us[i] : us[i], d.flipY ? 1 - vs[i] : vs[i]};
                    }
                    static const int idx[6] = {0, 1, 2, 0, 2, 3};
                    SDL_SetTextureColorMod(t, 255, 255, 255);
                    SDL_SetTextureAlphaMod(t, 255);
                    SDL_RenderGeometry(r_, t, v, 4, idx, 6);
                }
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
