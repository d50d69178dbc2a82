// The main window's status lines: the titles come from the data layer's cache.

#include "src/app/MainWindow.h"

namespace main_window_status_line {

// The window's data layer as the titles read it. The naming mode, the channel-numbering style,
// the resource owners and the round-trip-delay settings come from data-layer services that are
// not part of this window's data layer yet: until they are, SONET wording, the structure style,
// no owner and no round-trip measurement.
class DataLayerTitleSource final : public app::TitleSource {
public:
    explicit DataLayerTitleSource(app::MainWindowDataLayer& data) : m_data(data) {}

    std::vector<BYTE> CachedRecord(DWORD structId) override {
        // The read's status is not looked at: a failed read leaves what the getter wrote (the
        // host default offline).
        std::vector<BYTE> record(m_data.RecordSize(structId));
        if (!record.empty()) {
            m_data.ReadRecord(structId, record.data(), static_cast<DWORD>(record.size()), false);
        }
        return record;
    }
    BYTE RoundTripDelayConfig(int, std::vector<BYTE>& record) override {
        record.clear();
        return 0;
    }
    bool SdhNaming() override { return m_data.IsSdhNaming(); }
    BYTE ChannelNumbering() override { return 1; }
    int ResourceOwner(int) override { return -1; }

private:
    app::MainWindowDataLayer& m_data;
};

} // namespace main_window_status_line

app::TestStatusLines& CTravik200Dlg::StatusLines() {
    if (!m_statusLines) {
        m_titleSource = std::make_unique<main_window_status_line::DataLayerTitleSource>(*m_data);
        m_statusLines = std::make_unique<app::TestStatusLines>(*m_titleSource);
    }
    return *m_statusLines;
}

void CTravik200Dlg::BuildTestStatusText(int full) {
    ++m_statusRebuilds;
    const std::array<std::string, 2> lines = StatusLines().BuildTestStatusText(full);
    if (GetDlgItem(IDC_TEST1) != nullptr) {
        SetDlgItemText(IDC_TEST1, lines[0]);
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
