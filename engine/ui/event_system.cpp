/*
 * Routes raw pointer events to handlers on UI objects. For a batch of events the canvases are laid
 * out once, then each event is raycast and handled by its kind. One PointerEventData per pointer
 * id carries the state from down to up: the press and drag targets chosen on down, the object
 * under the pointer, and whether a click is still possible. Hover changes are sent before the
 * press, drag or release calls of the same event.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace eng {
namespace {
EventSystem* g_events = nullptr;

// Depth first, in drawing order: the last graphic that contains the point is the topmost. The world matrix is
// carried down the walk, so each element costs one matrix product and one inverse.
void collect(Transform* t, const Mat4& parentWorld, Vec3 point, GameObject*& hit) {
    GameObject* go = t->gameObject();
    // Returning here skips the children too, so an inactive parent hides its whole subtree from
    // the pointer.
    if (!go->activeSelf() || !go->alive()) return;
    const Mat4 world = parentWorld * t->localMatrix();
    bool local = false;
    Vec2 p;
    for (auto& c : go->components())
        if (c->hasTrait(Component::kCanvasGroup)) {
            auto* grp = static_cast<CanvasGroup*>(c.get());
            // A group that lets rays through takes its whole subtree out of the test.
            if (grp->enabled() && !grp->blocksRaycasts) return;
        }
    if (!t->hasTrait(Component::kRectTransform)) {
        for (Transform* ch : t->children()) collect(ch, world, point, hit);
        return;
    }
    auto* rt = static_cast<RectTransform*>(t);
    for (auto& c : go->components()) {
        if (!c->hasTrait(Component::kGraphic)) continue;
        auto* g = static_cast<Graphic*>(c.get());
        if (!g->alive() || !g->enabled() || !g->raycastTarget) continue;
        // Inverted at most once per object, and not at all when it has no graphic that takes rays.
        if (!local) {
            p = world.inverse().transformPoint(point).xy();
            local = true;
        }
        if (g->touchArea(rt->rect()).contains(p)) hit = go;
    }
    // Children come after the object's own graphics and may overwrite hit, since they are drawn
    // over their parent.
    for (Transform* ch : t->children()) collect(ch, world, point, hit);
}
}  // namespace

EventSystem::EventSystem() { g_events = this; }
EventSystem::~EventSystem() {
    if (g_events == this) g_events = nullptr;
}
EventSystem* EventSystem::current() { return g_events; }

GameObject* EventSystem::raycast(Vec2 screen, Camera** camera) const {
    GameObject* best = nullptr;
    for (Canvas* cv : Canvas::ordered()) {
        GameObject* hit = nullptr;
        Transform* ct = cv->transform();
        // collect() multiplies in the canvas's own local matrix, so the walk starts from its
        // parent's.
        const Mat4 above = ct->parent() ? ct->parent()->localToWorld() : Mat4{};
        collect(ct, above, cv->screenToWorld(screen), hit);
        if (hit) {
            // Canvases come lowest first, so a later hit replaces an earlier one together with its
            // camera.
            best = hit;
            if (camera) *camera = cv->camera();
        }
    }
    return best;
}

bool EventSystem::pointerOverUI(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.pointerEnter;
}

const PointerEventData* EventSystem::pointerData(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::hover(PointerEventData& pd, GameObject* now) {
    GameObject* before = pd.pointerEnter.get();
    if (before == now) return;
    pd.pointerEnter = now;
    // Exit from the objects left, enter into the new ones (up to the common ancestor).
    for (Transform* t = before ? before->transform() : nullptr; t; t = t->parent()) {
        if (now && now->transform()->isChildOf(t)) break;
        execute<IPointerExitHandler>(t->gameObject(), [&](auto& h) { h.onPointerExit(pd); });
    }
    for (Transform* t = now ? now->transform() : nullptr; t; t = t->parent()) {
        if (before && before->transform()->isChildOf(t)) break;
        execute<IPointerEnterHandler>(t->gameObject(), [&](auto& h) { h.onPointerEnter(pd); });
    }
}

void EventSystem::onInput(const std::vector<PointerEvent>& events) {
    if (events.empty()) return;
    Canvas::layoutAll();
    Input& input = Input::current();
    for (const PointerEvent& e : events) {
        PointerEventData& pd = pointers_[e.id];
        pd.pointerId = e.id;
        // Has to be taken before the old position is overwritten.
        pd.delta = e.pos - pd.position;
        pd.position = e.pos;
        Camera* cam = nullptr;
        GameObject* hit = raycast(e.pos, &cam);
        switch (e.kind) {
            case PointerEvent::Kind::Down: {
                pd.pressPosition = e.pos;
                // The last position may belong to an earlier touch, so the jump to this one is not
                // passed on as movement.
                pd.delta = {};
                pd.dragging = false;
                pd.eligibleForClick = true;
                pd.pressEventCamera = cam ? cam : Camera::main();
                hover(pd, hit);
                GameObject* press = handlerOf<IPointerDownHandler>(hit);
                if (press) execute<IPointerDownHandler>(press, [&](auto& h) { h.onPointerDown(pd); });
                else press = handlerOf<IPointerClickHandler>(hit);
                pd.pointerPress = press;
                // Fixed for the whole gesture, so drags go on reaching this object after the
                // pointer leaves it.
                pd.pointerDrag = handlerOf<IDragHandler>(hit);
                break;
            }
            case PointerEvent::Kind::Move: {
                hover(pd, hit);
                if (!input.pointerHeld(e.id) && !pd.pointerPress && !pd.pointerDrag) break;
                // Measured from the press and not from the last event, so a slow drag crosses the
                // threshold too; from then on the release is no click.
                if (pd.pointerDrag && !pd.dragging && distance(pd.position, pd.pressPosition) >= dragThreshold) {
                    pd.dragging = true;
                    pd.eligibleForClick = false;
                    execute<IBeginDragHandler>(pd.pointerDrag.get(), [&](auto& h) { h.onBeginDrag(pd); });
                }
                // The target is tested again because onBeginDrag may have destroyed it; otherwise
                // the first onDrag comes in the same event.
                if (pd.dragging && pd.pointerDrag)
                    execute<IDragHandler>(pd.pointerDrag.get(), [&](auto& h) { h.onDrag(pd); });
                break;
            }
            case PointerEvent::Kind::Up: {
                hover(pd, hit);
                if (GameObject* press = pd.pointerPress.get()) {
                    execute<IPointerUpHandler>(press, [&](auto& h) { h.onPointerUp(pd); });
                    // The release has to resolve to the pressed object again; sliding off a button
                    // and letting go sends it onPointerUp without a click.
                    if (pd.eligibleForClick && handlerOf<IPointerClickHandler>(hit) == press)
                        execute<IPointerClickHandler>(press, [&](auto& h) { h.onPointerClick(pd); });
                }
                if (pd.dragging) {
                    if (GameObject* drop = handlerOf<IDropHandler>(hit))
                        execute<IDropHandler>(drop, [&](auto& h) { h.onDrop(pd); });
                    if (pd.pointerDrag) execute<IEndDragHandler>(pd.pointerDrag.get(), [&](auto& h) { h.onEndDrag(pd); });
                }
                // Cleared last, so that the handlers above can still read the press and drag
                // objects.
                pd.pointerPress.reset();
                pd.pointerDrag.reset();
                pd.dragging = false;
                pd.eligibleForClick = false;
                break;
            }
        }
        input.setOverUI(e.id, hit != nullptr);
    }
}

}  // namespace eng
