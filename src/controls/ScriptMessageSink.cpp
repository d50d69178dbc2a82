#include "src/controls/ScriptMessageSink.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"

#include <future>
#include <memory>
#include <string>

void ScriptMessageSink::Show(std::string_view text, std::string_view title) {
    ui::MessageBoxRequest request;
    request.text = std::string(text);
    request.caption = std::string(title);
    request.style = MB_OK;
    if (ui::IsGuiThread()) {
        ui::ShowMessageBox(nullptr, request);
        return;
    }
    auto seen = std::make_shared<std::promise<void>>();
    std::future<void> done = seen->get_future();
    ui::PostToGui([request, seen] {
        ui::ShowMessageBox(nullptr, request);
        seen->set_value();
    });
    done.wait();
}
