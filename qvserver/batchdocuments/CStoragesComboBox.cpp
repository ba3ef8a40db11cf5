/*
 * Fills a drop-down with the storages open to the document's customer and accepts as valid only
 * what that fill produced. Each fill reaches the document through the parent form, so the list
 * follows the customer held at that moment. Without such a document the list is empty and no value
 * is valid.
 */
#include "qvserver/batchdocuments/CStoragesComboBox.h"

#include <algorithm>
#include <typeinfo>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSuppBranches.h"
#include "qvserver/batchdocuments/BDResoClientiVuoti.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CParsedForm.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(CStoragesComboBox, CStrCombo)

BDResoClientiVuoti* CStoragesComboBox::GetDocument() {
    CParsedForm* form = GetParentForm();
    return form ? dynamic_cast<BDResoClientiVuoti*>(form->GetUiDocument()) : nullptr;
}

bool CStoragesComboBox::Contains(const std::string& storage) const {
    return std::any_of(m_Items.begin(), m_Items.end(),
                       [&](const std::string& item) { return DataStr(item) == storage; });
}

bool CStoragesComboBox::IsValidValue(const DataObj& value) {
    // Refilled before each check, so the value is judged against the document's present customer
    // and not against a list filled earlier for another.
    OnFillListBox();
    const std::string storage = value.Str();
    // The separator is an item of the list as well, so Contains alone would accept it.
    return storage != kSeparator && Contains(storage);
}

void CStoragesComboBox::OnFillListBox() {
    m_Items.clear();
    BDResoClientiVuoti* document = GetDocument();
    if (!document) return;
    const DataStr& defaultStorage = document->GetDefaultStorage();
    if (!defaultStorage.IsEmpty()) m_Items.push_back(defaultStorage);

    erp::TCustSuppBranches branch;
    auto* addOn = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(&branch);
    if (!addOn) return;
    SqlTable table(&branch, document->GetReadOnlySqlSession());
    try {
        table.Open();
        table.SelectAll();
        table.AddFilterParam(branch.CustSuppType, "P1");
        table.AddFilterParam(branch.CustSupp, "P2");
        table.AddFilterParam(addOn->BranchStorage, "P3", "<>");
        table.AddSortColumn(branch.Branch);
        table.SetParamValue("P1", DataEnum(erp::enums::CustSuppCustomer));
        table.SetParamValue("P2", document->GetCustomer());
        table.SetParamValue("P3", DataStr(""));
        table.Query();
        bool separated = false;
        for (; !table.IsEOF(); table.MoveNext()) {
            const std::string storage = addOn->BranchStorage;
            // Drops a storage shared by branches or equal to the default: with default A and
            // branches on A, B and B, the items are A, the separator and B.
            if (Contains(storage)) continue;
            // Added with the first new branch storage, so a default standing alone has no
            // separator below it.
            if (!separated) m_Items.push_back(kSeparator);
            separated = true;
            m_Items.push_back(storage);
        }
    } catch (const SqlException& e) {
        TB_ASSERT(typeid(e) == typeid(SqlException), "CStoragesComboBox::OnFillListBox");
    }
    table.Close();
}

}  // namespace hubbatches
