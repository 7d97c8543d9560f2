// What the publication and security pages derive from their settings: the
// request that reserves the URL prefix, the characters a root keeps, the
// local pages of the running server, and which addresses are handed to the
// browser.

#include <gtest/gtest.h>

#include <string>

#include "console/serveurhttp/parametrespublication/OuvertureNavigateur.h"
#include "console/serveurhttp/parametrespublication/ReservationPrefixeUrl.h"
#include "console/serveurhttp/parametressecurite/UrlLocaleServeurHttp.h"
#include "console/tests/DialoguesEssai.h"
#include "console/tests/ExtensionsServeurHttpEssai.h"
#include "foundation/text/Utf.h"
#include "testing/OuvreurEnregistreur.h"

namespace vx::tests {
namespace {

// Builds the settings one case needs. The listening port and the public address are separate
// inputs, so a case can tell which of them a result was drawn from.
TypeParametresPublication Publication(bool AChiffre, std::uint16_t APort, const char16_t* ARacine,
                                      const char16_t* ANom, const char16_t* AAdressePublique) {
    TypeParametresPublication p;
    p.Chiffre = AChiffre;
    p.PortTcpEcoute = APort;
    p.Racine = ARacine;
    p.NomMachineLocal = ANom;
    p.AdressePublique = AAdressePublique;
    return p;
}

// Port and machine name stay fixed at 443 and "Poste" while encryption, the Ctrl flag, root and
// public address vary. The prefix always spells out the port, even 443 under https, unlike the
// local page addresses tested below.
TEST(ReservationPrefixeUrl, LaRequeteNommeLePrefixeLeFiltreEtLHote) {
    struct Cas {
        bool Chiffre;
        bool Ctrl;
        const char16_t* Racine;
        const char16_t* AdressePublique;
        bool PagesHttp;
        // The root is set between two "/", so "planning" gives "/planning/". An empty root leaves
        // one "/" in the prefix but "//" in the filter.
        const char16_t* Prefixe;
        const char16_t* Filtre;
        // With no public address the host is the machine name. Otherwise it is taken from that
        // address, and text that is not a URL gives an empty host, with no return to "Poste".
        const char16_t* Hote;
    };
    const Cas cas[] = {
        {true, false, u"planning", u"", true, u"https://+:443/planning/", u"/planning/", u"Poste"},
        {false, false, u"planning", u"", false, u"http://+:443/planning/", u"/planning/", u"Poste"},
        {false, true, u"", u"https://www.exemple.fr/edt/", true, u"http://+:443/", u"//",
         u"www.exemple.fr"},
        {true, true, u"", u"pas une url", true, u"https://+:443/", u"//", u""},
    };
    for (const Cas& c : cas) {
        const TypeParamConfigAdminWindows r = RequeteReservationPrefixeUrl(
            Publication(c.Chiffre, 443, c.Racine, u"Poste", c.AdressePublique), c.Ctrl);
        EXPECT_EQ(r.Titre, u"Configuration du serveur HTTP");
        // The HTTP server pages are expected when encryption or Ctrl is set; only the case with
        // neither goes without them.
        EXPECT_EQ(r.Affichages.Contient(cawServeurHttp), c.PagesHttp);
        EXPECT_FALSE(r.Affichages.Contient(cawServices));
        EXPECT_EQ(r.UrlAReserver, c.Prefixe);
        EXPECT_EQ(r.FiltreReservations, c.Filtre);
        EXPECT_EQ(r.HotePourLiaisonSni, c.Hote);
        // Nothing else is asked.
        EXPECT_FALSE(r.ModeSilencieux);
        EXPECT_FALSE(r.ChangerConfigHttpSysteme);
        EXPECT_TRUE(r.DossierConfig.empty());
    }
}

// Characters are judged one at a time: the space and "é" drop out, while "/", "-", "_" and "."
// stay, so a root may have several segments.
TEST(ReservationPrefixeUrl, UneRacineNeGardeQueLesCaracteresDUneUrl) {
    const String tape = u"mon planning/é-2_x.Y";
    String garde;
    for (const char16_t c : tape)
        if (EstCaractereRacine(c)) garde += c;
    EXPECT_EQ(garde, u"monplanning/-2_x.Y");
    for (const char16_t c : String(u" éàç?#%&:\\")) EXPECT_FALSE(EstCaractereRacine(c)) << int(c);
}

TEST(UrlLocaleServeurHttp, LePortNApparaitQueHorsDuPortDuSchema) {
    struct Cas {
        bool Securise;
        std::uint16_t Port;
        const char16_t* Racine;
        // An empty page adds no final "/": port 443 over http with root "planning" ends at
        // "/planning", and with no root either the address stops after the port.
        const char16_t* Page;
        const char16_t* Url;
    };
    const Cas cas[] = {
        {true, 443, u"planning", kPageBlacklistServeurHttp,
         u"https://localhost/planning/blacklistencoursWebEspaces.html"},
        {false, 8080, u"", kPageBlacklistServeurHttp,
         u"http://localhost:8080/blacklistencoursWebEspaces.html"},
        {false, 80, u"r", kPageConnexionsServeurHttp,
         u"http://localhost/r/connexionencoursWebEspaces.html"},
        {true, 80, u"", u"", u"https://localhost:80"},
        {false, 443, u"planning", u"", u"http://localhost:443/planning"},
    };
    for (const Cas& c : cas) {
        TypeParametresPublicationServeurHttp p;
        p.Securise = c.Securise;
        p.PortEcoute = c.Port;
        p.Racine = c.Racine;
        EXPECT_EQ(UrlLocaleServeurHttp(p, c.Page), c.Url);
    }
}

class OuvertureNavigateur : public TestDialogues {
protected:
    TMessagesTitresEmpiles Vus;
};

TEST_F(OuvertureNavigateur, SeulesLesAdressesWebVontAuNavigateur) {
    // Must come before the first refusal, since the messages checked below are read from this
    // recorder.
    ASSERT_TRUE(Vus.Empile());
    TOuvreurEnregistreur ouvreur;
    EXPECT_TRUE(OuvrirDansNavigateur(u"https://poste/planning/"));
    // The scheme is matched whatever its case, and the address is passed on as typed.
    EXPECT_TRUE(OuvrirDansNavigateur(u"HTTP://poste:8080/"));
    EXPECT_TRUE(Vus.Vus().empty());
    // A stored path or another scheme would start whatever it names.
    for (const char16_t* refusee : {u"file:///x", u"/usr/bin/xterm", u"mailto:a@b.fr",
                                    u"javascript:alert(1)", u"http:poste", u""}) {
        // Emptied on each turn so that the single message counted belongs to this address.
        Vus.Oublier();
        EXPECT_FALSE(OuvrirDansNavigateur(refusee)) << Utf16VersUtf8(refusee);
        // Stops the test here if nothing was shown, because the next lines read the first message.
        ASSERT_EQ(Vus.Vus().size(), 1u) << Utf16VersUtf8(refusee);
        EXPECT_NE(Vus.Vus()[0].Texte.find("«http://» ou «https://»"), std::string::npos);
        EXPECT_EQ(Vus.Vus()[0].Type, tmsErreur);
    }
    // Compared after the refusals too: the two accepted addresses, in order, show that no refused
    // one reached the opener.
    EXPECT_EQ(ouvreur.Ouverts(), "https://poste/planning/\nHTTP://poste:8080/\n");
}

}  // namespace
}  // namespace vx::tests
