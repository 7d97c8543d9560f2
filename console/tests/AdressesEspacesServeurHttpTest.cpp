// The addresses the publication screens show: the base from the listening
// settings (the scheme's own port left out, a root under its own "/", a
// public address as typed), the spaces' and mobile pages, the embedded
// timetables and the displays' pages with their identifiers encoded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/serveurhttp/adressesconnexion/AdressesEspacesServeurHttp.h"
#include "foundation/text/Utf.h"

namespace vx::tests {
namespace {

TypeParametresPublicationServeurHttp Parametres(bool ASecurise, std::uint16_t APort,
                                                const char16_t* ARacine = u"",
                                                const char16_t* APublique = u"") {
    TypeParametresPublicationServeurHttp p{};
    p.Securise = ASecurise;
    p.PortEcoute = APort;
    p.Racine = ARacine;
    p.AdressePublique = APublique;
    return p;
}

TEST(AdressesEspacesServeurHttp, LaBaseSuitLeProtocoleLePortEtLaRacine) {
    struct Cas {
        TypeParametresPublicationServeurHttp P;
        const char* Base;
    };
    const std::vector<Cas> cas = {
        {Parametres(false, 80), "http://NomDeDomaine/"},
        {Parametres(true, 443), "https://NomDeDomaine/"},
        // Each scheme's own port only is left out.
        {Parametres(true, 80), "https://NomDeDomaine:80/"},
        {Parametres(false, 443), "http://NomDeDomaine:443/"},
        // Settings not read yet.
        {Parametres(true, 0), "https://NomDeDomaine/"},
        {Parametres(false, 8080, u"planning"), "http://NomDeDomaine:8080/planning/"},
        {Parametres(true, 443, u"edt"), "https://NomDeDomaine/edt/"},
        // Typed by the administrator: neither scheme, port nor root added.
        {Parametres(true, 8443, u"planning", u"https://edt.exemple.fr"), "https://edt.exemple.fr"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Utf16VersUtf8(AdresseBaseServeurHttp(c.P)), c.Base);
}

TEST(AdressesEspacesServeurHttp, LesPagesDesEspacesEtLeursVersionsMobiles) {
    const String base = AdresseBaseServeurHttp(Parametres(false, 80));
    EXPECT_EQ(Utf16VersUtf8(AdresseEspaceServeurHttp(base, u"enseignant")),
              "http://NomDeDomaine/enseignant");
    EXPECT_EQ(Utf16VersUtf8(AdresseMobileServeurHttp(base, u"enseignant")),
              "http://NomDeDomaine/mobile.enseignant");
    // The home page: no name.
    EXPECT_EQ(Utf16VersUtf8(AdresseEspaceServeurHttp(base, u"")), "http://NomDeDomaine/");
    EXPECT_EQ(Utf16VersUtf8(AdresseMobileServeurHttp(base, u"")), "http://NomDeDomaine/mobile");

    const String racine = AdresseBaseServeurHttp(Parametres(false, 8080, u"planning"));
    EXPECT_EQ(Utf16VersUtf8(AdresseEspaceServeurHttp(racine, u"enseignant")),
              "http://NomDeDomaine:8080/planning/enseignant");
    // A public address without final "/" and with a query of its own: one
    // "/" before the page, the query behind it.
    EXPECT_EQ(
        Utf16VersUtf8(AdresseEspaceServeurHttp(u"https://edt.exemple.fr/ov?site=2", u"enseignant")),
        "https://edt.exemple.fr/ov/enseignant?site=2");
    EXPECT_EQ(Utf16VersUtf8(AdresseMobileServeurHttp(u"https://edt.exemple.fr", u"parent")),
              "https://edt.exemple.fr/mobile.parent");
}

TEST(AdressesEspacesServeurHttp, LesLiensDIntegrationPortentLePortEtLaRacine) {
    EXPECT_EQ(Utf16VersUtf8(AdresseIntegrationKlx(AdresseBaseServeurHttp(Parametres(true, 443)),
                                                  u"ENSEIGNANT")),
              "https://NomDeDomaine/klx?genre=ENSEIGNANT&identifiant=\"identifiant\"");
    EXPECT_EQ(Utf16VersUtf8(AdresseIntegrationKlx(
                  AdresseBaseServeurHttp(Parametres(false, 8080, u"planning")), u"SALLE")),
              "http://NomDeDomaine:8080/planning/klx?genre=SALLE&identifiant=\"identifiant\"");
    // A "/" added to a public address only when it lacks one.
    EXPECT_EQ(Utf16VersUtf8(AdresseIntegrationKlx(u"https://edt.exemple.fr", u"DIPLOME")),
              "https://edt.exemple.fr/klx?genre=DIPLOME&identifiant=\"identifiant\"");
    EXPECT_EQ(Utf16VersUtf8(AdresseIntegrationKlx(u"https://edt.exemple.fr/", u"ETUDIANT")),
              "https://edt.exemple.fr/klx?genre=ETUDIANT&identifiant=\"identifiant\"");
}

TEST(AdressesEspacesServeurHttp, LIdentifiantDUnAffichageEstEncode) {
    struct Cas {
        const char16_t* Base;
        const char16_t* Identifiant;
        const char* Adresse;
    };
    const std::vector<Cas> cas = {
        {u"http://NomDeDomaine/", u"hall-1",
         "http://NomDeDomaine/panneauinformations.html?id=hall-1"},
        {u"https://edt.exemple.fr", u"a b&c",
         "https://edt.exemple.fr/panneauinformations.html?id=a%20b%26c"},
        {u"https://edt.exemple.fr/", u"x#y=z/é",
         "https://edt.exemple.fr/panneauinformations.html?id=x%23y%3Dz%2F%C3%A9"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Utf16VersUtf8(AdressePanneauLumineux(c.Base, c.Identifiant)), c.Adresse);
}

}  // namespace
}  // namespace vx::tests
