#include "skyraid.h"

#include "host/dos.h"

namespace game {

void skyraid_main() { host::dos::exit(0); }

}  // namespace game
