#pragma once
// What a sales document posted to advertising, ids and numbers aside, so that two documents
// entered on different roads compare row for row: its movements' headers, their lines, and
// its link row, each with whether it names the document's own number and movement.
#include <functional>
#include <string>
#include <vector>

#include "tboledb/SqlConnection.h"

inline std::vector<std::vector<DbValue>> AdvertisingPostedBy(
    const std::function<std::vector<std::vector<DbValue>>(const std::string&)>& query,
    long long id) {
    const std::string doc = std::to_string(id);
    auto all = query(
        "SELECT m.Customer, m.Salesperson, m.DocType, m.DocDate, m.TotTaxableAmount, "
        "m.TotPayableAmount, m.IsManual, m.DocNo = s.DocNo FROM QV_AdvMaterial m JOIN "
        "ERP_SaleDoc s ON s.SaleDocId = m.Document_Id WHERE m.Document_Id = " +
        doc + " ORDER BY m.Material_Id");
    for (auto& row :
         query("SELECT d.Line, d.Customer, d.DocType, d.DocDate, d.Item, d.AdvStatus, d.Qty, "
               "d.UoM, d.TotDocument, d.Matured, d.DocNo = m.DocNo, d.Document_Id = "
               "m.Document_Id FROM QV_AdvMaterialDetail d JOIN QV_AdvMaterial m ON "
               "m.Material_Id = d.Material_Id WHERE m.Document_Id = " +
               doc + " ORDER BY d.Material_Id, d.Line"))
        all.push_back(std::move(row));
    for (auto& row :
         query("SELECT l.IsExecuted, l.MaterialDate, l.DocNo = s.DocNo, l.Material_Id IN "
               "(SELECT Material_Id FROM QV_AdvMaterial WHERE Document_Id = " +
               doc +
               ") FROM QV_AdvDocument l JOIN ERP_SaleDoc s ON s.SaleDocId = "
               "l.Document_Id WHERE l.Document_Id = " +
               doc))
        all.push_back(std::move(row));
    return all;
}
