/*
 * Declares a reader that looks up deposit settings with the supplier as its only key.
 */
#pragma once
#include "tbges/TableReader.h"
#include "vodezazeduvaz/dbl/TSupplierInformation.h"

class CAbstractFormDoc;

namespace cratestables {

// Reads a supplier's deposit settings.
class TB_EXPORT TRSupplierInformation : public TableReader {
    DECLARE_DYNAMIC(TRSupplierInformation)
public:
    explicit TRSupplierInformation(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& supplier);
    TSupplierInformation* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override { return m_Supplier.IsEmpty(); }

private:
    // Holds the key of the latest FindRecord call; a new call overwrites it, even with a blank
    // supplier.
    DataStr m_Supplier;
};

}  // namespace cratestables
