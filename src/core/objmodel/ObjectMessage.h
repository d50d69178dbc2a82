#pragma once
// The head and the operations of an object-model message (upper protocol id 4). All integers are
// big-endian. The head is followed by the body of the operation; the link carries the length.

#include "platform/base/Types.h"

// object id (u16), instance number (u16), operation (u8)
inline constexpr WORD kObjectMessageHeaderSize = 5;

// Listing, object 0 only.
inline constexpr BYTE kOpListStart = 0;
inline constexpr BYTE kOpListFirstPage = 1;
inline constexpr BYTE kOpListNextPage = 2;
inline constexpr BYTE kOpListPage = 3;
// Every object.
inline constexpr BYTE kOpCommit = 200;
inline constexpr BYTE kOpReply = 201;
inline constexpr BYTE kOpCommitStatus = 202;
inline constexpr BYTE kOpCommitReply = 203;
inline constexpr BYTE kOpRequest = 204;
inline constexpr BYTE kOpRequestAll = 205;
inline constexpr BYTE kOpPoll = 206;
inline constexpr BYTE kOpPollAll = 207;
inline constexpr BYTE kOpEvent = 208;

// Member descriptor: member id in bits 0-7, wire part in bits 11-13, access kind in bits 14-15.
inline constexpr WORD MakeDescriptor(WORD memberId, int wirePart, int access) {
    return static_cast<WORD>((memberId & 0xFF) | ((wirePart & 7) << 11) | ((access & 3) << 14));
}
inline constexpr WORD DescriptorMemberId(WORD descriptor) {
    return descriptor & 0xFF;
}
inline constexpr int DescriptorWirePart(WORD descriptor) {
    return (descriptor >> 11) & 7;
}
inline constexpr int DescriptorAccess(WORD descriptor) {
    return (descriptor >> 14) & 3;
}
