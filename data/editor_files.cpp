#include "generators.h"

namespace datagen {

bool write_editor_files(const Output&) { return true; }

}  // namespace datagen
