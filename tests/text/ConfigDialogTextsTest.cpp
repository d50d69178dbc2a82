#include "src/text/ConfigDialogTexts.h"

#include "tests/text/TextTableExpectations.h"

#include <gtest/gtest.h>

namespace config_dialog_texts_test {

using texttest::ExpectCounts;
using texttest::ExpectGolden;

TEST(ConfigDialogTexts, EveryTableHasItsItemCount) {
    ExpectCounts({
        {"g_strConfigDialogCaptions", &g_strConfigDialogCaptions, 15, TextLayout::Bilingual},
        {"g_strOnOff", &g_strOnOff, 2, TextLayout::Bilingual},
        {"g_strCloseCaption", &g_strCloseCaption, 1, TextLayout::Bilingual},
        {"g_strFinishCaption", &g_strFinishCaption, 1, TextLayout::Bilingual},
        {"g_strWizardButtons", &g_strWizardButtons, 3, TextLayout::Bilingual},
        {"g_strInterfaceConfigCaptions", &g_strInterfaceConfigCaptions, 28, TextLayout::Bilingual},
        {"g_strInterfaceConfigTitlesSdh", &g_strInterfaceConfigTitlesSdh, 2, TextLayout::Bilingual},
        {"g_strMuxConfigCaptions", &g_strMuxConfigCaptions, 23, TextLayout::Bilingual},
        {"g_strE34UnusedTimeslotContent", &g_strE34UnusedTimeslotContent, 3, TextLayout::Bilingual},
        {"g_strOcnUnusedStsContent", &g_strOcnUnusedStsContent, 4, TextLayout::Bilingual},
        {"g_strExtClockInputNames", &g_strExtClockInputNames, 3, TextLayout::Bilingual},
        {"g_strExtClockInputNamesSdh", &g_strExtClockInputNamesSdh, 3, TextLayout::Bilingual},
        {"g_strExtClockConfigTitles", &g_strExtClockConfigTitles, 3, TextLayout::Bilingual},
        {"g_strExtClockConfigTitlesSdh", &g_strExtClockConfigTitlesSdh, 3, TextLayout::Bilingual},
        {"g_strWizardStepTitles", &g_strWizardStepTitles, 13, TextLayout::Bilingual},
        {"g_strWizardChoiceLabels", &g_strWizardChoiceLabels, 30, TextLayout::Bilingual},
        {"g_strRateStepCaptions", &g_strRateStepCaptions, 3, TextLayout::Bilingual},
        {"g_strEthernetRateStepCaptions", &g_strEthernetRateStepCaptions, 2, TextLayout::Bilingual},
        {"g_strTestNameTitle", &g_strTestNameTitle, 1, TextLayout::Bilingual},
        {"g_strTestNameCaption", &g_strTestNameCaption, 1, TextLayout::Bilingual},
        {"g_strTimeSetupCaptions", &g_strTimeSetupCaptions, 10, TextLayout::Bilingual},
        {"g_strInformationCaptions", &g_strInformationCaptions, 33, TextLayout::Bilingual},
        {"g_strUserOptionCaptions", &g_strUserOptionCaptions, 15, TextLayout::Bilingual},
    });
}

TEST(ConfigDialogTexts, Golden) {
    ExpectGolden({
        {&g_strWizardChoiceLabels, 5, "AU-N MUX", "AU-N MUX"},
        {&g_strWizardChoiceLabels, 22, "", ""},
        {&g_strWizardChoiceLabels, 23, "", ""},
        {&g_strWizardChoiceLabels, 24, "", ""},
        {&g_strWizardChoiceLabels, 25, "Rate", "Taux"},
        {&g_strWizardButtons, 2, "Cancel", "Anuler"},
        {&g_strConfigDialogCaptions, 11, "Cancel", "Annuler"},
        {&g_strTimeSetupCaptions, 9, "Cancel", "Annuler"},
        {&g_strInterfaceConfigTitlesSdh, 1, "45M  Interface Configuration",
         "Configuration de l'interface 45M"},
        {&g_strInterfaceConfigCaptions, 15, "STM-4 Interface Configuration",
         "Configuration de l'interface STM4-"},
        {&g_strMuxConfigCaptions, 8, "LoopThrough ", "LoopThrough"},
        {&g_strOnOff, 0, "On", "On"},
        {&g_strOnOff, 1, "Off", "Off"},
    });
}

TEST(ConfigDialogTexts, AddressErrors) {
    texttest::ExpectCounts({
        {"g_strAddressErrors", &g_strAddressErrors, 3, TextLayout::MonoLingual},
    });
    texttest::ExpectGolden({
        {&g_strAddressErrors, 0, "\n\n Invalid IP Address.", "\n\n Invalid IP Address."},
        {&g_strAddressErrors, 2, "\n\n Invalid Gateway IP.", "\n\n Invalid Gateway IP."},
    });
}

} // namespace config_dialog_texts_test
