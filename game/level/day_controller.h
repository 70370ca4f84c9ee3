// What every day's controller is built on. A day controller sits on the day's root object beside the shell
// (DaysController) and holds that day's puzzle: the notifications it observes, its drop table and its timed scripts.
//
//   class Day03Controller : public DayController {
//   public:
//       Day03Controller() : DayController(3) {}
//       void begin() override { observe({"CatClicked", "onDragEventHandle"}); }
//       ...
//   };
//   ENG_REGISTER(Day03Controller, DayController, t) {
//       t.field("m_OCat", &Day03Controller::m_OCat).required<OBJCatController>() ...
//   }
//
// The references a day's registration marks required are checked once, when the day starts: a missing one is one
// log line and a day that does nothing, never a check in every step. A timed script belongs to the controller, so
// its steps die with the day and need no guard of their own; step times are absolute, from the handler's start, as
// the story gives them.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/core/notification.h"
#include "game/level/actor.h"
#include "game/level/game_camera_controller.h"

class DaysController;

// An item dropped on something, as the shell's overlap report tells it.
struct Drop {
    Actor item;          // the dropped item's scene object
    Actor target;        // what it touched
    std::string prefix;  // the item's prefix ("Imageitem07doumaobang"); the target goes by its full name
};

// One row of a day's drop table: the first row whose item prefix and target match decides.
struct DropRow {
    static constexpr const char* kAnyItem = nullptr;
    const char* prefix = kAnyItem;
    std::vector<std::string> targets;             // empty: any object
    std::function<void(const Drop&)> react = {};  // none: the item goes back to the bar
};

class DayController : public eng::Component {
  public:
    static constexpr float kItemDelay = 0.05f;  // a refused item goes back, a used one goes away, this much later

    int day() const { return day_; }

    // A timed script owned by the controller: each step at its time from the moment the script was made. Place its
    // steps in the handler that makes it: the sequence starts running at the next tween update.
    class Script {
      public:
        explicit Script(eng::Sequence& s) : s_(&s) {}
        Script& at(float seconds, std::function<void()> step) {
            s_->insertCallback(seconds, std::move(step));
            return *this;
        }

      private:
        eng::Sequence* s_;
    };

  protected:
    // A story scene without the shell (the intro day) has no lock and no drops.
    enum class Shell { required, none };
    explicit DayController(int day, Shell shell = Shell::required) : day_(day), needsShell_(shell == Shell::required) {}

    // What the day does when its scene starts, once its required references are there.
    virtual void begin() {}

    void observe(std::initializer_list<const char*> names);
    void stopObserving(std::initializer_list<const char*> names);
    // The shell no longer puts a released item into the scene (its icon just goes away): the dark days' search
    // has ended and the flashlight is not wanted back.
    void stopPlacingDrops();
    DaysController& shell() const { return *shell_; }
    void lock();
    void unlock();
    // A lock that no unlock lifts, the bar's on an item's arrival included, until the day releases it.
    void holdLock();
    void releaseLock();
    // The day's result; a day has one (a second is ignored with a log line).
    void clear();
    void lose(int story);

    Script script();
    void after(float seconds, std::function<void()> step) { script().at(seconds, std::move(step)); }

    // The drop an "onDragEventHandle" reports, with the two names logged; false when it is no drop report.
    bool readDrop(const Notification& note, Drop& out) const;
    // Reads the drop, locks (unless the day takes no lock up front), and lets the first matching row react; a drop
    // no row takes goes back to the bar.
    enum class UpFront { lock, noLock };
    void dropTable(const Notification& note, std::initializer_list<DropRow> rows, UpFront upFront = UpFront::lock);
    // Sends an item flying into the bar, now or `after` seconds from now (the bar lifts the lock when it is there).
    static void toBar(Actor item);
    void handBack(Actor item, float after = kItemDelay);
    // An item used up: it goes away a moment later.
    void consume(Actor item) { item.destroy(kItemDelay); }
    // Whether an item drag has begun in this scene (days 1, 2 and 12 ignore drops until then).
    bool dragsBegun() const;
    // The pane the camera shows after a "SceneChange" (whose sender is the camera controller); middle by default.
    static gameCameraController::SceneState paneOf(const Notification& note);

    // The pane changes of a day that only notes them: "SceneChange", then "rightScene" or "middleScene".
    static void logPaneChange(const Notification& note);
    // The pane changes of a day that keeps its left (or right) pane closed: logs "SceneChange" and the pane;
    // from the middle pane the arrow towards the closed pane goes out of view again unless `opened`, and from the
    // far pane it comes back (the arrow would otherwise be shown by the camera after every pan).
    enum class ClosedPane { left, right };
    gameCameraController::SceneState keepPaneClosed(const Notification& note, ClosedPane closed, bool opened = false);
    // The pane changes of a day that only notes them: logs "SceneChange" and the pane.
    static gameCameraController::SceneState logPane(const Notification& note);

    // Lays a day's own dialog (a code panel) into the shell's canvas: over the bar, the arrows and the top bar, under
    // the shell's own layers, so that the tip it may ask for shows above it.
    void layOverShell(const Actor& dialog) const;

  private:
    void start() final;
    int day_;
    bool needsShell_;
    DaysController* shell_ = nullptr;
};
