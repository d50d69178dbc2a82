#pragma once
// The interface-selection variables of the connection page: per interface a traffic-generator
// variable whose values are the test types the interface offers, and an interface variable whose
// only value is "on"; all 32 filed under the connection page, generators first.

class RegistrationContext;

void RegisterInterfaceSelectionVariables(RegistrationContext& context);
