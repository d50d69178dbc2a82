/*
 * Converts an opcode header between host and wire order in place, leaving the single-byte fields
 * alone: a length of 0x0012 becomes 0x1200.
 */
#include "src/link/OpcodeHeader.h"

void SwapOpcodeHeader(OpcodeHeader* header) {
    if (header == nullptr) {
        return;
    }
    header->length = __builtin_bswap16(static_cast<WORD>(header->length));
    header->opc_n = __builtin_bswap32(static_cast<DWORD>(header->opc_n));
    header->index = __builtin_bswap16(static_cast<WORD>(header->index));
    header->id = __builtin_bswap16(static_cast<WORD>(header->id));
    header->word13 = __builtin_bswap32(static_cast<DWORD>(header->word13));
}
