/*
 * Supplies the movement twin: the block, the document and the view add no behaviour, only handing
 * one shared constant to their base classes.
 */
#include "qvteleaccise/documents/DCausaliMovimentazione.h"

#include "qvteleaccise/dbl/HKLCausaliMovimentazione.h"
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"

namespace exciseforms {

IMPLEMENT_DYNAMIC(DBTCausaliMovimentazione, DBTCausali)
IMPLEMENT_DYNCREATE(DCausaliMovimentazione, DCausali)
IMPLEMENT_DYNCREATE(CCausaliMovimentazioneView, CCausaliView)

namespace {
// The data block's name contains a space and the form name does not: they are separate entries, so
// a change to one must not be copied blindly to the other.
const CausaliTwin kCausaliMovimentazione = {
    "Causali Movimentazione",
    RUNTIME_CLASS(excisetables::TCausaliMovimentazione),
    "Causali Movimentazione",
    "CausaliMovimentazione",
    RUNTIME_CLASS(excisetables::HKLCausaliMovimentazione),
    [](CAbstractFormDoc* document) -> DBTMaster* { return new DBTCausaliMovimentazione(document); },
    kCausaliMovimentazioneIds,
};
}  // namespace

DBTCausaliMovimentazione::DBTCausaliMovimentazione(CAbstractFormDoc* document)
    : DBTCausali(document, kCausaliMovimentazione) {}

DCausaliMovimentazione::DCausaliMovimentazione() : DCausali(kCausaliMovimentazione) {}

CCausaliMovimentazioneView::CCausaliMovimentazioneView() : CCausaliView(kCausaliMovimentazione) {}

}  // namespace exciseforms
