// Attaches the questions to the customer document, which the host's ErpCore library registers,
// and an error on the target to the delivery notes' loading form.
#include "CDCustomerQuestions.h"
#include "CDLoadTargetError.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CClientDocArray.h"
#include "tbges/TbLibrary.h"

namespace hosttest_questions {

class QuestionsInterface : public AddOnInterfaceObj {
public:
    void AOI_AttachClientDocs(CAbstractFormDoc* document, CClientDocArray* clientDocs,
                              const CTBNamespace& library) override {
        if (document->HasClientDocToAttach("FDDNLoading")) {
            auto* error = new CDLoadTargetError;
            error->Init("CDLoadTargetError", library);
            clientDocs->Add(error, true);
        }
        if (!document->HasClientDocToAttach("DCustomers")) return;
        auto* questions = new CDCustomerQuestions;
        questions->Init("CDCustomerQuestions", library);
        clientDocs->Add(questions, true);
    }
};

}  // namespace hosttest_questions

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hosttest_questions::QuestionsInterface)
