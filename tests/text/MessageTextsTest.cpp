#include "src/text/MessageTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(MessageTexts, TableHasItsItemCount) {
    ExpectCounts({{"g_astrMessage", &g_astrMessage, 9, TextLayout::Bilingual}});
}

TEST(MessageTexts, Golden) {
    ExpectGolden({
        {&g_astrMessage, 0, "Message", "Message"},
        {&g_astrMessage, 1, "Save modifications?", "Sauvegarder les changements ?"},
        {&g_astrMessage, 2, "Yes", "Oui"},
        {&g_astrMessage, 3, "No", "Non"},
        {&g_astrMessage, 4, "No Such File !", "Fichier inexistant !"},
        {&g_astrMessage, 5, "OK", "OK"},
        {&g_astrMessage, 6, "Do you want to reboot the Rudivuv?",
         "Voulez-vous redémarrer le Rudivuv ?"},
        {&g_astrMessage, 7, "Load configuration?", "Charger une configuration ?"},
        {&g_astrMessage, 8, "Save configuration?", "Sauvegarder une configuration ?"},
    });
}
