#pragma once
// The "Denomination" document: code, description and notes of the wine data's denominations.
#include "qvserver/documents/DBTDenomination.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubforms {

class TB_EXPORT DDenomination : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DDenomination)
public:
    DBTDenomination* GetDBTDenomination() const {
        return dynamic_cast<DBTDenomination*>(GetMaster());
    }
    hubtables::TDenomination* GetDenomination() const;

protected:
    bool OnAttachData() override;
};

}  // namespace hubforms
