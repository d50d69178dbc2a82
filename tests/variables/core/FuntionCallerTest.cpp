#include "src/variables/core/FunctionCaller.h"

#include "src/script_values/MessageSink.h"
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/HandlerFrame.h"
#include "src/variables/core/ScriptDataLayer.h"
#include "src/variables/core/ScriptPlayerContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace funtion_caller_test {

class RecordingSink final : public IMessageSink {
public:
    void Show(std::string_view text, std::string_view) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};

class FakeDataLayer final : public IScriptDataLayer {
public:
    bool IsLive() const override { return live; }
    std::int32_t GetLoggerState(int) override { return -1; }
    bool HasReportWriter() const override { return false; }
    bool SaveReport(const ScriptReportRequest&) override { return false; }
    bool HasPrinter() const override { return false; }
    bool PrintReport(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        return false;
    }
    bool live = true;
};

struct SplitCase {
    const char* line;
    const char* name;
    const char* value;
    const char* first;
    const char* third;
    const char* last;
};

TEST(FunctionCallerTest, SplitLineKeepsThePreviousPartsForALineWithoutEqual) {
    const SplitCase cases[] = {
        {"connection1.telecom.ds1.generator.framing=esf",
         "connection1.telecom.ds1.generator.framing", "esf", "connection1", "ds1", "framing"},
        {"nodots=1", "nodots", "1", "", "", ""},
        {"a.b=2", "a.b", "2", "a", "", "b"},
        {"no equal here", "a.b", "2", "a", "", "b"},
        {"=starts", "a.b", "2", "a", "", "b"},
        {"x.y.z.w=a=b", "x.y.z.w", "a=b", "x", "z", "w"},
    };
    CFunctionCaller context;
    for (const auto& c : cases) {
        context.m_strLine = c.line;
        EXPECT_TRUE(context.SplitLine());
        EXPECT_EQ(context.m_strName, c.name) << c.line;
        EXPECT_EQ(context.GetValueText(), c.value) << c.line;
        EXPECT_EQ(context.m_strFirstPart, c.first) << c.line;
        EXPECT_EQ(context.m_strThirdPart, c.third) << c.line;
        EXPECT_EQ(context.m_strLastPart, c.last) << c.line;
    }
}

TEST(FunctionCallerTest, NewContextDefaults) {
    CFunctionCaller context(nullptr, nullptr);
    EXPECT_EQ(context.m_bShowMessages, 1);
    EXPECT_EQ(context.m_bEcho, 0);
    EXPECT_EQ(context.m_nNumberBase, 16);
    EXPECT_EQ(context.m_nScriptReturnValue, 0);
    EXPECT_FALSE(context.m_bStop.load());
    EXPECT_EQ(context.m_pStringToStringDictionary, nullptr);
}

TEST(FunctionCallerTest, SetBit) {
    std::uint8_t byte = 0;
    CFunctionCaller::SetBit(&byte, 3, 1);
    EXPECT_EQ(byte, 0x08);
    CFunctionCaller::SetBit(&byte, 35, 0);
    EXPECT_EQ(byte, 0x00);
    CFunctionCaller::SetBit(&byte, 1, 2);
    EXPECT_EQ(byte, 0x00);
    CFunctionCaller::SetBit(&byte, 12, 1);
    EXPECT_EQ(byte, 0x00);
}

TEST(FunctionCallerTest, ParsePrmBits) {
    CFunctionCaller context;
    std::uint8_t first = 0xFF;
    std::uint8_t second = 0xFF;
    context.m_strValue = "";
    EXPECT_FALSE(context.ParsePrmBits(&first, &second));
    EXPECT_EQ(first, 0xFF);

    context.m_strValue = "G3SLfe";
    EXPECT_TRUE(context.ParsePrmBits(&first, &second));
    EXPECT_EQ(first, 0x82);
    // Bits 1 and 0 of the second octet are not named and keep their values.
    EXPECT_EQ(second, 0x83);

    context.m_strValue = "g3g2";
    first = 0;
    second = 0;
    EXPECT_TRUE(context.ParsePrmBits(&first, &second));
    EXPECT_EQ(first, 0x80);
    EXPECT_EQ(second, 0x04);
}

struct TripleCase {
    const char* value;
    std::uint32_t first;
    std::uint32_t second;
    std::uint32_t third;
};

TEST(FunctionCallerTest, ParseValueTriple) {
    const TripleCase cases[] = {
        {"3", 3, 0, 3},         {"3,2", 3, 2, 3}, {"3,2x1-5", 3, 2, 5},
        {"4-7", 4, 0, 7},       {"", 0, 0, 0},    {",5", 0, 5, 0},
        {"1,5x10e-3", 1, 5, 3}, {"2", 2, 0, 2},   {"99999999999", 4294967295u, 0, 4294967295u},
    };
    for (const auto& c : cases) {
        std::uint32_t a = 9;
        std::uint32_t b = 9;
        std::uint32_t d = 9;
        EXPECT_TRUE(ParseValueTriple(c.value, &a, &b, &d));
        EXPECT_EQ(a, c.first) << c.value;
        EXPECT_EQ(b, c.second) << c.value;
        EXPECT_EQ(d, c.third) << c.value;
    }
}

CMacroValue Int64Value(std::int64_t v) {
    CMacroValue value;
    value.SetInt64(v);
    return value;
}

TEST(FunctionCallerTest, SplitArgumentsLastArgumentFirst) {
    CFunctionCaller context;
    EXPECT_TRUE(context.SplitArguments("program"));
    EXPECT_TRUE(context.m_RunTaskArguments.empty());
    EXPECT_EQ(context.m_strValue, "program");

    EXPECT_TRUE(context.SplitArguments("program a b"));
    EXPECT_EQ(context.m_RunTaskArguments, (std::vector<std::string>{" b", " a"}));
    EXPECT_EQ(context.m_strValue, "program");

    CStringToStringDictionary store;
    context.m_pStringToStringDictionary = &store;
    context.m_RunTaskArguments.clear();
    EXPECT_FALSE(context.SplitArguments("program@word"));
    EXPECT_EQ(context.m_strValue, "program");
    EXPECT_TRUE(context.m_RunTaskArguments.empty());

    // "[$n]" is looked up first, then the plain "[n]" a script declares.
    store.Insert("[$n]", Int64Value(0x100000007LL));
    CMacroValue text;
    text.SetText("a;b");
    store.Insert("[w]", text);
    EXPECT_TRUE(context.SplitArguments("program$n@w"));
    EXPECT_EQ(context.m_RunTaskArguments, (std::vector<std::string>{"a;b", "7"}));
}

TEST(FunctionCallerTest, WrongValueForms) {
    const std::pair<WrongValueForm, const char*> cases[] = {
        {WrongValueForm::A, "Wrong value for <<n=v>>"},
        {WrongValueForm::B, "MACRO Player: Wrong value for << n=v>>"},
        {WrongValueForm::C, "MACRO Player: Wrong value for << nv>>"},
        {WrongValueForm::D, "Wrong Value For <<n=v>>"},
        {WrongValueForm::E, "wrong value for <<n=v>>"},
    };
    for (const auto& [form, text] : cases) {
        EXPECT_EQ(WrongValueText(form, "n", "v"), text);
    }
}

struct Record {
    std::uint8_t a;
    std::uint32_t b;
};

TEST(FunctionCallerTest, WorkingCopiesOnePerRecordType) {
    CFunctionCaller context;
    context.WorkingCopy<Record>().b = 5;
    EXPECT_EQ(context.WorkingCopy<Record>().b, 5u);
    EXPECT_EQ(context.WorkingCopy<int>(), 0);
}

TEST(HandlerFrameTest, DataLayerCheckInTwoForms) {
    RecordingSink sink;
    FakeDataLayer data;
    CFunctionCaller context(&data, nullptr);
    context.m_pMessages = &sink;
    EXPECT_TRUE(handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::Always));
    data.live = false;
    context.m_bShowMessages = 0;
    EXPECT_FALSE(
        handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::WhileShowing));
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_FALSE(handler_frame::CheckDataLayer(context, handler_frame::DataLayerMessage::Always));
    EXPECT_EQ(sink.shown,
              std::vector<std::string>{"Pointer to UpdateStructData is NULL or Invalid"});
    CFunctionCaller bare;
    EXPECT_FALSE(handler_frame::CheckDataLayer(bare, handler_frame::DataLayerMessage::Always));
}

TEST(HandlerFrameTest, DecodingsAndTestIndex) {
    EXPECT_EQ(handler_frame::TestIndex("connection2.telecom.x"), 1);
    EXPECT_EQ(handler_frame::TestIndex("connection1.telecom.x"), 0);
    EXPECT_EQ(handler_frame::TestIndex("CONNECTION2.x"), 0);
    EXPECT_EQ(handler_frame::ErrorRateWord("1,5x10e-3"), 0x01050003u);
    EXPECT_EQ(handler_frame::DecimalValue("-12x"), -12);

    CFunctionCaller context;
    std::int64_t value = 0;
    EXPECT_FALSE(handler_frame::MacroVariableInteger(context, "x=[n]", value));
    CStringToStringDictionary store;
    store.Insert("[n]", Int64Value(42));
    context.m_pStringToStringDictionary = &store;
    EXPECT_TRUE(handler_frame::MacroVariableInteger(context, "x=[n]", value));
    EXPECT_EQ(value, 42);

    Record record{};
    handler_frame::WriteChangedField(&record, offsetof(Record, b), 4, 16);
    EXPECT_EQ(record.b, 16u);
}

TEST(HandlerFrameTest, FailureMessagesAndEcho) {
    RecordingSink sink;
    CFunctionCaller context;
    context.m_pMessages = &sink;
    context.m_strName = "a.b";
    context.m_strValue = "x";

    handler_frame::FailureMessage twoStage(handler_frame::kPrefixDefault);
    EXPECT_EQ(twoStage.Fail(context), 0);
    handler_frame::FailureMessage ownCase(handler_frame::kPrefixDefault);
    ownCase.Compose(context, handler_frame::kPrefixCaseWide);
    ownCase.Fail(context);
    context.m_bShowMessages = 0;
    handler_frame::FailureMessage(handler_frame::kPrefixStatus).Fail(context);

    EXPECT_EQ(handler_frame::Echo(context, handler_frame::EchoForm::NameEqualValue), 1);
    context.m_bEcho = 1;
    handler_frame::Echo(context, handler_frame::EchoForm::NameEqualBlankValue);
    handler_frame::Echo(context, handler_frame::EchoForm::NameValue);
    handler_frame::Echo(context, handler_frame::EchoForm::FixedText, "Fixed= ");
    handler_frame::Echo(context, handler_frame::EchoForm::None);
    EXPECT_EQ(sink.shown,
              (std::vector<std::string>{"Wrong Value For <<a.b=x>>", "wrong value for  <<a.b=x>>",
                                        "a.b= x", "a.bx", "Fixed= x"}));
}

TEST(FlowBlockTest, SetTakesTheCountFromTheValue) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"for.begin=3", 3}, {"for.begin=0", 1}, {"for.begin=-2", 1}, {"for.begin=", 1}, {"5", 5},
    };
    for (const auto& [line, count] : cases) {
        FlowBlock block;
        block.Set(line, -4, -1, "t");
        EXPECT_EQ(block.count, count) << line;
        EXPECT_EQ(block.begin, 0);
        EXPECT_EQ(block.end, 0);
        EXPECT_EQ(block.text, "t");
    }
}

} // namespace funtion_caller_test
