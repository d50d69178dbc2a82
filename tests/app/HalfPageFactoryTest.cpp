#include "src/app/HalfPageFactory.h"

#include "platform/ui/TestSeam.h"
#include "platform/ui/TvkControls.h"
#include "src/text/TextTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace half_page_factory_test {

constexpr ui::DialogTemplate kHostTemplate{9003, 516, 360, {}, ui::DlgKind::Popup, 0, ""};

class PanelHost : public CDialog, public HalfPageHost {
public:
    PanelHost() : CDialog(kHostTemplate) { Create(); }
    void OpenPageConfig(int panelId, BYTE half) override { requests.push_back({panelId, half}); }
    std::vector<std::pair<int, BYTE>> requests;
};

class HalfPageFactoryTable : public ::testing::Test {
protected:
    void SetUp() override { ui::test::EnsureApp(); }
};

TEST_F(HalfPageFactoryTable, SeventyOneIdsSixWithoutClass) {
    const auto table = telecom::HalfPageTable();
    ASSERT_EQ(table.size(), 71u);
    std::vector<int> withoutClass;
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].id, static_cast<int>(i));
        if (table[i].className == nullptr)
            withoutClass.push_back(table[i].id);
    }
    EXPECT_EQ(withoutClass, (std::vector<int>{25, 33, 34, 49, 50, 51}));
    // Ids, dialogs and extra arguments the sub-pages rely on.
    struct Case {
        int id;
        int dialog;
        telecom::PanelArgument argument;
        int value;
    };
    using A = telecom::PanelArgument;
    const Case cases[] = {
        {1, 152, A::TxOverhead, 0},  {23, 274, A::TxOverhead, 0}, {2, 154, A::RxOverhead, 0},
        {24, 283, A::RxOverhead, 0}, {16, 125, A::OwnBuffer, 0},  {38, 291, A::FeacOwnerType, 0},
        {46, 285, A::None, 0},       {42, 282, A::Value, 0},      {68, 282, A::Value, 1},
        {54, 400, A::Value, 73},     {57, 402, A::Value, 1},      {60, 407, A::Value, 60},
        {67, 111, A::Value, 1},      {70, 418, A::None, 0},
    };
    for (const Case& c : cases) {
        const telecom::HalfPageEntry* entry = telecom::HalfPageEntryOf(c.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->dialogId, c.dialog) << c.id;
        EXPECT_EQ(entry->argument, c.argument) << c.id;
        EXPECT_EQ(entry->value, c.value) << c.id;
    }
    EXPECT_EQ(telecom::HalfPageEntryOf(71), nullptr);
    EXPECT_EQ(telecom::HalfPageEntryOf(-1), nullptr);
}

TEST_F(HalfPageFactoryTable, IdsWithoutClassMakeNothing) {
    PanelHost host;
    for (int id : {25, 33, 34, 49, 50, 51, 71, 200, -1})
        EXPECT_EQ(telecom::MakeHalfPage(id, {&host}), nullptr) << id;
}

TEST_F(HalfPageFactoryTable, PanelsNotBuiltArePlaceholdersThatNameThemselves) {
    PanelHost host;
    auto panel = telecom::MakeHalfPage(15, {&host});
    auto* placeholder = dynamic_cast<CzvtPlaceholderHalfPage*>(panel.get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->TemplateId(), 123);
    EXPECT_EQ(placeholder->Control<CTvkStatic>(CzvtPlaceholderHalfPage::IDC_NAME).GetCaption(),
              "DS1 Generator");
    EXPECT_EQ(placeholder->GetDlgItemText(CzvtPlaceholderHalfPage::IDC_NOTICE),
              "DS1 Generator: this panel is not available yet.");
    placeholder->OnTargetEvent(1, nullptr);
    placeholder->OnTargetEvent(38, nullptr);
    EXPECT_EQ(placeholder->Events(), (std::vector<DWORD>{1, 38}));
    // Its configuration button reaches the host like any panel's.
    placeholder->SetHalf(2);
    host.ShowWindow(SW_SHOW);
    placeholder->ShowWindow(SW_SHOW);
    ASSERT_TRUE(ui::test::Click(*placeholder, CzvtPlaceholderHalfPage::IDC_CONFIG));
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0].second, 2);

    auto empty = telecom::MakeHalfPage(0, {&host});
    EXPECT_NE(dynamic_cast<CzvtHalfEmptyPage*>(empty.get()), nullptr);
}

TEST_F(HalfPageFactoryTable, ARegisteredClassReplacesThePlaceholder) {
    PanelHost host;
    const auto missingBefore = telecom::MissingHalfPageClasses();
    // The empty panel is built; ids without a class are never missing.
    for (int id : {0, 25, 33, 34, 49, 50, 51})
        EXPECT_EQ(std::count(missingBefore.begin(), missingBefore.end(), id), 0) << id;
    ASSERT_EQ(std::count(missingBefore.begin(), missingBefore.end(), 69), 1);
    EXPECT_FALSE(telecom::RegisterHalfPageClass(
        25, [](const telecom::HalfPageArgs&) { return std::unique_ptr<CzvtHalfPageBase>(); }));
    int made = 0;
    ASSERT_TRUE(telecom::RegisterHalfPageClass(
        69, [&made](const telecom::HalfPageArgs& args) -> std::unique_ptr<CzvtHalfPageBase> {
            ++made;
            return std::make_unique<CzvtHalfEmptyPage>(args.host, 0);
        }));
    auto panel = telecom::MakeHalfPage(69, {&host});
    EXPECT_EQ(made, 1);
    EXPECT_EQ(dynamic_cast<CzvtPlaceholderHalfPage*>(panel.get()), nullptr);
    EXPECT_EQ(telecom::MissingHalfPageClasses().size(), missingBefore.size() - 1);
}

} // namespace half_page_factory_test
