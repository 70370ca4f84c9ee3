/*
 * Plays the day as one timed scene: a tap on the cat locks the input, walks the girl over, has her
 * kneel and then clears the day, while dropped items are only handed back.
 */
#include "game/days/day01_controller.h"

#include "engine/reflect/registry.h"

void Day01Controller::begin() {
    observe({"CatClicked", "onDragEventHandle"});
}

void Day01Controller::CatClicked(const Notification&) {
    // Once either animation plays, the scene is under way, and another tap must not start a second
    // script.
    if (m_OActorGirl.playing("girlDuanZheMaoLiang") || m_OActorGirl.playing("girlDun")) return;
    lock();
    Script s = script();
    s.at(0.1f, [this] { m_OActorGirl.play("girlDuanZheMaoLiang").moveTo(12.83f, -1.47f, 3); });
    // The walk starts at 0.1 s and takes 3 s, so this step begins just as it ends.
    s.at(3.1f, [this] { m_OActorGirl.play("girlDun").moveTo(15.47f, -2.24f, 0.25f); });
    s.at(4.1f, [this] {
        clear();
        unlock();
    });
}

// No item is wanted today: each one comes back, and the lock goes with it.
void Day01Controller::onDragEventHandle(const Notification& note) {
    if (!dragsBegun()) return;
    Drop drop;
    if (!readDrop(note, drop)) return;
    lock();
    after(kItemDelay, [this, item = drop.item] {
        toBar(item);
        unlock();
    });
}

ENG_REGISTER(Day01Controller, DayController, t) {
    t.field("m_OActorGirl", &Day01Controller::m_OActorGirl)
        .required()
        .handler("CatClicked", &Day01Controller::CatClicked)
        .handler("onDragEventHandle", &Day01Controller::onDragEventHandle);
}
