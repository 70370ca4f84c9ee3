/* svg_sheet: rasterise SVG files with SDL_image (the same rasteriser the game uses) and lay them out on one
 * contact sheet PNG, so a drawing can be checked by eye. A tool for artists, not part of the game.
 *   cc tools/svg_sheet.c -o /tmp/svg_sheet $(sdl2-config --cflags --libs) -lSDL2_image
 *   /tmp/svg_sheet out.png a.svg b.svg ...      (each cell shows the picture at its own size, up to 400 px)
 *   /tmp/svg_sheet -cell 260 560 -cols 6 out.png a.png ...   (cells of that size, so many to a row) */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv) {
    int cellW = 420, cellH = 420, cols = 4;
    while (argc > 2 && argv[1][0] == '-') {
        if (strcmp(argv[1], "-cell") == 0 && argc > 4) {
            cellW = atoi(argv[2]);
            cellH = atoi(argv[3]);
            argv += 3;
            argc -= 3;
        } else if (strcmp(argv[1], "-cols") == 0 && argc > 3) {
            cols = atoi(argv[2]);
            argv += 2;
            argc -= 2;
        } else {
            break;
        }
    }
    if (argc < 3 || cellW < 30 || cellH < 30 || cols < 1) {
        fprintf(stderr, "usage: %s [-cell W H] [-cols N] out.png file.svg...\n", argv[0]);
        return 2;
    }
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    const int n = argc - 2, maxW = cellW - 20, maxH = cellH - 20;
    const int rows = (n + cols - 1) / cols;
    SDL_Surface *sheet = SDL_CreateRGBSurfaceWithFormat(0, cellW * cols, cellH * rows, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, NULL, SDL_MapRGBA(sheet->format, 236, 228, 214, 255));
    int bad = 0;
    for (int i = 0; i < n; ++i) {
        SDL_Surface *s = IMG_Load(argv[i + 2]);
        if (!s) {
            fprintf(stderr, "cannot load %s: %s\n", argv[i + 2], IMG_GetError());
            bad = 1;
            continue;
        }
        SDL_Rect dst = {(i % cols) * cellW + 10, (i / cols) * cellH + 10, s->w, s->h};
        if (s->w > maxW || s->h > maxH) {
            float kw = (float)maxW / s->w, kh = (float)maxH / s->h;
            float k = kw < kh ? kw : kh;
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
