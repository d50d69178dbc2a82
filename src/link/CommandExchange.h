#pragma once
// The request-and-wait loop the command layers share: one acknowledged request in flight, sent
// again until its reply arrives, the tries run out or the wait is cancelled.

#include "platform/base/Types.h"

#include <atomic>

class CCallback;
class CBaseNetStack;

// Sends `frame` down through `layer` at most `attempts` times, waiting for the acknowledgement of
// `code` after each send; `pending` holds `code` meanwhile and `idle` afterwards. Before each send
// after the first, `repeatMark` (when not null) is called with the frame to mark it as repeated.
// `armed` tells whether the notification could be opened at all. The frame is released in every
// case. True when the reply arrived. `tryMs`, when set, bounds each try's wait below the layer's
// time-out (a link check's short tries), leaving the layer's settings as they are for the others;
// such an exchange also waits for the layer held by another sender at most `attempts` x `tryMs`,
// and is not armed when it did not come free. `gate`, when given, is the exchange's own link-up
// byte: read as 0 as the notification opens, nothing is sent.
bool ExchangeCommand(CCallback& layer, CBaseNetStack& stack, std::atomic<BYTE>& pending, BYTE code,
                     BYTE idle, BYTE* frame, DWORD length, DWORD attempts,
                     void (*repeatMark)(BYTE* frame), bool& armed, DWORD tryMs = 0xFFFFFFFFu,
                     const std::atomic<BYTE>* gate = nullptr);
