#pragma once
// What a crash leaves beside the operator's files, dealt with at start-up.

#include <ctime>
#include <string>
#include <vector>

namespace app {

// Once the data folder is held: the leftovers of the program's own careful writes cut short by a
// crash or a kill (".NAME.tmp-XXXXXX"), in each folder of `folders` and the folders right below
// it, last changed before `before`, are removed. A script's leftover that holds lines while its
// script is empty or missing (a recording the crash ended) is kept instead, under the first free
// name "NAME.recovered.scp", "NAME.recovered-2.scp", ... beside it, which Load takes. A settings
// file's leftover is left to the settings tab, which takes a whole one the unit has confirmed.
// Answers the operator's message naming what was kept (empty when nothing was).
std::string TidyWriteLeftovers(const std::vector<std::string>& folders, std::time_t before);

} // namespace app
