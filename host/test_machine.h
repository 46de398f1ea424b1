// A headless machine for tests that call device or program routines directly.
#pragma once

#include <string>

#include "current_record.h"
#include "machine.h"
#include "run.h"

namespace host {

// Builds a headless machine (virtual time, optional script) and makes it the running one
// for its lifetime. Input polls never end the run unless a script was given.
class TestMachine {
   public:
    explicit TestMachine(RunOptions options = {}, const std::string& script = "");
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;
    Machine& operator*() { return scope_.record(); }
    Machine* operator->() { return &scope_.record(); }

   private:
    RecordScope<Machine> scope_;
};

}  // namespace host
