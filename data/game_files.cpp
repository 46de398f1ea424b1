#include "generators.h"

namespace datagen {

bool write_game_files(const Output&) { return true; }

}  // namespace datagen
