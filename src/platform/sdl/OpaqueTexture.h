#pragma once

#include <SDL.h>

namespace lt {

// A texture every pixel of which is opaque, as marked when it was made: a copy of it at full
// alpha replaces what lies under it, so it needs no blending, and one over the whole canvas
// leaves nothing of the background to be seen.
class OpaqueTexture {
public:
    static void mark(SDL_Texture* texture) { SDL_SetTextureUserData(texture, &marker); }
    static bool is(SDL_Texture* texture) { return SDL_GetTextureUserData(texture) == &marker; }

private:
    static inline char marker = 0;
};

} // namespace lt
