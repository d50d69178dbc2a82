#pragma once
// Plays a sub-script (Procedure, Function) with a macro object of its own that shares the
// caller's dictionary, on a thread that a stop ends and that is always joined.

#include "src/variables/core/ScriptPlayerContext.h"

class CMacro;
class IScriptDataLayer;

class SubScriptRunner final : public ISubScriptRunner {
public:
    SubScriptRunner(const CMacro& parent, IScriptDataLayer* dataLayer)
        : m_parent(parent), m_dataLayer(dataLayer) {}

    Outcome Run(const std::string& path, CStringToStringDictionary& variables, std::int64_t& result,
                const std::atomic<bool>& stop) override;

private:
    const CMacro& m_parent;
    IScriptDataLayer* m_dataLayer;
};
