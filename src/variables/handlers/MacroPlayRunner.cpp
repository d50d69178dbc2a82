/*
 * Plays one script offline from command-line arguments and writes what happens to a stream. The
 * arguments fill an options value that supplies the data root, the allowed tasks and the script.
 * The dictionary builder is installed before the macro is created, because a macro made without a
 * dictionary gets its own from that builder. During the play the sink prints messages and the
 * observer prints lines; the variables and the result follow once it has ended.
 */
#include "src/variables/handlers/MacroPlayRunner.h"

#include "platform/base/Paths.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/macro/Macro.h"
#include "src/macro/MacroPlayer.h"
#include "src/macro/ScriptWindow.h"
#include "src/macro/values/MessageSink.h"
#include "src/macro/values/StringToStringDictionary.h"
#include "src/variables/core/DictionaryDump.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include <fstream>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

namespace macro_play_runner {

class PrintingSink final : public IMessageSink {
public:
    explicit PrintingSink(std::ostream& out) : m_out(out) {}
    void Show(std::string_view text, std::string_view) override {
        std::lock_guard lock(m_lock);
        m_out << "message: " << text << '\n';
    }

private:
    std::mutex m_lock;
    std::ostream& m_out;
};

class PrintingObserver final : public IPlayObserver {
public:
    explicit PrintingObserver(std::ostream& out) : m_out(out) {}
    void OnLine(const std::string& line, std::int32_t slot, std::int32_t sourceLine,
                std::uint8_t answer) override {
        std::lock_guard lock(m_lock);
        m_out << "line " << sourceLine + 1 << ": " << line << " (slot " << slot << ") -> "
              << static_cast<int>(answer) << '\n';
    }

private:
    std::mutex m_lock;
    std::ostream& m_out;
};

struct Options {
    std::string dataRoot;
    std::vector<std::string> allowedTasks;
    std::string dumpFile;
    std::string script;
};

// Options may stand before or after the script, and a repeated --data-root or --dump-dictionary
// keeps its last value. A flag at the end without its value falls through to the last branch and
// fails, as do an unknown flag, an empty argument and a second script name.
bool ParseOptions(int argc, const char* const* argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data-root" && hasValue) {
            options.dataRoot = argv[++i];
        } else if (arg == "--allow-task" && hasValue) {
            options.allowedTasks.emplace_back(argv[++i]);
        } else if (arg == "--dump-dictionary" && hasValue) {
            options.dumpFile = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.script.empty()) {
            options.script = arg;
        } else {
            return false;
        }
    }
    return !options.script.empty();
}

} // namespace macro_play_runner

int RunMacroPlay(int argc, const char* const* argv, std::ostream& out) {
    macro_play_runner::Options options;
    if (!macro_play_runner::ParseOptions(argc, argv, options)) {
        out << "usage: sui-macroplay [--data-root DIR] [--allow-task PATH]... "
               "[--dump-dictionary FILE] script.scp\n";
        return 2;
    }
    if (options.dataRoot.empty()) {
        options.dataRoot = platform::FolderPath(platform::Folder::Data);
    }
    InstallScriptDictionaryBuilder();
    macro_play_runner::PrintingSink sink(out);
    macro_play_runner::PrintingObserver observer(out);
    // The data layer offline: no target, records at their defaults.
    CUpdateDataStruct data;
    data.InitRecordDefaults();
    UpdateDataScriptLayer dataLayer(&data);
    // Declared after the sink, the observer and the data layer it is given, so it is destroyed
    // before them.
    CMacro macro(nullptr, nullptr, &sink);
    // The inner scope closes the dump file before the play starts.
    if (!options.dumpFile.empty()) {
        std::ofstream dump(options.dumpFile);
        DumpDictionary(*macro.Dictionary(), dump);
    }
    ScriptEnvironment environment;
    environment.dataRoot = options.dataRoot;
    environment.allowedTasks = options.allowedTasks;
    macro.SetEnvironment(environment);
    macro.SetObserver(&observer);
    macro.SetFile(options.script, std::string());
    const auto variables = std::make_shared<CStringToStringDictionary>();
    const std::int32_t result = macro.Play(&dataLayer, nullptr, variables);
    for (const auto& [name, value] : variables->Snapshot()) {
        out << "variable " << name << ' ' << MacroValueKindName(value.GetKind()) << ' '
            << value.Format() << '\n';
    }
    out << "result " << result << '\n';
    // The exit code follows GetPlayResult, not the result printed above: 1 there gives 0, anything
    // else gives 1. Bad arguments give 2.
    return macro.GetPlayResult() == 1 ? 0 : 1;
}
