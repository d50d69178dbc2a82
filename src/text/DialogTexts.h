#pragma once
// Captions of the small dialogs and the quit button, calibration states, and the macro engine's
// search words.

#include "src/text/TextTable.h"

// The title (item 0), questions, answers and notices of the program's own message box: save
// modifications, yes, no, no such file, OK, reboot the test set, load configuration, save
// configuration.
extern const TextTable g_strMessageBoxTexts;

// The captions of the language dialog: its title (item 0), the English and French choices (1, 2)
// and the OK button (3). The dialog re-reads them whenever the language changes.
extern const TextTable g_strLanguageDialogCaptions;

// The captions of the command-line help dialog: item 0 the maker's name (its first label), item 1
// the heading of the parameter list (its second label), item 2 the close button; the handler of one
// status variable of the macro engine answers item 0 as that variable's value.
extern const TextTable g_strCommandLineDialogCaptions;

// The captions of the remote test-set detection dialog: broadcast destination, remote test set
// detected, detect, select, back.
extern const TextTable g_strRemoteDetectCaptions;

// The captions of the shut-down dialog: its title and the shut-down choice (items 0, 1), the
// restart choice (2), and the cancel, OK and cancel buttons (3 to 5).
extern const TextTable g_strShutdownDialogCaptions;

// The captions of the software installation dialog: install software, accept remote download,
// update, cancel.
extern const TextTable g_strInstallDialogCaptions;

// The captions of the firmware update dialog and of the main window's firmware notice: title,
// status, progress.
extern const TextTable g_strFirmwareUpdateCaptions;

// The caption of the main window's quit button: item 0 when the connection does not mark remote use
// (quitting shuts the unit down), item 1 for remote use (quitting only ends the program).
extern const TextTable g_strQuitButtonCaptions;

// The calibration state of a board shown by the versions tab; item n is calibration state n: done,
// invalid calibration factor, different calibration dates, no time stamp.
extern const TextTable g_strCalibrationStatus;

// Script-name table of the error-injection rate variables: item 0 the name of the error-rate
// generation value, item 1 the name of the continuous SONET error-injection rate, item 2 the name
// of the continuous tandem-connection error-injection rate. The script tab searches script lines
// for these names when it builds and edits rate values, and the variable registrations name them.
extern const TextTable g_strInjectRateScriptNames;

// The word that the macro recorder looks for in the caption of a choice (lower-cased, blanks
// removed) to recognise a back entry.
extern const TextTable g_strBackKeyword;

// The file dialog's messages, from its first message id on: file not found, verify the path, wrong
// file type, file exists, replace it, invalid name, read-only file.
extern const TextTable g_strFileDialogMessages;
