#include "src/text/DialogTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace message_box_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(MessageBoxTexts, TableHasItsItemCount) {
    ExpectCounts({{"g_strMessageBoxTexts", &g_strMessageBoxTexts, 9, TextLayout::Bilingual}});
}

TEST(MessageBoxTexts, Golden) {
    ExpectGolden({
        {&g_strMessageBoxTexts, 0, "Message", "Message"},
        {&g_strMessageBoxTexts, 1, "Save modifications?", "Sauvegarder les changements ?"},
        {&g_strMessageBoxTexts, 2, "Yes", "Oui"},
        {&g_strMessageBoxTexts, 3, "No", "Non"},
        {&g_strMessageBoxTexts, 4, "No Such File !", "Fichier inexistant !"},
        {&g_strMessageBoxTexts, 5, "OK", "OK"},
        {&g_strMessageBoxTexts, 6, "Do you want to reboot the Rudivuv?",
         "Voulez-vous redémarrer le Rudivuv ?"},
        {&g_strMessageBoxTexts, 7, "Load configuration?", "Charger une configuration ?"},
        {&g_strMessageBoxTexts, 8, "Save configuration?", "Sauvegarder une configuration ?"},
    });
}

} // namespace message_box_texts_test
