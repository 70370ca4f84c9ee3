#include "game/days/day30_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "game/level/item_names.h"
#include "game/objects/devices_switches.h"
#include "game/objects/obj_can_pick_up_actor_controller.h"
#include "game/objects/obj_dashu_controller.h"

using DashuState = OBJdashuController::DashuState;

void Day30Controller::begin() {
    observe({"CatClicked", "onDragEventHandle", "SceneChange", "OBJXguangjikaiguanOn", "OBJXguangjikaiguanOff",
             "DashuClicked"});
    boxlist = {1, 2, 3};
    for (int* n : {&n1, &n2, &n3}) {
        const int at = eng::Random::range(0, static_cast<int>(boxlist.size()));
        *n = boxlist[at];
        boxlist.erase(boxlist.begin() + at);
        eng::log(std::to_string(*n) + " ");
    }
    const Actor sceneBoxes[] = {m_Obox01, m_Obox02, m_Obox03};
    for (int k = 0; k < 3; ++k)
        if (auto* box = sceneBoxes[k].as<OBJdashuController>()) box->contentID = *boxes_[k].content;
}

const Day30Controller::Box* Day30Controller::boxOf(const std::string& prefix) {
    for (const Box& b : boxes_)
        if (prefix == b.prefix) return &b;
    return nullptr;
}

void Day30Controller::CatClicked(const Notification&) {}

void Day30Controller::SceneChange(const Notification& note) {
    logPane(note);
}

void Day30Controller::OBJXguangjikaiguanOn(const Notification&) {
    eng::log("OBJXguangjikaiguanOn");
    m_OBJTV.as<OBJTVcontroller>()->flashShow(selectIndex);
}

void Day30Controller::OBJXguangjikaiguanOff(const Notification&) {
    eng::log("OBJXguangjikaiguanOff");
    m_OBJTV.as<OBJTVcontroller>()->flashHiden();
}

void Day30Controller::pickUp(const Actor& box) {
    if (auto* pick = box.as<OBJCanPickUpActorController>()) pick->setEnabled(true);
}

void Day30Controller::DashuClicked(const Notification& note) {
    auto* box = dynamic_cast<OBJdashuController*>(note.sender.get());
    if (!box) return;
    const Actor tapped = box->gameObject();
    eng::log(tapped.name());
    if (!m_Obox01 && box->mDashuState == DashuState::dashu_Packaged) {
        // A box whose pick-up is already on takes this very tap itself; a second "onClicked" would put it into the
        // bar twice.
        auto* pick = tapped.as<OBJCanPickUpActorController>();
        if (pick && !pick->enabled()) {
            pick->setEnabled(true);
            toBar(tapped);
        }
    } else if (m_Obox01 && box->mDashuState == DashuState::dashu_Closed) {
        // Lose story (30, 3): the uncle jumps out laughing.
        lock();
        box->playShow();
        after(kResultAfter, [this] { lose(3); });
    }
    if (m_OonTheTableBox && itemPrefix(tapped.name()) == itemPrefix(m_OonTheTableBox.name())) {
        toBar(m_OonTheTableBox);
        m_OonTheTableBox = {};
        selectIndex = 0;
        m_Xguangji.collider(true);
    }
}

void Day30Controller::onDragEventHandle(const Notification& note) {
    // clang-format off
    dropTable(note, {
        {"Imageitem30Jiaodai", {"Imageitem31Xiangzibox"}, [this](const Drop& d) { tapeOnBox(d, boxes_[0], false); }},
        {"Imageitem30Jiaodai", {"Imageitem31Xiangzibox02"}, [this](const Drop& d) { tapeOnBox(d, boxes_[1], true); }},
        {"Imageitem30Jiaodai", {"Imageitem31Xiangzibox03"}, [this](const Drop& d) { tapeOnBox(d, boxes_[2], true); }},
        {"Imageitem31Xiangzibox", {"OBJXguangji"}, [this](const Drop& d) { boxOnTable(d, boxes_[0]); }},
        {"Imageitem31Xiangzibox02", {"OBJXguangji"}, [this](const Drop& d) { boxOnTable(d, boxes_[1]); }},
        {"Imageitem31Xiangzibox03", {"OBJXguangji"}, [this](const Drop& d) { boxOnTable(d, boxes_[2]); }},
        {"Imageitem43shoushudao", {}, [this](const Drop& d) { scalpelOnBox(d); }},
    }, UpFront::noLock);
    // clang-format on
}

// Boxes 2 and 3 can be carried only once box 1 is out of their way; until then the tape only closes them.
void Day30Controller::tapeOnBox(const Drop& d, const Box& box, bool onlyOnceBoxOneIsGone) {
    const Actor target = d.target, tape = d.item;
    auto* dashu = target.as<OBJdashuController>();
    if (!dashu) return handBack(tape);
    dashu->dashuJiaodai();
    bool* ready = box.ready;
    after(0.1f, [this, target, tape, onlyOnceBoxOneIsGone, ready] {
        if (!onlyOnceBoxOneIsGone || !m_Obox01) pickUp(target);
        if (auto* b = target.as<OBJdashuController>()) b->mDashuState = DashuState::dashu_Packaged;
        toBar(tape);
        *ready = true;
    });
}

// One box at a time: the machine takes no second box while one lies on it.
void Day30Controller::boxOnTable(const Drop& d, const Box& box) {
    d.item.placeAt({13.20415f, -0.4715781f, 0});
    selectIndex = *box.content;
    m_OonTheTableBox = d.item;
    m_Xguangji.collider(false);
}

// The scalpel opens a taped box while a box lies on the X-ray table. The box it cuts open is the box whose content
// decides, wherever it stands. A taped box cut with the table empty goes into the bar, and so does the scalpel, which
// would otherwise lie in the room for good, out of reach, with the cat still boxed up.
void Day30Controller::scalpelOnBox(const Drop& d) {
    const Box* box = boxOf(itemPrefix(d.target.name()));
    if (!box || !*box->ready) return handBack(d.item);
    if (!m_OonTheTableBox) {
        handBack(d.item);
        const Actor target = d.target;
        after(kItemDelay, [target] { toBar(target); });
        return;
    }
    d.item.destroy();
    resultOpenBox(d.target, *box->content);
}

void Day30Controller::resultOpenBox(const Actor& box, int n) {
    lock();
    box.sortingOrder(10);
    auto* dashu = box.as<OBJdashuController>();
    if (!dashu)
        eng::log(box.name() + ": a box without its clips");
    else if (n == 1)
        dashu->showdashudog();
    else if (n == 2)
        dashu->showdashucat();
    else
        dashu->playShow();
    after(kResultAfter, [this, n] {
        if (n == 2) return clear();
        eng::log(n == 1 ? "gamelose 30-1" : "gamelose 30-2");
        lose(n == 1 ? 1 : 2);
    });
}

ENG_REGISTER(Day30Controller, DayController, t) {
    t.field("m_OBJTV", &Day30Controller::m_OBJTV)
        .required<OBJTVcontroller>()
        .field("m_Obox01", &Day30Controller::m_Obox01)
        .required<OBJdashuController>()
        .field("m_Obox02", &Day30Controller::m_Obox02)
        .required<OBJdashuController>()
        .field("m_Obox03", &Day30Controller::m_Obox03)
        .required<OBJdashuController>()
        .field("m_Xguangji", &Day30Controller::m_Xguangji)
        .required()
        .field("selectIndex", &Day30Controller::selectIndex)
        .field("isBox01Ready", &Day30Controller::isBox01Ready)
        .field("isBox02Ready", &Day30Controller::isBox02Ready)
        .field("isBox03Ready", &Day30Controller::isBox03Ready)
        .handler("CatClicked", &Day30Controller::CatClicked)
        .handler("onDragEventHandle", &Day30Controller::onDragEventHandle)
        .handler("SceneChange", &Day30Controller::SceneChange)
        .handler("OBJXguangjikaiguanOn", &Day30Controller::OBJXguangjikaiguanOn)
        .handler("OBJXguangjikaiguanOff", &Day30Controller::OBJXguangjikaiguanOff)
        .handler("DashuClicked", &Day30Controller::DashuClicked);
}
