// The jingle player: any bytes as orvantis.wav, played as the intro plays it on a present
// sound card. Whatever the header says, the player reads within the file, hands the card
// no more than one transfer's piece at a time, and closes the file.
#include <string>

#include "editor/sound/sound_blaster.h"
#include "editor/sound/wave_player.h"
#include "fuzz/fuzz_support.h"
#include "host/dos.h"
#include "host/test_machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static host::TestMachine machine(fuzz::options("\\VELKO\\"));
    fuzz::put_file("VELKO/FUZZ.WAV", data, size);
    try {
        editor::play_wave_file("FUZZ.WAV");
    } catch (const host::ProgramExit&) {
        fuzz::check(false, "an existing file never ends the program");
    }
    fuzz::check(machine->files.open_count() == 0, "the file is closed again");
    for (const auto& piece : machine->sound.played)
        fuzz::check(!piece.samples.empty() && piece.samples.size() <= editor::kMaxPieceBytes,
                    "every transfer plays 1..65000 bytes");
    // The card's record of what it played would otherwise grow with every input.
    machine->sound.played.clear();
    return 0;
}
