/*
 * Checks the options object built by CreerOptionsVerification: its option bits, its reports found
 * by name and its flag, then the trip of a report through the binary form. The fixture makes
 * reports that add one to a counter when destroyed. The tests keep those reports in their own
 * references and give the options plain pointers, so a counter still at zero shows that the
 * options freed nothing.
 */
#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "serialisation/tests/OutilsEssai.h"
#include "serialisation/verification/OptionsVerification.h"

namespace vx {
namespace {

// A report whose destruction can be seen.
class TRapportSonde : public TRapportVerification {
public:
    // The counter belongs to the caller and must outlive the report, whose destructor writes to
    // it.
    TRapportSonde(const String& ANom, int* ADetruits) : FDetruits(ADetruits) { SetNom(ANom); }
    ~TRapportSonde() override { ++*FDetruits; }

private:
    int* FDetruits;
};

class OptionsVerification : public ::testing::Test {
protected:
    // The reference returned is what keeps the report alive; the caller must hold it as long as
    // the options use the raw pointer.
    RefPtr<TRapportVerification> Rapport(const char16_t* ANom) {
        return RefPtr<TRapportVerification>(Creer<TRapportSonde>(ANom, &detruits));
    }
    // Starts at zero in each test, since the framework builds a new fixture every time.
    int detruits = 0;
};

TEST_F(OptionsVerification, SansRapports) {
    RefPtr<IOptionsVerification> o = CreerOptionsVerification(0x24);
    EXPECT_EQ(o->GetOptions(), 0x24);
    // With no reports at all the lookup answers null. It throws only when there are reports and
    // none has the name.
    EXPECT_EQ(o->GetRapport(u"A"), nullptr);
    EXPECT_TRUE(o->GetRapports().empty());
}

TEST_F(OptionsVerification, AvecRapportsLeBit3EstPoseEtLesNomsTrouves) {
    auto a = Rapport(u"A");
    auto b = Rapport(u"B");
    RefPtr<IOptionsVerification> o = CreerOptionsVerification(0x01, {a.get(), b.get()});
    // 0x01 with bit 3 (0x08) added gives 0x09: the presence of reports sets the bit, not the
    // caller.
    EXPECT_EQ(o->GetOptions(), 0x09);
    EXPECT_EQ(o->GetRapport(u"B"), b.get());
    EXPECT_EQ(o->GetRapport(u"A"), a.get());
    EXPECT_EQ(o->GetRapports(), (TypeRapportsVerification{a.get(), b.get()}));
    try {
        o->GetRapport(u"a");  // names compare exactly
        ADD_FAILURE() << "absent name answered";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), U8("Élément introuvable"));
    }
    // Drops the options while a and b still hold their reports, so any destruction counted
    // afterwards would come from the options.
    o.reset();
    EXPECT_EQ(detruits, 0);  // the options never free the reports
}

TEST_F(OptionsVerification, DeuxRapportsDeMemeNomRefuses) {
    auto a = Rapport(u"A");
    auto autreA = Rapport(u"A");
    try {
        CreerOptionsVerification(0, {a.get(), autreA.get()});
        FAIL() << "duplicate accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), U8("Doublons non autorisés"));
    }
    // A refused creation must leave the caller's reports alone as well.
    EXPECT_EQ(detruits, 0);
}

TEST_F(OptionsVerification, Indicateur) {
    RefPtr<IOptionsVerification> o = CreerOptionsVerification(0);
    EXPECT_FALSE(o->GetIndicateur());
    o->SetIndicateur(true);
    EXPECT_TRUE(o->GetIndicateur());
    o->SetIndicateur(false);
    EXPECT_FALSE(o->GetIndicateur());
}

TEST_F(OptionsVerification, Bit3DuDemandeurSansRapportsNeTrouveRien) {
    // The bit is kept as asked, but it must not be taken as proof that there are reports to
    // search.
    RefPtr<IOptionsVerification> o = CreerOptionsVerification(0x08);
    EXPECT_EQ(o->GetOptions(), 0x08);
    EXPECT_EQ(o->GetRapport(u"A"), nullptr);
}

TEST_F(OptionsVerification, RetrouveeParSonInterface) {
    RefPtr<IOptionsVerification> o = CreerOptionsVerification(0);
    RefPtr<IOptionsVerification> via = Supports<IOptionsVerification>(Supports<IInterface>(o));
    // Going through the base interface and back must lead to the same object and the same pointer.
    EXPECT_EQ(via.get(), o.get());
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(RapportVerification, VoyageSousLeNomDeSaClasse) {
    TObjetSerialisable::DeclarerMetaInfoClasse<TRapportVerification>();
    TRapportVerification* rapport = Creer<TRapportVerification>(false);
    essai::PFormateurBinaire e = essai::Ecrivain();
    e->WriteObjet(rapport, nullptr);
    rapport->Liberer();
    // An empty report adds nothing after its class name.
    EXPECT_EQ(essai::Contenu(*e), essai::Chaines({"TRAPPORTVERIFICATION"}));
    TObject* lu = essai::Lecteur(essai::Contenu(*e))->ReadObjet(nullptr);
    ASSERT_NE(lu, nullptr);
    // Compares the exact class, so a descendant would not pass. The static cast below relies on
    // this.
    EXPECT_EQ(&lu->ClassType(), &TRapportVerification::ClasseStatique());
    static_cast<TRapportVerification*>(lu)->Liberer();
}

}  // namespace
}  // namespace vx
