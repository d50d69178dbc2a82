#pragma once
// Half-page panel titles, page and tab names, and the captions the panels share.

#include "src/text/TextTable.h"

// The title of each half-page panel, in SONET wording; item n is the panel of `HalfPageId` n (0 to
// 70). Each panel shows its own item as its title, the panel layout dialog lists the items as the
// choices for each half page, the main window shows the titles of the panels on show, and the text
// report prints them.
extern const TextTable g_strPanelTitles;

// The SDH-wording twin of `g_strPanelTitles`, item for item.
extern const TextTable g_strPanelTitlesSdh;

// The titles of the SONET analyzer, G.821 and pattern panels (items 6, 25 and 26 of
// `g_strPanelTitles`) in SDH naming, where `g_strPanelTitlesSdh` keeps the SONET texts for these
// three panels.
extern const TextTable g_strSdhAnalyzerTitles;

// The title of the SONET pattern analyzer panel in SDH naming, and the label of that section of the
// text report.
extern const TextTable g_strSdhPatternAnalyzerTitle;

// The titles of the gigabit Ethernet half-page panels; item 0 is the empty panel, items 1 to 10 the
// analyzer, packet-size, graph and BERT panels of ports 1 and 2. The one-page layout dialog offers
// them, and the Ethernet generator and analyzer panels show their own item.
extern const TextTable g_strEthernetPanelTitles;

// The captions of the main window's page selector buttons; item n is page kind n: 0 test setup,
// 1 Smart Mode, 2 telecom, 3 Ethernet, 4 logger, 5 tools, 6 ATM. The main window sets the captions
// whenever it updates the page buttons.
extern const TextTable g_strMainTabNames;

// Captions shared by the analyzer and measurement half pages (group frames, column titles and
// buttons: alarms, errors, seconds, count, rate, start, stop, reset, panel configuration) and the
// analyzer names; each panel sets the captions it shows from fixed items. Item 35 is what the main
// window's test-path titles show in place of the test pattern's name when the analyzer receives
// live traffic (its receive-live setting is on).
extern const TextTable g_strAnalyzerPanelCaptions;

// Captions shared by the generator half pages (titles, group frames and buttons: default, alarm
// generation, amount of errors, display modes, error-rate generation, user pattern, invert); each
// panel sets the captions it shows from fixed items.
extern const TextTable g_strGeneratorPanelCaptions;

// The captions of the four tabs of the ATM main page.
extern const TextTable g_strAtmTabNames;

// The captions of the five tabs of the datacom (Ethernet) page.
extern const TextTable g_strDatacomTabNames;

// The captions of the six tabs of the tools page.
extern const TextTable g_strToolsTabNames;
