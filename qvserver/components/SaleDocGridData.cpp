/*
 * Answers from the document's current header at each call and keeps no copy, so the values follow
 * later changes to it. Header() covers both a missing document and a missing header, and the
 * getters built on it then return an empty value. The carrier and the branch's storage are looked
 * up through table readers instead.
 */
#include "qvserver/components/SaleDocGridData.h"

#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TRSaleDocShipping.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocShipping.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"

namespace hubparts {

const erp::TSaleDoc* SaleDocGridData::Header() const {
    return m_pDocument ? m_pDocument->GetHeader() : nullptr;
}

DataStr SaleDocGridData::Customer() const {
    const erp::TSaleDoc* header = Header();
    return header ? header->CustSupp : DataStr();
}

DataLng SaleDocGridData::DocumentId() const {
    const erp::TSaleDoc* header = Header();
    return header ? header->SaleDocId : DataLng();
}

DataEnum SaleDocGridData::DocType() const {
    const erp::TSaleDoc* header = Header();
    return header ? header->DocumentType : DataEnum();
}

DataDate SaleDocGridData::DocDate() const {
    const erp::TSaleDoc* header = Header();
    return header ? header->DocumentDate : DataDate();
}

DataStr SaleDocGridData::DocNumber() const {
    const erp::TSaleDoc* header = Header();
    return header ? header->DocNo : DataStr();
}

// Takes the carrier from the shipping record found by the document's id, not from the shipping
// data the document holds; when none is found the carrier is empty.
DataStr SaleDocGridData::Transporter() const {
    erp::TRSaleDocShipping shipping(m_pDocument);
    if (shipping.FindRecord(DocumentId()) != TableReader::FOUND) return {};
    return shipping.GetRecord()->Carrier;
}

DataStr SaleDocGridData::EmptiesStorage(const hubtables::TCalicoreDefault* params) const {
    if (!params) return {};
    const erp::TSaleDoc* header = Header();
    const erp::TSaleDocShipping* shipping = m_pDocument ? m_pDocument->GetShipping() : nullptr;
    // The branch comes from the document's own shipping data, and without one there is nothing to
    // look up, so the general storage applies.
    if (!params->IsBranchStorage || !header || !shipping || shipping->Branch.IsEmpty())
        return params->EmptyStorage;
    erp::TRCustSuppBranches branches(m_pDocument);
    if (branches.FindRecord(header->CustSuppType, header->CustSupp, shipping->Branch) !=
        TableReader::FOUND)
        return params->EmptyStorage;
    const auto* branch = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(branches.GetRecord());
    // A branch found but with no storage of its own also falls back to the general one.
    return branch && !branch->BranchStorage.IsEmpty() ? branch->BranchStorage
                                                      : params->EmptyStorage;
}

}  // namespace hubparts
