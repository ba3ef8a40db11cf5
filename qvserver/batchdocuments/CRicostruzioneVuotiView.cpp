/*
 * Supplies the text that explains the rebuild to the user, as three display lines.
 */
#include "qvserver/batchdocuments/CRicostruzioneVuotiView.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(CRicostruzioneVuotiView, CMasterFormView)

const std::array<const char*, 3>& CRicostruzioneVuotiView::GetExplanation() {
    // Static, so the returned reference stays valid. The first two literals join into one element,
    // making three.
    static const std::array<const char*, 3> lines{
        "La procedura prende in esame tutte le griglie dei vuoti dei documenti (ciclo attivo e "
        "passivo)",
        "e ricostruisce correttamente le quantità rese e consegnate (manuali e automatiche)",
        "in base alla nuova gestione.",
    };
    return lines;
}

}  // namespace hubbatches
