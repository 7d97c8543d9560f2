#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "application/identite/InformationApplication.h"
#include "application/rapports/GestionRapportErreur.h"
#include "application/rapports/ServiceRapportErreur.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "testing/ServeurHttpsEssai.h"

namespace vx {
namespace {

const TDateTime kPremiere = Calendrier::EncoderDateHeure(2024, 3, 5, 9, 7, 2, 0);
const TDateTime kErreur = Calendrier::EncoderDateHeure(2024, 3, 6, 14, 30, 15, 123);

TEST(RapportErreur, LeCommentaireDitCombienDeFoisEtDepuisQuand) {
    EXPECT_EQ(TGestionRapportErreur::Commentaire(1, kPremiere, u"clic sur Publier"),
              u"clic sur Publier");
    EXPECT_EQ(TGestionRapportErreur::Commentaire(3, kPremiere, u""),
              u"Cette erreur est apparue 3 fois depuis le 05/03/2024 à 09:07:02");
    EXPECT_EQ(TGestionRapportErreur::Commentaire(3, kPremiere, u"c"),
              u"c (Cette erreur est apparue 3 fois depuis le 05/03/2024 à 09:07:02)");
}

TypeContenuRapportErreur Contenu() {
    TypeContenuRapportErreur c;
    c.NomProduit = u"ORVANNE";
    c.NomComposant = u"ADMINSERVEURHTTP";
    c.PaysDistrib = u"FR";
    c.Plateforme = u"64bit";
    c.Version = TypeVersion{2024, 1, 0, 5};
    c.AdresseErreur = u"0000000000000000";
    c.DateErreur = kErreur;
    c.IdMachine = u"poste.exemple";
    c.ClassName = u"EAccessViolation";
    c.CauseTechnique = u"Violation d'accès";
    c.Commentaire = u"<b>l'écran</b> \"a\" & b";
    c.AffichageCourant = u"Publication";
    c.Admin = true;
    return c;
}

TEST(RapportErreur, LeDocumentSuitLOrdreDuFormat) {
    FuseauHoraire::TZoneTemporaire paris(u"Europe/Paris");
    auto document = CreerDocumentDOM();
    document->Load(DocumentRapportErreur(Contenu()));
    auto racine = document->GetDocumentElement();
    EXPECT_EQ(racine->GetTagName(), u"RapportErreur");
    EXPECT_EQ(racine->GetAttribute(u"version"), u"1.0");
    std::vector<String> enfants;
    for (const auto& n : racine->GetChildNodes()) enfants.push_back(n->GetNodeName());
    EXPECT_EQ(enfants, (std::vector<String>{u"IdentificationErreur", u"IdentificationClient",
                                            u"ClassName", u"CauseTechnique", u"Commentaire",
                                            u"FormatDecimal", u"DateMachine", u"AffichageCourant",
                                            u"Debug", u"DisqueDistant", u"Admin"}));
    auto texte = [&](const Char* AXPath) {
        auto n = document->SelectSingleNode(AXPath);
        return n ? n->GetNodeValue() : String(u"<absent>");
    };
    EXPECT_EQ(texte(u"/RapportErreur/IdentificationErreur/Produit/@NomComposant"),
              u"ADMINSERVEURHTTP");
    EXPECT_EQ(texte(u"/RapportErreur/IdentificationErreur/Produit/@PaysDistrib"), u"FR");
    EXPECT_EQ(texte(u"/RapportErreur/IdentificationErreur/Produit/@Plateforme"), u"64bit");
    EXPECT_EQ(document->SelectNodes(u"//TypeVersion/Numero").size(), 4u);
    EXPECT_EQ(texte(u"//TypeVersion/Numero[4]/text()"), u"5");
    EXPECT_EQ(texte(u"//IdMachine/text()"), u"poste.exemple");
    // Brackets and apostrophes go; quotes and ampersands stay.
    EXPECT_EQ(texte(u"//Commentaire/text()"), u" b l écran /b  \"a\" & b");
    EXPECT_EQ(texte(u"//FormatDecimal/text()"), u",");
    EXPECT_EQ(texte(u"//DateMachine/text()"), u"2024-03-06T14:30:15.123+01:00");
    EXPECT_EQ(texte(u"//Admin/text()"), u"True");
    EXPECT_EQ(texte(u"//Debug/text()"), u"False");
}

TEST(RapportErreur, UnDecalageNulSEcritZ) {
    FuseauHoraire::TZoneTemporaire utc(u"UTC");
    EXPECT_EQ(DateMachineXml(kErreur), u"2024-03-06T14:30:15.123Z");
    FuseauHoraire::TZoneTemporaire montreal(u"America/Montreal");
    EXPECT_EQ(DateMachineXml(kErreur), u"2024-03-06T14:30:15.123-05:00");
}

class TGestionEssai : public TGestionRapportErreur {
public:
    using TGestionRapportErreur::TGestionRapportErreur;
    void TraiterException(TObject*, const Exception&) override {}

protected:
    void RapporterErreur(const Exception&, TDateTime, const String&) override {}
};

RefPtr<TGestionEssai> Gestion(std::vector<TClasseException> ASilencieuses = {},
                              std::vector<TClasseException> ASimples = {}) {
    auto information = RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0));
    return Creer<TGestionEssai>(information, std::move(ASilencieuses), std::move(ASimples));
}

TEST(RapportErreur, ClassementDesExceptions) {
    auto sansListes = Gestion();
    EXPECT_EQ(sansListes->ClasserException(EAbort(u"")), 0);
    EXPECT_EQ(sansListes->ClasserException(Exception(u"")), 0);
    auto gestion = Gestion({ClasseException<EAbort>(), ClasseException<EConvertError>()},
                           {ClasseException<EConvertError>()});
    EXPECT_EQ(gestion->ClasserException(EConvertError(u"")), 1) << "the simple list first";
    EXPECT_EQ(gestion->ClasserException(EAbort(u"")), 2);
    EXPECT_EQ(gestion->ClasserException(ERangeError(u"")), 0);
}

class TFournisseur : public Implements<TObjetInterfacable, IFournisseurInformationsRapportErreur> {
public:
    void AjouterInformations(TypeInformationsRapportErreur& AInformations) override {
        if (Lever) throw Exception(u"fournisseur");
        AInformations[u"AffichageCourant"] = u"Publication";
    }
    bool Lever = false;
};

// Reports posted to a loopback peer at the options' test address.
class RapportErreurPoste : public ::testing::Test {
protected:
    void SetUp() override {
        FAncienneAdresse = OptionsCommunProduits().RapportErreurTest;
        OptionsCommunProduits().RapportErreurTest.urlactive = true;
        OptionsCommunProduits().RapportErreurTest.url =
            Utf8VersUtf16(FServeur.Url("/rapport-erreur.php"));
        FServeur.Servir("/rapport-erreur.php", {500, "refusé"});
    }
    void TearDown() override {
        // Reports still waiting among the idle services go (their requests
        // are cancelled) before the peer.
        TServicesApplication::Arreter();
        OptionsCommunProduits().RapportErreurTest = FAncienneAdresse;
    }
    // The requests the peer has seen, once there are ANombre (10 s at most).
    std::vector<std::string> Requetes(std::size_t ANombre) {
        for (int i = 0; i < 1000 && FServeur.Requetes().size() < ANombre; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return FServeur.Requetes();
    }

    tests::TPkiHttpsEssai FPki;
    tests::TServeurHttpsEssai FServeur{FPki.Serveur};
    decltype(OptionsCommunProduits().RapportErreurTest) FAncienneAdresse;
};

TEST_F(RapportErreurPoste, LeRapportPartEnPostXmlEtSonIssueEstIgnoree) {
    auto service = RefPtr<TServiceRapportErreur>(Creer<TServiceRapportErreur>());
    service->Envoyer(Contenu());
    const auto requetes = Requetes(1);
    ASSERT_EQ(requetes.size(), 1u);
    EXPECT_EQ(requetes[0].rfind("POST /rapport-erreur.php HTTP/1.1\r\n", 0), 0u) << requetes[0];
    EXPECT_NE(requetes[0].find("Content-Type: application/xml; charset=\"utf-8\"\r\n"),
              std::string::npos)
        << requetes[0];
    // The end of the request is taken on the main thread, refused or not.
    for (int i = 0; i < 1000 && !service->EstTermine(); ++i) {
        service->Executer();
        if (!service->EstTermine()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(service->EstTermine());
}

TEST_F(RapportErreurPoste, UnFournisseurQuiEchoueAnnuleSonRapportSansLever) {
    auto gestion = Gestion();
    auto fautif = RefPtr<TFournisseur>(Creer<TFournisseur>());
    fautif->Lever = true;
    gestion->AjouterFournisseur(fautif.get());
    gestion->AjouterFournisseur(fautif.get());
    EXPECT_NO_THROW(gestion->EnvoyerRapport(u"Exception", u"un", kPremiere, kErreur, 1, u""));
    // Without it, the next report goes: the peer sees only that one.
    gestion->SupprimerFournisseur(fautif.get());
    gestion->AjouterFournisseur(RefPtr<TFournisseur>(Creer<TFournisseur>()).get());
    gestion->EnvoyerRapport(u"Exception", u"deux", kPremiere, kErreur, 1, u"");
    EXPECT_EQ(Requetes(1).size(), 1u);
}

}  // namespace
}  // namespace vx
