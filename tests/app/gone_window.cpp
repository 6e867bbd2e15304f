/*
 * A failure before the event is sent ends the process with 10, 11 or 12, so a caller can tell a
 * broken setup from the result being tested.
 */
#include "app/gone_window.h"

#ifdef VARPU_WINDOW_LIBRARY
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstdlib>

#include "platform/sdl/sdl_library.h"

namespace varpu::app_testing {

void SendToAWindowAlreadyGone(const std::string& display) {
  void* library = ::dlopen(VARPU_WINDOW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!library) std::exit(10);
  auto* entry = reinterpret_cast<VarpuSdlEntry*>(::dlsym(library, VARPU_SDL_ENTRY));
  if (!entry) std::exit(11);
  entry()->GuardDisplayErrors();
  Display* x = XOpenDisplay(display.c_str());
  if (!x) std::exit(12);
  const Window gone = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(x, gone);
  XEvent wakeup{};
  wakeup.xclient.type = ClientMessage;
  wakeup.xclient.window = gone;
  wakeup.xclient.format = 8;
  // Xlib only queues this request, so the call returns before the server has found the window
  // missing.
  XSendEvent(x, gone, False, NoEventMask, &wakeup);
  XCloseDisplay(x);  // the error comes back here
  std::exit(0);
}

}  // namespace varpu::app_testing
#endif
