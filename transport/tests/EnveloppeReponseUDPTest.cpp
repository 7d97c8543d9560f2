#include <gtest/gtest.h>

#include <string>

#include "foundation/values/Mathematique.h"
#include "testing/ReglagesRestaures.h"
#include "transport/constantes/ConstantesProjet.h"
#include "transport/decouverte/EnveloppeReponseUDP.h"

namespace vx {
namespace {

// The reply of one byte 0x42 under the default mask:
// CRC-32 continued from 0xFFFFFFFF of 42 = 0x672DDF43, xor 0x6A09E667.
const Octets kReponse13 = {0x50, 'Z', 'e', 'p', 'h', 'c', 'o', 'm', 0x24, 0x39, 0x24, 0x0D, 0x42};

// Restores the mask at the end of a test that changes it.
class TMasqueTemporaire : public tests::TReglageTemporaire<std::uint32_t> {
public:
    explicit TMasqueTemporaire(std::uint32_t AMasque)
        : TReglageTemporaire(&DefinirMasqueReponseUDP, MasqueReponseUDP(), AMasque) {}
};

Octets Octet_(std::initializer_list<int> AOctets) {
    Octets o;
    for (int b : AOctets) o.push_back(static_cast<Octet>(b));
    return o;
}

TEST(EnveloppeReponseUDP, UneReponseDe13OctetsDonneUnOctet) {
    ASSERT_EQ(MasqueReponseUDP(), kMasqueReponseUDPParDefaut);
    EXPECT_EQ(DecapsulerReponseUDP(kReponse13), Octet_({0x42}));
    EXPECT_EQ(EncapsulerReponseUDP(Octet_({0x42})), kReponse13);
}

TEST(EnveloppeReponseUDP, ToutOctetChangeFaitRefuserLaReponse) {
    const Octets contenu = {'<', '?', 'x', 'm', 'l', ' ', 0, 0xFF, 0x80};
    const Octets reponse = EncapsulerReponseUDP(contenu);
    ASSERT_EQ(DecapsulerReponseUDP(reponse), contenu);
    for (std::size_t i = 0; i < reponse.size(); ++i) {
        for (Octet bit : {Octet{0x01}, Octet{0x80}}) {
            Octets altere = reponse;
            altere[i] ^= bit;
            EXPECT_TRUE(DecapsulerReponseUDP(altere).empty()) << "byte " << i;
        }
    }
    // The header of the stream channel frames is not a reply.
    Octets canal = kReponse13;
    canal[0] = 0xA0;
    EXPECT_TRUE(DecapsulerReponseUDP(canal).empty());
}

TEST(EnveloppeReponseUDP, TropCourtePourPorterUnContenu) {
    // A well-formed envelope of nothing is still refused.
    const Octets vide = EncapsulerReponseUDP({});
    ASSERT_EQ(vide.size(), 12u);
    EXPECT_TRUE(DecapsulerReponseUDP(vide).empty());
    for (std::size_t n = 0; n < kReponse13.size(); ++n)
        EXPECT_TRUE(DecapsulerReponseUDP(std::span(kReponse13).first(n)).empty()) << n;
    // Extra bytes are part of the payload, so the check fails.
    Octets plus = kReponse13;
    plus.push_back(0);
    EXPECT_TRUE(DecapsulerReponseUDP(plus).empty());
}

TEST(EnveloppeReponseUDP, LeMasqueEstUnReglage) {
    const Octets contenu(300, 0x5A);
    const Octets parDefaut = EncapsulerReponseUDP(contenu);
    // The check value is the CRC continued from 0xFFFFFFFF, xor the mask.
    const std::uint32_t crc = TMethodesMathematique::Crc32(contenu, 0xFFFFFFFFu);
    const std::uint32_t lu = parDefaut[8] | parDefaut[9] << 8 | parDefaut[10] << 16 |
                             static_cast<std::uint32_t>(parDefaut[11]) << 24;
    EXPECT_EQ(lu, crc ^ kMasqueReponseUDPParDefaut);

    TMasqueTemporaire masque(0x01020304);
    EXPECT_TRUE(DecapsulerReponseUDP(parDefaut).empty());
    const Octets autre = EncapsulerReponseUDP(contenu);
    EXPECT_EQ(DecapsulerReponseUDP(autre), contenu);
    EXPECT_EQ(autre[8] ^ parDefaut[8], 0x04 ^ (kMasqueReponseUDPParDefaut & 0xFF));
}

}  // namespace
}  // namespace vx
