#pragma once
// The tables and bindings of each family, gathered by FamilyHandlers.cpp.

#include "src/variables/core/VariableDictionary.h"
#include "src/variables/families/FamilyRows.h"

#include <span>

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
