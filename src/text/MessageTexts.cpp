/*
 * Provides the texts of the question box as one bilingual table, looked up by item number.
 */
#include "src/text/MessageTexts.h"

namespace {

// English precedes French in each pair; item 3 is entries 6 and 7, "No" and "Non". New texts go at
// the end to keep existing numbers valid.
constexpr const char* kMessage[] = {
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

} // namespace

constinit const TextTable g_astrMessage{"g_astrMessage", kMessage, TextLayout::Bilingual};
