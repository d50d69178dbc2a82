#pragma once
// A text dump of every id the status and performance getters serve and what each reads, one line
// an id: "status|SIDE|ID|RECORD|OFFSET|KIND|ARG" and
// "pm|SIDE|GETTER|ID|LOW|HIGH|STANDARD|METRIC|KIND" (words in hexadecimal).

#include <iosfwd>

void DumpGetters(std::ostream& out);
