// Requests to the phone application that hosts the game (methods of its current activity, called by name without
// arguments). Off the phone the backend writes them to the log, and a rating goes to the project's page instead.
// exitController and rateController are persistent singletons of the first scene, like the managers.
#pragma once
#include <string>

#include "engine/scene/component.h"

// Sends one request to the host application.
void hostRequest(const std::string& method);
// Whether the game runs inside the phone application that answers those requests (an Android phone's).
bool hasHostApp();
// Opens a web address in the system's browser.
void openWebPage(const std::string& url);

class exitController : public eng::Component {
    ENG_COMPONENT(exitController)
  public:
    static eng::Ref<exitController> instance;
    void awake() override;
    void reqExit();     // "exitVexoGame": close the game
    void noInternet();  // "noInternet"
};

class rateController : public eng::Component {
    ENG_COMPONENT(rateController)
  public:
    static eng::Ref<rateController> instance;
    void awake() override;
    void rateme();  // "rateme": ask for a rating; without a host app, the project's page opens
};
