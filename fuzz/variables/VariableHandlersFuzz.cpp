// Random cached records and random values for every row of the table-driven family handlers
// and every slot of the hand-written ones,
// played offline through the handler the dictionary binds to the row's slot: the input's first
// two bytes pick the row, the next bytes are the cached record (the rest of it zero), the rest
// is the value. A handler must never read or write outside its record, whatever the record holds
// (an index byte out of range, a user pattern number above nine) or the value says.
//
// The handlers run on a clock of the harness's own whose time passes only inside a wait, all at
// once: a detection start's ten-second wait (which a stopped play does not shorten) costs no
// real time, so those rows are played as well.

#include "platform/base/Clock.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/families/FamilyRows.h"
#include "src/variables/families/FamilyTables.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace variable_handlers_fuzz {

// Time that moves only when a thread waits on it, to the end of the wait at once.
class JumpingClock final : public platform::Clock {
public:
    std::uint64_t NowMs() override { return m_nowMs.load(); }
    std::chrono::nanoseconds RealWaitFor(std::uint64_t ms) override {
        m_nowMs += ms;
        return std::chrono::nanoseconds(0);
    }

private:
    std::atomic<std::uint64_t> m_nowMs{0};
};

struct Offline {
    Offline() { data.InitRecordDefaults(); }
    // Installed before anything else of the harness reads the time.
    platform::ScopedClock clock{std::make_shared<JumpingClock>()};
    CUpdateDataStruct data;
    UpdateDataScriptLayer layer{&data};
    std::shared_ptr<const CVariableDictionary> dictionary = BuildScriptDictionary(0);
    std::vector<std::pair<const family_rows::HandlerTable*, const family_rows::Row*>> rows = [] {
        std::vector<std::pair<const family_rows::HandlerTable*, const family_rows::Row*>> all;
        for (const auto* table : family_rows::AllTables()) {
            for (const auto& row : table->rows) {
                all.emplace_back(table, &row);
            }
        }
        return all;
    }();
    // The slots of the hand-written handlers, and the records they read.
    std::vector<std::int32_t> listed = [] {
        std::vector<ListedRow> rows;
        for (const auto listing :
             {TcmRows, CaptureRows, DisruptionRows, EErrorRows, E0Rows, ECommandRows}) {
            listing(rows);
        }
        std::vector<std::int32_t> slots;
        for (const ListedRow& row : rows) {
            slots.push_back(row.slot);
        }
        return slots;
    }();
};

// Struct ids of the records the hand-written handlers read (TCM, overhead, frequency offset,
// overhead engine, service disruption, E-carrier generators and connectors, E0).
constexpr WORD kListedRecords[] = {214, 5, 206, 152, 209, 211, 184, 68, 72, 76, 82, 83, 85, 70, 74};

Offline& Instance() {
    static Offline offline;
    return offline;
}

} // namespace variable_handlers_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& offline = variable_handlers_fuzz::Instance();
    if (size < 2 || offline.rows.empty()) {
        return 0;
    }
    const std::size_t choice = static_cast<std::size_t>(data[0]) << 8 | data[1];
    if (choice % 4 == 3 && !offline.listed.empty()) {
        // A hand-written handler: every record it may read filled from the input.
        const std::int32_t slot = offline.listed[(choice / 4) % offline.listed.size()];
        data += 2;
        size -= 2;
        std::size_t used = 0;
        for (const WORD id : variable_handlers_fuzz::kListedRecords) {
            std::vector<std::uint8_t> record(512, 0);
            const DWORD length = offline.data.ReadCache(id, 0, record.data(), 512);
            record.resize(length);
            if (length < 4) {
                continue;
            }
            const std::size_t taken = std::min<std::size_t>(size - used, length);
            std::memcpy(record.data(), data + used, taken);
            used += taken;
            std::memcpy(record.data(), &length, 4);
            CUpdateDataStruct::UpdateCallback(nullptr, &offline.data, id, record.data(), length);
        }
        const std::string value(reinterpret_cast<const char*>(data + used), size - used);
        const CVariableEntry* entry = offline.dictionary->GetEntry(slot);
        const VariableHandler handler = offline.dictionary->GetHandler(slot);
        if (entry != nullptr && handler != nullptr) {
            CFunctionCaller context(&offline.layer, nullptr);
            context.m_bShowMessages = 0;
            if (handler(context, "connection1.x=" + value, *entry) > 1) {
                std::abort();
            }
        }
        return 0;
    }
    const std::size_t pick = choice % offline.rows.size();
    const auto [table, row] = offline.rows[pick];
    data += 2;
    size -= 2;
    // The cached record: exactly its size, from the input, with its own size word.
    std::vector<std::uint8_t> record(table->recordSize, 0);
    const std::size_t taken = std::min<std::size_t>(size, record.size());
    std::memcpy(record.data(), data, taken);
    const DWORD recordSize = table->recordSize;
    std::memcpy(record.data(), &recordSize, 4);
    const auto structId = static_cast<DWORD>(uds::RowOf(table->set).id0);
    CUpdateDataStruct::UpdateCallback(nullptr, &offline.data, structId, record.data(), recordSize);
    const std::string value(reinterpret_cast<const char*>(data + taken), size - taken);

    // Through the bound handler with the registered entry.
    // Some levels put variable i one position above the slot its entry carries.
    int position = row->slot;
    const CVariableEntry* entry = offline.dictionary->GetEntry(position);
    if (entry == nullptr || entry->GetSlot() != row->slot) {
        entry = offline.dictionary->GetEntry(++position);
    }
    const VariableHandler handler = offline.dictionary->GetHandler(position);
    if (entry != nullptr && handler != nullptr) {
        CFunctionCaller context(&offline.layer, nullptr);
        context.m_bShowMessages = 0;
        const std::uint8_t answer = handler(context, "connection1.x=" + value, *entry);
        if (answer > 1) {
            std::abort();
        }
    }
    // And the row alone on a buffer of exactly the record's size, with any list code.
    std::vector<std::uint8_t> exact(record);
    const std::int32_t code = value.empty() ? -1 : static_cast<std::int8_t>(value[0]);
    family_rows::ApplyRow(*table, *row, exact.data(), exact.size(), value, code, 16);
    return 0;
}
