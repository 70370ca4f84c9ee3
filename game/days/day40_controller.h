// Day 40 in the office, the last day: the doctor keeps the cat in its carrier until he is paid. The cash machine
// pays out for the right code (the phone on the lit computer shows a picture that gives it away), and the bundle
// of banknotes opens the carrier. The small note, or the hammer on the doctor, the carrier or the machine, lose.
#pragma once
#include "engine/core/math.h"
#include "game/level/day_controller.h"

class Day40Controller : public DayController {
    ENG_COMPONENT(Day40Controller)
  public:
    Day40Controller() : DayController(40) {}

    Actor m_ODashu;         // "OBJdashu", the doctor; his first child (what he asks for) is hidden when he reacts
    Actor m_qukuanjiLayer;  // the cash machine's code panel, NumberqukuanjiLayerController (hidden at the start)
    Actor m_qrcodeLayer;    // the picture the phone shows (hidden at the start)
    Actor m_Computer;       // "OBJComputer", with OBJComputerController
    Actor m_bigMoney;       // what the machine pays out (hidden at the start), taken into the bar
    Actor m_maoxiangzi;     // "OBJmaoxiangzi", the cat's carrier, with a sprite animator
    Actor m_police;         // the police officer

    void CatClicked(const Notification& note);
    void onDragEventHandle(const Notification& note);
    void SceneChange(const Notification& note);
    void qukuanjiClicked(const Notification& note);
    void ATMClickedRight(const Notification& note);

  private:
    void begin() override;
    void hammerSwing(const Actor& hammer, eng::Vec2 at, eng::Vec3 policeTo);
    void hammerOnCarrier(const Drop& d);
    void hammerOnMachine(const Drop& d);
    void phoneOnComputer(const Drop& d);
    void bigMoneyForTheDoctor(const Drop& d);
    void smallMoneyForTheDoctor(const Drop& d);
    void hammerOnTheDoctor(const Drop& d);
};
