// The editor program.
#pragma once

// The editor's main routine, from the machine checks to Quit; ends through dos::exit.
void velko_main();
