/* The window library: SDL's functions in a table for the program, which loads this
   library only when it opens a window. */
#include "platform/sdl/sdl_library.h"

#ifdef VARPU_SDL_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>

static XErrorHandler next_x_error_handler;

/* SDL wakes its waiting event loop by sending an event to the window over a second
   display connection. A wakeup still on its way when the window is destroyed comes
   back as BadWindow, which Xlib's own handler would turn into exit(1) as SDL closes
   that connection; an event for a window that is gone is no fault. */
static int IgnoreEventsForGoneWindows(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return next_x_error_handler(display, error);
}

static void GuardDisplayErrors(void) {
  /* Set before SDL opens the display: SDL chains to this handler and restores it
     before it closes its connections, which is when a late error is read. */
  if (!next_x_error_handler) next_x_error_handler = XSetErrorHandler(IgnoreEventsForGoneWindows);
}
#else
static void GuardDisplayErrors(void) {}
#endif

#define VARPU_SDL_ADDRESS(name) &SDL_##name,
static const struct VarpuSdlFunctions kFunctions = {
    VARPU_SDL_TABLE_VERSION, sizeof(struct VarpuSdlFunctions), &GuardDisplayErrors,
    VARPU_SDL_FUNCTIONS(VARPU_SDL_ADDRESS)};

__attribute__((visibility("default"))) const struct VarpuSdlFunctions* varpu_sdl_functions(void) {
  return &kFunctions;
}
