#pragma once
// The generated per-record tests (defined in RecordTest.cpp): each family's test file
// instantiates them with its records and their layouts written down from the record tables.

#include "src/opcodes/records/Record.h"

#include <gtest/gtest.h>

#include <string>

namespace record_layout {

struct LayoutCase {
    const records::RecordDesc* desc;
    // The record's widths in offset order, written from the record tables: "b" one byte, "u16",
    // "u32", "u64" (also doubles), optionally preceded by a count ("10u32", "28b").
    const char* layout;
};

class RecordLayout : public testing::TestWithParam<LayoutCase> {};

inline std::string CaseName(const testing::TestParamInfo<LayoutCase>& info) {
    return info.param.desc->name;
}

} // namespace record_layout
