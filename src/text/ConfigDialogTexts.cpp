/*
 * Supplies the words of the configuration dialogs, the test-setup wizard and the settings tabs.
 * The upper half holds constant string arrays; the lower half wraps each one in a global table
 * built from the table's own name, the array and a layout. In a bilingual array item n is the
 * string pair 2n and 2n+1, English first, and the trailing numbers count these pairs. Texts are
 * picked by fixed item number, so inserting, removing or reordering a pair changes what the later
 * numbers show.
 */
#include "src/text/ConfigDialogTexts.h"

namespace config_dialog_texts {

// Items 5 and 6 carry the same words but are separate entries, so a new wording for the clear
// buttons has to be entered in both. Where no French wording is given, as in items 8 and 9, the
// English text is repeated to keep the pair complete.
constexpr const char* kConfigDialogCaptions[] = {
    "OUT",
    "SORTIES", // 0
    "IN",
    "ENTREES", // 1
    "INTERFACES",
    "INTERFACES", // 2
    "MUX/DEMUX",
    "MUX/DEMUX", // 3
    "ANALYZERS",
    "ANALYZERS", // 4
    "Clear",
    "Effacer", // 5
    "Clear",
    "Effacer", // 6
    "Ext. Clock",
    "Horloge Ext.", // 7
    "Timing Configuration",
    "Timing Configuration", // 8
    "Drop System Clock",
    "Drop System Clock", // 9
    "System Clock Mode",
    "Mode de l'horloge du système", // 10
    "Cancel",
    "Annuler", // 11
    "Default",
    "Défaut", // 12
    "Finish",
    "Terminer", // 13
    "Panel Configuration",
    "Panneau de configuration", // 14
};

// The order is the reverse of a usual boolean: value 0 selects "On" and value 1 selects "Off". A
// true/false flag must therefore be inverted before it serves as the item number.
constexpr const char* kOnOff[] = {
    "On", "On",   // 0
    "Off", "Off", // 1
};

// A table of a single item still needs both strings, since the bilingual layout counts in pairs.
constexpr const char* kCloseCaption[] = {
    "Close", "Fermer", // 0
};

// The same words also stand in item 13 of the configuration dialog captions and item 2 of the rate
// step captions; each copy is independent, so a change here does not reach those.
constexpr const char* kFinishCaption[] = {
    "Finish", "Terminer", // 0
};

// Item 1 is the back button and lies between next and cancel, so the numbers do not follow a
// left-to-right order of back, next, cancel.
constexpr const char* kWizardButtons[] = {
    "Next",   "Suivant",   // 0
    "Back",   "Precedent", // 1
    "Cancel", "Anuler",    // 2
};

// Dialog titles and field captions are interleaved: titles are items 0 to 5, 14 to 22 and 27,
// while the field captions are 6 to 13 and 23 to 26. No formula leads from an interface to its
// title; STM-1, for example, is item 14, strings 28 and 29, although OC-3 is item 3. A new text
// belongs at the end, where it leaves the existing numbers alone.
constexpr const char* kInterfaceConfigCaptions[] = {
    "DS1 Interface Configuration",
    "Configuration de l'interface DS1", // 0
    "DS3 Interface Configuration",
    "Configuration de l'interface DS3", // 1
    "STS-1 Interface Configuration",
    "Configuration de l'interface STS-1", // 2
    "OC-3 Interface Configuration",
    "Configuration de l'interface OC-3", // 3
    "OC-12 Interface Configuration",
    "Configuration de l'interface OC-12", // 4
    "OC-48 Interface Configuration",
    "Configuration de l'interface OC-48", // 5
    "Tx Output",
    "Sortie Tx", // 6
    "Rx Termination",
    "Rx Termination", // 7
    "LBO",
    "LBO", // 8
    "LoopThrough",
    "Réalimentation", // 9
    "Signal Power",
    "Puissance du Signal", // 10
    "Signal Frequency",
    "Fréquence du Signal", // 11
    "ft",
    "Pi", // 12
    "Laser Control",
    "Contrôle du Laser", // 13
    "STM-1 Interface Configuration",
    "Configuration de l'interface STM-1", // 14
    "STM-4 Interface Configuration",
    "Configuration de l'interface STM4-", // 15
    "STM-16 Interface Configuration",
    "Configuration de l'interface STM-16", // 16
    "OC-192 Interface Configuration",
    "Configuration de l'interface OC-192", // 17
    "STM-64 Interface Configuration",
    "Configuration de l'interface STM-64", // 18
    "DS3 Ref. Interface Configuration",
    "Configuration de l'interface DS3 Ref.", // 19
    "45M Ref. Interface Configuration",
    "Configuration de l'interface 45M Ref.", // 20
    "E3 Ref. Interface Configuration",
    "Configuration de l'interface E3 Ref.", // 21
    "34M Ref. Interface Configuration",
    "Configuration de l'interface 34M Ref.", // 22
    "1310 nm Laser Control",
    "Contrôle du Laser 1310 nm", // 23
    "1550 nm Laser Control",
    "Contrôle du Laser 1550 nm", // 24
    "1310 nm Laser ON Upon Test Setup",
    "1310 nm Laser ON Upon Test Setup", // 25
    "1550 nm Laser ON Upon Test Setup",
    "1550 nm Laser ON Upon Test Setup", // 26
    "STM-0e Interface Configuration",
    "Configuration de l'interface STM-0e", // 27
};

// The two items keep the positions of the DS1 and DS3 titles in the general table, so the same
// item number works in either naming: 1 gives the DS3 title there and the 45M title here.
constexpr const char* kInterfaceConfigTitlesSdh[] = {
    "1.5M Interface Configuration", "Configuration de l'interface 1.5M", // 0
    "45M  Interface Configuration", "Configuration de l'interface 45M",  // 1
};

// The loop-through captions of the three STS-1 signals are consecutive, so signal k is item 10 +
// k: signal 2 is item 12, strings 24 and 25. The step titles are not all at the front; items 0 to
// 2 are titles, and the E34 title is item 21.
constexpr const char* kMuxConfigCaptions[] = {
    "M13 MUX Configuration",
    "Configuration du M13 MUX", // 0
    "STS-3 MUX Configuration",
    "Configuration du STS-3 MUX", // 1
    "VT1.5 MUX Configuration",
    "Configuration du VT1.5 MUX", // 2
    "Framing",
    "Trames", // 3
    "Used M13 Timeslot",
    "Used M13 Timeslot", // 4
    "Unused Timeslot Content",
    "Unused Timeslot Content", // 5
    "Individual DS1 LoopThrough",
    "Individual DS1 LoopThrough", // 6
    "DS1 Number",
    "DS1 Number", // 7
    "LoopThrough ",
    "LoopThrough", // 8
    "Selected STS Timeslot",
    "Selected STS Timeslot", // 9
    "Unused STS Content",
    "Unused STS Content", // 10
    "STS-1 #1 LoopThrough",
    "STS-1 #1 LoopThrough", // 11
    "STS-1 #2 LoopThrough",
    "STS-1 #2 LoopThrough", // 12
    "STS-1 #3 LoopThrough",
    "STS-1 #3 LoopThrough", // 13
    "Mapping Structure",
    "Mapping Structure", // 14
    "Sequential",
    "Sequentiel", // 15
    "Group",
    "Groupe", // 16
    "Used VT1.5 Timeslot",
    "Utiliser VT1.5 Timeslot", // 17
    "Individual VT1.5 LoopThrough",
    "Réalimentation Individuel du VT1.5", // 18
    "VT1.5 Number",
    "Numéro du VT1.5", // 19
    "Individual 1.5M LoopThrough",
    "Individual 1.5M LoopThrough", // 20
    "E34 MUX Configuration",
    "Configuration du E34 MUX", // 21
    "Used Timeslot",
    "Timeslot Utilisé", // 22
};

// The position of a pair is the content code itself, so code 2 reads strings 4 and 5, the
// duplicate of the used timeslot. Reordering the pairs would label a stored code with another
// content.
constexpr const char* kE34UnusedTimeslotContent[] = {
    "All Ones Unframed (AIS)",    "All Ones Unframed (AIS)",    // 0
    "All Zeros Unframed",         "All Zeros Unframed",         // 1
    "Duplicate of Used Timeslot", "Duplicate of Used Timeslot", // 2
};

// These codes differ from those of the E34 table: AIS is code 2 here but code 0 there, and the
// duplicate choice is 3 here but 2 there. A code must be looked up in the table of its own
// multiplex.
constexpr const char* kOcnUnusedStsContent[] = {
    "STS Unequipped",
    "STS Unequipped", // 0
    "Random Noise",
    "Random Noise", // 1
    "AIS",
    "AIS", // 2
    "Duplicate of Used STS",
    "Duplicate of Used STS", // 3
};

// The input kind is the item number in this table, its SDH twin and both title tables below, so a
// kind added or moved in one of the four has to be added or moved in all of them.
constexpr const char* kExtClockInputNames[] = {
    "Ext. Clock", "Horloge Ext.", // 0
    "DS1 Ref",    "DS1 Ref",      // 1
    "E1 Ref",     "E1 Ref",       // 2
};

// Only the reference inputs are named differently from the SONET table: kind 1 is "1.5M Ref"
// instead of "DS1 Ref", and kind 2 is "2M Ref" instead of "E1 Ref". Kind 0 repeats the same words.
constexpr const char* kExtClockInputNamesSdh[] = {
    "Ext. Clock", "Horloge Ext.", // 0
    "1.5M Ref",   "1.5M Ref",     // 1
    "2M Ref",     "2M Ref",       // 2
};

// Kind 2 reads strings 4 and 5, the E1 reference title, matching the input that the name table
// calls "E1 Ref".
constexpr const char* kExtClockConfigTitles[] = {
    "Ext. Clock Interface Configuration", "Configuration de l'interface Horloge Ext.", // 0
    "DS1 Ref. Interface Configuration",   "Configuration de l'interface DS1 Ref.",     // 1
    "E1 Ref. Interface Configuration",    "Configuration de l'interface E1 Ref.",      // 2
};

// Kind 2 gives the 2M reference title here, so a caller changes the wording by choosing the table
// and leaves the kind as it is.
constexpr const char* kExtClockConfigTitlesSdh[] = {
    "Ext. Clock Interface Configuration", "Configuration de l'interface Horloge Ext.", // 0
    "1.5M Ref. Interface Configuration",  "Configuration de l'interface 1.5M Ref.",    // 1
    "2M Ref. Interface Configuration",    "Configuration de l'interface 2M Ref.",      // 2
};

// These numbers are title numbers and not the step kinds that index the choice labels below: item
// 5 is the PDH/DSN multiplex title here, while label 5 is "AU-N MUX". The two tables also differ
// in length, with 13 titles against 30 labels.
constexpr const char* kWizardStepTitles[] = {
    "Interface Rate Selection",
    "Selection du taux PDH/DSN", // 0
    "OC-N Rate Selection",
    "Selection du taux OC-N", // 1
    "STM-N Rate Selection",
    "Selection du taux STM-N", // 2
    "STM-N/OC-N Rate Selection",
    "Selection du taux STM-N/OC-N", // 3
    "PDH MUX Rate Selection",
    "Selection du taux MUX PDH", // 4
    "PDH/DSN MUX Rate Selection",
    "Selection du taux MUX PDH/DSN", // 5
    "AU-N MUX Rate Selection",
    "Selection du taux MUX AU-N", // 6
    "VC-N MUX Rate Selection",
    "Selection du taux MUX VC-N", // 7
    "OH Processor Configuration",
    "OH Processor Configuration", // 8
    "Ethernet Interface Configuration Port",
    "Configuration du Ethernet Port", // 9
    "Ethernet Analyzer Configuration",
    "Configuration du Ethernet", // 10
    "Analyzer Selection",
    "Selection du Analyseur", // 11
    "Analyzer/MUX Selection",
    "Selection du Analyseur/MUX", // 12
};

// Repeated labels are deliberate entries, because the step kind indexes the table directly without
// a mapping in between. The empty pairs 22 to 24 hold their places so that kind 25 still falls on
// strings 50 and 51, "Rate" and "Taux". Merging equal labels or deleting the empty pairs would
// shift every later kind.
constexpr const char* kWizardChoiceLabels[] = {
    "Rate",
    "Taux", // 0
    "Rate",
    "Taux", // 1
    "Rate",
    "Taux", // 2
    "Rate",
    "Taux", // 3
    "Rate",
    "Taux", // 4
    "AU-N MUX",
    "AU-N MUX", // 5
    "PDH MUX",
    "PDH MUX", // 6
    "VC-N MUX",
    "VC-N MUX", // 7
    "Rate",
    "Taux", // 8
    "Rate",
    "Taux", // 9
    "Function",
    "Function", // 10
    "Interface",
    "Interface", // 11
    "Analyzer",
    "Analyseur", // 12
    "Analyzer",
    "Analyseur", // 13
    "Analyzer/MUX",
    "Analyseur/MUX", // 14
    "Analyzer/MUX",
    "Analyseur/MUX", // 15
    "Analyzer/MUX",
    "Analyseur/MUX", // 16
    "Analyzer/MUX",
    "Analyseur/MUX", // 17
    "Analyzer",
    "Analyseur", // 18
    "Analyzer",
    "Analyseur", // 19
    "Analyzer",
    "Analyseur", // 20
    "Analyzer",
    "Analyseur", // 21
    "",
    "", // 22
    "",
    "", // 23
    "",
    "", // 24
    "Rate",
    "Taux", // 25
    "Rate",
    "Taux", // 26
    "Rate",
    "Taux", // 27
    "Rate",
    "Taux", // 28
    "Rate",
    "Taux", // 29
};

// Three different roles share this table: a title, a field label and a button. The title repeats
// item 1 of the wizard step titles, so both places need the same edit when that wording changes.
constexpr const char* kRateStepCaptions[] = {
    "OC-N Rate Selection",
    "Selection du taux OC-N", // 0
    "Rate",
    "Taux", // 1
    "Finish",
    "Terminer", // 2
};

constexpr const char* kEthernetRateStepCaptions[] = {
    "Speed", "Vitesse",          // 0
    "Test Type", "Type de Test", // 1
};

// The title and the field caption of the dialog are separate tables, each read as item 0. Their
// French texts are the same, but the English ones differ.
constexpr const char* kTestNameTitle[] = {
    "Test Name Setup", "Nom du Test", // 0
};

constexpr const char* kTestNameCaption[] = {
    "Test Name", "Nom du Test", // 0
};

// Items 1 to 6 run from the largest unit to the smallest, year to second, between the title at 0
// and the buttons at 7 to 9. Item 5, the minute, is strings 10 and 11.
constexpr const char* kTimeSetupCaptions[] = {
    "Time Setup", "Configuration de l'horloge", // 0
    "Year",       "Année",                      // 1
    "Month",      "Mois",                       // 2
    "Day",        "Jour",                       // 3
    "Hour",       "Heure",                      // 4
    "Minute",     "Minute",                     // 5
    "Second",     "Seconde",                    // 6
    "Default",    "Défaut",                     // 7
    "OK",         "OK",                         // 8
    "Cancel",     "Annuler",                    // 9
};

// Several captions occur more than once under their own numbers: "Update" is items 7, 11 and 22,
// "Unit Location" 4 and 29, and "Unit Name" 28 and 30. Each use reads its own item, so a new
// wording must be repeated in every copy, and removing a copy would renumber the rest; item 22,
// for example, has to stay at strings 44 and 45.
constexpr const char* kInformationCaptions[] = {
    "Information",
    "Informations", // 0
    "Contact Name",
    "Nom du contact", // 1
    "Company",
    "Compagnie", // 2
    "Phone",
    "Téléphone", // 3
    "Unit Location",
    "Localisation de l'Unité", // 4
    "User Field",
    "Champ usager", // 5
    "Host Name",
    "Hôte", // 6
    "Update",
    "Actualiser", // 7
    "Obtain an IP address automatically",
    "Obtenir une adresse IP automatiquement", // 8
    "IP Address",
    "Adresse IP", // 9
    "Subnet Mask",
    "Subnet Mask", // 10
    "Update",
    "Actualiser", // 11
    "Versions",
    "Versions", // 12
    "Boot Version",
    "Version du Boot", // 13
    "Application Version",
    "Version du l'Application", // 14
    "SUI Version",
    "Version SUI", // 15
    "Load",
    "Ouvrir", // 16
    "Save",
    "Enregistrer", // 17
    "Set Time",
    "Horloge", // 18
    "Board",
    "Module", // 19
    "Version",
    "Version", // 20
    "Serial Number",
    "Numéro de série", // 21
    "Update",
    "Actualiser", // 22
    "Board Name",
    "Board Name", // 23
    "Device",
    "Device", // 24
    "LAN Port",
    "LAN Port", // 25
    "Workstation",
    "Poste de Travail", // 26
    "Management Port",
    "Management Port", // 27
    "Unit Name",
    "Non de l'Unité", // 28
    "Unit Location",
    "Localisation de l'Unité", // 29
    "Unit Name",
    "Nom de l'Unité", // 30
    "Gateway",
    "Gateway", // 31
    "Communication",
    "Communication", // 32
};

// Both columns hold the same English words, so the tab reads alike in either language. The second
// string of each pair is still required: without it, item 1 would start at the wrong string.
constexpr const char* kUserOptionCaptions[] = {
    "User Option",
    "User Option", // 0
    "Default Button Behavior",
    "Default Button Behavior", // 1
    "Laser ON Upon Test Setup",
    "Laser ON Upon Test Setup", // 2
    "Power-up Option",
    "Power-up Option", // 3
    "Load Configuration",
    "Load Configuration", // 4
    "Update",
    "Update", // 5
    "Loading and Saving Configuration",
    "Loading and Saving Configuration", // 6
    "Configuration",
    "Configuration", // 7
    "Load",
    "Load", // 8
    "Save",
    "Save", // 9
    "Time Display Options",
    "Time Display Options", // 10
    "Type",
    "Type", // 11
    "Format",
    "Format", // 12
    "SONET STS-1 PRBS Compatibility Mode",
    "SONET STS-1 PRBS Compatibility Mode", // 13
    "Fill Fixed Stuff Columns 30 and 59",
    "Fill Fixed Stuff Columns 30 and 59", // 14
};

// One string per message and no French column, so the index is the item number: 1 is the subnet
// mask message. The two leading line breaks and the blank are part of the text and push the
// message down where it is shown.
constexpr const char* kAddressErrors[] = {
    "\n\n Invalid IP Address.",
    "\n\n Invalid Subnet Mask.",
    "\n\n Invalid Gateway IP.",
};

} // namespace config_dialog_texts

// With constinit the build fails unless the table can be initialised at compile time, so it is
// ready before any dynamic initialiser in another file runs. The namespace-scope array it is built
// from lasts for the whole program.
constinit const TextTable g_strConfigDialogCaptions{
    "g_strConfigDialogCaptions", config_dialog_texts::kConfigDialogCaptions, TextLayout::Bilingual};
constinit const TextTable g_strOnOff{"g_strOnOff", config_dialog_texts::kOnOff,
                                     TextLayout::Bilingual};
constinit const TextTable g_strCloseCaption{"g_strCloseCaption", config_dialog_texts::kCloseCaption,
                                            TextLayout::Bilingual};
constinit const TextTable g_strFinishCaption{
    "g_strFinishCaption", config_dialog_texts::kFinishCaption, TextLayout::Bilingual};
constinit const TextTable g_strWizardButtons{
    "g_strWizardButtons", config_dialog_texts::kWizardButtons, TextLayout::Bilingual};
constinit const TextTable g_strInterfaceConfigCaptions{
    "g_strInterfaceConfigCaptions", config_dialog_texts::kInterfaceConfigCaptions,
    TextLayout::Bilingual};
// The SDH titles form a table of their own beside the general captions, so a caller has to choose
// between the two tables by naming.
constinit const TextTable g_strInterfaceConfigTitlesSdh{
    "g_strInterfaceConfigTitlesSdh", config_dialog_texts::kInterfaceConfigTitlesSdh,
    TextLayout::Bilingual};
constinit const TextTable g_strMuxConfigCaptions{
    "g_strMuxConfigCaptions", config_dialog_texts::kMuxConfigCaptions, TextLayout::Bilingual};
constinit const TextTable g_strE34UnusedTimeslotContent{
    "g_strE34UnusedTimeslotContent", config_dialog_texts::kE34UnusedTimeslotContent,
    TextLayout::Bilingual};
constinit const TextTable g_strOcnUnusedStsContent{
    "g_strOcnUnusedStsContent", config_dialog_texts::kOcnUnusedStsContent, TextLayout::Bilingual};
constinit const TextTable g_strExtClockInputNames{
    "g_strExtClockInputNames", config_dialog_texts::kExtClockInputNames, TextLayout::Bilingual};
constinit const TextTable g_strExtClockInputNamesSdh{"g_strExtClockInputNamesSdh",
                                                     config_dialog_texts::kExtClockInputNamesSdh,
                                                     TextLayout::Bilingual};
constinit const TextTable g_strExtClockConfigTitles{
    "g_strExtClockConfigTitles", config_dialog_texts::kExtClockConfigTitles, TextLayout::Bilingual};
constinit const TextTable g_strExtClockConfigTitlesSdh{
    "g_strExtClockConfigTitlesSdh", config_dialog_texts::kExtClockConfigTitlesSdh,
    TextLayout::Bilingual};
constinit const TextTable g_strWizardStepTitles{
    "g_strWizardStepTitles", config_dialog_texts::kWizardStepTitles, TextLayout::Bilingual};
constinit const TextTable g_strWizardChoiceLabels{
    "g_strWizardChoiceLabels", config_dialog_texts::kWizardChoiceLabels, TextLayout::Bilingual};
constinit const TextTable g_strRateStepCaptions{
    "g_strRateStepCaptions", config_dialog_texts::kRateStepCaptions, TextLayout::Bilingual};
constinit const TextTable g_strEthernetRateStepCaptions{
    "g_strEthernetRateStepCaptions", config_dialog_texts::kEthernetRateStepCaptions,
    TextLayout::Bilingual};
constinit const TextTable g_strTestNameTitle{
    "g_strTestNameTitle", config_dialog_texts::kTestNameTitle, TextLayout::Bilingual};
constinit const TextTable g_strTestNameCaption{
    "g_strTestNameCaption", config_dialog_texts::kTestNameCaption, TextLayout::Bilingual};
constinit const TextTable g_strTimeSetupCaptions{
    "g_strTimeSetupCaptions", config_dialog_texts::kTimeSetupCaptions, TextLayout::Bilingual};
constinit const TextTable g_strInformationCaptions{
    "g_strInformationCaptions", config_dialog_texts::kInformationCaptions, TextLayout::Bilingual};
constinit const TextTable g_strUserOptionCaptions{
    "g_strUserOptionCaptions", config_dialog_texts::kUserOptionCaptions, TextLayout::Bilingual};
// The layout must agree with the array: its three strings are three items, and an odd count could
// not be split into English and French pairs.
constinit const TextTable g_strAddressErrors{
    "g_strAddressErrors", config_dialog_texts::kAddressErrors, TextLayout::MonoLingual};
