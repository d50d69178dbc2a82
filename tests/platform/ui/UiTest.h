#pragma once
// Fixture of the GUI tests: an offscreen application, shots named after the test, and no
// observer, help viewer, message-box answerer or modal answer left over from another test.

#include "platform/ui/ContextHelp.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TestSeam.h"
#include "platform/ui/UiServices.h"

#include <gtest/gtest.h>

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::test::EnsureApp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        ui::test::SetShotPrefix(std::string(info->test_suite_name()) + "." + info->name());
    }
    void TearDown() override {
        ui::test::ClearModalAnswers();
        ui::test::TakeModalLog();
        ui::SetControlObserver(nullptr);
        ui::SetHelpViewer(nullptr);
        ui::SetMessageBoxAnswerer(nullptr);
        ui::SetCursorPosOverride(nullptr);
        ui::EndAppWaitCursor();
        ui::test::PumpEvents();
    }
};
