#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

namespace erp {
class TCustSupp;
}

namespace pactpartieshooks {

class CDCustomerBudget;

// A customer's end-of-year budget rows of one fiscal year ("CustomerBudget"), numbered 1 to n
// in grid order. Two rows of one scope are two thresholds of it: only a scope and threshold
// given twice is a duplicate.
class TB_EXPORT DBTCustomerBudget : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTCustomerBudget)
public:
    static constexpr const char* kMissingQuota = "Il Campo Massimale è obbligatorio";
    static constexpr const char* kMissingYear = "Il Campo Anno è obbligatorio";
    static constexpr const char* kMissingCode =
        "Il Campo Codice è obbligatorio per questo tipo di calcolo";
    static constexpr const char* kMissingDiscount = "Almeno uno sconto è obbligatorio";

    DBTCustomerBudget(CAbstractFormDoc* document, CDCustomerBudget* client);

    pacttables::TCustomerBudget* GetDBTCustomerBudgetRecord() const;
    pacttables::TCustomerBudget* GetDBTCustomerBudgetRecord(int row) const;
    erp::TCustSupp* GetDBTAnagraRecord() const;

    // The scope's key: the stored scope value in decimal followed by the code; a value that is
    // no scope leaves it as it is.
    static void PrepareCalcuCode(pacttables::TCustomerBudget& row);

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnPrepareRow(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;
    void OnDisableControlsAlways() override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    bool PrepareData(bool newRecord) override;

private:
    CDCustomerBudget* m_pClientDoc;
};

}  // namespace pactpartieshooks
