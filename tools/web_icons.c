/* web_icons: the installed page's icons, drawn from the window's icon (assets/sprites/ui/app_icon.svg) by the
 * rasteriser the game draws its pictures with (SDL_image), at build time:
 *   icon-192.png, icon-512.png            the icon as it is (the cat's face on its rounded plate);
 *   icon-maskable-512.png                 the face alone on the plate's colour to the edges, inside the middle
 *                                         circle of 80 % that a phone's launcher keeps whatever shape it cuts;
 *   apple-touch-icon.png (180)            the same full square, which iOS rounds itself.
 *   web_icons OUT_DIR app_icon.svg
 * The plate is the picture's first <rect>; its fill gives the colour. */
#include <SDL.h>
#include <SDL_image.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char *readAll(const char *path) {
    FILE *f = fopen(path, "rb");
    if (!f) return NULL;
    fseek(f, 0, SEEK_END);
    const long n = ftell(f);
    fseek(f, 0, SEEK_SET);
    char *text = n >= 0 ? malloc((size_t)n + 1) : NULL;
    if (text && fread(text, 1, (size_t)n, f) != (size_t)n) {
        free(text);
        text = NULL;
    }
    fclose(f);
    if (text) text[n] = '\0';
    return text;
}

static SDL_Surface *draw(const char *svg, int size) {
    SDL_Surface *s = IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(svg, (int)strlen(svg)), size, size);
    SDL_Surface *rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0) : NULL;
    SDL_FreeSurface(s);
    return rgba;
}

static int save(SDL_Surface *s, const char *dir, const char *name) {
    char path[4096];
    snprintf(path, sizeof path, "%s/%s", dir, name);
    if (!s || IMG_SavePNG(s, path) != 0) {
        fprintf(stderr, "web_icons: cannot write %s (%s)\n", path, SDL_GetError());
        return 1;
    }
    return 0;
}

/* The face on the plate's colour, as large as fits the launcher's circle: its drawn pixel farthest from the middle
 * of their box lies just inside it. */
static SDL_Surface *fullSquare(const char *face, Uint32 plate, int size) {
    SDL_Surface *probe = draw(face, size);
    if (!probe) return NULL;
    int x0 = size, y0 = size, x1 = -1, y1 = -1;
    for (int y = 0; y < size; ++y) {
        const Uint8 *row = (const Uint8 *)probe->pixels + y * probe->pitch;
        for (int x = 0; x < size; ++x) {
            if (row[4 * x + 3] < 16) continue;
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
            if (y < y0) y0 = y;
            if (y > y1) y1 = y;
        }
    }
    if (x1 < 0) {
        SDL_FreeSurface(probe);
        return NULL;
    }
    const double cx = (x0 + x1 + 1) / 2.0, cy = (y0 + y1 + 1) / 2.0;
    double reach = 1;
    for (int y = y0; y <= y1; ++y) {
        const Uint8 *row = (const Uint8 *)probe->pixels + y * probe->pitch;
        for (int x = x0; x <= x1; ++x)
            if (row[4 * x + 3] >= 16) reach = fmax(reach, hypot(x + 0.5 - cx, y + 0.5 - cy));
    }
    SDL_FreeSurface(probe);
    const double k = 0.38 * size / reach; /* a little inside the 40 % radius */
    const int drawn = (int)lround(size * k);
    SDL_Surface *art = draw(face, drawn);
    SDL_Surface *out = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!art || !out) {
        SDL_FreeSurface(art);
        SDL_FreeSurface(out);
        return NULL;
    }
    SDL_FillRect(out, NULL, SDL_MapRGBA(out->format, plate >> 16 & 255, plate >> 8 & 255, plate & 255, 255));
    SDL_SetSurfaceBlendMode(art, SDL_BLENDMODE_BLEND);
    SDL_Rect at = {(int)lround(size / 2.0 - k * cx), (int)lround(size / 2.0 - k * cy), drawn, drawn};
    SDL_BlitSurface(art, NULL, out, &at);
    SDL_FreeSurface(art);
    return out;
}

int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s OUT_DIR app_icon.svg\n", argv[0]);
        return 2;
    }
    char *svg = readAll(argv[2]);
    if (!svg) {
        fprintf(stderr, "web_icons: cannot read %s\n", argv[2]);
        return 1;
    }
    /* The plate: the first <rect …/>, and its fill. */
    char *rect = strstr(svg, "<rect");
    char *end = rect ? strstr(rect, "/>") : NULL;
    const char *fill = rect ? strstr(rect, "fill=\"#") : NULL;
    unsigned plate = 0;
    if (!end || !fill || fill > end || sscanf(fill + 7, "%6x", &plate) != 1) {
        fprintf(stderr, "web_icons: %s has no plate (a first <rect> with a fill colour)\n", argv[2]);
        return 1;
    }
    int bad = 0;
    const int sizes[] = {192, 512};
    for (int i = 0; i < 2; ++i) {
        char name[64];
        snprintf(name, sizeof name, "icon-%d.png", sizes[i]);
        SDL_Surface *s = draw(svg, sizes[i]);
        bad |= save(s, argv[1], name);
        SDL_FreeSurface(s);
    }
    memmove(rect, end + 2, strlen(end + 2) + 1); /* the face alone */
    const struct {
        const char *name;
        int size;
    } full[] = {{"icon-maskable-512.png", 512}, {"apple-touch-icon.png", 180}};
    for (int i = 0; i < 2; ++i) {
        SDL_Surface *s = fullSquare(svg, plate, full[i].size);
        bad |= save(s, argv[1], full[i].name);
        SDL_FreeSurface(s);
    }
    free(svg);
    return bad;
}
