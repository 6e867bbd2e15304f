#pragma once
// The help-file pager on display page 1.

#include <string>

#include "platform/platform.h"

namespace varpu {

void ShowHelpFile(platform::Platform& platform, const std::string& name);

}  // namespace varpu
