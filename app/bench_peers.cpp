// The benchmark scene that the peer engines also run: 60 sprites of one 64 × 64 picture and 40 labels at the
// places of the peers' generator, 10 of the sprites moving and turning every frame. Only the scene
// "bench_peers" uses it; no menu leads there.
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/time.h"
#include "engine/reflect/registry.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace catdays {

class BenchPeers : public eng::Component {
    ENG_COMPONENT(BenchPeers)
public:
    // Built on load, as the peers build theirs before their first frame: the first frame shown is the whole scene.
    void awake() override {
        using namespace eng;
        World& w = World::current();
        Camera* cam = Camera::main();
        Canvas* canvas = nullptr;
        // The scene's own canvas: a persistent one (the loading canvas, after another scene) would keep the labels
        // for the rest of the run.
        w.forEachObject([&](GameObject* g) {
            if (!canvas && !g->persistent()) canvas = g->getComponent<Canvas>();
        });
        if (!cam || !canvas) return;
        // The peers place things in a 450 × 800 window, y downwards; the world's view is 25.6 units high.
        const float unit = 800.0f / (2 * cam->orthographicSize);
        auto world = [&](double x, double y) {
            return Vec3{static_cast<float>((x - 225) / unit), static_cast<float>((400 - y) / unit), 0};
        };
        for (int i = 0; i < 60; ++i) {
            const double x0 = 32 + rnd() * (450 - 64), y0 = 32 + rnd() * (800 - 64);
            GameObject* g = w.create("Sprite" + std::to_string(i + 1));
            g->transform()->setPosition(world(x0, y0));
            g->transform()->setLocalScale(Vec3{64 / 1.28f / unit, 64 / 1.28f / unit, 1});  // 64 px on screen
            auto* r = g->addComponent<SpriteRenderer>();
            r->setSprite("sprites/bench/rounded.png");
            r->sortingOrder = i;
            sprites_.push_back({g->transform(), x0, y0});
        }
        const float k = 1280.0f / 800.0f;  // canvas pixels per window pixel at 450 × 800
        for (int i = 0; i < 40; ++i) {
            const double x = rnd() * (450 - 80), y = rnd() * (800 - 20);
            GameObject* g = w.create("Label" + std::to_string(i + 1), canvas->transform(), true);
            auto* rt = static_cast<RectTransform*>(g->transform());
            rt->anchorMin = rt->anchorMax = {0, 1};
            rt->pivot = {0, 1};
            rt->anchoredPosition = {static_cast<float>(x) * k, -static_cast<float>(y) * k};
            rt->sizeDelta = {140, 26};
            auto* t = g->addComponent<Text>();
            char name[16];
            std::snprintf(name, sizeof name, "Label %02d", i + 1);
            t->text = name;
            t->fontSize = 19;
            t->alignment = Text::Align::UpperLeft;
            t->color = {1, 1, 1, 1};
        }
        unit_ = unit;
    }

    void update() override {
        t_ += eng::Time::deltaTime();
        for (int i = 0; i < 10 && i < static_cast<int>(sprites_.size()); ++i) {
            const double ph = t_ * 2 + (i + 1);
            Moving& s = sprites_[static_cast<std::size_t>(i)];
            const double x = s.x0 + std::sin(ph) * 60, y = s.y0 + std::sin(ph * 0.5) * 30;
            s.t->setPosition({static_cast<float>((x - 225) / unit_), static_cast<float>((400 - y) / unit_), 0});
            s.t->setLocalEulerAngles({0, 0, static_cast<float>(-ph * 180 / 3.14159265358979)});
        }
    }

private:
    // The peers' generator: Park–Miller minimal standard, seed 12345.
    double rnd() {
        seed_ = (seed_ * 16807) % 2147483647;
        return static_cast<double>(seed_) / 2147483647.0;
    }
    struct Moving {
        eng::Transform* t;
        double x0, y0;
    };
    std::vector<Moving> sprites_;
    long long seed_ = 12345;
    double t_ = 0;
    float unit_ = 31.25f;
};

ENG_REGISTER(BenchPeers, Component, t) {}

}  // namespace catdays
