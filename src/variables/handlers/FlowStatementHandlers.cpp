/*
 * Runs the loop and condition lines of a script by moving the player's position. Both handlers
 * split the line, compare two values through the same four tests and answer 1 whatever the
 * outcome. A passing loop test saves the position on the context's while stack, which the loop's
 * end line pops to go back. A failing test of either kind jumps to the end held in the player's
 * current record, which has to be found first.
 */
#include "src/script_values/StringToStringDictionary.h"
#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptPlayerContext.h"
#include "src/variables/core/VariableEntry.h"
#include "src/variables/handlers/StatementHandlers.h"
#include "src/variables/handlers/StatementSupport.h"

namespace flow_statement_handlers {

// Compares by the test of the slot, counted from the first test's slot: equal, not equal,
// greater, smaller.
bool Test(int test, const CMacroValue& a, const CMacroValue& b) {
    switch (test) {
    case 0:
        return IsEqualMacroValue(a, b);
    case 1:
        return IsNotEqualMacroValue(a, b);
    case 2:
        return IsGreaterMacroValue(a, b);
    default:
        return IsLessMacroValue(a, b);
    }
}

void ShowTrace(const CFunctionCaller& context) {
    if (context.m_bEcho != 0) {
        context.Show(context.m_strName + "=" + context.m_strValue);
    }
}

} // namespace flow_statement_handlers

std::uint8_t WhileStatementHandler(CFunctionCaller& context, const std::string& line,
                                   const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    IScriptPlayer* player = context.m_pPlayer;
    const std::int32_t slot = entry.GetSlot();
    // Without a variable store the line has no effect.
    const bool hasStore = context.m_pStringToStringDictionary != nullptr;
    // 5088 to 5091 are the four loop tests in the order Test expects, so slot 5090 gives 5090 -
    // 5088 = 2, greater.
    if (hasStore && slot >= 5088 && slot <= 5091) {
        std::string name;
        CMacroValue first;
        // A loop on a variable that does not exist compares "Empty" with "Empty".
        if (!statement_support::FindVariable(context, line, name, first)) {
            first = CMacroValue();
        }
        CMacroValue second;
        second.SetFromText(context.m_strValue, first.GetKind());
        // A passing test pushes one entry and an end line pops one, so with nested loops the top
        // entry belongs to the innermost open one.
        if (flow_statement_handlers::Test(slot - 5088, first, second)) {
            if (player != nullptr) {
                context.m_WhileStack.push_back(player->GetPosition());
            }
        } else if (player != nullptr && player->FindLoopRecord()) {
            player->SetPosition(player->CurrentWhileRecord().end);
            player->PostProgress(player->GetPosition());
        }
    } else if (hasStore && slot == 5092 && player != nullptr) {
        // With 12 saved, the position becomes 11. An end line that meets an empty stack leaves the
        // position alone and only reports progress.
        if (!context.m_WhileStack.empty()) {
            player->SetPosition(context.m_WhileStack.back() - 1);
            context.m_WhileStack.pop_back();
        }
        player->PostProgress(player->GetPosition());
    }
    context.m_bWhileFlag = 1;
    flow_statement_handlers::ShowTrace(context);
    return 1;
}

std::uint8_t ConditionalStatementHandler(CFunctionCaller& context, const std::string& line,
                                         const CVariableEntry& entry) {
    context.m_strLine = line;
    context.SplitLine();
    IScriptPlayer* player = context.m_pPlayer;
    const std::int32_t slot = entry.GetSlot();
    std::string name;
    CMacroValue first;
    // A condition on an unknown variable is not tested at all, so no jump takes place.
    if (slot >= 5108 && slot <= 5111 &&
        statement_support::FindVariable(context, context.m_strName, name, first)) {
        std::string other;
        CMacroValue second;
        // The right side may itself name a variable, so it is looked up in brackets first. If none
        // is found, its text is read as a literal of the left side's kind.
        if (!statement_support::FindVariable(context, "[" + context.m_strValue + "]", other,
                                             second)) {
            second = CMacroValue();
            second.SetFromText(context.m_strValue, first.GetKind());
        }
        if (!flow_statement_handlers::Test(slot - 5108, first, second) && player != nullptr &&
            player->FindConditionRecord()) {
            player->SetPosition(player->CurrentConditionRecord().end);
            player->PostProgress(player->GetPosition());
        }
    }
    flow_statement_handlers::ShowTrace(context);
    return 1;
}
