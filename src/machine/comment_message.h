#pragma once
// The notes that commentary mode adds to a run and a translation.

#include <string>

#include "machine/dialogs.h"
#include "machine/session.h"

namespace varpu {

// A note shown only in commentary mode. The closing key goes into lastKey.
void CommentMessage(Session& session, Dialogs& dialogs, const std::string& text);

}  // namespace varpu
