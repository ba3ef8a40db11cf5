#pragma once
// The automation interface of the installed-plants document, through which the loan
// batches and hooks drive a customer branch's movements and interventions without a window.
#include <string>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/ADMObj.h"

class DBTSlaveBuffered;

namespace lendtables {
class TBranchInterventions;
class TBranchPlants;
class TFreeLoanMoviments;
}  // namespace lendtables

namespace lendparts {

class TB_EXPORT ADMMovimentiRizezuduObj : public ADMObj {
public:
    static constexpr const char* admADMMovimentiRizezuduObj = "ADMMovimentiRizezuduObj";

    ADMMovimentiRizezuduObj();
    ADMMovimentiRizezuduObj(const ADMMovimentiRizezuduObj& other);
    ADMMovimentiRizezuduObj& operator=(const ADMMovimentiRizezuduObj& other);
    ~ADMMovimentiRizezuduObj() override;

    // The interface's class id.
    virtual const char* GetADMClass() const { return admADMMovimentiRizezuduObj; }
    bool IsADMClass(const std::string& admClass) const override;

    virtual ADMObj* GetADM() = 0;
    // The branch header: callers set CustomerBranch before ADMEditDocument, or Customer
    // and Branch for a new branch.
    virtual lendtables::TBranchPlants* GetHeader() const = 0;
    // Rows by position (0-based); null out of range.
    virtual lendtables::TFreeLoanMoviments* GetDetail(int row) const = 0;
    // A movement at the end, to be stored; its keys come from the block.
    virtual lendtables::TFreeLoanMoviments* AddaLine() = 0;
    virtual lendtables::TBranchInterventions* GetInterventiDetail(int row) const = 0;
    virtual lendtables::TBranchInterventions* AddaInterventiLine() = 0;
    virtual int GetMovementNo() const = 0;
    virtual int GetInterventionNo() const = 0;
    virtual DBTSlaveBuffered* GetDBTMovimentiRizezudu() const = 0;
    virtual DBTSlaveBuffered* GetDBTInterventiSede() const = 0;
    virtual void SetAzioneRizezudu(DataEnum action) = 0;
    // The scheduling rules of an intervention row.
    virtual void DoIsExecutedChanged(lendtables::TBranchInterventions* row) = 0;
    virtual void DoInterventoChanged(lendtables::TBranchInterventions* row) = 0;

    // The loan action (enumeration 7015) the caller drives the document for.
    DataEnum AzioneRizezudu;
    // A branch the caller keeps while it drives the document; the document does not use it.
    DataStr SedeRizezudu;
};

}  // namespace lendparts
