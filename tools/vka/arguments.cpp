/*
 * Turns a command's words into positional words, flags and option values, checked against the
 * options the command declares, and validates them afterwards. parse_arguments stores both flags
 * and values under each option's long name, so a short and a long spelling of one option count as
 * the same option. number_option and expect_positional then check what was found. Every rejection
 * is a UsageError with a one-line reason.
 */
#include "tools/vka/arguments.h"

#include <charconv>

#include "tools/vka/errors.h"

namespace vka {

namespace {

// Matches either spelling of an option. An empty shortName never matches, so an option without one
// is reached only by its long name.
const OptionRule* find_option(const std::vector<OptionRule>& options, const std::string& word) {
    for (const OptionRule& option : options)
        if (word == option.name || (!option.shortName.empty() && word == option.shortName))
            return &option;
    return nullptr;
}

}  // namespace

Arguments parse_arguments(const std::vector<std::string>& words,
                          const std::vector<OptionRule>& options) {
    Arguments args;
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" is a name (some tools read it as standard input; we do not, and say so
        // when the file cannot be opened), not an option.
        if (optionsEnded || word.size() < 2 || word[0] != '-') {
            args.positional.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = word;
        std::optional<std::string> inlineValue;
        // Only words starting with "--" split at '=': "--scale=3" gives name "--scale" and value
        // "3". "-o=x" is looked up whole and refused as unknown.
        if (const size_t eq = word.find('='); word.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = word.substr(0, eq);
            inlineValue = word.substr(eq + 1);
        }
        const OptionRule* option = find_option(options, name);
        if (!option) throw UsageError("unknown option '" + name + "'");
        // Duplicates are found by long name, so giving an option once by its short name and once
        // by its long name is refused as given twice.
        const bool seen = option->takesValue ? args.values.count(option->name) != 0
                                             : args.flags.count(option->name) != 0;
        if (seen) throw UsageError("option " + option->name + " is given twice");
        if (!option->takesValue) {
            if (inlineValue) throw UsageError("option " + option->name + " takes no value");
            args.flags.insert(option->name);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 >= words.size())
                throw UsageError("option " + option->name + " needs a value");
            // The next word is taken as the value even when it starts with '-', so "--delay -5"
            // passes "-5" on.
            inlineValue = words[++i];
        }
        args.values[option->name] = *inlineValue;
    }
    return args;
}

std::optional<int> number_option(const Arguments& args, const std::string& name, int lo, int hi) {
    const auto it = args.values.find(name);
    if (it == args.values.end()) return std::nullopt;
    const std::string& text = it->second;
    int value = 0;
    // from_chars must consume the whole text. "12x", " 3", "+3", an empty value from "--scale="
    // and numbers too large for int all fail, as does any value outside lo..hi.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        throw UsageError(name + " wants a whole number from " + std::to_string(lo) + " to " +
                         std::to_string(hi) + ", not '" + text + "'");
    return value;
}

void expect_positional(const Arguments& args, size_t lo, size_t hi, const std::string& what) {
    if (args.positional.size() < lo) throw UsageError("missing " + what);
    // The message names the first surplus word: with hi 2 and three words, that is the third.
    if (args.positional.size() > hi)
        throw UsageError("unexpected argument '" + args.positional[hi] + "'");
}

}  // namespace vka
