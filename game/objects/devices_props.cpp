#include "game/objects/devices_props.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/notification_center.h"
#include "game/objects/actor_clips.h"
#include "game/objects/furniture_common.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_dashu_controller.h"
#include "game/objects/tap_test.h"

namespace {
void post(eng::Component* sender, const char* name) {
    NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}
void keepFromBar(eng::GameObject* go) {
    if (auto* pick = go->getComponent<OBJCanPickUpActorController>()) pick->setEnabled(false);
}
}  // namespace

void qukuanjiController::start() {
    layerInt = taptest::actorLayerMask();
}
void qukuanjiController::update() {
    if (taptest::tapped(*gameObject(), layerInt)) post(taptest::rectSender(*gameObject()), "qukuanjiClicked");
}
void qukuanjiController::OBJEffectSourcePlay() {
    furniture::playSound(gameObject(), OBJEffectSource, "OBJEffectSource");
}

void OBJshoudiantongController::start() {
    layerInt = taptest::actorLayerMask();
    if (loadedBatteryNum == 0) keepFromBar(gameObject());
}
void OBJshoudiantongController::update() {
    if (taptest::tapped(*gameObject(), layerInt)) post(this, "ShouDianTongClicked");
}

void OBJImageFadianjiController::start() {
    layerInt = taptest::actorLayerMask();
    if (!isCanTouch) keepFromBar(gameObject());
}
void OBJImageFadianjiController::update() {
    if (taptest::tapped(*gameObject(), layerInt))
        post(gameObject()->getComponent<OBJshoudiantongController>(), "ImageFadianjiClicked");
}

#define CATDAYS_TAP_PROP_BODY(Class)                                                             \
    void Class::start() {                                                                        \
        layerInt = taptest::actorLayerMask();                                                    \
    }                                                                                            \
    void Class::effect_opengate_play() {                                                         \
        furniture::playSound(gameObject(), effect_opengate, "effect_opengate");                  \
    }                                                                                            \
    ENG_REGISTER(Class, Component, t) {                                                          \
        t.field("layerInt", &Class::layerInt).field("effect_opengate", &Class::effect_opengate); \
    }
CATDAYS_TAP_PROP_BODY(OBJXianweijingController)
CATDAYS_TAP_PROP_BODY(OBJxiangboController)
CATDAYS_TAP_PROP_BODY(OBJkeyController)
CATDAYS_TAP_PROP_BODY(OBJchachablueController)
CATDAYS_TAP_PROP_BODY(OBJshitController)
#undef CATDAYS_TAP_PROP_BODY

void OBJXianweijingController::update() {
    if (taptest::tapped(*gameObject(), layerInt)) post(this, "XianWeiJingClicked");
}
void OBJxiangboController::update() {
    if (taptest::tapped(*gameObject(), layerInt))
        post(gameObject()->getComponent<qukuanjiController>(), "XiangboClicked");
}
void OBJkeyController::update() {
    if (taptest::tapped(*gameObject(), layerInt)) post(gameObject()->getComponent<OBJdashuController>(), "KeyClicked");
}
// The bar takes the piece first, then the day hears of it.
void OBJchachablueController::update() {
    if (!taptest::tapped(*gameObject(), layerInt)) return;
    post(taptest::rectSender(*gameObject()), "onClicked");
    post(gameObject()->getComponent<OBJdashuController>(), "OBJchachablueClicked");
}
void OBJshitController::update() {
    if (taptest::tapped(*gameObject(), layerInt)) post(gameObject()->getComponent<qukuanjiController>(), "ShitClicked");
}

void OBJJiandaoController::start() {
    layerInt = taptest::actorLayerMask();
    mJiandaoState = JiandaoState::jiandao_Closed;
}
void OBJJiandaoController::update() {
    taptest::tapped(*gameObject(), layerInt);
}
void OBJJiandaoController::playjianduan() {
    playClip(gameObject(), "jianduan");
}

void OBJzhadanController::start() {
    layerInt = taptest::actorLayerMask();
}
void OBJzhadanController::update() {
    taptest::tapped(*gameObject(), layerInt);
}
void OBJzhadanController::playWeibaozha() {
    playClip(gameObject(), "weibaozha");
}
void OBJzhadanController::playBomb() {
    playClip(gameObject(), "bomb");
}

void OBJbombController::start() {
    layerInt = taptest::actorLayerMask();
}
void OBJbombController::update() {
    taptest::tapped(*gameObject(), layerInt);
}
void OBJbombController::playWeibaozha() {
    playClip(gameObject(), "weibaozha");
}
void OBJbombController::playBomb() {
    playClip(gameObject(), "bomb");
}

void OBJxiaoxindihuaController::start() {
    layerInt = taptest::actorLayerMask();
    mXiaoxindihuaState = XiaoxindihuaState::label_noshow;
}
void OBJxiaoxindihuaController::update() {
    taptest::tapped(*gameObject(), layerInt);
}
void OBJxiaoxindihuaController::playShowLabel() {
    playClip(gameObject(), "showLabel");
    mXiaoxindihuaState = XiaoxindihuaState::label_showed;
}

ENG_REGISTER(qukuanjiController, Component, t) {
    t.field("layerInt", &qukuanjiController::layerInt).field("OBJEffectSource", &qukuanjiController::OBJEffectSource);
}
ENG_REGISTER(OBJshoudiantongController, Component, t) {
    t.field("layerInt", &OBJshoudiantongController::layerInt)
        .field("loadedBatteryNum", &OBJshoudiantongController::loadedBatteryNum);
}
ENG_REGISTER(OBJImageFadianjiController, Component, t) {
    t.field("layerInt", &OBJImageFadianjiController::layerInt)
        .field("isCanTouch", &OBJImageFadianjiController::isCanTouch);
}
ENG_REGISTER(OBJJiandaoController, Component, t) {
    t.field("layerInt", &OBJJiandaoController::layerInt).field("mJiandaoState", &OBJJiandaoController::mJiandaoState);
}
ENG_REGISTER(OBJzhadanController, Component, t) {
    t.field("layerInt", &OBJzhadanController::layerInt);
}
ENG_REGISTER(OBJbombController, Component, t) {
    t.field("layerInt", &OBJbombController::layerInt);
}
ENG_REGISTER(OBJxiaoxindihuaController, Component, t) {
    t.field("layerInt", &OBJxiaoxindihuaController::layerInt)
        .field("mXiaoxindihuaState", &OBJxiaoxindihuaController::mXiaoxindihuaState);
}
