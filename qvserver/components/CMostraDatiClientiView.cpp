/*
 * Shows a customer's balance and notes as static controls in a centred dialog. The controls are
 * linked to the caller's own variables by reference, so both must outlive the dialog.
 */
#include "qvserver/components/CMostraDatiClientiView.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace hubparts {

IMPLEMENT_DYNAMIC(CMostraDatiClientiView, CParsedDialog)

CMostraDatiClientiView::CMostraDatiClientiView(DataMon& saldo, DataStr& note)
    : CParsedDialog(IDD_DATI_CLIENTE, nullptr, _TB("Dati relativi al cliente")),
      m_Saldo(saldo),
      m_Note(note) {}

bool CMostraDatiClientiView::OnInitDialog() {
    CParsedDialog::OnInitDialog();
    // Shown again, the dialog keeps the links it has.
    if (!GetDlgItem(IDC_DATI_CLIENTE_NOTE))
        AddLink(IDC_DATI_CLIENTE_NOTE, "NoteCliente", nullptr, &m_Note, RUNTIME_CLASS(CStrStatic));
    if (!GetDlgItem(IDC_DATI_CLIENTE_SALDO))
        AddLink(IDC_DATI_CLIENTE_SALDO, "SaldoCliente", nullptr, &m_Saldo,
                RUNTIME_CLASS(CMoneyStatic));
    CenterWindow();
    return true;
}

// Ends the dialog directly with IDOK, since both controls are static and there is no input to
// collect.
void CMostraDatiClientiView::OnOK() {
    EndDialog(IDOK);
}

}  // namespace hubparts
