#pragma once
// Screenshots: the shown page as a paletted PNG whose pixel values are the colour
// numbers and whose palette holds what each colour number displays as.

#include <string>

#include "platform/screen.h"

namespace varpu::platform {

// False with `error` set when the file cannot be written.
bool WriteScreenPng(const Screen& screen, const std::string& path, std::string& error);

}  // namespace varpu::platform
