// A short line at the top of the screen over every scene: what a key did ("sound off"), and, for as long as it
// lasts, that progress is not being saved. It takes no input. A persistent manager (in the managers' template),
// with its own canvas drawn above everything.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphics.h"

class NoticeBanner : public eng::Component {
    ENG_COMPONENT(NoticeBanner)
  public:
    static eng::Ref<NoticeBanner> instance;
    eng::Ref<eng::GameObject> mPanel;  // shown while there is something to say
    eng::Ref<eng::Text> mText;
    static constexpr float kShowTime = 1.6f;

    void awake() override;
    void update() override;
    // Says `text` for a moment (nothing when there is no banner).
    static void say(const std::string& text);
    bool savingFails() const { return failing_; }

  private:
    void show(const std::string& text);
    bool saveFailing() const;  // the save's changes do not reach the disk
    double hideAt_ = -1;
    bool failing_ = false;
};
