#include "game/core/language_choice.h"

#include "engine/core/log.h"
#include "engine/io/kv_store.h"
#include "engine/reflect/registry.h"
#include "engine/runtime/engine.h"
#include "game/core/localization.h"
#include "game/core/save_repair.h"
#include "game/core/sound_manager.h"

std::string LanguageChoice::choose(const std::string& saved, const std::vector<std::string>& preferred) {
    const LocalizationManager& lm = LocalizationManager::GetInstance();
    if (lm.hasLanguage(saved)) return saved;
    // A locale without a separator, such as "en", makes find_first_of return npos, so substr keeps
    // it whole. With tables for zh and en, {"fr_FR", "en_GB"} tries "fr", finds no table, and
    // returns "en".
    for (const std::string& locale : preferred) {
        // "zh_CN", "zh-Hant", "en_GB.UTF-8": the language is what comes before the region.
        const std::string code = locale.substr(0, locale.find_first_of("_-."));
        if (lm.hasLanguage(code)) return code;
    }
    // A system that prefers only languages the game lacks reads English sooner than Chinese; one that says nothing
    // (a headless run) gets the game's first language.
    return preferred.empty() || !lm.hasLanguage(lm.english) ? lm.chinese : lm.english;
}

void LanguageChoice::applyAtStart() {
    eng::KeyValueStore& store = eng::KeyValueStore::current();
    LocalizationManager& lm = LocalizationManager::GetInstance();
    // A choice the game cannot speak (another type, a language without a table) is no choice: the save forgets it
    // and the system's language is followed, as before the player chose.
    const std::string saved = store.getString(kSaveKey, "\x01");
    if (store.hasKey(kSaveKey) && !lm.hasLanguage(saved)) {
        eng::logWarning("save: \"" + std::string(kSaveKey) + "\" held " + save_repair::shown(kSaveKey) +
                        ", which is no language the game speaks; removed, the system's language is used");
        store.deleteKey(kSaveKey);
    }
    std::vector<std::string> preferred;
    if (eng::Engine* e = eng::Engine::instance()) preferred = e->backend().preferredLanguages();
    lm.SetLanguage(choose(store.getString(kSaveKey), preferred));
}

bool LanguageChoice::pick(const std::string& code) {
    // A refused code returns before the write, so the save keeps its earlier choice.
    if (!LocalizationManager::GetInstance().SetLanguage(code)) return false;
    eng::KeyValueStore::current().setString(kSaveKey, code);
    return true;
}

void LanguageChoiceController::onEnable() {
    showCurrent();
}

void LanguageChoiceController::callback_btnChinese() {
    choose(LocalizationManager::GetInstance().chinese);
}
void LanguageChoiceController::callback_btnEnglish() {
    choose(LocalizationManager::GetInstance().english);
}

void LanguageChoiceController::choose(const std::string& code) {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    LanguageChoice::pick(code);
    // The mark is read back from the manager, not from `code`, so a refused pick leaves it where
    // it was.
    showCurrent();
}

void LanguageChoiceController::showCurrent() {
    const LocalizationManager& lm = LocalizationManager::GetInstance();
    const std::pair<eng::GameObject*, const std::string*> buttons[] = {{btnChinese.get(), &lm.chinese},
                                                                       {btnEnglish.get(), &lm.english}};
    for (const auto& [button, code] : buttons) {
        eng::Transform* mark = button ? button->transform()->find("Mark") : nullptr;
        if (mark) mark->gameObject()->setActive(*code == lm.language);
    }
}

ENG_REGISTER(LanguageChoiceController, Component, t) {
    t.field("btnChinese", &LanguageChoiceController::btnChinese)
        .field("btnEnglish", &LanguageChoiceController::btnEnglish)
        .handler("callback_btnChinese", &LanguageChoiceController::callback_btnChinese)
        .handler("callback_btnEnglish", &LanguageChoiceController::callback_btnEnglish);
}
