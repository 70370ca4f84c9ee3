// A picture that shows one day's illustration: entry n - 1 of its list for day n.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

class TipImageController : public eng::Component {
    ENG_COMPONENT(TipImageController)
  public:
    std::vector<std::string> mListSprite;  // pictures under assets/sprites/

    void changeTheImage(int c_intNum);
};
