#pragma once
// What the target is made of and which versions it runs, as ready-made texts: the two software
// versions, the boards, the FPGAs of each board kind, the installed packages, and the main
// board's manufacturing text and module type. Each table is built from the target's records on
// first use and kept; a reader answers 0 while its table cannot be built.

#include "platform/base/Types.h"

#include <array>
#include <mutex>
#include <string>
#include <vector>

namespace uds {

inline constexpr DWORD kBoardKinds = 10;
inline constexpr DWORD kFpgaKinds = 14;
inline constexpr DWORD kModuleTypes = 7;
inline constexpr DWORD kFpgasPerKind = 14;

// The tables that name the boards, FPGAs and module types (name as the target reports it, the
// short name shown).
struct NamedKind {
    const char* name;
    const char* shortName;
};
const std::array<NamedKind, kBoardKinds>& BoardKinds();
const std::array<NamedKind, kFpgaKinds>& FpgaKinds();
const std::array<const char*, kModuleTypes>& ModuleNames();

// The FPGA version as shown: hundreds, tens and units of (v + 100); "n/a" for 255 and 0xFFFF.
std::string FpgaVersionText(WORD version);

// The records the inventory is built from, as the data layer reads them.
struct BoardRecord {
    std::string name;
    std::array<BYTE, 5> version{}; // four numbers and a letter
    std::string serial;            // at most 8 characters
};
struct FpgaRecord {
    std::string board;
    std::string fpga;
    WORD version = 0;
};
using Quadruple = std::array<WORD, 4>;
// The target's software versions: the first and second version, then PKG1 to PKG4.
using VersionQuadruples = std::array<Quadruple, 6>;

class InventorySource {
public:
    virtual ~InventorySource() = default;
    virtual bool ReadVersions(VersionQuadruples& versions) = 0;
    virtual bool ReadBoards(std::vector<BoardRecord>& boards) = 0;
    virtual bool ReadFpgas(std::vector<FpgaRecord>& fpgas) = 0;
    // The manufacturing record of a board kind: its 8-character text and module type.
    virtual bool ReadManufacturing(DWORD boardKind, std::string& text, WORD& moduleType) = 0;
};

struct BoardEntry {
    DWORD kind = 0;
    DWORD fpgaCount = 0; // filled when handed out
    char shortName[16] = {};
    char version[25] = {};
    char serial[9] = {};
};

struct FpgaEntry {
    DWORD boardKind = 0;
    char name[16] = {};
    char version[16] = {};
};

struct PackageEntry {
    char name[16] = {};
    char shortVersion[16] = {};
    char longVersion[16] = {};
};

} // namespace uds

class Inventory {
public:
    explicit Inventory(uds::InventorySource& source);

    // The short and long text of the first (second) version, 24 characters each.
    BYTE GetFirstVersionTexts(char* shortText, char* longText);
    BYTE GetSecondVersionTexts(char* shortText, char* longText);
    DWORD GetBoardCount(BYTE force);
    // Whether the board table was built complete.
    bool BoardsLoaded();
    // The board table as built, without reading anything.
    std::vector<uds::BoardEntry> Boards();
    // Index 0 also rebuilds the FPGA tables.
    BYTE GetNextBoard(DWORD& index, uds::BoardEntry& entry);
    BYTE GetNextFpga(DWORD& index, DWORD boardKind, uds::FpgaEntry& entry);
    DWORD GetPackageCount();
    BYTE GetNextPackage(DWORD& index, uds::PackageEntry& entry);
    // The main board's 8-character text and terminator, in a 16-byte field.
    BYTE GetManufacturingText(char* text, BYTE force);
    BYTE GetBoardType(DWORD& type);
    BYTE GetBoardTypeName(std::string& name);

private:
    bool LoadVersions(int which);
    bool LoadBoards();
    bool LoadFpgas();
    bool LoadPackages();
    bool LoadManufacturing();

    uds::InventorySource& m_source;
    std::mutex m_lock;
    std::array<std::array<char, 24>, 4> m_versionTexts{}; // short and long, first and second
    std::vector<uds::BoardEntry> m_boards;
    std::array<std::vector<uds::FpgaEntry>, uds::kBoardKinds> m_fpgas;
    std::vector<uds::PackageEntry> m_packages;
    std::array<char, 9> m_manufacturing{};
    DWORD m_boardType = 0;
    // Loaded flags.
    std::array<bool, 2> m_versionsLoaded{};
    bool m_boardsLoaded = false;
    bool m_packagesLoaded = false;
    bool m_fpgasLoaded = false;
    bool m_manufacturingLoaded = false;
};
