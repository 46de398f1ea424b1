// The headless backend: virtual time, scripted input, snapshots, a recording sound card.
#pragma once

#include <memory>
#include <string>

#include "../backend.h"
#include "script.h"

namespace host {

// Builds a headless backend that plays `script`; snapshots go under `snapshotDir`.
std::unique_ptr<Backend> make_headless_backend(Script script, std::string snapshotDir);

}  // namespace host
