#include "src/macro/SubScriptRunner.h"

#include "src/macro/Macro.h"
#include "src/script_values/StringToStringDictionary.h"

#include <chrono>
#include <thread>

ISubScriptRunner::Outcome SubScriptRunner::Run(const std::string& path,
                                               CStringToStringDictionary& variables,
                                               std::int64_t& result,
                                               const std::atomic<bool>& stop) {
    // A script that calls itself would start threads without end.
    if (m_parent.Depth() >= CMacro::kMaxSubScriptDepth) {
        return Outcome::Refused;
    }
    CMacro child(nullptr, m_parent.Dictionary(), m_parent.Messages());
    child.SetEnvironment(m_parent.Environment());
    child.SetDepth(m_parent.Depth() + 1);
    child.SetObserver(m_parent.Observer());
    if (!child.SetFile(path, std::string())) {
        return Outcome::Refused;
    }
    // The caller's store outlives the play; the play must not own it.
    std::shared_ptr<CStringToStringDictionary> store(std::shared_ptr<void>(), &variables);
    std::atomic<bool> done{false};
    std::int32_t played = 0;
    std::thread thread([&] {
        played = child.Play(m_dataLayer, nullptr, store);
        done = true;
    });
    bool stopped = false;
    while (!done) {
        // Repeated until the play ends: a stop is not lost while the player is still being made.
        if (stop) {
            child.Pause(0);
            child.Stop();
            stopped = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    thread.join();
    if (stopped) {
        return Outcome::Stopped;
    }
    result = played;
    const PlayOutcome outcome = child.GetPlayOutcome();
    return outcome == PlayOutcome::Unreadable || outcome == PlayOutcome::Aborted ? Outcome::Failed
                                                                                 : Outcome::Played;
}
