#pragma once
// The data layer's message boxes as the program shows them: the library box, on the GUI thread.

namespace app {

// Makes the GUI's box the message interface of every data layer of the process. A box with only
// an OK button asked from another thread is posted to the GUI thread and never holds the caller;
// a question is asked on the GUI thread only (from another thread it is answered No, unasked).
void InstallDataLayerMessages();

} // namespace app
