/*
 * Turns taps on small props into named notifications and plays the few sounds and clips that other
 * code asks for. A tap reaches onTap, which in most classes calls post with a fixed name and a
 * component as sender; the name and the sender are all an observer gets. The props whose onTap is
 * empty are driven only through their play methods. Two start methods also decide, once, whether
 * the prop's pick-up controller stays enabled.
 */
#include "game/objects/devices_props.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/objects/actor_clips.h"
#include "game/objects/furniture_common.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_dashu_controller.h"
#include "game/objects/tappable.h"

namespace {
void post(eng::Component* sender, const char* name) {
    NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}
// Switches off the pick-up controller if the object has one; an object without it is left alone.
// Both callers run this from start, and nothing here enables the controller again, so a later
// change of loadedBatteryNum or isCanTouch has no effect through this path.
void keepFromBar(eng::GameObject* go) {
    if (auto* pick = go->getComponent<OBJCanPickUpActorController>()) pick->setEnabled(false);
}
}  // namespace

void qukuanjiController::onTap() {
    post(rectSender(), "qukuanjiClicked");
}
void qukuanjiController::OBJEffectSourcePlay() {
    furniture::playSound(gameObject(), OBJEffectSource, "OBJEffectSource");
}

void OBJshoudiantongController::start() {
    if (loadedBatteryNum == 0) keepFromBar(gameObject());
}
void OBJshoudiantongController::onTap() {
    post(this, "ShouDianTongClicked");
}

void OBJImageFadianjiController::start() {
    if (!isCanTouch) keepFromBar(gameObject());
}
// The sender is looked up on this same object at the moment of the tap, not passed as this. If the
// object carries no such component the lookup gives null, and the notification is still posted
// under its name.
void OBJImageFadianjiController::onTap() {
    post(gameObject()->getComponent<OBJshoudiantongController>(), "ImageFadianjiClicked");
}

// Generates the parts that are identical for these props: the sound method and the registration of
// its one field. Each onTap is written out by hand below because the notification name and the
// sender differ from prop to prop.
#define CATDAYS_TAP_PROP_BODY(Class)                                            \
    void Class::effect_opengate_play() {                                        \
        furniture::playSound(gameObject(), effect_opengate, "effect_opengate"); \
    }                                                                           \
    ENG_REGISTER(Class, Tappable, t) {                                          \
        t.field("effect_opengate", &Class::effect_opengate);                    \
    }
CATDAYS_TAP_PROP_BODY(OBJXianweijingController)
CATDAYS_TAP_PROP_BODY(OBJxiangboController)
CATDAYS_TAP_PROP_BODY(OBJkeyController)
CATDAYS_TAP_PROP_BODY(OBJchachablueController)
CATDAYS_TAP_PROP_BODY(OBJshitController)
#undef CATDAYS_TAP_PROP_BODY

void OBJXianweijingController::onTap() {
    post(this, "XianWeiJingClicked");
}
void OBJxiangboController::onTap() {
    post(gameObject()->getComponent<qukuanjiController>(), "XiangboClicked");
}
void OBJkeyController::onTap() {
    post(gameObject()->getComponent<OBJdashuController>(), "KeyClicked");
}
// The bar takes the piece first, then the day hears of it. The bar reads the piece's name from the sender, so a
// piece lying in the world (no rectangle transform) sends its plain transform rather than nothing.
void OBJchachablueController::onTap() {
    eng::Component* sender = rectSender();
    post(sender ? sender : transform(), "onClicked");
    post(gameObject()->getComponent<OBJdashuController>(), "OBJchachablueClicked");
}
void OBJshitController::onTap() {
    post(gameObject()->getComponent<qukuanjiController>(), "ShitClicked");
}

void OBJJiandaoController::start() {
    // Whatever value the registered field was given earlier, the prop begins play closed.
    mJiandaoState = JiandaoState::jiandao_Closed;
}
void OBJJiandaoController::onTap() {}
void OBJJiandaoController::playjianduan() {
    playClip(gameObject(), "jianduan");
}

void OBJzhadanController::onTap() {}
void OBJzhadanController::playWeibaozha() {
    playClip(gameObject(), "weibaozha");
}
void OBJzhadanController::playBomb() {
    playClip(gameObject(), "bomb");
}

void OBJbombController::onTap() {}
void OBJbombController::playWeibaozha() {
    playClip(gameObject(), "weibaozha");
}
void OBJbombController::playBomb() {
    playClip(gameObject(), "bomb");
}

void OBJxiaoxindihuaController::start() {
    mXiaoxindihuaState = XiaoxindihuaState::label_noshow;
}
void OBJxiaoxindihuaController::onTap() {}
void OBJxiaoxindihuaController::playShowLabel() {
    playClip(gameObject(), "showLabel");
    // The state changes as soon as the clip is requested, not when it ends. There is no guard, so
    // a second call plays the clip again and leaves the state at label_showed.
    mXiaoxindihuaState = XiaoxindihuaState::label_showed;
}

ENG_REGISTER(qukuanjiController, Tappable, t) {
    t.field("OBJEffectSource", &qukuanjiController::OBJEffectSource);
}
ENG_REGISTER(OBJshoudiantongController, Tappable, t) {
    t.field("loadedBatteryNum", &OBJshoudiantongController::loadedBatteryNum);
}
ENG_REGISTER(OBJImageFadianjiController, Tappable, t) {
    t.field("isCanTouch", &OBJImageFadianjiController::isCanTouch);
}
ENG_REGISTER(OBJJiandaoController, Tappable, t) {
    t.field("mJiandaoState", &OBJJiandaoController::mJiandaoState);
}
// The empty body still registers the type with Tappable as its base; the class simply adds no
// fields of its own.
ENG_REGISTER(OBJzhadanController, Tappable, t) {}
ENG_REGISTER(OBJbombController, Tappable, t) {}
ENG_REGISTER(OBJxiaoxindihuaController, Tappable, t) {
    t.field("mXiaoxindihuaState", &OBJxiaoxindihuaController::mXiaoxindihuaState);
}
