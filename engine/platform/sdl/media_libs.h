// SDL_image, SDL_ttf and SDL_mixer, reached through tables of the functions the engine uses.
//
// On Linux the three libraries, and the forty-odd codec, font and sound-server libraries they pull in, are opened
// at run time instead of at launch: loading them costs more than a third of the time to the first frame. The
// window's start opens the picture and font libraries on a background thread while SDL talks to the display, and
// the sound library after the first frame is shown. Where the program is linked with them (CATDAYS_LINK_MEDIA,
// the default away from Linux), the tables simply hold their functions.
#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace eng::media {

struct ImageLib {
    decltype(&IMG_Load_RW) Load_RW = nullptr;
    decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
    decltype(&IMG_SavePNG_RW) SavePNG_RW = nullptr;
    decltype(&IMG_Quit) Quit = nullptr;
};

struct TtfLib {
    decltype(&TTF_Init) Init = nullptr;
    decltype(&TTF_WasInit) WasInit = nullptr;
    decltype(&TTF_Quit) Quit = nullptr;
    decltype(&TTF_OpenFont) OpenFont = nullptr;
    decltype(&TTF_OpenFontRW) OpenFontRW = nullptr;
    decltype(&TTF_CloseFont) CloseFont = nullptr;
    decltype(&TTF_SetFontStyle) SetFontStyle = nullptr;
    decltype(&TTF_SetFontWrappedAlign) SetFontWrappedAlign = nullptr;
    decltype(&TTF_RenderUTF8_Blended_Wrapped) RenderUTF8_Blended_Wrapped = nullptr;
    decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
    decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
    decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
};

struct MixerLib {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
};

// The library's table, opening it first if nothing has (and waiting for a background opening under way); the font
// library comes started (TTF_Init). Null
// when the library cannot be opened or lacks a function: one log line says which, and the caller does without
// (no pictures, no texts, or silence). Call these from the main thread.
const ImageLib* image();
// The picture library's table if it is open already, else null; silent, for any thread.
const ImageLib* loadedImage();
const TtfLib* ttf();
const MixerLib* mixer();

// Start opening the picture and font libraries (or the sound library) on a background thread. Harmless when they
// are linked or already open.
void preloadGraphics();
void preloadAudio();

}  // namespace eng::media
