// The browser backend: a canvas on a web page, its pointer and keys, Web Audio, and a drive
// kept in the browser's persistent storage. Only in the WebAssembly build.
#pragma once

#include <memory>
#include <string>

#include "../backend.h"
#include "../run.h"

namespace host {

// Takes over the page's canvas (set up by the page script, see web_host.js); on failure
// returns nullptr with a one-line reason in `error`.
std::unique_ptr<Backend> make_web_backend(const RunOptions& options, std::string& error);

}  // namespace host
