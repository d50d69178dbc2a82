#pragma once
// The installation package engine. A package (*.pkg) is one file: a 496-byte header (name,
// version, date, description, the application to start, the number of files), then per file an
// entry header (destination path, group key, command) and the file as one gzip member, and a
// CRC-32 of every byte before it as a 4-byte trailer. All integers are 32-bit little-endian.
//
// The engine creates, checks, reads and extracts packages. A package is outside input: every
// length is checked before it sizes a read or an allocation, and texts end inside their areas.
// Destinations are package paths ("c:\dir\file.ext"); extraction maps them below a root folder
// of this host given with SetRoot (no root: nothing is extracted), and an entry whose path leaves
// the root ("..", a link out, a host absolute path) fails. No package command or application is
// ever run on this host: Execute, RunCurrent, RunAll and StartApplication fail.

#include "platform/base/Types.h"

#include <cstdio>
#include <string>
#include <vector>

namespace system_pack {

// The header as stored; every text is NUL-terminated within its 80 bytes.
struct PackHeader {
    static constexpr std::size_t kTextSize = 80;
    static constexpr DWORD kFormatVersion = 2;
    static constexpr DWORD kLength = 496;

    DWORD formatVersion = 0;
    DWORD headerLength = 0;
    char text[kTextSize] = {};
    char version[kTextSize] = {};
    char date[kTextSize] = {};
    char packageName[kTextSize] = {};
    char application[kTextSize] = {};
    char description[kTextSize] = {};
    DWORD value = 0;
    DWORD fileCount = 0;
};

// Where each header field lies in the file.
namespace pack_layout {
inline constexpr std::size_t kText = 8;
inline constexpr std::size_t kVersion = 88;
inline constexpr std::size_t kDate = 168;
inline constexpr std::size_t kPackageName = 248;
inline constexpr std::size_t kApplication = 328;
inline constexpr std::size_t kDescription = 408;
inline constexpr std::size_t kValue = 488;
inline constexpr std::size_t kFileCount = 492;
inline constexpr std::size_t kEntryFixed = 12;  // length, data length, uncompressed size
inline constexpr std::size_t kEntryTexts = 512; // the most an entry's text area may hold
inline constexpr std::size_t kPathRoom = 260;   // a path, key or command with its NUL
inline constexpr std::size_t kBlock = 512;      // copy and CRC block
inline constexpr std::size_t kGzipBuffer = 10240;
inline constexpr std::size_t kLogRoom = 200;
} // namespace pack_layout

using PackLogCallback = void (*)(void* user, const char* text);

class Pack {
public:
    Pack();
    ~Pack();
    Pack(const Pack&) = delete;
    Pack& operator=(const Pack&) = delete;

    // Mode 1 creates (empties) the package for writing; any other mode opens an existing one for
    // reading, keeping the filter key (null: none). 0 when open, 1 when it cannot be opened.
    int Open(const std::string& path, const char* filterKey, int mode);
    // A created package gets its CRC trailer. 0.
    int Close();

    // --- Writing ---
    void WriteHeader(const char* text, const char* version, const char* description,
                     const char* date, const char* packageName, const char* application,
                     DWORD value, DWORD fileCount);
    void SetEntry(const char* destination, const char* command, const char* groupKey);
    // Compresses `source` (a host path; cut at its first blank) and appends the prepared entry
    // with it; an empty source appends the entry without a file. 0, or 1 on failure.
    int AddFile(const char* source);
    // Appending a file already in its final form: open it, write the prepared entry with its
    // data length, copy it, close it.
    int OpenSource(const std::string& path);
    int WriteEntryHeader(DWORD dataLength);
    int CopySource();
    int CloseSource();
    int AppendCrc();

    // --- Reading ---
    // The header at the current position. 0, or 1 when it cannot be read.
    int ReadHeader();
    // Reads the header and hands out the asked fields (each may be null). 0, or 1.
    int GetHeader(std::string* text, std::string* version, std::string* description,
                  std::string* date, std::string* packageName, std::string* application,
                  DWORD* value, DWORD* fileCount);
    // The package's length; the position goes back to the start.
    DWORD GetSize();
    // 0 when the trailer matches the bytes before it, 1 otherwise.
    int VerifyCrc();
    // The next entry header. 0, or 1 when it cannot be read.
    int ReadEntry();

    // --- Extraction (below the root) ---
    int ExtractAll();
    int ExtractToTemp();
    int Uncompress();
    // 1 on success, 0 on failure.
    int MoveFile(const std::string& destination);
    int MoveCurrent();
    int MoveAll();

    // --- Commands: none runs on this host ---
    bool RunCurrent();
    int RunAll();
    int StartApplication();
    int Execute(const std::string& commandLine, int mode);

    void SetDrive(char letter);
    void SetExecute(int flag) { m_execute = flag; }
    void SetLogCallback(void* user, PackLogCallback callback);
    void SetLogging(bool on) { m_logging = on; }
    // The host folder the package's drive stands for; empty (the default): no extraction.
    void SetRoot(const std::string& root) { m_root = root; }
    void Log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // What was read, for the callers and the tests.
    const PackHeader& Header() const { return m_header; }
    const std::string& Destination() const { return m_destination; }
    const std::string& GroupKey() const { return m_groupKey; }
    const std::string& Command() const { return m_command; }
    const std::string& BaseName() const { return m_baseName; }
    DWORD DataLength() const { return m_dataLength; }
    DWORD UncompressedSize() const { return m_uncompressedSize; }
    bool Skipped() const { return m_skip; }
    const std::vector<std::string>& Commands() const { return m_commands; }
    // The host folder entries are unpacked into before they are moved.
    std::string WorkingFolder() const;

private:
    struct FileRecord {
        std::string destination;
        std::string baseName;
    };
    void CloseStream(std::FILE*& stream);
    bool ReadExact(void* bytes, std::size_t count);
    std::string TempPath(const std::string& name) const;
    int Fail(const char* text = "FAILLED\r\n");

    std::FILE* m_package = nullptr;
    // The name a package being created is written to when it is closed.
    std::string m_packagePath;
    std::FILE* m_temp = nullptr;
    PackHeader m_header;
    bool m_headerRead = false;
    std::vector<BYTE> m_entryTexts;
    DWORD m_entryLength = 0;
    DWORD m_dataLength = 0;
    DWORD m_uncompressedSize = 0;
    std::string m_destination;
    std::string m_groupKey;
    std::string m_command;
    std::string m_baseName;
    bool m_hasFilter = false;
    std::string m_filter;
    bool m_created = false;
    std::string m_application;
    std::vector<FileRecord> m_files;
    std::vector<std::string> m_commands;
    bool m_skip = false;
    bool m_logging = false;
    PackLogCallback m_logCallback = nullptr;
    void* m_logUser = nullptr;
    std::string m_drive = "C:";
    int m_execute = 0;
    std::string m_root;
};

// Expands the "$(NAME)" references of `text` in place with the environment's values (an unset
// RUDIVUV_ROOT stands for c:\Rudivuv), removes every double quote, and keeps at most room - 1
// characters.
void ExpandVariables(char* text, std::size_t room);
std::string ExpandVariables(const std::string& text);
// Creates every folder along a host path. true when the whole path is a folder at the end.
bool MakeDirectories(const std::string& path);

} // namespace system_pack
