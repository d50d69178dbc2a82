#pragma once
// Control ids of the overhead capture panel (dialog 108). The buttons, the two combos and the
// two recorder echoes carry the ids the script dictionary files the capture's variables under, so
// the recorder finds a clicked control's variable.

namespace oh_capture {

inline constexpr int IDD = 108;

inline constexpr int IDC_TITLE = 4800;
inline constexpr int IDC_PANEL_CONFIG = 4801;
inline constexpr int IDC_LIST = 4802;
inline constexpr int IDC_START = 1044;
inline constexpr int IDC_STOP = 1101;
inline constexpr int IDC_DEFAULT = 1102;
inline constexpr int IDC_BYTE_ID_LABEL = 4806;
inline constexpr int IDC_BYTE_ID = 1048;
inline constexpr int IDC_TRIGGER_GROUP = 4808;
inline constexpr int IDC_RULE_LABEL = 4809;
inline constexpr int IDC_RULE = 1052;
inline constexpr int IDC_VALUE_LABEL = 4811;
inline constexpr int IDC_VALUE = 4812;
inline constexpr int IDC_MASK_LABEL = 4813;
inline constexpr int IDC_MASK = 4814;
inline constexpr int IDC_STATUS_LABEL = 4815;
inline constexpr int IDC_STATUS = 4816;
inline constexpr int IDC_STATUS_INDICATOR = 4817;
// Never shown.
inline constexpr int IDC_UPDATE = 4818;
inline constexpr int IDC_VALUE_ECHO = 4362;
inline constexpr int IDC_MASK_ECHO = 4361;

} // namespace oh_capture
