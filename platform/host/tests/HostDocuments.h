// The namespaces of the documents and batches the host program's tests drive.
#pragma once

namespace host_documents {

// Namespace-scope constexpr pointers have internal linkage, so several test sources can include
// this header without clashing at link time.
constexpr const char* kCustomers = "ERP.CustomersSuppliers.Documents.Customers";
constexpr const char* kItems = "ERP.Items.Documents.Items";
constexpr const char* kUnitsOfMeasure = "ERP.Items.Documents.UnitsOfMeasure";
constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kReturns = "ERP.Sales.Documents.ReturnsFromCustomer";
constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";
// Opened with "doc" or "show" on the key Default_Id=1, the row that holds the parameters.
constexpr const char* kParameters = "Calicore.QVServer.Documents.CalicoreDefault";
// Started with "run", since "doc" refuses a batch. The tests send it Start twice: once to list the
// balances, once to book the quantities typed in between.
constexpr const char* kReturnBatch = "Calicore.QVServer.BatchDocuments.ResoClientiVuoti";
constexpr const char* kSaleOrders = "ERP.Sales.Documents.SaleOrder";
constexpr const char* kQuotations = "ERP.Sales.Documents.CustQuota";
constexpr const char* kDeferredInvoicing = "ERP.Sales.BatchDocuments.DeferredInvoicing";
constexpr const char* kFulfilment = "ERP.Sales.BatchDocuments.SaleOrdersFulfilment";
constexpr const char* kDNLoading = "ERP.Sales.LoadingForms.DNLoading";
constexpr const char* kQuotationLoading = "ERP.Sales.LoadingForms.CustQuotaLoading";

}  // namespace host_documents
