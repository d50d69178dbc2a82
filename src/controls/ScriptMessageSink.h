#pragma once
// The script engine's messages in the GUI: each is a message box with an OK button on the GUI
// thread. A play thread that shows one waits until the user has pressed OK, as the box held the
// play thread where it was shown.

#include "platform/ui/MessageBox.h"
#include "src/script_values/MessageSink.h"

class ScriptMessageSink final : public IMessageSink {
public:
    void Show(std::string_view text, std::string_view title) override;
    // The fault with the question whether to stop the play: Yes stops it.
    bool ShowFault(std::string_view text, std::string_view title) override;

private:
    // Shows the box on the GUI thread (waiting there from another thread); the button pressed.
    static int Ask(const ui::MessageBoxRequest& request);
};
