// Records what a player does in the window as a play script the runner replays: taps on scene objects, on UI
// elements and on bare points, pans, drags out of the inventory bar (onto an object or a point), slider drags, and
// the waits between them, timed so that each press lands on the frame it landed on when played. The recorder reads
// every press and release before the UI and the game see them, so a click is described by what was under it, not
// by what it opened. The script starts with the save as it was (`set pref`) and the first scene, and ends with the
// scene and, in a day, the day's results, so that a replay which goes another way fails.
// A key is written as the tap it stood for where the game says it did what a tap would (a "key: " line of the log in
// the key's frame: an arrow key's pan, Escape pressing an overlay's button), and otherwise as the key itself (`key
// escape`, `key m`…), which the replay presses on the same frame for the game to answer as it did.
#pragma once
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/runtime/frame_stage.h"

namespace eng {
class GameObject;
class Slider;
}  // namespace eng

namespace catdays {

class Recorder : public eng::FrameStage {
public:
    explicit Recorder(const std::string& path);
    ~Recorder() override;  // finishes the script if finish() was not called
    bool ok() const { return out_ != nullptr; }

    // The first lines: the save file's values (none when it is missing) and the scene the game starts at.
    void begin(const std::string& firstScene, const std::string& saveFile);
    // The last lines: the scene now and, in a day, its results since it loaded.
    void finish();

    void beforeInput(const std::vector<eng::PointerEvent>& events, const std::vector<eng::Key>& keys) override;

private:
    enum class Kind { None, Plain, Ui, BarItem, Slider };
    struct Press {
        Kind kind = Kind::None;
        long frame = 0;
        eng::Vec2 at, last;
        bool dragged = false;
        std::string line;                   // Plain and Ui: what the press writes (a Ui press only if it clicks)
        std::string prefix;                 // BarItem
        eng::Ref<eng::GameObject> clicked;  // Ui: the object whose click the release must reach
        eng::Ref<eng::Slider> slider;
        std::string sliderPath;
    };

    void pressed(eng::Vec2 p);
    void released(eng::Vec2 p);
    std::string describeUi(eng::GameObject* hit, eng::Vec2 p, eng::GameObject*& clicked) const;
    std::string describeWorld(eng::Vec2 p) const;
    std::string describeDrop(const std::string& prefix, eng::Vec2 p) const;
    std::string screenLine(eng::Vec2 p) const;
    void noticeScene();
    void nameSceneBeforeInput();
    void keyStoodFor(const std::string& tap);
    void writeKeys();
    void command(const std::string& line, long pressFrame, int frames);
    void waitUntil(long frame);
    void write(const std::string& line);

    std::FILE* out_ = nullptr;
    bool finished_ = false;
    long scriptFrames_ = 0;  // frames a replay has run once it has played the lines written so far
    int pointer_ = -1;       // the pointer followed (the first one pressed while none was held)
    Press press_;
    std::string lastScene_;                              // the scene of the frame before
    std::string writtenScene_;                           // the scene the script last said it is in
    std::vector<std::pair<long, std::string>> results_;  // the scene's results and the frames they came in
    std::vector<std::pair<long, eng::Key>> keys_;        // keys pressed this frame, until written
    int observer_ = 0;
};

}  // namespace catdays
