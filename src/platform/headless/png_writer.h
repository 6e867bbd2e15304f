#pragma once
// Screenshots: the shown page as a paletted PNG whose pixel values are the colour
// numbers and whose palette holds what each colour number displays as.

#include <string>

#include "platform/screen.h"

namespace varpu::platform {

// Written as dumps are (ReplaceFileContents): whole or not at all, and never
// through a link, into a FIFO or over a device. False with `error` (UTF-8) set
// when the file cannot be written.
bool WriteScreenPng(const Screen& screen, const std::string& path, std::string& error);

}  // namespace varpu::platform
