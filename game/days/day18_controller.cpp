#include "game/days/day18_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/level/obj_collider_event_handle.h"
#include "game/objects/obj_cat_controller.h"
#include "game/objects/obj_shizi_controller.h"

namespace {
constexpr float kGrowTime = 2;
constexpr float kSpotsY = -4.630314f, kSpotsZ = -0.04f;
constexpr float kSpotsX[] = {1.66f, -0.1592961f, -1.91f};
}  // namespace

void Day18Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "shiziClicked", "moguClicked", "DashuClicked",
             "ShouDianDragOn", "ShouDianDragEnd", "KaiguanTurnOn", "KaiguanTurnOff"});
    m_zhituan = LevelState::zhituan00;
}

OBJshiziController& Day18Controller::lion() const {
    return *m_shizi.as<OBJshiziController>();
}

void Day18Controller::SceneChange(const Notification& note) {
    logPaneChange(note);
}

void Day18Controller::onDragEventHandle(const Notification& note) {
    const auto onPot = [this](const Drop& d) { plantInPot(d); };
    const auto wrong = [this](const Drop& d) { wrongMushroom(d); };
    // clang-format off
    dropTable(note, {
        {"Imageitem19mogu01", {"OBJHuapeng"}, onPot},
        {"Imageitem19mogu02", {"OBJHuapeng"}, onPot},
        {"Imageitem19mogu03", {"OBJHuapeng"}, onPot},
        {"Imageitem19mogu04", {"OBJHuapeng"}, onPot},
        {"Imageitem19mogu02", {"OBJshizi"}, [this](const Drop& d) { shrinkingMushroom(d); }},
        {"Imageitem19mogu04", {"OBJshizi"}, [this](const Drop& d) { vanishingMushroom(d); }},
        {"Imageitem19mogu01", {"OBJshizi"}, wrong},
        {"Imageitem19mogu03", {"OBJshizi"}, wrong},
    });
    // clang-format on
}

// An empty pot grows three mushrooms of the planted kind, which can be picked like any item; one that still holds
// its mushrooms takes no more.
void Day18Controller::plantInPot(const Drop& d) {
    if (m_huapeng.transform()->childCount() > 0) {
        handBack(d.item);
        if (GameManager::instance)
            GameManager::instance->GameTips(LocalizationManager::GetInstance().GetValue("Day18HuaPengCount"));
        return;
    }
    unlock();
    const Actor seed = d.item;
    after(0.01f, [this, seed] {
        for (float x : kSpotsX) {
            const Actor grown = shell().addOBJByObjName(seed.name());
            if (!grown) continue;
            grown->transform()->setParent(m_huapeng.transform());
            grown.setScale({0.01f, 0.01f, 0.01f});
            if (auto* report = grown.as<OBJColliderEventHandle>()) report->isStayed = true;
            grown.placeAt({x, kSpotsY, kSpotsZ}).scaleTo({1, 1, 1}, kGrowTime);
        }
        seed.destroy();
    });
}

// Two blue mushrooms shrink the lion a little each; a third shrinks it to nothing: lose story (18, 1).
void Day18Controller::shrinkingMushroom(const Drop& d) {
    d.item.destroy();
    if (scaleTimes < 2) {
        const float to = scaleTimes == 0 ? 0.9f : 0.8f;
        m_shizi.scaleTo({to, to, to}, kShrinkTime, eng::Ease::InOutSine);
        ++scaleTimes;
        unlock();
        return;
    }
    // The day ends in this story: the input stays locked, so that no second story can start under it.
    m_shizi.scaleTo({0.01f, 0.01f, 0.01f}, kShrinkTime, eng::Ease::InOutSine);
    Script s = script();
    s.at(kShrinkTime, [this] {
        m_shizi.setScale({1, 1, 1});
        lion().Play_shizi_shiziSmoke();
    });
    s.at(kShrinkTime + 0.5f, [this] {
        m_shizi.destroy();
        lose(1);
    });
}

// After two blue mushrooms the green one makes the lion vanish and the cat appears; earlier, the half-size lion
// runs off: lose story (18, 2). Either way nothing else may start meanwhile.
void Day18Controller::vanishingMushroom(const Drop& d) {
    d.item.destroy();
    m_shizi.scaleTo({0.5f, 0.5f, 0.5f}, kShrinkTime, eng::Ease::InOutSine);
    Script s = script();
    s.at(kShrinkTime, [this] { lion().Play_shizi_shiziSmoke(); });
    if (scaleTimes == 2) {
        scaleTimes = 3;
        s.at(kShrinkTime + 0.15f, [this] {
            m_OCat.show();
            m_shizi.destroy();
        });
        s.at(kShrinkTime + 1.15f, [this] {
            m_OCat.as<OBJCatController>()->catsitdown();
            if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
        });
        s.at(kShrinkTime + 2.15f, [this] { unlock(); });
        return;
    }
    s.at(kShrinkTime + 0.15f, [this] { lion().Play_shizi_shiziSmallRun(); });
    s.at(kShrinkTime + 0.3f, [this] { m_shizi.moveTo(3, -3, 3); });
    s.at(kShrinkTime + 1.8f, [this] { lose(2); });
}

void Day18Controller::wrongMushroom(const Drop& d) {
    d.item.destroy();
    NotificationCenter::DefaultCenter()->PostNotification(&lion(), "moguClicked");
}

// Lose story (18, 3): the lion roars at the tap.
void Day18Controller::shiziClicked(const Notification& note) {
    auto* tapped = dynamic_cast<OBJshiziController*>(note.sender.get());
    (tapped ? *tapped : lion()).Play_shizi_idle_angry();
    NotificationCenter::DefaultCenter()->RemoveObserver(this, "shiziClicked");
    lock();
    after(2.5f, [this] { lose(3); });
}

// Lose story (18, 4): the lion roars at the wrong mushroom.
void Day18Controller::moguClicked(const Notification& note) {
    auto* fed = dynamic_cast<OBJshiziController*>(note.sender.get());
    (fed ? *fed : lion()).Play_shizi_idle_angry();
    NotificationCenter::DefaultCenter()->RemoveObserver(this, "moguClicked");
    lock();
    after(2.5f, [this] { lose(4); });
}

// The girl comes for the freed cat. The guard comes before the lock: a tap while she is on her way changes nothing
// and leaves the input as it was.
void Day18Controller::CatClicked(const Notification&) {
    if (m_OActorGirl.playing("girlDuanZheMaoLiang") || m_OActorGirl.playing("girlDun")) return;
    lock();
    Script s = script();
    s.at(0.1f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(14.6145f, -3.706094f, 3); });
    s.at(3.1f, [this] { m_OActorGirl.play("girlDun").moveTo(14.6145f, -3.506094f, 0.25f); });
    s.at(4.1f, [this] { clear(); });
}

ENG_REGISTER(Day18Controller, DayController, t) {
    t.field("m_OActorGirl", &Day18Controller::m_OActorGirl)
        .required()
        .field("m_OCat", &Day18Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_shizi", &Day18Controller::m_shizi)
        .required<OBJshiziController>()
        .field("m_huapeng", &Day18Controller::m_huapeng)
        .required()
        .handler("CatClicked", &Day18Controller::CatClicked)
        .handler("onDragEventHandle", &Day18Controller::onDragEventHandle)
        .handler("SceneChange", &Day18Controller::SceneChange)
        .handler("shiziClicked", &Day18Controller::shiziClicked)
        .handler("moguClicked", &Day18Controller::moguClicked);
}
