/*
 * Goes from the loading form's invocation info to its caller document and adds an error to that
 * document's messages.
 */
#include "CDLoadTargetError.h"

#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"

namespace hosttest_questions {

IMPLEMENT_DYNCREATE(CDLoadTargetError, CClientDoc)

void CDLoadTargetError::OnAfterBatchExecute() {
    const CDocInvocationInfo* invocation =
        GetServerDoc() ? GetServerDoc()->GetDocInvocationInfo() : nullptr;
    // Either link may be null, and then no error is reported.
    CAbstractFormDoc* target = invocation ? invocation->GetCallerDocument() : nullptr;
    if (target) target->GetMessages()->Add("Riga caricata non valida", CDiagnostic::TYPE_ERROR);
}

}  // namespace hosttest_questions
