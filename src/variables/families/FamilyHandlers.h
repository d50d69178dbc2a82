#pragma once
// The configuration handlers of the test records: their bindings for the dictionary's builder and
// the text dump of their rows.

#include "src/variables/core/VariableDictionary.h"

#include <iosfwd>
#include <span>

// Every family handler with its id and name.
std::span<const HandlerBinding> FamilyHandlerBindings();

// One line "handler|PART|NAME|SLOT|CASE" per row of every table-driven handler, in table order.
void DumpHandlerTables(std::ostream& out);
