// Published peers: one per function, found by mask, or behind a published
// relay among the peers connected to it; and the lookups among a peer's
// connected peers.

#include <gtest/gtest.h>

#include "invocation/annexes/GestionDonneesAnnexesComposee.h"
#include "invocation/gestionnaire/GestionnaireInterlocuteurs.h"
#include "invocation/gestionnaire/RechercheInterlocuteursPublics.h"
#include "invocation/recherche/RechercheInterlocuteurs.h"
#include "invocation/routage/LiaisonInterlocuteurs.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using essai::Deconnexions;
using essai::NouvelInterlocuteur;
using tests::AttendreErreur;

// The application's peers manager, registered as its extension for one test.
class GestionnaireInterlocuteursTest : public ::testing::Test {
protected:
    GestionnaireInterlocuteursTest() {
        TSingletonDictionnaireExtensions::AjouterExtensions(
            {IGestionnaireInterlocuteurs::IID},
            static_cast<IGestionnaireInterlocuteurs*>(Gestionnaire.get()));
    }
    ~GestionnaireInterlocuteursTest() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    }

    RefPtr<TGestionnaireInterlocuteurs> Gestionnaire = Creer<TGestionnaireInterlocuteurs>();
};

TEST_F(GestionnaireInterlocuteursTest, UnSeulPublieParFonction) {
    RefPtr<TInterlocuteur> p1024 = NouvelInterlocuteur(1024);
    RefPtr<TInterlocuteur> p2048 = NouvelInterlocuteur(2048);
    RefPtr<TInterlocuteur> p3072 = NouvelInterlocuteur(3072);
    RefPtr<TInterlocuteur> sansFonction = NouvelInterlocuteur(0);
    Deconnexions fin{p1024.get(), p2048.get(), p3072.get(), sansFonction.get()};
    Gestionnaire->Publier(p1024);
    Gestionnaire->Publier(p2048);
    AttendreErreur([&] { Gestionnaire->Publier(p3072); },
                   u"Deux interlocuteurs ne peuvent pas être publiés pour les mêmes fonctions.");
    // A peer offering nothing overlaps nothing, and is never found.
    Gestionnaire->Publier(sansFonction);

    EXPECT_EQ(TrouverInterlocuteurPublic(3072), p1024);
    EXPECT_EQ(TrouverInterlocuteurPublic(2048), p2048);
    EXPECT_EQ(TrouverInterlocuteurPublic(1), nullptr);
    EXPECT_EQ(TrouverInterlocuteurPublic(0), nullptr);
}

TEST_F(GestionnaireInterlocuteursTest, DerriereUnRelaisPublie) {
    RefPtr<TInterlocuteur> relais = NouvelInterlocuteur(4);
    RefPtr<TInterlocuteur> distant = NouvelInterlocuteur(8);
    RefPtr<TInterlocuteur> local = NouvelInterlocuteur(8);
    Deconnexions fin{relais.get(), distant.get(), local.get()};
    Gestionnaire->Publier(relais);
    ConnecterInterlocuteurs(relais.get(), distant.get());

    EXPECT_EQ(TrouverInterlocuteurViaRelais(8, 4), distant);
    EXPECT_EQ(TrouverInterlocuteurViaRelais(16, 4), nullptr);
    AttendreErreur([] { GetInterlocuteurViaRelais(16, 4); }, u"Interlocuteur non trouvé.");
    RefPtr<IFournisseurInterlocuteur> fournisseur = Creer<TFournisseurInterlocuteurPublic>(4);
    EXPECT_EQ(fournisseur->GetInterlocuteur(8), distant);

    // A published peer offering the function comes first.
    Gestionnaire->Publier(local);
    EXPECT_EQ(TrouverInterlocuteurViaRelais(8, 4), local);
    EXPECT_EQ(fournisseur->TrouverInterlocuteur(8), local);
}

TEST_F(GestionnaireInterlocuteursTest, ViderDeconnecteEtOublieLesPublies) {
    RefPtr<TInterlocuteur> publie = NouvelInterlocuteur(4);
    publie->SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesComposee>());
    Gestionnaire->Publier(publie);
    Gestionnaire->Vider();
    EXPECT_FALSE(publie->EstConnecte());
    EXPECT_EQ(publie->GetGestionDonneesAnnexes(), nullptr);
    EXPECT_EQ(TrouverInterlocuteurPublic(4), nullptr);
}

TEST(RechercheInterlocuteursPublics, SansGestionnaireRienNEstTrouve) {
    EXPECT_EQ(TrouverInterlocuteurPublic(-1), nullptr);
    EXPECT_EQ(TrouverInterlocuteurViaRelais(8, 4), nullptr);
    RefPtr<IFournisseurInterlocuteur> fournisseur = Creer<TFournisseurInterlocuteurPublic>(4);
    EXPECT_EQ(fournisseur->TrouverInterlocuteur(8), nullptr);
}

TEST(RechercheInterlocuteurs, ParmiLesConnectesDUnPair) {
    RefPtr<TInterlocuteur> a = NouvelInterlocuteur(4);
    RefPtr<TInterlocuteur> b = NouvelInterlocuteur(8 | 16);
    Deconnexions fin{a.get(), b.get()};
    ConnecterInterlocuteurs(a.get(), b.get());

    EXPECT_EQ(TrouverInterlocuteurConnecte(a.get(), 16), b);
    EXPECT_EQ(TrouverInterlocuteurConnecte(a.get(), 0), nullptr);
    EXPECT_EQ(TrouverInterlocuteurConnecte(nullptr, -1), nullptr);
    AttendreErreur([&] { GetInterlocuteurConnecte(a.get(), 2); }, u"Interlocuteur non trouvé.");

    // The held peer answers for itself only through GetInterlocuteur.
    RefPtr<IFournisseurInterlocuteur> fournisseur = Creer<TFournisseurInterlocuteur>(a);
    EXPECT_EQ(fournisseur->GetInterlocuteur(4), a);
    EXPECT_EQ(fournisseur->TrouverInterlocuteur(4), nullptr);
    EXPECT_EQ(fournisseur->GetInterlocuteur(8), b);
}

}  // namespace
}  // namespace vx
