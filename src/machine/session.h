#pragma once
// The state that every subsystem shares, owned by the one object main() creates.

#include "machine/machine_state.h"
#include "machine/settings.h"
#include "machine/source_store.h"

namespace varpu {

struct Session {
  Machine machine;
  SourceStore source;
  Settings settings;
  unsigned char lastKey = 0;  // the last character any key reader read
  bool reloadNeeded = false;  // a translation failed: the text no longer matches the file
};

}  // namespace varpu
