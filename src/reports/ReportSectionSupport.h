#pragma once
// What the report sections share: bounded reads of a record's bytes, the bounded value-table
// lookup (ReportValueText.h), the number forms of the report and the report file opened for one
// section.

#include "platform/base/Types.h"
#include "src/reports/ReportValueText.h"
#include "src/reports/SaveReportToFile.h"
#include "src/text/TextTable.h"

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

class CUpdateDataStruct;
class SaveReportToFile;
struct STM_MUX_CONFIG;

namespace report_sections {

// The AU-3 and AU-4 multiplex records of the STM-1, STM-4, STM-16 and STM-64 lines (line 0 to 3;
// the caller checks the range).
void ReadAu3MuxConfig(CUpdateDataStruct& data, std::size_t line, STM_MUX_CONFIG& record);
void ReadAu4MuxConfig(CUpdateDataStruct& data, std::size_t line, STM_MUX_CONFIG& record);

// The bytes of one record as the data layer handed it; a read that would reach past the record
// answers 0, so no record byte can lead a lookup outside its record.
class RecordBytes {
public:
    RecordBytes(const void* bytes, std::size_t size)
        : m_bytes(static_cast<const BYTE*>(bytes)), m_size(size) {}
    template <typename Record>
    explicit RecordBytes(const Record& record) : RecordBytes(&record, sizeof record) {}

    std::size_t Size() const { return m_size; }
    BYTE Byte(std::size_t offset) const;
    WORD Word16(std::size_t offset) const;
    DWORD Word32(std::size_t offset) const;
    std::int32_t Int32(std::size_t offset) const {
        return static_cast<std::int32_t>(Word32(offset));
    }
    ULONGLONG Word64(std::size_t offset) const;
    std::int64_t Int64(std::size_t offset) const {
        return static_cast<std::int64_t>(Word64(offset));
    }
    double Double(std::size_t offset) const;
    // Up to `width` characters from `offset`, ended by the first zero byte; control characters
    // read as full stops, so no record text can break a report line.
    std::string Text(std::size_t offset, std::size_t width) const;

private:
    bool Fits(std::size_t offset, std::size_t width) const {
        return offset <= m_size && width <= m_size - offset;
    }
    const BYTE* m_bytes;
    std::size_t m_size;
};

// Reads a record through a data-layer getter (not forced) into `store`, and answers its bytes.
template <typename Data, typename Record>
RecordBytes ReadRecord(Data& data, BYTE (Data::*get)(Record&, BYTE), std::vector<BYTE>& store) {
    Record record{};
    (data.*get)(record, 0);
    const auto* bytes = reinterpret_cast<const BYTE*>(&record);
    store.assign(bytes, bytes + sizeof record);
    return RecordBytes(store.data(), store.size());
}

// Double to integer without undefined behaviour: values beyond the range saturate, NaN gives 0.
std::int64_t SaturatingInt64(double value);
std::int32_t SaturatingInt32(double value);
// The integer part (toward zero), saturated.
inline std::int64_t Truncated(double value) {
    return SaturatingInt64(value);
}
// Halves go up for values of 0 or more: the integer part plus that of (fraction + 0.5).
std::int64_t Nearest(double value);

// "%.2E" with a three-digit exponent: 1500 gives "1.50E+003".
std::string Exponent2(double value);
// A signed 64-bit decimal.
std::string Decimal64(std::int64_t value);
// The low 32 bits of a value as a signed decimal.
std::string Low32(std::int64_t value);
// printf into a string.
std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text with its control characters (line ends among them) replaced by full stops.
std::string Printable(std::string text);

// Blanks appended up to `width`; nothing is cut.
std::string Padded(std::string text, std::size_t width);
// Centred in `width`, the larger half of the blanks before the text.
std::string Centred(const std::string& text, std::size_t width);

// Writes a line and its CR LF.
void Line(std::ostream& stream, const std::string& text);

// The report file opened for appending for one section, closed when the section ends.
class SectionFile {
public:
    explicit SectionFile(SaveReportToFile& writer);
    ~SectionFile();
    SectionFile(const SectionFile&) = delete;
    SectionFile& operator=(const SectionFile&) = delete;

    bool IsOpen() const { return m_stream.is_open(); }
    std::ostream& Stream() { return m_stream; }
    void Write(const std::string& text) { Line(m_stream, text); }

private:
    SaveReportToFile& m_writer;
    SaveReportToFile::SectionStream m_stream;
};

} // namespace report_sections
