#pragma once
// The window of the e-AD: the frame with its auxiliary toolbar (Importa, Esporta), the view
// with the header fields and a tab manager of thirteen pages, six form pages on the one-row
// blocks and seven grids. The pages fill the descriptions of product, wine-operation and
// reason codes as they change, tell the document when the receipt's outcome changes, and
// the body-line grid paints black on red the lines with a shortage or excess indicator.
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CMasterFrame.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"

namespace excisetables {
class TDAAElettronico;
}

namespace exciseforms {

class DDAAElettronico;

class TB_EXPORT CDAAElettronicoFrame : public CMasterFrame {
    DECLARE_DYNCREATE(CDAAElettronicoFrame)
public:
    // The window style the host creates the toolbar with.
    static constexpr DWORD kAuxToolBarStyle = 0x50402934;
    bool CreateAuxToolBar() override;
};

class TB_EXPORT CDAAElettronicoView : public CMasterFormView {
    DECLARE_DYNCREATE(CDAAElettronicoView)
public:
    CDAAElettronicoView();
    DDAAElettronico* GetDocument();
    excisetables::TDAAElettronico* GetDAA();
    void BuildDataControlLinks() override;
};

class TB_EXPORT CDAAElettronicoTabManager : public CTabManager {
    DECLARE_DYNCREATE(CDAAElettronicoTabManager)
public:
    void Customize() override;
};

// A page of the e-AD: its document, and its caption (the string of its dialog id).
class TB_EXPORT CDAATabDialog : public CTabDialog {
    DECLARE_DYNAMIC(CDAATabDialog)
public:
    DDAAElettronico* GetDocument();

protected:
    CDAATabDialog(const std::string& name, UINT dialogId, const char* caption)
        : CTabDialog(name, dialogId), m_Caption(caption) {}

public:
    // The tab's caption.
    std::string GetTitle() const;

private:
    const char* m_Caption;
};

#define EXCISEFORMS_PAGE(cls)                    \
    class TB_EXPORT cls : public CDAATabDialog { \
        DECLARE_DYNCREATE(cls)                   \
    public:                                      \
        cls();                                   \
        void BuildDataControlLinks() override;   \
    };

EXCISEFORMS_PAGE(CNotaRicevimentoTabDlg)
EXCISEFORMS_PAGE(CDettaglioTabDlg)
EXCISEFORMS_PAGE(CMotiviInsoddisfazioneTabDlg)
EXCISEFORMS_PAGE(CImballaggiTabDlg)
EXCISEFORMS_PAGE(CDAUImportazioneTabDlg)
EXCISEFORMS_PAGE(CSpedizioneTabDlg)
EXCISEFORMS_PAGE(CDestinazioneTabDlg)
EXCISEFORMS_PAGE(CGaranzieTabDlg)
EXCISEFORMS_PAGE(CTrasportoTabDlg)
EXCISEFORMS_PAGE(CTrasportoDettaglioTabDlg)
EXCISEFORMS_PAGE(CVinoTabDlg)
EXCISEFORMS_PAGE(CTrattamentiTabDlg)
EXCISEFORMS_PAGE(CCertificatiTabDlg)

#undef EXCISEFORMS_PAGE

// A grid of the e-AD: its document.
class TB_EXPORT CDAABodyEdit : public CBodyEdit {
    DECLARE_DYNAMIC(CDAABodyEdit)
public:
    DDAAElettronico* GetDocument() const;

protected:
    using CBodyEdit::CBodyEdit;
};

#define EXCISEFORMS_GRID_UI(cls)                \
    class TB_EXPORT cls : public CDAABodyEdit { \
        DECLARE_DYNCREATE(cls)                  \
    public:                                     \
        cls();                                  \
        void Customize() override;              \
    };

EXCISEFORMS_GRID_UI(CDAUImportazioneBodyEdit)
EXCISEFORMS_GRID_UI(CTrasportoDettaglioBodyEdit)
EXCISEFORMS_GRID_UI(CImballaggiBodyEdit)
EXCISEFORMS_GRID_UI(CTrattamentiBodyEdit)
EXCISEFORMS_GRID_UI(CCertificatiBodyEdit)
EXCISEFORMS_GRID_UI(CMotiviInsoddisfazioneBodyEdit)

#undef EXCISEFORMS_GRID_UI

class TB_EXPORT CDettaglioBodyEdit : public CDAABodyEdit {
    DECLARE_DYNCREATE(CDettaglioBodyEdit)
public:
    CDettaglioBodyEdit();
    void Customize() override;
    // A line with a shortage or excess indicator: black on red (255 is pure red as the host
    // writes colours).
    bool OnGetCustomColor(SqlRecord* record, UINT columnId, COLORREF& text,
                          COLORREF& background) override;
};

}  // namespace exciseforms
