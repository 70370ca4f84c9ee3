#include "game/days/day01_controller.h"

#include "engine/reflect/registry.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"
#include "game/core/notification_center.h"
#include "game/level/days_controller.h"
#include "game/objects/actor_clips.h"
#include "game/objects/day_script.h"

DaysController* Day01Controller::days() const {
    return gameObject()->getComponent<DaysController>();
}

void Day01Controller::start() {
    NotificationCenter* center = NotificationCenter::DefaultCenter();
    center->AddObserver(this, "CatClicked");
    center->AddObserver(this, "onDragEventHandle");
}

void Day01Controller::CatClicked(const Notification&) {
    eng::GameObject* girl = m_OActorGirl.get();
    if (isPlayingClip(girl, "girlDuanZheMaoLiang") || isPlayingClip(girl, "girlDun")) return;
    if (DaysController* d = days()) d->GameLock();

    eng::Ref<Day01Controller> self(this);
    auto& s = eng::tw::sequence(gameObject());
    s.insertCallback(0.1f, [self] {
        if (!self) return;
        playClip(self->m_OActorGirl.get(), "girlDuanZheMaoLiang");
        dayscript::moveTo(self->m_OActorGirl.get(), 12.83f, -1.47f, 3);
    });
    s.insertCallback(3.1f, [self] {
        if (!self) return;
        playClip(self->m_OActorGirl.get(), "girlDun");
        dayscript::moveTo(self->m_OActorGirl.get(), 15.47f, -2.24f, 0.25f);
    });
    s.insertCallback(4.1f, [self] {
        if (!self) return;
        if (GameManager::instance) GameManager::instance->GameClear();
        if (DaysController* d = self->days()) d->GameUnLock();
    });
}

void Day01Controller::onDragEventHandle(const Notification& note) {
    DaysController* d = days();
    if (!d || !d->initedFlag) return;
    DayDrop drop;
    if (!dayscript::readDrop(note, drop)) return;
    d->GameLock();
    eng::Ref<Day01Controller> self(this);
    eng::Ref<eng::GameObject> item(drop.item);
    eng::tw::sequence(gameObject()).insertCallback(0.05f, [self, item] {
        if (!self) return;
        dayscript::handBack(item.get());
        if (DaysController* days = self->days()) days->GameUnLock();
    });
}

ENG_REGISTER(Day01Controller, Component, t) {
    t.field("m_OActorGirl", &Day01Controller::m_OActorGirl)
        .handler("CatClicked", &Day01Controller::CatClicked)
        .handler("onDragEventHandle", &Day01Controller::onDragEventHandle);
}
