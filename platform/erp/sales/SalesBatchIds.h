#pragma once
// The stand-in's own ids of the sales batch procedures and loading forms, and the commands a
// deferred-invoicing run sends its client documents.
#include "tbgenlib/WinDefs.h"

namespace erp::ids {

// Deferred invoicing.
inline constexpr UINT DeferredInvoicingForm = 16800;
inline constexpr UINT DeferredInvoicingFirstControl = 16801;  // 16801-16830, in view order

// Sent while the run defines its query, for each line it copies, and after it has copied a
// document's summary and shipping data.
inline constexpr UINT DeferredInvoicingDefineQueryHeaders = 42014;
inline constexpr UINT DeferredInvoicingAssignDataDetails = 42002;
inline constexpr UINT DeferredInvoicingAssignDataReferences = 42015;

// Loading forms.
inline constexpr UINT DocumentsLoadingForm = 16840;
inline constexpr UINT DocumentsLoadingCustomer = 16841;
inline constexpr UINT DocumentsLoadingTarget = 16842;
inline constexpr UINT DocumentsLoadingTargetId = 16843;
inline constexpr UINT DocumentsLoadingGrid = 16844;
inline constexpr UINT DocumentsLoadingSelected = 16845;
inline constexpr UINT DocumentsLoadingDocId = 16846;
inline constexpr UINT DocumentsLoadingDocNo = 16847;
inline constexpr UINT DocumentsLoadingDocDate = 16848;

// Sale-orders fulfilment.
inline constexpr UINT SaleOrdersFulfilmentForm = 16860;
inline constexpr UINT SaleOrdersFulfilmentCustomer = 16861;
inline constexpr UINT SaleOrdersFulfilmentDocDate = 16862;
inline constexpr UINT SaleOrdersFulfilmentReason = 16863;
inline constexpr UINT SaleOrdersFulfilmentGrid = 16864;

}  // namespace erp::ids
