/*
 * Implements the operations by which other code drives a sales document. The change operations
 * check a code through its lookup before the header takes it, so a refused code leaves the header
 * as it was. The operation flags and the report descriptor are kept in the object and read at the
 * save.
 */
#include "erp/sales/ADMSaleDocObj.h"

#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLPaymentTerms.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/HotKeyLink.h"
#include "tbwoormviewer/CWoormInfo.h"

namespace erp {

bool ADMSaleDocObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMSaleDocObj) || ADMObj::IsADMClass(admClass);
}

namespace {

// The code, when its lookup finds it, goes into the header column.
template <class Lookup>
bool TakeCode(const DataStr& code, DataStr& column) {
    // The lookup gets a copy, as it takes a non-const pointer. An empty code skips the search and
    // clears the column.
    Lookup lookup;
    DataStr typed = code;
    if (!code.IsEmpty() && lookup.FindRecord(&typed) != TableReader::FOUND) return false;
    column = code;
    return true;
}

}  // namespace

bool ADMSaleDocObj::DoPymtTermChanged(const DataStr& paymentTerm, bool) {
    TSaleDoc* header = GetHeader();
    return header && TakeCode<HKLPaymentTerms>(paymentTerm, header->PaymentTerm);
}

bool ADMSaleDocObj::DoAccTplChanged(const DataStr& accountingTemplate, bool) {
    TSaleDoc* header = GetHeader();
    return header && TakeCode<HKLAccountingTemplatesByTaxSign>(accountingTemplate, header->AccTpl);
}

bool ADMSaleDocObj::DoJournalChanged(HotKeyLink* journalLookup, const DataStr&,
                                     const DataStr& journal) {
    TSaleDoc* header = GetHeader();
    if (!header) return false;
    DataStr typed = journal;
    // The lookup is the caller's here: without one, only an empty journal is accepted.
    if (!journal.IsEmpty() &&
        (!journalLookup || journalLookup->FindRecord(&typed) != TableReader::FOUND))
        return false;
    header->TaxJournal = journal;
    return true;
}

void ADMSaleDocObj::PymtRecalculation(int, int) {
    // Does nothing when the document is not a DSaleDoc.
    if (auto* document = dynamic_cast<DSaleDoc*>(GetDocument()))
        document->RecalculatePaymentSchedule();
}

ADMSaleDocObj::ADMSaleDocObj() = default;
ADMSaleDocObj::~ADMSaleDocObj() = default;

void ADMSaleDocObj::SetWoormInfo(CWoormInfo* info) {
    // Ownership passes to this object, and the descriptor held before is deleted.
    m_pWoormInfo.reset(info);
}

// The stored document is printed with the caller's descriptor; the print never undoes the save.
bool ADMSaleDocObj::ADMSaveDocument() {
    if (!ADMObj::ADMSaveDocument()) return false;
    // Printing needs the flags set, the print tick and a descriptor. The engine gets a copy, so
    // the descriptor remains for the next save.
    if (m_bOperationFlags && m_bPrintingFlag && m_pWoormInfo)
        AfxGetTbCmdManager()->RunWoormReport(new CWoormInfo(*m_pWoormInfo), GetDocument());
    return true;
}

void ADMSaleDocObj::SetSaleDocId(const DataLng& saleDocId) {
    if (TSaleDoc* header = GetHeader()) header->SaleDocId = saleDocId;
}

bool ADMSaleDocObj::BrowseRecord(bool, int) {
    CAbstractFormDoc* document = GetDocument();
    return document && document->BrowseRecord();
}

void ADMSaleDocObj::SetOperations(int issue, int, int goodsPosting, int printing, int, int, int,
                                  int ownTicks, int, int, int) {
    m_bPrintingFlag = printing != 0;
    // Tells flags chosen by a caller from the initial ones, which are all false.
    m_bOperationFlags = true;
    m_bIssueFlag = issue != 0;
    m_bGoodsPostingFlag = goodsPosting != 0;
    m_bOwnTicksFlag = ownTicks != 0;
}

}  // namespace erp
