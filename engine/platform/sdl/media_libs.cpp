/*
 * Opens each of three SDL companion libraries at most once and fills a table of its functions,
 * looked up by name at run time or taken from the linked program. Each library has a slot whose
 * once flag brings background openers and callers together: whoever comes second waits for the
 * first, then reads the outcome. A failure is kept as text in the slot and logged by the accessor
 * that first asks for the table, so the background threads never write to the log.
 */
#include "engine/platform/sdl/media_libs.h"

#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/threads.h"

namespace eng::media {
namespace {

template <class Lib>
struct Slot {
    // lib, ok and error are written only inside the once call, so a thread that has come back from
    // load() may read them without a lock. reported has no such protection and belongs to the main
    // thread.
    std::once_flag once;
    Lib lib;
    bool ok = false;
    std::string error;  // kept for the main thread to log: the log is not for other threads
    bool reported = false;
};

Slot<ImageLib> gImage;
Slot<TtfLib> gTtf;
Slot<MixerLib> gMixer;

#ifndef CATDAYS_LINK_MEDIA
void* openFirst(std::initializer_list<const char*> names, std::string& error) {
    for (const char* n : names)
        if (void* h = SDL_LoadObject(n)) return h;
    // Each attempt replaces SDL's message, so this is the reason for the last name tried.
    error = SDL_GetError();
    return nullptr;
}

template <class F>
void bind(void* h, F& f, const char* name, std::string& missing) {
    f = reinterpret_cast<F>(SDL_LoadFunction(h, name));
    // Absent names are gathered rather than stopping at the first, as in "IMG_Load_RW, IMG_Quit".
    if (!f) missing += missing.empty() ? name : std::string(", ") + name;
}

#define CATDAYS_BIND(lib, prefix, fn) bind(h, lib.fn, #prefix #fn, missing)
#else
#define CATDAYS_BIND(lib, prefix, fn) lib.fn = &prefix##fn
#endif

template <class Lib, class Fill>
void load(Slot<Lib>& s, [[maybe_unused]] std::initializer_list<const char*> names, const char* what, Fill fill) {
    // An ordinary return completes the once flag, even after a failure, so a library that could
    // not be opened is not tried again in this run.
    std::call_once(s.once, [&] {
        std::string missing;
#ifndef CATDAYS_LINK_MEDIA
        void* h = openFirst(names, s.error);
        if (!h) {
            s.error = std::string(what) + ": cannot open the library (" + s.error + ")";
            return;
        }
#else
        void* h = nullptr;
#endif
        fill(h, s.lib, missing);
        if (!missing.empty()) {
            // The table may be partly filled here; ok stays false, so no accessor hands it out.
            s.error = std::string(what) + ": the library lacks " + missing;
            return;
        }
        s.ok = true;
    });
}

template <class Lib>
const Lib* result(Slot<Lib>& s) {
    if (s.ok) return &s.lib;
    if (!s.reported) {
        s.reported = true;
        log(s.error);
    }
    return nullptr;
}

void loadImage() {
    load(gImage, {"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib", "SDL2_image.dll"},
         "pictures", [](void* h, ImageLib& l, std::string& missing) {
             (void)h, (void)missing;
             CATDAYS_BIND(l, IMG_, Load_RW);
             CATDAYS_BIND(l, IMG_, LoadSizedSVG_RW);
             CATDAYS_BIND(l, IMG_, SavePNG_RW);
             CATDAYS_BIND(l, IMG_, Quit);
         });
}

void loadTtf() {
    load(gTtf, {"libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so", "libSDL2_ttf-2.0.0.dylib", "SDL2_ttf.dll"}, "texts",
         [](void* h, TtfLib& l, std::string& missing) {
             (void)h, (void)missing;
             CATDAYS_BIND(l, TTF_, Init);
             CATDAYS_BIND(l, TTF_, WasInit);
             CATDAYS_BIND(l, TTF_, Quit);
             CATDAYS_BIND(l, TTF_, OpenFont);
             CATDAYS_BIND(l, TTF_, OpenFontRW);
             CATDAYS_BIND(l, TTF_, CloseFont);
             CATDAYS_BIND(l, TTF_, SetFontStyle);
             CATDAYS_BIND(l, TTF_, SetFontWrappedAlign);
             CATDAYS_BIND(l, TTF_, RenderUTF8_Blended_Wrapped);
             CATDAYS_BIND(l, TTF_, RenderUTF8_Blended);
             CATDAYS_BIND(l, TTF_, SizeUTF8);
             CATDAYS_BIND(l, TTF_, FontLineSkip);
             // Started inside the once call, so one thread does it before anybody gets the table.
             // missing is tested first because WasInit or Init could be null otherwise. A failed
             // start travels through missing too and makes load() fail.
             if (missing.empty() && !l.WasInit() && l.Init() != 0) missing = "a start (" + std::string(SDL_GetError()) + ")";
         });
}

void loadMixer() {
    load(gMixer, {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll"},
         "audio", [](void* h, MixerLib& l, std::string& missing) {
             (void)h, (void)missing;
             CATDAYS_BIND(l, Mix_, Init);
             CATDAYS_BIND(l, Mix_, Quit);
             CATDAYS_BIND(l, Mix_, OpenAudio);
             CATDAYS_BIND(l, Mix_, CloseAudio);
             CATDAYS_BIND(l, Mix_, AllocateChannels);
             CATDAYS_BIND(l, Mix_, LoadWAV_RW);
             CATDAYS_BIND(l, Mix_, FreeChunk);
             CATDAYS_BIND(l, Mix_, PlayChannelTimed);
             CATDAYS_BIND(l, Mix_, HaltChannel);
             CATDAYS_BIND(l, Mix_, Volume);
             CATDAYS_BIND(l, Mix_, Playing);
             CATDAYS_BIND(l, Mix_, QuerySpec);
         });
}

// Background openings are waited for at exit, so none is cut off half-way.
struct Openers {
    std::mutex m;
    std::vector<std::thread> threads;
    // gOpeners is defined after the slots, and statics of one file are destroyed in reverse order,
    // so the threads are joined while the slots they write to still exist.
    ~Openers() {
        for (std::thread& t : threads)
            if (t.joinable()) t.join();
    }
    template <class F>
    void start(F f) {
        if (!kThreads) return;  // opened when first asked for, on the main thread
        std::lock_guard<std::mutex> lock(m);
        threads.emplace_back(f);
    }
} gOpeners;

}  // namespace

const ImageLib* image() {
    loadImage();
    return result(gImage);
}

const ImageLib* loadedImage() {
    loadImage();  // returns at once when it was opened, and waits for an opening under way
    // Reads ok directly instead of calling result(), which would touch reported and the log from a
    // worker.
    return gImage.ok ? &gImage.lib : nullptr;
}

const TtfLib* ttf() {
    loadTtf();
    return result(gTtf);
}

const MixerLib* mixer() {
    loadMixer();
    return result(gMixer);
}

void preloadGraphics() {
    gOpeners.start([] {
        // Pictures come first, so a caller waiting for the picture library is not held up by the
        // fonts as well.
        loadImage();
        loadTtf();
    });
}

void preloadAudio() { gOpeners.start(loadMixer); }

}  // namespace eng::media
