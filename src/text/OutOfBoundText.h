#pragma once
// What a report prints for a value that names no item of its table.

inline constexpr const char* kOutOfBoundText = "Error: Out of bound value";
