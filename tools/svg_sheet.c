/* svg_sheet: rasterise SVG files with SDL_image (the same rasteriser the game uses) and lay them out on one
 * contact sheet PNG, so a drawing can be checked by eye. A tool for artists, not part of the game.
 *   cc tools/svg_sheet.c -o /tmp/svg_sheet $(sdl2-config --cflags --libs) -lSDL2_image
 *   /tmp/svg_sheet out.png a.svg b.svg ...      (each cell shows the picture at its own size, up to 400 px) */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s out.png file.svg...\n", argv[0]);
        return 2;
    }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    const int cell = 420, cols = 4, n = argc - 2;
    const int rows = (n + cols - 1) / cols;
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, cell * cols, cell * rows, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, NULL, SDL_MapRGBA(sheet->format, 236, 228, 214, 255));
    int bad = 0;
    for (int i = 0; i < n; ++i) {
        SDL_Surface *s = IMG_Load(argv[i + 2]);
        if (!s) {
            fprintf(stderr, "cannot load %s: %s\n", argv[i + 2], IMG_GetError());
            bad = 1;
            continue;
        }
        SDL_Rect dst = {(i % cols) * cell + 10, (i / cols) * cell + 10, s->w > 400 ? 400 : s->w, s->h > 400 ? 400 : s->h};
        if (s->w > 400 || s->h > 400) {
            float k = 400.0f / (s->w > s->h ? s->w : s->h);
            dst.w = (int)(s->w * k);
            dst.h = (int)(s->h * k);
        }
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(s, NULL, sheet, &dst);
        printf("%s: %dx%d\n", argv[i + 2], s->w, s->h);
        SDL_FreeSurface(s);
    }
    IMG_SavePNG(sheet, argv[1]);
    SDL_FreeSurface(sheet);
    IMG_Quit();
    SDL_Quit();
    return bad;
}
