#pragma once
// The macro object: plays a script file (reader, then player) or a single line, and lets other
// threads stop, pause, continue and look into the play under way. The player, its context and the
// variable store are shared-owned under one lock, so a call from another thread never reaches
// into a play that is ending.

#include "src/variables/core/DictionaryHooks.h"
#include "src/variables/core/ScriptEnvironment.h"
#include "src/variables/core/VariableDictionary.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class CEditMenu;
class CMacroFile;
class CMacroPlayer;
class IMenuBuilder;
class IRecordPage;
class CStringToStringDictionary;
class IMessageSink;
class IPlayObserver;
class IScriptDataLayer;
class IScriptWindow;

using MacroNotification = void (*)(std::int32_t);

// How the last play of a macro object ended.
enum class PlayOutcome {
    Played,     // every line was played and none failed
    LineFailed, // the play went to its end, but a line was wrong or its handler failed
    Aborted,    // the play was refused or stopped before its end
    Unreadable, // the script could not be read, or is not a script
};

class CMacro {
public:
    // Sub-scripts nest at most this deep.
    static constexpr int kMaxSubScriptDepth = 16;

    // Without a dictionary the installed builder makes one in the current language (the
    // builder and language of this call), on the object's first use of it: a program that
    // never plays, records nor opens the script menu never builds it.
    CMacro(MacroNotification notification, std::shared_ptr<const CVariableDictionary> dictionary,
           IMessageSink* messages);
    ~CMacro();
    CMacro(const CMacro&) = delete;
    CMacro& operator=(const CMacro&) = delete;

    bool SetFile(const std::string& name, const std::string& folder);
    static std::string ResolveScriptPath(const std::string& folder, const std::string& name);
    static std::string GetParentFolder(const std::string& path);

    // Plays the script file; the result is the script's return value (low 32 bits).
    std::int32_t Play(IScriptDataLayer* dataLayer, IScriptWindow* window,
                      std::shared_ptr<CStringToStringDictionary> variables);
    // Plays one line: 1 it named a variable with a handler, 0 none, -1 refused.
    std::int32_t PlayLine(const std::string& line, IScriptDataLayer* dataLayer);

    // Recording into the script path: the file is created (emptied when it exists).
    bool StartRecording(IScriptDataLayer* dataLayer);
    // Records the pending event (and a test setup applied just before), then closes the file.
    bool StopRecording(IScriptDataLayer* dataLayer);
    // One user action on a control of `page`; always false (the action goes on as usual).
    bool RecordControlEvent(const std::shared_ptr<IRecordPage>& page, std::int32_t controlId,
                            IScriptDataLayer* dataLayer);
    // The dictionary slot of the variable the control shows; 0 when none or the recorder took
    // the click.
    std::int32_t GetUniqueID(IRecordPage* page, std::int32_t controlId);
    bool IsRecording() const { return m_recording; }
    bool IsRecordingPaused() const { return m_recordingPaused; }
    bool HasPendingEvent() const { return m_pendingId != 0; }

    // The script menu (owned only by an object that owns its dictionary).
    bool BuildMenu(IMenuBuilder* menu, std::int32_t menuType);
    bool GetMenuText(std::int32_t commandId, std::string& text) const;
    bool GetVariableValues(const std::string& line, CStringToStringDictionary* variables) const;
    CEditMenu* Menu() const;

    bool Stop();
    bool Pause(std::uint8_t flag);
    bool Continue(std::uint8_t flag);
    void SetLineDelay(std::int32_t ms);
    std::int32_t GetLineDelay() const;
    // The store of the play under way; null outside a play.
    std::shared_ptr<CStringToStringDictionary> GetMacroVariables() const;

    bool IsPlaying() const { return m_playing; }
    // 1 when the last play's outcome was `Played`, 0 otherwise (-1 before any play).
    std::int32_t GetPlayResult() const { return m_lastPlayResult; }
    PlayOutcome GetPlayOutcome() const { return m_lastOutcome; }
    void SetTargetFlag(std::uint8_t flag) { m_targetFlag = flag; }
    const std::string& GetScriptPath() const { return m_scriptPath; }
    const std::string& GetScriptFolder() const { return m_scriptFolder; }
    const std::shared_ptr<const CVariableDictionary>& Dictionary() const;
    bool SharesDictionary() const { return m_sharedDictionary; }
    // Kept from creation; the engine itself never calls it.
    MacroNotification Notification() const { return m_notification; }

    void SetEnvironment(const ScriptEnvironment& environment) { m_environment = environment; }
    const ScriptEnvironment& Environment() const { return m_environment; }
    void SetObserver(IPlayObserver* observer) { m_observer = observer; }
    IPlayObserver* Observer() const { return m_observer; }
    IMessageSink* Messages() const { return m_messages; }
    // How deep this object's plays are nested (0 for the application's own object).
    void SetDepth(int depth) { m_depth = depth; }
    int Depth() const { return m_depth; }

private:
    void Show(const std::string& text) const;
    void RecordPendingEvent(IScriptDataLayer* dataLayer);
    void ClearPendingEvent();
    const CVariableDictionary& Dict() const { return *Dictionary(); }

    std::atomic<std::int32_t> m_lastPlayResult{-1};
    std::atomic<PlayOutcome> m_lastOutcome{PlayOutcome::Played};
    std::uint8_t m_targetFlag = 1;
    bool m_sharedDictionary;
    std::atomic<bool> m_playing{false};
    std::atomic<std::int32_t> m_lineDelay{0};
    std::string m_scriptPath;
    std::string m_scriptFolder;
    // Built once on first use, from any thread; the menu tree with it when this object owns it.
    DictionaryBuilder m_builder;
    int m_language;
    mutable std::once_flag m_dictionaryBuilt;
    mutable std::shared_ptr<const CVariableDictionary> m_dictionary;
    mutable std::unique_ptr<CEditMenu> m_menu;
    MacroNotification m_notification;
    IMessageSink* m_messages;
    IPlayObserver* m_observer = nullptr;
    ScriptEnvironment m_environment;
    int m_depth = 0;

    // Recording runs on the GUI thread; the flag is read by a play starting on its own thread.
    std::atomic<bool> m_recording{false};
    bool m_recordingPaused = false;
    std::unique_ptr<CMacroFile> m_recordFile;
    std::int32_t m_pendingId = 0;
    // The id the pending control has on its page (the recorded id may be a shared one).
    std::int32_t m_pendingControl = 0;
    std::int32_t m_pendingSlot = 0;
    std::string m_pendingText;
    std::shared_ptr<IRecordPage> m_pendingPage;

    mutable std::mutex m_lock;
    std::shared_ptr<CMacroPlayer> m_player;
    std::shared_ptr<CStringToStringDictionary> m_variables;
};
