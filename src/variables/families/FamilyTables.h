#pragma once
// The tables and bindings of each family, gathered by FamilyHandlers.cpp.

#include "src/opcodes/records/MuxRecords.h"
#include "src/variables/core/VariableDictionary.h"
#include "src/variables/families/FamilyRows.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The M13-over-SDH multiplex record has a working copy of its own, apart from the M13 one.
struct M13SdhCopy : M13MUX_CONNECTOR_CONFIG {};

std::span<const family_rows::HandlerTable> OverheadTables();
std::span<const HandlerBinding> OverheadBindings();
std::span<const family_rows::HandlerTable> PatternTables();
std::span<const HandlerBinding> PatternBindings();
std::span<const family_rows::HandlerTable> InjectionTables();
std::span<const HandlerBinding> InjectionBindings();
std::span<const family_rows::HandlerTable> CommandTables();
std::span<const HandlerBinding> CommandBindings();
std::span<const family_rows::HandlerTable> AuMuxTables();
std::span<const HandlerBinding> AuMuxBindings();
std::span<const family_rows::HandlerTable> OcMuxTables();
std::span<const HandlerBinding> OcMuxBindings();
std::span<const family_rows::HandlerTable> PdhMuxTables();
std::span<const HandlerBinding> PdhMuxBindings();
std::span<const family_rows::HandlerTable> LoopThroughTables();
std::span<const HandlerBinding> LoopThroughBindings();
// Interface configuration, TCM and frequency offset, capture and sequencer, disruption time.
std::span<const family_rows::HandlerTable> InterfaceTables();
std::span<const HandlerBinding> InterfaceBindings();
std::span<const HandlerBinding> DisruptionBindings();
std::span<const HandlerBinding> TcmBindings();
std::span<const HandlerBinding> CaptureBindings();
std::span<const family_rows::HandlerTable> EGeneratorTables();
std::span<const HandlerBinding> EGeneratorBindings();
std::span<const HandlerBinding> EErrorBindings();
std::span<const family_rows::HandlerTable> ECommandTables();
std::span<const HandlerBinding> ECommandBindings();
std::span<const HandlerBinding> E0Bindings();

// A row of a hand-written handler, for the dump: a slot it serves and what it does with it.
struct ListedRow {
    const char* group; // the handler family, as the dump names it ("capture", "e0", ...)
    const char* name;
    std::int32_t slot;
    std::string text;
};
void TcmRows(std::vector<ListedRow>& rows);
void CaptureRows(std::vector<ListedRow>& rows);
void DisruptionRows(std::vector<ListedRow>& rows);
void EErrorRows(std::vector<ListedRow>& rows);
void E0Rows(std::vector<ListedRow>& rows);
void ECommandRows(std::vector<ListedRow>& rows);
// The T-carrier generators and FEAC, DS0 and the power screens.
std::span<const family_rows::HandlerTable> PdhGeneratorTables();
std::span<const family_rows::HandlerTable> PdhErrorTables();
std::span<const HandlerBinding> PdhGeneratorBindings();
std::span<const family_rows::HandlerTable> Ds0Tables();
std::span<const HandlerBinding> Ds0Bindings();
std::span<const family_rows::HandlerTable> PowerTables();
std::span<const HandlerBinding> PowerBindings();
