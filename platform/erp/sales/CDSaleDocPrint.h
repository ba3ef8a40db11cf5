#pragma once
// The print of a sales document at its save: when the user ticked "Stampa" among the save's
// operations, the saved document is printed with its report (the one its window offers), once
// the save has committed and before the libraries' own steps after it, which may answer what
// the report asked of them while it ran (a copy of the printed invoice). Attached by the host to
// every sales document, after the shipping data and before any library's client documents.
#include "tbges/CClientDoc.h"

namespace erp {

class CDSaleDocPrint : public CClientDoc {
    DECLARE_DYNCREATE(CDSaleDocPrint)
public:
    bool OnExtraNewTransaction() override { return PrintSaved(); }
    bool OnExtraEditTransaction() override { return PrintSaved(); }

private:
    // True when nothing was asked or the report ran; a report that cannot run is an error of
    // the document (the save stands).
    bool PrintSaved();
};

}  // namespace erp
