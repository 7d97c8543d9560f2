// The publication extension against the test server's web server: what a
// reading keeps, publishing and stopping with the tab they leave shown and
// the refresh they ask, the server's refusals as the boxes show them, and
// the remote logs' permission.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/tests/ExtensionsServeurHttpEssai.h"

namespace vx::tests {
namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class PublicationServeurHttp : public TestExtensionsServeurHttp {};

TEST_F(PublicationServeurHttp, LaLectureRemplitLesInfosPuisLesGardeQuandLeServeurSArrete) {
    // These commands change the test server, not the extension, whose values follow at the next
    // reading.
    ASSERT_TRUE(Commande({essai::kCommandeBaseChargee, "1"}));
    ASSERT_TRUE(Commande({essai::kCommandeNomBaseAssociee, "Lycée Hugo 2027"}));
    Publication->Actualiser();
    const TypeInfosEtatServeur& infos = Publication->Infos();
    EXPECT_TRUE(infos.BaseChargee);
    EXPECT_FALSE(infos.Publie);
    EXPECT_EQ(Utf16VersUtf8(infos.NomBaseAssociee), "Lycée Hugo 2027");
    EXPECT_FALSE(infos.AutoriserLogADistance);
    const TypeParametresPublicationServeurHttp& parametres = Publication->Parametres();
    EXPECT_EQ(parametres.PortEcoute, 80);
    EXPECT_FALSE(parametres.Securise);
    // The machine name and the addresses depend on where the test runs, so they are just required
    // to be present.
    EXPECT_FALSE(parametres.NomMachine.empty());
    EXPECT_FALSE(parametres.ListeAdressesEcoutes.empty());

    TuerServeurEssai();
    // The client notices the lost connection some time after the server dies. Going on earlier
    // would test calls made on a connection still believed open.
    AttendreQue([&] { return !Serveur->EstConnecte(); });
    ASSERT_FALSE(Serveur->EstConnecte());
    // Without a connection both calls must do nothing visible: the last values read stay, no box
    // appears, the tab does not move and no refresh is asked.
    Publication->Actualiser();
    Publication->ArreterPublication();
    EXPECT_TRUE(Publication->Infos().BaseChargee);
    EXPECT_EQ(Utf16VersUtf8(Publication->Infos().NomBaseAssociee), "Lycée Hugo 2027");
    EXPECT_EQ(Publication->Parametres().PortEcoute, 80);
    EXPECT_TRUE(Vus.Vus().empty());
    EXPECT_EQ(OngletCourant(), "Infos");
    EXPECT_TRUE(PassagesDemandes().empty());
}

TEST_F(PublicationServeurHttp, PublierMontreLOngletDeLaPublicationEtDemandeUnPassageSimple) {
    ASSERT_TRUE(Commande({essai::kCommandeBaseChargee, "1"}));
    Publication->Publier();
    EXPECT_TRUE(Vus.Vus().empty());
    // The test does not call Actualiser here, so a true value shows that Publier reads the server
    // again by itself.
    EXPECT_TRUE(Publication->Infos().Publie) << "not read back after publishing";
    EXPECT_EQ(OngletCourant(), "Options");
    EXPECT_EQ(PassagesDemandes(), (std::vector<std::string>{"chaque"}));
}

TEST_F(PublicationServeurHttp, PublierSansEtreAfficheeNeToucheAucunOnglet) {
    ASSERT_TRUE(Commande({essai::kCommandeBaseChargee, "1"}));
    // With no tab control there is no tab to switch, but publishing, reading back and the refresh
    // request must still happen.
    Serveur->SetControleOnglets(nullptr);
    Publication->Publier();
    EXPECT_TRUE(Publication->Infos().Publie);
    EXPECT_EQ(OngletCourant(), "Infos");
    EXPECT_EQ(PassagesDemandes(), (std::vector<std::string>{"chaque"}));
}

TEST_F(PublicationServeurHttp, UnRefusDePublierSAfficheEtLOngletSeMontreQuandMeme) {
    struct Cas {
        const char* Nom;
        // Arms the refusal (the server's own without a database).
        std::function<bool()> Armer;
        // Text, title and kind of the box. A refusal that carries a title is shown as an error, a
        // plain one as information with an empty title.
        MessageVu Attendu;
    };
    // The first case arms nothing: no database was loaded in this test, so the server refuses on
    // its own.
    const std::vector<Cas> cas = {
        {"titled: no database loaded",
         [] { return true; },
         {"Le serveur web n'a chargé aucune base : il ne peut pas la publier.",
          "Publication impossible", tmsErreur}},
        {"plain",
         [&] { return Refuser("Publier", "Le serveur est occupé, réessayez plus tard."); },
         {"Le serveur est occupé, réessayez plus tard.", "", tmsInformation}},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Vus.Oublier();
        // Put back on "Infos" each turn; otherwise the "Options" left by the previous case would
        // satisfy the tab check below without any switch.
        MontrerOnglet(u"Infos");
        ASSERT_TRUE(c.Armer());
        // Changed on the server since the last reading: seen only if the
        // refusal is followed by a reading.
        const std::string nom = "Base " + std::to_string(++n);
        // The name differs each turn, "Base 1" then "Base 2", so a value kept from the previous
        // turn cannot pass for a new reading.
        ASSERT_TRUE(Commande({essai::kCommandeNomBaseAssociee, nom}));
        Publication->Publier();
        EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{c.Attendu}));
        EXPECT_FALSE(Publication->Infos().Publie);
        EXPECT_EQ(Utf16VersUtf8(Publication->Infos().NomBaseAssociee), nom);
        EXPECT_EQ(OngletCourant(), "Options");
        // One entry on the second turn as well, because asking for the list also empties it.
        EXPECT_EQ(PassagesDemandes(), (std::vector<std::string>{"chaque"}));
    }
}

TEST_F(PublicationServeurHttp, ArreterLaPublicationLaisseLOngletCourant) {
    ASSERT_TRUE(Commande({essai::kCommandeBaseChargee, "1"}));
    Publication->Publier();
    ASSERT_TRUE(Publication->Infos().Publie);
    // Called for its side effect: it drops the refresh asked by Publier, so the lists checked
    // below hold just what the stop asked.
    PassagesDemandes();

    // Refused: shown as an error, the server read again, still published.
    MontrerOnglet(u"Infos");
    ASSERT_TRUE(Refuser("ArreterPublication", "Une mise à jour est en cours."));
    ASSERT_TRUE(Commande({essai::kCommandeNomBaseAssociee, "Relue"}));
    Publication->ArreterPublication();
    // Unlike a plain refusal to publish, which is shown as information, a plain refusal to stop is
    // shown as an error.
    EXPECT_EQ(Vus.Vus(),
              (std::vector<MessageVu>{{"Une mise à jour est en cours.", "", tmsErreur}}));
    EXPECT_TRUE(Publication->Infos().Publie);
    EXPECT_EQ(Utf16VersUtf8(Publication->Infos().NomBaseAssociee), "Relue");
    EXPECT_EQ(OngletCourant(), "Infos");
    EXPECT_EQ(PassagesDemandes(), (std::vector<std::string>{"chaque"}));

    Vus.Oublier();
    // The armed refusal served for one call, so this second stop gets through to the server
    // without anything being disarmed.
    Publication->ArreterPublication();
    EXPECT_TRUE(Vus.Vus().empty());
    EXPECT_FALSE(Publication->Infos().Publie);
    EXPECT_EQ(OngletCourant(), "Infos");
    EXPECT_EQ(PassagesDemandes(), (std::vector<std::string>{"chaque"}));
}

TEST_F(PublicationServeurHttp, LaPermissionDesJournauxSeRelitOuSonRefusSAffiche) {
    Publication->SetAutoriserLogADistance(true);
    EXPECT_TRUE(Vus.Vus().empty());
    // Seen without a call to Actualiser: the setter reads the server again itself.
    EXPECT_TRUE(Publication->Infos().AutoriserLogADistance) << "not read back";

    ASSERT_TRUE(Refuser("SetAutoriserLogADistance", "Réservé au support."));
    Publication->SetAutoriserLogADistance(false);
    EXPECT_EQ(Vus.Vus(), (std::vector<MessageVu>{{"Réservé au support.", "", tmsErreur}}));
    // Read again so that the value checked is the server's: the refused false never took effect
    // there, and the earlier true remains.
    Publication->Actualiser();
    EXPECT_TRUE(Publication->Infos().AutoriserLogADistance);
    // Nothing asked of the entity: only Publier and the stop refresh it.
    EXPECT_TRUE(PassagesDemandes().empty());
}

}  // namespace
}  // namespace vx::tests
