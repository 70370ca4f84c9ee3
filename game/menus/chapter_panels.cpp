/*
 * Shows or hides the mark on each day button of a chapter panel from one reading of DataManager's
 * tips list, where an entry of -1 stands for a marked day. The registrations open the button and
 * picture lists to the scene.
 */
#include "game/menus/chapter_panels.h"

#include "engine/reflect/registry.h"
#include "game/core/data_manager.h"

void ChapterPanelBase::updateRedPoint() {
    if (!DataManager::instance) return;
    const std::vector<dataTips> tips = DataManager::instance->getTipsList();  // read once for the whole panel
    for (std::size_t i = 0; i < mBtnList.size(); ++i) {
        eng::GameObject* button = mBtnList[i].get();
        eng::Transform* mark = button ? button->transform()->child(2) : nullptr;
        if (!mark) continue;
        mark->gameObject()->setActive(false);
        // Days count from 1, the list from 0: with firstDay_ 21, button 0 is day 21 and reads
        // tips[20]. A day past the end of the list keeps its mark hidden.
        const std::size_t day = static_cast<std::size_t>(firstDay_) + i;
        if (day >= 1 && day <= tips.size() && tips[day - 1].v_tips == -1) mark->gameObject()->setActive(true);
    }
}

ENG_REGISTER(chapter01PanelController, Component, t) {
    t.field("mBtnList", &chapter01PanelController::mBtnList);
}
ENG_REGISTER(chapter02PanelController, Component, t) {
    t.field("mBtnList", &chapter02PanelController::mBtnList);
}
ENG_REGISTER(chapter03PanelController, Component, t) {
    t.field("mBtnList", &chapter03PanelController::mBtnList);
}
ENG_REGISTER(HelpPanelController, Component, t) {
    t.field("mBtnList", &HelpPanelController::mBtnList);
}
ENG_REGISTER(imageChapterController, Component, t) {
    t.field("mSpriteList", &imageChapterController::mSpriteList);
}
