/*
 * Turns the saved state of a day into the look of its button and decides what a tap on it does.
 * start reads the day number and the level state and keeps the state in m_sState, which
 * clickedCallBack later compares without asking for it again. The cursor object is shared, and its
 * position tells a selecting tap from a starting one. A start runs in a fixed order: the day must
 * have a scene, the stamina is paid, running tweens are ended, and then a scene is requested.
 */
#include "game/menus/level_button_state_controller.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/reflect/registry.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "game/core/cleared_days.h"
#include "game/core/data_manager.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notice_banner.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"
#include "game/menus/tip_image_controller.h"

void LevelButtonStateController::shake() {
    // A tap during a shake ends the old tween, so that two do not turn the same button. The angle
    // goes back to zero because the old one may have stopped in mid-swing.
    if (shake_) shake_->kill();
    eng::Ref<eng::Transform> t = transform();
    t->setLocalEulerAngles({0, 0, 0});
    // Three swings that die away, over a third of a second.
    shake_ = &eng::tw::value(
                  0, 1, 0.36f,
                  [t](float k) {
                      // While k runs from 0 to 1 the sine passes three full periods. At k = 1/12
                      // it is 1 and the tilt is 9 * 11/12 = 8.25 degrees; at k = 1 the factor 1 -
                      // k is 0, so the button ends upright.
                      if (t) t->setLocalEulerAngles({0, 0, 9 * std::sin(k * 6 * 3.14159265f) * (1 - k)});
                  },
                  gameObject())
                  .setEase(eng::Ease::Linear);
}

void LevelButtonStateController::start() {
    updateButtonState();
}

int LevelButtonStateController::dayNumber() const {
    const eng::Text* text = Text_gray ? Text_gray->getComponentInChildren<eng::Text>(true) : nullptr;
    if (!text) return 0;
    int day = 0;
    const std::string& s = text->text;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), day);
    // The whole text has to be a number: "12" gives 12, while "12a", " 12" and an empty text give
    // 0.
    return ec == std::errc() && end == s.data() + s.size() ? day : 0;
}

void LevelButtonStateController::updateButtonState() {
    const int day = dayNumber();
    if (!DataManager::instance) return;
    m_sState = DataManager::instance->getLevelState(day);
    const bool open = m_sState == DataManager::instance->strPass;
    if (Text_gray) Text_gray->setActive(!open);
    if (Text_blue) Text_blue->setActive(open);
    const bool cleared = open && ClearedDays::isCleared(day);
    if (Image_cleared) Image_cleared->setActive(cleared);
    if (cleared && Text_blue) {
        if (auto* image = Text_blue->getComponent<eng::Image>(); image && !mClearedSprite.empty())
            image->setSprite(mClearedSprite);
        if (auto* number = Text_blue->getComponentInChildren<eng::Text>(true)) number->outline = mClearedOutline;
    }
    setImageAtMaxLevel(day);
}

void LevelButtonStateController::setImageAtMaxLevel(int c_iLevel) {
    // The button of the highest level takes the cursor as soon as it starts. isSelected is set
    // with it, so the first tap there can already start the day.
    if (!DataManager::instance || c_iLevel != DataManager::instance->getLevelMax()) return;
    moveCursorHere();
    if (m_Oyoubiao) m_Oyoubiao->transform()->setAsFirstSibling();  // drawn behind the buttons
    isSelected = true;
    showPreview(c_iLevel);
}

void LevelButtonStateController::moveCursorHere() {
    if (!m_Oyoubiao) return;
    eng::Transform* cursor = m_Oyoubiao->transform();
    // The parent changes before the position is set, so the cursor ends on the button whatever the
    // new parent did to its place.
    cursor->setParent(transform()->parent());
    cursor->setPosition(transform()->position());
}

bool LevelButtonStateController::cursorIsHere() const {
    // A small tolerance is used because positions worked out through parent transforms may differ
    // by rounding.
    return m_Oyoubiao && eng::distance(m_Oyoubiao->transform()->position(), transform()->position()) < 1e-3f;
}

void LevelButtonStateController::showPreview(int day) {
    if (!ImageActor) return;
    if (auto* tip = ImageActor->getComponent<TipImageController>()) tip->changeTheImage(day);
}

void LevelButtonStateController::clickedCallBack() {
    const int day = dayNumber();
    const eng::Vec3 p = transform()->position();
    char pos[96];
    std::snprintf(pos, sizeof pos, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    eng::log("clicked level is :" + std::to_string(day));
    eng::log(std::string("the this.transform.position pos is :") + pos);
    if (!DataManager::instance) return;
    if (m_sState == DataManager::instance->strNeedpass) {
        // It answers, so that the player knows the tap was seen and why nothing opens.
        shake();
        if (SoundManager::instance) SoundManager::instance->effect_Locked();
        // The message names the day before: a tap on locked day 8 passes 7.
        NoticeBanner::say(
            LocalizationManager::withNumber(LocalizationManager::GetInstance().GetValue("LevelLocked"), day - 1));
        return;
    }

    if (!cursorIsHere()) {
        moveCursorHere();
        transform()->setAsLastSibling();  // drawn on top
        if (SoundManager::instance) SoundManager::instance->effect_btnSource();
        isSelected = true;
        showPreview(day);
        NoticeBanner::say(
            LocalizationManager::withNumber(LocalizationManager::GetInstance().GetValue("LevelTapAgain"), day));
        return;
    }
    if (!isSelected) return;
    GameManager* gm = GameManager::instance.get();
    if (!gm) return;
    // Checked before the payment, so a day without a scene costs no stamina.
    if (!gm->dayHasScene(day)) {
        eng::log("day " + std::to_string(day) + " cannot be started yet: it has no scene");
        return;
    }
    // When this returns false nothing is started, and the notification goes out instead.
    if (!DataManager::instance->setTiLi(-kStartCost)) {
        NotificationCenter::DefaultCenter()->PostNotification(nullptr, "showAddTiLiYNLayer");
        return;
    }
    gm->startPaidFor();
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    eng::tw::killAll();
    gm->m_selectedLevel = day;
    if (day > 40) return;
    gm->mSceneOfLast = GameManager::SceneOfLast::BackToWhichDayScene;
    // Day 1 leads to comic 1 and day 21 to comic 2, as long as that comic's state is "l". Other
    // days get 0 and go straight to the start scene.
    const int comic = day == 1 ? 1 : day == 21 ? 2 : 0;
    if (comic && DataManager::instance->getManhuaState(comic) == "l")
        gm->LoadSpineSceneWithNum(comic);
    else
        eng::World::current().requestSceneLoad("01_WhichDayStartScene");
}

ENG_REGISTER(LevelButtonStateController, Component, t) {
    using L = LevelButtonStateController;
    t.field("Text_gray", &L::Text_gray)
        .field("Text_blue", &L::Text_blue)
        .field("m_sState", &L::m_sState)
        .field("isSelected", &L::isSelected)
        .field("m_Oyoubiao", &L::m_Oyoubiao)
        .field("mCanvas", &L::mCanvas)
        .field("ImageActor", &L::ImageActor)
        .field("Image_cleared", &L::Image_cleared)
        .field("mClearedSprite", &L::mClearedSprite)
        .handler("clickedCallBack", &L::clickedCallBack);
}
