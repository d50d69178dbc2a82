#pragma once
// What the dictionary's handlers give the script engine: the builder of a macro object's own
// dictionary and the status reader. The handlers install them; the engine reads them, so neither
// includes the other.

#include <cstdint>
#include <memory>

class CVariableDictionary;
class IScriptDataLayer;

// Builds the dictionary of a macro object created without one.
using DictionaryBuilder = std::shared_ptr<const CVariableDictionary> (*)(int language);
void SetDictionaryBuilder(DictionaryBuilder builder);
DictionaryBuilder GetDictionaryBuilder();

// The dictionary's status getter, installed with the dictionary builder.
using StatusValueReader = std::int32_t (*)(std::int32_t id, IScriptDataLayer* dataLayer);
void SetStatusValueReader(StatusValueReader reader);
StatusValueReader GetStatusValueReader();
