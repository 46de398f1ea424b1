#include "test_machine.h"

#include <iostream>

#include "headless/headless_backend.h"
#include "headless/script.h"

namespace host {

namespace {

// The options a test machine runs with: headless, nothing mirrored to the terminal.
RunOptions headless(RunOptions options) {
    options.backend = BackendKind::headless;
    options.echoText = false;
    return options;
}

// The headless backend playing `scriptText`; without a script input polls never end the run.
std::unique_ptr<Backend> test_backend(const RunOptions& options, const std::string& scriptText) {
    Script script;
    std::string error;
    if (!parse_script(scriptText, script, error, options.scriptPlaces)) std::cerr << error << "\n";
    if (scriptText.empty()) script.endUs = INT64_MAX;
    return make_headless_backend(std::move(script), options.snapshotDir);
}

}  // namespace

TestMachine::TestMachine(RunOptions options, const std::string& scriptText)
    : scope_(headless(options), test_backend(options, scriptText)) {}

}  // namespace host
