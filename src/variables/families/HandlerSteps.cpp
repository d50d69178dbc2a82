/*
 * Runs the opening steps of a handler's line in a fixed order: the line is stored in the context,
 * the data layer is checked, and only then is the line split.
 */
#include "src/variables/families/HandlerSteps.h"

#include "src/variables/core/FunctionCaller.h"
#include "src/variables/core/ScriptDataLayer.h"

CUpdateDataStruct* handler_steps::BeginLine(CFunctionCaller& context, const std::string& line,
                                            handler_frame::DataLayerMessage form,
                                            handler_frame::FailureMessage& failure,
                                            bool failAfterDataLayer) {
    context.m_strLine = line;
    CUpdateDataStruct* data = nullptr;
    if (handler_frame::CheckDataLayer(context, form) && context.m_pUpdateStructData != nullptr) {
        data = context.m_pUpdateStructData->UpdateData();
    }
    // Three cases meet here: the check failed, the context holds no update object, or that object
    // gave null. The line is still unsplit in each.
    if (data == nullptr) {
        if (failAfterDataLayer) {
            failure.Fail(context);
        }
        return nullptr;
    }
    if (!context.SplitLine()) {
        failure.Fail(context);
        return nullptr;
    }
    return data;
}
