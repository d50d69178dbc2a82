#pragma once
// The file extensions the program knows; a file type is named by its index here, and "*" (the
// first entry) stands for every file.

#include <cstddef>

inline constexpr const char* g_astrFileExtensions[] = {"*",   "prn", "pl",  "csv",
                                                       "txt", "exe", "scp", "set"};
inline constexpr std::size_t kFileExtensionCount =
    sizeof(g_astrFileExtensions) / sizeof(g_astrFileExtensions[0]);

// The extension of a type index, "*" for an index outside the table.
inline const char* FileExtensionOf(int index) {
    return index >= 0 && static_cast<std::size_t>(index) < kFileExtensionCount
               ? g_astrFileExtensions[index]
               : g_astrFileExtensions[0];
}
