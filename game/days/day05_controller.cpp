/*
 * Moves the day through two drops that must come in order, with the girl's state as the gate
 * between them. The paper ball starts a short script that ends by setting her to Pazhezhao; the
 * book is handed back unless she is in that state, and otherwise starts the script that ends in
 * clear(). A tap on the uncle is a separate way out, leading to lose(1).
 */
#include "game/days/day05_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/level/days_controller.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_dashu_controller.h"
#include "game/objects/obj_girl_controller.h"

using GirlState = OBJGirlController::GameActorsState;

void Day05Controller::begin() {
    observe({"CatClicked", "onDragEventHandle"});
    shell().setLeftBtnDisable();
    observe({"SceneChange", "DashuClicked"});
}

OBJCatController& Day05Controller::cat() const {
    return *m_OCat.as<OBJCatController>();
}

OBJGirlController& Day05Controller::girl() const {
    return *m_OActorGirl.as<OBJGirlController>();
}

// The cat is not a tap target today: both of its moves are set off by drops.
void Day05Controller::CatClicked(const Notification&) {}

// begin() disables the left arrow once; this repeats the rule for the left pane whenever the scene
// changes.
void Day05Controller::SceneChange(const Notification& note) {
    keepPaneClosed(note, ClosedPane::left);
}

void Day05Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem11Zhituan", {"OBJempty"}, [this](const Drop& d) { paperBallOnTheFloor(d); }},
        {"Imageitem12book", {"OBJActorGirl"}, [this](const Drop& d) { bookOnGirl(d); }},
    });
    // clang-format on
}

// The cat comes to the ball and bats it about; the girl, seeing it busy, lies down on the floor.
void Day05Controller::paperBallOnTheFloor(const Drop& d) {
    const Actor ball = d.item;
    Script s = script();
    s.at(0.05f, [this, ball] {
        eng::log("猫咪可以移动到对应的位置了");
        m_OCat.placeAt({-0.35f, -1.07f, 2});
        cat().cathand();
        // Dropped items lie at their bar size; a paper ball is smaller than the cat's head.
        ball.placeAt({-0.35f, -1.75f, 2}).setScale({0.55f, 0.55f, 1});
        eng::Transform* t = ball.transform();
        // Without a transform only the ball's tweens are skipped; the step at 0.85 s still runs
        // and unlocks.
        if (!t) return;
        eng::tw::move(t, {-0.35f, -1.75f, 2}, 0.1f).setDelay(0.48f).setEase(eng::Ease::OutSine);
        // The delays count from this step, so the last nudge runs from 0.05 + 0.7 = 0.75 s to 0.85
        // s, just when the next step takes over.
        eng::tw::move(t, {-0.35f, -1.95f, 2}, 0.1f).setDelay(0.7f).setEase(eng::Ease::OutSine);
        eng::tw::rotate(t, {0, 0, 90}, 0.1f).setDelay(0.48f).setEase(eng::Ease::InOutSine);
        const float r = eng::Random::range(90.0f, 180.0f);
        eng::tw::rotate(t, {0, 0, r}, 0.1f).setDelay(0.7f).setEase(eng::Ease::InOutSine);
    });
    s.at(0.85f, [this] {
        cat().catzhayanjing();
        m_OActorGirl.play("girlDun");
        // This state is what bookOnGirl() checks; without it the book would keep coming back to
        // the bar.
        girl().mGameActorsState = GirlState::Pazhezhao;
        unlock();
    });
}

// Only once she lies down: she reads, the cat jumps up beside her and curls up purring.
void Day05Controller::bookOnGirl(const Drop& d) {
    // Nothing has been changed yet at this point, so a book that comes too early can be offered
    // again after the ball.
    if (girl().mGameActorsState != GirlState::Pazhezhao) return handBack(d.item);
    eng::log("books");
    m_OActorGirl.placeAt({-2.874224f, 0.8622674f, 2});
    girl().girlReadBook();
    consume(d.item);
    cat().catzhayanjing();
    Script s = script();
    // She reads for two seconds first. The cat's move then takes one second, so it arrives as the
    // step at 3 s sits it down.
    s.at(2, [this] {
        cat().catJump02();
        m_OCat.moveTo({-1.108862f, 1.003258f, 2}, 1).faceLeft().sortingOrder(2);
    });
    s.at(3, [this] {
        cat().catsitdown();
        m_OCat.playSound();
        // A small sideways rocking between x -1.108862 and -1: after a 0.1 s delay, four loops of
        // 0.1 s are over at about 3.5 s, well before clear() at 5 s.
        if (eng::Transform* t = m_OCat.transform())
            eng::tw::move(t, {-1, 1.003258f, 2}, 0.1f)
                .setDelay(0.1f)
                .setLoops(4, eng::LoopType::Yoyo)
                .setEase(eng::Ease::OutSine);
    });
    s.at(5, [this] { clear(); });
}

// Lose story (5, 1): the uncle's frozen show; the input stays locked under the lose overlay.
void Day05Controller::DashuClicked(const Notification& note) {
    lock();
    eng::log("DashuClicked");
    // The uncle is taken from the sender of the tap. If the cast gives null the show is skipped,
    // but the day is still lost.
    if (auto* uncle = dynamic_cast<OBJdashuController*>(note.sender.get())) uncle->playIceShow();
    // Further taps on him must not replay the show or queue a second lose() during the 2.5 s wait.
    stopObserving({"DashuClicked"});
    after(2.5f, [this] { lose(1); });
}

// The girl and the cat are required with their controllers, since girl() and cat() dereference
// them without a check.
ENG_REGISTER(Day05Controller, DayController, t) {
    t.field("m_OActorGirl", &Day05Controller::m_OActorGirl)
        .required<OBJGirlController>()
        .field("m_OCat", &Day05Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_ODashu", &Day05Controller::m_ODashu)
        .field("m_Odog", &Day05Controller::m_Odog)
        .field("m_OimageitemPackageController", &Day05Controller::m_OimageitemPackageController)
        .handler("CatClicked", &Day05Controller::CatClicked)
        .handler("onDragEventHandle", &Day05Controller::onDragEventHandle)
        .handler("SceneChange", &Day05Controller::SceneChange)
        .handler("DashuClicked", &Day05Controller::DashuClicked);
}
