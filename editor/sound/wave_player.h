// Playing a WAV file on the Sound Blaster in the background.
#pragma once

namespace editor {

// Plays the data chunk of a WAV file in the background. An unopenable file ends the program
// with status 0 and no message; without a card it returns at once.
void play_wave_file(const char* name);

}  // namespace editor
