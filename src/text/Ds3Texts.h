#pragma once
// Texts of the DS3 (45M) settings and of its far-end alarm and control (FEAC) channel, with the
// choice of the FEAC code table and the script recorder's FEAC words.
// Item n of a table of value names is the text of code n of the setting it names.

#include "src/text/TextTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern const TextTable g_strDs3RxTermination;
extern const TextTable g_strDs3Framing;
extern const TextTable g_strDs3TestPatterns;
extern const TextTable g_strDs3Lbo;
// Item n is the number n + 1.
extern const TextTable g_strDs3UserPatternNumbers;
// Every text blank-padded to nine characters.
extern const TextTable g_strDs3ErrorRatesPadded;
extern const TextTable g_strDs3ErrorRates;
// SONET wording, with its SDH twin.
extern const TextTable g_strDs3Alarms;
extern const TextTable g_strDs3AlarmsSdh;
extern const TextTable g_strDs3PowerModes;
extern const TextTable g_strDs3FeacBurstCounts;
// Items 0 to 3 in SONET naming, items 4 to 7 in SDH naming.
extern const TextTable g_strDs3FeacLoopbackCommands;
// Item n addresses DS1 channel n + 1; item 28 all channels.
extern const TextTable g_strDs3FeacChannels;
// The 32 FEAC code words, SONET wording, and the derived twins (SDH wording; DS3-only paths).
extern const TextTable g_strDs3FeacCodes;
extern const TextTable g_strDs3FeacCodesSdh;
extern const TextTable g_strDs3FeacCodesDs3Only;
extern const TextTable g_strDs3FeacCodesDs3OnlySdh;
// Script words of the recorder.
extern const TextTable g_strDs3FeacScriptActions;
extern const TextTable g_strDs3FeacScriptChannelWords;
extern const TextTable g_strDs3ErrorRateTypes;
extern const TextTable g_strDs3ManualErrorTypes;

// The FEAC code table that the FEAC page offers and names received codes by: without DS1 channels
// in the test path the four DS1 codes are user-defined codes.
const TextTable& Ds3FeacCodeTable(bool sdhNaming, bool hasDs1Channels);

// The six-bit FEAC code of an item (its binary digits in parentheses); -1 outside the table.
int Ds3FeacCodeBits(std::size_t item);

// The items the FEAC page offers, ended by kTextIdListEnd: every item in order, or, without DS1
// channels, items 0 to 8 and then the others in rising order of their codes.
std::vector<std::int32_t> Ds3FeacCodeIdList(bool hasDs1Channels);

// Script recorder: the value word of a recorded loop-back command ("deactivate" or "activate").
const char* Ds3FeacScriptAction(std::string_view commandText);

// Script recorder: the loop-back variable name with its generic channel part ("dsxchannelx") made
// concrete for the command: "ds3channel" for a DS3 command, "ds1channelx" for a DS1 command, or
// "ds1channel" and the selected channel's text (lower-cased) when a channel is selected.
std::string Ds3FeacScriptChannelName(std::string_view variableName, std::string_view commandText,
                                     std::string_view selectedChannel);
