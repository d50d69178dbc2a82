#pragma once
// The statements of the script language, registered as ordinary variables whose names begin
// "AdvancedFeature." (the comment is ";"). "[Variable]" in a name stands for the macro variable a
// line names in brackets at that place.

class RegistrationContext;

void RegisterCommentVariables(RegistrationContext& context);
void RegisterWhileVariables(RegistrationContext& context);
void RegisterVariableDefineVariables(RegistrationContext& context);
void RegisterVariableVariables(RegistrationContext& context);
void RegisterJumpVariables(RegistrationContext& context);
void RegisterProcedureVariables(RegistrationContext& context);
void RegisterFileOperationVariables(RegistrationContext& context);
void RegisterFunctionVariables(RegistrationContext& context);
void RegisterMsgBoxVariables(RegistrationContext& context);
void RegisterEnvironmentVariableVariables(RegistrationContext& context);
void RegisterConditionalBeginVariableVariables(RegistrationContext& context);
void RegisterDelayVariables(RegistrationContext& context);
void RegisterSnapShotVariables(RegistrationContext& context);
void RegisterRunTaskVariables(RegistrationContext& context);
