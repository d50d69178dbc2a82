#pragma once
// Records of the Ethernet (datacom) family. Two heads occur: the telecom head (size word at 0,
// the version word further in or at 4) and the object head (version word at 0, size word at 2).

#include "src/opcodes/records/Record.h"

// Telecom head.

#define SUI_INTERFACE_SETUP(F, A)                                                                  \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, InterfaceMode, 4, 0)                                                                   \
    F(BYTE, RemoteTestAllowed, 5, 0)                                                               \
    F(BYTE, InterfaceKind1, 6, 0)                                                                  \
    A(BYTE, MacAddress1, 7, 6, 0)                                                                  \
    F(DWORD, IpAddress1, 13, 0)                                                                    \
    F(DWORD, SubnetMask1, 17, 0)                                                                   \
    F(DWORD, Speed1, 21, 0)                                                                        \
    F(BYTE, Duplex1, 25, 0)                                                                        \
    F(BYTE, InterfaceKind2, 26, 0)                                                                 \
    A(BYTE, MacAddress2, 27, 6, 0)                                                                 \
    F(DWORD, IpAddress2, 33, 0)                                                                    \
    F(DWORD, SubnetMask2, 37, 0)                                                                   \
    F(DWORD, Speed2, 41, 0)                                                                        \
    F(BYTE, Duplex2, 45, 0)                                                                        \
    F(WORD, version, 46, 0)                                                                        \
    A(BYTE, bytes48, 48, 2, 0)                                                                     \
    F(BYTE, VlanEnable1, 50, 0)                                                                    \
    F(WORD, VlanId1, 51, 0)                                                                        \
    F(BYTE, VlanUserPriority1, 53, 0)                                                              \
    F(BYTE, VlanEnable2, 54, 0)                                                                    \
    F(WORD, VlanId2, 55, 0)                                                                        \
    F(BYTE, VlanUserPriority2, 57, 0)                                                              \
    F(BYTE, AutoNegotiation1, 58, 0)                                                               \
    F(BYTE, AutoNegotiation2, 59, 0)                                                               \
    F(BYTE, GatewayEnable1, 60, 0)                                                                 \
    F(DWORD, DefaultGateway1, 61, 0)                                                               \
    F(BYTE, GatewayEnable2, 65, 0)                                                                 \
    F(DWORD, DefaultGateway2, 66, 0)
SUI_RECORD(INTERFACE_SETUP, SUI_INTERFACE_SETUP, 70, 46, 3, 0, 40)

// The working settings of the RFC 2544 and BERT link tests: direction per interface mode, far
// end, frame sizes, the run code, and each test kind's own settings.
#define SUI_LINK_PERFORM(F, A)                                                                     \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, byte4, 4, 0)                                                                           \
    A(BYTE, TestDirection, 5, 3, 0)                                                                \
    A(BYTE, DestinationMac, 8, 6, 0)                                                               \
    F(DWORD, DestinationIp, 14, 0)                                                                 \
    F(DWORD, DestinationSubnetMask, 18, 0)                                                         \
    F(DWORD, DestinationGateway, 22, 0)                                                            \
    F(DWORD, FrameSizeMode, 26, 0)                                                                 \
    F(DWORD, ConstantFrameSize, 30, 0)                                                             \
    A(DWORD, words34, 34, 4, 0)                                                                    \
    A(DWORD, UserFrameSizes, 50, 7, 0)                                                             \
    F(DWORD, FrameSizeCount, 78, 0)                                                                \
    F(BYTE, LinkTestRunning, 82, 0)                                                                \
    F(DWORD, ThruAccuracyUnit, 83, 0)                                                              \
    F(DWORD, ThruTestTimeUnit, 87, 0)                                                              \
    F(DWORD, ThruTestTime, 91, 0)                                                                  \
    F(DWORD, ThruAccuracy, 95, 0)                                                                  \
    F(DWORD, ThruAcceptableErrors, 99, 0)                                                          \
    F(DWORD, ThruVerifications, 103, 0)                                                            \
    A(DWORD, LatencyUtilization, 107, 7, 0)                                                        \
    F(DWORD, LatencyBurstTime, 135, 0)                                                             \
    F(DWORD, LatencyTrials, 139, 0)                                                                \
    F(DWORD, BurstAccuracyUnit, 143, 0)                                                            \
    F(DWORD, BurstAccuracy, 147, 0)                                                                \
    F(DWORD, BurstMaxTime, 151, 0)                                                                 \
    F(DWORD, BurstTrials, 155, 0)                                                                  \
    F(DWORD, BurstAcceptableErrors, 159, 0)                                                        \
    F(BYTE, byte163, 163, 0)                                                                       \
    F(BYTE, FrameLossGranularity, 164, 0)                                                          \
    F(BYTE, FrameLossTestTimeUnit, 165, 0)                                                         \
    F(DWORD, FrameLossTestTime, 166, 0)                                                            \
    F(DWORD, FrameLossAcceptableErrors, 170, 0)                                                    \
    F(BYTE, FrameLossVerifications, 174, 0)                                                        \
    F(DWORD, BertTestTime, 175, 0)                                                                 \
    F(BYTE, BertContinuous, 179, 0)                                                                \
    F(BYTE, BertPattern, 180, 0)                                                                   \
    F(BYTE, BertErrorInjection, 181, 0)                                                            \
    F(DWORD, BertErrorRate, 182, 0)                                                                \
    F(WORD, word186, 186, 0)                                                                       \
    F(WORD, version, 188, 0)
SUI_RECORD(LINK_PERFORM, SUI_LINK_PERFORM, 190, 188, 1, 0, 41)

// The head the five RFC 2544 results share.
#define SUI_LINK_RESULT_HEAD(F, A)                                                                 \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, byte4, 4, 0)                                                                           \
    F(DWORD, FrameSize, 5, 0)                                                                      \
    A(DWORD, words9, 9, 2, 0)                                                                      \
    F(BYTE, FrameSizeIndex, 17, 0)                                                                 \
    F(BYTE, byte18, 18, 0)                                                                         \
    F(DWORD, LineRate, 19, 0)                                                                      \
    F(BYTE, PortIndex, 23, 0)                                                                      \
    F(DWORD, word24, 24, 0)                                                                        \
    F(BYTE, DirectionValid, 28, 0)

#define SUI_THRU_LINK_RESULT(F, A)                                                                 \
    SUI_LINK_RESULT_HEAD(F, A)                                                                     \
    F(DWORD, DirectionRate, 29, 0)                                                                 \
    F(DWORD, DirectionFrameRate, 33, 0)                                                            \
    F(BYTE, DirectionValidB, 37, 0)                                                                \
    F(DWORD, DirectionRateB, 38, 0)                                                                \
    F(DWORD, DirectionFrameRateB, 42, 0)                                                           \
    F(WORD, version, 46, 0)
SUI_RECORD(THRU_LINK_RESULT, SUI_THRU_LINK_RESULT, 48, 46, 1, 0, 106)

#define SUI_BURST_LINK_RESULT(F, A)                                                                \
    SUI_LINK_RESULT_HEAD(F, A)                                                                     \
    F(double, BurstBitRate, 29, 0)                                                                 \
    F(double, BurstFrameRate, 37, 0)                                                               \
    F(double, BurstLength, 45, 0)                                                                  \
    F(BYTE, DirectionValidB, 53, 0)                                                                \
    F(double, BurstBitRateB, 54, 0)                                                                \
    F(double, BurstFrameRateB, 62, 0)                                                              \
    F(double, BurstLengthB, 70, 0)                                                                 \
    F(WORD, version, 78, 0)
SUI_RECORD(BURST_LINK_RESULT, SUI_BURST_LINK_RESULT, 80, 78, 1, 0, 107)

#define SUI_FRAME_LOSS_LINK_RESULT(F, A)                                                           \
    SUI_LINK_RESULT_HEAD(F, A)                                                                     \
    F(BYTE, byte29, 29, 0)                                                                         \
    F(BYTE, LossGranularity, 30, 0)                                                                \
    A(BYTE, LossPercent, 31, 100, 0)                                                               \
    F(BYTE, DirectionValidB, 131, 0)                                                               \
    F(BYTE, byte132, 132, 0)                                                                       \
    F(BYTE, LossGranularityB, 133, 0)                                                              \
    A(BYTE, LossPercentB, 134, 100, 0)                                                             \
    F(WORD, version, 234, 0)
SUI_RECORD(FRAME_LOSS_LINK_RESULT, SUI_FRAME_LOSS_LINK_RESULT, 236, 234, 1, 0, 108)

#define SUI_LATENCY_LINK_RESULT(F, A)                                                              \
    SUI_LINK_RESULT_HEAD(F, A)                                                                     \
    F(DWORD, LatencyAverage, 29, 0)                                                                \
    F(DWORD, LatencyMinimum, 33, 0)                                                                \
    F(DWORD, LatencyMaximum, 37, 0)                                                                \
    F(DWORD, word41, 41, 0)                                                                        \
    F(DWORD, MeasuredUtilization, 45, 0)                                                           \
    F(BYTE, DirectionValidB, 49, 0)                                                                \
    F(DWORD, LatencyAverageB, 50, 0)                                                               \
    F(DWORD, LatencyMinimumB, 54, 0)                                                               \
    F(DWORD, LatencyMaximumB, 58, 0)                                                               \
    F(DWORD, word62, 62, 0)                                                                        \
    F(DWORD, MeasuredUtilizationB, 66, 0)                                                          \
    F(WORD, version, 70, 0)
SUI_RECORD(LATENCY_LINK_RESULT, SUI_LATENCY_LINK_RESULT, 72, 70, 1, 0, 109)

#define SUI_ETHERBERT_LINK_RESULT(F, A)                                                            \
    SUI_LINK_RESULT_HEAD(F, A)                                                                     \
    F(BYTE, byte29, 29, 0)                                                                         \
    F(DWORD, PatternLossSeconds, 30, 0)                                                            \
    F(DWORD, word34, 34, 0)                                                                        \
    F(DWORD, HeaderErrorSeconds, 38, 0)                                                            \
    F(DWORD, HeaderErrorCount, 42, 0)                                                              \
    F(double, HeaderErrorRate, 46, 0)                                                              \
    F(DWORD, DataErrorSeconds, 54, 0)                                                              \
    F(DWORD, DataErrorCount, 58, 0)                                                                \
    F(double, DataErrorRate, 62, 0)                                                                \
    A(DWORD, words70, 70, 2, 0)                                                                    \
    F(ULONGLONG, counter78, 78, 0)                                                                 \
    A(BYTE, bytes86, 86, 2, 0)                                                                     \
    A(DWORD, words88, 88, 4, 0)                                                                    \
    F(ULONGLONG, counter104, 104, 0)                                                               \
    A(DWORD, words112, 112, 2, 0)                                                                  \
    F(ULONGLONG, counter120, 120, 0)                                                               \
    A(DWORD, words128, 128, 2, 0)                                                                  \
    F(ULONGLONG, counter136, 136, 0)                                                               \
    F(WORD, version, 144, 0)
SUI_RECORD(ETHERBERT_LINK_RESULT, SUI_ETHERBERT_LINK_RESULT, 146, 144, 1, 0, 110)

#define SUI_LINK_MSG(F, A)                                                                         \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, ResultKey, 4, 0)                                                                       \
    F(DWORD, LinkMsgCode, 5, 0)                                                                    \
    F(DWORD, LinkTestFinished, 9, 0)                                                               \
    A(DWORD, words13, 13, 3, 0)                                                                    \
    F(WORD, version, 25, 0)
SUI_RECORD(LINK_MSG, SUI_LINK_MSG, 27, 25, 1, 0, 50)

// The link of each port, and the optical module bytes of port 1 (present, type) that fit in.
#define SUI_PORT_STATUS(F, A)                                                                      \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, StatusValid, 4, 0)                                                                     \
    F(BYTE, LinkUp1, 5, 0)                                                                         \
    F(DWORD, LinkSpeed1, 6, 0)                                                                     \
    F(DWORD, LinkDuplex1, 10, 0)                                                                   \
    F(BYTE, LinkUp2, 14, 0)                                                                        \
    F(DWORD, LinkSpeed2, 15, 0)                                                                    \
    F(DWORD, LinkDuplex2, 19, 0)                                                                   \
    F(WORD, version, 23, 0)                                                                        \
    F(BYTE, ModulePresent1, 25, 0)                                                                 \
    F(BYTE, ModuleType1, 26, 0)
SUI_RECORD(PORT_STATUS, SUI_PORT_STATUS, 27, 23, 1, 0, 46)

#define SUI_NEGOCIATION_STATUS(F, A)                                                               \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, bytes4, 4, 23, 0)                                                                      \
    F(WORD, version, 27, 0)
SUI_RECORD(NEGOCIATION_STATUS, SUI_NEGOCIATION_STATUS, 29, 27, 1, 0, 48)

// The three records below end with a u16 that no request reads: converted, never compared.
#define SUI_LINK_RESULT_ENTRY(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(BYTE, ResultKey, 4, 0)                                                                       \
    F(DWORD, word5, 5, 0)                                                                          \
    F(BYTE, Iteration, 9, 0)                                                                       \
    F(BYTE, byte10, 10, 0)                                                                         \
    F(DWORD, PortSpeed1, 11, 0)                                                                    \
    F(DWORD, PacketsTx1, 15, 0)                                                                    \
    F(DWORD, PacketsRx1, 19, 0)                                                                    \
    F(BYTE, byte23, 23, 0)                                                                         \
    F(DWORD, PortSpeed2, 24, 0)                                                                    \
    F(DWORD, PacketsTx2, 28, 0)                                                                    \
    F(DWORD, PacketsRx2, 32, 0)                                                                    \
    F(WORD, word36, 36, 0)
SUI_RECORD(LINK_RESULT_ENTRY, SUI_LINK_RESULT_ENTRY, 38, ::records::kNoVersion, 0, 0, 53)

#define SUI_LINK_SUMMARY(F, A)                                                                     \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, MessageKind, 4, 0)                                                                    \
    F(BYTE, TestKind, 8, 0)                                                                        \
    F(DWORD, PacketSize, 9, 0)                                                                     \
    F(DWORD, RateOrCount, 13, 0)                                                                   \
    F(DWORD, MasterAddress, 17, 0)                                                                 \
    F(WORD, word21, 21, 0)
SUI_RECORD(LINK_SUMMARY, SUI_LINK_SUMMARY, 23, ::records::kNoVersion, 0, 0, 51)

#define SUI_REMOTE_RUDIVUV_INFO(F, A)                                                              \
    F(DWORD, size, 0, 0)                                                                           \
    A(BYTE, MacAddress, 4, 6, 0)                                                                   \
    F(DWORD, IpAddress, 10, 0)                                                                     \
    F(DWORD, SubnetMask, 14, 0)                                                                    \
    A(char, Company, 18, 40, 0)                                                                    \
    A(char, User, 58, 25, 0)                                                                       \
    A(char, Phone, 83, 25, 0)                                                                      \
    F(WORD, word108, 108, 0)
SUI_RECORD(REMOTE_RUDIVUV_INFO, SUI_REMOTE_RUDIVUV_INFO, 110, ::records::kNoVersion, 0, 0, 44)

#define SUI_REMOTE_RUDIVUV_REQUEST(F, A)                                                           \
    F(DWORD, size, 0, 0)                                                                           \
    F(DWORD, word, 4, 0)                                                                           \
    F(BYTE, value, 8, 0)                                                                           \
    F(WORD, version, 9, 0)
SUI_RECORD(REMOTE_RUDIVUV_REQUEST, SUI_REMOTE_RUDIVUV_REQUEST, 11, 9, 1, 0, 43)

#define SUI_ETHERBERT_COMMAND(F, A)                                                                \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, ErrorCount, 4, 0)                                                                      \
    F(BYTE, BertCommand, 6, 0)                                                                     \
    F(WORD, version, 7, 0)
SUI_RECORD(ETHERBERT_COMMAND, SUI_ETHERBERT_COMMAND, 9, 7, 1, 0, 63)

// One port's gigabit BERT generator: framing, pattern with ten user words, inversion, the manual
// error request, error generation at a rate (a rate per kind) and alarm generation; a send names
// the fields it changes in ChangedFields.
#define SUI_GIGA_BERT_GENERATOR_CONFIG(F, A)                                                       \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(DWORD, ChangedFields, 6, 0)                                                                  \
    F(BYTE, Framing, 10, 0)                                                                        \
    F(BYTE, TestPattern, 11, 0)                                                                    \
    A(DWORD, UserPatterns, 12, 10, 0)                                                              \
    F(DWORD, UserPatternIndex, 52, 0)                                                              \
    F(BYTE, InvertPattern, 56, 0)                                                                  \
    F(BYTE, SendError, 57, 0)                                                                      \
    F(BYTE, ErrorType, 58, 0)                                                                      \
    F(BYTE, ErrorAmount, 59, 0)                                                                    \
    F(BYTE, RateGenerationOn, 60, 0)                                                               \
    F(BYTE, RateErrorKind, 61, 0)                                                                  \
    A(DWORD, ErrorRates, 62, 3, 0)                                                                 \
    F(BYTE, AlarmOn, 74, 0)                                                                        \
    F(BYTE, AlarmType, 75, 0)
SUI_RECORD(GIGA_BERT_GENERATOR_CONFIG, SUI_GIGA_BERT_GENERATOR_CONFIG, 76, 4, 1, 0, 129, 130)

#define SUI_TESTCASE_ETHERNET_SETUP(F, A)                                                          \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, port, 6, 0)                                                                            \
    A(BYTE, bytes7, 7, 4, 0)
SUI_RECORD(TESTCASE_ETHERNET_SETUP, SUI_TESTCASE_ETHERNET_SETUP, 11, 4, 1, 0, 138)

#define SUI_PING_DELETE(F, A)                                                                      \
    F(DWORD, size, 0, 0)                                                                           \
    F(WORD, version, 4, 0)                                                                         \
    F(BYTE, first, 6, 0)                                                                           \
    F(BYTE, second, 7, 0)
SUI_RECORD(PING_DELETE, SUI_PING_DELETE, 8, 4, 1, 0, 127)

// Object head.

#define SUI_OBJECT_HEAD(F, A)                                                                      \
    F(WORD, version, 0, 0)                                                                         \
    F(DWORD, size, 2, 0)

// One port's frame statistics: the error lamps (current, then history), the error counts, pause
// frames and frames by address kind received and transmitted.
#define SUI_STAT_ANALYZER(F, A)                                                                    \
    SUI_OBJECT_HEAD(F, A)                                                                          \
    F(BYTE, ErrorCurrent, 6, 0)                                                                    \
    F(BYTE, TooLongCurrent, 7, 0)                                                                  \
    F(BYTE, RuntCurrent, 8, 0)                                                                     \
    F(BYTE, ErrorHistory, 9, 0)                                                                    \
    F(BYTE, TooLongHistory, 10, 0)                                                                 \
    F(BYTE, RuntHistory, 11, 0)                                                                    \
    F(DWORD, ErrorCount, 12, 0)                                                                    \
    F(DWORD, word16, 16, 0)                                                                        \
    F(DWORD, TooLongCount, 20, 0)                                                                  \
    F(DWORD, RuntCount, 24, 0)                                                                     \
    F(DWORD, PauseReceived, 28, 0)                                                                 \
    F(ULONGLONG, UnicastReceived, 32, 0)                                                           \
    F(ULONGLONG, MulticastReceived, 40, 0)                                                         \
    F(ULONGLONG, BroadcastReceived, 48, 0)                                                         \
    F(DWORD, PauseTransmitted, 56, 0)                                                              \
    F(ULONGLONG, UnicastTransmitted, 60, 0)                                                        \
    F(ULONGLONG, MulticastTransmitted, 68, 0)                                                      \
    F(ULONGLONG, BroadcastTransmitted, 76, 0)
SUI_RECORD_FORM(STAT_ANALYZER, SUI_STAT_ANALYZER, 84, 0, 1, 0, ::records::kObjectHead, 121, 122)

// Received frames by size: eight bucket counts (< 64, 64, 65-127, 128-255, 256-511, 512-1023,
// 1024-1518, > 1518), the total, the port's line rate in Mbit/s and ten bandwidth samples, oldest
// first, each bytes (u64), frames (u64) and its length in milliseconds (u32), sample k at 48 + 20k.
#define SUI_PACKET_SIZE_SAMPLE(F, K)                                                               \
    F(ULONGLONG, Sample##K##Bytes, 48 + 20 * (K), 0)                                               \
    F(ULONGLONG, Sample##K##Frames, 56 + 20 * (K), 0)                                              \
    F(DWORD, Sample##K##Length, 64 + 20 * (K), 0)
#define SUI_STAT_PACKET_SIZE(F, A)                                                                 \
    SUI_OBJECT_HEAD(F, A)                                                                          \
    A(DWORD, BucketCounts, 6, 8, 0)                                                                \
    F(ULONGLONG, TotalFrames, 38, 0)                                                               \
    F(WORD, LineRate, 46, 0)                                                                       \
    SUI_PACKET_SIZE_SAMPLE(F, 0)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 1)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 2)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 3)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 4)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 5)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 6)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 7)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 8)                                                                   \
    SUI_PACKET_SIZE_SAMPLE(F, 9)
SUI_RECORD_FORM(STAT_PACKET_SIZE, SUI_STAT_PACKET_SIZE, 248, 0, 1, 0, ::records::kObjectHead, 123,
                124)

// One port's background traffic: stream, port, packet type and size, transfer mode (2
// continuous, 3 burst), share of the bandwidth in percent, burst time in seconds, and whether it
// is the port the traffic tab shows.
#define SUI_TRAFFIC_GEN(F, A)                                                                      \
    SUI_OBJECT_HEAD(F, A)                                                                          \
    F(BYTE, StreamId, 6, 0)                                                                        \
    F(BYTE, Port, 7, 0)                                                                            \
    F(WORD, PacketType, 8, 0)                                                                      \
    F(WORD, PacketSize, 10, 0)                                                                     \
    F(BYTE, TransferMode, 12, 0)                                                                   \
    F(BYTE, Bandwidth, 13, 0)                                                                      \
    F(DWORD, BurstTime, 14, 0)                                                                     \
    F(BYTE, ActivePort, 18, 0)
SUI_RECORD_FORM(TRAFFIC_GEN, SUI_TRAFFIC_GEN, 19, 0, 1, 0, ::records::kObjectHead, 128)

// The traffic of one port and stream: destination MAC and IPv4 address and the learning packet.
#define SUI_TRAFFIC_PROTOCOL_IP_CONFIG(F, A)                                                       \
    SUI_OBJECT_HEAD(F, A)                                                                          \
    F(BYTE, Port, 6, 0)                                                                            \
    F(BYTE, StreamId, 7, 0)                                                                        \
    A(BYTE, DestinationMac, 8, 6, 0)                                                               \
    F(DWORD, DestinationIp, 14, 0)                                                                 \
    F(BYTE, SendLearningPacket, 18, 0)                                                             \
    F(DWORD, word19, 19, 0)                                                                        \
    F(BYTE, byte23, 23, 0)                                                                         \
    F(DWORD, word24, 24, 0)
SUI_RECORD_FORM(TRAFFIC_PROTOCOL_IP_CONFIG, SUI_TRAFFIC_PROTOCOL_IP_CONFIG, 28, 0, 1, 0,
                ::records::kObjectHead, 136, 137)

// One port's gigabit BERT results: current and history bytes and seconds of LOS, LINK and pattern
// loss; of bit, symbol and idle errors also the count and the error ratio; the expected framing,
// pattern and inversion; the received frequency with its lamps and offsets; the changed fields of
// a send (1 pattern, 2 inversion, 4 framing).
#define SUI_GIGA_BERT_ANALYZER(F, A)                                                               \
    SUI_OBJECT_HEAD(F, A)                                                                          \
    F(BYTE, LosCurrent, 6, 0)                                                                      \
    F(BYTE, LosHistory, 7, 0)                                                                      \
    F(DWORD, LosSeconds, 8, 0)                                                                     \
    F(BYTE, LinkCurrent, 12, 0)                                                                    \
    F(BYTE, LinkHistory, 13, 0)                                                                    \
    F(DWORD, LinkSeconds, 14, 0)                                                                   \
    F(BYTE, PatternLossCurrent, 18, 0)                                                             \
    F(BYTE, PatternLossHistory, 19, 0)                                                             \
    F(DWORD, PatternLossSeconds, 20, 0)                                                            \
    F(BYTE, BitErrorCurrent, 24, 0)                                                                \
    F(BYTE, BitErrorHistory, 25, 0)                                                                \
    F(DWORD, BitErrorSeconds, 26, 0)                                                               \
    F(DWORD, BitErrorCount, 30, 0)                                                                 \
    F(double, BitErrorRatio, 34, 0)                                                                \
    F(BYTE, SymbolErrorCurrent, 42, 0)                                                             \
    F(BYTE, SymbolErrorHistory, 43, 0)                                                             \
    F(DWORD, SymbolErrorSeconds, 44, 0)                                                            \
    F(DWORD, SymbolErrorCount, 48, 0)                                                              \
    F(double, SymbolErrorRatio, 52, 0)                                                             \
    F(BYTE, IdleErrorCurrent, 60, 0)                                                               \
    F(BYTE, IdleErrorHistory, 61, 0)                                                               \
    F(DWORD, IdleErrorSeconds, 62, 0)                                                              \
    F(DWORD, IdleErrorCount, 66, 0)                                                                \
    F(double, IdleErrorRatio, 70, 0)                                                               \
    F(BYTE, Framing, 78, 0)                                                                        \
    F(BYTE, TestPattern, 79, 0)                                                                    \
    F(BYTE, Invert, 80, 0)                                                                         \
    F(BYTE, FrequencyCurrent, 81, 0)                                                               \
    F(BYTE, FrequencyHistory, 82, 0)                                                               \
    F(ULONGLONG, Frequency, 83, 0)                                                                 \
    F(ULONGLONG, FrequencyOffsetMin, 91, 0)                                                        \
    F(ULONGLONG, FrequencyOffsetMax, 99, 0)                                                        \
    F(DWORD, ChangedFields, 107, 0)
SUI_RECORD_FORM(GIGA_BERT_ANALYZER, SUI_GIGA_BERT_ANALYZER, 111, 0, 1, 0, ::records::kObjectHead,
                131, 132)

#define SUI_PING_LIST_HEAD(F, A)                                                                   \
    SUI_OBJECT_HEAD(F, A)                                                                          \
    F(WORD, word6, 6, 0)                                                                           \
    F(BYTE, count, 8, 0)                                                                           \
    A(DWORD, words9, 9, 2, 0)
SUI_RECORD_FORM(PING_LIST_HEAD, SUI_PING_LIST_HEAD, 17, 0, 1, 0, ::records::kObjectHead)

// One ping destination of the ten the module keeps: its index, port (0 port 1), IPv4 address (0
// none), whether it is active, the number of packets, the packet size and the time-out in ms.
#define SUI_PING_CONFIG_ENTRY(F, A)                                                                \
    SUI_OBJECT_HEAD(F, A)                                                                          \
    F(BYTE, EntryIndex, 6, 0)                                                                      \
    F(BYTE, Port, 7, 0)                                                                            \
    F(DWORD, DestinationIp, 8, 0)                                                                  \
    F(BYTE, Active, 12, 0)                                                                         \
    F(BYTE, byte13, 13, 0)                                                                         \
    F(DWORD, PacketCount, 14, 0)                                                                   \
    F(WORD, PacketSize, 18, 0)                                                                     \
    F(DWORD, Timeout, 20, 0)
SUI_RECORD_FORM(PING_CONFIG_ENTRY, SUI_PING_CONFIG_ENTRY, 24, 0, 1, 0, ::records::kObjectHead, 126)

// The results of one ping destination: index, port, address, the minimum, maximum and average
// response times, the replies and the lost packets.
#define SUI_PING_STAT_ENTRY(F, A)                                                                  \
    SUI_OBJECT_HEAD(F, A)                                                                          \
    F(BYTE, EntryIndex, 6, 0)                                                                      \
    F(BYTE, Port, 7, 0)                                                                            \
    F(DWORD, DestinationIp, 8, 0)                                                                  \
    A(BYTE, bytes12, 12, 2, 0)                                                                     \
    F(DWORD, Minimum, 14, 0)                                                                       \
    F(DWORD, Maximum, 18, 0)                                                                       \
    F(DWORD, Average, 22, 0)                                                                       \
    F(DWORD, Replies, 26, 0)                                                                       \
    F(DWORD, Lost, 30, 0)                                                                          \
    F(BYTE, byte34, 34, 0)
SUI_RECORD_FORM(PING_STAT_ENTRY, SUI_PING_STAT_ENTRY, 35, 0, 1, 0, ::records::kObjectHead, 125)

namespace records {
inline constexpr const RecordDesc* kDatacomRecords[] = {
    &DescOf<INTERFACE_SETUP>(),
    &DescOf<LINK_PERFORM>(),
    &DescOf<THRU_LINK_RESULT>(),
    &DescOf<BURST_LINK_RESULT>(),
    &DescOf<FRAME_LOSS_LINK_RESULT>(),
    &DescOf<LATENCY_LINK_RESULT>(),
    &DescOf<ETHERBERT_LINK_RESULT>(),
    &DescOf<LINK_MSG>(),
    &DescOf<PORT_STATUS>(),
    &DescOf<NEGOCIATION_STATUS>(),
    &DescOf<LINK_RESULT_ENTRY>(),
    &DescOf<LINK_SUMMARY>(),
    &DescOf<REMOTE_RUDIVUV_INFO>(),
    &DescOf<REMOTE_RUDIVUV_REQUEST>(),
    &DescOf<ETHERBERT_COMMAND>(),
    &DescOf<GIGA_BERT_GENERATOR_CONFIG>(),
    &DescOf<TESTCASE_ETHERNET_SETUP>(),
    &DescOf<PING_DELETE>(),
    &DescOf<STAT_ANALYZER>(),
    &DescOf<STAT_PACKET_SIZE>(),
    &DescOf<TRAFFIC_GEN>(),
    &DescOf<TRAFFIC_PROTOCOL_IP_CONFIG>(),
    &DescOf<GIGA_BERT_ANALYZER>(),
    &DescOf<PING_LIST_HEAD>(),
    &DescOf<PING_CONFIG_ENTRY>(),
    &DescOf<PING_STAT_ENTRY>(),
};
} // namespace records
