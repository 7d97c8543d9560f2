// The update service's pipe contract: the settings' XML form, the versions'
// byte form, the identity words, and the order of the interfaces' methods
// and of the info record's fields, which the service reads by position.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "serialisation/xml/XMLUtils.h"
#include "updates/contrat/IdentiteSvcMaj.h"
#include "updates/contrat/ParamClientSvcMaj.h"

namespace vx::essai {
namespace {

RefPtr<IDOMElement> NouvelleRacine(RefPtr<IDOMDocument>& ADocument) {
    ADocument = CreerDocumentDOM();
    return TXMLUtils::AjouterNoeudFils(ADocument.get(), u"Parametres");
}

TypeParamClientSvcMaj Param(TypeOptionsSvcMaj AOptions, std::int32_t AHeure, bool ADemarrage) {
    TypeParamClientSvcMaj p{};
    p.OptionsMaj = AOptions;
    p.HeureMaj = AHeure;
    p.MajDemarrage = ADemarrage;
    return p;
}

TEST(ParamClientSvcMajXml, EcritUnElementAvecSesCinqAttributs) {
    RefPtr<IDOMDocument> document;
    auto racine = NouvelleRacine(document);
    SerialiserDansXml(Param({osmMajAutomatique, osmMajHeureFixe}, 90, true), racine.get());

    auto elements = XMLUtils::SelectionnerNoeuds(racine.get(), u"TypeParamClientSvcMajV1");
    ASSERT_EQ(elements.size(), 1u);
    auto* e = Supports<IDOMElement>(elements[0].get()).get();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetAttribute(u"MajAutomatique"), u"-1");
    EXPECT_EQ(e->GetAttribute(u"MajHeureFixe"), u"-1");
    EXPECT_EQ(e->GetAttribute(u"MajDerniereVersion"), u"0");
    EXPECT_EQ(e->GetAttribute(u"HeureMaj"), u"90");
    EXPECT_EQ(e->GetAttribute(u"MajDemarrage"), u"-1");

    // Writing again changes the same element rather than adding one.
    SerialiserDansXml(Param({osmDerniereVersion}, 1439, false), racine.get());
    elements = XMLUtils::SelectionnerNoeuds(racine.get(), u"TypeParamClientSvcMajV1");
    ASSERT_EQ(elements.size(), 1u);
    e = Supports<IDOMElement>(elements[0].get()).get();
    EXPECT_EQ(e->GetAttribute(u"MajAutomatique"), u"0");
    EXPECT_EQ(e->GetAttribute(u"MajDerniereVersion"), u"-1");
    EXPECT_EQ(e->GetAttribute(u"HeureMaj"), u"1439");
    EXPECT_EQ(e->GetAttribute(u"MajDemarrage"), u"0");
}

TEST(ParamClientSvcMajXml, RelitCeQuIlAEcrit) {
    const std::vector<TypeParamClientSvcMaj> cas = {
        Param({}, 0, false),
        Param({osmMajAutomatique}, 0, true),
        Param({osmMajAutomatique, osmMajHeureFixe, osmDerniereVersion}, 1439, false),
        Param({osmDerniereVersion}, -5, true),
    };
    for (const auto& param : cas) {
        RefPtr<IDOMDocument> document;
        auto racine = NouvelleRacine(document);
        SerialiserDansXml(param, racine.get());
        TypeParamClientSvcMaj lu = Param({osmMajHeureFixe}, 7, true);
        ASSERT_TRUE(DeserialiserDepuisXml(lu, racine.get()));
        EXPECT_TRUE(lu == param) << param.HeureMaj;
    }
}

TEST(ParamClientSvcMajXml, SansElementRienNestLu) {
    RefPtr<IDOMDocument> document;
    auto racine = NouvelleRacine(document);
    TXMLUtils::AjouterNoeudFils(racine.get(), u"TypeParamClientSvcMaj");  // another version's
    TypeParamClientSvcMaj param = ParamClientSvcMajParDefaut();
    EXPECT_FALSE(DeserialiserDepuisXml(param, racine.get()));
    EXPECT_TRUE(param == ParamClientSvcMajParDefaut());
}

// Older files may hold the run-time library's other Boolean texts.
TEST(ParamClientSvcMajXml, LitLesTextesBooleensUsuels) {
    const std::vector<std::pair<String, bool>> cas = {
        {u"-1", true},     {u"0", false},   {u"1", true},  {u"True", true},
        {u"FALSE", false}, {u"true", true}, {u"12", true},
    };
    for (const auto& [texte, attendu] : cas) {
        RefPtr<IDOMDocument> document;
        auto racine = NouvelleRacine(document);
        auto e = SerialiserDansXml(Param({}, 3, !attendu), racine.get());
        e->SetAttribute(u"MajDemarrage", texte);
        e->SetAttribute(u"MajHeureFixe", texte);
        TypeParamClientSvcMaj lu{};
        ASSERT_TRUE(DeserialiserDepuisXml(lu, racine.get())) << Utf16VersUtf8(texte);
        EXPECT_EQ(lu.MajDemarrage, attendu) << Utf16VersUtf8(texte);
        EXPECT_EQ(lu.OptionsMaj.Contient(osmMajHeureFixe), attendu) << Utf16VersUtf8(texte);
        EXPECT_EQ(lu.HeureMaj, 3);
    }
}

TEST(ParamClientSvcMajXml, UnAttributIlisibleLeveEtNeChangeRien) {
    const std::vector<std::pair<String, String>> cas = {
        {u"HeureMaj", u"9h"},         {u"HeureMaj", u""},           {u"MajDemarrage", u"oui"},
        {u"MajAutomatique", u"vrai"}, {u"MajDerniereVersion", u""},
    };
    for (const auto& [attribut, texte] : cas) {
        RefPtr<IDOMDocument> document;
        auto racine = NouvelleRacine(document);
        auto e = SerialiserDansXml(Param({osmMajAutomatique}, 90, true), racine.get());
        e->SetAttribute(attribut, texte);
        TypeParamClientSvcMaj lu = Param({osmDerniereVersion}, 5, false);
        EXPECT_THROW(DeserialiserDepuisXml(lu, racine.get()), EConvertError)
            << Utf16VersUtf8(attribut);
        EXPECT_TRUE(lu == Param({osmDerniereVersion}, 5, false)) << Utf16VersUtf8(attribut);
    }
}

TEST(ParamClientSvcMaj, SansMajAutomatiqueLeServiceNeRecoitNiOptionNiHeure) {
    const auto sans = Param({osmMajHeureFixe, osmDerniereVersion}, 90, true);
    EXPECT_TRUE(OptionsEffectives(sans).EstVide());
    EXPECT_EQ(HeureEffective(sans), 0);
    const auto avec = Param({osmMajAutomatique, osmMajHeureFixe}, 90, true);
    EXPECT_TRUE(OptionsEffectives(avec) == avec.OptionsMaj);
    EXPECT_EQ(HeureEffective(avec), 90);
}

TEST(ContratSvcMaj, LesOptionsTiennentDansUnOctetBitParValeur) {
    static_assert(TypeOptionsSvcMaj::kTailleStockage == 1);
    EXPECT_EQ(TypeOptionsSvcMaj({osmMajAutomatique}).Octets()[0], 0x01);
    EXPECT_EQ(TypeOptionsSvcMaj({osmMajHeureFixe, osmDerniereVersion}).Octets()[0], 0x06);
}

TEST(ContratSvcMaj, FormeOctetsDesVersions) {
    const std::vector<std::pair<TypeVersion, TypeVersionV1>> cas = {
        {TypeVersion{3, 0, 2, 0}, {0x03, 0x00, 0x02, 0x00}},
        {TypeVersion{2024, 0, 1},
         {0xFF, 0x00, 0x00, 0x07, 0xE8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}},
        {TypeVersion{}, {}},
    };
    for (const auto& [version, octets] : cas) {
        EXPECT_EQ(VersionV1(version), octets) << Utf16VersUtf8(version.EnChaine(u"."));
        EXPECT_TRUE(VersionDepuisV1(octets) == version) << Utf16VersUtf8(version.EnChaine(u"."));
    }
    EXPECT_THROW(VersionDepuisV1({0xFF, 0x00, 0x01}), EConvertError);
    EXPECT_TRUE(VersionDepuisNumeros(NumerosVersionSvcMaj(TypeVersion{2024, 1, 0, 200})) ==
                (TypeVersion{2024, 1, 0, 200}));
}

TEST(IdentiteSvcMaj, IdentifiantsDuProduitDansLOrdreDuService) {
    const std::vector<String> attendus = {u"ORVANNE", u"ORVANNE_win64", u"ORVANNE_osx64",
                                          u"ORVANNE_linux64"};
    EXPECT_EQ(IdentifiantsProduitSvcMaj(PZX_OV), attendus);
    EXPECT_EQ(IdentifiantProduitSvcMaj(PZX_OV, TypePlateforme::linux64), u"ORVANNE_linux64");
    EXPECT_EQ(IdentifiantProduitSvcMaj(PZX_CARNELIS, TypePlateforme::win32), u"CARNELIS");
}

TEST(IdentiteSvcMaj, MotDeComposantParGenre) {
    const std::vector<std::pair<TypeGenreApplicationVelmont, String>> cas = {
        {GAI_Monoposte, u"monoposte"},
        {GAI_ServeurDonnees, u"serveur"},
        {GAI_ServeurHttp, u"net"},
        {GAI_AdminServeurDonnees, u"adminserveur"},
        {GAI_AdminServiceWeb, u"adminserviceweb"},
        {GAI_Lumeris, u"lumeris"},
        {GAI_Indefini, u""},
        {GAI_Surveillant, u"surveillant"},
        {GAI_AdminClientEchangeData, u"admindata"},
        {GAI_ClientEchangeData, u"data"},
        {static_cast<TypeGenreApplicationVelmont>(GAI_ClientEchangeData + 1), u""},
    };
    for (const auto& [genre, mot] : cas)
        EXPECT_EQ(String(ComposantSvcMaj(genre)), mot) << static_cast<int>(genre);
}

std::vector<String> NomsMethodes(PTypeInfo AType) {
    std::vector<String> noms;
    for (const auto& m : AType->Methodes) noms.push_back(m.Nom);
    return noms;
}

// The service calls by slot: a method moved or renamed breaks the pipe.
TEST(ContratSvcMaj, InterfacesDansLOrdreDesSlots) {
    struct Cas {
        PTypeInfo Type;
        TGUID Guid;
        std::vector<String> Methodes;
    };
    const std::vector<Cas> cas = {
        {TypeInfo_IServiceSvcMaj(),
         Guid("{44F0177D-9EA7-4DDC-902B-84F9A4D52C33}"),
         {u"ChangerOptionsMaj", u"ChercherDerniereVersion", u"VersionDisponible",
          u"TelechargerVersion", u"NombreAutresClientsDeMemeExecutable", u"InstallerVersion",
          u"ValiderParametresWinhttp", u"ServiceTelechargementAccessible", u"DroitDEcrireDans",
          u"GetJournal", u"InstallerVersionAEchoue", u"ChercherDerniereVersionEx"}},
        {TypeInfo_IServiceSvcMajMajeure(),
         Guid("{D179921C-2953-4D32-8E20-D160B605DCD0}"),
         {u"LaVersionEstInstallee", u"InstallerVersionMajeure"}},
        {TypeInfo_INotifClientSvcMaj(),
         Guid("{92180DCB-98DC-4A13-8AEB-40A137DC2289}"),
         {u"PretAServir", u"NouvelleVersionDisponible", u"ProgressionTelechargement"}},
        {TypeInfo_IServiceClientSvcMaj(),
         Guid("{3EC83DB8-3C0A-48DB-9B3C-A7CC4DCE44B1}"),
         {u"GetInfoMaj", u"ArretPossiblePourMaj", u"ArretPourMaj"}},
        {TypeInfo_IServiceASConfigMaj(),
         Guid("{142AC0E3-9632-46A9-A82F-A212121C106A}"),
         {u"GetInformations", u"SetParam", u"SetMeilleureVersion", u"ChercherDerniereVersionEx",
          u"VersionDisponible", u"TelechargerVersion", u"NombreAutresClientsDeMemeExecutable",
          u"InstallerVersion", u"ServiceTelechargementAccessible", u"DroitDEcrireDans",
          u"GetJournal", u"ArretPossiblePourDemandeMaj", u"Demarrer",
          u"AttendreConnexionServiceMaj", u"MajProgrammee"}},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.Type->Guid, c.Guid) << Utf16VersUtf8(c.Type->Nom);
        EXPECT_EQ(NomsMethodes(c.Type), c.Methodes) << Utf16VersUtf8(c.Type->Nom);
    }
}

TEST(ContratSvcMaj, ChampsDeLInfoDuClientDansLOrdreDuService) {
    const std::vector<String> attendus = {u"IdProcessus",     u"NomProduit",      u"NomComposant",
                                          u"PaysDistrib",     u"NomCommercial",   u"NomExecutable",
                                          u"LigneDeCommande", u"CheminDemarrage", u"NomServiceNT",
                                          u"Version",         u"OptionsMaj",      u"HeureMaj"};
    std::vector<String> champs;
    for (const auto& c : TypeInfo_TypeInfoMajSvcMaj()->Champs) champs.push_back(c.Nom);
    EXPECT_EQ(champs, attendus);
}

}  // namespace
}  // namespace vx::essai
