#include "test_machine.h"

#include <iostream>

#include "headless/headless_backend.h"
#include "headless/script.h"

namespace host {

TestMachine::TestMachine(RunOptions options, const std::string& scriptText) {
    options.backend = BackendKind::headless;
    options.echoText = false;
    Script script;
    std::string error;
    if (!parse_script(scriptText, script, error)) std::cerr << error << "\n";
    if (scriptText.empty()) script.endUs = INT64_MAX;  // no script: polls never end the run
    machine_ = std::make_unique<Machine>(
        options, make_headless_backend(std::move(script), options.snapshotDir));
    set_machine(machine_.get());
}

TestMachine::~TestMachine() {
    set_machine(nullptr);
}

}  // namespace host
