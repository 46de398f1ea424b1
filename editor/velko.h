// The editor program.
#pragma once

namespace editor {

// The editor's main routine, from the machine checks to Quit; ends through dos::exit.
void velko_main();

// The editor's start, for velko_main and for runners that drive the whole editor: the
// machine checks, the configuration, the intro and the panel on the screen, in the state of
// the EditorScope (EditorStart::bare) open on this thread; run_main_loop() follows.
void start_velko();

}  // namespace editor
