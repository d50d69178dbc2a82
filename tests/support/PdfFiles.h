#pragma once
// The printed PDF files of the tests: the files a print folder holds, and poppler's tools run on
// them (pdfinfo, pdftotext, pdftoppm).

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

inline bool HasProgram(const char* name) {
    const std::string command = std::string("command -v ") + name + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

inline bool HasPopplerTools() {
    return HasProgram("pdfinfo") && HasProgram("pdftotext") && HasProgram("pdftoppm");
}

// The standard output of a command run on a fixed, quoted argument list.
inline std::string CommandOutput(const std::string& command) {
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return text;
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        text.append(buffer.data(), read);
    }
    pclose(pipe);
    return text;
}

// The text of a PDF file as pdftotext lays it out.
inline std::string PdfText(const std::string& path) {
    return CommandOutput("pdftotext -layout '" + path + "' -");
}

// The paths of the files in a folder; none when it does not exist.
inline std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(folder)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().string());
    }
    return names;
}

// The PDF files of a folder in the order they were printed ("Report-<stamp>-<n>.pdf"): by their
// stamp, then by their number within the stamp's second.
inline std::vector<std::string> PdfFilesInPrintOrder(const std::string& folder) {
    std::vector<std::string> files = FilesIn(folder);
    const auto key = [](const std::string& file) {
        const std::string name = std::filesystem::path(file).stem().string();
        const std::size_t dash = name.rfind('-');
        const std::string number = dash == std::string::npos ? "" : name.substr(dash + 1);
        return std::make_pair(name.substr(0, dash), std::atoi(number.c_str()));
    };
    std::sort(files.begin(), files.end(),
              [&key](const std::string& a, const std::string& b) { return key(a) < key(b); });
    return files;
}

// The text of every PDF file of a folder (a print prints each page as a file), in print order.
inline std::string PrintedText(const std::string& folder) {
    std::string text;
    for (const std::string& file : PdfFilesInPrintOrder(folder)) {
        text += PdfText(file);
    }
    return text;
}

} // namespace test_support
