// The annex data that carries a caller's preferred UI languages to the
// thread executing its call.

#include <gtest/gtest.h>

#include <thread>

#include "application/localisation/GestionDonneesAnnexesPreferencesLinguistiques.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

// Each test starts and ends with no process or thread setting.
class PreferencesLinguistiquesTest : public ::testing::Test {
protected:
    void SetUp() override { DefinirLanguesUIProcessus({}); }
    void TearDown() override { DefinirLanguesUIProcessus({}); }
};

void Lire(RefPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur,
          std::int32_t AAutorisations) {
    RefPtr<IGestionDonneesAnnexes> gestion(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>());
    gestion->LireDonneesAnnexes(ATransaction, AFormateur, AAutorisations);
}

using essai::Ecrivain;
using essai::EnHexa;
using essai::Lecteur;

Octets Ecrire(std::int32_t AAutorisations) {
    RefPtr<IGestionDonneesAnnexes> gestion(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>());
    auto e = Ecrivain();
    gestion->EcrireDonneesAnnexes(e.get(), AAutorisations);
    return essai::Contenu(*e);
}

TEST_F(PreferencesLinguistiquesTest, AnnexeEcritLesLanguesDeLAppelant) {
    DefinirLanguesUIThread({0x040C, 0x000C});
    EXPECT_EQ(EnHexa(Ecrire(0)), "02 00 00 00 0C 04 0C 00");
    EXPECT_TRUE(Ecrire(kSansPreferencesLinguistiques).empty());
}

TEST_F(PreferencesLinguistiquesTest, AnnexeAppliqueeAuThreadPendantLAppel) {
    DefinirLanguesUIThread({0x040C, 0x000C});
    const Octets annexe = Ecrire(0);

    // The executing side: a thread with its own list, then one without.
    for (const TypeListeLangues& propre : {TypeListeLangues{0x0410}, TypeListeLangues{}}) {
        TypeListeLangues pendant, apres;
        std::thread([&] {
            DefinirLanguesUIThread(propre);
            auto l = Lecteur(annexe);
            RefPtr<ITransactionBackendServices> t;
            Lire(t, l.get(), 0);
            ASSERT_TRUE(t);
            EXPECT_EQ(essai::Position(*l), 8);
            t->Debuter(nullptr);
            pendant = LanguesUIThread();
            t->Terminer(true);
            apres = LanguesUIThread();
        }).join();
        EXPECT_EQ(pendant, (TypeListeLangues{0x040C, 0x000C}));
        EXPECT_EQ(apres, propre);
    }
}

TEST_F(PreferencesLinguistiquesTest, AnnexeSansLanguesNiLectureNiTransaction) {
    auto l = Lecteur(essai::Hexa("02 00 00 00"));
    RefPtr<ITransactionBackendServices> t;
    Lire(t, l.get(), kSansPreferencesLinguistiques);
    EXPECT_FALSE(t);
    EXPECT_EQ(essai::Position(*l), 0);
}

TEST_F(PreferencesLinguistiquesTest, AnnexeTronqueeRefusee) {
    for (const char* hexa : {"02 00 00 00 0C 04", "FF FF FF FF", "FF FF FF 7F 0C 04"}) {
        SCOPED_TRACE(hexa);
        auto l = Lecteur(essai::Hexa(hexa));
        RefPtr<ITransactionBackendServices> t;
        essai::AttendreErreur([&] { Lire(t, l.get(), 0); }, essai::kErreurLecture);
        EXPECT_FALSE(t);
    }
}

TEST_F(PreferencesLinguistiquesTest, AnnexeLueDansUneComposee) {
    DeclarerGestionDonneesAnnexesPreferencesLinguistiques();
    RefPtr<TGestionDonneesAnnexesComposee> composee = Creer<TGestionDonneesAnnexesComposee>();
    composee->Gestions.push_back(Creer<TGestionDonneesAnnexesPreferencesLinguistiques>());
    auto e = Ecrivain();
    e->WriteInterface(composee->CommeInterface(), TFSTout::Classe());
    auto l = Lecteur(essai::Contenu(*e));
    RefPtr<IInterface> lu = l->ReadInterface(TFSTout::Classe());
    auto* relue = dynamic_cast<TGestionDonneesAnnexesComposee*>(
        static_cast<TObjetInterfacable*>(Supports<IAvecConteneur>(lu).get()));
    ASSERT_TRUE(relue);
    ASSERT_EQ(relue->Gestions.size(), 1u);
    EXPECT_TRUE(dynamic_cast<TGestionDonneesAnnexesPreferencesLinguistiques*>(
        static_cast<TObjetInterfacable*>(Supports<IAvecConteneur>(relue->Gestions[0]).get())));
}

}  // namespace
}  // namespace vx
