/*
 * Sets up the shared loading form to list customer quotations and load them into sale orders; the
 * single target entry is also the default target name.
 */
#include "erp/sales/FDCustQuotaLoading.h"

#include "erp/core/HostEnums.h"

namespace erp {

IMPLEMENT_DYNCREATE(FDCustQuotaLoading, FDDocumentsLoading)

namespace {
constexpr FDDocumentsLoading::Target kFDCustQuotaLoadingTargets[] = {
    {"SaleOrder", "ERP.Sales.Documents.SaleOrder", "DSalesOrder"},
};
}  // namespace

FDCustQuotaLoading::FDCustQuotaLoading()
    : FDDocumentsLoading(Source::CustQuotas, enums::ReferenceCustQuota,
                         kFDCustQuotaLoadingTargets) {
    SetFormTitle("Customer quotations to load");
}

}  // namespace erp
