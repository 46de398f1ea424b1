// The vka commands. Each takes the words after its name, writes its results to `out` and
// its notes (such as counts of changed pixels) to `err`, and returns the exit status; bad
// arguments throw UsageError, refused inputs and failed writes throw Failure.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vka {

// Runs a whole vka command line (`words` without the program name); prints failures as one
// line "vka: ..." on `err` and returns 0, 1 (refused or failed) or 2 (bad arguments).
int run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

// vka info FILE.VKA [--json]
int info_command(const std::vector<std::string>& words, std::ostream& out);
// vka export FILE.VKA OUT.gif|OUT.png|OUT-%02d.png [--scale N] [--transparent] [--columns N]
// [--json OUT.json]
int export_command(const std::vector<std::string>& words, std::ostream& out);
// vka import PICTURES... -o OUT.VKA [--palette FILE] [--delay MS] [--speed MS] [--loop|--once]
int import_command(const std::vector<std::string>& words, std::ostream& out);
// vka palette IN OUT [--format pal|gpl|jasc|act|hex]
int palette_command(const std::vector<std::string>& words, std::ostream& out);

}  // namespace vka
