// One pattern for per-run state: a scope object makes a fresh record current on this thread
// for its lifetime, and a checked accessor reaches it. The machine, the editor's state and the
// game's state all use it, so every run starts from a clean record and tests can run a program
// many times in one process (each test thread has its own current records).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

namespace host {

// The record of type `Record` that is current on this thread, if any.
template <class Record>
class CurrentRecord {
   public:
    // The current record; prints "no <what> is running" and aborts when no scope is open.
    static Record& get(const char* what) {
        if (!current_) {
            std::fprintf(stderr, "no %s is running\n", what);
            std::abort();
        }
        return *current_;
    }
    // The current record, or nullptr when no scope is open.
    static Record* get_if() { return current_; }

   private:
    template <class>
    friend class RecordScope;
    static inline thread_local Record* current_ = nullptr;
};

// Owns a freshly built `Record` and makes it current on this thread while the scope lives;
// whatever was current before becomes current again when the scope ends (scopes nest).
template <class Record>
class RecordScope {
   public:
    // Builds the record from `args` and makes it current.
    template <class... Args>
    explicit RecordScope(Args&&... args)
        : record_(std::make_unique<Record>(std::forward<Args>(args)...)),
          previous_(CurrentRecord<Record>::current_) {
        CurrentRecord<Record>::current_ = record_.get();
    }
    // Makes the previous record current again, then destroys this one.
    ~RecordScope() {
        CurrentRecord<Record>::current_ = previous_;
        record_.reset();
    }
    RecordScope(const RecordScope&) = delete;
    RecordScope& operator=(const RecordScope&) = delete;

    // The record this scope owns.
    Record& record() { return *record_; }

   private:
    std::unique_ptr<Record> record_;
    Record* previous_;
};

}  // namespace host
