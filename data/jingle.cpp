#include "generators.h"

namespace datagen {

bool write_jingle(const Output&) { return true; }

}  // namespace datagen
