#pragma once
// Control ids of the overhead sequence generator panel (dialog 387).

namespace oh_generator {

inline constexpr int IDD = 387;

inline constexpr int IDC_TITLE = 4700;
inline constexpr int IDC_PANEL_CONFIG = 4701;
inline constexpr int IDC_LIST = 4702;
inline constexpr int IDC_GENERATOR_GROUP = 4703;
inline constexpr int IDC_PLAY = 4704;
inline constexpr int IDC_STOP = 4705;
inline constexpr int IDC_REPEAT = 4706;
inline constexpr int IDC_FILE_GROUP = 4707;
inline constexpr int IDC_LOAD = 4708;
inline constexpr int IDC_SAVE = 4709;
inline constexpr int IDC_NEW = 4710;
inline constexpr int IDC_EDITING_GROUP = 4711;
inline constexpr int IDC_ADD = 4712;
inline constexpr int IDC_INSERT = 4713;
inline constexpr int IDC_EDIT = 4714;
inline constexpr int IDC_DELETE = 4715;
inline constexpr int IDC_BYTE_ID_LABEL = 4716;
inline constexpr int IDC_BYTE_ID = 4717;
inline constexpr int IDC_TRIGGER_GROUP = 4718;
inline constexpr int IDC_RULE_LABEL = 4719;
inline constexpr int IDC_RULE = 4720;
inline constexpr int IDC_VALUE_LABEL = 4721;
inline constexpr int IDC_VALUE = 4722;
inline constexpr int IDC_MASK_LABEL = 4723;
inline constexpr int IDC_MASK = 4724;
inline constexpr int IDC_STATUS_LABEL = 4725;
inline constexpr int IDC_STATUS = 4726;
inline constexpr int IDC_STATUS_INDICATOR = 4727;
inline constexpr int IDC_DEFAULT = 4728;
// Never shown.
inline constexpr int IDC_UPDATE = 4729;
inline constexpr int IDC_ECHO = 4730;

} // namespace oh_generator
