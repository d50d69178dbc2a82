#include "src/app/DataLayerMessages.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WinDefs.h"
#include "src/data/UdsTypes.h"

#include <future>
#include <memory>
#include <string>

namespace data_layer_messages {

UINT StyleWord(uds::MessageStyle style) {
    switch (style) {
    case uds::MessageStyle::Stop:
        return MB_OK | MB_ICONSTOP;
    case uds::MessageStyle::YesNo:
        return MB_YESNO | MB_ICONQUESTION;
    case uds::MessageStyle::Exclamation:
        return MB_OK | MB_ICONEXCLAMATION;
    case uds::MessageStyle::Information:
        return MB_OK | MB_ICONINFORMATION;
    }
    return MB_OK;
}

class GuiMessages final : public uds::Messages {
public:
    int Show(const char* text, uds::MessageStyle style) override {
        const std::string message = text != nullptr ? text : "";
        const UINT word = StyleWord(style);
        const auto show = [message, word] { return RokentaMessageBox(nullptr, message, "", word); };
        if (ui::IsGuiThread()) {
            return Answer(show(), style);
        }
        if (style != uds::MessageStyle::YesNo) {
            ui::PostToGui([show] { show(); });
            return uds::kAnswerOk;
        }
        auto task = std::make_shared<std::packaged_task<int()>>(show);
        std::future<int> answer = task->get_future();
        ui::PostToGui([task] { (*task)(); });
        return Answer(answer.get(), style);
    }

private:
    static int Answer(int button, uds::MessageStyle style) {
        if (style == uds::MessageStyle::YesNo) {
            return button == IDYES ? uds::kAnswerYes : uds::kAnswerNo;
        }
        return uds::kAnswerOk;
    }
};

} // namespace data_layer_messages

void app::InstallDataLayerMessages() {
    static data_layer_messages::GuiMessages messages;
    uds::SetProcessMessages(&messages);
}
