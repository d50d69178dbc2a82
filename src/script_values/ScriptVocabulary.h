#pragma once
// The words of the script language: keywords the engine recognises and rewrites, input-kind words
// that choose an input dialog, and the value-word tables of the registered variables. They stand in
// users' script files, so each is written exactly as scripts spell it ("generator.framming" too).
// Single words are one-entry tables; the others keep the bilingual layout with the same word in
// both columns, so no reader depends on the language.

#include "src/text/TextTable.h"

namespace script_vocabulary {

// Control class words of the recorder.
extern const TextTable g_strClassEdit;
extern const TextTable g_strClassComboBox;
extern const TextTable g_strClassSliderCtrl;
extern const TextTable g_strClassTvkBttn;
extern const TextTable g_strClassCustomFlexgrid;
extern const TextTable g_strLock;

// Separators of a line and of a variable name.
extern const TextTable g_strEqual;
extern const TextTable g_strDot;

// Flow keywords.
extern const TextTable g_strForKeywords;
extern const TextTable g_strWhileKeywords;
extern const TextTable g_strConditionalKeywords;
extern const TextTable g_strJumpKeywords;
extern const TextTable g_strDelayLoopKeywords;
extern const TextTable g_strDelayScopes;

// Statement words.
extern const TextTable g_strVariableDefine;
extern const TextTable g_strVariableDefineLocal;
extern const TextTable g_strVariableDefineExtern;
extern const TextTable g_strVariableDefineGlobal;
extern const TextTable g_strEnvironmentVariableDeclare;
extern const TextTable g_strEnvironmentVariableSetValue;
extern const TextTable g_strFileOperationAppendString;
extern const TextTable g_strProcedureFunction;
extern const TextTable g_strRunTaskWords;
extern const TextTable g_strHexadecimal;
// Items: the define mark, an unread item, the name of a define without a name, the value of a
// define without a value, the template line of the script menu, and the start of the define input.
extern const TextTable g_strDefineWords;

// Old names and their replacements.
extern const TextTable g_strFramingRename;
extern const TextTable g_strAlarmGenerationValue;
extern const TextTable g_strAlarmGenerationType;
extern const TextTable g_strTimingSlipsEnable;
extern const TextTable g_strClockSlipsEnable;
extern const TextTable g_strAu4Rename;
extern const TextTable g_strLaserCheckWords;
extern const TextTable g_strTestPatternWord;
extern const TextTable g_strPrbsWords;
extern const TextTable g_strVt15Rename;
extern const TextTable g_strO181Rename;

// Recorder line completion words.
extern const TextTable g_strEqualOnOff;
extern const TextTable g_strEqualStartStop;
extern const TextTable g_strInterfaceOffOn;
extern const TextTable g_strLoggerWord;
// The send words are padded to 10 characters in the English column and to 17 in the French one; the
// padding never takes part in a match (values are stored and lines read without blanks).
extern const TextTable g_strFdlSendWords;

// PRM bit names, from bit 7 down.
extern const TextTable g_strPrmBitNames1;
extern const TextTable g_strPrmBitNames2;

// Input-kind words.
extern const TextTable g_strKeyboard;
extern const TextTable g_strKeyboard8Bit;
extern const TextTable g_strKeyboard32Bit;
extern const TextTable g_strKeyboardDecimalForTimeInput;
extern const TextTable g_strKeyboardForIpAddress;
extern const TextTable g_strKeyboardForMacAddress;
extern const TextTable g_strTextKeyboard;
extern const TextTable g_strBitSelector;
extern const TextTable g_strChooseFile;
extern const TextTable g_strChooseScript;
extern const TextTable g_strLoadConfigFile;
extern const TextTable g_strSaveNewTextFile;
extern const TextTable g_strSaveOldTextFile;
extern const TextTable g_strSelectTask;
extern const TextTable g_strVariablePlaceholder;
extern const TextTable g_strVariableOrChooseFile;
extern const TextTable g_strEnvironmentValueKinds;
extern const TextTable g_strTimeToken;

// Value-word tables.
extern const TextTable g_strOnOff;
extern const TextTable g_strOffOn;
extern const TextTable g_strOn;
extern const TextTable g_strStartStop;
extern const TextTable g_strStartStopTests;
extern const TextTable g_strOptionConfigNames;
extern const TextTable g_strLossPattern;

// Alarms on which a disruption time is measured, one table per rate.
extern const TextTable g_strDisruptionAlarmsSts1;
extern const TextTable g_strDisruptionAlarmsDs3;
extern const TextTable g_strDisruptionAlarmsOc3;
extern const TextTable g_strDisruptionAlarmsOc12;
extern const TextTable g_strDisruptionAlarmsOc48;
extern const TextTable g_strDisruptionAlarmsOc192;
extern const TextTable g_strDisruptionAlarmsE3;
extern const TextTable g_strDisruptionAlarmsStm0e;
extern const TextTable g_strDisruptionAlarmsStm1e;
extern const TextTable g_strDisruptionAlarmsStm1;
extern const TextTable g_strDisruptionAlarmsStm4;
extern const TextTable g_strDisruptionAlarmsStm16;
extern const TextTable g_strDisruptionAlarmsStm64;

// Script tab, script menu and selector words.
extern const TextTable g_strScriptFamilies;
extern const TextTable g_strTelecomInfix;
extern const TextTable g_strPmInfix;
extern const TextTable g_strDatacomUnitVariables;

} // namespace script_vocabulary
