#pragma once
// Texts of the program's small question box: its title (item 0), the questions, the Yes and No
// answers, the notice and its OK button.

#include "src/text/TextTable.h"

// Bilingual, 9 items: 0 title, 1 save modifications, 2 Yes, 3 No, 4 no such file, 5 OK,
// 6 reboot the test set, 7 load configuration, 8 save configuration.
extern const TextTable g_astrMessage;
