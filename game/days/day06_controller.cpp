#include "game/days/day06_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/furniture_fixtures.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"

using CatState = OBJCatController::GameActorsState;
using PipeState = OBJguandaoController::GuanDaoState;

void Day06Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "DashuClicked", "SceneChange"});
    shell().setLeftBtnDisable();
}

OBJCatController& Day06Controller::cat() const {
    return *m_OCat.as<OBJCatController>();
}

OBJguandaoController& Day06Controller::pipe(const Actor& segment) const {
    return *segment.as<OBJguandaoController>();
}

// The second and third segments turned all the way round, the straight fourth one standing upright.
bool Day06Controller::pipesReady() const {
    const PipeState fourth = pipe(m_GuanDao04).mGuanDaoState;
    return pipe(m_GuanDao02).mGuanDaoState == PipeState::guandao_04 &&
           pipe(m_GuanDao03).mGuanDaoState == PipeState::guandao_04 &&
           (fourth == PipeState::guandao_02 || fourth == PipeState::guandao_04);
}

void Day06Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::left, isArrowBtnReady);
}

void Day06Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem14Arrow", {"OBJempty"}, [this](const Drop& d) { arrowOnItsSpot(d); }},
        {"Imageitem28Muban", {"OBJguandao01", "OBJguandao02", "OBJguandao03"},
         [this](const Drop& d) { boardOnPipes(d); }},
        {"Imageitem07doumaobang", {"OBJCat"}, [this](const Drop& d) { featherStickOnCat(d); }},
        {"Imageitem05Zhentou02", {"OBJempty02"}, [this](const Drop& d) { pillowOnLandingSpot(d); }},
    }, UpFront::noLock);
    // clang-format on
}

void Day06Controller::arrowOnItsSpot(const Drop& d) {
    shell().setLeftBtnEnable();
    d.item.destroy();
    isArrowBtnReady = true;
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
}

// Across the joined pipes the board stays as a bridge, and the pipes can no longer be turned; the cat on the far
// side can now be reached (the first segment stood in front of it).
void Day06Controller::boardOnPipes(const Drop& d) {
    if (!pipesReady()) return handBack(d.item);
    eng::log("即将过关");
    const Actor board = d.item;
    board.placeAt({0.6438785f, 6.215473f, 2}).setScale({1, 1, 1}).sortingOrder(1).collider(false);
    if (auto* pick = board.as<OBJCanPickUpActorController>()) board->removeComponent(pick);
    for (const Actor* segment : {&m_GuanDao02, &m_GuanDao03, &m_GuanDao04}) pipe(*segment).isLocked = true;
    m_OCat.collider(true);
    m_GuanDao01.collider(false);
}

// Lured by the stick the cat crosses the bridge and jumps down; only the pillow saves it from a hard fall.
void Day06Controller::featherStickOnCat(const Drop& d) {
    d.item.destroy();
    eng::log("Ready to win");
    cat().catJumpDownGuizi();
    m_OCat.setScale({-0.9f, 0.9f, 0.9f}).moveTo({1.49f, 4.13f, 0.02f}, 1.75f);
    lock();
    Script s = script();
    s.at(2.5f, [this] {
        m_OCat.placeLocal({3.445816f, 1.937772f, 0.02f})
            .setScale({-0.9f, 0.9f, 0.9f})
            .moveTo({3.38f, -1.11f, 0.02f}, 0.75f);
    });
    s.at(3.25f, [this] {
        if (!bflagZhentou) {
            cat().catFailGuizi();
            m_OCat.child(0).show();
            return;
        }
        m_OCat.setScale({0.9f, 0.9f, 0.9f}).collider(true);
        cat().catJumpDownGuizi();
        cat().mGameActorsState = CatState::ActorReadyToWin;
        unlock();
    });
    // Lose story (6, 2): it landed on the bare floor.
    s.at(4.25f, [this] {
        if (cat().mGameActorsState != CatState::ActorReadyToWin) lose(2);
    });
}

// The pillow drops onto the landing spot and stays there.
void Day06Controller::pillowOnLandingSpot(const Drop& d) {
    d.item.sortingOrder(1).collider(false);
    d.target.collider(false);
    d.item.moveTo({3.38f, -1.21f, 2}, 0.05f);
    bflagZhentou = true;
}

// Only once the cat has landed safely: the girl comes over and kneels beside it.
void Day06Controller::CatClicked(const Notification&) {
    if (cat().mGameActorsState != CatState::ActorReadyToWin) return;
    cat().catsitdown();
    m_OCat.playSound();
    lock();
    Script s = script();
    s.at(0.01f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(1, -1, 2); });
    s.at(2.01f, [this] { m_OActorGirl.play("girlDun").moveTo({2.829531f, -1.349261f, 2}, 0.25f).faceLeft(); });
    s.at(3.01f, [this] { clear(); });
}

// Lose story (6, 1): the uncle's show.
void Day06Controller::DashuClicked(const Notification& note) {
    eng::log("DashuClicked");
    if (auto* uncle = dynamic_cast<OBJdashuController*>(note.sender.get())) uncle->playShow();
    stopObserving({"DashuClicked"});
    lock();
    after(2.5f, [this] { lose(1); });
}

ENG_REGISTER(Day06Controller, DayController, t) {
    t.field("m_OActorGirl", &Day06Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day06Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_GuanDao01", &Day06Controller::m_GuanDao01)
        .required<OBJguandaoController>()
        .field("m_GuanDao02", &Day06Controller::m_GuanDao02)
        .required<OBJguandaoController>()
        .field("m_GuanDao03", &Day06Controller::m_GuanDao03)
        .required<OBJguandaoController>()
        .field("m_GuanDao04", &Day06Controller::m_GuanDao04)
        .required<OBJguandaoController>()
        .field("m_ODashu", &Day06Controller::m_ODashu)
        .field("m_Odog", &Day06Controller::m_Odog)
        .field("m_gameCamera", &Day06Controller::m_gameCamera)
        .field("m_OimageitemPackageController", &Day06Controller::m_OimageitemPackageController)
        .field("isArrowBtnReady", &Day06Controller::isArrowBtnReady)
        .field("bflagZhentou", &Day06Controller::bflagZhentou)
        .handler("CatClicked", &Day06Controller::CatClicked)
        .handler("onDragEventHandle", &Day06Controller::onDragEventHandle)
        .handler("DashuClicked", &Day06Controller::DashuClicked)
        .handler("SceneChange", &Day06Controller::SceneChange);
}
