/*
 * Declares the form view that binds the DocumentiAttivi dialog to a BDActiveDoc, which GetDocument
 * returns as null for any other document.
 */
#pragma once
#include "qvserver/batchdocuments/BatchDocumentsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace hubbatches {

class BDActiveDoc;

class TB_EXPORT CActiveDocView : public CMasterFormView {
    DECLARE_DYNCREATE(CActiveDocView)
public:
    CActiveDocView() : CMasterFormView("DocumentiAttivi", IDD_DOCUMENTI_ATTIVI) {}
    void BuildDataControlLinks() override;
    BDActiveDoc* GetDocument();
};

}  // namespace hubbatches
