/*
 * Checks what the two automation interfaces do by themselves, without a real document behind them.
 * Two stub classes fill in the pure virtual methods with null, zero or empty answers, which makes
 * the interfaces instantiable. The single test then asks each stub for its class id, tries
 * matching and foreign ids, and copies a plants object by constructor and by assignment to see
 * that its two public members travel along.
 */
#include <gtest/gtest.h>

#include "rizezudu/components/ADMContrattiObj.h"
#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/dbl/FreeLoanAction.h"

namespace {

// The interfaces with nothing behind them: what they carry themselves.
class Plants : public lendparts::ADMMovimentiRizezuduObj {
public:
    CAbstractFormDoc* GetDocument() const override { return nullptr; }
    ADMObj* GetADM() override { return this; }
    lendtables::TBranchPlants* GetHeader() const override { return nullptr; }
    lendtables::TFreeLoanMoviments* GetDetail(int) const override { return nullptr; }
    lendtables::TFreeLoanMoviments* AddaLine() override { return nullptr; }
    lendtables::TBranchInterventions* GetInterventiDetail(int) const override { return nullptr; }
    lendtables::TBranchInterventions* AddaInterventiLine() override { return nullptr; }
    int GetMovementNo() const override { return 0; }
    int GetInterventionNo() const override { return 0; }
    DBTSlaveBuffered* GetDBTMovimentiRizezudu() const override { return nullptr; }
    DBTSlaveBuffered* GetDBTInterventiSede() const override { return nullptr; }
    // The one stub method with an effect: it stores the action in the inherited member, which
    // gives the copy checks below a value to look for.
    void SetAzioneRizezudu(DataEnum action) override { AzioneRizezudu = action; }
    void DoIsExecutedChanged(lendtables::TBranchInterventions*) override {}
    void DoInterventoChanged(lendtables::TBranchInterventions*) override {}
};

// Nothing is stored here, as the contracts interface has no data members; the test asks it about
// class ids alone.
class Contracts : public lendparts::ADMContrattiObj {
public:
    CAbstractFormDoc* GetDocument() const override { return nullptr; }
    ADMObj* GetADM() override { return this; }
    lendtables::TContracts* GetTesta() const override { return nullptr; }
    lendtables::TContractDetail* GetRiga(int) const override { return nullptr; }
    lendtables::TContractDetail* AddRiga() override { return nullptr; }
    DBTSlaveBuffered* GetDBTDetail() const override { return nullptr; }
};

TEST(AutomationInterfacesTest, EachInterfaceAnswersItsClassIdAndCopiesItsMembers) {
    Plants plants;
    EXPECT_STREQ(plants.GetADMClass(), "ADMMovimentiRizezuduObj");
    // An all-lowercase id must match, since class ids are compared without regard to case.
    EXPECT_TRUE(plants.IsADMClass("admmovimentirizezuduobj"));
    // The base's id is accepted through the fallback to ADMObj::IsADMClass.
    EXPECT_TRUE(plants.IsADMClass("ADMObj"));
    // A sibling interface shares the base but not the id, so it must be refused.
    EXPECT_FALSE(plants.IsADMClass("ADMContrattiObj"));
    // A new object starts with action value 0 and an empty branch, so the values found after
    // copying can come from nowhere but the source.
    EXPECT_EQ(plants.AzioneRizezudu.GetValue(), 0u);
    EXPECT_TRUE(plants.SedeRizezudu.IsEmpty());

    plants.SetAzioneRizezudu(DataEnum(lendtables::kFreeLoanReturn));
    plants.SedeRizezudu = "C00102";
    // Exercises the copy constructor; the assignment further down goes through operator=, which
    // lists the members separately.
    const Plants copy(plants);
    EXPECT_EQ(copy.AzioneRizezudu.GetValue(), lendtables::kFreeLoanReturn);
    EXPECT_EQ(copy.SedeRizezudu.GetString(), "C00102");
    Plants assigned;
    assigned = plants;
    EXPECT_EQ(assigned.AzioneRizezudu.GetValue(), lendtables::kFreeLoanReturn);
    EXPECT_EQ(assigned.SedeRizezudu.GetString(), "C00102");

    // Being const, this object also shows that the class-id queries can be called on a const
    // interface.
    const Contracts contracts;
    EXPECT_STREQ(contracts.GetADMClass(), "ADMContrattiObj");
    EXPECT_TRUE(contracts.IsADMClass("ADMContrattiObj"));
    EXPECT_FALSE(contracts.IsADMClass("ADMMovimentiRizezuduObj"));
}

}  // namespace
