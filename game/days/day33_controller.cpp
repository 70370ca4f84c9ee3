/*
 * Counts ornaments dropped on the speech bubble and wins the day when the count reaches kSpots.
 * The drop table sends the three ornaments to one shared handler, which reads the spot's number
 * from the target's name and shows the matching picture. The paint takes a separate path that
 * locks the input and loses. Both endings run on timers after the lock, so no further drop can
 * interfere.
 */
#include "game/days/day33_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/objects/obj_cat_controller.h"

namespace {
// The spot's digit follows directly, so this must stay in step with the names listed in
// onDragEventHandle.
constexpr const char* kSpotPrefix = "Imageitemzaoxing0";
}

void Day33Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "MaoziClicked", "onOBJGuiziClicked", "SceneChange",
             "OBJchachablueClicked"});
}

void Day33Controller::CatClicked(const Notification&) {}

void Day33Controller::SceneChange(const Notification& note) {
    logPane(note);
}

// The bar has taken the bow; the ring that pointed it out goes.
void Day33Controller::OBJchachablueClicked(const Notification&) {
    m_OBJYuanQuan.hide();
    m_BtnPause.show();
}

void Day33Controller::onDragEventHandle(const Notification& note) {
    const std::vector<std::string> spots{"Imageitemzaoxing01", "Imageitemzaoxing02", "Imageitemzaoxing03"};
    const auto onSpot = [this](const Drop& d) { ornamentOnSpot(d); };
    // clang-format off
    dropTable(note, {
        {"Imageitem57chacha01", spots, onSpot},
        {"Imageitem57chacha02", spots, onSpot},
        {"Imageitem57chacha03", spots, onSpot},
        {"Imageitem42lansepengtuliao", {"OBJCat"}, [this](const Drop& d) { paintOnCat(d); }},
        // The key has nothing to open here: it stays lying by the locker.
        {"Imageitem33key", {"OBJlocker"}, [](const Drop&) {}},
    }, UpFront::noLock);
    // clang-format on
}

void Day33Controller::ornamentOnSpot(const Drop& d) {
    const std::string spot = d.target.name();
    // For "Imageitemzaoxing02" the character after the prefix is '2', so n is 2 and child 1 of the
    // bubble is used. This works for a single digit only.
    const int n = spot[std::string(kSpotPrefix).size()] - '0';
    d.item.destroy();
    // A filled spot takes no second drop, so zaoxingNum counts different spots and three means
    // that the bubble is full.
    d.target.collider(false);
    ++zaoxingNum;
    m_Oduihua01.child(n - 1).child(0).show();
    if (zaoxingNum < kSpots) return;
    lock();
    if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
    m_OCat.as<OBJCatController>()->cathappymusic();
    after(1.55f, [this] { clear(); });
}

// Lose story (33, 1): the splash flashes twice over the cat, which turns blue.
void Day33Controller::paintOnCat(const Drop& d) {
    d.item.destroy();
    lock();
    Script s = script();
    s.at(0.05f, [this] {
        m_tuliaoIMG.show().playSound();
        // Starting from clear, four fades make the two flashes.
        m_tuliaoIMG.child(0).setAlpha(0).fadeBackAndForth(1, 0.2f, 4, eng::Ease::InOutSine);
    });
    // The cat changes colour shortly after the splash appears, then stays blue in view for 1.55
    // seconds before the day is lost.
    s.at(0.6f, [this] { m_OCat.play("catBlue"); });
    s.at(2.15f, [this] { lose(1); });
}

ENG_REGISTER(Day33Controller, DayController, t) {
    t.field("m_OCat", &Day33Controller::m_OCat)
        .required<OBJCatController>()
        .field("m_Oduihua01", &Day33Controller::m_Oduihua01)
        .required()
        .field("m_BtnPause", &Day33Controller::m_BtnPause)
        .field("m_tuliaoIMG", &Day33Controller::m_tuliaoIMG)
        .required()
        .field("m_OBJYuanQuan", &Day33Controller::m_OBJYuanQuan)
        .field("zaoxingNum", &Day33Controller::zaoxingNum)
        .handler("CatClicked", &Day33Controller::CatClicked)
        .handler("onDragEventHandle", &Day33Controller::onDragEventHandle)
        .handler("SceneChange", &Day33Controller::SceneChange)
        .handler("OBJchachablueClicked", &Day33Controller::OBJchachablueClicked);
}
