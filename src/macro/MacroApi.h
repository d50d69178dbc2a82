#pragma once
// The flat interface through which the application reaches the macro engine; a handle is the
// macro object. A null handle shows "MacroAPI: Invalid handle Pointer" and answers 0, except in
// the calls that answer silently.

#include "src/macro/Macro.h"

#include <cstdint>
#include <memory>
#include <string>

class CStringToStringDictionary;
class IMenuBuilder;
struct MacroClickNotice;
class IMessageSink;
class IScriptDataLayer;
class IScriptWindow;

using MacroHandle = CMacro*;

// Where the interface's own messages (an invalid handle) go.
void SetMacroApiMessageSink(IMessageSink* sink);

bool CreateMacroAPI(MacroHandle* handle, MacroNotification notification,
                    std::shared_ptr<const CVariableDictionary> dictionary, IMessageSink* messages);
bool DeleteMacroAPI(MacroHandle handle);
std::int32_t PlayMacroAPI(MacroHandle handle, IScriptDataLayer* dataLayer, IScriptWindow* window,
                          std::shared_ptr<CStringToStringDictionary> variables);
std::int32_t PlayMacroLineAPI(MacroHandle handle, const std::string& line,
                              IScriptDataLayer* dataLayer);
bool StopMacroAPI(MacroHandle handle);
bool PauseMacroAPI(MacroHandle handle, std::uint8_t flag);
bool ContinueMacroAPI(MacroHandle handle, std::uint8_t flag);
bool SetMacroFileAPI(MacroHandle handle, const std::string& name, const std::string& folder);
bool RecordMacroAPI(MacroHandle handle, IScriptDataLayer* dataLayer);
// The recording filter for every user action on a control; never consumes the action (false).
// Actions on pages with help ids 1000, 1001 and 1029 are not recorded; the script tab's Stop
// (1101 on page 273) ends the recording.
bool RecordMacroClickAPI(MacroHandle handle, const MacroClickNotice& notice,
                         IScriptDataLayer* dataLayer);
bool IsMacroRecordingAPI(MacroHandle handle);
bool BuildMacroMenuAPI(MacroHandle handle, IMenuBuilder* menu, std::int32_t menuType);
bool GetMacroMenuTextAPI(MacroHandle handle, std::int32_t commandId, std::string& text);
bool GetVariableValuesMacroAPI(MacroHandle handle, const std::string& line,
                               CStringToStringDictionary* variables);
bool SetMacroVariableAPI(MacroHandle handle, const std::string& name, const std::string& value);
// A status value by variable id (ReadStatusValue's answer); 0 for a null handle.
std::int32_t GetMacroStatusValueAPI(MacroHandle handle, std::int32_t id,
                                    IScriptDataLayer* dataLayer);
bool IsMacroPlayingAPI(MacroHandle handle);
bool SetMacroTargetFlagAPI(MacroHandle handle, std::uint8_t flag);
std::shared_ptr<CStringToStringDictionary> GetMacroVariablesAPI(MacroHandle handle);
bool SetMacroLineDelayAPI(MacroHandle handle, std::int32_t ms);
std::int32_t GetMacroLineDelayAPI(MacroHandle handle);
std::int32_t GetMacroPlayResultAPI(MacroHandle handle);

// The status value of a variable id read through the data layer (the low 32 bits of the value the
// installed reader gives); -1 for a negative id, without a data layer or without a reader.
std::int32_t ReadStatusValue(std::int32_t id, IScriptDataLayer* dataLayer);
