#pragma once
// Helpers of the application tests: message boxes recorded and answered, a prepared application
// object on a fresh home.

#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "src/app/Travik200App.h"
#include "tests/support/TempHome.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace app_test {

// Records every message box and answers from a list (IDOK when it runs out).
class MessageBoxes {
public:
    MessageBoxes() {
        ui::SetMessageBoxAnswerer([this](const ui::MessageBoxRequest& request) {
            seen.push_back(request);
            if (answers.empty()) {
                return IDOK;
            }
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~MessageBoxes() { ui::SetMessageBoxAnswerer(nullptr); }
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& request : seen) {
            texts.push_back(request.text);
        }
        return texts;
    }

    std::vector<ui::MessageBoxRequest> seen;
    std::deque<int> answers;
};

} // namespace app_test
