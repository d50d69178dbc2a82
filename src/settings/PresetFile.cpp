#include "src/settings/PresetFile.h"

#include "platform/base/CodePage.h"
#include "platform/base/Paths.h"
#include "platform/ui/MessageBox.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/link/OpcodeHeader.h"
#include "src/text/TextTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace settings {

namespace preset_file {

constexpr const char* kPrm = "PRM";
constexpr const char* kEnv = "ENV";
constexpr const char* kBits = "[BITS_CONNECTOR_CONFIG]";
constexpr const char* kEnvHeader = "[ENV_ALARM_CONFIG]";
constexpr const char* kTestCase = "TEST_CASE_CONFIG";
constexpr UINT kStopIcon = 16;

class DataLayerServices final : public PresetServices {
public:
    explicit DataLayerServices(CUpdateDataStruct& data) : m_data(data) {}
    BYTE SetTestCaseConfig(const TEST_CASE_CONFIG& record) override {
        return m_data.SetTestCaseConfig(record);
    }
    BYTE GetOutputRelays(BYTE* fourRelays) override {
        return m_data.GetOutputRelay(reinterpret_cast<OUTPUT_RELAY*>(fourRelays), 0);
    }
    BYTE GetDryContacts(BYTE* fourContacts) override {
        return m_data.GetDryContact(reinterpret_cast<DRY_CONTACT*>(fourContacts), 0);
    }
    BYTE SetOutputRelay(const BYTE* relay) override {
        return m_data.SetOutputRelay(*reinterpret_cast<const OUTPUT_RELAY*>(relay));
    }
    BYTE SetOutputRelaySeverity(BYTE number, BYTE severity) override {
        return m_data.SetOutputRelaySeverity(number, severity);
    }
    BYTE SetDryContact(const BYTE* contact) override {
        return m_data.SetDryContact(*reinterpret_cast<const DRY_CONTACT*>(contact));
    }
    bool UnitReachable() override {
        // The demonstration attaches a connection that names no unit: its cache is the unit.
        const uds::Connection* connection = m_data.GetConnection();
        return connection == nullptr || connection->OnlineByte() == 0 || m_data.IsConnected();
    }

private:
    CUpdateDataStruct& m_data;
};

template <typename T> T Read(const BYTE* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

template <typename T> void Write(BYTE* p, T v) {
    std::memcpy(p, &v, sizeof(T));
}

// The environment alarm lines: (offset, form) within each relay and each contact.
const Line kRelayLines[] = {
    {0, Form::U32}, {4, Form::U16}, {6, Form::U8}, {7, Form::U8}, {8, Form::U8}};
const Line kContactLines[] = {{0, Form::U32}, {4, Form::U16}, {6, Form::U8},  {7, Form::Name},
                              {28, Form::U8}, {29, Form::U8}, {30, Form::U8}, {31, Form::U16}};

SectionDesc EnvPart(const Line* lines, std::size_t count) {
    return SectionDesc{"",
                       nullptr,
                       nullptr,
                       nullptr,
                       {},
                       Separator::None,
                       ReaderKind::Common,
                       std::vector<Line>(lines, lines + count)};
}

// The overhead group in its three orders.
const char* const kOrderA[] = {"[SONET_OVERHEAD_STRUCT]", "[SONET_PATTERN_GENERATOR_CONFIG]",
                               "[SONET_OH_ENGINE_CONFIG_STRUCT]", "[SONET_OVERHEAD_INJECT_STRUCT]"};
const char* const kOrderB[] = {"[SONET_OVERHEAD_STRUCT]", "[SONET_OVERHEAD_INJECT_STRUCT]",
                               "[SONET_PATTERN_GENERATOR_CONFIG]",
                               "[SONET_OH_ENGINE_CONFIG_STRUCT]"};
const char* const kOrderC[] = {"[SONET_OVERHEAD_STRUCT]", "[SONET_OH_ENGINE_CONFIG_STRUCT]",
                               "[SONET_PATTERN_GENERATOR_CONFIG]",
                               "[SONET_OVERHEAD_INJECT_STRUCT]"};

struct ListBuilder {
    std::vector<ListEntry> v;
    Selector selector{};
    ListBuilder& Add(const char* s) {
        v.push_back({s, selector});
        return *this;
    }
    ListBuilder& Ds3Pair() { return Add("[DS3_GENERATOR_CONFIG]").Add("[DS3_ANALYSER_CONFIG]"); }
    ListBuilder& E3Pair() { return Add("[E3_GENERATOR_CONFIG]").Add("[E3_ANALYSER_CONFIG]"); }
    ListBuilder& M13Pair() {
        return Add("[M13MUX_CONNECTOR_CONFIG]").Add("[DS3_M13_GENERATOR_CONFIG]");
    }
    ListBuilder& E13Pair() {
        return Add("[E13MUX_CONNECTOR_CONFIG]").Add("[E3_E13_GENERATOR_CONFIG]");
    }
    ListBuilder& Ds1Group() {
        return Add("[DS1_GENERATOR_CONFIG]")
            .Add("[DS1_ANALYSER_CONFIG]")
            .Add("[DS0_GENERATOR_CONFIG]")
            .Add("[DS0_ANALYSER_CONFIG]")
            .Add("[DS0_TX_SIGNALING]")
            .Add(kPrm);
    }
    ListBuilder& E1Group() {
        return Add("[E1_GENERATOR_CONFIG]")
            .Add("[E1_ANALYSER_CONFIG]")
            .Add("[E0_GENERATOR_CONFIG]")
            .Add("[E0_ANALYSER_CONFIG]")
            .Add("[E0_TX_SIGNALING]");
    }
    ListBuilder& Overhead(const char* const (&order)[4]) {
        for (const char* s : order) {
            Add(s);
        }
        return *this;
    }
    ListBuilder& Oc(int rate) {
        switch (rate) {
        case 3:
            return Add("[OC3_CONNECTOR_CONFIG]").Add("[OC3_MUX_CONFIG]");
        case 12:
            return Add("[OC12_CONNECTOR_CONFIG]").Add("[OC12_MUX_CONFIG]");
        case 48:
            return Add("[OC48_CONNECTOR_CONFIG]").Add("[OC48_MUX_CONFIG]");
        default:
            return *this;
        }
    }
};

bool LoadsInOrderA(int code) {
    for (int c : {4, 12, 13, 14, 19, 20, 21, 22, 136, 137, 153}) {
        if (c == code) {
            return true;
        }
    }
    return false;
}

std::vector<ListEntry> List(int code, bool saving) {
    ListBuilder b;
    const char* const(&order)[4] = saving ? (code == 4     ? kOrderB
                                             : code == 145 ? kOrderC
                                                           : kOrderA)
                                          : (LoadsInOrderA(code) ? kOrderA : kOrderB);
    b.Add(kBits);
    // What the OC-n paths carry after their connector and multiplex.
    auto ocPath = [&](int position) {
        switch (position) {
        case 0:
            b.Ds3Pair().Overhead(order);
            break;
        case 1:
            b.Add("[VT15MUX_CONNECTOR_CONFIG]").Ds1Group().Overhead(order);
            break;
        case 2:
            b.M13Pair().Ds1Group().Overhead(order);
            break;
        default:
            b.Overhead(order);
            break;
        }
    };
    if (code == 1) {
        if (saving) {
            b.Add(kPrm);
        }
        b.Add("[DS1_CONNECTOR_CONFIG]").Ds1Group();
    } else if (code == 2) {
        b.Add("[DS3_CONNECTOR_CONFIG]").Ds3Pair();
    } else if (code == 3) {
        b.Add("[DS3_CONNECTOR_CONFIG]").M13Pair().Ds1Group();
    } else if (code == 4) {
        b.Add("[EC1_CONNECTOR_CONFIG]").Ds3Pair().Overhead(order);
    } else if (code == 5) {
        b.Add("[EC1_CONNECTOR_CONFIG]").M13Pair().Ds1Group().Overhead(order);
    } else if (code == 6) {
        b.Add("[EC1_CONNECTOR_CONFIG]")
            .Add("[VT15MUX_CONNECTOR_CONFIG]")
            .Ds1Group()
            .Overhead(order);
    } else if (code >= 7 && code <= 10) {
        b.Oc(3);
        ocPath(code - 7);
    } else if (code == 11) {
        b.Add("[EC1_CONNECTOR_CONFIG]").Overhead(order);
    } else if (code >= 12 && code <= 15) {
        b.Oc(12);
        ocPath(code - 12);
    } else if (code >= 16 && code <= 19) {
        b.Oc(48);
        ocPath(code - 16);
    } else if (code >= 20 && code <= 23) {
        ocPath(code - 20);
    } else if (code >= 50 && code <= 54) {
        static const char* const kAnalyzers[] = {
            "[DS1_SIGNAL_ANALYZER_CONFIG]", "[DS3_SIGNAL_ANALYZER_CONFIG]",
            "[EC1_SIGNAL_ANALYZER_CONFIG]", "[E1_SIGNAL_ANALYZER_CONFIG]",
            "[E3_SIGNAL_ANALYZER_CONFIG]"};
        b.Add("[SIGNAL_DIGITIZER_CONFIG]").Add(kAnalyzers[code - 50]);
    } else if (code == 70) {
        b.Add("[E1_CONNECTOR_CONFIG]").E1Group();
    } else if (code == 71) {
        b.E3Pair();
    } else if (code == 72) {
        b.E3Pair().E13Pair().E1Group();
    } else if (code == 73) {
        b.Ds3Pair().M13Pair().E1Group();
    } else if (code >= 83 && code <= 154) {
        const int block = (code - 83) / 9;
        const int position = (code - 83) % 9;
        b.selector.stmRate = 5 + block / 2;
        b.selector.stmMapping = block % 2;
        b.selector.vcKind = position == 7 ? 2 : 1;
        b.Add("[STM_CONNECTOR_CONFIG]").Add("[STM_MUX_CONFIG]");
        switch (position) {
        case 0:
            b.Ds3Pair();
            break;
        case 1:
            b.E3Pair();
            break;
        case 2:
            b.M13Pair().Ds1Group();
            break;
        case 3:
            b.M13Pair().E1Group();
            break;
        case 4:
            b.E13Pair().E1Group();
            break;
        case 5:
        case 7:
            b.Add("[PDH_MUX_CONFIG]").Ds1Group();
            break;
        case 6:
            b.Add("[PDH_MUX_CONFIG]").E1Group();
            break;
        default:
            break;
        }
        b.Overhead(order);
    } else if (code == 1000) {
        b.Add("[DS1_CONNECTOR_CONFIG]")
            .Add("[DS1_GENERATOR_CONFIG]")
            .Add("[DS3_CONNECTOR_CONFIG]")
            .Add("[DS3_GENERATOR_CONFIG]")
            .Add("[EC1_CONNECTOR_CONFIG]")
            .Add("[VT15MUX_CONNECTOR_CONFIG]")
            .Add("[M13MUX_CONNECTOR_CONFIG]")
            .Oc(3)
            .Oc(12)
            .Oc(48)
            .Overhead(order);
    }
    b.Add(kEnv);
    return b.v;
}

std::string Title(const char* field) {
    return platform::Utf8ToCp1252(std::string(field, strnlen(field, 20)));
}

} // namespace preset_file

std::unique_ptr<PresetServices> MakeDataLayerServices(CUpdateDataStruct& data) {
    return std::make_unique<preset_file::DataLayerServices>(data);
}

std::string PowerUpSettingsPath() {
    return platform::FolderPathNoCreate(platform::Folder::Data) + "/Configuration/sconfig.pwr";
}

std::vector<ListEntry> SavingList(int testTypeCode) {
    return preset_file::List(testTypeCode, true);
}

std::vector<ListEntry> LoadingList(int testTypeCode) {
    return preset_file::List(testTypeCode, false);
}

} // namespace settings

PresetFile::PresetFile(CUpdateDataStruct* data, settings::PresetServices* services)
    : m_data(data), m_services(services) {
    for (auto& title : m_layout.titles) {
        std::memcpy(title, "     ", 6);
    }
    if (m_services == nullptr && m_data != nullptr) {
        m_ownServices = settings::MakeDataLayerServices(*m_data);
        m_services = m_ownServices.get();
    }
}

PresetFile::~PresetFile() = default;

void PresetFile::SetTelecomTabDisplay(const TelecomTabDisplay& layout) {
    m_layout = layout;
}

void PresetFile::GetTelecomTabDisplay(TelecomTabDisplay& layout, TEST_CASE_CONFIG& testCase) const {
    layout = m_layout;
    testCase = m_loadedTestCase;
}

void PresetFile::WriteOpening(const TEST_CASE_CONFIG& tc, int saveAll,
                              settings::SettingsWriter& out) {
    using settings::FormatSigned;
    using settings::FormatUnsigned;
    out.Line("[FIRST CONNECTION]");
    out.Line(FormatUnsigned(tc.test1Type));
    out.Line(FormatUnsigned(tc.test1TimeMs));
    out.Line(FormatUnsigned(tc.test1Running));
    out.Line(FormatUnsigned(tc.test1Setting));
    out.Line(FormatUnsigned(tc.test1Options));
    out.Line("[SECOND CONNECTION]");
    out.Line(FormatUnsigned(tc.test2Type));
    out.Line(FormatUnsigned(tc.test2TimeMs));
    out.Line(FormatUnsigned(tc.test2Running));
    out.Line(FormatUnsigned(tc.test2Setting));
    out.Line(FormatUnsigned(tc.test2Options));
    out.Line(FormatUnsigned(tc.size));
    out.Line(FormatUnsigned(tc.version));
    out.EmptyLine();
    out.Line("[LANGUAGE]");
    out.Line(FormatSigned(g_nLanguage));
    out.Line(" ");
    out.Line("[TELECOM_TAB_DISPLAY]");
    for (const auto& title : m_layout.titles) {
        const std::string text = settings::preset_file::Title(title);
        // An empty line would be skipped on reading and move every later line up.
        out.Line(text.empty() ? std::string(" ") : text);
    }
    out.EmptyLine();
    out.Line("[TELECOM_PAGE_DISPLAY]");
    for (const auto& pair : m_layout.panelIds) {
        out.Line(FormatUnsigned(pair[0]));
        out.Line(FormatUnsigned(pair[1]));
    }
    out.EmptyLine();
    out.Line("[SAVE ALL]");
    out.Line(saveAll == 1 ? "1" : "0");
    out.Line(" ");
    out.EndSection();
}

bool PresetFile::Save(const std::string& path, int saveAll) {
    TEST_CASE_CONFIG tc{};
    if (m_data != nullptr) {
        m_data->GetTestCaseConfig(tc, 0);
    }
    if (tc.test1Type == 0 && tc.test2Type == 0) {
        // Emptying the chosen file would lose it for nothing: it stays as it was, and the
        // operator is told why nothing was saved.
        RokentaMessageBox(nullptr, "No test is set up: the settings file was not saved.", "",
                          settings::preset_file::kStopIcon);
        return false;
    }
    settings::SettingsWriter writer;
    WriteOpening(tc, saveAll, writer);
    m_writer = &writer;
    if (tc.test1Type != 0) {
        SaveSections(static_cast<int>(tc.test1Type), path);
    }
    if (tc.test2Type != 0) {
        SaveSections(static_cast<int>(tc.test2Type), path);
    }
    m_writer = nullptr;
    return Written(path, writer.Commit(path));
}

bool PresetFile::Written(const std::string& path, const platform::FileWriteResult& result) {
    if (!result) {
        // The old file is still there as it was.
        RokentaMessageBox(nullptr, "Cannot open file: " + path, "",
                          settings::preset_file::kStopIcon);
    }
    return static_cast<bool>(result);
}

bool PresetFile::Load(const std::string& path) {
    using settings::ParseInteger;
    m_notApplied.clear();
    m_stopped = false;
    m_unitLost = false;
    settings::SettingsLines file;
    if (!file.Read(path)) {
        if (path != settings::PowerUpSettingsPath()) {
            RokentaMessageBox(nullptr, "Cannot open file: " + path, "",
                              settings::preset_file::kStopIcon);
        }
        return false;
    }
    const std::vector<std::string>& lines = file.Lines();
    const std::size_t count = lines.size();
    // Bytes 48 on are not in the file: they keep what the data layer holds.
    TEST_CASE_CONFIG tc{};
    if (m_data != nullptr) {
        m_data->GetTestCaseConfig(tc, 0);
    }
    std::memset(&tc, 0, 48);
    std::size_t at = 0;
    auto next = [&]() -> std::string { return at < count ? lines[at++] : (at++, std::string()); };
    bool searching = true;
    while (searching && at < count) {
        const std::string& line = lines[at++];
        if (line == "[FIRST CONNECTION]") {
            tc.test1Type = static_cast<DWORD>(ParseInteger(next()));
            tc.test1TimeMs = ParseInteger(next());
            tc.test1Running = static_cast<BYTE>(ParseInteger(next()));
            tc.test1Setting = static_cast<DWORD>(ParseInteger(next()));
            tc.test1Options = static_cast<DWORD>(ParseInteger(next()));
            if (at < count && lines[at] == "[SECOND CONNECTION]") {
                continue;
            }
            ++at;
        } else if (line == "[SECOND CONNECTION]") {
            tc.test2Type = static_cast<DWORD>(ParseInteger(next()));
            tc.test2TimeMs = ParseInteger(next());
            tc.test2Running = static_cast<BYTE>(ParseInteger(next()));
            tc.test2Setting = static_cast<DWORD>(ParseInteger(next()));
            tc.test2Options = static_cast<DWORD>(ParseInteger(next()));
            tc.size = static_cast<DWORD>(ParseInteger(next()));
            tc.version = static_cast<WORD>(ParseInteger(next()));
            searching = false;
        }
    }
    if (tc.test1Type == 0 && tc.test2Type == 0) {
        return false;
    }
    m_loadedTestCase = tc;
    for (std::size_t i = at; i < count; ++i) {
        if (lines[i] != "[TELECOM_TAB_DISPLAY]") {
            continue;
        }
        for (std::size_t t = 0; t < 6 && i + 1 + t < count; ++t) {
            const std::string& text = lines[i + 1 + t];
            const bool blank = text.find_first_not_of(' ') == std::string::npos;
            platform::Cp1252ToUtf8Field(blank ? std::string_view() : std::string_view(text),
                                        m_layout.titles[t], sizeof(m_layout.titles[t]), true);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (lines[i] != "[TELECOM_PAGE_DISPLAY]") {
            continue;
        }
        for (std::size_t n = 0; n < 12 && i + 1 + n < count; ++n) {
            m_layout.panelIds[n / 2][n % 2] = static_cast<DWORD>(ParseInteger(lines[i + 1 + n]));
        }
    }
    if (m_services == nullptr || !m_services->UnitReachable()) {
        m_notApplied.emplace_back(settings::preset_file::kTestCase);
        m_stopped = true;
        m_unitLost = m_services != nullptr;
    } else {
        Sent(settings::preset_file::kTestCase, m_services->SetTestCaseConfig(tc));
    }
    m_lines = &file;
    if (tc.test1Type != 0) {
        LoadSections(static_cast<int>(tc.test1Type), path);
    }
    if (tc.test2Type != 0) {
        LoadSections(static_cast<int>(tc.test2Type), path);
    }
    m_lines = nullptr;
    return true;
}

settings::SettingsWriter* PresetFile::Writer(const std::string& path) {
    if (m_writer != nullptr) {
        return m_writer;
    }
    // Called alone: append to what the file holds.
    m_aloneWriter = std::make_unique<settings::SettingsWriter>();
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        m_aloneWriter->Raw(text.str());
    }
    return m_aloneWriter.get();
}

void PresetFile::FinishWriter(const std::string& path) {
    if (m_aloneWriter) {
        Written(path, m_aloneWriter->Commit(path));
        m_aloneWriter.reset();
    }
}

const settings::SettingsLines* PresetFile::Lines(const std::string& path) {
    if (m_lines != nullptr) {
        return m_lines;
    }
    m_aloneLines = std::make_unique<settings::SettingsLines>();
    if (!m_aloneLines->Read(path)) {
        m_aloneLines.reset();
        return nullptr;
    }
    return m_aloneLines.get();
}

void PresetFile::FinishLines() {
    m_aloneLines.reset();
}

void PresetFile::SaveSections(int testTypeCode, const std::string& path) {
    settings::SettingsWriter* out = Writer(path);
    const bool alone = m_writer == nullptr;
    m_writer = out;
    for (const settings::ListEntry& entry : settings::SavingList(testTypeCode)) {
        SaveEntry(entry, path);
    }
    if (alone) {
        m_writer = nullptr;
        FinishWriter(path);
    }
}

void PresetFile::LoadSections(int testTypeCode, const std::string& path) {
    const settings::SettingsLines* lines = Lines(path);
    if (lines == nullptr) {
        return;
    }
    const bool alone = m_lines == nullptr;
    m_lines = lines;
    for (const settings::ListEntry& entry : settings::LoadingList(testTypeCode)) {
        LoadEntry(entry, path);
    }
    if (alone) {
        m_lines = nullptr;
        FinishLines();
    }
}

void PresetFile::SaveEntry(const settings::ListEntry& entry, const std::string& path) {
    settings::SettingsWriter* out = Writer(path);
    const std::string name = entry.section;
    if (name == settings::preset_file::kPrm) {
        WritePrm(*out);
    } else if (name == settings::preset_file::kEnv) {
        WriteEnvAlarm(*out);
    } else if (const settings::SectionDesc* section = settings::FindSection(name)) {
        WriteRecordSection(*section, entry.selector, *out);
    }
    if (out != m_writer) {
        FinishWriter(path);
    }
}

BYTE PresetFile::Sent(const std::string& header, BYTE status) {
    if (status == 1) {
        return status;
    }
    NotApplied(header);
    // An unanswered record, or one refused for want of a link: nothing more would reach the unit.
    if (status == opstatus::kNoResponse || status == opstatus::kNotConnected) {
        m_stopped = true;
        m_unitLost = true;
    }
    return status;
}

void PresetFile::NameLeftOut(const char* header, const std::vector<settings::LeftOut>& leftOut) {
    for (const settings::LeftOut& value : leftOut) {
        NotApplied(std::string(header) + " line " + std::to_string(value.line) + ": " + value.text);
    }
}

void PresetFile::NotApplied(const std::string& header) {
    if (std::find(m_notApplied.begin(), m_notApplied.end(), header) == m_notApplied.end()) {
        m_notApplied.push_back(header);
    }
}

bool PresetFile::Stopped(const settings::ListEntry& entry, const settings::SettingsLines& lines) {
    if (!m_stopped && m_services != nullptr && !m_services->UnitReachable()) {
        m_stopped = true;
        m_unitLost = true;
    }
    if (!m_stopped) {
        return false;
    }
    const std::string name = entry.section;
    const std::string header = name == settings::preset_file::kPrm ? "[DS1_PRM_CONFIG]"
                               : name == settings::preset_file::kEnv
                                   ? settings::preset_file::kEnvHeader
                                   : name;
    if (lines.Find(header) >= 0) {
        NotApplied(header);
    }
    return true;
}

void PresetFile::LoadEntry(const settings::ListEntry& entry, const std::string& path) {
    const settings::SettingsLines* lines = Lines(path);
    if (lines == nullptr) {
        return;
    }
    const std::string name = entry.section;
    if (!Stopped(entry, *lines)) {
        if (name == settings::preset_file::kPrm) {
            ReadPrm(*lines);
        } else if (name == settings::preset_file::kEnv) {
            ReadEnvAlarm(*lines);
        } else if (const settings::SectionDesc* section = settings::FindSection(name)) {
            ReadRecordSection(*section, entry.selector, *lines);
        }
    }
    if (lines != m_lines) {
        FinishLines();
    }
}

void PresetFile::WriteRecordSection(const settings::SectionDesc& section,
                                    const settings::Selector& selector,
                                    settings::SettingsWriter& out) {
    std::vector<BYTE> record(section.record->size);
    if (m_data != nullptr) {
        section.get(*m_data, record.data(), selector);
    }
    settings::WriteSection(section, record.data(), out);
}

void PresetFile::ReadRecordSection(const settings::SectionDesc& section,
                                   const settings::Selector& selector,
                                   const settings::SettingsLines& lines) {
    using settings::ReaderKind;
    std::vector<BYTE> record(section.record->size);
    const bool fromCache =
        section.reader != ReaderKind::NotApplied && section.reader != ReaderKind::StmMux;
    if (fromCache && m_data != nullptr) {
        section.get(*m_data, record.data(), selector);
    }
    const long header = lines.Find(section.header);
    if (header < 0) {
        return;
    }
    std::vector<settings::LeftOut> leftOut;
    if (settings::ReadSectionLines(section, lines.Lines(), header + 1, record.data(), &leftOut) <
        0) {
        // A section cut short by the end of the file would send zeros for what it lost.
        m_notApplied.emplace_back(section.header);
        return;
    }
    NameLeftOut(section.header, leftOut);
    if (section.reader == ReaderKind::NotApplied) {
        m_buffers[section.header] = record;
        return;
    }
    if (section.set == nullptr || m_data == nullptr) {
        return;
    }
    settings::SetLoadCode(section.code, record.data());
    settings::Selector chosen = selector;
    if (section.reader == ReaderKind::StmMux) {
        chosen.stmMapping = record[8] == 0 ? 0 : 1;
    } else if (section.reader == ReaderKind::PdhMux) {
        chosen.vcKind = record[5];
        if (chosen.vcKind != 1 && chosen.vcKind != 2) {
            m_notApplied.emplace_back(section.header);
            return;
        }
    }
    Sent(section.header, section.set(*m_data, record.data(), chosen));
}

void PresetFile::WritePrm(settings::SettingsWriter& out) {
    for (const char* name :
         {"[DS1_PRM_CONFIG]", "[DS1_SEND_PRM_INFO]", "[DS1_BIT_ORIENTED_MESSAGE]"}) {
        WriteRecordSection(*settings::FindSection(name), {}, out);
    }
}

void PresetFile::ReadPrm(const settings::SettingsLines& lines) {
    const settings::SectionDesc* parts[] = {settings::FindSection("[DS1_PRM_CONFIG]"),
                                            settings::FindSection("[DS1_SEND_PRM_INFO]"),
                                            settings::FindSection("[DS1_BIT_ORIENTED_MESSAGE]")};
    std::vector<BYTE> records[3];
    for (int i = 0; i < 3; ++i) {
        records[i].resize(parts[i]->record->size);
        if (m_data != nullptr) {
            parts[i]->get(*m_data, records[i].data(), {});
        }
    }
    long at = lines.Find(parts[0]->header);
    if (at < 0) {
        return;
    }
    // The two later sections are taken by position: the line where their header stands is skipped
    // unread.
    std::vector<settings::LeftOut> leftOut[3];
    for (int i = 0; i < 3 && at >= 0; ++i) {
        at = settings::ReadSectionLines(*parts[i], lines.Lines(), at + 1, records[i].data(),
                                        &leftOut[i]);
    }
    if (at < 0) {
        m_notApplied.emplace_back(parts[0]->header);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        NameLeftOut(parts[i]->header, leftOut[i]);
    }
    settings::SetLoadCode(parts[0]->code, records[0].data());
    if (m_data == nullptr) {
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (m_stopped) {
            NotApplied(parts[i]->header);
        } else {
            Sent(parts[i]->header, parts[i]->set(*m_data, records[i].data(), {}));
        }
    }
}

void PresetFile::WriteEnvAlarm(settings::SettingsWriter& out) {
    using namespace settings::preset_file;
    BYTE relays[4 * settings::kRelaySize] = {};
    BYTE contacts[4 * settings::kContactSize] = {};
    if (m_services != nullptr) {
        m_services->GetOutputRelays(relays);
        m_services->GetDryContacts(contacts);
    }
    const settings::SectionDesc relay = EnvPart(kRelayLines, std::size(kRelayLines));
    const settings::SectionDesc contact = EnvPart(kContactLines, std::size(kContactLines));
    out.Line(kEnvHeader);
    for (int r = 0; r < 4; ++r) {
        settings::SettingsWriter lines;
        settings::WriteSection(relay, relays + r * settings::kRelaySize, lines);
        // WriteSection puts the (empty) header first: drop its line.
        out.Raw(lines.Text().substr(2));
    }
    for (int c = 0; c < 4; ++c) {
        settings::SettingsWriter lines;
        settings::WriteSection(contact, contacts + c * settings::kContactSize, lines);
        out.Raw(lines.Text().substr(2));
    }
    out.EmptyLine();
    out.EndSection();
}

void PresetFile::ReadEnvAlarm(const settings::SettingsLines& lines) {
    using namespace settings::preset_file;
    const long header = lines.Find(kEnvHeader);
    if (header < 0 || m_services == nullptr) {
        return;
    }
    const settings::SectionDesc relay = EnvPart(kRelayLines, std::size(kRelayLines));
    const settings::SectionDesc contact = EnvPart(kContactLines, std::size(kContactLines));
    long at = header + 1;
    if (at + 52 > static_cast<long>(lines.Lines().size())) {
        m_notApplied.emplace_back(kEnvHeader);
        return;
    }
    // Every part is read before any is sent: a part that runs into another section's header
    // refuses the whole section.
    BYTE relays[4][settings::kRelaySize] = {};
    BYTE contacts[4][settings::kContactSize] = {};
    for (int r = 0; r < 4 && at >= 0; ++r) {
        at = settings::ReadSectionLines(relay, lines.Lines(), at, relays[r]);
    }
    for (int c = 0; c < 4 && at >= 0; ++c) {
        at = settings::ReadSectionLines(contact, lines.Lines(), at, contacts[c]);
    }
    if (at < 0) {
        m_notApplied.emplace_back(kEnvHeader);
        return;
    }
    for (int r = 0; r < 4; ++r) {
        const BYTE* record = relays[r];
        const BYTE number = record[6];
        const std::string name = std::string(kEnvHeader) + " relay " + std::to_string(r + 1);
        if (m_stopped) {
            NotApplied(name);
            continue;
        }
        if (number == 0 || number > 4) {
            m_notApplied.push_back(name);
        } else {
            Sent(name, m_services->SetOutputRelay(record));
        }
        if (m_stopped) {
            continue; // the link went with the relay
        }
        // The severity goes by the relay's position in the file, whatever its number line held.
        Sent(name, m_services->SetOutputRelaySeverity(static_cast<BYTE>(r + 1), record[8]));
    }
    for (int c = 0; c < 4; ++c) {
        const BYTE* record = contacts[c];
        const BYTE number = record[6];
        const std::string name = std::string(kEnvHeader) + " contact " + std::to_string(c + 1);
        if (m_stopped) {
            NotApplied(name);
        } else if (number == 0 || number > 4) {
            m_notApplied.push_back(name);
        } else {
            Sent(name, m_services->SetDryContact(record));
        }
    }
}

void PresetFile::SavePrmSections(const std::string& path) {
    SaveEntry({settings::preset_file::kPrm, {}}, path);
}
void PresetFile::LoadPrmSections(const std::string& path) {
    LoadEntry({settings::preset_file::kPrm, {}}, path);
}
void PresetFile::SaveEnvAlarmConfig(const std::string& path) {
    SaveEntry({settings::preset_file::kEnv, {}}, path);
}
void PresetFile::LoadEnvAlarmConfig(const std::string& path) {
    LoadEntry({settings::preset_file::kEnv, {}}, path);
}
void PresetFile::SavePdhMuxConfig(const std::string& path, int vcKind) {
    SaveEntry({"[PDH_MUX_CONFIG]", {0, 0, vcKind}}, path);
}
void PresetFile::LoadPdhMuxConfig(const std::string& path, int vcKind) {
    LoadEntry({"[PDH_MUX_CONFIG]", {0, 0, vcKind}}, path);
}
void PresetFile::SaveStmConnectorConfig(const std::string& path, int stmRate) {
    SaveEntry({"[STM_CONNECTOR_CONFIG]", {stmRate, 0, 0}}, path);
}
void PresetFile::LoadStmConnectorConfig(const std::string& path, int stmRate) {
    LoadEntry({"[STM_CONNECTOR_CONFIG]", {stmRate, 0, 0}}, path);
}
void PresetFile::SaveStmMuxConfig(const std::string& path, int stmRate, int stmMapping) {
    SaveEntry({"[STM_MUX_CONFIG]", {stmRate, stmMapping, 0}}, path);
}
void PresetFile::LoadStmMuxConfig(const std::string& path, int stmRate) {
    LoadEntry({"[STM_MUX_CONFIG]", {stmRate, 0, 0}}, path);
}
void PresetFile::SaveDS1ConnectorConfig(const std::string& path) {
    SaveEntry({"[DS1_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadDS1ConnectorConfig(const std::string& path) {
    LoadEntry({"[DS1_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveDS1GeneratorConfig(const std::string& path) {
    SaveEntry({"[DS1_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadDS1GeneratorConfig(const std::string& path) {
    LoadEntry({"[DS1_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveDS1AnalyserConfig(const std::string& path) {
    SaveEntry({"[DS1_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::LoadDS1AnalyserConfig(const std::string& path) {
    LoadEntry({"[DS1_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::SaveDS0GeneratorConfig(const std::string& path) {
    SaveEntry({"[DS0_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadDS0GeneratorConfig(const std::string& path) {
    LoadEntry({"[DS0_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveDS0AnalyserConfig(const std::string& path) {
    SaveEntry({"[DS0_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::LoadDS0AnalyserConfig(const std::string& path) {
    LoadEntry({"[DS0_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::SaveDS0TxSignaling(const std::string& path) {
    SaveEntry({"[DS0_TX_SIGNALING]", {}}, path);
}
void PresetFile::LoadDS0TxSignaling(const std::string& path) {
    LoadEntry({"[DS0_TX_SIGNALING]", {}}, path);
}
void PresetFile::SaveDS0RxSignaling(const std::string& path) {
    SaveEntry({"[DS0_RX_SIGNALING]", {}}, path);
}
void PresetFile::LoadDS0RxSignaling(const std::string& path) {
    LoadEntry({"[DS0_RX_SIGNALING]", {}}, path);
}
void PresetFile::SaveDS0RxData(const std::string& path) {
    SaveEntry({"[DS0_RX_DATA]", {}}, path);
}
void PresetFile::LoadDS0RxData(const std::string& path) {
    LoadEntry({"[DS0_RX_DATA]", {}}, path);
}
void PresetFile::SaveDS3ConnectorConfig(const std::string& path) {
    SaveEntry({"[DS3_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadDS3ConnectorConfig(const std::string& path) {
    LoadEntry({"[DS3_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveDS3GeneratorConfig(const std::string& path) {
    SaveEntry({"[DS3_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadDS3GeneratorConfig(const std::string& path) {
    LoadEntry({"[DS3_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveDS3AnalyserConfig(const std::string& path) {
    SaveEntry({"[DS3_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::LoadDS3AnalyserConfig(const std::string& path) {
    LoadEntry({"[DS3_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::SaveEC1ConnectorConfig(const std::string& path) {
    SaveEntry({"[EC1_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadEC1ConnectorConfig(const std::string& path) {
    LoadEntry({"[EC1_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveOC3ConnectorConfig(const std::string& path) {
    SaveEntry({"[OC3_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadOC3ConnectorConfig(const std::string& path) {
    LoadEntry({"[OC3_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveOC12ConnectorConfig(const std::string& path) {
    SaveEntry({"[OC12_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadOC12ConnectorConfig(const std::string& path) {
    LoadEntry({"[OC12_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveOC48ConnectorConfig(const std::string& path) {
    SaveEntry({"[OC48_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadOC48ConnectorConfig(const std::string& path) {
    LoadEntry({"[OC48_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveOC3MuxConfig(const std::string& path) {
    SaveEntry({"[OC3_MUX_CONFIG]", {}}, path);
}
void PresetFile::LoadOC3MuxConfig(const std::string& path) {
    LoadEntry({"[OC3_MUX_CONFIG]", {}}, path);
}
void PresetFile::SaveOC12MuxConfig(const std::string& path) {
    SaveEntry({"[OC12_MUX_CONFIG]", {}}, path);
}
void PresetFile::LoadOC12MuxConfig(const std::string& path) {
    LoadEntry({"[OC12_MUX_CONFIG]", {}}, path);
}
void PresetFile::SaveOC48MuxConfig(const std::string& path) {
    SaveEntry({"[OC48_MUX_CONFIG]", {}}, path);
}
void PresetFile::LoadOC48MuxConfig(const std::string& path) {
    LoadEntry({"[OC48_MUX_CONFIG]", {}}, path);
}
void PresetFile::SaveSonetOverhead(const std::string& path) {
    SaveEntry({"[SONET_OVERHEAD_STRUCT]", {}}, path);
}
void PresetFile::LoadSonetOverhead(const std::string& path) {
    LoadEntry({"[SONET_OVERHEAD_STRUCT]", {}}, path);
}
void PresetFile::SaveSonetOverheadInject(const std::string& path) {
    SaveEntry({"[SONET_OVERHEAD_INJECT_STRUCT]", {}}, path);
}
void PresetFile::LoadSonetOverheadInject(const std::string& path) {
    LoadEntry({"[SONET_OVERHEAD_INJECT_STRUCT]", {}}, path);
}
void PresetFile::SaveOHEngineConfig(const std::string& path) {
    SaveEntry({"[SONET_OH_ENGINE_CONFIG_STRUCT]", {}}, path);
}
void PresetFile::LoadOHEngineConfig(const std::string& path) {
    LoadEntry({"[SONET_OH_ENGINE_CONFIG_STRUCT]", {}}, path);
}
void PresetFile::SavePatternGeneratorConfig(const std::string& path) {
    SaveEntry({"[SONET_PATTERN_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadPatternGeneratorConfig(const std::string& path) {
    LoadEntry({"[SONET_PATTERN_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveE1ConnectorConfig(const std::string& path) {
    SaveEntry({"[E1_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadE1ConnectorConfig(const std::string& path) {
    LoadEntry({"[E1_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveE1GeneratorConfig(const std::string& path) {
    SaveEntry({"[E1_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadE1GeneratorConfig(const std::string& path) {
    LoadEntry({"[E1_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveE1AnalyserConfig(const std::string& path) {
    SaveEntry({"[E1_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::LoadE1AnalyserConfig(const std::string& path) {
    LoadEntry({"[E1_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::SaveE3ConnectorConfig(const std::string& path) {
    SaveEntry({"[E3_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadE3ConnectorConfig(const std::string& path) {
    LoadEntry({"[E3_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveE3GeneratorConfig(const std::string& path) {
    SaveEntry({"[E3_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadE3GeneratorConfig(const std::string& path) {
    LoadEntry({"[E3_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveE3AnalyserConfig(const std::string& path) {
    SaveEntry({"[E3_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::LoadE3AnalyserConfig(const std::string& path) {
    LoadEntry({"[E3_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::SaveE0GeneratorConfig(const std::string& path) {
    SaveEntry({"[E0_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadE0GeneratorConfig(const std::string& path) {
    LoadEntry({"[E0_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveE0AnalyserConfig(const std::string& path) {
    SaveEntry({"[E0_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::LoadE0AnalyserConfig(const std::string& path) {
    LoadEntry({"[E0_ANALYSER_CONFIG]", {}}, path);
}
void PresetFile::SaveE0TxSignaling(const std::string& path) {
    SaveEntry({"[E0_TX_SIGNALING]", {}}, path);
}
void PresetFile::LoadE0TxSignaling(const std::string& path) {
    LoadEntry({"[E0_TX_SIGNALING]", {}}, path);
}
void PresetFile::SaveM13MuxConfig(const std::string& path) {
    SaveEntry({"[M13MUX_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadM13MuxConfig(const std::string& path) {
    LoadEntry({"[M13MUX_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveM13GeneratorConfig(const std::string& path) {
    SaveEntry({"[DS3_M13_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadM13GeneratorConfig(const std::string& path) {
    LoadEntry({"[DS3_M13_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveVT15MuxConfig(const std::string& path) {
    SaveEntry({"[VT15MUX_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadVT15MuxConfig(const std::string& path) {
    LoadEntry({"[VT15MUX_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveE13MuxConfig(const std::string& path) {
    SaveEntry({"[E13MUX_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadE13MuxConfig(const std::string& path) {
    LoadEntry({"[E13MUX_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveE3E13GeneratorConfig(const std::string& path) {
    SaveEntry({"[E3_E13_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::LoadE3E13GeneratorConfig(const std::string& path) {
    LoadEntry({"[E3_E13_GENERATOR_CONFIG]", {}}, path);
}
void PresetFile::SaveDS1SignalAnalyzerConfig(const std::string& path) {
    SaveEntry({"[DS1_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::LoadDS1SignalAnalyzerConfig(const std::string& path) {
    LoadEntry({"[DS1_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::SaveDS3SignalAnalyzerConfig(const std::string& path) {
    SaveEntry({"[DS3_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::LoadDS3SignalAnalyzerConfig(const std::string& path) {
    LoadEntry({"[DS3_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::SaveEC1SignalAnalyzerConfig(const std::string& path) {
    SaveEntry({"[EC1_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::LoadEC1SignalAnalyzerConfig(const std::string& path) {
    LoadEntry({"[EC1_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::SaveE1SignalAnalyzerConfig(const std::string& path) {
    SaveEntry({"[E1_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::LoadE1SignalAnalyzerConfig(const std::string& path) {
    LoadEntry({"[E1_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::SaveE3SignalAnalyzerConfig(const std::string& path) {
    SaveEntry({"[E3_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::LoadE3SignalAnalyzerConfig(const std::string& path) {
    LoadEntry({"[E3_SIGNAL_ANALYZER_CONFIG]", {}}, path);
}
void PresetFile::SaveBitsConnectorConfig(const std::string& path) {
    SaveEntry({"[BITS_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::LoadBitsConnectorConfig(const std::string& path) {
    LoadEntry({"[BITS_CONNECTOR_CONFIG]", {}}, path);
}
void PresetFile::SaveDigitizerConfig(const std::string& path) {
    SaveEntry({"[SIGNAL_DIGITIZER_CONFIG]", {}}, path);
}
void PresetFile::LoadDigitizerConfig(const std::string& path) {
    LoadEntry({"[SIGNAL_DIGITIZER_CONFIG]", {}}, path);
}
