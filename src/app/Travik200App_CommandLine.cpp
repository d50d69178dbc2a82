// The command line: acceptance, every option and its effect on the application object and the
// connection, the profile, and the argv helpers of main.

#include "platform/base/Ipv4Text.h"
#include "platform/base/Utf8.h"
#include "platform/ui/MessageBox.h"
#include "src/app/CmdLineDlg.h"
#include "src/app/Travik200App.h"
#include "src/link/OpcodeManagerApi.h"
#include "src/link/RkConnection.h"
#include "src/macro/MacroApi.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace app_command_line {

// Where `option` first stands as an option from `from` on: at the start of the line or after a
// blank, outside double quotes, so a quoted value ("-LABEL "a -K b"") is never read as options.
// npos when nowhere.
// A quote opens a value only at the start of a word and closes it only at the end of one, as the
// joined line puts them around a whole argument: a quote inside a value (a"b) is one of its
// characters and hides nothing after it.
std::size_t OptionAt(const std::string& line, std::string_view option, std::size_t from = 0) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            const bool opens = !quoted && (i == 0 || line[i - 1] == ' ');
            const bool closes = quoted && (i + 1 == line.size() || line[i + 1] == ' ');
            if (opens || closes) {
                quoted = !quoted;
                continue;
            }
        }
        if (i >= from && !quoted && (i == 0 || line[i - 1] == ' ') &&
            line.compare(i, option.size(), option) == 0) {
            return i;
        }
    }
    return std::string::npos;
}

bool Contains(const std::string& line, std::string_view option) {
    return OptionAt(line, option) != std::string::npos;
}

// The position just after the first place where `option` stands, or npos.
std::size_t After(const std::string& line, std::string_view option) {
    const auto at = OptionAt(line, option);
    return at == std::string::npos ? at : at + option.size();
}

// The end of the key text that starts at `at`: the first blank, else the first "-", else the end.
std::size_t KeyEnd(const std::string& line, std::size_t at) {
    auto end = line.find(' ', at);
    if (end == std::string::npos) {
        end = line.find('-', at);
    }
    return end == std::string::npos ? line.size() : end;
}

// A decimal number after the option (leading blanks allowed); `fallback` when the option is
// missing.
long NumberAfter(const std::string& line, std::string_view option, long fallback) {
    const auto at = After(line, option);
    if (at == std::string::npos) {
        return fallback;
    }
    return std::strtol(line.c_str() + at, nullptr, 10);
}

// The UDP port after the option: decimal digits (leading blanks allowed) that end the word and
// make 0 to 65535 (0: the port of the registry setup); false for anything else (nothing, a sign,
// junk, a number out of range).
bool PortAfter(const std::string& line, const char* option, DWORD& port) {
    auto at = After(line, option);
    if (at == std::string::npos) {
        return false;
    }
    at = line.find_first_not_of(' ', at);
    if (at == std::string::npos) {
        return false;
    }
    const auto end = line.find(' ', at);
    const std::string word = line.substr(at, end == std::string::npos ? end : end - at);
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    // Leading zeros are digits like any other; a longer number is out of range however it ends.
    const auto first = word.find_first_not_of('0');
    if (first != std::string::npos && word.size() - first > 5) {
        return false;
    }
    const long value = std::strtol(word.c_str(), nullptr, 10);
    if (value > 65535) {
        return false;
    }
    port = static_cast<DWORD>(value);
    return true;
}

// The text between the first double quote after `at` and the next one that ends a word (a quote
// inside the value is part of it); false when there are not two.
bool QuotedAfter(const std::string& line, std::size_t at, std::size_t& begin, std::size_t& end) {
    const auto open = line.find('"', at);
    if (open == std::string::npos) {
        return false;
    }
    auto close = line.find('"', open + 1);
    while (close != std::string::npos && close + 1 < line.size() && line[close + 1] != ' ') {
        close = line.find('"', close + 1);
    }
    if (close == std::string::npos) {
        return false;
    }
    begin = open + 1;
    end = close;
    return true;
}

// "%d.%d.%d.%d" with missing numbers 0; false when the word holds anything but digits and dots,
// a number above 255 or one too big to read.
bool ReadAddress(const std::string& word, int (&parts)[4]) {
    parts[0] = parts[1] = parts[2] = parts[3] = 0;
    if (word.find_first_not_of("0123456789.") != std::string::npos) {
        return false;
    }
    const platform::Ipv4Numbers read = platform::ReadIpv4Numbers(word, platform::Ipv4Form::kDotted);
    if (!read.InRange()) {
        return false;
    }
    std::copy(read.number.begin(), read.number.end(), parts);
    return true;
}

std::string Upper(std::string text) {
    for (auto& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// True when `argument` is `option` (upper case) in either letter case; compared in place, so a
// password is never copied to be upper-cased.
bool IsOption(const std::string& argument, std::string_view option) {
    if (argument.size() != option.size()) {
        return false;
    }
    for (std::size_t i = 0; i < option.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(argument[i])) != option[i]) {
            return false;
        }
    }
    return true;
}

// The options whose value is the next argument, whatever it holds.
bool TakesValue(const std::string& argument) {
    return IsOption(argument, "-USER") || IsOption(argument, "-PWD") ||
           IsOption(argument, "-LABEL");
}

// True when the caller quoted the argument itself ("alice"): the joined line takes it as it is.
bool QuotedWhole(const std::string& argument) {
    return argument.size() >= 2 && argument.front() == '"' && argument.back() == '"';
}

// The argument after `option` where an option stands (not the value of -USER, -PWD or -LABEL),
// as BlankSecretArguments reads them; one the caller quoted itself ("alice") loses its quotes, as
// the joined line takes it. False when the option is not there or has no value.
bool ArgumentAfter(const std::vector<std::string>& arguments, std::string_view option,
                   std::string& value) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (IsOption(arguments[i], option)) {
            if (i + 1 >= arguments.size()) {
                return false;
            }
            const std::string& next = arguments[i + 1];
            if (QuotedWhole(next)) {
                value.assign(next, 1, next.size() - 2);
            } else {
                value.assign(next);
            }
            return true;
        }
        if (TakesValue(arguments[i])) {
            ++i;
        }
    }
    return false;
}

// The arguments joined into one line whose only double quotes are those around a whole argument
// (a value of -USER, -PWD or -LABEL, or one with a blank): a quote of the argument's own becomes
// ', so no value can close its quotes early and stand as options, nor open quotes that hide the
// options after it. Built in one buffer, so no copy of a secret is left behind in memory.
std::string JoinArguments(const std::vector<std::string>& arguments) {
    std::size_t size = 0;
    for (const std::string& argument : arguments) {
        size += argument.size() + 3;
    }
    std::string line;
    line.reserve(size);
    bool value = false;
    for (const std::string& argument : arguments) {
        const bool whole = QuotedWhole(argument);
        const std::size_t begin = whole ? 1 : 0;
        const std::size_t end = whole ? argument.size() - 1 : argument.size();
        const bool quote =
            whole || value || argument.find(' ') != std::string::npos || argument.empty();
        if (!line.empty()) {
            line += ' ';
        }
        if (quote) {
            line += '"';
        }
        for (std::size_t i = begin; i < end; ++i) {
            line += argument[i] == '"' ? '\'' : argument[i];
        }
        if (quote) {
            line += '"';
        }
        value = TakesValue(argument);
    }
    return line;
}

// Overwrites a string's bytes before it is let go.
void Wipe(std::string& text) {
    std::fill(text.begin(), text.end(), '\0');
    text.clear();
}

std::string CutToField(const std::string& text) {
    return std::string(platform::TruncateUtf8(text, app::kAccountFieldSize - 1));
}

} // namespace app_command_line

int CTravik200App::IsPlainCommandLine() {
    using app_command_line::Contains;
    const bool empty = m_cmdLine.find_first_not_of(' ') == std::string::npos;
    return Contains(m_cmdLine, "-IP") || Contains(m_cmdLine, "-LOGIN") || empty ||
                   Contains(m_cmdLine, m_settings.demoKeyword)
               ? 1
               : 0;
}

int CTravik200App::ParseShellCommandLine() {
    const app::ShellModel* model = nullptr;
    for (const auto& candidate : m_settings.shellModels) {
        if (!candidate.word.empty() && app_command_line::Contains(m_cmdLine, candidate.word)) {
            model = &candidate;
            break;
        }
    }
    if (model == nullptr) {
        return 0;
    }
    const std::string tag = "/" + model->keyword + ":";
    const long appId = app_command_line::NumberAfter(m_cmdLine, tag, 0);
    if (appId == 0) {
        return 0;
    }
    const auto url = app_command_line::After(m_cmdLine, "/URL:");
    if (url == std::string::npos) {
        return 0;
    }
    // A number too big to read counts as missing.
    const platform::Ipv4Numbers numbers = platform::ReadIpv4Numbers(
        std::string_view(m_cmdLine).substr(url), platform::Ipv4Form::kDotted);
    if (numbers.read != 4) {
        return 0;
    }
    const auto& parts = numbers.number;
    m_nAppId = static_cast<int>(appId);
    m_pConnection->m_unitId = static_cast<BYTE>(parts[2]);
    m_pConnection->m_slotId = static_cast<BYTE>(parts[3]);
    m_moduleType = model->moduleType;
    if (m_pConnection->m_type == RkConnection::kTypeNone) {
        m_pConnection->m_type = RkConnection::kTypeEthernet;
        m_pConnection->m_ipAddress = "127.0.0.1";
    }
    char caption[64];
    std::snprintf(caption, sizeof caption, "%s(%d)", model->word.c_str(),
                  model->keyword == "TELVANO" ? 10 : parts[3]);
    m_strCaption = caption;
    return 1;
}

void CTravik200App::SetDemoMode() {
    m_liveUnit = 0;
    m_pConnection->m_remote = 1;
    m_moduleBlock.fill(0);
    m_moduleBlock[4] = 1;
    m_moduleBlock[5] = 2;
    m_moduleBlock[6] = 1;
    const DWORD words[] = {15, 0, 0, 0, 0, 0x00010000, 0x20010000, 0x40010000, 0x60010000};
    const std::size_t offsets[] = {8, 12, 16, 20, 24, 28, 32, 36, 40};
    for (std::size_t i = 0; i < std::size(words); ++i) {
        std::memcpy(m_moduleBlock.data() + offsets[i], &words[i], 4);
    }
    SetBoardPresent(0);
    SetBoardPresent(1);
    SetBoardPresent(8);
    m_strCaption = m_settings.demoModel + " DEMO";
}

void CTravik200App::ShowOptionList() {
    CCmdLineDlg dialog(m_settings);
    dialog.DoModal();
}

bool CTravik200App::ParseConnectionOptions() {
    using app_command_line::Contains;
    if (Contains(m_cmdLine, "-ANC")) {
        ShowOptionList();
    }
    if (Contains(m_cmdLine, "-VERSION")) {
        m_nVersion = 1;
    }
    const bool empty = m_cmdLine.find_first_not_of(' ') == std::string::npos;
    if (empty || Contains(m_cmdLine, m_settings.demoKeyword)) {
        SetDemoMode();
    } else {
        m_liveUnit = 1;
        m_pConnection->m_remote = 0;
    }
    if (Contains(m_cmdLine, "-REMOTE")) {
        m_pConnection->m_remote = 1;
    }
    if (Contains(m_cmdLine, "-SILENT")) {
        m_pConnection->m_silent = 1;
    }
    m_bCommLogger = Contains(m_cmdLine, "-COMMLOGGER") ? 1 : 0;
    m_bMove = Contains(m_cmdLine, "-MOVE") ? 1 : 0;
    m_bTopmost = Contains(m_cmdLine, "-TOPMOST") ? 1 : 0;
    m_bLogin = Contains(m_cmdLine, "-LOGIN") ? 1 : 0;
    if (Contains(m_cmdLine, "-NOPWRMNG")) {
        m_bPowerManagement = 0;
    }
    ParseLabel();
    bool accepted = true;
    if (m_liveUnit == 1) {
        if (const auto at = app_command_line::After(m_cmdLine, "-IP"); at != std::string::npos) {
            const auto begin = m_cmdLine.find_first_not_of(' ', at);
            const auto end = begin == std::string::npos ? begin : m_cmdLine.find(' ', begin);
            const std::string word =
                begin == std::string::npos ? std::string() : m_cmdLine.substr(begin, end - begin);
            int parts[4];
            if (app_command_line::ReadAddress(word, parts)) {
                char text[32];
                std::snprintf(text, sizeof text, "%d.%d.%d.%d", parts[0], parts[1], parts[2],
                              parts[3]);
                m_pConnection->m_ipAddress = text;
            } else {
                RokentaMessageBox(nullptr, "Invalid ip address specified on command line", "Error",
                                  MB_OK | MB_ICONSTOP);
                accepted = false;
            }
        }
        const struct {
            const char* option;
            DWORD type;
        } transports[] = {{"-ETHERNET", RkConnection::kTypeEthernet},
                          {"-SLIP", RkConnection::kTypeDialUp},
                          {"-PLINK", RkConnection::kTypeParallel},
                          {"-ZELK", RkConnection::kTypeCom}};
        for (const auto& transport : transports) {
            if (Contains(m_cmdLine, transport.option)) {
                m_pConnection->m_type = transport.type;
                break;
            }
        }
        using app_command_line::NumberAfter;
        if (accepted && Contains(m_cmdLine, "-UDPPORT") &&
            !app_command_line::PortAfter(m_cmdLine, "-UDPPORT", m_pConnection->m_udpPort)) {
            // A port the link cannot use is refused as a line that does not parse is, rather
            // than cut to 16 bits and tried on some other port. One message: a bad address has
            // said so already.
            AfxMessageBox("Invalid command line.The SUI must be started with a valid command line.",
                          MB_OK);
            accepted = false;
        }
        if (Contains(m_cmdLine, "-UNITID")) {
            m_pConnection->m_unitId = static_cast<BYTE>(NumberAfter(m_cmdLine, "-UNITID", 0));
        }
        if (Contains(m_cmdLine, "-SLOTID")) {
            m_pConnection->m_slotId = static_cast<BYTE>(NumberAfter(m_cmdLine, "-SLOTID", 0));
        }
        if (auto at = app_command_line::After(m_cmdLine, "-K"); at != std::string::npos) {
            if (m_cmdLine.compare(at, 2, "0X") == 0) {
                at += 2;
            }
            m_strEncryptionKey = m_cmdLine.substr(at, app_command_line::KeyEnd(m_cmdLine, at) - at);
            ApplyKey();
        }
        if (Contains(m_cmdLine, "-RC")) {
            const long retries = NumberAfter(m_cmdLine, "-RC", 2);
            m_nRetries = static_cast<int>(retries >= 0 && retries <= 5 ? retries : 2);
            m_pConnection->SetRetries(static_cast<DWORD>(m_nRetries));
        }
        if (Contains(m_cmdLine, "-RT")) {
            const long timeout = NumberAfter(m_cmdLine, "-RT", 5000);
            m_nRetryTimeout =
                static_cast<int>(timeout >= 1000 && timeout <= 30000 ? timeout : 5000);
            m_pConnection->SetTimeout(static_cast<DWORD>(m_nRetryTimeout));
        }
    }
    SetMacroTargetFlagAPI(m_hMacro, m_liveUnit);
    return accepted;
}

void CTravik200App::ApplyKey() {
    if (m_strEncryptionKey.empty()) {
        return;
    }
    if (m_strEncryptionKey.size() != 32) {
        RokentaMessageBox(nullptr, "Encryption key must have 128 bits (32 characters hex.)",
                          "Error", MB_OK | MB_ICONSTOP);
        return;
    }
    if (!m_pConnection->SetTargetEncryptionKey(m_strEncryptionKey.c_str())) {
        RokentaMessageBox(nullptr, "Invalid encryption key (non-hex values)", "Error",
                          MB_OK | MB_ICONSTOP);
        return;
    }
    DWORD words[4] = {};
    m_pConnection->GetTargetEncryptionKey(words);
    SetPayloadCipherKeyAPI(words[0], words[1], words[2], words[3]);
    SetPayloadEncryptionAPI(1);
    m_bEncryptionOn = 1;
}

void CTravik200App::SetUserField(const char* option, std::string& field) {
    const auto at = app_command_line::After(m_cmdLine, option);
    std::size_t begin = 0;
    std::size_t end = 0;
    if (at == std::string::npos || !app_command_line::QuotedAfter(m_cmdLine, at, begin, end)) {
        return;
    }
    field = app_command_line::CutToField(m_privateCmdLine.substr(begin, end - begin));
}

void CTravik200App::ParseUserOptions() {
    if (!m_arguments.empty()) {
        for (const auto& [option, field] :
             {std::pair<const char*, std::string*>{"-USER", &m_pConnection->m_userName},
              std::pair<const char*, std::string*>{"-PWD", &m_pConnection->m_password}}) {
            std::string value;
            if (app_command_line::ArgumentAfter(m_arguments, option, value)) {
                *field = app_command_line::CutToField(value);
            }
            app_command_line::Wipe(value);
        }
        return;
    }
    SetUserField("-USER", m_pConnection->m_userName);
    SetUserField("-PWD", m_pConnection->m_password);
}

void CTravik200App::SetArguments(std::vector<std::string> arguments) {
    m_arguments = std::move(arguments);
    // The kept lines are joined again from the arguments, with no quote of a value's own that
    // could make the options after it vanish or make up new ones.
    app_command_line::Wipe(m_privateCmdLine);
    app_command_line::Wipe(m_cmdLine);
    m_privateCmdLine = app_command_line::JoinArguments(m_arguments);
    m_cmdLine.reserve(m_privateCmdLine.size());
    for (const char c : m_privateCmdLine) {
        m_cmdLine += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

void CTravik200App::ForgetSecrets() {
    if (!m_arguments.empty()) {
        // Joined again from the arguments with their secrets blanked, so no quote in another
        // value can keep the password in the line; the same length, the same other options.
        std::vector<char*> pointers;
        for (std::string& argument : m_arguments) {
            pointers.push_back(argument.data());
        }
        app::BlankSecretArguments(static_cast<int>(pointers.size()), pointers.data());
        std::string line = app_command_line::JoinArguments(m_arguments);
        app_command_line::Wipe(m_privateCmdLine);
        app_command_line::Wipe(m_cmdLine);
        m_privateCmdLine = line;
        m_cmdLine = app_command_line::Upper(line);
        app_command_line::Wipe(line);
        for (std::string& argument : m_arguments) {
            app_command_line::Wipe(argument);
        }
        m_arguments.clear();
    }
    app::BlankSecretValues(m_cmdLine);
    app::BlankSecretValues(m_privateCmdLine);
}

void CTravik200App::ParseRunAppId() {
    const auto at = app_command_line::After(m_cmdLine, "/RUNAPPID:");
    if (at == std::string::npos || m_bShellMode == 0) {
        return;
    }
    m_nRunAppId = static_cast<int>(std::strtol(m_cmdLine.c_str() + at, nullptr, 10));
}

int CTravik200App::ParsePollingPeriod() {
    const auto at = app_command_line::After(m_cmdLine, "-POLLINGPERIOD");
    if (at == std::string::npos) {
        return m_nClientPeriod;
    }
    const auto digit = m_cmdLine.find_first_not_of(' ', at);
    m_nClientPeriod = 1000;
    if (digit != std::string::npos && m_cmdLine[digit] >= '0' && m_cmdLine[digit] <= '6') {
        m_nClientPeriod = 1000 << (m_cmdLine[digit] - '0');
    }
    return m_nClientPeriod;
}

void CTravik200App::ParseLabel() {
    if (!m_arguments.empty()) {
        // By its place among the arguments, whole, in capitals as the line shows it.
        std::string value;
        if (app_command_line::ArgumentAfter(m_arguments, "-LABEL", value)) {
            m_strCaption = app_command_line::Upper(std::move(value));
        }
        return;
    }
    const auto at = app_command_line::After(m_cmdLine, "-LABEL");
    std::size_t begin = 0;
    std::size_t end = 0;
    if (at != std::string::npos && app_command_line::QuotedAfter(m_cmdLine, at, begin, end)) {
        m_strCaption = m_cmdLine.substr(begin, end - begin);
    }
}

void CTravik200App::ReadLoginProfile(LoginProfile& profile) {
    ReadLoginProfile(profile.userName, profile.password, profile.encryptionKey, profile.remember);
}

void CTravik200App::ReadLoginProfile(std::string& userName, std::string& password, std::string& key,
                                     int& remember) {
    app::ReadLoginProfile(*m_secrets, userName, password, key, remember);
}

void CTravik200App::WriteLoginProfile(const LoginProfile& profile) {
    WriteLoginProfile(profile.userName, profile.password, profile.encryptionKey, profile.remember);
}

void CTravik200App::WriteLoginProfile(const std::string& userName, const std::string& password,
                                      const std::string& key, int remember) {
    app::WriteLoginProfile(*m_secrets, userName, password, key, remember);
}

namespace app {

std::string BuildCommandLine(int argc, const char* const* argv) {
    std::string line;
    bool quoteNext = false;
    for (int i = 0; i < argc; ++i) {
        std::string argument = argv[i];
        const bool quoted =
            argument.size() >= 2 && argument.front() == '"' && argument.back() == '"';
        if (!quoted && (quoteNext || argument.find(' ') != std::string::npos)) {
            argument = "\"" + argument + "\"";
        }
        const std::string upper = app_command_line::Upper(argv[i]);
        quoteNext = upper == "-USER" || upper == "-PWD" || upper == "-LABEL";
        if (!line.empty()) {
            line += ' ';
        }
        line += argument;
    }
    return line;
}

void BlankSecretArguments(int argc, char** argv) {
    enum class Next { Option, Value, Secret };
    Next next = Next::Option;
    for (int i = 0; i < argc; ++i) {
        char* argument = argv[i];
        const std::size_t length = std::strlen(argument);
        if (next == Next::Secret) {
            std::memset(argument, ' ', length);
            next = Next::Option;
            continue;
        }
        if (next == Next::Value) {
            // A user name or a label: whatever it holds, it is no option.
            next = Next::Option;
            continue;
        }
        const std::string upper = app_command_line::Upper(argument);
        if (upper == "-USER" || upper == "-LABEL") {
            next = Next::Value;
            continue;
        }
        for (const std::string_view option : {"-PWD", "-K"}) {
            if (upper.compare(0, option.size(), option) != 0) {
                continue;
            }
            if (length > option.size()) {
                std::memset(argument + option.size(), ' ', length - option.size());
            } else {
                next = Next::Secret;
            }
            break;
        }
    }
}

bool HasOption(const std::string& line, const char* option) {
    return app_command_line::Contains(line, option);
}

void BlankSecretValues(std::string& line) {
    using app_command_line::OptionAt;
    const auto blank = [&line](std::size_t begin, std::size_t end) {
        std::fill(line.begin() + static_cast<std::ptrdiff_t>(begin),
                  line.begin() + static_cast<std::ptrdiff_t>(end), ' ');
    };
    // The options as the parsers find them, in either letter case.
    const std::string upper = app_command_line::Upper(line);
    for (auto at = OptionAt(upper, "-PWD"); at != std::string::npos;
         at = OptionAt(upper, "-PWD", at + 1)) {
        const std::size_t value = at + 4;
        std::size_t begin = 0;
        std::size_t end = 0;
        if (value < line.size() && line[value] != ' ' && line[value] != '"') {
            // Glued to the option: not read, but not kept either.
            const auto word = line.find(' ', value);
            blank(value, word == std::string::npos ? line.size() : word);
        } else if (app_command_line::QuotedAfter(line, value, begin, end)) {
            blank(begin, end);
        }
    }
    for (auto at = OptionAt(upper, "-K"); at != std::string::npos;
         at = OptionAt(upper, "-K", at + 1)) {
        std::size_t value = at + 2;
        if (value < line.size() && line[value] == ' ') {
            // The option alone, its key the next word (as BlankSecretArguments takes it): not
            // read as the key, but not kept either.
            const auto word = line.find_first_not_of(' ', value);
            if (word != std::string::npos && line[word] != '-' && line[word] != '/') {
                value = word;
            }
        }
        blank(value, app_command_line::KeyEnd(line, value));
    }
}

} // namespace app
