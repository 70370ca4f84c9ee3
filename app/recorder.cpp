#include "app/recorder.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"

namespace catdays {
using namespace eng;

namespace {
std::string pathOf(GameObject* g) {
    std::string p = g->name;
    for (Transform* t = g->transform()->parent(); t; t = t->parent()) p = t->gameObject()->name + "/" + p;
    return p;
}
std::string prefixOf(const std::string& name) { return name.substr(0, name.find('_')); }
}  // namespace

Recorder::Recorder(const std::string& path) {
    out_ = std::fopen(path.c_str(), "w");
    if (!out_) {
        log("record: cannot write " + path);
        return;
    }
    std::fprintf(out_, "# recorded by catdays --record\n");
    std::fflush(out_);
}

Recorder::~Recorder() {
    if (out_) std::fclose(out_);
}

void Recorder::line(const std::string& s) {
    if (!out_) return;
    const double now = Time::time();
    if (now - lastTime_ >= 0.05) std::fprintf(out_, "wait %.2f\n", now - lastTime_);
    lastTime_ = now;
    std::fprintf(out_, "%s\n", s.c_str());
    std::fflush(out_);
}

std::string Recorder::worldTargetAt(Vec2 p) const {
    Camera* cam = Camera::main();
    if (!cam) return {};
    Ray r = cam->screenPointToRay(p);
    RaycastHit hit;
    if (!Physics::raycast(r.origin, r.direction, 100, Layers::kAll, hit)) return {};
    return prefixOf(hit.collider->gameObject()->name);
}

std::string Recorder::describePress(Vec2 p, bool& fromBar, std::string& prefix) const {
    fromBar = false;
    EventSystem* es = EventSystem::current();
    if (GameObject* ui = es ? es->raycast(p) : nullptr) {
        Transform* parent = ui->transform()->parent();
        if (parent && parent->gameObject()->name == "ImageItemPackage") {
            fromBar = true;
            prefix = prefixOf(ui->name);
        }
        for (Transform* t = ui->transform(); t; t = t->parent()) {
            if (t->gameObject()->name == "btnArrowleft") return "pan left";
            if (t->gameObject()->name == "btnArrowright") return "pan right";
        }
        return "tapui " + pathOf(ui);
    }
    const std::string target = worldTargetAt(p);
    return target.empty() ? std::string() : "tap " + target;
}

void Recorder::onInput(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& e : events) {
        if (e.id != 0) continue;  // the primary pointer tells the story
        if (e.kind == PointerEvent::Kind::Down) {
            down_ = true;
            downAt_ = e.pos;
            pressed_ = describePress(e.pos, fromBar_, prefix_);
        } else if (e.kind == PointerEvent::Kind::Up && down_) {
            down_ = false;
            const bool moved = distance(e.pos, downAt_) > 12;
            if (moved && fromBar_) {
                const std::string target = worldTargetAt(e.pos);
                Camera* cam = Camera::main();
                if (!target.empty()) {
                    line("drag " + prefix_ + " " + target);
                } else if (cam) {
                    Vec3 w = cam->screenToWorldPoint({e.pos.x, e.pos.y, 0});
                    char buf[160];
                    std::snprintf(buf, sizeof buf, "dragto %s %.2f %.2f", prefix_.c_str(), w.x, w.y);
                    line(buf);
                }
            } else if (!moved && !pressed_.empty()) {
                line(pressed_);
            }
        }
    }
}

}  // namespace catdays
