// What the first frame of the game is measured against: a bare SDL window, drawn as the game draws, with one picture
// read from a PNG file, until it is closed.
//
// usage: bare_window PICTURE WIDTHxHEIGHT
#include <cstdio>
#include <vector>

#include <SDL.h>
#include <png.h>

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 3 || std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: bare_window PICTURE WIDTHxHEIGHT\n");
        return 2;
    }
    png_image picture{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&picture, argv[1])) return 1;
    picture.format = PNG_FORMAT_BGRA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(picture));
    if (!png_image_finish_read(&picture, nullptr, pixels.data(), 0, nullptr)) return 1;

    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC,
                                             static_cast<int>(picture.width), static_cast<int>(picture.height));
    SDL_UpdateTexture(texture, nullptr, pixels.data(), static_cast<int>(PNG_IMAGE_ROW_STRIDE(picture)));
    for (SDL_Event event{}; event.type != SDL_QUIT;) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        SDL_WaitEventTimeout(&event, 100);
    }
    SDL_Quit();
}
