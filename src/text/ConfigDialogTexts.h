#pragma once
// Texts of the configuration dialogs, the test-setup wizard, the test name and time setup dialogs
// and the information and user settings tabs.

#include "src/text/TextTable.h"

// Captions shared by the setup steps and configuration dialogs: the OUT, IN, INTERFACES, MUX/DEMUX
// and ANALYZERS column heads of the test diagram (items 0 to 4), the clear buttons (5, 6), the
// timing captions (7 to 10), and the Cancel, Default, Finish and Panel Configuration buttons (11 to
// 14). Each dialog sets the captions it shows from fixed items; the configuration dialogs take
// items 12 and 13 for their default and finish buttons.
extern const TextTable g_strConfigDialogCaptions;

// The two states of a switch setting (laser, loop-through and the like); item 0 is on, item 1 off,
// as the interface records code their loop-through byte (0 on, 1 off).
extern const TextTable g_strOnOff;

// The caption of the close button of the configuration dialogs and steps.
extern const TextTable g_strCloseCaption;

// The caption of the finish button of the test name dialog and of the last wizard step.
extern const TextTable g_strFinishCaption;

// The captions of the next, back and cancel buttons of the wizard steps and configuration dialogs.
// The French text of item 2 is spelt "Anuler".
extern const TextTable g_strWizardButtons;

// Titles and captions of the interface configuration dialogs: the dialog titles per interface (DS1,
// DS3, STS-1, OC-3, OC-12, OC-48, STM-1, STM-4, STM-16, OC-192, STM-64, the DS3, 45M, E3 and 34M
// reference inputs, STM-0e) and the captions of their fields (transmit output, receive termination,
// LBO, loop-through, signal power and frequency, the unit "ft", laser control for each wavelength).
// Each dialog reads its title and captions from fixed items; the text report prints the field
// captions in its interface sections.
extern const TextTable g_strInterfaceConfigCaptions;

// The titles of the DS1 and DS3 configuration dialogs in SDH naming, shown in place of items 0 and
// 1 of `g_strInterfaceConfigCaptions`. Item 1 keeps the doubled blank of its English text.
extern const TextTable g_strInterfaceConfigTitlesSdh;

// Titles and captions of the M13, STS-3 and VT1.5 multiplex configuration steps and of the E34
// multiplex step (items 21 and 22): framing, the timeslot in use, the content of the other
// timeslots, individual loop-through per tributary, tributary number, selected STS timeslot, the
// content of the other STS timeslots, loop-through per STS-1, mapping structure (sequential or
// group). The text report prints items 5, 8 and 9 in its multiplex sections.
extern const TextTable g_strMuxConfigCaptions;

// The content sent in the 34M timeslots of the E34 multiplex that carry no tributary under test;
// item n is content code n.
extern const TextTable g_strE34UnusedTimeslotContent;

// The content sent in the STS-1 timeslots of the OC-n multiplex steps that carry no tributary under
// test; item n is content code n. The text report prints it in its multiplex section.
extern const TextTable g_strOcnUnusedStsContent;

// The names of the external clock inputs on the test diagram, SONET wording; item n is input kind n
// (external clock, DS1 reference, E1 reference).
extern const TextTable g_strExtClockInputNames;

// The SDH-wording twin of `g_strExtClockInputNames`.
extern const TextTable g_strExtClockInputNamesSdh;

// The titles of the configuration dialog of the external clock input, by input kind, SONET wording.
extern const TextTable g_strExtClockConfigTitles;

// The SDH-wording twin of `g_strExtClockConfigTitles`.
extern const TextTable g_strExtClockConfigTitlesSdh;

// The titles of the steps of the test-setup wizard; the test diagram shows the title of the current
// step: item 0 interface rate, 1 OC-N rate, 2 STM-N rate, 3 STM-N/OC-N rate, 4 PDH multiplex rate,
// 5 PDH/DSN multiplex rate, 6 AU-N multiplex rate, 7 VC-N multiplex rate, 8 overhead processor, 9
// Ethernet interface port, 10 Ethernet analyzer, 11 analyzer choice, 12 analyzer or multiplex
// choice.
extern const TextTable g_strWizardStepTitles;

// The label of the one choice of the generic wizard choice step, by step kind: item n is the label
// of step kind n (0 to 29). Items 22 to 24 are empty texts (no label).
extern const TextTable g_strWizardChoiceLabels;

// Captions of the rate-selection wizard steps: the step title, the label of the choice, and the
// caption of the finish button (item 2).
extern const TextTable g_strRateStepCaptions;

// Captions of the Ethernet rate step: item 0 the speed, item 1 the test type.
extern const TextTable g_strEthernetRateStepCaptions;

// The title of the test name dialog.
extern const TextTable g_strTestNameTitle;

// The caption of the test name field of the test name dialog.
extern const TextTable g_strTestNameCaption;

// The title (item 0) and captions of the date and time setup dialog, in order: year, month, day,
// hour, minute, second, default, OK, cancel.
extern const TextTable g_strTimeSetupCaptions;

// Captions of the information, network and versions groups of the options and versions tabs:
// contact and unit fields, host name, automatic IP address, IP address, subnet mask, gateway, the
// versions of boot, application and user interface, the board list (board, version, serial number,
// board name, device), the LAN, workstation and management ports, unit name and location, the load,
// save, set-time and update buttons. Each tab reads fixed items; the options tab shows item 28 as
// the unit-name caption, and the text report prints item 4 before the unit location.
extern const TextTable g_strInformationCaptions;

// The options tab's messages for a management address field it cannot read: IP address, subnet
// mask, gateway.
extern const TextTable g_strAddressErrors;

// Captions of the user settings tab: the user option group, the default button behaviour, laser on
// upon test setup, the power-up option with its load-configuration and update buttons, the loading
// and saving of configurations (configuration, load, save), the time display options (type,
// format), the SONET STS-1 PRBS compatibility mode and the filling of the fixed stuff columns 30
// and 59.
extern const TextTable g_strUserOptionCaptions;
