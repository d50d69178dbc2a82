#pragma once
// Where the script engine shows its messages. A headless play prints them; the script tab posts
// them to its GUI thread and returns when the user has pressed OK.

#include <string_view>

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // Shows `text` under `title` with an OK button; returns once the message has been seen.
    virtual void Show(std::string_view text, std::string_view title) = 0;
};
