#pragma once
// The unit's end of the unit commands (protocol 3) on the simulator: open, power request with a
// grant or a refusal, link check, slot status and close. Each can be left unanswered.

#include "sim/TargetSimulator.h"

#include <mutex>
#include <string>
#include <vector>

namespace sim {

class UnitTarget {
public:
    // Installs itself as the simulator's unit handler.
    explicit UnitTarget(TargetSimulator& simulator);
    ~UnitTarget();
    UnitTarget(const UnitTarget&) = delete;
    UnitTarget& operator=(const UnitTarget&) = delete;

    struct Settings {
        BYTE unitByte = 5;   // assigned in the open reply
        BYTE openResult = 0; // result code of the open reply
        BYTE grant = 1;      // byte 7 of the power reply; 0 refuses
        BYTE linkState = 1;  // byte 7 of the link check reply
        bool answerPower = true;
        bool answerLinkCheck = true;
        bool answerOpen = true;
        bool answerClose = true;
        bool answerSlotStatus = true;
    };
    void Set(const Settings& settings);
    Settings Get();

    // As a unit that restarted: it no longer knows the link it had, and answers no power query
    // or link check on it until the host opens a link again.
    void ForgetLink();

    // Commands received, in order.
    std::vector<BYTE> Commands();
    // The last open request's link id (bytes 4 and 5).
    WORD LastLinkId();
    // What the unit noted of the slot status queries and of the host's time messages.
    std::vector<std::string> Log();

private:
    void OnFrame(const Bytes& frame);

    TargetSimulator& m_sim;
    std::mutex m_lock;
    Settings m_settings;
    std::vector<BYTE> m_commands;
    std::vector<std::string> m_log;
    WORD m_linkId = 0;
    bool m_linkForgotten = false;
};

} // namespace sim
