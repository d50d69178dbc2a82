#include "src/macro/Macro.h"

#include "src/macro/EditMenu.h"
#include "src/macro/MacroFile.h"
#include "src/macro/MacroPlayer.h"
#include "src/macro/MacroRecorder.h"
#include "src/macro/RecordPage.h"
#include "src/macro/SubScriptRunner.h"
#include "src/script_values/MessageSink.h"
#include "src/script_values/ScriptWindow.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/text/TextTable.h"
#include "src/variables/core/ScriptPath.h"

#include <algorithm>

namespace macro_object {

std::string SyntaxError(int number, const std::string& line) {
    return "Syntax error on script line number " + std::to_string(number) + ": <<" + line + ">>";
}

} // namespace macro_object

CMacro::CMacro(MacroNotification notification,
               std::shared_ptr<const CVariableDictionary> dictionary, IMessageSink* messages)
    : m_sharedDictionary(dictionary != nullptr), m_builder(GetDictionaryBuilder()),
      m_language(g_nLanguage), m_dictionary(std::move(dictionary)), m_notification(notification),
      m_messages(messages) {}

const std::shared_ptr<const CVariableDictionary>& CMacro::Dictionary() const {
    std::call_once(m_dictionaryBuilt, [this] {
        if (m_sharedDictionary) {
            return;
        }
        m_dictionary = m_builder != nullptr
                           ? m_builder(m_language)
                           : std::make_shared<const CVariableDictionary>(m_language);
        m_menu = std::make_unique<CEditMenu>(*m_dictionary);
    });
    return m_dictionary;
}

CEditMenu* CMacro::Menu() const {
    Dictionary();
    return m_menu.get();
}

CMacro::~CMacro() = default;

void CMacro::Show(const std::string& text) const {
    if (m_messages != nullptr) {
        m_messages->Show(text, "");
    }
}

std::string CMacro::GetParentFolder(const std::string& path) {
    return ScriptParentFolder(path);
}

std::string CMacro::ResolveScriptPath(const std::string& folder, const std::string& name) {
    return ::ResolveScriptPath(folder, name);
}

bool CMacro::SetFile(const std::string& name, const std::string& folder) {
    if (name.empty()) {
        return false;
    }
    if (name.front() == '/') {
        // A host path names its file whole. Inside the data folder, with no script folder yet,
        // its folder (in the unit's name of the data folder) becomes the script folder, so a
        // sub-script named without a folder is found beside it.
        const std::string& root = m_environment.dataRoot;
        if (m_scriptFolder.empty() && folder.empty() && !root.empty() &&
            name.size() > root.size() + 1 && name.compare(0, root.size(), root) == 0 &&
            name[root.size()] == '/') {
            std::string inside = name.substr(root.size() + 1);
            const std::size_t last = inside.rfind('/');
            inside = last == std::string::npos ? std::string() : inside.substr(0, last + 1);
            std::replace(inside.begin(), inside.end(), '/', '\\');
            m_scriptFolder = "c:\\rudivuv\\data\\" + inside;
        }
        m_scriptPath = name;
        return true;
    }
    if (m_scriptFolder.empty()) {
        if (!folder.empty()) {
            m_scriptFolder = folder;
        } else if (name.find(':') != std::string::npos || name.rfind("\\\\", 0) == 0) {
            const std::size_t last = name.rfind('\\');
            if (last != std::string::npos) {
                m_scriptFolder = name.substr(0, last + 1);
            }
        }
    }
    m_scriptPath = ResolveScriptPath(m_scriptFolder, name);
    return true;
}

std::int32_t CMacro::Play(IScriptDataLayer* dataLayer, IScriptWindow* window,
                          std::shared_ptr<CStringToStringDictionary> variables) {
    // A recording still open ends first, so nothing it holds is lost.
    if (m_recording) {
        StopRecording(dataLayer);
    }
    m_playing = true;
    PlayOutcome outcome = PlayOutcome::Played;
    bool loadFault = true;
    std::int32_t result = 0;
    {
        std::lock_guard lock(m_lock);
        m_player.reset();
    }
    if (m_scriptPath.empty()) {
        outcome = PlayOutcome::Unreadable;
    } else {
        if (variables == nullptr) {
            variables = std::make_shared<CStringToStringDictionary>();
        }
        CMacroFile reader(Dict(), m_messages);
        if (dataLayer == nullptr) {
            Show("Macro Player: Pointer to UpdateStruct is NULL or Invalid Playing of macro is "
                 "aborted");
            outcome = PlayOutcome::Aborted;
        } else if (!reader.SetFileName(m_scriptPath)) {
            Show("Fail to Set File Name");
            outcome = PlayOutcome::Unreadable;
        } else if (!reader.Open()) {
            Show("Fail to Open File: <<" + reader.GetFilePath() + ">>  Playing of macro aborted");
            outcome = PlayOutcome::Unreadable;
        } else if (!reader.Translate(variables.get())) {
            Show("Fail to Translate File");
            outcome = PlayOutcome::Aborted;
        } else if (reader.DefineError()) {
            outcome = PlayOutcome::Aborted;
        }
        if (outcome == PlayOutcome::Played) {
            auto player = std::make_shared<CMacroPlayer>(dataLayer, window, Dict(), m_messages);
            SubScriptRunner subScripts(*this, dataLayer);
            player->SetLineDelay(m_lineDelay);
            player->SetFolder(m_scriptFolder);
            player->SetObserver(m_observer);
            player->Context().m_pEnvironment = &m_environment;
            player->Context().m_pSubScripts = &subScripts;
            {
                std::lock_guard lock(m_lock);
                m_player = player;
                m_variables = variables;
            }
            bool refused = false;
            if (!reader.ReadLine()) {
                Show("Macro Engine: Played Empty Script");
            } else {
                do {
                    const int number = reader.FrontLineNumber() + 1;
                    const int selected = reader.SelectLineVariable(variables.get());
                    if (selected == 1) {
                        player->AddCurrentLine(&reader);
                    } else if (selected == -1) {
                        // Quoted as translated, as the box of a line that names nothing quotes it.
                        Show(macro_object::SyntaxError(number, reader.GetLine()) +
                             " , Playing of Macro Is Aborted");
                        refused = true;
                    } else if (reader.GetLine().empty() || reader.GetLine()[0] != ';') {
                        // The line is left out of the program and loading goes on.
                        outcome = PlayOutcome::LineFailed;
                        Show(macro_object::SyntaxError(number, reader.GetLine()));
                        if (window != nullptr && window->IsWindow()) {
                            window->SendNotice(static_cast<std::int32_t>(
                                (static_cast<std::uint32_t>(number) << 16) |
                                MACRO_NOTICE_SYNTAX_ERROR));
                        }
                    }
                    reader.PopLineNumber();
                } while (!refused && reader.ReadLine());
            }
            reader.DeleteTempFile();
            // The last play result tells of the faults found before the run (the file, its
            // translation, its lines); what the run itself meets, a failed handler or a Stop,
            // does not change it.
            loadFault = outcome != PlayOutcome::Played || refused;
            if (refused) {
                outcome = PlayOutcome::Aborted;
            } else {
                const bool ran = player->Execute(m_targetFlag, variables.get());
                result = static_cast<std::int32_t>(player->ScriptReturnValue() & 0xFFFFFFFF);
                if (player->Refused() || player->Stopped()) {
                    outcome = PlayOutcome::Aborted;
                } else if (ran && player->FailedLines() > 0) {
                    outcome = PlayOutcome::LineFailed;
                }
            }
            player->SetStop(true);
            // Only a play that made its player is done with the folder; one that stopped
            // before keeps it for the next name set.
            m_scriptFolder.clear();
            std::lock_guard lock(m_lock);
            m_player.reset();
            m_variables.reset();
        }
    }
    m_playing = false;
    if (window != nullptr && window->IsWindow()) {
        window->PostNotice(MACRO_NOTICE_PLAY_ENDED);
    }
    m_lastOutcome = outcome;
    m_lastPlayResult = loadFault ? 0 : 1;
    return result;
}

std::int32_t CMacro::PlayLine(const std::string& line, IScriptDataLayer* dataLayer) {
    {
        std::lock_guard lock(m_lock);
        m_player.reset();
    }
    if (dataLayer == nullptr) {
        Show("Macro Player: Pointer to UpdateStruct is NULL or Invalid Playing of macro is "
             "aborted");
        return 0;
    }
    CMacroFile reader(Dict(), m_messages);
    auto player = std::make_shared<CMacroPlayer>(dataLayer, nullptr, Dict(), m_messages);
    player->SetLineDelay(m_lineDelay);
    player->SetObserver(m_observer);
    player->Context().m_pEnvironment = &m_environment;
    reader.SetLine(line);
    const int selected = reader.SelectLineVariable(nullptr);
    if (selected == 1) {
        {
            std::lock_guard lock(m_lock);
            m_player = player;
        }
        player->AddCurrentLine(&reader);
        player->Execute(m_targetFlag, nullptr);
        std::lock_guard lock(m_lock);
        m_player.reset();
    } else {
        Show("The script line : <<" + reader.GetLine() + ">> have a wrong syntax");
    }
    return selected;
}

bool CMacro::Stop() {
    std::lock_guard lock(m_lock);
    if (m_player == nullptr) {
        return false;
    }
    m_player->SetStop(true);
    m_player->Context().m_bStop = true;
    return true;
}

bool CMacro::Pause(std::uint8_t flag) {
    std::lock_guard lock(m_lock);
    if (m_player != nullptr) {
        m_player->SetPause(flag != 0);
    }
    return true;
}

bool CMacro::Continue(std::uint8_t flag) {
    std::lock_guard lock(m_lock);
    if (m_player != nullptr) {
        m_player->SetGoFlag(flag);
    }
    return true;
}

void CMacro::SetLineDelay(std::int32_t ms) {
    m_lineDelay = ms;
    std::lock_guard lock(m_lock);
    if (m_player != nullptr) {
        m_player->SetLineDelay(ms);
    }
}

std::int32_t CMacro::GetLineDelay() const {
    std::lock_guard lock(m_lock);
    return m_player != nullptr ? m_player->GetLineDelay() : m_lineDelay.load();
}

std::shared_ptr<CStringToStringDictionary> CMacro::GetMacroVariables() const {
    std::lock_guard lock(m_lock);
    return m_player != nullptr ? m_variables : nullptr;
}
