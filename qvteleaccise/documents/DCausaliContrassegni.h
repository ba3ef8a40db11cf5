#pragma once
// The tax-stamp reasons: the twin of the reasons' document on "QV_StripReason".
#include "qvteleaccise/documents/DCausali.h"

namespace exciseforms {

class TB_EXPORT DBTCausaliContrassegni : public DBTCausali {
    DECLARE_DYNAMIC(DBTCausaliContrassegni)
public:
    explicit DBTCausaliContrassegni(CAbstractFormDoc* document);
};

class TB_EXPORT DCausaliContrassegni : public DCausali {
    DECLARE_DYNCREATE(DCausaliContrassegni)
public:
    DCausaliContrassegni();
};

class TB_EXPORT CCausaliContrassegniView : public CCausaliView {
    DECLARE_DYNCREATE(CCausaliContrassegniView)
public:
    CCausaliContrassegniView();
};

}  // namespace exciseforms
