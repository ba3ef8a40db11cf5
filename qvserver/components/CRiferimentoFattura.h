#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"

class CObject;

namespace hubparts {

// The reference date and the PDF-copy flag that the reports of a sale invoice ask for.
// Only a sale invoice (or a class derived from it) answers; other documents get the empty
// date and leave the flag alone.
class TB_EXPORT CRiferimentoFattura {
public:
    // The earliest date of the sales documents linked to the invoice; empty when none.
    static DataDate RitornaDataRiferimento(const CObject* hostDocument, const DataLng& documentId);

    // Sets the flag for an invoice printed on save without preview; always TRUE. Asking again
    // during one print gives the same answer: the flag is cleared only by ResetPrintPDF.
    DataBool DoPrintPDF(const CObject* hostDocument);
    bool IsPrintPDF() const { return m_bPrintPDF; }
    // Once the copy has been handled.
    void ResetPrintPDF() { m_bPrintPDF = false; }

private:
    bool m_bPrintPDF = false;
};

}  // namespace hubparts
