/*
 * Runs the code panels: CodePanel turns the wheels, compares them with the code and closes the
 * layer, while each subclass supplies its code, its tip and the notification for success. A wheel
 * tap goes from the listener wired in start() to callback_btnItem, which writes the new digit and
 * then calls soundtips. The OK button goes through validatedData, which reads the digits back from
 * the wheels' texts, so the texts are the only record of what the player entered.
 */
#include "game/objects/number_panels.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/registry.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics.h"
#include "game/core/game_manager.h"
#include "game/core/localization.h"
#include "game/core/notification_center.h"
#include "game/core/sound_manager.h"

namespace {

// Gives null for a missing button, a missing "Text" child or a child without a Text component, so
// callers need a single check.
eng::Text* digitText(const eng::GameObject* button) {
    if (!button) return nullptr;
    eng::Transform* t = button->transform()->find("Text");
    return t ? t->gameObject()->getComponent<eng::Text>() : nullptr;
}

void tick() {
    if (SoundManager::instance) SoundManager::instance->effect_youxijiClicked();
}

}  // namespace

void CodePanel::start() {
    eng::Ref<CodePanel> self(this);
    for (eng::GameObject* b : digitButtons()) {
        auto* button = b ? b->getComponent<eng::Button>() : nullptr;
        if (!button) {
            eng::log(gameObject()->name + ": a digit wheel has no button");
            continue;
        }
        eng::Ref<eng::GameObject> which(b);
        // The listener may be called long after start(), so it holds references and tests both
        // before use.
        button->addListener([self, which] {
            if (self && which) self->callback_btnItem(which.get());
        });
    }
}

// The order matters: validatedData compares the wheel at each position with the digit at the same
// position in code().
std::vector<eng::GameObject*> CodePanel::digitButtons() const {
    return {m_btnItem01.get(), m_btnItem02.get(), m_btnItem03.get()};
}

int CodePanel::getNum(const eng::GameObject* c_sender) {
    const eng::Text* text = digitText(c_sender);
    if (!text) return -1;
    int v = -1;
    const std::string& s = text->text;
    // Only leading digits count: "7" and "7x" both give 7, while an empty text or "x7" fails and
    // gives -1.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() ? v : -1;
}

void CodePanel::callback_btnItem(eng::GameObject* c_sender) {
    eng::log("callback_btnItem");
    eng::Text* text = digitText(c_sender);
    if (!text) {
        eng::log(gameObject()->name + ": a digit wheel has no \"Text\" child");
        return;
    }
    const int d = getNum(c_sender);
    // 8 becomes 9 and 9 becomes 0; an unreadable text reads as -1 and so also becomes 0.
    text->setText(std::to_string(d >= 9 ? 0 : d + 1));
    // Must follow setText, because the bomb panel's soundtips reads the wheel again and compares
    // the new digit.
    soundtips(c_sender);
}

void CodePanel::soundtips(eng::GameObject*) {
    tick();
}

bool CodePanel::validatedData() {
    const std::vector<eng::GameObject*> buttons = digitButtons();
    const std::vector<int> want = code();
    // Guards the index below: a subclass that adds a wheel has to lengthen its code too, or no
    // entry is accepted.
    if (buttons.size() != want.size()) return false;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (getNum(buttons[i]) != want[i]) return false;
    eng::log("success unlocked");
    return true;
}

void CodePanel::callback_btnOk() {
    if (validatedData()) {
        // The layer is already hidden when listeners hear of the success.
        hide();
        postSuccess();
        return;
    }
    if (GameManager::instance)
        GameManager::instance->GameTips(LocalizationManager::GetInstance().GetValue(wrongTipKey()));
}

void CodePanel::hide() {
    // Only deactivates the layer; the digits on the wheels stay as the player left them.
    gameObject()->setActive(false);
}

void CodePanel::callback_m_btnQuit() {
    hide();
}

void CodePanel::callback_BtnBack() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    hide();
}

void NumberLayerController::postSuccess() {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "InputBoxClickedRight", nullptr);
}

// CodePanel::start() wires whatever this returns, so the fourth wheel needs no wiring of its own.
std::vector<eng::GameObject*> NumberqukuanjiLayerController::digitButtons() const {
    return {m_btnItem01.get(), m_btnItem02.get(), m_btnItem03.get(), m_btnItem04.get()};
}

void NumberqukuanjiLayerController::postSuccess() {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "ATMClickedRight", nullptr);
}

namespace {

void replayDay() {
    if (SoundManager::instance) SoundManager::instance->effect_btnSource();
    eng::World::current().requestSceneLoad("01_WhichDayStartScene");
}

void backToStages() {
    eng::log("clickedcallback_BtnStage");
    if (!GameManager::instance) return;
    GameManager::instance->GoBackToMenu();
    // Set after GoBackToMenu, so this value is the one that stands when the function returns.
    GameManager::instance->m_sceneType = GameManager::SceneType::scenetype02;
}

}  // namespace

void baoxianguiLayerController::postSuccess() {
    // The bomb panel posts the same name, so a listener can't tell the two panels apart by it.
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "BaoxianguiOpen");
}
void baoxianguiLayerController::callback_btnReplay() {
    replayDay();
}
void baoxianguiLayerController::callback_btnStage() {
    backToStages();
}

void bombLayerController::start() {
    // The base start wires the wheels; without this call digit taps would do nothing.
    CodePanel::start();
    // The upper bound is excluded, so a wheel can show 9 but the code never contains it.
    m_item01 = eng::Random::range(0, 9);
    m_item02 = eng::Random::range(0, 9);
    m_item03 = eng::Random::range(0, 9);
    if (eng::Slider* s = mSlider.get()) {
        eng::Ref<bombLayerController> self(this);
        s->addListener([self](float v) {
            if (self) self->SliderChanged(v);
        });
    }
}

void bombLayerController::soundtips(eng::GameObject* c_sender) {
    // Until the flag is set the wheels turn silently, since this override doesn't fall back to the
    // base's tick.
    if (!isTingzhengqiReady || !c_sender) return;
    const int shown[3] = {getNum(m_btnItem01.get()), getNum(m_btnItem02.get()), getNum(m_btnItem03.get())};
    const int hidden[3] = {m_item01, m_item02, m_item03};
    static const char* const kNames[3] = {"btnItem01", "btnItem02", "btnItem03"};
    for (int i = 0; i < 3; ++i) {
        // Wheels are matched by object name, so renaming one in the scene loses its sound though
        // its digit is still checked. With a hidden 4, turning from 3 to 4 plays
        // effect_YouxijiBtn, and going on to 5 plays the ordinary tick.
        if (c_sender->name != kNames[i]) continue;
        if (shown[i] == hidden[i]) {
            if (SoundManager::instance) SoundManager::instance->effect_YouxijiBtn();
        } else {
            tick();
        }
    }
}

void bombLayerController::SliderChanged(float c_value) {
    eng::log(std::to_string(c_value));
    if (SoundManager::instance && SoundManager::instance->bmgSource)
        SoundManager::instance->bmgSource->setVolume(c_value);
}

void bombLayerController::postSuccess() {
    NotificationCenter::DefaultCenter()->PostNotification(nullptr, "BaoxianguiOpen");
}
void bombLayerController::callback_btnReplay() {
    replayDay();
}
void bombLayerController::callback_btnStage() {
    backToStages();
}

ENG_REGISTER(CodePanel, Component, t) {
    t.field("m_btnItem01", &CodePanel::m_btnItem01)
        .field("m_btnItem02", &CodePanel::m_btnItem02)
        .field("m_btnItem03", &CodePanel::m_btnItem03)
        .field("m_btnOk", &CodePanel::m_btnOk)
        .field("m_btnQuit", &CodePanel::m_btnQuit)
        .handler("callback_btnItem", &CodePanel::callback_btnItem)
        .handler("callback_btnOk", &CodePanel::callback_btnOk)
        .handler("callback_m_btnQuit", &CodePanel::callback_m_btnQuit)
        .handler("callback_BtnBack", &CodePanel::callback_BtnBack);
}

ENG_REGISTER(NumberLayerController, CodePanel, t) {
    t.field("m_inputbox", &NumberLayerController::m_inputbox);
}

ENG_REGISTER(NumberqukuanjiLayerController, CodePanel, t) {
    t.field("m_btnItem04", &NumberqukuanjiLayerController::m_btnItem04);
}

ENG_REGISTER(baoxianguiLayerController, CodePanel, t) {
    t.field("m_item01", &baoxianguiLayerController::m_item01)
        .field("m_item02", &baoxianguiLayerController::m_item02)
        .field("m_item03", &baoxianguiLayerController::m_item03)
        .field("m_baoxiangui", &baoxianguiLayerController::m_baoxiangui)
        .handler("callback_btnReplay", &baoxianguiLayerController::callback_btnReplay)
        .handler("callback_btnStage", &baoxianguiLayerController::callback_btnStage);
}

// The three code digits are not registered as fields here, unlike the safe's, because start()
// draws them.
ENG_REGISTER(bombLayerController, CodePanel, t) {
    t.field("isTingzhengqiReady", &bombLayerController::isTingzhengqiReady)
        .field("mSlider", &bombLayerController::mSlider)
        .handler("SliderChanged", &bombLayerController::SliderChanged)
        .handler("callback_btnReplay", &bombLayerController::callback_btnReplay)
        .handler("callback_btnStage", &bombLayerController::callback_btnStage);
}
