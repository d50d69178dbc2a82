#include "src/panels/sonet/SonetSdhLabels.h"

#include "src/text/SonetSdhAlarmTexts.h"

const char* SdhLayerLabel(int layer, int item) {
    static const TextTable* const kTables[] = {
        &g_strSdhRsErrorAlarmNames, &g_strSdhMsErrorAlarmNames, &g_strSdhHpErrorAlarmNames,
        &g_strSdhLpErrorAlarmNames};
    if (layer < 0 || layer > 3 || item < 0) {
        return "";
    }
    return kTables[layer]->Text(static_cast<std::size_t>(item));
}
