#pragma once
// The container bills ("AnagraficaDistinta"): a pack container and the component containers
// it is made of, with their quantities, unit values and amounts, and the pack's totals.
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/documents/DBTDistinteVuoti.h"
#include "qvserver/documents/DBTDistinteVuotiRighe.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubforms {

class TB_EXPORT DDistinteVuoti : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DDistinteVuoti)
public:
    DDistinteVuoti();

    DBTDistinteVuoti* GetDBTDistinteVuoti() const;
    DBTDistinteVuotiRighe* GetDBTDistinteVuotiRighe() const;
    hubtables::TDistinteVuoti* GetDistinteVuoti() const;
    // The current line when `current`, otherwise the lines block's record.
    hubtables::TDistinteVuotiDetail* GetDistinteVuotiRighe(bool current) const;
    // Containers that are not bills, for the lines; bill containers, for the header.
    hubtables::HKLVuoti* GetHKLVuotiRighe() const { return m_pHKLVuotiRighe; }
    hubtables::HKLVuoti* GetHKLDistinta() const { return m_pHKLDistinta; }

    // Header totals from the lines' amounts.
    void GeneraValoriDistinta();

    void OnBOMChanged();
    void OnVuotoChanged();
    void OnQuantityChanged();
    void OnValoreMercurialeChanged();
    void OnValoreCauzionaleChanged();
    void OnImponibileMercurialeChanged();
    void OnImponibileCauzionaleChanged();

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    static void CalcolaImponibileMercuriale(hubtables::TDistinteVuotiDetail& riga);
    static void CalcolaImponibileCauzionale(hubtables::TDistinteVuotiDetail& riga);
    // Marks the current line to be stored and recomputes the totals.
    void RigaCambiata(hubtables::TDistinteVuotiDetail& riga);

    hubtables::HKLVuoti* m_pHKLVuotiRighe = nullptr;
    hubtables::HKLVuoti* m_pHKLDistinta = nullptr;
};

}  // namespace hubforms
