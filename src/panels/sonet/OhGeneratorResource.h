#pragma once
// Control ids of the overhead sequence generator panel (dialog 387). The buttons, the two combos
// and the recorder echo carry the ids the script dictionary files the sequencer's variables under,
// so the recorder finds a clicked control's variable; the echo (4362) stands for the trigger value
// and mask and holds the text of a line edit.

namespace oh_generator {

inline constexpr int IDD = 387;

inline constexpr int IDC_TITLE = 4700;
inline constexpr int IDC_PANEL_CONFIG = 4701;
inline constexpr int IDC_LIST = 4702;
inline constexpr int IDC_GENERATOR_GROUP = 4703;
inline constexpr int IDC_PLAY = 1221;
inline constexpr int IDC_STOP = 1018;
inline constexpr int IDC_REPEAT = 1004;
inline constexpr int IDC_FILE_GROUP = 4707;
inline constexpr int IDC_LOAD = 4708;
inline constexpr int IDC_SAVE = 4709;
inline constexpr int IDC_NEW = 1230;
inline constexpr int IDC_EDITING_GROUP = 4711;
inline constexpr int IDC_ADD = 1225;
inline constexpr int IDC_INSERT = 1227;
inline constexpr int IDC_EDIT = 1226;
inline constexpr int IDC_DELETE = 1224;
inline constexpr int IDC_BYTE_ID_LABEL = 4716;
inline constexpr int IDC_BYTE_ID = 1048;
inline constexpr int IDC_TRIGGER_GROUP = 4718;
inline constexpr int IDC_RULE_LABEL = 4719;
inline constexpr int IDC_RULE = 1052;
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
inline constexpr int IDC_ECHO = 4362;

} // namespace oh_generator
