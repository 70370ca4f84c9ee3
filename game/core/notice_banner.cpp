/*
 * Shows one line of text on a persistent panel and decides each frame whether it stays. say() sets
 * a deadline that update() checks, and a failing save overrides it for as long as the failure
 * lasts. hideAt_ holds the deadline in engine time; a negative value means none.
 */
#include "game/core/notice_banner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/kv_store.h"
#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "game/core/localization.h"
#include "game/core/persistent.h"

eng::Ref<NoticeBanner> NoticeBanner::instance;

void NoticeBanner::awake() {
    if (!claimInstance(instance, this)) return;
    if (mPanel) mPanel->setActive(false);
}

void NoticeBanner::say(const std::string& text) {
    if (NoticeBanner* b = instance.get()) {
        b->show(text);
        b->hideAt_ = eng::Time::time() + kShowTime;
    }
}

void NoticeBanner::show(const std::string& text) {
    if (mText) mText->setText(text);
    if (mPanel) mPanel->setActive(true);
}

// The store says when its writes fail (a read-only folder, a full disk) or when it refused to write over a save it
// could not read.
bool NoticeBanner::saveFailing() const {
    return eng::KeyValueStore::current().writeFailing();
}

void NoticeBanner::update() {
    if (instance.get() != this) return;  // a later scene's copy, on its way out
    const bool failing = saveFailing();
    // Logged only when the state changes, not on every frame of a long failure.
    if (failing != failing_) {
        failing_ = failing;
        if (failing) {
            eng::logWarning("save: " + eng::KeyValueStore::current().filePath() +
                            " cannot be written; progress is not being saved");
        } else {
            eng::logInfo("save: progress is being saved again");
        }
    }
    if (failing_) {
        // Written again each frame, so it replaces a say() text and follows a switch of language.
        // With the deadline cleared, the last check below hides the panel once saving recovers.
        show(LocalizationManager::GetInstance().GetValue("SaveFailing"));
        hideAt_ = -1;
        return;
    }
    if (hideAt_ >= 0 && eng::Time::time() >= hideAt_) {
        hideAt_ = -1;
        if (mPanel) mPanel->setActive(false);
    }
    if (hideAt_ < 0 && mPanel && mPanel->activeSelf()) mPanel->setActive(false);
}

ENG_REGISTER(NoticeBanner, Component, t) {
    t.field("mPanel", &NoticeBanner::mPanel).field("mText", &NoticeBanner::mText);
}
