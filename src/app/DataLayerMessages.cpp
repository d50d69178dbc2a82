#include "src/app/DataLayerMessages.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/UiServices.h"
#include "platform/ui/WinDefs.h"
#include "src/core/Trace.h"
#include "src/data/UdsTypes.h"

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
        // A worker never waits on the GUI thread: that thread may itself be waiting on the worker
        // (a dialog ending its thread, a request on the link), and then neither would go on. The
        // question is not asked and the cautious answer given.
        TraceMsg("Question not asked off the GUI thread, answered No: %s", message.c_str());
        return uds::kAnswerNo;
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
