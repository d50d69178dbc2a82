#include "src/script_values/ScriptVocabulary.h"

namespace script_vocabulary_cpp {

constexpr const char* kClassEdit[] = {"CEdit"};
constexpr const char* kClassComboBox[] = {"CComboBox"};
constexpr const char* kClassSliderCtrl[] = {"CSliderCtrl"};
constexpr const char* kClassTvkBttn[] = {"CTvkBttn"};
constexpr const char* kClassCustomFlexgrid[] = {"CCustomFlexgrid"};
constexpr const char* kLock[] = {"Lock"};
constexpr const char* kEqual[] = {"="};
constexpr const char* kDot[] = {"."};
constexpr const char* kForKeywords[] = {"for.begin", "for.begin", "for.end", "for.end"};
constexpr const char* kWhileKeywords[] = {"advancedfeature.while.begin",
                                          "advancedfeature.while.begin",
                                          "advancedfeature.while.end", "advancedfeature.while.end"};
constexpr const char* kConditionalKeywords[] = {
    "advancedfeature.conditional.begin", "advancedfeature.conditional.begin",
    "advancedfeature.conditional.end", "advancedfeature.conditional.end"};
constexpr const char* kJumpKeywords[] = {"advancedfeature.jump.goto", "advancedfeature.jump.goto",
                                         "advancedfeature.jump.label",
                                         "advancedfeature.jump.label"};
constexpr const char* kDelayLoopKeywords[] = {
    "delay.allnextline",          "delay.allnextline",        "advancedfeature.loop.begin",
    "advancedfeature.loop.begin", "advancedfeature.loop.end", "advancedfeature.loop.end"};
constexpr const char* kDelayScopes[] = {"allnextline", "allnextline", "onlynextline",
                                        "onlynextline"};
constexpr const char* kVariableDefine[] = {"advancedfeature.variabledefine",
                                           "advancedfeature.variabledefine"};
constexpr const char* kVariableDefineLocal[] = {"advancedfeature.variabledefine.local",
                                                "advancedfeature.variabledefine.local"};
constexpr const char* kVariableDefineExtern[] = {"advancedfeature.variabledefine.extern",
                                                 "advancedfeature.variabledefine.extern"};
constexpr const char* kVariableDefineGlobal[] = {"advancedfeature.variabledefine.global",
                                                 "advancedfeature.variabledefine.global"};
constexpr const char* kEnvironmentVariableDeclare[] = {
    "advancedfeature.environmentvariable.declare", "advancedfeature.environmentvariable.declare"};
constexpr const char* kEnvironmentVariableSetValue[] = {
    "advancedfeature.environmentvariable.[variable].setvalue",
    "advancedfeature.environmentvariable.[variable].setvalue"};
constexpr const char* kFileOperationAppendString[] = {"advancedfeature.fileoperation.appendstring",
                                                      "advancedfeature.fileoperation.appendstring"};
constexpr const char* kProcedureFunction[] = {
    "advancedfeature.procedure", "advancedfeature.procedure", "advancedfeature.function",
    "advancedfeature.function"};
constexpr const char* kRunTaskWords[] = {
    "advancedfeature.runtask.synch", "advancedfeature.runtask.synch",
    "advancedfeature.runtask.asynch", "advancedfeature.runtask.asynch"};
constexpr const char* kHexadecimal[] = {"hexadecimal", "hexadecimal"};
constexpr const char* kDefineWords[] = {
    "-define",   "-define",     "WRONG_DEFINE", "WRONG_DEFINE",           "%",
    "%",         "WRONG_VALUE", "WRONG_VALUE",  "-define %declare value", "-define %declare value",
    "-define %", "-define %"};
constexpr const char* kFramingRename[] = {"generator.framming", "generator.framming",
                                          "generator.framing", "generator.framing"};
constexpr const char* kAlarmGenerationValue[] = {".errorgeneration.alarmgenerationvalue",
                                                 ".errorgeneration.alarmgenerationvalue"};
constexpr const char* kAlarmGenerationType[] = {".errorgeneration.alarmgenerationtype",
                                                ".errorgeneration.alarmgenerationtype"};
constexpr const char* kTimingSlipsEnable[] = {".analyzer.timingslips.enable",
                                              ".analyzer.timingslips.enable"};
constexpr const char* kClockSlipsEnable[] = {".analyzer.clockslips.enable",
                                             ".analyzer.clockslips.enable"};
constexpr const char* kAu4Rename[] = {"au-4-1c", "au-4-1c", "au-4(c-4)", "au-4(c-4)"};
constexpr const char* kLaserCheckWords[] = {
    ".lasercheck=",     ".lasercheck=", ".1310lasercheck=", ".1310lasercheck=", ".1550lasercheck=",
    ".1550lasercheck=", ".oc192",       ".oc192",           ".stm64",           ".stm64"};
constexpr const char* kTestPatternWord[] = {".testpattern=", ".testpattern="};
constexpr const char* kPrbsWords[] = {"=prbs", "=prbs", "=2e", "=2e"};
constexpr const char* kVt15Rename[] = {"vt1.5", "vt15"};
constexpr const char* kO181Rename[] = {"o.181", "o,181"};
constexpr const char* kEqualOnOff[] = {"=on", "=on", "=off", "=off"};
constexpr const char* kEqualStartStop[] = {"=start", "=start", "=stop", "=stop"};
constexpr const char* kInterfaceOffOn[] = {"interface=off", "interface=off", "interface=on",
                                           "interface=on"};
constexpr const char* kLoggerWord[] = {"logger", "logger"};
constexpr const char* kFdlSendWords[] = {"startsend ",
                                         "startsend        ",
                                         "stopsend  ",
                                         "stopsend         ",
                                         "singlesend",
                                         "singlesend       ",
                                         "fdl.prmframe.add=",
                                         "fdl.prmframe.add=",
                                         "0",
                                         "0"};
constexpr const char* kPrmBitNames1[] = {"g3", "lv", "g4", "u1", "u2", "g5", "sl", "g6"};
constexpr const char* kPrmBitNames2[] = {"fe", "se", "lb", "g1", "r", "g2"};
constexpr const char* kKeyboard[] = {"keyboard", "keyboard"};
constexpr const char* kKeyboard8Bit[] = {"keyboard8bit", "keyboard8bit"};
constexpr const char* kKeyboard32Bit[] = {"keyboard32bit", "keyboard32bit"};
constexpr const char* kKeyboardDecimalForTimeInput[] = {"keyboarddecimalfortimeinput",
                                                        "keyboarddecimalfortimeinput"};
constexpr const char* kKeyboardForIpAddress[] = {"keyboardforipaddress", "keyboardforipaddress"};
constexpr const char* kKeyboardForMacAddress[] = {"keyboardformacaddress", "keyboardformacaddress"};
constexpr const char* kTextKeyboard[] = {"textkeyboard", "textkeyboard"};
constexpr const char* kBitSelector[] = {"bitselector", "bitselector"};
constexpr const char* kChooseFile[] = {"choosefile", "choosefile"};
constexpr const char* kChooseScript[] = {"choosescript", "choosescript"};
constexpr const char* kLoadConfigFile[] = {"loadconfigfile", "loadconfigfile"};
constexpr const char* kSaveNewTextFile[] = {"savenewtextfile", "savenewtextfile", "[variable]",
                                            "[variable]"};
constexpr const char* kSaveOldTextFile[] = {"saveoldtextfile", "saveoldtextfile", "[variable]",
                                            "[variable]"};
constexpr const char* kSelectTask[] = {"selecttask", "selecttask"};
constexpr const char* kVariablePlaceholder[] = {"[variable]", "[variable]"};
constexpr const char* kVariableOrChooseFile[] = {"[variable]", "[variable]", "choosefile",
                                                 "choosefile"};
constexpr const char* kEnvironmentValueKinds[] = {"textkeyboard", "textkeyboard", "choosefile",
                                                  "choosefile",   "timestamp",    "timestamp"};
constexpr const char* kTimeToken[] = {"timetoken", "timetoken"};
constexpr const char* kOnOff[] = {"on", "on", "off", "off"};
constexpr const char* kOffOn[] = {"off", "off", "on", "on"};
constexpr const char* kOn[] = {"on", "on"};
constexpr const char* kStartStop[] = {"start", "start", "stop", "stop"};
constexpr const char* kStartStopTests[] = {"start1", "start1", "start2", "start2",
                                           "stop1",  "stop1",  "stop2",  "stop2"};
constexpr const char* kOptionConfigNames[] = {
    "Factory", "Factory", "User Config", "User Config", "User #2",  "User #2", "User #3", "User #3",
    "User #4", "User #4", "User #5",     "User #5",     "User #6",  "User #6", "User #7", "User #7",
    "User #8", "User #8", "User #9",     "User #9",     "User #10", "User #10"};
constexpr const char* kLossPattern[] = {"loss", "loss", "pattern", "pattern"};
constexpr const char* kDisruptionAlarmsSts1[] = {
    "AIS-P",  "AIS-P",  "SONETPatternLoss", "SONETPatternLoss",
    "DS3AIS", "DS3AIS", "DS3PatternLoss",   "DS3PatternLoss"};
constexpr const char* kDisruptionAlarmsDs3[] = {"DS3AIS", "DS3AIS", "DS3PatternLoss",
                                                "DS3PatternLoss"};
constexpr const char* kDisruptionAlarmsOc3[] = {
    "AIS-P",           "AIS-P",          "AIS-L",
    "AIS-L",           "DS3AIS",         "DS3AIS",
    "DS3PatternLoss",  "DS3PatternLoss", "SONETPatternLoss",
    "SONETPatternLoss"};
constexpr const char* kDisruptionAlarmsOc12[] = {
    "AIS-P",           "AIS-P",          "AIS-L",
    "AIS-L",           "DS3AIS",         "DS3AIS",
    "DS3PatternLoss",  "DS3PatternLoss", "SONETPatternLoss",
    "SONETPatternLoss"};
constexpr const char* kDisruptionAlarmsOc48[] = {
    "AIS-P",           "AIS-P",          "AIS-L",
    "AIS-L",           "DS3AIS",         "DS3AIS",
    "DS3PatternLoss",  "DS3PatternLoss", "SONETPatternLoss",
    "SONETPatternLoss"};
constexpr const char* kDisruptionAlarmsOc192[] = {
    "AIS-P",           "AIS-P",          "AIS-L",
    "AIS-L",           "DS3AIS",         "DS3AIS",
    "DS3PatternLoss",  "DS3PatternLoss", "SONETPatternLoss",
    "SONETPatternLoss"};
constexpr const char* kDisruptionAlarmsE3[] = {"E3AIS", "E3AIS", "E3PatternLoss", "E3PatternLoss"};
constexpr const char* kDisruptionAlarmsStm0e[] = {
    "DS3AIS", "DS3AIS", "DS3PatternLoss", "DS3PatternLoss",
    "E3AIS",  "E3AIS",  "E3PatternLoss",  "E3PatternLoss",
    "AU-AIS", "AU-AIS", "SDHPatternLoss", "SDHPatternLoss"};
constexpr const char* kDisruptionAlarmsStm1e[] = {
    "MS-AIS",         "MS-AIS", "AU-AIS",        "AU-AIS",         "SDHPatternLoss",
    "SDHPatternLoss", "DS3AIS", "DS3AIS",        "DS3PatternLoss", "DS3PatternLoss",
    "E3AIS",          "E3AIS",  "E3PatternLoss", "E3PatternLoss"};
constexpr const char* kDisruptionAlarmsStm1[] = {
    "MS-AIS",         "MS-AIS", "AU-AIS",        "AU-AIS",         "SDHPatternLoss",
    "SDHPatternLoss", "DS3AIS", "DS3AIS",        "DS3PatternLoss", "DS3PatternLoss",
    "E3AIS",          "E3AIS",  "E3PatternLoss", "E3PatternLoss"};
constexpr const char* kDisruptionAlarmsStm4[] = {
    "MS-AIS",         "MS-AIS", "AU-AIS",        "AU-AIS",         "SDHPatternLoss",
    "SDHPatternLoss", "DS3AIS", "DS3AIS",        "DS3PatternLoss", "DS3PatternLoss",
    "E3AIS",          "E3AIS",  "E3PatternLoss", "E3PatternLoss"};
constexpr const char* kDisruptionAlarmsStm16[] = {
    "MS-AIS",         "MS-AIS", "AU-AIS",        "AU-AIS",         "SDHPatternLoss",
    "SDHPatternLoss", "DS3AIS", "DS3AIS",        "DS3PatternLoss", "DS3PatternLoss",
    "E3AIS",          "E3AIS",  "E3PatternLoss", "E3PatternLoss"};
constexpr const char* kDisruptionAlarmsStm64[] = {
    "MS-AIS",         "MS-AIS", "AU-AIS",        "AU-AIS",         "SDHPatternLoss",
    "SDHPatternLoss", "DS3AIS", "DS3AIS",        "DS3PatternLoss", "DS3PatternLoss",
    "E3AIS",          "E3AIS",  "E3PatternLoss", "E3PatternLoss"};
constexpr const char* kScriptFamilies[] = {"SONET", "SONET", "SDH", "SDH"};
constexpr const char* kTelecomInfix[] = {".telecom.", ".telecom."};
constexpr const char* kPmInfix[] = {".pm.", ".pm."};
constexpr const char* kDatacomUnitVariables[] = {
    "datacom.10-100.performance.throughput.testtime.value",
    "datacom.10-100.performance.throughput.testtime.value",
    "datacom.10-100.performance.throughput.testaccuracy.value",
    "datacom.10-100.performance.throughput.testaccuracy.value",
    "datacom.10-100.performance.frameloss.testtime.value",
    "datacom.10-100.performance.frameloss.testtime.value"};

} // namespace script_vocabulary_cpp

namespace script_vocabulary {

constinit const TextTable g_strClassEdit{"g_strClassEdit", script_vocabulary_cpp::kClassEdit,
                                         TextLayout::MonoLingual};
constinit const TextTable g_strClassComboBox{
    "g_strClassComboBox", script_vocabulary_cpp::kClassComboBox, TextLayout::MonoLingual};
constinit const TextTable g_strClassSliderCtrl{
    "g_strClassSliderCtrl", script_vocabulary_cpp::kClassSliderCtrl, TextLayout::MonoLingual};
constinit const TextTable g_strClassTvkBttn{
    "g_strClassTvkBttn", script_vocabulary_cpp::kClassTvkBttn, TextLayout::MonoLingual};
constinit const TextTable g_strClassCustomFlexgrid{"g_strClassCustomFlexgrid",
                                                   script_vocabulary_cpp::kClassCustomFlexgrid,
                                                   TextLayout::MonoLingual};
constinit const TextTable g_strLock{"g_strLock", script_vocabulary_cpp::kLock,
                                    TextLayout::MonoLingual};
constinit const TextTable g_strEqual{"g_strEqual", script_vocabulary_cpp::kEqual,
                                     TextLayout::MonoLingual};
constinit const TextTable g_strDot{"g_strDot", script_vocabulary_cpp::kDot,
                                   TextLayout::MonoLingual};
constinit const TextTable g_strForKeywords{"g_strForKeywords", script_vocabulary_cpp::kForKeywords,
                                           TextLayout::ScriptName};
constinit const TextTable g_strWhileKeywords{
    "g_strWhileKeywords", script_vocabulary_cpp::kWhileKeywords, TextLayout::ScriptName};
constinit const TextTable g_strConditionalKeywords{"g_strConditionalKeywords",
                                                   script_vocabulary_cpp::kConditionalKeywords,
                                                   TextLayout::ScriptName};
constinit const TextTable g_strJumpKeywords{
    "g_strJumpKeywords", script_vocabulary_cpp::kJumpKeywords, TextLayout::ScriptName};
constinit const TextTable g_strDelayLoopKeywords{
    "g_strDelayLoopKeywords", script_vocabulary_cpp::kDelayLoopKeywords, TextLayout::ScriptName};
constinit const TextTable g_strDelayScopes{"g_strDelayScopes", script_vocabulary_cpp::kDelayScopes,
                                           TextLayout::ScriptName};
constinit const TextTable g_strVariableDefine{
    "g_strVariableDefine", script_vocabulary_cpp::kVariableDefine, TextLayout::ScriptName};
constinit const TextTable g_strVariableDefineLocal{"g_strVariableDefineLocal",
                                                   script_vocabulary_cpp::kVariableDefineLocal,
                                                   TextLayout::ScriptName};
constinit const TextTable g_strVariableDefineExtern{"g_strVariableDefineExtern",
                                                    script_vocabulary_cpp::kVariableDefineExtern,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strVariableDefineGlobal{"g_strVariableDefineGlobal",
                                                    script_vocabulary_cpp::kVariableDefineGlobal,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strEnvironmentVariableDeclare{
    "g_strEnvironmentVariableDeclare", script_vocabulary_cpp::kEnvironmentVariableDeclare,
    TextLayout::ScriptName};
constinit const TextTable g_strEnvironmentVariableSetValue{
    "g_strEnvironmentVariableSetValue", script_vocabulary_cpp::kEnvironmentVariableSetValue,
    TextLayout::ScriptName};
constinit const TextTable g_strFileOperationAppendString{
    "g_strFileOperationAppendString", script_vocabulary_cpp::kFileOperationAppendString,
    TextLayout::ScriptName};
constinit const TextTable g_strProcedureFunction{
    "g_strProcedureFunction", script_vocabulary_cpp::kProcedureFunction, TextLayout::ScriptName};
constinit const TextTable g_strRunTaskWords{
    "g_strRunTaskWords", script_vocabulary_cpp::kRunTaskWords, TextLayout::ScriptName};
constinit const TextTable g_strHexadecimal{"g_strHexadecimal", script_vocabulary_cpp::kHexadecimal,
                                           TextLayout::ScriptName};
constinit const TextTable g_strDefineWords{"g_strDefineWords", script_vocabulary_cpp::kDefineWords,
                                           TextLayout::ScriptName};
constinit const TextTable g_strFramingRename{
    "g_strFramingRename", script_vocabulary_cpp::kFramingRename, TextLayout::ScriptName};
constinit const TextTable g_strAlarmGenerationValue{"g_strAlarmGenerationValue",
                                                    script_vocabulary_cpp::kAlarmGenerationValue,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strAlarmGenerationType{"g_strAlarmGenerationType",
                                                   script_vocabulary_cpp::kAlarmGenerationType,
                                                   TextLayout::ScriptName};
constinit const TextTable g_strTimingSlipsEnable{
    "g_strTimingSlipsEnable", script_vocabulary_cpp::kTimingSlipsEnable, TextLayout::ScriptName};
constinit const TextTable g_strClockSlipsEnable{
    "g_strClockSlipsEnable", script_vocabulary_cpp::kClockSlipsEnable, TextLayout::ScriptName};
constinit const TextTable g_strAu4Rename{"g_strAu4Rename", script_vocabulary_cpp::kAu4Rename,
                                         TextLayout::ScriptName};
constinit const TextTable g_strLaserCheckWords{
    "g_strLaserCheckWords", script_vocabulary_cpp::kLaserCheckWords, TextLayout::ScriptName};
constinit const TextTable g_strTestPatternWord{
    "g_strTestPatternWord", script_vocabulary_cpp::kTestPatternWord, TextLayout::ScriptName};
constinit const TextTable g_strPrbsWords{"g_strPrbsWords", script_vocabulary_cpp::kPrbsWords,
                                         TextLayout::ScriptName};
constinit const TextTable g_strVt15Rename{"g_strVt15Rename", script_vocabulary_cpp::kVt15Rename,
                                          TextLayout::MonoLingual};
constinit const TextTable g_strO181Rename{"g_strO181Rename", script_vocabulary_cpp::kO181Rename,
                                          TextLayout::MonoLingual};
constinit const TextTable g_strEqualOnOff{"g_strEqualOnOff", script_vocabulary_cpp::kEqualOnOff,
                                          TextLayout::ScriptName};
constinit const TextTable g_strEqualStartStop{
    "g_strEqualStartStop", script_vocabulary_cpp::kEqualStartStop, TextLayout::ScriptName};
constinit const TextTable g_strInterfaceOffOn{
    "g_strInterfaceOffOn", script_vocabulary_cpp::kInterfaceOffOn, TextLayout::ScriptName};
constinit const TextTable g_strLoggerWord{"g_strLoggerWord", script_vocabulary_cpp::kLoggerWord,
                                          TextLayout::ScriptName};
constinit const TextTable g_strFdlSendWords{
    "g_strFdlSendWords", script_vocabulary_cpp::kFdlSendWords, TextLayout::Bilingual};
constinit const TextTable g_strPrmBitNames1{
    "g_strPrmBitNames1", script_vocabulary_cpp::kPrmBitNames1, TextLayout::MonoLingual};
constinit const TextTable g_strPrmBitNames2{
    "g_strPrmBitNames2", script_vocabulary_cpp::kPrmBitNames2, TextLayout::MonoLingual};
constinit const TextTable g_strKeyboard{"g_strKeyboard", script_vocabulary_cpp::kKeyboard,
                                        TextLayout::ScriptName};
constinit const TextTable g_strKeyboard8Bit{
    "g_strKeyboard8Bit", script_vocabulary_cpp::kKeyboard8Bit, TextLayout::ScriptName};
constinit const TextTable g_strKeyboard32Bit{
    "g_strKeyboard32Bit", script_vocabulary_cpp::kKeyboard32Bit, TextLayout::ScriptName};
constinit const TextTable g_strKeyboardDecimalForTimeInput{
    "g_strKeyboardDecimalForTimeInput", script_vocabulary_cpp::kKeyboardDecimalForTimeInput,
    TextLayout::ScriptName};
constinit const TextTable g_strKeyboardForIpAddress{"g_strKeyboardForIpAddress",
                                                    script_vocabulary_cpp::kKeyboardForIpAddress,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strKeyboardForMacAddress{"g_strKeyboardForMacAddress",
                                                     script_vocabulary_cpp::kKeyboardForMacAddress,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strTextKeyboard{
    "g_strTextKeyboard", script_vocabulary_cpp::kTextKeyboard, TextLayout::ScriptName};
constinit const TextTable g_strBitSelector{"g_strBitSelector", script_vocabulary_cpp::kBitSelector,
                                           TextLayout::ScriptName};
constinit const TextTable g_strChooseFile{"g_strChooseFile", script_vocabulary_cpp::kChooseFile,
                                          TextLayout::ScriptName};
constinit const TextTable g_strChooseScript{
    "g_strChooseScript", script_vocabulary_cpp::kChooseScript, TextLayout::ScriptName};
constinit const TextTable g_strLoadConfigFile{
    "g_strLoadConfigFile", script_vocabulary_cpp::kLoadConfigFile, TextLayout::ScriptName};
constinit const TextTable g_strSaveNewTextFile{
    "g_strSaveNewTextFile", script_vocabulary_cpp::kSaveNewTextFile, TextLayout::ScriptName};
constinit const TextTable g_strSaveOldTextFile{
    "g_strSaveOldTextFile", script_vocabulary_cpp::kSaveOldTextFile, TextLayout::ScriptName};
constinit const TextTable g_strSelectTask{"g_strSelectTask", script_vocabulary_cpp::kSelectTask,
                                          TextLayout::ScriptName};
constinit const TextTable g_strVariablePlaceholder{"g_strVariablePlaceholder",
                                                   script_vocabulary_cpp::kVariablePlaceholder,
                                                   TextLayout::ScriptName};
constinit const TextTable g_strVariableOrChooseFile{"g_strVariableOrChooseFile",
                                                    script_vocabulary_cpp::kVariableOrChooseFile,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strEnvironmentValueKinds{"g_strEnvironmentValueKinds",
                                                     script_vocabulary_cpp::kEnvironmentValueKinds,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strTimeToken{"g_strTimeToken", script_vocabulary_cpp::kTimeToken,
                                         TextLayout::ScriptName};
constinit const TextTable g_strOnOff{"g_strOnOff", script_vocabulary_cpp::kOnOff,
                                     TextLayout::ScriptName};
constinit const TextTable g_strOffOn{"g_strOffOn", script_vocabulary_cpp::kOffOn,
                                     TextLayout::ScriptName};
constinit const TextTable g_strOn{"g_strOn", script_vocabulary_cpp::kOn, TextLayout::ScriptName};
constinit const TextTable g_strStartStop{"g_strStartStop", script_vocabulary_cpp::kStartStop,
                                         TextLayout::ScriptName};
constinit const TextTable g_strStartStopTests{
    "g_strStartStopTests", script_vocabulary_cpp::kStartStopTests, TextLayout::ScriptName};
constinit const TextTable g_strOptionConfigNames{
    "g_strOptionConfigNames", script_vocabulary_cpp::kOptionConfigNames, TextLayout::ScriptName};
constinit const TextTable g_strLossPattern{"g_strLossPattern", script_vocabulary_cpp::kLossPattern,
                                           TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsSts1{"g_strDisruptionAlarmsSts1",
                                                    script_vocabulary_cpp::kDisruptionAlarmsSts1,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsDs3{"g_strDisruptionAlarmsDs3",
                                                   script_vocabulary_cpp::kDisruptionAlarmsDs3,
                                                   TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsOc3{"g_strDisruptionAlarmsOc3",
                                                   script_vocabulary_cpp::kDisruptionAlarmsOc3,
                                                   TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsOc12{"g_strDisruptionAlarmsOc12",
                                                    script_vocabulary_cpp::kDisruptionAlarmsOc12,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsOc48{"g_strDisruptionAlarmsOc48",
                                                    script_vocabulary_cpp::kDisruptionAlarmsOc48,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsOc192{"g_strDisruptionAlarmsOc192",
                                                     script_vocabulary_cpp::kDisruptionAlarmsOc192,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsE3{
    "g_strDisruptionAlarmsE3", script_vocabulary_cpp::kDisruptionAlarmsE3, TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsStm0e{"g_strDisruptionAlarmsStm0e",
                                                     script_vocabulary_cpp::kDisruptionAlarmsStm0e,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsStm1e{"g_strDisruptionAlarmsStm1e",
                                                     script_vocabulary_cpp::kDisruptionAlarmsStm1e,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsStm1{"g_strDisruptionAlarmsStm1",
                                                    script_vocabulary_cpp::kDisruptionAlarmsStm1,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsStm4{"g_strDisruptionAlarmsStm4",
                                                    script_vocabulary_cpp::kDisruptionAlarmsStm4,
                                                    TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsStm16{"g_strDisruptionAlarmsStm16",
                                                     script_vocabulary_cpp::kDisruptionAlarmsStm16,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strDisruptionAlarmsStm64{"g_strDisruptionAlarmsStm64",
                                                     script_vocabulary_cpp::kDisruptionAlarmsStm64,
                                                     TextLayout::ScriptName};
constinit const TextTable g_strScriptFamilies{
    "g_strScriptFamilies", script_vocabulary_cpp::kScriptFamilies, TextLayout::ScriptName};
constinit const TextTable g_strTelecomInfix{
    "g_strTelecomInfix", script_vocabulary_cpp::kTelecomInfix, TextLayout::ScriptName};
constinit const TextTable g_strPmInfix{"g_strPmInfix", script_vocabulary_cpp::kPmInfix,
                                       TextLayout::ScriptName};
constinit const TextTable g_strDatacomUnitVariables{"g_strDatacomUnitVariables",
                                                    script_vocabulary_cpp::kDatacomUnitVariables,
                                                    TextLayout::ScriptName};

} // namespace script_vocabulary
