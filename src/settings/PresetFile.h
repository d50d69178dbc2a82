#pragma once
// Settings files: a whole test setup (both tests' types, the records their signal paths use, the
// language and the telecom page layout) saved to a sectioned text file and loaded back into the
// target through the data layer.

#include "platform/base/SafeFile.h"
#include "platform/base/Types.h"
#include "src/opcodes/records/TestCaseRecords.h"
#include "src/settings/SettingsSections.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CUpdateDataStruct;

// The telecom page layout handed over by the options tab: six sub-page titles (UTF-8, at most
// 19 bytes and a zero byte) and, per sub-page, its first and second panel id.
struct TelecomTabDisplay {
    char titles[6][20];
    DWORD panelIds[6][2];
};
static_assert(sizeof(TelecomTabDisplay) == 168, "TelecomTabDisplay is 168 bytes");

namespace settings {

// What a settings file needs of the data layer beyond its record accessors: the test case with
// its own messages, and the environment alarm records (four relays of 10 bytes, four contacts of
// 33 bytes, one after the other).
class PresetServices {
public:
    virtual ~PresetServices() = default;
    virtual BYTE SetTestCaseConfig(const TEST_CASE_CONFIG& record) = 0;
    virtual BYTE GetOutputRelays(BYTE* fourRelays) = 0;
    virtual BYTE GetDryContacts(BYTE* fourContacts) = 0;
    virtual BYTE SetOutputRelay(const BYTE* relay) = 0;
    virtual BYTE SetOutputRelaySeverity(BYTE number, BYTE severity) = 0;
    virtual BYTE SetDryContact(const BYTE* contact) = 0;
    // False once the unit's link is down: a record set then would land only in the host's
    // cache. Offline (no unit named, the demonstration) the cache is what a load sets, and this
    // is true.
    virtual bool UnitReachable() = 0;
};

// The services as the data layer offers them.
std::unique_ptr<PresetServices> MakeDataLayerServices(CUpdateDataStruct& data);

inline constexpr std::size_t kRelaySize = 10;
inline constexpr std::size_t kContactSize = 33;

// The power-up settings file: a load of it shows no message when it cannot be opened.
std::string PowerUpSettingsPath();

// One entry of a test type's list: a section (or "PRM" for the PRM block, "ENV" for the
// environment alarms) and its selector.
struct ListEntry {
    const char* section;
    Selector selector;
};
std::vector<ListEntry> SavingList(int testTypeCode);
std::vector<ListEntry> LoadingList(int testTypeCode);

} // namespace settings

// What the options tab uses of a settings file.
class IPresetFile {
public:
    virtual ~IPresetFile() = default;
    virtual void SetTelecomTabDisplay(const TelecomTabDisplay& layout) = 0;
    virtual void GetTelecomTabDisplay(TelecomTabDisplay& layout,
                                      TEST_CASE_CONFIG& testCase) const = 0;
    virtual bool Save(const std::string& path, int saveAll) = 0;
    virtual bool Load(const std::string& path) = 0;
    // The sections the last load found but could not apply.
    virtual const std::vector<std::string>& NotApplied() const = 0;
    // Whether the last load stopped because the unit's link was down.
    virtual bool UnitLost() const = 0;
};

class PresetFile : public IPresetFile {
public:
    // `services` null: the data layer's own.
    explicit PresetFile(CUpdateDataStruct* data, settings::PresetServices* services = nullptr);
    ~PresetFile() override;
    PresetFile(const PresetFile&) = delete;
    PresetFile& operator=(const PresetFile&) = delete;

    void SetTelecomTabDisplay(const TelecomTabDisplay& layout) override;
    void GetTelecomTabDisplay(TelecomTabDisplay& layout, TEST_CASE_CONFIG& testCase) const override;
    // Writes the whole file, or leaves the old one as it was; true when it wrote it.
    bool Save(const std::string& path, int saveAll) override;
    bool Load(const std::string& path) override;
    const std::vector<std::string>& NotApplied() const override { return m_notApplied; }
    bool UnitLost() const override { return m_unitLost; }

    void SaveSections(int testTypeCode, const std::string& path);
    // True when the write succeeded; otherwise tells the operator why the file was not saved.
    static bool Written(const std::string& path, const platform::FileWriteResult& result);
    void LoadSections(int testTypeCode, const std::string& path);

    // One section each.
    void SaveDS1ConnectorConfig(const std::string& path);
    void LoadDS1ConnectorConfig(const std::string& path);
    void SaveDS1GeneratorConfig(const std::string& path);
    void LoadDS1GeneratorConfig(const std::string& path);
    void SaveDS1AnalyserConfig(const std::string& path);
    void LoadDS1AnalyserConfig(const std::string& path);
    void SaveDS0GeneratorConfig(const std::string& path);
    void LoadDS0GeneratorConfig(const std::string& path);
    void SaveDS0AnalyserConfig(const std::string& path);
    void LoadDS0AnalyserConfig(const std::string& path);
    void SaveDS0TxSignaling(const std::string& path);
    void LoadDS0TxSignaling(const std::string& path);
    void SaveDS0RxSignaling(const std::string& path);
    void LoadDS0RxSignaling(const std::string& path);
    void SaveDS0RxData(const std::string& path);
    void LoadDS0RxData(const std::string& path);
    void SaveDS3ConnectorConfig(const std::string& path);
    void LoadDS3ConnectorConfig(const std::string& path);
    void SaveDS3GeneratorConfig(const std::string& path);
    void LoadDS3GeneratorConfig(const std::string& path);
    void SaveDS3AnalyserConfig(const std::string& path);
    void LoadDS3AnalyserConfig(const std::string& path);
    void SaveEC1ConnectorConfig(const std::string& path);
    void LoadEC1ConnectorConfig(const std::string& path);
    void SaveOC3ConnectorConfig(const std::string& path);
    void LoadOC3ConnectorConfig(const std::string& path);
    void SaveOC12ConnectorConfig(const std::string& path);
    void LoadOC12ConnectorConfig(const std::string& path);
    void SaveOC48ConnectorConfig(const std::string& path);
    void LoadOC48ConnectorConfig(const std::string& path);
    void SaveOC3MuxConfig(const std::string& path);
    void LoadOC3MuxConfig(const std::string& path);
    void SaveOC12MuxConfig(const std::string& path);
    void LoadOC12MuxConfig(const std::string& path);
    void SaveOC48MuxConfig(const std::string& path);
    void LoadOC48MuxConfig(const std::string& path);
    void SaveSonetOverhead(const std::string& path);
    void LoadSonetOverhead(const std::string& path);
    void SaveSonetOverheadInject(const std::string& path);
    void LoadSonetOverheadInject(const std::string& path);
    void SaveOHEngineConfig(const std::string& path);
    void LoadOHEngineConfig(const std::string& path);
    void SavePatternGeneratorConfig(const std::string& path);
    void LoadPatternGeneratorConfig(const std::string& path);
    void SaveE1ConnectorConfig(const std::string& path);
    void LoadE1ConnectorConfig(const std::string& path);
    void SaveE1GeneratorConfig(const std::string& path);
    void LoadE1GeneratorConfig(const std::string& path);
    void SaveE1AnalyserConfig(const std::string& path);
    void LoadE1AnalyserConfig(const std::string& path);
    void SaveE3ConnectorConfig(const std::string& path);
    void LoadE3ConnectorConfig(const std::string& path);
    void SaveE3GeneratorConfig(const std::string& path);
    void LoadE3GeneratorConfig(const std::string& path);
    void SaveE3AnalyserConfig(const std::string& path);
    void LoadE3AnalyserConfig(const std::string& path);
    void SaveE0GeneratorConfig(const std::string& path);
    void LoadE0GeneratorConfig(const std::string& path);
    void SaveE0AnalyserConfig(const std::string& path);
    void LoadE0AnalyserConfig(const std::string& path);
    void SaveE0TxSignaling(const std::string& path);
    void LoadE0TxSignaling(const std::string& path);
    void SaveM13MuxConfig(const std::string& path);
    void LoadM13MuxConfig(const std::string& path);
    void SaveM13GeneratorConfig(const std::string& path);
    void LoadM13GeneratorConfig(const std::string& path);
    void SaveVT15MuxConfig(const std::string& path);
    void LoadVT15MuxConfig(const std::string& path);
    void SaveE13MuxConfig(const std::string& path);
    void LoadE13MuxConfig(const std::string& path);
    void SaveE3E13GeneratorConfig(const std::string& path);
    void LoadE3E13GeneratorConfig(const std::string& path);
    void SaveDigitizerConfig(const std::string& path);
    void LoadDigitizerConfig(const std::string& path);
    void SaveDS1SignalAnalyzerConfig(const std::string& path);
    void LoadDS1SignalAnalyzerConfig(const std::string& path);
    void SaveDS3SignalAnalyzerConfig(const std::string& path);
    void LoadDS3SignalAnalyzerConfig(const std::string& path);
    void SaveEC1SignalAnalyzerConfig(const std::string& path);
    void LoadEC1SignalAnalyzerConfig(const std::string& path);
    void SaveE1SignalAnalyzerConfig(const std::string& path);
    void LoadE1SignalAnalyzerConfig(const std::string& path);
    void SaveE3SignalAnalyzerConfig(const std::string& path);
    void LoadE3SignalAnalyzerConfig(const std::string& path);
    void SaveBitsConnectorConfig(const std::string& path);
    void LoadBitsConnectorConfig(const std::string& path);
    void SavePrmSections(const std::string& path);
    void LoadPrmSections(const std::string& path);
    void SavePdhMuxConfig(const std::string& path, int vcKind);
    void LoadPdhMuxConfig(const std::string& path, int vcKind);
    void SaveStmConnectorConfig(const std::string& path, int stmRate);
    void LoadStmConnectorConfig(const std::string& path, int stmRate);
    void SaveStmMuxConfig(const std::string& path, int stmRate, int stmMapping);
    void LoadStmMuxConfig(const std::string& path, int stmRate);
    void SaveEnvAlarmConfig(const std::string& path);
    void LoadEnvAlarmConfig(const std::string& path);

private:
    // A Save assembles the file here; a section writer called alone appends to the file.
    settings::SettingsWriter* Writer(const std::string& path);
    void FinishWriter(const std::string& path);
    // A Load reads the file once; a section reader called alone reads it by itself.
    const settings::SettingsLines* Lines(const std::string& path);
    void FinishLines();

    void SaveEntry(const settings::ListEntry& entry, const std::string& path);
    void LoadEntry(const settings::ListEntry& entry, const std::string& path);
    void WriteRecordSection(const settings::SectionDesc& section,
                            const settings::Selector& selector, settings::SettingsWriter& out);
    void ReadRecordSection(const settings::SectionDesc& section, const settings::Selector& selector,
                           const settings::SettingsLines& lines);
    void WritePrm(settings::SettingsWriter& out);
    void ReadPrm(const settings::SettingsLines& lines);
    void WriteEnvAlarm(settings::SettingsWriter& out);
    void ReadEnvAlarm(const settings::SettingsLines& lines);
    void WriteOpening(const TEST_CASE_CONFIG& testCase, int saveAll, settings::SettingsWriter& out);
    // Once the unit refused the test case or its link went down, nothing more is sent: every
    // section of the list the file holds is listed as not applied.
    bool Stopped(const settings::ListEntry& entry, const settings::SettingsLines& lines);
    void NotApplied(const std::string& header);
    // Lists a record the unit did not take; answers `status`.
    BYTE Sent(const std::string& header, BYTE status);
    // Names each value of a section that was left out for lying outside its field's list.
    void NameLeftOut(const char* header, const std::vector<settings::LeftOut>& leftOut);

    TelecomTabDisplay m_layout{};
    CUpdateDataStruct* m_data;
    std::unique_ptr<settings::PresetServices> m_ownServices;
    settings::PresetServices* m_services;
    // The analyser sections' values as the last load read them.
    std::map<std::string, std::vector<BYTE>> m_buffers;
    TEST_CASE_CONFIG m_loadedTestCase{};
    std::vector<std::string> m_notApplied;
    bool m_stopped = false;
    bool m_unitLost = false;
    settings::SettingsWriter* m_writer = nullptr;
    const settings::SettingsLines* m_lines = nullptr;
    std::unique_ptr<settings::SettingsWriter> m_aloneWriter;
    std::unique_ptr<settings::SettingsLines> m_aloneLines;
};
