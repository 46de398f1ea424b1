#include "velko.h"

#include "host/dos.h"

void velko_main() {
    host::dos::print("ORVANTIS VELKO ver 1.13\n");
    host::dos::exit(0);
}
