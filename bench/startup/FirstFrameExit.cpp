// Loaded before SDL into a program under the start-up bench: the program ends the moment its
// first frame has been shown, so the time from its start to its end is its time to that frame.
#include <SDL.h>

#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    _exit(0);
}
