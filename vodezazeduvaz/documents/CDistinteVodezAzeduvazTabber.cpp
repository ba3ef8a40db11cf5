/*
 * Adds the single tab of lines under the same dialog id that the tab's own constructor passes to
 * its base.
 */
#include "vodezazeduvaz/documents/CDistinteVodezAzeduvazTabber.h"

#include "vodezazeduvaz/documents/CDistinteVodezAzeduvazRigheTabDlg.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CDistinteVodezAzeduvazTabber, CTabManager)

void CDistinteVodezAzeduvazTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CDistinteVodezAzeduvazRigheTabDlg), IDD_DISTINTE_RIGHE, -1);
}

}  // namespace cratesforms
