#pragma once
// Text for reports that other programs parse: JSON and XML both want valid UTF-8,
// and a file name on Linux may be any bytes.

#include <string>
#include <string_view>

namespace varpu::app {

// The text with every byte that does not begin a valid UTF-8 sequence replaced by
// U+FFFD, so that nothing of a name is lost silently and the report stays valid.
std::string ValidUtf8(std::string_view bytes);

}  // namespace varpu::app
