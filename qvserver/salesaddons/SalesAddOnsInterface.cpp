// HubSalesHooks: the sales hooks library's entry and add-on interface.
#include <vector>

#include "qvserver/salesaddons/CDDeferredInvoicing.h"
#include "qvserver/salesaddons/CDDocumentsLoaders.h"
#include "qvserver/salesaddons/CDSaleOrdersFulfilment.h"
#include "qvserver/salesaddons/CDSalesDocDeleting.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "qvserver/salesaddons/CDScadenze.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace hubsaleshooks {

namespace {

const ClientDocDecl kSalesGrid = ClientDocOf<CDSalesGrigliaVuoti>("CDSalesGrigliaVuoti");
// After the grid, always: the grid asks it about the schedule.
const ClientDocDecl kScadenze = ClientDocOf<CDScadenze>("CDScadenze");
const ClientDocDecl kSalesDocDeleting = ClientDocOf<CDSalesDocDeleting>("CDSalesDocDeleting");
const ClientDocDecl kDeferredInvoicing = ClientDocOf<CDDeferredInvoicing>("CDDeferredInvoicing");
const ClientDocDecl kLoaders = ClientDocOf<CDDocumentsLoaders>("CDDocumentsLoaders");
const ClientDocDecl kFulfilment = ClientDocOf<CDSaleOrdersFulfilment>("CDSaleOrdersFulfilment");

// The empties-only documents are named, not linked: their library is built on this one's
// neighbours, not below it. Every document is attached alike, with or without a window: the
// client documents decide later what a windowless document needs.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"BDDeferredInvoicing", {kDeferredInvoicing}},
        {"FDInvoiceLoading", {kLoaders}},
        {"FDDNLoading", {kLoaders}},
        {"FDSaleInvoiceLoading", {kLoaders}},
        {"FDRFCLoading", {kLoaders}},
        {"DDN", {kSalesGrid}},
        {"DDNVuoti", {kSalesGrid}},
        {"DAccompanyingInvoice", {kSalesGrid, kScadenze}},
        {"DAccInvoiceVuoti", {kSalesGrid, kScadenze}},
        {"DSaleInvoice", {kSalesGrid, kScadenze}},
        {"DReceipt", {kSalesGrid, kScadenze}},
        {"DReturnsFromCustomer", {kSalesGrid}},
        {"DReturnsCustVuoti", {kSalesGrid}},
        {"DCreditNote", {kSalesGrid, kScadenze}},
        {"BDSalesDocDeleting", {kSalesDocDeleting}},
        {"BDSaleOrdersFulfilment", {kFulfilment}},
    };
    return table;
}

}  // namespace

TB_HOOK_LIBRARY_INTERFACE(AttachTable);

}  // namespace hubsaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubsaleshooks::AddOnInterface)
