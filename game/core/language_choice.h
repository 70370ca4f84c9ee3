// Which language the game speaks: the player's choice in the settings panel, kept in the save ("key_language"),
// else the system's preferred language.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class LanguageChoice {
  public:
    static constexpr const char* kSaveKey = "key_language";

    // The language to speak: `saved` when the game has its table, else the first of the `preferred` system
    // languages ("zh_CN", "en-GB", "en") whose table it has, else English when the system named only others, and
    // Chinese when it named none.
    static std::string choose(const std::string& saved, const std::vector<std::string>& preferred);
    // At the start of the run: the save's choice or the system's, switched to.
    static void applyAtStart();
    // The player's choice: switched to at once and kept in the save. False for a language without a table.
    static bool pick(const std::string& code);
};

// The language row of the settings panel: one button per language, the current one marked.
class LanguageChoiceController : public eng::Component {
    ENG_COMPONENT(LanguageChoiceController)
  public:
    eng::Ref<eng::GameObject> btnChinese, btnEnglish;  // each with a child "Mark", shown on the current language

    void onEnable() override;
    void callback_btnChinese();
    void callback_btnEnglish();

  private:
    void choose(const std::string& code);
    void showCurrent();
};
