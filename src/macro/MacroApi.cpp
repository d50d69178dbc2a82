/*
 * Wraps the macro object in free functions that test the pointer and forward to one of its
 * methods. The shared check reports a null handle to the sink in `g_sink`; the play,
 * click-recording and status calls test for null themselves and stay silent. The sink has to be
 * set before a bad handle arrives for the message to be seen. While a recording is on, the click
 * filter hands control events to the macro and can also end the recording.
 */
#include "src/macro/MacroApi.h"

#include "src/macro/RecordPage.h"
#include "src/script_values/MessageSink.h"
#include "src/script_values/StringToStringDictionary.h"

#include <atomic>
#include <new>

namespace macro_api {

// Not owned: a sink must outlive its stay here. Atomic, so it can be replaced while another thread
// reports an invalid handle.
std::atomic<IMessageSink*> g_sink{nullptr};

bool Invalid(MacroHandle handle) {
    if (handle != nullptr) {
        return false;
    }
    // Loaded once, so the null test and the call see the same sink even if it is replaced in
    // between.
    if (IMessageSink* sink = g_sink.load()) {
        sink->Show("MacroAPI: Invalid handle Pointer", "");
    }
    return true;
}

} // namespace macro_api

void SetMacroApiMessageSink(IMessageSink* sink) {
    macro_api::g_sink = sink;
}

bool CreateMacroAPI(MacroHandle* handle, MacroNotification notification,
                    std::shared_ptr<const CVariableDictionary> dictionary, IMessageSink* messages) {
    if (handle == nullptr) {
        // Goes to the shared sink; `messages` serves only the allocation failure below.
        macro_api::Invalid(nullptr);
        return false;
    }
    *handle = new (std::nothrow) CMacro(notification, std::move(dictionary), messages);
    // The nothrow form turns a failed allocation of the object into a null pointer, which the
    // caller also finds in `*handle`.
    if (*handle == nullptr && messages != nullptr) {
        messages->Show("Unable to allocate the Macro object", "");
    }
    return *handle != nullptr;
}

bool DeleteMacroAPI(MacroHandle handle) {
    if (macro_api::Invalid(handle)) {
        return false;
    }
    // The handle is passed by value, so the caller's copy keeps the old address and must be
    // dropped: the null check would not catch its next use.
    delete handle;
    return true;
}

std::int32_t PlayMacroAPI(MacroHandle handle, IScriptDataLayer* dataLayer, IScriptWindow* window,
                          std::shared_ptr<CStringToStringDictionary> variables) {
    return handle != nullptr ? handle->Play(dataLayer, window, std::move(variables)) : 0;
}

std::int32_t PlayMacroLineAPI(MacroHandle handle, const std::string& line,
                              IScriptDataLayer* dataLayer) {
    return handle != nullptr ? handle->PlayLine(line, dataLayer) : 0;
}

bool StopMacroAPI(MacroHandle handle) {
    return !macro_api::Invalid(handle) && handle->Stop();
}

bool PauseMacroAPI(MacroHandle handle, std::uint8_t flag) {
    return !macro_api::Invalid(handle) && handle->Pause(flag);
}

bool ContinueMacroAPI(MacroHandle handle, std::uint8_t flag) {
    return !macro_api::Invalid(handle) && handle->Continue(flag);
}

bool SetMacroFileAPI(MacroHandle handle, const std::string& name, const std::string& folder) {
    return !macro_api::Invalid(handle) && handle->SetFile(name, folder);
}

bool RecordMacroAPI(MacroHandle handle, IScriptDataLayer* dataLayer) {
    return !macro_api::Invalid(handle) && handle->StartRecording(dataLayer);
}

bool RecordMacroClickAPI(MacroHandle handle, const MacroClickNotice& notice,
                         IScriptDataLayer* dataLayer) {
    // An idle macro and a missing page are ordinary cases here, so they end the call without a
    // message.
    if (handle == nullptr || !handle->IsRecording() || notice.page == nullptr) {
        return false;
    }
    const std::int32_t h = notice.page->ContextHelpId();
    if (h == 1000 || h == 1001 || h == 1029) {
        return false;
    }
    // Both parts must match: control 1101 on a page not filtered out above is recorded like other
    // controls.
    if (notice.controlId == 1101 && h == CVariableDictionary::kScriptPage) {
        handle->StopRecording(dataLayer);
    } else {
        handle->RecordControlEvent(notice.page, notice.controlId, dataLayer);
    }
    return false;
}

bool IsMacroRecordingAPI(MacroHandle handle) {
    return !macro_api::Invalid(handle) && handle->IsRecording();
}

bool BuildMacroMenuAPI(MacroHandle handle, IMenuBuilder* menu, std::int32_t menuType) {
    return !macro_api::Invalid(handle) && handle->BuildMenu(menu, menuType);
}

bool GetMacroMenuTextAPI(MacroHandle handle, std::int32_t commandId, std::string& text) {
    return !macro_api::Invalid(handle) && handle->GetMenuText(commandId, text);
}

bool GetVariableValuesMacroAPI(MacroHandle handle, const std::string& line,
                               CStringToStringDictionary* variables) {
    return !macro_api::Invalid(handle) && handle->GetVariableValues(line, variables);
}

bool SetMacroVariableAPI(MacroHandle handle, const std::string& name, const std::string& value) {
    if (macro_api::Invalid(handle)) {
        return false;
    }
    const auto variables = handle->GetMacroVariables();
    if (variables == nullptr) {
        if (handle->Messages() != nullptr) {
            handle->Messages()->Show("MacroAPI: m_pStringToStringDictionary", "");
        }
        return false;
    }
    // The name must carry a '%', as the names of define statements do: "%port" goes on, "port" is
    // refused without a message.
    if (name.find('%') == std::string::npos) {
        return false;
    }
    CMacroValue text;
    text.SetText(value);
    text.SetScope(0);
    return variables->SetVariableInText(name, text);
}

std::int32_t ReadStatusValue(std::int32_t id, IScriptDataLayer* dataLayer) {
    const StatusValueReader reader = GetStatusValueReader();
    if (id < 0 || dataLayer == nullptr || reader == nullptr) {
        return -1;
    }
    return reader(id, dataLayer);
}

std::int32_t GetMacroStatusValueAPI(MacroHandle handle, std::int32_t id,
                                    IScriptDataLayer* dataLayer) {
    // The handle only gates the call; the value comes from the data layer. A null handle gives 0,
    // while a failed precondition of the read gives -1.
    return handle != nullptr ? ReadStatusValue(id, dataLayer) : 0;
}

bool IsMacroPlayingAPI(MacroHandle handle) {
    return !macro_api::Invalid(handle) && handle->IsPlaying();
}

bool SetMacroTargetFlagAPI(MacroHandle handle, std::uint8_t flag) {
    if (macro_api::Invalid(handle)) {
        return false;
    }
    handle->SetTargetFlag(flag);
    return true;
}

std::shared_ptr<CStringToStringDictionary> GetMacroVariablesAPI(MacroHandle handle) {
    if (macro_api::Invalid(handle)) {
        return nullptr;
    }
    auto variables = handle->GetMacroVariables();
    // A macro without a variable dictionary shows the same message as a null handle, and the
    // caller gets the null pointer.
    if (variables == nullptr) {
        macro_api::Invalid(nullptr);
    }
    return variables;
}

bool SetMacroLineDelayAPI(MacroHandle handle, std::int32_t ms) {
    // -1 is the lowest delay taken; -2 is refused without a message and the delay set before
    // stays.
    if (macro_api::Invalid(handle) || ms < -1) {
        return false;
    }
    handle->SetLineDelay(ms);
    return true;
}

std::int32_t GetMacroLineDelayAPI(MacroHandle handle) {
    return macro_api::Invalid(handle) ? 0 : handle->GetLineDelay();
}

std::int32_t GetMacroPlayResultAPI(MacroHandle handle) {
    return macro_api::Invalid(handle) ? 0 : handle->GetPlayResult();
}
