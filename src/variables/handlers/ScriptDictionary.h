#pragma once
// The dictionary the macro engine plays with: every registration in its call order, with the
// handlers bound to the ids the rows name.

#include "src/variables/core/VariableDictionary.h"

#include <memory>
#include <span>

// The handlers of this library by id.
std::span<const HandlerBinding> StatementHandlerBindings();
// Builds the whole dictionary in a language.
std::shared_ptr<const CVariableDictionary> BuildScriptDictionary(int language);
// Makes macro objects created without a dictionary build this one.
void InstallScriptDictionaryBuilder();
