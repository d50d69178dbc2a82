#pragma once
// The opening steps the hand-written family handlers share with the table-driven ones.

#include "src/data/CUpdateDataStruct.h"
#include "src/variables/core/HandlerFrame.h"

#include <string>

class CFunctionCaller;

namespace handler_steps {

// Copies the line into the context, checks the data layer and splits the line. Answers the data
// layer to use, or null when the line ends here with 0: the data-layer message is then shown in
// `form` (and, `failAfterDataLayer` set, the failure exit follows), a failed split through
// `failure`.
CUpdateDataStruct* BeginLine(CFunctionCaller& context, const std::string& line,
                             handler_frame::DataLayerMessage form,
                             handler_frame::FailureMessage& failure,
                             bool failAfterDataLayer = false);

} // namespace handler_steps
