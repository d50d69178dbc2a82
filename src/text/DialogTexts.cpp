/*
 * Supplies the texts of the small dialogs and the quit button, together with words that are
 * matched against other text instead of being shown. Each constant array is wrapped in a global
 * table that carries its own name and a layout. Bilingual items and script names are stored as
 * string pairs, so item n starts at string 2n, while the file dialog messages are single strings.
 * Display texts may be reworded in place, but the script names and the back keyword take part in
 * searches, so changing their spelling changes what is found.
 */
#include "src/text/DialogTexts.h"

namespace dialog_texts {

// Questions, answers and notices share one numbering, so a question box combines several items:
// the save question is 1, with its answers at 2 and 3.
constexpr const char* kMessageBoxTexts[] = {
    "Message",
    "Message", // 0
    "Save modifications?",
    "Sauvegarder les changements ?", // 1
    "Yes",
    "Oui", // 2
    "No",
    "Non", // 3
    "No Such File !",
    "Fichier inexistant !", // 4
    "OK",
    "OK", // 5
    "Do you want to reboot the Rudivuv?",
    "Voulez-vous redémarrer le Rudivuv ?", // 6
    "Load configuration?",
    "Charger une configuration ?", // 7
    "Save configuration?",
    "Sauvegarder une configuration ?", // 8
};

// The language names are themselves translated, so the French choice, item 2, reads "French" or
// "Français" depending on the current language.
constexpr const char* kLanguageDialogCaptions[] = {
    "Language Setup",
    "Configuration du language", // 0
    "English",
    "Anglais", // 1
    "French",
    "Français", // 2
    "OK",
    "OK", // 3
};

// Item 0 is the same in both columns, so the status variable answered from it has the same value
// in either language.
constexpr const char* kCommandLineDialogCaptions[] = {
    "Vurn",
    "Vurn", // 0
    "SUI command line parameters:",
    "Paramètres de ligne de commande du SUI", // 1
    "Close",
    "Fermer", // 2
};

constexpr const char* kRemoteDetectCaptions[] = {
    "Broadcast destination",
    "Destination d'émission", // 0
    "Remote test set detected",
    "Test set détecté", // 1
    "Detect",
    "Détecter", // 2
    "Select",
    "Sélectionner", // 3
    "Back",
    "Revenir", // 4
};

// Items 0 and 1 have equal words but different uses, title and choice; the two cancel entries, 3
// and 5, are likewise separate.
constexpr const char* kShutdownDialogCaptions[] = {
    "Shut down Test Set",
    "Arrêter le Test Set", // 0
    "Shut down Test Set",
    "Arrêter le Test Set", // 1
    "Restart Test Set",
    "Redémarrer le Test Set", // 2
    "Cancel",
    "Annuler", // 3
    "Ok",
    "Ok", // 4
    "Cancel",
    "Annuler", // 5
};

constexpr const char* kInstallDialogCaptions[] = {
    "Install Software",
    "Installation du logiciel", // 0
    "Accept Remote Download",
    "Accepter Téléchargement", // 1
    "Update",
    "Actualiser", // 2
    "Cancel",
    "Annuler", // 3
};

constexpr const char* kFirmwareUpdateCaptions[] = {
    "Firmware Update", "Firmware Update", // 0
    "Status",          "Etat",            // 1
    "Progress",        "Progress",        // 2
};

// The item decides what the user is told about quitting: 0 announces a shutdown of the unit, 1
// only leaving the program.
constexpr const char* kQuitButtonCaptions[] = {
    "Shutdown", "Fermer", // 0
    "Exit", "Quitter",    // 1
};

// The calibration state is the item number, and 0 is the good state. State 2 reads strings 4 and
// 5, the differing dates.
constexpr const char* kCalibrationStatus[] = {
    "Calibration done",           "Calibration done",                          // 0
    "Invalid calibration factor", "Facteur de calibration invalide",           // 1
    "Different calibration Date", "les Dates de calibration sont differentes", // 2
    "No time stamp available",    "No time stamp available",                   // 3
};

// Both columns must stay identical and untranslated, because script lines are searched for these
// exact names whatever the language. The leading dots of items 1 and 2 belong to the names.
constexpr const char* kInjectRateScriptNames[] = {
    "errorrategenerationvalue",
    "errorrategenerationvalue", // 0
    ".telecom.sonet.inject.error.continuous.rate",
    ".telecom.sonet.inject.error.continuous.rate", // 1
    ".telecom.sonetsdh.inject.tcm.error.continuous.rate",
    ".telecom.sonetsdh.inject.tcm.error.continuous.rate", // 2
};

// The caption is lower-cased and stripped of blanks before the comparison, so "Back" becomes
// "back" and matches; a capital or a blank in this word could never match.
constexpr const char* kBackKeyword[] = {
    "back", "back", // 0
};

// Messages follow the order of the dialog's message ids, so the item is the id minus the first id:
// the fourth id gives item 3, the file-exists notice. A message inserted in the middle would shift
// all later ids.
constexpr const char* kFileDialogMessages[] = {
    "File not found.",
    "Please verify that the path and file name are correct.",
    "The specified file connot be opened with the specific file type.",
    "This file already exists.",
    "Replace existing file?",
    "Invalid file name.",
    "This file is read-only, you must save to a different file name.",
};

} // namespace dialog_texts

constinit const TextTable g_strMessageBoxTexts{
    "g_strMessageBoxTexts", dialog_texts::kMessageBoxTexts, TextLayout::Bilingual};
constinit const TextTable g_strLanguageDialogCaptions{
    "g_strLanguageDialogCaptions", dialog_texts::kLanguageDialogCaptions, TextLayout::Bilingual};
constinit const TextTable g_strCommandLineDialogCaptions{"g_strCommandLineDialogCaptions",
                                                         dialog_texts::kCommandLineDialogCaptions,
                                                         TextLayout::Bilingual};
constinit const TextTable g_strRemoteDetectCaptions{
    "g_strRemoteDetectCaptions", dialog_texts::kRemoteDetectCaptions, TextLayout::Bilingual};
constinit const TextTable g_strShutdownDialogCaptions{
    "g_strShutdownDialogCaptions", dialog_texts::kShutdownDialogCaptions, TextLayout::Bilingual};
constinit const TextTable g_strInstallDialogCaptions{
    "g_strInstallDialogCaptions", dialog_texts::kInstallDialogCaptions, TextLayout::Bilingual};
constinit const TextTable g_strFirmwareUpdateCaptions{
    "g_strFirmwareUpdateCaptions", dialog_texts::kFirmwareUpdateCaptions, TextLayout::Bilingual};
constinit const TextTable g_strQuitButtonCaptions{
    "g_strQuitButtonCaptions", dialog_texts::kQuitButtonCaptions, TextLayout::Bilingual};
constinit const TextTable g_strCalibrationStatus{
    "g_strCalibrationStatus", dialog_texts::kCalibrationStatus, TextLayout::Bilingual};
// The names are stored in pairs like the bilingual texts but carry a layout of their own, which
// marks them as script names and not as captions.
constinit const TextTable g_strInjectRateScriptNames{
    "g_strInjectRateScriptNames", dialog_texts::kInjectRateScriptNames, TextLayout::ScriptName};
constinit const TextTable g_strBackKeyword{"g_strBackKeyword", dialog_texts::kBackKeyword,
                                           TextLayout::Bilingual};
constinit const TextTable g_strFileDialogMessages{
    "g_strFileDialogMessages", dialog_texts::kFileDialogMessages, TextLayout::MonoLingual};
