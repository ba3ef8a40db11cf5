#pragma once
// A client document of the delivery notes' loading form that, once the form has run, reports an
// error on the document the form loaded into, as a step of the load that fails on the target
// does.
#include "tbges/CClientDoc.h"

namespace hosttest_questions {

class CDLoadTargetError : public CClientDoc {
    DECLARE_DYNCREATE(CDLoadTargetError)
public:
    void OnAfterBatchExecute() override;
};

}  // namespace hosttest_questions
