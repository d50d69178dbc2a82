#pragma once
// A text dump of a built dictionary, one line per filled slot and per map pair, so a change to
// any registration shows up as a reviewable difference.

#include <iosfwd>

class CVariableDictionary;

// Lines: "slot|id|slot field|name|second name|text:code,...|handler" for every slot a
// registration wrote (a name, a second name, a handler, or only an id and slot); "page|key|control
// id|slot field" per page-map pair in order; "link|from|to"; "testcase|code|page"; "waiting
// handler|id" per id named by rows but not bound; "waiting call|position|name" per call of the list
// not landed; "codelist|n|codes".
void DumpDictionary(const CVariableDictionary& dictionary, std::ostream& out);
