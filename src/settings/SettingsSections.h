#pragma once
// Record sections of a settings file as data: each section is its header, its record, the
// accessors that read and send it, the load code its reader sets, its separator and its value
// lines as (record offset, form). One writer and one reader serve every section.

#include "platform/base/Types.h"
#include "src/opcodes/records/Record.h"
#include "src/settings/SettingsText.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CUpdateDataStruct;

namespace settings {

enum class Form : BYTE {
    U8,
    U16,
    I32,
    U32,
    F64,
    U64Text,
    U16As8,
    Trace, // 64 bytes of zero-terminated text
    Name,  // 21 bytes of zero-terminated text
    Gap,   // an empty line the writer puts between values; no field
};

// The bytes a form covers in its record.
BYTE WidthOf(Form form);

struct Line {
    WORD offset;
    Form form;
};

enum class Separator : BYTE { Empty, Blank, None };

enum class ReaderKind : BYTE {
    Common,     // from the cached record, load code set, sent when found
    NotApplied, // read into the object's buffer, nothing sent
    PrmNext,    // taken by position after the previous section of the PRM block
    StmMux,     // from zeros; the AU-3 or AU-4 setter by the mode byte
    PdhMux,     // the VC-12 or VC-11 setter by the kind byte
};

// Which of a family of records a section works on: STM rate 5 to 8, STM mapping (0 AU-3),
// VC kind (1 VC-12, 2 VC-11).
struct Selector {
    int stmRate = 0;
    int stmMapping = 0;
    int vcKind = 0;
};

using Getter = BYTE (*)(CUpdateDataStruct& data, void* record, const Selector& selector);
using Setter = BYTE (*)(CUpdateDataStruct& data, const void* record, const Selector& selector);

struct LoadCode {
    WORD offset = 0;
    BYTE width = 0; // 0: the section sets no load code
    DWORD value = 0;
};

struct SectionDesc {
    const char* header;
    const records::RecordDesc* record;
    Getter get;
    Setter set; // null: never sent
    LoadCode code;
    Separator separator;
    ReaderKind reader;
    std::vector<Line> lines;
};

// What a reader did with its section.
enum class Outcome : BYTE { Missing, Sent, Refused, CutOff, ReadOnly };

// Every record section, by its header (the PRM block's three sections in their order).
const std::vector<SectionDesc>& Sections();
const SectionDesc* FindSection(const std::string& header);
// Whether a line is the header of a section a settings file may hold.
bool IsHeaderLine(const std::string& text);

// Appends a section's header, value lines and separator from `record`.
void WriteSection(const SectionDesc& section, const BYTE* record, SettingsWriter& out);
// A value line left out of its record: its place in the section (1 for the line after the
// header) and the text it held.
struct LeftOut {
    long line = 0;
    std::string text;
};

// A number field whose values are the range low to high, as the field stores them.
struct FieldValues {
    const char* header;
    WORD offset;
    std::int64_t low;
    std::int64_t high;
};
// Every field that has such a list.
std::span<const FieldValues> ListedFields();

// Whether `value` is one a field of the section may hold: any value unless the field has a
// list of values.
bool ValueAllowed(const char* header, WORD offset, std::int64_t value);

// Stores the section's value lines starting at line `first` into `record`; answers the index
// after the last value line, or -1 when the file ends before it or one of its number lines
// starts with '[' (a header, known or not; nothing is stored then). A number outside its field's
// list of values is not stored (the field keeps what `record` held) and is added to `leftOut`.
long ReadSectionLines(const SectionDesc& section, const std::vector<std::string>& lines, long first,
                      BYTE* record, std::vector<LeftOut>* leftOut = nullptr);
void SetLoadCode(const LoadCode& code, BYTE* record);

} // namespace settings
