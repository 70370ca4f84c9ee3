// Furniture that a tap opens and the next tap closes. Opening plays the opening clip, sets the piece's opened
// state, plays its door sound and shows what it holds a moment later; closing does the reverse. The pieces keep
// their own state field and enumeration (days read and set them by value), so each tells the common behaviour
// which state it is in and how it sounds and what it holds.
#pragma once
#include <functional>

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "game/objects/tappable.h"

class Openable : public Tappable {
  public:
    // The clips and the contents' delay of one kind of furniture.
    struct Kind {
        const char* openClip;
        const char* closeClip;
        float contentsDelay;
    };

    enum class Door { closed, open, neither };

    // A tap's step: open it up when closed, shut it when open (a piece in neither state stays as it is).
    void hitObjState();

  protected:
    // How a piece's own state field reads as a door.
    struct StateField {
        std::function<Door()> get;
        std::function<void(Door)> set;
    };
    template <class E>
    static StateField stateField(E& field, E opened, E closed) {
        return {[&field, opened, closed] {
                    return field == opened ? Door::open : field == closed ? Door::closed : Door::neither;
                },
                [&field, opened, closed](Door d) { field = d == Door::open ? opened : closed; }};
    }

    Openable(Kind kind, StateField state) : kind_(kind), state_(std::move(state)) {}

    Door door() const { return state_.get(); }
    virtual void doorSound() = 0;
    virtual void showContents(bool on) = 0;
    // After a tap's step (the microwave announces it).
    virtual void afterStep(Door) {}

    // The clip and the state alone.
    void clipOpen();
    void clipClose();
    // The whole step: clip, state, sound, contents.
    void openUp();
    void shut();
    // Shows or hides `contents` after the kind's delay; a missing one is a log line unless it is optional.
    void contentsLater(const eng::Ref<eng::GameObject>& contents, bool on, bool optional) const;
    void playSound(const eng::Ref<eng::AudioSource>& source, const char* field, float delay = 0) const;

  private:
    Kind kind_;
    StateField state_;
};

// The pieces whose operations go by these names: the cupboards, the cat box and the doors.
class OpenableCupboard : public Openable {
  public:
    void playOpen() { clipOpen(); }
    void playClose() { clipClose(); }
    void setItemVisiable() { showContents(true); }
    void setItemInVisiable() { showContents(false); }
    void effect_opengate_play() { doorSound(); }

  protected:
    using Openable::Openable;
    void onTap() override { hitObjState(); }
};
