// A server committed on the remote-servers screen reaches the registry of
// administered servers through the list, which makes it an administered
// server that connects to the test server.

#include <gtest/gtest.h>

#include "application/parametres/PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "console/admindistance/ContenuServeursADistance.h"
#include "console/admindistance/EntiteListeServeursADistance.h"
#include "console/tests/GestionServeursAdministresEssai.h"

namespace vx::tests {
namespace {

class ListeServeursADistanceRegistre : public TestGestionServeursAdministres {};

TEST_F(ListeServeursADistanceRegistre, LigneValideeDevientUnServeurConnecte) {
    DemarrerServeurEssai();
    ASSERT_FALSE(HasFatalFailure());
    RefPtr<TPersistanceParametresApplicatif> persistance =
        TPersistanceParametresApplicatif::CreateFichier(
            Utf8VersUtf16((Dossier / "Console.xcfg").string()), nullptr, String(u"1"));
    RefPtr<TListeServeursAdministresADistance> liste = Creer<TListeServeursAdministresADistance>(
        RefPtr<IPersistanceParametresApplicatif>(persistance.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), std::vector<std::uint16_t>{});
    liste->SetActive(true);
    CreerRegistre({}, RefPtr<IListeServeursAdministresADistance>(liste.get()));
    RefPtr<TEntiteAdministrableListeServeursADistance> entite =
        Creer<TEntiteAdministrableListeServeursADistance>(
            RefPtr<IVerrouillageAdministrationAuthentification>(Verrou.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements),
            RefPtr<IListeServeursAdministresADistance>(liste.get()),
            TParametresEntiteListeServeursADistance{});
    Registre->Initialiser(RefPtr<TEntiteAdministrable>(entite.get()));
    EXPECT_TRUE(Registre->GetServeurs().empty());

    // The row as the creation line commits it.
    RefPtr<TContenuServeursADistance> contenu = Creer<TContenuServeursADistance>(entite.get());
    TypeAffServeurADistance ligne{};
    ligne.Nom = u"Essai";
    ligne.NomDomaine = u"127.0.0.1";
    ligne.Port = Port();
    std::uint32_t numero = 0;
    contenu->AjouterArticle(ligne, numero);
    ASSERT_NE(numero, 0u);
    const String identifiant = contenu->Table()->XiAff()->LireExistant(numero).IdentifiantUnique;
    ASSERT_FALSE(identifiant.empty());
    ASSERT_EQ(liste->GetServeurs().size(), 1u);

    AttendreQue([&] { return Registre->ServeurExiste(identifiant); });
    TServeurSignaleEssai* serveur = ServeurEssai(identifiant);
    ASSERT_NE(serveur, nullptr) << "the registry made the server";
    EXPECT_EQ(serveur->Nom(), u"Essai");
    AttendreQue([&] { return serveur->EstConnecte(); });
    EXPECT_TRUE(serveur->EstConnecte()) << Utf16VersUtf8(serveur->DerniereErreur());
}

}  // namespace
}  // namespace vx::tests
