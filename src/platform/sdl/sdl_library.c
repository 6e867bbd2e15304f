/* The window library: SDL's functions in a table for the program, which loads this
   library only when it opens a window. */
#include "platform/sdl/sdl_library.h"

#define VARPU_SDL_ADDRESS(name) &SDL_##name,
static const struct VarpuSdlFunctions kFunctions = {VARPU_SDL_TABLE_VERSION,
                                                    sizeof(struct VarpuSdlFunctions),
                                                    VARPU_SDL_FUNCTIONS(VARPU_SDL_ADDRESS)};

__attribute__((visibility("default"))) const struct VarpuSdlFunctions* varpu_sdl_functions(void) {
  return &kFunctions;
}
