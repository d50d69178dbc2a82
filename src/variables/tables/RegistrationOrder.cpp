#include "src/variables/tables/RegistrationOrder.h"

#include "src/variables/tables/StatementRows.h"

namespace registration_order {

constexpr RegistrationStep kSteps[] = {
    {2, "RegisterCommentVariables", RegisterCommentVariables},
    {3, "RegisterWhileVariables", RegisterWhileVariables},
    {4, "RegisterVariableDefineVariables", RegisterVariableDefineVariables},
    {5, "RegisterVariableVariables", RegisterVariableVariables},
    {6, "RegisterJumpVariables", RegisterJumpVariables},
    {7, "RegisterProcedureVariables", RegisterProcedureVariables},
    {8, "RegisterFileOperationVariables", RegisterFileOperationVariables},
    {9, "RegisterFunctionVariables", RegisterFunctionVariables},
    {10, "RegisterMsgBoxVariables", RegisterMsgBoxVariables},
    {11, "RegisterEnvironmentVariableVariables", RegisterEnvironmentVariableVariables},
    {20, "RegisterConditionalBeginVariableVariables", RegisterConditionalBeginVariableVariables},
    {21, "RegisterSonetStatusDs1ErrorVariables", RegisterSonetStatusDs1ErrorVariables},
    {26, "RegisterDelayVariables", RegisterDelayVariables},
    {27, "RegisterSnapShotVariables", RegisterSnapShotVariables},
    {348, "RegisterRunTaskVariables", RegisterRunTaskVariables},
};

} // namespace registration_order

std::span<const RegistrationStep> DictionaryRegistrationSteps() {
    return registration_order::kSteps;
}
