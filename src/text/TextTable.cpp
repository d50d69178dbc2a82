#include "src/text/TextTable.h"

#include <atomic>

int g_nLanguage = 0;

namespace text_table {

std::atomic<TextRangeReporter> g_reporter{nullptr};

void ReportOutOfRange(const char* table, std::size_t entry, std::size_t count) {
    if (TextRangeReporter reporter = g_reporter.load()) {
        reporter(table, entry, count);
    }
}

} // namespace text_table

void SetTextRangeReporter(TextRangeReporter reporter) {
    text_table::g_reporter.store(reporter);
}

TextTable::TextTable(const char* name, std::vector<std::string> entries, TextLayout layout,
                     std::size_t rowLength)
    : m_name(name), m_entries(nullptr), m_count(entries.size()), m_layout(layout),
      m_rowLength(rowLength), m_owned(std::make_unique<Owned>()) {
    m_owned->texts = std::move(entries);
    m_owned->pointers.reserve(m_owned->texts.size());
    for (const std::string& text : m_owned->texts) {
        m_owned->pointers.push_back(text.c_str());
    }
    m_entries = m_owned->pointers.data();
}

std::size_t TextTable::ItemCount() const {
    switch (m_layout) {
    case TextLayout::Bilingual:
    case TextLayout::ScriptName:
        return m_count / 2;
    case TextLayout::NamingRows:
        return m_rowLength;
    case TextLayout::MonoLingual:
        break;
    }
    return m_count;
}

const char* TextTable::Entry(std::size_t entry) const {
    if (entry >= m_count) {
        text_table::ReportOutOfRange(m_name, entry, m_count);
        return "";
    }
    return m_entries[entry];
}

const char* TextTable::TextIn(std::size_t item, int language) const {
    if (EntriesPerItem(m_layout) == 2) {
        const std::size_t lang = language == 1 ? 1 : 0;
        if (item >= m_count / 2) {
            text_table::ReportOutOfRange(m_name, item * 2 + lang, m_count);
            return "";
        }
        return m_entries[item * 2 + lang];
    }
    return Entry(item);
}

const char* TextTable::RowText(std::size_t row, std::size_t column) const {
    if (m_rowLength == 0 || column >= m_rowLength) {
        text_table::ReportOutOfRange(m_name, row * m_rowLength + column, m_count);
        return "";
    }
    return Entry(row * m_rowLength + column);
}

bool TextTable::SetEntry(std::size_t entry, std::string text) {
    if (!m_owned || entry >= m_count) {
        return false;
    }
    m_owned->texts[entry] = std::move(text);
    m_owned->pointers[entry] = m_owned->texts[entry].c_str();
    return true;
}
