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

TEST(DialogTexts, FileDialogMessages) {
    texttest::ExpectCounts({
        {"g_strFileDialogMessages", &g_strFileDialogMessages, 7, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strFileDialogMessages, 0, "File not found.", "File not found."},
        {&g_strFileDialogMessages, 4, "Replace existing file?", "Replace existing file?"},
        {&g_strFileDialogMessages, 6,
         "This file is read-only, you must save to a different file name.",
         "This file is read-only, you must save to a different file name."},
    });
}

} // namespace dialog_texts_test
