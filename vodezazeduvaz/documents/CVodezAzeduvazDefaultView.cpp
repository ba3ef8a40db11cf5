/*
 * Shows the purchase parameters through a tab manager and gives typed access to the document and
 * its record. The window links no field itself; that is left to the tabs.
 */
#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultView.h"

#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultTabber.h"
#include "vodezazeduvaz/documents/DVodezAzeduvazDefault.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CVodezAzeduvazDefaultView, CMasterFormView)

CVodezAzeduvazDefaultView::CVodezAzeduvazDefaultView()
    : CMasterFormView("VodezAzeduvazDefault", IDD_VODEZAZEDUVAZ_DEFAULT) {}

void CVodezAzeduvazDefaultView::BuildDataControlLinks() {
    AddTabManager(IDC_VODEZAZEDUVAZ_DEFAULT_TABBER, RUNTIME_CLASS(CVodezAzeduvazDefaultTabber),
                  "ArticoliVuoti");
}

DVodezAzeduvazDefault* CVodezAzeduvazDefaultView::GetDocument() {
    return GetDocumentAs<DVodezAzeduvazDefault>();
}

// Gives null when the window has no document of the expected type, so callers must test the
// result.
cratestables::TVodezAzeduvazDefault* CVodezAzeduvazDefaultView::GetVodezAzeduvazDefault() {
    DVodezAzeduvazDefault* document = GetDocument();
    return document ? document->GetVodezAzeduvazDefault() : nullptr;
}

}  // namespace cratesforms
