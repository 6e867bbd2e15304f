#pragma once
// Finds and loads the window library (the SDL functions of sdl_library.h): beside
// the executable, as in the build tree, or where `cmake --install` puts it.

#include <string>

struct VarpuSdlFunctions;

namespace varpu::platform {

// The SDL functions, or null with `error` saying, in Finnish, why the window cannot
// open. The library stays loaded until the program exits.
const VarpuSdlFunctions* LoadWindowLibrary(std::string& error);

// What the program can do without its window, to follow "Ilman ...": batch mode and
// the headless screen.
std::string WithoutWindowText();

}  // namespace varpu::platform
