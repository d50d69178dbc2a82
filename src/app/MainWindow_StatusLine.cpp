// The main window's status lines: the titles come from the data layer's cache.

#include "src/app/MainWindow.h"

#include "src/data/ReportWriterHook.h"

namespace main_window_status_line {

constexpr const char* kTimeNotSet = "   The unit's time is not set.";

// The window's data layer as the titles read it: the naming mode, the resource owners, the
// round-trip-delay settings and the report writer's timeslot display option.
class DataLayerTitleSource final : public app::TitleSource {
public:
    DataLayerTitleSource(app::MainWindowDataLayer& data, CUpdateDataStruct* uds)
        : m_data(data), m_uds(uds) {}

    std::vector<BYTE> CachedRecord(DWORD structId) override {
        // The read's status is not looked at: a failed read leaves what the getter wrote (the
        // host default offline).
        std::vector<BYTE> record(m_data.RecordSize(structId));
        if (!record.empty()) {
            m_data.ReadRecord(structId, record.data(), static_cast<DWORD>(record.size()), false);
        }
        return record;
    }
    BYTE RoundTripDelayConfig(int test, std::vector<BYTE>& record) override {
        return app::ReadRoundTripDelayConfig(m_uds, test, record);
    }
    bool SdhNaming() override { return m_data.IsSdhNaming(); }
    BYTE ChannelNumbering() override { return ChannelNumberingOf(m_uds); }
    int ResourceOwner(int slot) override { return app::ResourceOwnerOf(m_uds, slot); }

private:
    app::MainWindowDataLayer& m_data;
    CUpdateDataStruct* m_uds;
};

} // namespace main_window_status_line

std::unique_ptr<app::TitleSource> app::MakeDataLayerTitleSource(MainWindowDataLayer& data,
                                                                CUpdateDataStruct* uds) {
    return std::make_unique<main_window_status_line::DataLayerTitleSource>(data, uds);
}

app::TestStatusLines& CTravik200Dlg::StatusLines() {
    if (!m_statusLines) {
        m_titleSource = app::MakeDataLayerTitleSource(*m_data, DataLayer());
        m_statusLines = std::make_unique<app::TestStatusLines>(*m_titleSource);
    }
    return *m_statusLines;
}

void CTravik200Dlg::BuildTestStatusText(int full) {
    ++m_statusRebuilds;
    const std::array<std::string, 2> lines = StatusLines().BuildTestStatusText(full);
    if (GetDlgItem(IDC_TEST1) != nullptr) {
        // A test's start time reads the unit's clock: the operator is told when it was not set.
        SetDlgItemText(IDC_TEST1, m_unitTimeNotSet ? lines[0] + main_window_status_line::kTimeNotSet
                                                   : lines[0]);
    }
    if (GetDlgItem(IDC_TEST2) != nullptr) {
        SetDlgItemText(IDC_TEST2, lines[1]);
    }
}

std::string CTravik200Dlg::BuildTestPathTitle(TestTypeCode type) {
    return StatusLines().BuildTestPathTitle(type);
}

std::string CTravik200Dlg::BuildRoundTripDelayText(int test) {
    return StatusLines().BuildRoundTripDelayText(test);
}
