#include <gtest/gtest.h>

#include "application/identite/InformationApplication.h"
#include "application/rapports/GestionRapportErreur.h"
#include "application/rapports/ServiceRapportErreur.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/FuseauHoraire.h"
#include "serialisation/dom/InterfacesDOM.h"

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

}  // namespace
}  // namespace vx
