/*
 * Reads version, board, FPGA, package and manufacturing data from an inventory source on demand,
 * turns it into fixed-size display texts and hands it out as copies. The public getters take
 * m_lock and then call the private loaders, which expect it held; std::mutex is not recursive, so
 * a loader must not call a getter. Flags remember what has been loaded, and a failed read leaves
 * its flag unset so that a later call tries again. Boards and FPGAs are walked with a caller-held
 * index: starting GetNextBoard at 0 loads the lists that GetNextFpga then serves. Manufacturing
 * data builds on the board list, because it is read for a main board found there.
 */
#include "src/data/Inventory.h"

#include <cstdio>
#include <cstring>

namespace inventory_tables {

// Kinds 0, 7 and 8 are the boards that can be the main board.
constexpr std::array<uds::NamedKind, uds::kBoardKinds> kBoards = {{
    {"MAIN_CTRL", "Main"},
    {"LINE_OC", "Line"},
    {"PDH_TRIB", "PDH"},
    {"ETH_PORT", "Ethernet"},
    {"CLOCK_REF", "Clock"},
    {"OPTIC_IF", "Optics"},
    {"POWER_MGT", "Power"},
    {"MAIN_CTRL2", "Main 2"},
    {"MAIN_CTRL3", "Main 3"},
    {"AUX_IO", "Aux"},
}};

// KindOf matches the first text, and the second is the one put into entries. Unlike a board's
// position, an FPGA's position is not stored in its entry; it only picks the short name.
constexpr std::array<uds::NamedKind, uds::kFpgaKinds> kFpgas = {{
    {"FRAMER", "Framer"},
    {"MAPPER", "Mapper"},
    {"PDH_MUX", "PDH mux"},
    {"ETH_MAC", "Ethernet"},
    {"CLOCK", "Clock"},
    {"OVERHEAD", "Overhead"},
    {"PATTERN", "Pattern"},
    {"SDH_MUX", "SDH mux"},
    {"SDH_DEMUX", "SDH demux"},
    {"ANALYZER", "Analyzer"},
    {"GENERATOR", "Generator"},
    {"LINK", "Link"},
    {"CONTROL", "Control"},
    {"AUX", "Aux"},
}};

// Indexed directly by the type number read with the manufacturing data, so the order must not
// change.
constexpr std::array<const char*, uds::kModuleTypes> kModules = {
    "Base module",     "PDH module",           "SONET module", "SONET/SDH module",
    "Ethernet module", "Multi-service module", "Test module",
};

// The position found becomes the kind number, so reordering a table renumbers its kinds. The match
// is exact, including case; -1 means unknown and must be tested before it is used as an index.
template <std::size_t N>
int KindOf(const std::array<uds::NamedKind, N>& table, const std::string& name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == table[i].name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// N comes from the array itself, so a text that is too long is cut to N - 1 characters and still
// terminated.
template <std::size_t N> void Put(char (&field)[N], const std::string& text) {
    std::snprintf(field, N, "%s", text.c_str());
}

} // namespace inventory_tables

namespace uds {

const std::array<NamedKind, kBoardKinds>& BoardKinds() {
    return inventory_tables::kBoards;
}

const std::array<NamedKind, kFpgaKinds>& FpgaKinds() {
    return inventory_tables::kFpgas;
}

const std::array<const char*, kModuleTypes>& ModuleNames() {
    return inventory_tables::kModules;
}

std::string FpgaVersionText(WORD version) {
    if (version == 255 || version == 0xFFFF) {
        return "n/a";
    }
    // Adding 100 makes the first number start at 1: 23 becomes 123 and gives "1.2.3". The sum is
    // unsigned int, so large versions do not wrap at 16 bits.
    const unsigned v = version + 100u;
    char text[16];
    std::snprintf(text, sizeof text, "%u.%u.%u", v / 100, (v % 100) / 10, v % 10);
    return text;
}

} // namespace uds

Inventory::Inventory(uds::InventorySource& source) : m_source(source) {}

// `which` is 0 or 1 and selects both the quadruple and its pair of texts, short at 2 * which and
// long behind it: 1 uses texts 2 and 3.
bool Inventory::LoadVersions(int which) {
    if (m_versionsLoaded[which]) {
        return true;
    }
    uds::VersionQuadruples versions{};
    if (!m_source.ReadVersions(versions)) {
        return false;
    }
    const uds::Quadruple& q = versions[which];
    auto& shortText = m_versionTexts[2 * which];
    auto& longText = m_versionTexts[2 * which + 1];
    // Four zeros mean no version. The "n/a" texts count as loaded too, so the source is not asked
    // again.
    if (q[0] != 0 || q[1] != 0 || q[2] != 0 || q[3] != 0) {
        std::snprintf(shortText.data(), shortText.size(), "%d.%d.%d", q[0], q[1], q[2]);
        std::snprintf(longText.data(), longText.size(), "%d.%d.%d.%d", q[0], q[1], q[2], q[3]);
    } else {
        std::snprintf(shortText.data(), shortText.size(), "n/a");
        std::snprintf(longText.data(), longText.size(), "n/a");
    }
    m_versionsLoaded[which] = true;
    return true;
}

// Both buffers must hold 24 bytes, since that many are copied whatever the text length. They stay
// untouched when 0 is returned.
BYTE Inventory::GetFirstVersionTexts(char* shortText, char* longText) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!LoadVersions(0)) {
        return 0;
    }
    std::memcpy(shortText, m_versionTexts[0].data(), 24);
    std::memcpy(longText, m_versionTexts[1].data(), 24);
    return 1;
}

BYTE Inventory::GetSecondVersionTexts(char* shortText, char* longText) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!LoadVersions(1)) {
        return 0;
    }
    std::memcpy(shortText, m_versionTexts[2].data(), 24);
    std::memcpy(longText, m_versionTexts[3].data(), 24);
    return 1;
}

// The old list is dropped before reading, so a failed read leaves it empty rather than stale.
bool Inventory::LoadBoards() {
    std::vector<uds::BoardRecord> records;
    m_boards.clear();
    m_boardsLoaded = false;
    if (!m_source.ReadBoards(records)) {
        return false;
    }
    bool complete = true;
    for (const uds::BoardRecord& record : records) {
        const int kind = inventory_tables::KindOf(inventory_tables::kBoards, record.name);
        if (kind < 0) {
            // An unknown board is left out but the known ones stay usable. The list then counts as
            // not loaded, so the next call that needs it reads again.
            complete = false;
            continue;
        }
        uds::BoardEntry entry;
        entry.kind = static_cast<DWORD>(kind);
        inventory_tables::Put(entry.shortName, inventory_tables::kBoards[kind].shortName);
        // A letter byte of 0 ends the text after the fourth number.
        std::snprintf(entry.version, sizeof entry.version, "%d.%d.%d.%d%c", record.version[0],
                      record.version[1], record.version[2], record.version[3], record.version[4]);
        inventory_tables::Put(entry.serial, record.serial.substr(0, 8));
        m_boards.push_back(entry);
    }
    m_boardsLoaded = complete;
    return complete;
}

// The load result is ignored on purpose of the count: after a failed read it is 0, after an
// incomplete one it covers the known boards. Only the value 1 forces a new read.
DWORD Inventory::GetBoardCount(BYTE force) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (force == 1 || !m_boardsLoaded) {
        LoadBoards();
    }
    return static_cast<DWORD>(m_boards.size());
}

bool Inventory::BoardsLoaded() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_boardsLoaded;
}

std::vector<uds::BoardEntry> Inventory::Boards() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_boards;
}

bool Inventory::LoadFpgas() {
    for (auto& list : m_fpgas) {
        list.clear();
    }
    m_fpgasLoaded = false;
    std::vector<uds::FpgaRecord> records;
    if (!m_source.ReadFpgas(records)) {
        return false;
    }
    for (const uds::FpgaRecord& record : records) {
        const int board = inventory_tables::KindOf(inventory_tables::kBoards, record.board);
        const int fpga = inventory_tables::KindOf(inventory_tables::kFpgas, record.fpga);
        // The negative checks come first because `board` indexes the lists. Unknown names and
        // entries beyond kFpgasPerKind are skipped without marking the load as failed, unlike in
        // LoadBoards.
        if (board < 0 || fpga < 0 || m_fpgas[board].size() >= uds::kFpgasPerKind) {
            continue;
        }
        uds::FpgaEntry entry;
        entry.boardKind = static_cast<DWORD>(board);
        inventory_tables::Put(entry.name, inventory_tables::kFpgas[fpga].shortName);
        inventory_tables::Put(entry.version, uds::FpgaVersionText(record.version));
        m_fpgas[board].push_back(entry);
    }
    m_fpgasLoaded = true;
    return true;
}

BYTE Inventory::GetNextBoard(DWORD& index, uds::BoardEntry& entry) {
    std::lock_guard<std::mutex> guard(m_lock);
    // Index 0 starts a new pass: FPGAs are read afresh, boards only if their list is not complete.
    // If the FPGA read fails, the boards are still listed, with an FPGA count of 0.
    if (index == 0) {
        LoadFpgas();
        if (!m_boardsLoaded) {
            LoadBoards();
        }
    }
    if (index >= m_boards.size()) {
        return 0;
    }
    entry = m_boards[index];
    // Set on the caller's copy only. Boards of the same kind share one FPGA list and so report the
    // same count.
    entry.fpgaCount = static_cast<DWORD>(m_fpgas[entry.kind].size());
    ++index;
    return 1;
}

// Never loads anything itself, so a GetNextBoard pass must have begun before. The index counts
// within one board kind and has to restart at 0 for the next.
BYTE Inventory::GetNextFpga(DWORD& index, DWORD boardKind, uds::FpgaEntry& entry) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (boardKind >= uds::kBoardKinds || !m_fpgasLoaded || index >= m_fpgas[boardKind].size()) {
        return 0;
    }
    entry = m_fpgas[boardKind][index++];
    return 1;
}

bool Inventory::LoadPackages() {
    if (m_packagesLoaded) {
        return true;
    }
    uds::VersionQuadruples versions{};
    if (!m_source.ReadVersions(versions)) {
        return false;
    }
    const auto empty = [](const uds::Quadruple& q) { return q[0] == 0 && q[1] == 0 && q[2] == 0; };
    // With these three empty nothing is cached, and the next call reads the source again.
    if (empty(versions[2]) && empty(versions[3]) && empty(versions[4])) {
        return false;
    }
    m_packages.clear();
    for (int i = 0; i < 4; ++i) {
        const uds::Quadruple& q = versions[2 + i];
        if (empty(q)) {
            continue;
        }
        uds::PackageEntry entry;
        // The number follows the position, not the count: if only the second quadruple is empty,
        // the list holds PKG1, PKG3 and PKG4.
        std::snprintf(entry.name, sizeof entry.name, "PKG%d", i + 1);
        // The fields are fixed: a longer text is cut.
        char text[32];
        std::snprintf(text, sizeof text, "%d.%d.%d", q[0], q[1], q[2]);
        inventory_tables::Put(entry.shortVersion, text);
        std::snprintf(text, sizeof text, "%d.%d.%d.%d", q[0], q[1], q[2], q[3]);
        inventory_tables::Put(entry.longVersion, text);
        m_packages.push_back(entry);
    }
    m_packagesLoaded = true;
    return true;
}

DWORD Inventory::GetPackageCount() {
    std::lock_guard<std::mutex> guard(m_lock);
    LoadPackages();
    return static_cast<DWORD>(m_packages.size());
}

BYTE Inventory::GetNextPackage(DWORD& index, uds::PackageEntry& entry) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!LoadPackages() || index >= m_packages.size()) {
        return 0;
    }
    entry = m_packages[index++];
    return 1;
}

bool Inventory::LoadManufacturing() {
    if (m_manufacturingLoaded) {
        return true;
    }
    // An incomplete board list is good enough here, as the search below uses whatever known boards
    // it holds.
    if (!m_boardsLoaded) {
        LoadBoards();
    }
    // The first main-board kind present decides, in this order. If its read fails, the later kinds
    // are not tried.
    for (DWORD kind : {0u, 7u, 8u}) {
        bool present = false;
        for (const uds::BoardEntry& board : m_boards) {
            present = present || board.kind == kind;
        }
        if (!present) {
            continue;
        }
        std::string text;
        WORD type = 0;
        if (!m_source.ReadManufacturing(kind, text, type)) {
            return false;
        }
        // Clears what a longer text from an earlier read would leave behind; at most 8 bytes are
        // then taken.
        m_manufacturing.fill(0);
        std::memcpy(m_manufacturing.data(), text.data(), std::min<std::size_t>(text.size(), 8));
        m_boardType = type;
        m_manufacturingLoaded = true;
        return true;
    }
    return false;
}

// `text` must hold 16 bytes, which are zeroed before the copy. Forcing drops only the
// manufacturing flag, so a complete board list is reused; if the new read fails, GetBoardType has
// to read again as well.
BYTE Inventory::GetManufacturingText(char* text, BYTE force) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (force == 1) {
        m_manufacturingLoaded = false;
    }
    if (!LoadManufacturing()) {
        return 0;
    }
    std::memset(text, 0, 16);
    std::memcpy(text, m_manufacturing.data(), m_manufacturing.size());
    return 1;
}

BYTE Inventory::GetBoardType(DWORD& type) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (!LoadManufacturing()) {
        return 0;
    }
    type = m_boardType;
    return 1;
}

BYTE Inventory::GetBoardTypeName(std::string& name) {
    std::lock_guard<std::mutex> guard(m_lock);
    // A type beyond the name table gives 0 here, although GetBoardType still returns its number.
    if (!LoadManufacturing() || m_boardType >= uds::kModuleTypes) {
        return 0;
    }
    name = inventory_tables::kModules[m_boardType];
    return 1;
}
