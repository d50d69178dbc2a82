#pragma once
// Where the script engine shows its messages. A headless play prints them; the script tab posts
// them to its GUI thread and returns when the user has pressed OK.

#include <string>
#include <string_view>

class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // Shows `text` under `title` with an OK button; returns once the message has been seen.
    virtual void Show(std::string_view text, std::string_view title) = 0;
    // Shows a fault of the play with the choice to stop it; true when the user chose to stop. A
    // sink that offers no choice shows the text and the play goes on.
    virtual bool ShowFault(std::string_view text, std::string_view title) {
        Show(text, title);
        return false;
    }
};
