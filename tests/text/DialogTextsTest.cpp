#include "src/text/DialogTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace dialog_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(DialogTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strMessageBoxTexts", &g_strMessageBoxTexts, 9, TextLayout::Bilingual},
        {"g_strLanguageDialogCaptions", &g_strLanguageDialogCaptions, 4, TextLayout::Bilingual},
        {"g_strCommandLineDialogCaptions", &g_strCommandLineDialogCaptions, 3,
         TextLayout::Bilingual},
        {"g_strRemoteDetectCaptions", &g_strRemoteDetectCaptions, 5, TextLayout::Bilingual},
        {"g_strShutdownDialogCaptions", &g_strShutdownDialogCaptions, 6, TextLayout::Bilingual},
        {"g_strInstallDialogCaptions", &g_strInstallDialogCaptions, 4, TextLayout::Bilingual},
        {"g_strFirmwareUpdateCaptions", &g_strFirmwareUpdateCaptions, 3, TextLayout::Bilingual},
        {"g_strQuitButtonCaptions", &g_strQuitButtonCaptions, 2, TextLayout::Bilingual},
        {"g_strCalibrationStatus", &g_strCalibrationStatus, 4, TextLayout::Bilingual},
        {"g_strInjectRateScriptNames", &g_strInjectRateScriptNames, 3, TextLayout::ScriptName},
        {"g_strBackKeyword", &g_strBackKeyword, 1, TextLayout::Bilingual},
    });
}

TEST(DialogTexts, Golden) {
    ExpectGolden({
        {&g_strMessageBoxTexts, 6, "Do you want to reboot the Rudivuv?",
         "Voulez-vous redémarrer le Rudivuv ?"},
        {&g_strCommandLineDialogCaptions, 0, "Vurn", "Vurn"},
        {&g_strInjectRateScriptNames, 0, "errorrategenerationvalue", "errorrategenerationvalue"},
        {&g_strInjectRateScriptNames, 1, ".telecom.sonet.inject.error.continuous.rate",
         ".telecom.sonet.inject.error.continuous.rate"},
        {&g_strInjectRateScriptNames, 2, ".telecom.sonetsdh.inject.tcm.error.continuous.rate",
         ".telecom.sonetsdh.inject.tcm.error.continuous.rate"},
        {&g_strQuitButtonCaptions, 0, "Shutdown", "Fermer"},
        {&g_strQuitButtonCaptions, 1, "Exit", "Quitter"},
        {&g_strBackKeyword, 0, "back", "back"},
    });
}

} // namespace dialog_texts_test
