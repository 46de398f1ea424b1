/*
 * Picks the command named by the first word of the command line, hands it the remaining words, and
 * turns the two kinds of error into exit codes. A UsageError gives kExitUsage and a Failure gives
 * kExitFailure; each is printed to `err` after "vka: ", while help goes to `out`.
 */
#include <string_view>

#include "tools/vka/commands.h"
#include "tools/vka/errors.h"

namespace vka {

namespace {

// Printed whole for 'vka help', '--help' or '-h'; the exit statuses it describes are the constants
// run returns.
constexpr std::string_view kHelp =
    R"(vka - animations of the velko editor (.VKA) to and from today's formats

Usage:
  vka info FILE.VKA [--json]
      Frame count, speed, loop, each frame's delay and the colour entries in use.

  vka export FILE.VKA OUT.gif [--scale N] [--transparent]
      An animated GIF. Each frame lasts its delay plus the speed, rounded to hundredths of a
      second (at least 2, the shortest browsers honour); it loops forever when the
      animation's loop is on and plays once when it is off. --transparent makes colour 0
      transparent; --scale N (1..16) enlarges every pixel to N x N.

  vka export FILE.VKA OUT.png [--scale N] [--transparent] [--columns N] [--json OUT.json]
      An indexed PNG sprite sheet (frames left to right in rows of N columns, one row by
      default) with the animation's 256 colours as the editor shows them. --json writes the
      sheet's JSON: each frame's x, y, w, h and duration in ms, the sheet's size and a frame
      tag for the animation.

  vka export FILE.VKA 'OUT-%02d.png' [--scale N] [--transparent]
      One PNG per frame, numbered from 1.

  vka import PICTURE... -o OUT.VKA [--palette FILE] [--delay MS] [--speed MS] [--loop|--once]
      Builds an animation from PNG and GIF files, in the order given: each picture is cut
      on a 28-pixel grid into frames, left to right, top to bottom (30 frames at most). A
      GIF keeps its frame durations (the delay is the duration less the speed); the files
      vka writes bring back their exact delays, speed and loop. Without --palette the
      pictures' own colours become entries 16..255 (240 at most); with one (.PAL, .VKA,
      .PCX, .gpl, JASC, .act, .hex) each colour takes the entry showing it, or else the
      nearest, and the changed pixels are counted. Transparent pixels and pixels of colour
      0 become 0. --delay and --speed (0..1000 ms) set every frame's delay and the speed.

  vka palette IN OUT [--format pal|gpl|jasc|act|hex]
      Converts a palette. IN is an editor palette (.PAL), an animation (.VKA), a 256-colour
      PCX picture (its colours as the editor imports them), a GIMP .gpl, a JASC-PAL, an .act
      or a .hex list. OUT's format comes from --format or its extension (.pal is the
      editor's). The exchange formats list all 256 entries as the editor shows them (0..15
      are its own colours); reading them back rounds each level to the nearest DAC value.

  vka --help
      This text.

Exit status: 0 done, 1 an input was refused or an output could not be written (nothing is
left half-written), 2 the command line was wrong.
)";

// Any word counts, not only the first, so 'vka export a.vka --help' prints the help too, and so
// does a file argument spelled '-h'.
bool asks_for_help(const std::vector<std::string>& words) {
    for (const std::string& word : words)
        if (word == "--help" || word == "-h") return true;
    return false;
}

}  // namespace

int run(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
    try {
        // An empty command line is reported like any other usage error.
        if (words.empty()) throw UsageError("no command given; 'vka --help' lists them");
        const std::string& command = words.front();
        // Help is checked before dispatch, so no command ever sees a --help or -h word.
        if (command == "help" || asks_for_help(words)) {
            out << kHelp;
            return kExitOk;
        }
        // Each command gets only the words after its name, so its own arguments start at index 0.
        const std::vector<std::string> rest(words.begin() + 1, words.end());
        if (command == "info") return info_command(rest, out);
        if (command == "export") return export_command(rest, out);
        if (command == "palette") return palette_command(rest, out);
        if (command == "import") return import_command(rest, out);
        // A name that matches no command is a usage error, not a failure.
        throw UsageError("unknown command '" + command + "'; 'vka --help' lists the commands");
    } catch (const UsageError& e) {
        err << "vka: " << e.what() << "\n";
        return kExitUsage;
    } catch (const Failure& e) {
        err << "vka: " << e.what() << "\n";
        return kExitFailure;
    }
}

}  // namespace vka
