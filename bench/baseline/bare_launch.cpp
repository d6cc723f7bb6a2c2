// bare_launch.cpp: the yardstick for the game's launch time: a program that does only what any
// SDL program must to show a picture offscreen: start SDL, make a surface and a software
// renderer, load one PNG, draw it once, and quit.
//   vobi_bare_launch PICTURE.png
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vobi_bare_launch PICTURE.png\n");
    return 2;
  }
  if (SDL_Init(0) != 0) return 3;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 1368, 912, 32, SDL_PIXELFORMAT_XRGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  SDL_Surface* picture = IMG_Load(argv[1]);
  SDL_Texture* texture =
      renderer && picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
  const int code = texture ? 0 : 1;
  if (texture) {
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
  }
  if (picture) SDL_FreeSurface(picture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
  IMG_Quit();
  SDL_Quit();
  return code;
}
