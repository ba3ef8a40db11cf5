#pragma once
// The "WineCodes" document: code, description and notes of the wine data's wine codes.
#include "qvserver/documents/DBTWineCodes.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubforms {

class TB_EXPORT DWineCodes : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DWineCodes)
public:
    DBTWineCodes* GetDBTWineCodes() const { return dynamic_cast<DBTWineCodes*>(GetMaster()); }
    hubtables::TWineCodes* GetWineCodes() const;

protected:
    bool OnAttachData() override;
};

}  // namespace hubforms
