// The transformation of day 20: a puff of smoke, and out of it comes the cat (the day is won), the lion or the dog
// (lose stories 3 and 4). Each operation runs its own timed script to the end.
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

class ChangeAnimaController : public eng::Component {
    ENG_COMPONENT(ChangeAnimaController)
  public:
    eng::Ref<eng::GameObject> m_Ocat;
    eng::Ref<eng::GameObject> m_Oshizi;
    eng::Ref<eng::GameObject> m_Odog;
    eng::Ref<eng::GameObject> m_smoke;

    void playCat();
    void playShizi();
    void playDog();

  private:
    void showSmoke();
};
