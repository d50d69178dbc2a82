#include "src/opcodes/E4Capabilities.h"

#include <cstring>
#include <initializer_list>

namespace e4_capabilities {

namespace e4_capabilities_detail {

void PutByte(BYTE* record, DWORD size, DWORD at, BYTE value) {
    if (record != nullptr && at < size) {
        record[at] = value;
    }
}

void PutWord(BYTE* record, DWORD size, DWORD at, DWORD value) {
    if (record != nullptr && at + 4 <= size) {
        std::memcpy(record + at, &value, 4);
    }
}

} // namespace e4_capabilities_detail

void Apply(BYTE* generator, DWORD generatorSize, BYTE* analyser, DWORD analyserSize, bool direct,
           bool e4Path) {
    using e4_capabilities_detail::PutByte;
    using e4_capabilities_detail::PutWord;
    BYTE* g = generator;
    const DWORD gs = generator != nullptr ? generatorSize : 0;
    const auto gByte = [&](DWORD at) -> BYTE { return at < gs ? g[at] : 0; };
    PutWord(g, gs, 87, 0xFFFF);
    PutWord(g, gs, 91, 0xFFFF);
    PutWord(g, gs, 99, direct ? 4255 : 0);
    DWORD a = 3;
    DWORD b = 0;
    DWORD c = 9;
    if (gByte(4) != 0) {
        a = 15;
        b = 4;
        c = 15;
    }
    c &= ~DWORD{1u << 3};
    if (e4Path) {
        a |= 2;
        b |= 2;
    } else {
        a &= ~DWORD{2};
        b &= ~DWORD{2};
    }
    if (direct) {
        if (gByte(78) == 1) {
            PutWord(g, gs, 91, 0x7FFF);
        }
        a |= 1;
        b |= 1;
    } else {
        PutByte(g, gs, 47, 0);
        PutByte(g, gs, 78, 0);
        PutByte(g, gs, 86, 0);
        a &= ~DWORD{1};
        b &= ~DWORD{1};
        PutByte(g, gs, 4, 1);
        PutWord(g, gs, 91, 24556);
    }
    PutWord(g, gs, 103, a);
    PutWord(g, gs, 107, b);
    PutWord(g, gs, 111, c);

    BYTE* n = analyser;
    const DWORD ns = analyser != nullptr ? analyserSize : 0;
    for (DWORD k = 0; k < 7; ++k) {
        PutByte(n, ns, 10 + 8 * k, 7);
        PutByte(n, ns, 11 + 8 * k, 7);
    }
    for (DWORD k = 0; k < 4; ++k) {
        PutByte(n, ns, 86 + 20 * k, 31);
        PutByte(n, ns, 87 + 20 * k, 31);
    }
    for (DWORD at : {146u, 147u, 58u, 59u}) {
        PutByte(n, ns, at, 0);
    }
    PutWord(n, ns, 213, 127);
    PutWord(n, ns, 217, 127);
    if (!direct || gByte(78) != 0) {
        PutByte(n, ns, 50, 0);
        PutByte(n, ns, 86, 0);
    }
    if (gByte(4) == 0) {
        for (DWORD at : {126u, 26u, 34u}) {
            PutByte(n, ns, at, 0);
        }
    }
    if (!e4Path) {
        for (DWORD at : {11u, 19u, 107u}) {
            PutByte(n, ns, at, 0);
        }
        PutWord(n, ns, 217, 64);
    }
}

void ApplyConnector(BYTE* connector, DWORD connectorSize) {
    using e4_capabilities_detail::PutByte;
    using e4_capabilities_detail::PutWord;
    PutWord(connector, connectorSize, 10, 10);
    PutWord(connector, connectorSize, 14, 10);
    PutWord(connector, connectorSize, 23, 3);
    PutByte(connector, connectorSize, 27, 1);
    PutWord(connector, connectorSize, 33, 7);
}

} // namespace e4_capabilities
