#include "src/controls/ScriptMessageSink.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"

#include <future>
#include <memory>
#include <string>

int ScriptMessageSink::Ask(const ui::MessageBoxRequest& request) {
    if (ui::IsGuiThread()) {
        return ui::ShowMessageBox(nullptr, request);
    }
    auto answer = std::make_shared<std::promise<int>>();
    std::future<int> done = answer->get_future();
    ui::PostToGui([request, answer] { answer->set_value(ui::ShowMessageBox(nullptr, request)); });
    return done.get();
}

void ScriptMessageSink::Show(std::string_view text, std::string_view title) {
    ui::MessageBoxRequest request;
    request.text = std::string(text);
    request.caption = std::string(title);
    request.style = MB_OK;
    Ask(request);
}

bool ScriptMessageSink::ShowFault(std::string_view text, std::string_view title) {
    ui::MessageBoxRequest request;
    request.text = std::string(text) + "\n\nStop the play?";
    request.caption = std::string(title);
    request.style = MB_YESNO | MB_ICONEXCLAMATION;
    return Ask(request) == IDYES;
}
