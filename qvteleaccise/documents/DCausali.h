#pragma once
// The movement reasons and the tax-stamp reasons are twins: a code, a description and three
// flags (discharge, internal, external) in tables of the same columns. One document, one
// data block and one form serve both; each twin states only its names and ids.
#include "qvteleaccise/documents/DBTExciseCodeMaster.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbges/CAbstractFormDoc.h"

namespace exciseforms {

struct CausaliTwin {
    const char* title;                              // the form title
    const CRuntimeClass* record;                    // the table's record
    const char* dataBlock;                          // the master data block's name
    const char* formName;                           // the view's form name
    const CRuntimeClass* lookup;                    // the table's lookup
    DBTMaster* (*createMaster)(CAbstractFormDoc*);  // the twin's data block
    CausaliIds ids;
};

// A reason: its code is fixed once stored.
class TB_EXPORT DBTCausali : public DBTExciseCodeMaster {
    DECLARE_DYNAMIC(DBTCausali)
public:
    DBTCausali(CAbstractFormDoc* document, const CausaliTwin& twin);
};

class TB_EXPORT DCausali : public CAbstractFormDoc {
    DECLARE_DYNAMIC(DCausali)
public:
    explicit DCausali(const CausaliTwin& twin) : m_Twin(twin) {}
    const CausaliTwin& GetTwin() const { return m_Twin; }
    SqlRecord* GetReason() const;

protected:
    bool OnAttachData() override;

private:
    const CausaliTwin& m_Twin;
};

class TB_EXPORT CCausaliView : public CMasterFormView {
    DECLARE_DYNAMIC(CCausaliView)
public:
    explicit CCausaliView(const CausaliTwin& twin)
        : CMasterFormView(twin.formName, twin.ids.dialog), m_Twin(twin) {}
    void BuildDataControlLinks() override;

private:
    const CausaliTwin& m_Twin;
};

}  // namespace exciseforms
