#include "game/days/day20_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/change_anima_controller.h"
#include "game/objects/furniture_cupboards.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/obj_cat_controller.h"

using GuiziState = OBJguizi02Controller::GuiziState;
using Pane = gameCameraController::SceneState;

void Day20Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "MaoziClicked", "SceneChange", "onOBJGuizi03Clicked"});
    shell().setLeftBtnDisable();
    shell().setRightBtnDisable();
    m_maozi00.collider(false);
    m_xiannvbang.collider(false);
}

OBJmaoziController& Day20Controller::hat00() const {
    return *m_maozi00.as<OBJmaoziController>();
}

// The right pane stays closed; the left one opens once the arrow lies on the floor.
void Day20Controller::SceneChange(const Notification& note) {
    eng::log("SceneChange");
    switch (paneOf(note)) {
        case Pane::rightScene:
            eng::log("rightScene");
            break;
        case Pane::middleScene:
            eng::log("middleScene");
            shell().setRightBtnDisable();
            if (isArrowBtnReady)
                shell().setLeftBtnEnable();
            else
                shell().setLeftBtnDisable();
            break;
        case Pane::leftScene:
            eng::log("leftScene");
            shell().setRightBtnEnable();
            break;
    }
}

void Day20Controller::MaoziClicked(const Notification& note) {
    if (note.sender) eng::log(note.sender->gameObject()->name);
}

// The wand lies in the cupboard among its contents: it can be taken while the cupboard stands open, when it shows.
void Day20Controller::onOBJGuizi03Clicked(const Notification&) {
    if (!m_xiannvbang || m_xiannvbang->destroying()) return;
    const GuiziState state = m_guizi03.as<OBJguizi02Controller>()->mGuiziState;
    if (state == GuiziState::guizi_Opend)
        m_xiannvbang.collider(true);
    else if (state == GuiziState::guizi_Closed)
        m_xiannvbang.collider(false);
}

void Day20Controller::onDragEventHandle(const Notification& note) {
    // Any drop makes hat 00 untappable again, except once it covers the cat: then it must stay in reach, or the
    // cat under it could never be freed.
    if (!catUnderHat) m_maozi00.collider(false);
    // clang-format off
    dropTable(note, {
        {"Imageitem22gutou", {"OBJmaozi01"}, [this](const Drop& d) { animalFromHat(d, true); }},
        {"Imageitem23xianglian", {"OBJmaozi01"}, [this](const Drop& d) { animalFromHat(d, false); }},
        {"Imageitem24maomao", {"OBJmaozi01"}, [this](const Drop& d) { furInHat(d); }},
        {"Imageitem14Arrow", {"OBJempty"}, [this](const Drop& d) { arrowOnFloor(d); }},
        {"Imageitem27cloth02", {"OBJdashu"}, [this](const Drop& d) {
             newClothes(d, DashuState::DashuCloth02, "newcloth02", 1);
         }},
        {"Imageitem27cloth03", {"OBJdashu"}, [this](const Drop& d) {
             newClothes(d, DashuState::DashuCloth03, "newcloth03", 2);
         }},
        {"Imageitem41xiannvbang", {"OBJdashu"}, [this](const Drop& d) { wandOnUncle(d); }},
    });
    // clang-format on
}

// Lose stories (20, 4) and (20, 3): a dog that barks, or a lion, comes out of the smoke.
void Day20Controller::animalFromHat(const Drop& d, bool dog) {
    d.item.destroy();
    auto* change = m_ChangeAnima.as<ChangeAnimaController>();
    if (dog)
        change->playDog();
    else
        change->playShizi();
}

// The cat's fur only puffs smoke, and that frees the arrow stuck in the hat; the uncle's hat can be tipped now.
void Day20Controller::furInHat(const Drop& d) {
    d.item.destroy();
    m_maozi00.collider(true);
    bFlagHatReady = true;
    const Actor smoke = m_ChangeAnima.as<ChangeAnimaController>()->m_smoke.get();
    smoke.show().play("shiziSmoke");
    after(0.3f, [this, smoke] {
        m_arrow.collider(true);
        smoke.hide();
        unlock();
    });
}

// The arrow laid on the floor points the way to the left pane.
void Day20Controller::arrowOnFloor(const Drop& d) {
    m_maozi00.collider(false);
    hat00().maozigaizhumao();
    shell().setLeftBtnEnable();
    d.item.destroy();
    isArrowBtnReady = true;
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    unlock();
}

// Lose stories (20, 1) and (20, 2): smoke, and the uncle in a new costume.
void Day20Controller::newClothes(const Drop& d, DashuState cloth, const char* clip, int story) {
    m_dashuState = cloth;
    d.item.destroy();
    m_maozi00.hide();
    m_maozi01.hide();
    m_ODashu.play("smoke");
    if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
    Script s = script();
    s.at(kCostumeAt, [this, clip] { m_ODashu.play(clip); });
    s.at(kResultAt, [this, story] { lose(story); });
}

// The wand makes the uncle vanish in smoke; his hat falls to the floor, and the cat is under it.
void Day20Controller::wandOnUncle(const Drop& d) {
    m_dashuState = DashuState::DashuXiaoshi;
    d.item.destroy();
    m_maozi00.show();
    m_maozi01.hide();
    m_ODashu.play("smoke");
    if (SoundManager::instance) SoundManager::instance->effect_catsmoke();
    eng::tw::moveLocal(m_maozi00.transform(), {-2.719654f, -3.36f, 2}, 1.5f)
        .setEase(eng::Ease::OutBounce)
        .setOwner(m_maozi00.get());
    Script s = script();
    s.at(kCostumeAt, [this] { m_ODashu.hide(); });
    s.at(kResultAt, [this] {
        unlock();
        hat00().itemContained = m_OCat.get();
        m_maozi00.collider(true);
        catUnderHat = true;
    });
}

void Day20Controller::CatClicked(const Notification&) {
    m_OCat.as<OBJCatController>()->catsitdown();
    lock();
    after(1, [this] { clear(); });
}

ENG_REGISTER(Day20Controller, DayController, t) {
    t.field("m_OCat", &Day20Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_ODashu", &Day20Controller::m_ODashu)
        .required()
        .field("m_maozi00", &Day20Controller::m_maozi00)
        .required<OBJmaoziController>()
        .field("m_maozi01", &Day20Controller::m_maozi01)
        .required()
        .field("m_ChangeAnima", &Day20Controller::m_ChangeAnima)
        .required<ChangeAnimaController>()
        .field("m_arrow", &Day20Controller::m_arrow)
        .required()
        .field("m_xiannvbang", &Day20Controller::m_xiannvbang)
        .required()
        .field("m_guizi03", &Day20Controller::m_guizi03)
        .required<OBJguizi02Controller>()
        .handler("CatClicked", &Day20Controller::CatClicked)
        .handler("onDragEventHandle", &Day20Controller::onDragEventHandle)
        .handler("MaoziClicked", &Day20Controller::MaoziClicked)
        .handler("SceneChange", &Day20Controller::SceneChange)
        .handler("onOBJGuizi03Clicked", &Day20Controller::onOBJGuizi03Clicked);
}
