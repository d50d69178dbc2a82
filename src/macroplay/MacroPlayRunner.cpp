#include "src/macroplay/MacroPlayRunner.h"

#include "platform/base/FolderLock.h"
#include "platform/base/Paths.h"
#include "platform/base/SafeFile.h"
#include "src/data/CUDSDispatcher.h"
#include "src/data/CUpdateDataStruct.h"
#include "src/data/UdsConnectionLink.h"
#include "src/data/UdsTypes.h"
#include "src/link/COpcodeManager.h"
#include "src/link/RkConnection.h"
#include "src/macro/Macro.h"
#include "src/macro/MacroPlayer.h"
#include "src/objects/ObjectClasses.h"
#include "src/script_values/MessageSink.h"
#include "src/script_values/ScriptWindow.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/DictionaryDump.h"
#include "src/variables/core/ScriptEnvironment.h"
#include "src/variables/families/FamilyHandlers.h"
#include "src/variables/getters/GetterDump.h"
#include "src/variables/handlers/ScriptDictionary.h"
#include "src/variables/handlers/UpdateDataScriptLayer.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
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

// The data layer's message boxes, headless: printed; a question is answered No, unasked.
class PrintingMessages final : public uds::Messages {
public:
    explicit PrintingMessages(std::ostream& out) : m_out(out) {}
    int Show(const char* text, uds::MessageStyle style) override {
        std::lock_guard lock(m_lock);
        m_out << "message: " << (text != nullptr ? text : "") << '\n';
        return style == uds::MessageStyle::YesNo ? uds::kAnswerNo : uds::kAnswerOk;
    }

private:
    std::mutex m_lock;
    std::ostream& m_out;
};

// The link's error boxes (a request not sent or not answered), printed, for the run only.
class LinkMessagesPrinted {
public:
    explicit LinkMessagesPrinted(std::ostream& out) {
        COpcodeManager::Instance().SetMessageBoxSink(
            [this, &out](const std::string& text, const std::string&) {
                std::lock_guard lock(m_lock);
                out << "message: " << text << '\n';
            });
    }
    ~LinkMessagesPrinted() { COpcodeManager::Instance().SetMessageBoxSink(nullptr); }
    LinkMessagesPrinted(const LinkMessagesPrinted&) = delete;
    LinkMessagesPrinted& operator=(const LinkMessagesPrinted&) = delete;

private:
    std::mutex m_lock;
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
    std::string journalFile;
    std::string testCaseBase;
    std::string gettersFile;
    std::string handlersFile;
    std::string script;
    // A live unit, as the program's -IP and -UDPPORT give it; empty: offline.
    std::string ipAddress;
    long udpPort = 0;
    // The account of a live session, from the environment.
    std::string user;
    std::string password;
};

// Takes the account from the environment. The password leaves it at once, its text wiped, so no
// program the play starts inherits it.
void TakeAccount(Options& options) {
    if (const char* user = std::getenv("SUI_MACROPLAY_USER")) {
        options.user = user;
    }
    if (char* password = std::getenv("SUI_MACROPLAY_PASSWORD")) {
        options.password = password;
        std::memset(password, 0, std::strlen(password));
        ::unsetenv("SUI_MACROPLAY_PASSWORD");
    }
}

// A dotted IPv4 address of four numbers 0 to 255.
bool IsAddress(const std::string& text) {
    std::size_t at = 0;
    for (int part = 0; part < 4; ++part) {
        const std::size_t end = text.find('.', at);
        const std::string number = text.substr(at, end == std::string::npos ? end : end - at);
        if (number.empty() || number.size() > 3 ||
            number.find_first_not_of("0123456789") != std::string::npos ||
            std::atoi(number.c_str()) > 255 || (part < 3) == (end == std::string::npos)) {
            return false;
        }
        at = end + 1;
    }
    return true;
}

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
        } else if (arg == "--journal" && hasValue) {
            options.journalFile = argv[++i];
        } else if (arg == "--dump-getters" && hasValue) {
            options.gettersFile = argv[++i];
        } else if (arg == "--dump-handlers" && hasValue) {
            options.handlersFile = argv[++i];
        } else if (arg == "--write-testcase-macro" && hasValue) {
            options.testCaseBase = argv[++i];
        } else if (arg == "--ip" && hasValue) {
            options.ipAddress = argv[++i];
        } else if (arg == "--udp-port" && hasValue) {
            char* end = nullptr;
            options.udpPort = std::strtol(argv[++i], &end, 10);
            if (end == nullptr || *end != '\0' || options.udpPort < 1 || options.udpPort > 65535) {
                return false;
            }
        } else if (!arg.empty() && arg[0] != '-' && options.script.empty()) {
            options.script = arg;
        } else {
            return false;
        }
    }
    // The test-case macro and the getters' and handlers' dumps need no script.
    if (options.script.empty() && (!options.testCaseBase.empty() || !options.gettersFile.empty() ||
                                   !options.handlersFile.empty())) {
        return options.ipAddress.empty() && options.udpPort == 0;
    }
    // A live unit needs both its address and its port.
    if (options.ipAddress.empty() != (options.udpPort == 0) ||
        (!options.ipAddress.empty() && !IsAddress(options.ipAddress))) {
        return false;
    }
    return !options.script.empty();
}

// The session the program opens for -IP and -UDPPORT: Ethernet, the program's client identity;
// the account comes from the environment (SUI_MACROPLAY_USER, SUI_MACROPLAY_PASSWORD), never from
// the command line, and is empty by default as the program's default account is.
std::unique_ptr<RkUDSConnection> LiveConnection(const Options& options) {
    auto connection = std::make_unique<RkUDSConnection>();
    connection->m_type = RkConnection::kTypeEthernet;
    connection->m_ipAddress = options.ipAddress;
    connection->m_udpPort = static_cast<DWORD>(options.udpPort);
    connection->m_clientName = "HXQ";
    connection->m_clientByte = 1;
    connection->m_clientFlag = 1;
    connection->m_userName = options.user;
    connection->m_password = options.password;
    // Not silent: the link's failures are printed on the error stream.
    connection->m_silent = 0;
    connection->SetTransportOption(1);
    return connection;
}

// One journal line: write|MEMBER|STRUCT|HEX (lower-case hexadecimal, two digits a byte).
// Writes a whole output file with the careful writer; a failure is said on `err` with its reason.
bool WriteWhole(const std::string& path, const std::string& text, std::ostream& err) {
    const platform::FileWriteResult written = platform::WriteFileSafely(path, text);
    if (!written) {
        err << platform::SaveFailedText(path, written) << '\n';
    }
    return static_cast<bool>(written);
}

void WriteJournalLine(std::ostream& out, std::string_view member, WORD structId,
                      std::span<const BYTE> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string line = "write|";
    line.append(member);
    line += '|';
    line += std::to_string(structId);
    line += '|';
    for (const BYTE b : bytes) {
        line += kDigits[b >> 4];
        line += kDigits[b & 15];
    }
    line += '\n';
    out << line;
}

// The result line is the script's own return value, which a play that failed leaves at 0: a run
// that ends non-zero says so after it, so its last line is never read as a success.
int EndedWith(int status, std::ostream& err) {
    const char* why = nullptr;
    switch (status) {
    case kMacroPlayLineFailed:
        why = "a line failed, a file could not be written or the unit was not reached";
        break;
    case kMacroPlayUnreadable:
        why = "the script could not be read";
        break;
    case kMacroPlayAborted:
        why = "the play was aborted";
        break;
    default:
        return status;
    }
    err << "status " << status << ": " << why << '\n';
    return status;
}

} // namespace macro_play_runner

int RunMacroPlay(int argc, const char* const* argv, std::ostream& out,
                 std::shared_ptr<const CVariableDictionary> dictionary, std::ostream* errors) {
    std::ostream& err = errors != nullptr ? *errors : out;
    macro_play_runner::Options options;
    macro_play_runner::TakeAccount(options);
    if (!macro_play_runner::ParseOptions(argc, argv, options)) {
        err << "usage: sui-macroplay [--data-root DIR] [--allow-task PATH]... "
               "[--dump-dictionary FILE] [--dump-getters FILE] [--dump-handlers FILE] "
               "[--journal FILE] "
               "[--write-testcase-macro BASE] "
               "[--ip ADDRESS --udp-port PORT] script.scp\n";
        return kMacroPlayUsage;
    }
    // A play or a test-case macro may write settings files, reports and the registry, as the
    // program does: it runs only in folders of the user's own and while no program uses them.
    platform::FolderLock folderLock;
    if (!options.script.empty() || !options.testCaseBase.empty()) {
        std::string folder;
        std::string cause;
        if (!platform::CheckFolderOwners(folder, cause)) {
            err << "the folder " << folder << " cannot be used: " << cause << '\n';
            return kMacroPlayFolderRefused;
        }
        switch (folderLock.Take(folder, cause)) {
        case platform::FolderLock::State::Busy:
            err << "another SUI uses the data folder " << folder << '\n';
            return kMacroPlayFolderRefused;
        case platform::FolderLock::State::Failed:
            // Without the lock a running program could write its settings over the play's.
            err << "the data folder " << folder << " cannot be locked: " << cause << '\n';
            return kMacroPlayFolderRefused;
        case platform::FolderLock::State::Held:
            break;
        }
    }
    if (options.dataRoot.empty()) {
        options.dataRoot = platform::FolderPath(platform::Folder::Data);
    }
    InstallScriptDictionaryBuilder();
    if (!options.gettersFile.empty()) {
        std::ostringstream dump;
        DumpGetters(dump);
        if (!macro_play_runner::WriteWhole(options.gettersFile, dump.str(), err)) {
            return kMacroPlayLineFailed;
        }
    }
    if (!options.handlersFile.empty()) {
        std::ostringstream dump;
        DumpHandlerTables(dump);
        if (!macro_play_runner::WriteWhole(options.handlersFile, dump.str(), err)) {
            return kMacroPlayLineFailed;
        }
    }
    if (!options.testCaseBase.empty()) {
        // The two files go inside the data root, like every file a script names.
        const auto base = MapIntoDataRoot(options.dataRoot, options.testCaseBase);
        const int written = base ? BuildScriptDictionary(0)->WriteTestCaseMacro(*base) : -1;
        if (written < 0) {
            err << "cannot write the test-case macro " << options.testCaseBase << '\n';
            return kMacroPlayLineFailed;
        }
        out << "test-case macro: " << written << " test types\n";
    }
    if (options.script.empty()) {
        return 0;
    }
    macro_play_runner::PrintingSink sink(err);
    macro_play_runner::PrintingObserver observer(out);
    // Offline the data layer has no target and its records at their defaults; with a unit it
    // opens a session the way the program does and closes it after the play.
    macro_play_runner::PrintingMessages messages(err);
    CUpdateDataStruct data;
    data.SetMessages(&messages);
    // The journal is kept in memory and written whole after the play; its file is started here
    // so that a name that cannot be written is refused before anything is played.
    std::unique_ptr<platform::SafeFileWriter> journalFile;
    std::ostringstream journal;
    if (!options.journalFile.empty()) {
        journalFile = std::make_unique<platform::SafeFileWriter>(options.journalFile);
        if (journalFile->Failed()) {
            err << "cannot write the journal " << options.journalFile << ": "
                << platform::FileWriteFailure(journalFile->Error()).reason << '\n';
            return kMacroPlayUsage;
        }
    }
    std::unique_ptr<macro_play_runner::LinkMessagesPrinted> linkMessages;
    std::unique_ptr<RkUDSConnection> connection;
    std::unique_ptr<uds::ConnectionLink> link;
    BYTE liveUnit = 1;
    if (options.ipAddress.empty()) {
        data.InitRecordDefaults();
    } else {
        // The factory knows every object class before an opening lists the target's objects.
        CUDSDispatcher::Exists();
        static const bool classesRegistered = RegisterObjectClasses();
        if (!classesRegistered) {
            err << "not every object class could be registered\n";
        }
        linkMessages = std::make_unique<macro_play_runner::LinkMessagesPrinted>(err);
        connection = macro_play_runner::LiveConnection(options);
        link = std::make_unique<uds::ConnectionLink>(*connection, &liveUnit);
        data.SetReceiveBuffer(link.get());
        if (data.OpenConnection() != 1) {
            data.DetachConnection();
            err << "cannot open a session with " << options.ipAddress << ':' << options.udpPort
                << '\n';
            return kMacroPlayLineFailed;
        }
        out << "session open with " << options.ipAddress << ':' << options.udpPort << '\n';
    }
    // Set after the opening and the defaults, so the journal holds the play's writes only.
    if (journalFile != nullptr) {
        data.SetWriteObserver(
            [&journal](std::string_view member, WORD structId, std::span<const BYTE> bytes) {
                macro_play_runner::WriteJournalLine(journal, member, structId, bytes);
            });
    }
    UpdateDataScriptLayer dataLayer(&data);
    CMacro macro(nullptr, std::move(dictionary), &sink);
    // A dump that could not be written fails the run (after the play, so a session opened is
    // still closed), as the getters' and handlers' dumps do.
    bool dumpWritten = true;
    if (!options.dumpFile.empty()) {
        std::ostringstream dump;
        DumpDictionary(*macro.Dictionary(), dump);
        dumpWritten = macro_play_runner::WriteWhole(options.dumpFile, dump.str(), err);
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
    data.SetWriteObserver({});
    if (connection != nullptr) {
        data.CloseConnection();
        data.DetachConnection();
    }
    if (journalFile != nullptr) {
        journalFile->Write(journal.str());
        const platform::FileWriteResult written = journalFile->Commit();
        if (!written) {
            err << platform::SaveFailedText("The journal " + options.journalFile, written) << '\n';
            return macro_play_runner::EndedWith(kMacroPlayLineFailed, err);
        }
    }
    if (!dumpWritten) {
        return macro_play_runner::EndedWith(kMacroPlayLineFailed, err);
    }
    switch (macro.GetPlayOutcome()) {
    case PlayOutcome::Played:
        return 0;
    case PlayOutcome::LineFailed:
        return macro_play_runner::EndedWith(kMacroPlayLineFailed, err);
    case PlayOutcome::Unreadable:
        return macro_play_runner::EndedWith(kMacroPlayUnreadable, err);
    case PlayOutcome::Aborted:
        break;
    }
    return macro_play_runner::EndedWith(kMacroPlayAborted, err);
}
