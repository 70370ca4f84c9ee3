/*
 * Runs the opening scene on a timed sequence and chooses the scene that follows it. AppVersionText
 * shows the same version constant with a "v" in front.
 */
#include "game/menus/logo_scene_controller.h"

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/core/data_manager.h"

const char* LogoSceneController::kVersionText = "0.1.0";

void LogoSceneController::start() {
    eng::Ref<LogoSceneController> self(this);
    auto& s = eng::tw::sequence(gameObject());
    // Each callback tests its reference first, so that one firing after the controller is gone
    // does nothing.
    s.insertCallback(2, [self] {
        if (self) self->SetVersion();
    });
    s.insertCallback(3, [self] {
        if (self) self->openFirstScene();
    });
}

void LogoSceneController::SetVersion() {
    if (m_Version) m_Version->setText(kVersionText);
}

void LogoSceneController::openFirstScene() {
    // Without a save store the help comic is skipped and the menu opens.
    const bool helpUnseen = DataManager::instance && DataManager::instance->getManhuaState(0) == "l";
    eng::World::current().requestSceneLoad(helpUnseen ? "00_TheHelpSceneSpine" : "01_MenuScene");
}

ENG_REGISTER(LogoSceneController, Component, t) {
    t.field("quiloLogo", &LogoSceneController::quiloLogo).field("m_Version", &LogoSceneController::m_Version);
}

void AppVersionText::start() {
    if (auto* text = gameObject()->getComponent<eng::Text>())
        text->setText(std::string("v") + LogoSceneController::kVersionText);
}

ENG_REGISTER(AppVersionText, Component, t) {}
