#include "src/objects/ModuleObjects.h"

void RkSelfDiagnosticH::Start() {
    platform::CriticalSectionLock lock(GetMemberLock());
    M_un8StatusRequest.SetDefault(0);
    M_un8Test.SetDefault(0);
    M_un32IFTestArg.SetDefault(1);
    M_un32LastIFTest.SetDefault(1);
    M_un8Result.SetDefault(0);
    M_un8SDSState.SetDefault(0);
    M_un32CompletionPercent.SetDefault(0);
    M_un32TimeElapsed.SetDefault(0);
    M_un32ErrorCount.SetDefault(0);
    ApplyDefaults();
    SetState(3);
}
