/*
 * Binds the quotation header's members to the columns of its table. The constructor marks the
 * codes as upper case, binds the record and only then runs Init, if asked.
 */
#include "erp/sales/TCustQuotas.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCustQuotas, SqlRecord)

TCustQuotas::TCustQuotas(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // Four codes are marked; the document numbers QuotationNo and SaleOrdNo are not.
    CustSupp.SetUpperCase();
    PriceList.SetUpperCase();
    Contact.SetUpperCase();
    ShipToBranch.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCustQuotas::BindRecord() {
    // Positions run on from GetBindPosition without gaps, so a further column goes before
    // EndBindData, which takes the end position.
    int index = GetBindPosition();
    BindDataObj(index++, "CustQuotaId", CustQuotaId);
    BindDataObj(index++, "QuotationNo", QuotationNo);
    BindDataObj(index++, "QuotationDate", QuotationDate);
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "TaxableAmount", TaxableAmount);
    BindDataObj(index++, "PriceList", PriceList);
    BindDataObj(index++, "SaleOrdNo", SaleOrdNo);
    BindDataObj(index++, "Contact", Contact);
    BindDataObj(index++, "ToContact", ToContact);
    BindDataObj(index++, "ShipToBranch", ShipToBranch);
    BindDataObj(index++, "TotalNetWeight", TotalNetWeight);
    BindDataObj(index++, "TotalGrossWeight", TotalGrossWeight);
    BindDataObj(index++, "TotalGrossVolume", TotalGrossVolume);
    EndBindData(index);
}

}  // namespace erp
