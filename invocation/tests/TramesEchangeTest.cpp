// The payloads of exchange frames: exact byte layouts, and every length
// that does not add up refused with the message of its kind.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "invocation/trames/Autorisations.h"
#include "invocation/trames/TramesEchange.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using tests::Hexa;

const TGUID GuidEssai = Guid("{01020304-0506-0708-090A-0B0C0D0E0F10}");
const std::string GuidOctets = "04030201 0605 0807 090A0B0C0D0E0F10";

TEST(TramesEchange, UneRequeteSEcritEnTeteEtDeuxBlocs) {
    const Octets o = EcrireTrameRequete({GuidEssai, -1, Octets{0xAA}, Octets{0xBB, 0xCC}});
    EXPECT_EQ(o, Hexa(GuidOctets + " FFFFFFFF 01000000 02000000 AA BBCC"));
    const TypeTrameRequete t = LireTrameRequete(o);
    EXPECT_EQ(t.GuidService, GuidEssai);
    EXPECT_EQ(t.IndiceMethode, -1);
    EXPECT_EQ(t.Parametres, Octets{0xAA});
    EXPECT_EQ(t.DonneesAnnexes, (Octets{0xBB, 0xCC}));
}

TEST(TramesEchange, UneRequeteDeVingtHuitOctetsSansBlocsEstValide) {
    const TypeTrameRequete t = LireTrameRequete(Hexa(GuidOctets + " 05000000 00000000 00000000"));
    EXPECT_EQ(t.IndiceMethode, 5);
    EXPECT_TRUE(t.Parametres.empty());
    EXPECT_TRUE(t.DonneesAnnexes.empty());
}

TEST(TramesEchange, LesRequetesMalFormeesSontRefusees) {
    const std::string tete = GuidOctets + " 05000000 ";
    const std::vector<std::string> cas = {
        GuidOctets + " 05000000 00000000 000000",  // 27 bytes
        tete + "01000000 00000000",                // P one byte beyond
        tete + "01000000 00000000 AABB",           // one byte too many
        tete + "00000000 01000000",                // A one byte beyond
        tete + "FFFFFFFF 01000000 AA",             // P negative, sum right
        tete + "02000000 FFFFFFFF AA",             // A negative, sum right
        tete + "FFFFFF7F 02000080 AA",             // 32-bit sum wraps to 1
        "",
    };
    for (const std::string& c : cas)
        EXPECT_EQ(tests::MessageDe<EExceptionSerialisable>([&] { LireTrameRequete(Hexa(c)); }),
                  "La requête a un format incorrect.")
            << c;
}

TEST(TramesEchange, UneReponseAUnStatutEtUnBloc) {
    const Octets o = EcrireTrameReponse({1, Octets{0x41, 0x42}});
    EXPECT_EQ(o, Hexa("01 02000000 4142"));
    const TypeTrameReponse t = LireTrameReponse(o);
    EXPECT_TRUE(t.EstException());
    EXPECT_EQ(t.Donnees, (Octets{0x41, 0x42}));
    EXPECT_TRUE(LireTrameReponse(Hexa("07 00000000")).EstException());
    EXPECT_FALSE(LireTrameReponse(Hexa("00 00000000")).EstException());
}

// Written from the answer's bytes where they lie, the frame is the one the
// record gives, byte for byte: header, then the bytes read back unchanged.
TEST(TramesEchange, UneReponseEcriteDepuisSesOctetsEstCelleDeLEnregistrement) {
    Octets grand(3 * 1024 * 1024 + 7);
    for (std::size_t i = 0; i < grand.size(); ++i) grand[i] = static_cast<Octet>(i * 31 + 7);
    struct Cas {
        std::uint8_t Statut;
        Octets Donnees;
    };
    const std::vector<Cas> cas = {{0, {}}, {0, {0x41}}, {1, {0x00, 0xFF, 0x10}}, {0, grand}};
    for (const Cas& c : cas) {
        const Octets o = EcrireTrameReponse(c.Statut, c.Donnees);
        EXPECT_EQ(o, EcrireTrameReponse(TypeTrameReponse{c.Statut, c.Donnees})) << c.Donnees.size();
        ASSERT_EQ(o.size(), 5 + c.Donnees.size());
        EXPECT_EQ(o[0], c.Statut);
        const std::uint32_t longueur =
            o[1] | (o[2] << 8) | (o[3] << 16) | (static_cast<std::uint32_t>(o[4]) << 24);
        EXPECT_EQ(longueur, c.Donnees.size());
        const TypeTrameReponse t = LireTrameReponse(o);
        EXPECT_EQ(t.Statut, c.Statut);
        EXPECT_EQ(t.Donnees, c.Donnees);
    }
    // Part of a larger array: only those bytes, from where they lie.
    const std::span<const Octet> milieu = std::span<const Octet>(grand).subspan(1000, 300);
    const Octets o = EcrireTrameReponse(0, milieu);
    EXPECT_EQ(LireTrameReponse(o).Donnees, Octets(milieu.begin(), milieu.end()));
}

TEST(TramesEchange, LesDonneesEtSignauxDeCanalPortentLeurGuid) {
    const Octets d = EcrireTrameDonneesCanal({GuidEssai, Octets{0x99}});
    EXPECT_EQ(d, Hexa(GuidOctets + " 01000000 99"));
    EXPECT_EQ(LireTrameDonneesCanal(d).GuidCanal, GuidEssai);
    EXPECT_EQ(LireTrameDonneesCanal(d).Donnees, Octets{0x99});
    const Octets s = EcrireTrameSignalCanal(GuidEssai);
    EXPECT_EQ(s, Hexa(GuidOctets));
    EXPECT_EQ(LireTrameSignalCanal(s), GuidEssai);
}

TEST(TramesEchange, LesReponsesEtTramesDeCanalMalFormeesSontRefusees) {
    const std::vector<std::function<void()>> cas = {
        [] { LireTrameReponse(Hexa("00 000000")); },
        [] { LireTrameReponse(Hexa("00 02000000 41")); },
        [] { LireTrameReponse(Hexa("00 00000000 41")); },
        [] { LireTrameReponse(Hexa("00 FFFFFFFF")); },
        [] { LireTrameDonneesCanal(Hexa(GuidOctets + " 020000")); },
        [] { LireTrameDonneesCanal(Hexa(GuidOctets + " 02000000 99")); },
        [] { LireTrameDonneesCanal(Hexa(GuidOctets + " FFFFFFFF 99")); },
        [] { LireTrameSignalCanal(Hexa("0102030405060708090A0B0C0D0E0F")); },
        [] { LireTrameSignalCanal(Hexa("0102030405060708090A0B0C0D0E0F1011")); },
    };
    for (std::size_t i = 0; i < cas.size(); ++i)
        EXPECT_EQ(tests::MessageDe<EExceptionSerialisable>(cas[i]),
                  "La réponse a un format incorrect.")
            << i;
}

TEST(TramesEchange, LeMasqueDeSecuriteLaisseLesBitsDeTransport) {
    for (std::int32_t bit :
         {AUT_NOTIFICATION_CS, AUT_MODE_EXCLUSIF_PERMIS, AUT_RECU, AUT_SANS_REPONSE, AUT_RAPPEL})
        EXPECT_EQ(kMasqueSecuriteCommunication & static_cast<std::uint32_t>(bit), 0u) << bit;
    EXPECT_NE(kMasqueSecuriteCommunication & static_cast<std::uint32_t>(AUT_SANS_DONNEES_ANNEXES),
              0u);
}

}  // namespace
}  // namespace vx
