#include "generators.h"

namespace datagen {

bool write_samples(const Output&) { return true; }

}  // namespace datagen
