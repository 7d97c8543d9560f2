// The publication settings of a server, the reading of their first form,
// whose ports were texts, and the addresses derived from them.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "foundation/types/TypeInfo.h"
#include "transport/url/UrlDecomposee.h"
#include "users/publication/Type_ParametresPublication.h"

namespace vx {
namespace {

// Follows publication settings from the old text-port form, through conversion, to the reserved
// prefix, the public URL and the public host name. The conversion turns an unreadable port into 0,
// and the derivations treat that 0 differently: the prefix writes it out, while the default URL
// leaves the port to the scheme. A typed public address takes precedence over the URL built from
// the machine name. Parametres builds the records for the URL tests.
TEST(ParametresPublication, UnPortDeLaPremiereFormeDevientSonEntier) {
    struct Cas {
        const char16_t* Texte;
        std::uint16_t Port;
    };
    // Text that is not wholly digits gives 0, as "80a" shows. A number past 65535 keeps its low
    // sixteen bits: 65536 becomes 0, and 70000 becomes 70000 - 65536 = 4464.
    const Cas cas[] = {
        {u"8080", 8080},   {u"", 0},      {u"x", 0},     {u"80a", 0},
        {u"65535", 65535}, {u"443", 443}, {u"65536", 0}, {u"70000", 4464},
    };
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        EXPECT_EQ(PortDepuisTexteV1(cas[i].Texte), cas[i].Port) << "cas " << i;
    }
}

TEST(ParametresPublication, LaConversionCopieChaqueChamp) {
    TypeParametresPublicationV1 v1;
    v1.AdresseIPEcoute = u"10.0.0.1";
    v1.PortTcpEcoute = u"8080";
    v1.AdresseIPEcouteAdmin = u"10.0.0.2";
    v1.PortTcpAdmin = u"";
    v1.Chiffre = true;
    v1.Racine = u"/racine";
    v1.AdressesIPLocale = {u"192.168.1.4", u"172.16.0.9"};
    v1.NomMachineLocal = u"poste.exemple";
    v1.AdressePublique = u"www.exemple.fr";
    v1.PortTcpPublic = u"x";
    v1.DateDerniereUtilisation = 45000.5;

    const TypeParametresPublication p = ConvertirParametresPublication(v1);
    EXPECT_EQ(p.AdresseIPEcoute, u"10.0.0.1");
    EXPECT_EQ(p.PortTcpEcoute, 8080);
    EXPECT_EQ(p.AdresseIPEcouteAdmin, u"10.0.0.2");
    EXPECT_EQ(p.PortTcpAdmin, 0);
    EXPECT_TRUE(p.Chiffre);
    EXPECT_EQ(p.Racine, u"/racine");
    EXPECT_EQ(p.AdressesIPLocale, (std::vector<String>{u"192.168.1.4", u"172.16.0.9"}));
    EXPECT_EQ(p.NomMachineLocal, u"poste.exemple");
    EXPECT_EQ(p.AdressePublique, u"www.exemple.fr");
    EXPECT_EQ(p.PortTcpPublic, 0);
    EXPECT_EQ(p.DateDerniereUtilisation, 45000.5);
}

// The file stores the record field by field in its declared order: the two
// forms differ only in the type of the three ports.
TEST(ParametresPublication, LesDeuxFormesOntLesChampsDansLOrdreDuFichier) {
    // Position matters as much as the name: moving a field in either form would change how a
    // stored record is read, and this list would no longer match.
    const std::vector<String> noms = {
        u"AdresseIPEcoute", u"PortTcpEcoute", u"AdresseIPEcouteAdmin",   u"PortTcpAdmin",
        u"Chiffre",         u"Racine",        u"AdressesIPLocale",       u"NomMachineLocal",
        u"AdressePublique", u"PortTcpPublic", u"DateDerniereUtilisation"};
    const PTypeInfo actuelle = TypeInfoDe<TypeParametresPublication>();
    const PTypeInfo v1 = TypeInfoDe<TypeParametresPublicationV1>();
    ASSERT_EQ(actuelle->Champs.size(), noms.size());
    ASSERT_EQ(v1->Champs.size(), noms.size());
    for (std::size_t i = 0; i < noms.size(); ++i) {
        EXPECT_EQ(actuelle->Champs[i].Nom, noms[i]);
        EXPECT_EQ(v1->Champs[i].Nom, noms[i]);
        // Indexes 1, 3 and 9 are the three ports: a word in the current form, a string in the old
        // one.
        const bool port = i == 1 || i == 3 || i == 9;
        EXPECT_EQ(actuelle->Champs[i].Type == TypeInfoWord(), port) << i;
        // The old form is a string at the ports and at five other indexes; 4 is the flag, 6 the
        // address list and 10 the date, so these must not be strings.
        EXPECT_EQ(v1->Champs[i].Type == TypeInfoString(),
                  port || i == 0 || i == 2 || i == 5 || i == 7 || i == 8)
            << i;
    }
    EXPECT_EQ(actuelle->Champs[10].Type, TypeInfoTDateTime());
}

// Fills the fields the URL tests vary and leaves the others at their defaults; a caller that needs
// a public address assigns it afterwards.
TypeParametresPublication Parametres(bool AChiffre, const char16_t* AAdresse, std::uint16_t APort,
                                     const char16_t* ARacine, const char16_t* ANom = u"") {
    TypeParametresPublication p;
    p.Chiffre = AChiffre;
    p.AdresseIPEcoute = AAdresse;
    p.PortTcpEcoute = APort;
    p.Racine = ARacine;
    p.NomMachineLocal = ANom;
    return p;
}

TEST(ParametresPublication, LePrefixeAReserverEcritToujoursLePort) {
    struct Cas {
        bool Chiffre;
        const char16_t* Adresse;
        std::uint16_t Port;
        const char16_t* Racine;
        const char16_t* Prefixe;
    };
    // An empty address and the all-zero one both become the + wildcard, the port is written even
    // when it is 0, and the prefix ends with a slash: port 8443 with root a/b ends in :8443/a/b/.
    const Cas cas[] = {
        {true, u"", 443, u"planning", u"https://+:443/planning/"},
        {false, u"10.0.0.5", 80, u"", u"http://10.0.0.5:80/"},
        {false, u"0.0.0.0", 8080, u"", u"http://+:8080/"},
        {true, u"0.0.0.0", 8443, u"a/b", u"https://+:8443/a/b/"},
        {false, u"", 0, u"", u"http://+:0/"},
        {false, u"fe80::1", 80, u"r", u"http://fe80::1:80/r/"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(PrefixeUrlAReserver(Parametres(c.Chiffre, c.Adresse, c.Port, c.Racine)),
                  c.Prefixe);
    }
}

TEST(ParametresPublication, LUrlParDefautVientDuNomDuPosteEnMinuscules) {
    struct Cas {
        bool Chiffre;
        std::uint16_t Port;
        const char16_t* Racine;
        const char16_t* Nom;
        const char16_t* Url;
    };
    // A port of 0 is dropped, and 80 disappears under HTTP but is kept under HTTPS. A root adds a
    // path closed by a slash; without one nothing follows the host and port. An empty machine name
    // gives an empty URL even with a port and a root set.
    const Cas cas[] = {
        {false, 8080, u"planning", u"Poste.Exemple", u"http://poste.exemple:8080/planning/"},
        {false, 0, u"", u"POSTE", u"http://poste"},
        {false, 80, u"r", u"poste", u"http://poste/r/"},
        // An unset port under HTTPS is 443, never 80.
        {true, 0, u"planning", u"Poste", u"https://poste/planning/"},
        {true, 80, u"", u"poste", u"https://poste:80"},
        {true, 8443, u"", u"ÉCOLE", u"https://école:8443"},
        {true, 443, u"x", u"", u""},
    };
    for (const Cas& c : cas) {
        const TypeParametresPublication p = Parametres(c.Chiffre, u"", c.Port, c.Racine, c.Nom);
        EXPECT_EQ(UrlPubliqueParDefaut(p), c.Url) << Utf16VersUtf8(c.Nom);
        EXPECT_EQ(UrlPublique(p), c.Url) << Utf16VersUtf8(c.Nom);
    }
}

TEST(ParametresPublication, UneAdressePubliqueSaisiePasseAvantLUrlDerivee) {
    struct Cas {
        const char16_t* Nom;
        const char16_t* AdressePublique;
        const char16_t* Url;
        const char16_t* Hote;
    };
    // The typed address is returned letter for letter, capitals included, and its host is taken
    // from it. Without one the host is the machine name as stored, Poste, although the URL lowers
    // it to poste.
    const Cas cas[] = {
        {u"Poste", u"", u"http://poste:8080/planning/", u"Poste"},
        {u"poste", u"https://www.Exemple.fr/edt/", u"https://www.Exemple.fr/edt/",
         u"www.Exemple.fr"},
        {u"poste", u"http://10.1.2.3:81", u"http://10.1.2.3:81", u"10.1.2.3"},
        // Not a URL: returned as typed, but it names no host.
        {u"poste", u"www.exemple.fr", u"www.exemple.fr", u""},
        {u"", u"", u"", u""},
    };
    for (const Cas& c : cas) {
        TypeParametresPublication p = Parametres(false, u"", 8080, u"planning", c.Nom);
        p.AdressePublique = c.AdressePublique;
        EXPECT_EQ(UrlPublique(p), c.Url) << Utf16VersUtf8(c.AdressePublique);
        EXPECT_EQ(NomHotePublic(p), c.Hote) << Utf16VersUtf8(c.AdressePublique);
    }
}

TEST(ParametresPublication, UneV1AuPortIllisibleDonneUneUrlSurLePortDuSchema) {
    TypeParametresPublicationV1 v1;
    v1.PortTcpEcoute = u"abc";
    v1.NomMachineLocal = u"poste";
    v1.Chiffre = true;
    const TypeParametresPublication p = ConvertirParametresPublication(v1);
    // The text abc becomes 0, which the prefix shows as :0 and the public URL omits, leaving the
    // HTTPS default.
    EXPECT_EQ(p.PortTcpEcoute, 0);
    EXPECT_EQ(PrefixeUrlAReserver(p), u"https://+:0/");
    EXPECT_EQ(UrlPublique(p), u"https://poste");
}

}  // namespace
}  // namespace vx
