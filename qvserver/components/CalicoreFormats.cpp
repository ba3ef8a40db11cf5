/*
 * Holds the names of the number formats and puts the formatters behind them into the format
 * tables. RegisterCalicoreFormats must run before AttachNamedFormat can find one of its formats by
 * name.
 */
#include "qvserver/components/CalicoreFormats.h"

#include <memory>

#include "qvserver/components/CCalicoreCapacitaFormatter.h"
#include "qvserver/components/CCalicoreDepositFormatter.h"
#include "qvserver/components/CCalicoreDoubleFormatter.h"
#include "qvserver/components/CCalicoreQtyFormatter.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/FormatStyleTable.h"

namespace hubparts {

// The text is the lookup key, not the constant's name. A text the table does not know raises no
// error in AttachNamedFormat.
const char* const szCalicoreQtaFmt = "CalicoreQty";
const char* const szCalicoreCapacitaFmt = "CalicoreCapacity";
const char* const szCalicoreDoubleFmt = "CalicoreDoubleFmt";
const char* const szCalicoreDepositFmt = "CalicoreDepositFmt";

void RegisterCalicoreFormats(const CTBNamespace& library) {
    std::unique_ptr<Formatter> formats[] = {
        std::make_unique<CCalicoreQtyFormatter>(),
        std::make_unique<CCalicoreCapacitaFormatter>(),
        std::make_unique<CCalicoreDoubleFormatter>(),
        std::make_unique<CCalicoreDepositFormatter>(),
    };
    // Owner, editability and widths are set before the formatter is handed on. After release the
    // array no longer deletes it, and both calls receive the same pointer.
    for (auto& format : formats) {
        format->SetOwner(library);
        format->SetEditable(false);
        format->RecalcWidths();
        Formatter* owned = format.release();
        AfxGetStandardFormatStyleTable()->AddFormatter(owned);
        AfxAddFormatterToLoginContext(owned);
    }
}

void AttachNamedFormat(CParsedCtrl* control, const std::string& formatName) {
    if (!control) return;
    const int index = AfxGetFormatStyleTable()->GetFormatIdx(formatName);
    // Index 0 is a valid format; a negative index means the name was not found.
    if (index >= 0) control->AttachFormatter(index);
}

}  // namespace hubparts
