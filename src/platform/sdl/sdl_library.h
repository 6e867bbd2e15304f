/* The SDL functions the window uses, as the window library hands them over. The
   library (varpu-sdl.so, from sdl_library.c) is the only part of the program
   linked with SDL, and the program maps it only when it opens a window, so that
   batch and headless runs start without SDL and its many libraries. This header
   is read as C by the library and as C++ by the program. */
#ifndef VARPU_PLATFORM_SDL_LIBRARY_H
#define VARPU_PLATFORM_SDL_LIBRARY_H

#include <SDL.h>

#ifdef __cplusplus
#define VARPU_TYPE_OF(expression) decltype(expression)
extern "C" {
#else
#define VARPU_TYPE_OF(expression) __typeof__(expression)
#endif

/* Each function the window calls, by its name without the SDL_ prefix. */
/* clang-format off */
#define VARPU_SDL_FUNCTIONS(F)                                                    \
  F(Init) F(Quit) F(GetError) F(GetCurrentVideoDriver)                            \
  F(SetHint) F(SetHintWithPriority) F(GetDisplayUsableBounds)                     \
  F(CreateWindow) F(DestroyWindow) F(GetWindowSize) F(SetWindowMinimumSize)       \
  F(ShowWindow) F(HideWindow) F(RaiseWindow) F(WarpMouseInWindow)                 \
  F(ShowCursor) F(StartTextInput)                                                 \
  F(CreateRenderer) F(DestroyRenderer) F(GetRendererOutputSize)                   \
  F(SetRenderDrawColor) F(RenderClear) F(RenderCopy) F(RenderPresent)             \
  F(CreateTexture) F(DestroyTexture) F(UpdateTexture)                             \
  F(PollEvent) F(WaitEventTimeout) F(HasEvent) F(GetTicks64)
/* clang-format on */

/* Changes whenever the table's layout does, so that a library from another build
   is refused rather than called wrongly. */
#define VARPU_SDL_TABLE_VERSION 3

/* NOLINTNEXTLINE(bugprone-macro-parentheses): a member name cannot be parenthesized */
#define VARPU_SDL_MEMBER(name) VARPU_TYPE_OF(&SDL_##name) name;
struct VarpuSdlFunctions {
  int version;
  int size; /* sizeof(struct VarpuSdlFunctions) in the library's build */
  /* Called before Init: keeps the display's harmless late errors from ending the
     program. */
  void (*GuardDisplayErrors)(void);
  VARPU_SDL_FUNCTIONS(VARPU_SDL_MEMBER)
};
#undef VARPU_SDL_MEMBER

/* The library's one exported function. */
#define VARPU_SDL_ENTRY "varpu_sdl_functions"
typedef const struct VarpuSdlFunctions* VarpuSdlEntry(void);
VarpuSdlEntry varpu_sdl_functions;

#ifdef __cplusplus
}
#endif

#endif
