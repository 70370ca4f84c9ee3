// The code panels: a UI layer with one wheel button per digit (each tap turns its digit up by one, 9 wraps to 0),
// an OK button that checks the digits against the code, and quit/back buttons that hide the layer. A right code
// hides the layer and posts the panel's notification; a wrong one shows the panel's tip and leaves it open.
// Digit buttons are wired to callback_btnItem when the panel starts; the other buttons bind by name in the scene.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/controls.h"

class CodePanel : public eng::Component {
    ENG_COMPONENT(CodePanel)
  public:
    eng::Ref<eng::GameObject> m_btnItem01;
    eng::Ref<eng::GameObject> m_btnItem02;
    eng::Ref<eng::GameObject> m_btnItem03;
    eng::Ref<eng::GameObject> m_btnOk;    // layout only
    eng::Ref<eng::GameObject> m_btnQuit;  // layout only

    void start() override;

    void callback_btnItem(eng::GameObject* c_sender);
    void callback_btnOk();
    void callback_m_btnQuit();
    void callback_BtnBack();
    bool validatedData();
    // The digit a button shows (its "Text" child as a decimal number); -1 when it has none.
    static int getNum(const eng::GameObject* c_sender);
    virtual void soundtips(eng::GameObject* c_sender);

  protected:
    virtual std::vector<eng::GameObject*> digitButtons() const;
    virtual std::vector<int> code() const = 0;
    virtual void postSuccess() = 0;
    virtual const char* wrongTipKey() const = 0;

  private:
    void hide();
};

// The door box's panel: 0, 3, 1.
class NumberLayerController : public CodePanel {
    ENG_COMPONENT(NumberLayerController)
  public:
    eng::Ref<eng::GameObject> m_inputbox;  // layout only

  protected:
    std::vector<int> code() const override { return {0, 3, 1}; }
    void postSuccess() override;
    const char* wrongTipKey() const override { return "day36NumWrong"; }
};

// The cash machine's four-digit panel: 1, 3, 5, 7.
class NumberqukuanjiLayerController : public CodePanel {
    ENG_COMPONENT(NumberqukuanjiLayerController)
  public:
    eng::Ref<eng::GameObject> m_btnItem04;

  protected:
    std::vector<eng::GameObject*> digitButtons() const override;
    std::vector<int> code() const override { return {1, 3, 5, 7}; }
    void postSuccess() override;
    const char* wrongTipKey() const override { return "day40NumWrong"; }
};

// The safe's panel; its code comes from the scene.
class baoxianguiLayerController : public CodePanel {
    ENG_COMPONENT(baoxianguiLayerController)
  public:
    int m_item01 = 0, m_item02 = 0, m_item03 = 0;
    eng::Ref<eng::GameObject> m_baoxiangui;  // layout only

    void callback_btnReplay();
    void callback_btnStage();

  protected:
    std::vector<int> code() const override { return {m_item01, m_item02, m_item03}; }
    void postSuccess() override;
    const char* wrongTipKey() const override { return "day16PasswordWrong"; }
};

// The bomb's panel: a code of three digits 0 to 8 drawn when the panel first starts. Once the stethoscope is on,
// a digit tap that lands on the hidden digit clicks differently.
class bombLayerController : public CodePanel {
    ENG_COMPONENT(bombLayerController)
  public:
    int m_item01 = 0, m_item02 = 0, m_item03 = 0;
    bool isTingzhengqiReady = false;
    eng::Ref<eng::Slider> mSlider;

    void start() override;
    void soundtips(eng::GameObject* c_sender) override;
    void SliderChanged(float c_value);
    void callback_btnReplay();
    void callback_btnStage();

  protected:
    std::vector<int> code() const override { return {m_item01, m_item02, m_item03}; }
    void postSuccess() override;
    const char* wrongTipKey() const override { return "day16PasswordWrong"; }
};
