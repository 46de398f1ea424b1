// A headless machine for tests that call device or program routines directly.
#pragma once

#include <memory>
#include <string>

#include "machine.h"
#include "run.h"

namespace host {

// Builds a headless machine (virtual time, optional script) and makes it the running one
// for its lifetime. Input polls never end the run unless a script was given.
class TestMachine {
   public:
    explicit TestMachine(RunOptions options = {}, const std::string& script = "");
    ~TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;
    Machine& operator*() { return *machine_; }
    Machine* operator->() { return machine_.get(); }

   private:
    std::unique_ptr<Machine> machine_;
};

}  // namespace host
