// The lower layers' requests through the maker the start-up registers: what
// they ask of it, and how they behave without one, with a scripted maker.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "application/langues/ModuleDeRessources.h"
#include "application/rapports/ServiceRapportErreur.h"
#include "application/requetes/I_RequeteHttpThread.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/DossierTemporaire.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {
namespace {

// An exchange already ended with the answer it was given.
class TRequeteScriptee : public Implements<TObjetInterfacable, IRequeteHttpThread> {
public:
    TRequeteScriptee(String AStatut, Octets AReponse, std::exception_ptr AErreur)
        : FStatut(std::move(AStatut)), FReponse(std::move(AReponse)), FErreur(AErreur) {}
    bool EstTerminee() override { return true; }
    void AttendreFin() override {}
    String GetStatut() override { return FStatut; }
    String GetStrStatut() override { return u""; }
    Octets GetReponse() override { return FReponse; }
    String GetTypeMime() override { return u""; }
    std::exception_ptr GetErreur() override { return FErreur; }

private:
    String FStatut;
    Octets FReponse;
    std::exception_ptr FErreur;
};

// Keeps every request it is asked for and answers each with AReponse.
class FabriqueScriptee : public ::testing::Test {
protected:
    void SetUp() override {
        FAncienne = DefinirFabriqueRequeteHttpThread([this](const TypeRequeteHttpThread& ARequete) {
            Demandes.push_back(ARequete);
            return Reponse(ARequete);
        });
    }
    void TearDown() override {
        TServicesApplication::Arreter();
        DefinirFabriqueRequeteHttpThread(std::move(FAncienne));
    }

    std::vector<TypeRequeteHttpThread> Demandes;
    std::function<RefPtr<IRequeteHttpThread>(const TypeRequeteHttpThread&)> Reponse =
        [](const TypeRequeteHttpThread&) {
            return RefPtr<IRequeteHttpThread>(Creer<TRequeteScriptee>(u"200", Octets{}, nullptr));
        };
    tests::TDossierTemporaire FDossier;

private:
    TFabriqueRequeteHttpThread FAncienne;
};

TEST(RequeteHttpThread, SansFabriqueRienNePart) {
    const TFabriqueRequeteHttpThread ancienne = DefinirFabriqueRequeteHttpThread(nullptr);
    const String indisponible = ChargerChaineRessource(RequeteHttpThread_RS_Indisponible);
    try {
        DemarrerRequeteHttpThread(TypeRequeteHttpThread{});
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), indisponible);
    }
    // The module update says why it could not ask, its file untouched.
    tests::TDossierTemporaire dossier;
    const String chemin = Utf8VersUtf16(dossier.Ecrire("console.vxl", "ancien").string());
    TModuleDeRessources module(chemin, nullptr);
    try {
        module.MettreAJourDepuis(u"https://127.0.0.1:1/modules/");
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), indisponible);
    }
    std::ifstream f(Utf16VersUtf8(chemin), std::ios::binary);
    std::ostringstream contenu;
    contenu << f.rdbuf();
    EXPECT_EQ(contenu.str(), "ancien");
    // A report that cannot start ends at once, without raising.
    auto service = RefPtr<TServiceRapportErreur>(Creer<TServiceRapportErreur>());
    EXPECT_NO_THROW(service->Envoyer(TypeContenuRapportErreur{}));
    EXPECT_TRUE(service->EstTermine());
    DefinirFabriqueRequeteHttpThread(ancienne);
}

TEST_F(FabriqueScriptee, LeRapportDemandeUnPostAvecSesDelais) {
    auto& adresse = OptionsCommunProduits().RapportErreurTest;
    const auto ancienne = adresse;
    adresse.urlactive = true;
    adresse.url = u"https://rapports.essai/rapport-erreur.php";
    auto service = RefPtr<TServiceRapportErreur>(Creer<TServiceRapportErreur>());
    service->Envoyer(TypeContenuRapportErreur{});
    adresse = ancienne;
    ASSERT_EQ(Demandes.size(), 1u);
    const TypeRequeteHttpThread& r = Demandes[0];
    EXPECT_EQ(Utf16VersUtf8(r.Url), "https://rapports.essai/rapport-erreur.php");
    EXPECT_EQ(Utf16VersUtf8(r.Methode), "POST");
    EXPECT_EQ(Utf16VersUtf8(r.Entetes), "Content-Type: application/xml; charset=\"utf-8\"");
    EXPECT_EQ(r.Corps, DocumentRapportErreur(TypeContenuRapportErreur{}));
    EXPECT_EQ(r.ResolveTimeout, 0);
    EXPECT_EQ(r.ConnectTimeout, 60000);
    EXPECT_EQ(r.SendTimeout, 30000);
    EXPECT_EQ(r.ReceiveTimeout, 30000);
    // The ended request is taken at the next idle turn.
    EXPECT_FALSE(service->EstTermine());
    service->Executer();
    EXPECT_TRUE(service->EstTermine());
}

TEST_F(FabriqueScriptee, LaMiseAJourDemandeEnGetEtRemonteLEchec) {
    const String chemin = Utf8VersUtf16(FDossier.Ecrire("console.vxl", "ancien").string());
    // The ".md5" exchange gets no answer: its error comes out as it is.
    Reponse = [](const TypeRequeteHttpThread&) {
        return RefPtr<IRequeteHttpThread>(Creer<TRequeteScriptee>(
            u"", Octets{},
            std::make_exception_ptr(EExceptionWinhttp(12029, u"WinHttpSendRequest"))));
    };
    TModuleDeRessources module(chemin, nullptr);
    EXPECT_THROW(module.MettreAJourDepuis(u"https://moi:secret@serveur.essai/modules/"),
                 EExceptionWinhttp);
    ASSERT_EQ(Demandes.size(), 1u);
    // The login stays in the URL (the request thread makes the Basic header
    // of it); the module update's own user agent goes as a header.
    EXPECT_EQ(Utf16VersUtf8(Demandes[0].Url),
              "https://moi:secret@serveur.essai/modules/console.vxl.md5");
    EXPECT_EQ(Utf16VersUtf8(Demandes[0].Methode), "GET");
    EXPECT_EQ(Utf16VersUtf8(Demandes[0].Entetes), "User-Agent: MiseAJourModuleDeRessources");
}

}  // namespace
}  // namespace vx
