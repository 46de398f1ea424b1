// Command-line arguments of one vka command: positional words, flags and valued options,
// each option declared by the command. Errors are UsageError with a one-line reason.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vka {

// One option a command accepts: its long name ("--scale"), an optional short name ("-o")
// and whether a value follows it.
struct OptionRule {
    std::string name;
    std::string shortName;
    bool takesValue = false;
};

// What parse_arguments found.
struct Arguments {
    std::vector<std::string> positional;
    std::set<std::string> flags;                // long names of the flags given
    std::map<std::string, std::string> values;  // long name to value of the valued options
};

// Splits `words` (the command line after the command's name) by `options`: "--name value",
// "--name=value" and the short name all work; "--" ends the options. Throws UsageError for
// an unknown option, a missing value or an option given twice.
Arguments parse_arguments(const std::vector<std::string>& words,
                          const std::vector<OptionRule>& options);

// The whole number given for valued option `name`, which must lie in lo..hi; nullopt when the
// option is absent. Throws UsageError naming the option and the range otherwise.
std::optional<int> number_option(const Arguments& args, const std::string& name, int lo, int hi);

// Throws UsageError unless `args` holds between `lo` and `hi` positional words; `what`
// describes them for the message ("an animation file").
void expect_positional(const Arguments& args, size_t lo, size_t hi, const std::string& what);

}  // namespace vka
