#include "game/days/day39_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/objects/devices_props.h"
#include "game/objects/obj_dashu_controller.h"

namespace {

// The beam glows yellow and fades, back and forth for good.
void pulse(const Actor& beam) {
    auto* r = beam.as<eng::SpriteRenderer>();
    if (!r) return;
    eng::Ref<eng::SpriteRenderer> sprite(r);
    const eng::Color from = r->color, to{1, 1, 0.5f, 0.1f};
    eng::tw::value(
        0, 1, 1,
        [sprite, from, to](float k) {
            if (sprite) sprite->color = eng::lerp(from, to, k);
        },
        beam.get())
        .setEase(eng::Ease::InOutSine)
        .setLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace

void Day39Controller::begin() {
    observe({"onDragEventHandle", "SceneChange", "DashuClicked", "DoorClicked", "CatClicked", "MaoziClicked"});
    pulse(m_guangshu);
}

void Day39Controller::SceneChange(const Notification& note) {
    logPane(note);
}

void Day39Controller::DoorClicked(const Notification&) {}

// Lose story (39, 1): the uncle, not yet taped, puts on his show; he does it once.
void Day39Controller::DashuClicked(const Notification& note) {
    if (isJiaodaiUsed) return;
    if (auto* uncle = dynamic_cast<OBJdashuController*>(note.sender.get())) uncle->playShow();
    NotificationCenter::DefaultCenter()->RemoveObserver(this, "DashuClicked");
    lock();
    after(2.5f, [this] {
        eng::log("gamelose 39-1");
        lose(1);
    });
}

void Day39Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem30Jiaodai", {"OBJdashu"}, [this](const Drop& d) { tapeOnUncle(d); }},
        {"Imageitem31Xiangzibox", {"OBJempty"}, [this](const Drop& d) { boxUp(d); }},
        {"Imageitem12book", {"OBJempty"}, [this](const Drop& d) { bookUp(d); }},
        {"Imageitem19mogu02", {"OBJempty"}, [this](const Drop& d) { mushroom02Up(d); }},
        {"Imageitem19mogu01", {"OBJempty"}, [this](const Drop& d) { mushroom01Up(d); }},
        {"Imageitem30Jiaodai", {"OBJempty"}, [this](const Drop& d) { tapeUp(d); }},
        {"Imageitem11Zhituan", {"OBJempty"}, [this](const Drop& d) { paperBallUp(d); }},
        {"Imageitem11Zhituan02", {"OBJempty"}, [this](const Drop& d) { paperBallUp(d); }},
        {"Imageitem11Zhituan03", {"OBJempty"}, [this](const Drop& d) { paperBallUp(d); }},
    });
    // clang-format on
}

// The beam lifts what stands at its foot up into the saucer, where it is gone from view.
void Day39Controller::sendUp(const Actor& item, bool keep) {
    item.placeAt(kBeamFoot).moveToWorld(kUp, kRiseTime, eng::Ease::InSine);
    if (!keep) after(kRiseTime, [item] { item.hide(); });
}

// Taped up, the uncle is packed away: a box stands where he stood.
void Day39Controller::tapeOnUncle(const Drop& d) {
    consume(d.item);
    const Actor uncle = d.target;
    if (auto* taped = uncle.as<OBJdashuController>()) taped->dashuJiaodai();
    isJiaodaiUsed = true;
    after(0.05f, [this, uncle] {
        uncle.destroy();
        m_box.show();
    });
    unlock();
}

// The box goes up and the cat comes down: the win.
void Day39Controller::boxUp(const Drop& d) {
    d.item.setScale({0.8f, 0.8f, 1});
    sendUp(d.item);
    Script s = script();
    s.at(2.55f, [this] { m_OCat.moveToWorld({0, -2, 0}, 1.5f, eng::Ease::OutSine); });
    s.at(5.1f, [this] { clear(); });
}

// Lose story (39, 2): a book for a book, and it falls open on a picture nobody should see.
void Day39Controller::bookUp(const Drop& d) {
    sendUp(d.item);
    Script s = script();
    s.at(2.55f, [this] { m_Imageitem12book02.moveToWorld({0, -2, 0}, 1.5f, eng::Ease::OutSine); });
    s.at(4.05f, [this] { m_Imageitem12book02.play("openmasaike"); });
    s.at(5.4f, [this] {
        eng::log("gamelose 39-2");
        lose(2);
    });
}

// Lose story (39, 4): the saucer's lights go out and the saucer itself comes down.
void Day39Controller::mushroom02Up(const Drop& d) {
    sendUp(d.item);
    Script s = script();
    s.at(2.55f, [this] {
        m_OBJUFO.child(0).hide();
        m_OBJUFO.moveToWorld({0, -2, 0}, 1.5f, eng::Ease::OutBounce);
    });
    s.at(4.05f, [this] { result_bomb(); });
}

void Day39Controller::result_bomb() {
    lock();
    Script s = script();
    s.at(0.05f, [this] { m_bomb.placeAt({0, -3.28f, 2}); });
    s.at(0.1f, [this] {
        m_bomb.as<OBJbombController>()->playBomb();
        m_bomb.scaleTo({2, 2, 1}, 0.5f, eng::Ease::InOutElastic);
        if (SoundManager::instance) SoundManager::instance->effect_Bomb();
    });
    s.at(1.1f, [this] {
        eng::log("gamelose 39-4");
        lose(4);
    });
}

// Lose story (39, 3): a mushroom goes up, and a mushroom comes back.
void Day39Controller::mushroom01Up(const Drop& d) {
    sendUp(d.item);
    Script s = script();
    s.at(2.55f, [this] {
        m_OBJUFO.child(1).show();
        m_mogu01.moveToWorld({0, -2.96f, 0}, 1.5f, eng::Ease::OutBounce);
    });
    s.at(5.4f, [this] {
        eng::log("gamelose 39-3");
        lose(3);
    });
}

// Sent up, the tape would be gone for good, and without it the uncle can never be silenced: the saucer has no use
// for it and lets it fall back to the foot of the beam, from where it returns to the bar.
void Day39Controller::tapeUp(const Drop& d) {
    const Actor tape = d.item;
    sendUp(tape, true);
    Script s = script();
    s.at(kRiseTime, [tape] { tape.moveToWorld(kBeamFoot, kRiseTime, eng::Ease::OutSine); });
    s.at(2 * kRiseTime, [tape] { toBar(tape); });
}

// Lose story (39, 5) on the third: two balls just go up; for the third the saucer sends down a giant one.
void Day39Controller::paperBallUp(const Drop& d) {
    sendUp(d.item);
    Script s = script();
    s.at(kRiseTime, [this] {
        if (++zhituanNum < 3) return unlock();
        Script down = script();
        down.at(2, [this] {
            m_OBJUFO.child(1).show();
            m_BigZhiTuan.moveToWorld({0, -2.96f, 0}, 1.5f, eng::Ease::OutBounce);
        });
        down.at(4.5f, [this] {
            eng::log("gamelose 39-5");
            lose(5);
        });
    });
}

ENG_REGISTER(Day39Controller, DayController, t) {
    t.field("m_OCat", &Day39Controller::m_OCat)
        .required()
        .field("m_guangshu", &Day39Controller::m_guangshu)
        .field("m_box", &Day39Controller::m_box)
        .required()
        .field("m_Imageitem12book02", &Day39Controller::m_Imageitem12book02)
        .field("m_OBJUFO", &Day39Controller::m_OBJUFO)
        .required()
        .field("m_bomb", &Day39Controller::m_bomb)
        .required<OBJbombController>()
        .field("m_mogu01", &Day39Controller::m_mogu01)
        .field("m_BigZhiTuan", &Day39Controller::m_BigZhiTuan)
        .field("isJiaodaiUsed", &Day39Controller::isJiaodaiUsed)
        .field("zhituanNum", &Day39Controller::zhituanNum)
        .handler("onDragEventHandle", &Day39Controller::onDragEventHandle)
        .handler("SceneChange", &Day39Controller::SceneChange)
        .handler("DashuClicked", &Day39Controller::DashuClicked)
        .handler("DoorClicked", &Day39Controller::DoorClicked);
}
