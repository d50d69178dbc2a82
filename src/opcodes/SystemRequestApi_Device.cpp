// Flat request functions of the digitizer, the communication logger and the families this
// program never registers (debug messages, SMBus, target statistics).

#include "src/opcodes/SystemRequestApi.h"

#include "src/opcodes/FamilyCall.h"

BYTE SetTargetDebugLevelAPI(SessionHandle* s, DWORD level) {
    return opcodes::WithFamily<CDebugMsgOpcode>(
        [&](CDebugMsgOpcode& f) { return f.SetTargetDebugLevel(s, level); });
}

BYTE GetTargetDebugLevelAPI(SessionHandle* s, DWORD* level) {
    return opcodes::WithFamily<CDebugMsgOpcode>(
        [&](CDebugMsgOpcode& f) { return f.GetTargetDebugLevel(s, level); });
}

BYTE SMBusCommandType0API(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                          BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>(
        [&](CSMBusOpcode& f) { return f.SMBusCommandType0(s, batch, address, command, send); });
}

BYTE SMBusCommandType1API(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                          BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>(
        [&](CSMBusOpcode& f) { return f.SMBusCommandType1(s, batch, address, command, send); });
}

BYTE SMBusReceiveByteAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE* destination,
                         BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>(
        [&](CSMBusOpcode& f) { return f.SMBusReceiveByte(s, batch, address, destination, send); });
}

BYTE SMBusReadByteAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                      BYTE* destination, BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>([&](CSMBusOpcode& f) {
        return f.SMBusReadByte(s, batch, address, command, destination, send);
    });
}

BYTE SMBusWriteByteAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command, BYTE value,
                       BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>(
        [&](CSMBusOpcode& f) { return f.SMBusWriteByte(s, batch, address, command, value, send); });
}

BYTE SMBusReadWordAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                      BYTE* destination, BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>([&](CSMBusOpcode& f) {
        return f.SMBusReadWord(s, batch, address, command, destination, send);
    });
}

BYTE SMBusWriteWordAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command, WORD value,
                       BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>(
        [&](CSMBusOpcode& f) { return f.SMBusWriteWord(s, batch, address, command, value, send); });
}

BYTE SMBusBlockWriteAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                        const BYTE* source, DWORD length, BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>([&](CSMBusOpcode& f) {
        return f.SMBusBlockWrite(s, batch, address, command, source, length, send);
    });
}

BYTE SMBusBlockReadAPI(SessionHandle* s, SMBUS_BATCH* batch, BYTE address, BYTE command,
                       BYTE* destination, DWORD length, BYTE send) {
    return opcodes::WithFamily<CSMBusOpcode>([&](CSMBusOpcode& f) {
        return f.SMBusBlockRead(s, batch, address, command, destination, length, send);
    });
}

BYTE GetFromTargetDigitizerSamplesAPI(SessionHandle* s, BYTE parameter, BYTE* kind,
                                      WORD captureParameter16, DWORD captureParameter32,
                                      DIGITIZER_SAMPLES* out, BYTE option) {
    return opcodes::WithFamily<CDigitizerOpcode>([&](CDigitizerOpcode& f) {
        return f.GetFromTargetDigitizerSamples(s, parameter, kind, captureParameter16,
                                               captureParameter32, out, option);
    });
}

BYTE TargetDigitizerCmd1API(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG* value) {
    return opcodes::WithFamily<CDigitizerOpcode>(
        [&](CDigitizerOpcode& f) { return f.TargetDigitizerCmd1(s, parameter, selector, value); });
}

BYTE TargetDigitizerCmd2API(SessionHandle* s, BYTE parameter, ULONGLONG* value) {
    return opcodes::WithFamily<CDigitizerOpcode>(
        [&](CDigitizerOpcode& f) { return f.TargetDigitizerCmd2(s, parameter, value); });
}

BYTE TargetDigitizerCmd3API(SessionHandle* s, BYTE value) {
    return opcodes::WithFamily<CDigitizerOpcode>(
        [&](CDigitizerOpcode& f) { return f.TargetDigitizerCmd3(s, value); });
}

BYTE TargetDigitizerCmd4API(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG value) {
    return opcodes::WithFamily<CDigitizerOpcode>(
        [&](CDigitizerOpcode& f) { return f.TargetDigitizerCmd4(s, parameter, selector, value); });
}

BYTE TargetDigitizerCmd8API(SessionHandle* s, BYTE parameter, BYTE selector, ULONGLONG* value,
                            DIGITIZER_DATE* date) {
    return opcodes::WithFamily<CDigitizerOpcode>([&](CDigitizerOpcode& f) {
        return f.TargetDigitizerCmd8(s, parameter, selector, value, date);
    });
}

BYTE TargetDigitizerCmd9API(SessionHandle* s, DIGITIZER_VERSION* dest) {
    return opcodes::WithFamily<CDigitizerOpcode>(
        [&](CDigitizerOpcode& f) { return f.TargetDigitizerCmd9(s, dest); });
}

BYTE GetFromTargetDigitizerConfigAPI(SessionHandle* s, SIGNAL_DIGITIZER_CONFIG* dest, BYTE wait) {
    return opcodes::WithFamily<CDigitizerOpcode>(
        [&](CDigitizerOpcode& f) { return f.GetFromTargetDigitizerConfig(s, dest, wait); });
}

BYTE TargetDigitizerCmd10API(SessionHandle* s, DIGITIZER_WAVEFORM* dest, BYTE wait) {
    return opcodes::WithFamily<CDigitizerOpcode>(
        [&](CDigitizerOpcode& f) { return f.TargetDigitizerCmd10(s, dest, wait); });
}

BYTE SendToTargetDigitizerConfigAPI(SessionHandle* s, const SIGNAL_DIGITIZER_CONFIG* source) {
    return opcodes::WithFamily<CDigitizerOpcode>(
        [&](CDigitizerOpcode& f) { return f.SendToTargetDigitizerConfig(s, source); });
}

BYTE StartCommLoggerAPI(SessionHandle* s, DWORD count) {
    return opcodes::WithFamily<CCommLoggerOpcode>(
        [&](CCommLoggerOpcode& f) { return f.StartCommLogger(s, count); });
}

BYTE StopCommLoggerAPI(SessionHandle* s) {
    return opcodes::WithFamily<CCommLoggerOpcode>(
        [&](CCommLoggerOpcode& f) { return f.StopCommLogger(s); });
}

BYTE TargetCommLoggerCmd3API(SessionHandle* s) {
    return opcodes::WithFamily<CCommLoggerOpcode>(
        [&](CCommLoggerOpcode& f) { return f.TargetCommLoggerCmd3(s); });
}

BYTE TargetCommLoggerCmd4API(SessionHandle* s) {
    return opcodes::WithFamily<CCommLoggerOpcode>(
        [&](CCommLoggerOpcode& f) { return f.TargetCommLoggerCmd4(s); });
}

BYTE GetFromTargetCommLoggerConfigAPI(SessionHandle* s, COMM_LOGGER_CONFIG* dest) {
    return opcodes::WithFamily<CCommLoggerOpcode>(
        [&](CCommLoggerOpcode& f) { return f.GetFromTargetCommLoggerConfig(s, dest); });
}

BYTE SendToTargetCommLoggerConfigAPI(SessionHandle* s, const COMM_LOGGER_CONFIG* source) {
    return opcodes::WithFamily<CCommLoggerOpcode>(
        [&](CCommLoggerOpcode& f) { return f.SendToTargetCommLoggerConfig(s, source); });
}

BYTE GetFromTargetCommLoggerEntriesAPI(SessionHandle* s, DWORD firstEntry, DWORD count,
                                       BYTE* buffer, DWORD bufferSize) {
    return opcodes::WithFamily<CCommLoggerOpcode>([&](CCommLoggerOpcode& f) {
        return f.GetFromTargetCommLoggerEntries(s, firstEntry, count, buffer, bufferSize);
    });
}

BYTE GetAllTargetStatsAPI(SessionHandle* s, TARGET_STATS_ALL* dest) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.GetAllTargetStats(s, dest); });
}

BYTE ResetTargetStatsAPI(SessionHandle* s) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.ResetTargetStats(s); });
}

BYTE GetTargetStats0API(SessionHandle* s, TARGET_STATS_0* dest) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.GetTargetStats0(s, dest); });
}

BYTE GetTargetStats2API(SessionHandle* s, TARGET_STATS_2* dest) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.GetTargetStats2(s, dest); });
}

BYTE GetTargetStats3API(SessionHandle* s, TARGET_STATS_3* dest) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.GetTargetStats3(s, dest); });
}

BYTE GetTargetStats1API(SessionHandle* s, TARGET_STATS_1* dest, BYTE index) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.GetTargetStats1(s, dest, index); });
}

BYTE GetTargetStats4API(SessionHandle* s, TARGET_STATS_4* dest, DWORD parameter) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.GetTargetStats4(s, dest, parameter); });
}

BYTE ResetTargetStatsRecord0API(SessionHandle* s) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.ResetTargetStatsRecord0(s); });
}

BYTE ResetTargetStatsRecord3API(SessionHandle* s) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.ResetTargetStatsRecord3(s); });
}

BYTE ResetTargetStatsRecord1API(SessionHandle* s) {
    return opcodes::WithFamily<CTargetStatsOpcode>(
        [&](CTargetStatsOpcode& f) { return f.ResetTargetStatsRecord1(s); });
}

BYTE SMBusSendBatchAPI(SessionHandle* s, SMBUS_BATCH* batch) {
    return opcodes::WithFamily<CSMBusOpcode>(
        [&](CSMBusOpcode& f) { return f.SMBusSendBatch(s, batch); });
}
