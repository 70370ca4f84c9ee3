#include "game/days/day13_controller.h"

#include "engine/reflect/registry.h"
#include "game/core/sound_manager.h"
#include "game/level/days_controller.h"
#include "game/objects/furniture_fixtures.h"

namespace {
constexpr const char* kCatsHat = "OBJmaozi01";
}

void Day13Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "MaoziClicked", "SceneChange"});
    playLevel();
    shell().setLeftBtnDisable();
    shell().setRightBtnDisable();
}

OBJmaoziController& Day13Controller::hat(const Actor& a) {
    return *a.as<OBJmaoziController>();
}

// The cat is shown, covered again, and the shuffle follows; the player may tap once it is over.
void Day13Controller::playLevel() {
    lock();
    Script s = script();
    s.at(1, [this] { hat(m_maozi01).hitObjState(); });
    s.at(2, [this] { hat(m_maozi01).hitObjState(); });
    s.at(2.5f, [this] { randomChange(); });
}

// The same seven steps every time. The eye that follows the cat's hat ends on hat 00, which takes its place in the
// last, instant exchange.
void Day13Controller::randomChange() {
    const float beat = changetime;
    Script s = script();
    s.at(beat, [this] { changeTwoMaozi(m_maozi01, m_maozi02); });
    s.at(2 * beat, [this] { changeTwoMaozi(m_maozi01, m_maozi03); });
    s.at(3 * beat, [this] { changeTwoMaozi(m_maozi02, m_maozi01); });
    s.at(4 * beat, [this] { changeTwoMaozi(m_maozi02, m_maozi03); });
    s.at(5 * beat, [this] { changeTwoMaozi(m_maozi03, m_maozi01); });
    s.at(6 * beat, [this] { changeTwoMaozi(m_maozi03, m_maozi02); });
    s.at(2.176f, [this] {
        const eng::Vec3 first = m_maozi00.transform()->position();
        m_maozi00.placeAt(m_maozi01.transform()->position());
        m_maozi01.placeAt(first);
        unlock();
    });
}

void Day13Controller::changeTwoMaozi(const Actor& a, const Actor& b) {
    const eng::Vec3 from = a.transform()->position(), to = b.transform()->position();
    const float seconds = changetime - 0.1f;
    a.moveToWorld(to, seconds, eng::Ease::InOutSine);
    b.moveToWorld(from, seconds, eng::Ease::InOutSine);
}

void Day13Controller::CatClicked(const Notification&) {}

// The hat has lifted by itself; what it showed decides.
void Day13Controller::MaoziClicked(const Notification& note) {
    const auto* tapped = dynamic_cast<const OBJmaoziController*>(note.sender.get());
    if (!tapped) return;
    lock();
    if (tapped->gameObject()->name == kCatsHat) {
        if (SoundManager::instance) SoundManager::instance->effect_CatHappy();
        after(1, [this] { clear(); });
    } else {
        // Lose story (13, 1): an empty hat.
        after(1, [this] { lose(1); });
    }
}

void Day13Controller::onDragEventHandle(const Notification& note) {
    // The feather stick stays where it fell beside the cat.
    dropTable(note, {{"Imageitem07doumaobang", {"OBJCat"}, [this](const Drop&) { unlock(); }}});
}

void Day13Controller::SceneChange(const Notification& note) {
    logPane(note);
}

ENG_REGISTER(Day13Controller, DayController, t) {
    t.field("m_maozi00", &Day13Controller::m_maozi00)
        .required<OBJmaoziController>()
        .field("m_maozi01", &Day13Controller::m_maozi01)
        .required<OBJmaoziController>()
        .field("m_maozi02", &Day13Controller::m_maozi02)
        .required<OBJmaoziController>()
        .field("m_maozi03", &Day13Controller::m_maozi03)
        .required<OBJmaoziController>()
        .handler("CatClicked", &Day13Controller::CatClicked)
        .handler("onDragEventHandle", &Day13Controller::onDragEventHandle)
        .handler("MaoziClicked", &Day13Controller::MaoziClicked)
        .handler("SceneChange", &Day13Controller::SceneChange);
}
