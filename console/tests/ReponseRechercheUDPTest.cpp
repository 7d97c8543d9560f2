#include <gtest/gtest.h>

#include <cstring>

#include "console/decouverte/ReponseRechercheUDP.h"
#include "console/tests/ReponsesUDPEssai.h"

namespace vx::tests {
namespace {

const TypeCriteresRechercheUDP kCriteres{4, 1u << PZX_OV, 1u << GAI_ServeurDonnees};

TypeIdentiteRechercheUDP Identite() {
    TypeIdentiteRechercheUDP i;
    i.Application.Version = TypeVersion{2024, 1, 0, 5};
    i.AdressesIpv4 = {htonl(INADDR_LOOPBACK)};
    return i;
}

TEST(ReponseRechercheUDP, UneReponseDuProduitDonneUneLigneNotee) {
    TypeAffichageServeurUDP s;
    bool enveloppe = false;
    ASSERT_TRUE(LireReponseRechercheUDP(ReponseUDP(HoteServeurUDP()),
                                        AdresseIpv4("127.0.0.1", 40000), kCriteres, Identite(),
                                        5000, s, &enveloppe));
    EXPECT_TRUE(enveloppe);
    EXPECT_EQ(s.Hote, u"poste-1");
    EXPECT_EQ(s.PortTCP, 21201);
    EXPECT_EQ(s.NomBase, u"Lycee.vxb");
    EXPECT_EQ(s.StrVersion, u"Serveur 2024.1.0.5");
    EXPECT_EQ(s.GenreProduit, PZX_OV);
    EXPECT_TRUE(s.Version == (TypeVersion{2024, 1, 0, 5}));
    EXPECT_EQ(s.VersionCompatible, CA_MiseAJourInutile);
    EXPECT_TRUE(s.AdresseLocale);
    EXPECT_EQ(s.TickcountMax, 12000);
    const plateforme::AdresseSocket attendue = AdresseIpv4("127.0.0.1", 0);
    EXPECT_EQ(std::memcmp(&s.Adresse, &attendue, sizeof attendue), 0);
}

TEST(ReponseRechercheUDP, LesPortsDUneMachineDonnentLaMemeCle) {
    // Bytes past the IPv4 structure (what a reused receive buffer may hold)
    // are not part of the key either.
    plateforme::AdresseSocket sale = AdresseIpv4("10.1.2.3", 50001);
    std::memset(reinterpret_cast<char*>(&sale) + sizeof(sockaddr_in), 0xAB,
                sizeof sale - sizeof(sockaddr_in));
    const plateforme::AdresseSocket a = CleAdresseServeurUDP(sale);
    const plateforme::AdresseSocket b = CleAdresseServeurUDP(AdresseIpv4("10.1.2.3", 50002));
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    const plateforme::AdresseSocket c = CleAdresseServeurUDP(AdresseIpv4("10.1.2.4", 50002));
    EXPECT_NE(std::memcmp(&a, &c, sizeof a), 0);
}

TEST(ReponseRechercheUDP, UneAdresseHorsDeLaMachineNEstPasLocale) {
    TypeAffichageServeurUDP s;
    ASSERT_TRUE(LireReponseRechercheUDP(
        ReponseUDP(HoteServeurUDP()), AdresseIpv4("10.9.9.9", 21200), kCriteres, Identite(), 0, s));
    EXPECT_FALSE(s.AdresseLocale);
}

TEST(ReponseRechercheUDP, LesReponsesMalFormeesNeDonnentAucuneLigne) {
    const Octets bonne = ReponseUDP(HoteServeurUDP());
    Octets douze(bonne.begin(), bonne.begin() + 12);
    Octets entete = bonne;
    entete[1] ^= 0x20;  // "zephcom"
    Octets controle = bonne;
    controle[8] ^= 1;
    const Octets nonHote = EncapsulerReponseUDP(Octets{'<', '?', 'x', 'm', 'l', ' ', '?', '>'});
    const struct {
        const char* Nom;
        Octets Datagramme;
        bool Enveloppe;
    } cas[] = {
        {"vide", {}, false},           {"12 octets", douze, false},    {"entête", entete, false},
        {"contrôle", controle, false}, {"pas un hôte", nonHote, true},
    };
    for (const auto& c : cas) {
        TypeAffichageServeurUDP s;
        s.Hote = u"inchangé";
        bool enveloppe = !c.Enveloppe;
        EXPECT_FALSE(LireReponseRechercheUDP(c.Datagramme, AdresseIpv4("127.0.0.1", 1), kCriteres,
                                             Identite(), 0, s, &enveloppe))
            << c.Nom;
        EXPECT_EQ(enveloppe, c.Enveloppe) << c.Nom;
        EXPECT_EQ(s.Hote, u"inchangé") << c.Nom;
    }
}

TEST(ReponseRechercheUDP, LaNoteSuitLesCriteresSansTolerance) {
    const struct {
        TypeProduitVelmont Produit;
        TypeVersion Version;
        TypeCompatibiliteApplications Note;
    } cas[] = {
        {PZX_OV, {2024, 1, 0, 5}, CA_MiseAJourInutile},
        // One above in the fourth number: no tolerance, so an update is due.
        {PZX_OV, {2024, 1, 0, 6}, CA_MiseAJourObligatoire},
        {PZX_OV, {2024, 1, 0, 4}, CA_VersionsIncompatibles},
        {PZX_NONASSIGNE, {2024, 1, 0, 5}, CA_ApplicationsIncompatibles},
    };
    for (const auto& c : cas) {
        TypeAffichageServeurUDP s;
        ASSERT_TRUE(LireReponseRechercheUDP(ReponseUDP(HoteServeurUDP(c.Produit, c.Version)),
                                            AdresseIpv4("127.0.0.1", 1), kCriteres, Identite(), 0,
                                            s));
        EXPECT_EQ(s.VersionCompatible, c.Note) << int(c.Version.Numeros()[3]);
    }
}

TEST(ReponseRechercheUDP, LesTextesDuRecordSontCoupesA256Caracteres) {
    const String long_(20000, u'a');
    // 255 units, then a character of two units across the 256th place.
    String paire(255, u'b');
    paire += u"\U0001F600";
    paire += u"cc";
    const struct {
        const char* Nom;
        String Texte;
        String Attendu;
    } cas[] = {
        {"court", u"poste-1", u"poste-1"},
        {"juste", String(256, u'x'), String(256, u'x')},
        {"long", long_, String(256, u'a')},
        {"paire gardée entière", paire, paire.substr(0, 257)},
    };
    for (const auto& c : cas) {
        TEnvoiHostServeur h = HoteServeurUDP();
        h.FHost = c.Texte;
        h.FNomFichier = c.Texte;
        h.FStrVersion = c.Texte;
        TypeAffichageServeurUDP s;
        ASSERT_TRUE(LireReponseRechercheUDP(ReponseUDP(h), AdresseIpv4("127.0.0.1", 1), kCriteres,
                                            Identite(), 0, s))
            << c.Nom;
        EXPECT_EQ(s.Hote, c.Attendu) << c.Nom;
        EXPECT_EQ(s.NomBase, c.Attendu) << c.Nom;
        EXPECT_EQ(s.StrVersion, c.Attendu) << c.Nom;
    }
}

}  // namespace
}  // namespace vx::tests
