#include "game/days/day19_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/objects/obj_cat_controller.h"

void Day19Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "DashuClicked", "SceneChange"});
}

void Day19Controller::SceneChange(const Notification& note) {
    logPaneChange(note);
}

void Day19Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem27cloth01", {"OBJdashu"}, [this](const Drop& d) { cloth01(d); }},
        {"Imageitem27cloth02", {"OBJdashu"}, [this](const Drop& d) { cloth02(d); }},
        {"Imageitem27cloth03", {"OBJdashu"}, [this](const Drop& d) { cloth03(d); }},
        {"Imageitem18Dianchi", {"OBJdashu"}, [this](const Drop& d) {
             if (m_dashuState == DashuState::DashuCloth02) battery(d);
             else handBack(d.item);
         }},
    });
    // clang-format on
}

// Every costume change opens the same way. The drop has locked the input, and it stays locked while the costume
// story plays, so that no second story starts under it.
void Day19Controller::putOn(const Drop& d, DashuState cloth) {
    m_dashuState = cloth;
    d.item.destroy();
    m_ODashu.play("smoke");
    if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
}

// Lose story (19, 3).
void Day19Controller::cloth01(const Drop& d) {
    putOn(d, DashuState::DashuCloth01);
    Script s = script();
    s.at(kCostumeAt, [this] { m_ODashu.play("cloth01"); });
    s.at(kResultAt, [this] {
        m_BtnClose.hide();
        lose(3);
    });
}

// Lose story (19, 2), the one the player may close to play on: the robot suit stays on, and the input is free again.
void Day19Controller::cloth02(const Drop& d) {
    putOn(d, DashuState::DashuCloth02);
    Script s = script();
    s.at(kCostumeAt, [this] {
        m_BtnClose.show();
        m_ODashu.play("cloth02");
    });
    s.at(kResultAt, [this] {
        lose(2);
        unlock();
    });
}

// Lose story (19, 1).
void Day19Controller::cloth03(const Drop& d) {
    putOn(d, DashuState::DashuCloth03);
    Script s = script();
    s.at(kCostumeAt, [this] { m_ODashu.play("cloth03"); });
    s.at(kResultAt, [this] {
        m_BtnClose.hide();
        lose(1);
    });
}

// The battery powers the robot: it glows, a beam of light opens, it flies up and out of the picture, and the cat
// comes down the beam.
void Day19Controller::battery(const Drop& d) {
    d.item.destroy();
    Script s = script();
    s.at(0.1f, [this] { m_faguang.show(); });
    s.at(0.61f, [this] {
        const eng::Vec3 beam = m_guangshu.transform()->localScale();
        m_guangshu.scaleTo({1, beam.y, beam.z}, 0.5f);
        m_ODashu.moveToWorld({-2.388634f, 15, 0}, 1.5f, eng::Ease::InSine);
    });
    s.at(3.12f, [this] { m_OCat.moveToWorld({-2.388634f, -3, 0}, 1.5f, eng::Ease::OutSine); });
    s.at(5.62f, [this] { unlock(); });
}

// The cat is glad at every tap, even while the girl is on her way; the first tap that finds her standing brings her.
void Day19Controller::CatClicked(const Notification&) {
    m_OCat.as<OBJCatController>()->catsitdown();
    if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    if (m_OActorGirl.playing("girlDuanZheMaoLiang") || m_OActorGirl.playing("girlDun")) return;
    lock();
    Script s = script();
    s.at(0.1f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(-3.018744f, -2.573685f, 2); });
    s.at(2.1f, [this] { m_OActorGirl.play("girlDun").moveTo(-3.018744f, -2.373685f, 0.25f); });
    s.at(3.1f, [this] { clear(); });
}

ENG_REGISTER(Day19Controller, DayController, t) {
    t.field("m_OActorGirl", &Day19Controller::m_OActorGirl)
        .required()
        .field("m_ODashu", &Day19Controller::m_ODashu)
        .required()
        .field("m_OCat", &Day19Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_faguang", &Day19Controller::m_faguang)
        .required()
        .field("m_guangshu", &Day19Controller::m_guangshu)
        .required()
        .field("m_BtnClose", &Day19Controller::m_BtnClose)
        .required()
        .handler("CatClicked", &Day19Controller::CatClicked)
        .handler("onDragEventHandle", &Day19Controller::onDragEventHandle)
        .handler("SceneChange", &Day19Controller::SceneChange);
}
