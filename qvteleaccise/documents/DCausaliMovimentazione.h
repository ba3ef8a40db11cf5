#pragma once
// The movement reasons: the twin of the reasons' document on "QV_MovementReason".
#include "qvteleaccise/documents/DCausali.h"

namespace exciseforms {

class TB_EXPORT DBTCausaliMovimentazione : public DBTCausali {
    DECLARE_DYNAMIC(DBTCausaliMovimentazione)
public:
    explicit DBTCausaliMovimentazione(CAbstractFormDoc* document);
};

class TB_EXPORT DCausaliMovimentazione : public DCausali {
    DECLARE_DYNCREATE(DCausaliMovimentazione)
public:
    DCausaliMovimentazione();
};

class TB_EXPORT CCausaliMovimentazioneView : public CCausaliView {
    DECLARE_DYNCREATE(CCausaliMovimentazioneView)
public:
    CCausaliMovimentazioneView();
};

}  // namespace exciseforms
