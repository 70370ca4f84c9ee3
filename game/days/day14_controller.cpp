#include "game/days/day14_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/notification_center.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_shizi_controller.h"

namespace {
constexpr float kLionY = -3.23645f;
constexpr float kBallY = -3.746502f;
// A ball put before the lion is drawn at the size of the balls lying on the lawn (a dropped item comes at its
// picture's full size).
constexpr eng::Vec3 kLawnBallScale{0.7f, 0.7f, 1};
}  // namespace

void Day14Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "shiziClicked"});
    m_zhituan = LevelState::zhituan00;
}

OBJshiziController& Day14Controller::lion() const {
    return *m_shizi.as<OBJshiziController>();
}

// Once an outcome is on its way, the lock it took must hold: a ball's unlock or another tap would let a second
// outcome start under the first.
void Day14Controller::commit() {
    outcomeCommitted = true;
    lock();
}

void Day14Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem11Zhituan", {"OBJempty"}, [this](const Drop& d) { paperBallOnFloor(d); }},
        {"Imageitem11Zhituan02", {"OBJempty"}, [this](const Drop& d) { paperBallOnFloor(d); }},
        {"Imageitem11Zhituan03", {"OBJempty"}, [this](const Drop& d) { paperBallOnFloor(d); }},
        {"Imageitem07doumaobang", {"OBJshizi"}, [this](const Drop& d) { featherStickOnLion(d); }},
    });
    // clang-format on
}

// Only the count of balls matters, not which ball it is; the lion never locks the day while it plays.
void Day14Controller::paperBallOnFloor(const Drop& d) {
    if (outcomeCommitted) return handBack(d.item);
    const Actor ball = d.item;
    ball.collider(false);
    switch (m_zhituan) {
        case LevelState::zhituan00:
            m_zhituan = LevelState::zhituan01;
            lureTheLion(ball, {-1.545108f, kBallY}, 1.8f, {-30, 10});
            break;
        case LevelState::zhituan01:
            m_zhituan = LevelState::zhituan02;
            lureTheLion(ball, {-4.68f, kBallY}, -1.5f, {-30, 10});
            break;
        case LevelState::zhituan02: {
            if (ball.transform()->position().x >= kFarLeft) return handBack(ball);
            m_zhituan = LevelState::zhituan03;
            m_shizi.collider(false);
            // Far off in the left pane the lion keeps away from the cat, which comes out onto the stump.
            lureTheLion(ball, {-12.5f, kBallY}, -9.2f, {-30, 2}).at(1.25f, [this] {
                m_OCat.placeAt({0, 0, 0});
                m_OCat.as<OBJCatController>()->play01();
            });
            break;
        }
        case LevelState::zhituan03:
            break;  // it stays where it fell
    }
    unlock();
}

DayController::Script Day14Controller::lureTheLion(const Actor& ball, eng::Vec2 at, float lionX, eng::Vec2 kickTo) {
    ball.placeLocal({at.x, at.y, 0}).setScale(kLawnBallScale).turnTo({0, 0, 45}, 0.5f);
    Script s = script();
    s.at(0.25f, [this, lionX] {
        lion().Play_shizi_walk();
        m_shizi.moveToWorld({lionX, kLionY, 0}, 0.25f);
    });
    // The lion arrives and kicks the ball away.
    s.at(0.5f, [this, ball] {
        lion().Play_shizi_walkhit();
        ball.turnTo({0, 0, 90}, 1);
    });
    s.at(0.7f, [ball, kickTo] { ball.moveToWorld({kickTo.x, kickTo.y, 0}, 1, eng::Ease::InOutSine); });
    s.at(1.25f, [this] { lion().Play_shizi_idle(); });
    return s;
}

// Lose story (14, 1): the girl teases the lion and it roars.
void Day14Controller::featherStickOnLion(const Drop& d) {
    if (outcomeCommitted) return handBack(d.item);
    d.item.destroy();
    NotificationCenter::DefaultCenter()->RemoveObserver(this, "shiziClicked");
    commit();
    Script s = script();
    s.at(0.01f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(-2.1f, -4.112627f, 1); });
    s.at(1.01f, [this] { m_OActorGirl.play("girlDouMaoBang").moveTo(-1.873549f, -4.112627f, 0.25f).faceRight(); });
    s.at(1.51f, [this] { lion().Play_shizi_idle_angry(); });
    s.at(4.01f, [this] { lose(1); });
}

// Lose story (14, 2): the lion roars at the finger.
void Day14Controller::shiziClicked(const Notification&) {
    if (outcomeCommitted) return;
    lion().Play_shizi_idle_angry();
    NotificationCenter::DefaultCenter()->RemoveObserver(this, "shiziClicked");
    commit();
    after(2.5f, [this] { lose(2); });
}

// The girl walks over to the stump and kneels to pick the cat up.
void Day14Controller::CatClicked(const Notification&) {
    if (outcomeCommitted) return;
    if (m_OActorGirl.playing("girlDuanZheMaoLiang") || m_OActorGirl.playing("girlDun")) return;
    commit();
    Script s = script();
    s.at(0.1f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(-0.9f, 0.6f, 3); });
    s.at(3.1f, [this] { m_OActorGirl.play("girlDun").moveTo(-0.7f, 0.7f, 0.25f); });
    s.at(4.1f, [this] { clear(); });
}

void Day14Controller::SceneChange(const Notification& note) {
    logPane(note);
}

ENG_REGISTER(Day14Controller, DayController, t) {
    t.field("m_OActorGirl", &Day14Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day14Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_shizi", &Day14Controller::m_shizi)
        .required<OBJshiziController>()
        .handler("CatClicked", &Day14Controller::CatClicked)
        .handler("onDragEventHandle", &Day14Controller::onDragEventHandle)
        .handler("SceneChange", &Day14Controller::SceneChange)
        .handler("shiziClicked", &Day14Controller::shiziClicked);
}
