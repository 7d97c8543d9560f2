// Routing information as peers of two processes exchange it: the exact
// bytes, and the messages that cannot be read.

#include <gtest/gtest.h>

#include "invocation/routage/InfoConnectesPortable.h"
#include "testing/OctetsHexa.h"
#include "testing/VerificationExceptions.h"

namespace vx {
namespace {

using tests::Hexa;

const TGUID G1 = Guid("{01020304-0506-0708-090A-0B0C0D0E0F10}");
const TGUID G2 = Guid("{11121314-1516-1718-191A-1B1C1D1E1F20}");
const std::string G1Octets = "04030201 0605 0807 090A0B0C0D0E0F10 ";
const std::string G2Octets = "14131211 1615 1817 191A1B1C1D1E1F20 ";
const std::string Vide = "00000000 0000 0000 0000000000000000 ";
const String FormatIncorrect = u"Les informations de routage ont un format incorrect";

TypeInfoInterlocuteursConnectesPortableEtDeclarant Exemple() {
    TypeInfoInterlocuteurConnectePortable e;
    e.Identifiant = G2;
    e.IdCible = G2;
    e.IdInterlocuteurOrig = G1;
    e.IdInterlocuteurDeclarant = G1;
    e.Fonctions = 0x400;
    e.InfoProtection = {0xAB};
    e.InfoItineraire = {{u"A", true, G1, nullptr}, {u"é", false, TGUID{}, nullptr}};
    return {G1, {e}};
}

const std::string ExempleOctets = "02000000 " + G1Octets + "01000000 " + G2Octets + G2Octets +
                                  G1Octets + G1Octets + "00040000 01000000 AB " + Vide +
                                  "02000000 01000000 41 01 " + G1Octets + "02000000 C3A9 00";

TEST(InfoRoutage, UnMessageSEcritVersionDeclarantEntreesEtEtapes) {
    EXPECT_EQ(Exemple().Serialiser(), Hexa(ExempleOctets));
}

TEST(InfoRoutage, UnMessageSeRelitTelQuel) {
    const auto lu =
        TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(Hexa(ExempleOctets));
    EXPECT_EQ(lu.IdInterlocuteurDeclarant, G1);
    ASSERT_EQ(lu.InfoConnectes.size(), 1u);
    const TypeInfoInterlocuteurConnectePortable& e = lu.InfoConnectes[0];
    EXPECT_EQ(e.Identifiant, G2);
    EXPECT_EQ(e.IdInterlocuteurOrig, G1);
    EXPECT_EQ(e.Fonctions, 0x400);
    EXPECT_EQ(e.InfoProtection, Octets{0xAB});
    ASSERT_EQ(e.InfoItineraire.size(), 2u);
    EXPECT_EQ(e.InfoItineraire[0].Nom, u"A");
    EXPECT_TRUE(e.InfoItineraire[0].EstInterlocuteur);
    EXPECT_EQ(e.InfoItineraire[0].IDInterlocuteur, G1);
    EXPECT_EQ(e.InfoItineraire[1].Nom, u"é");
    EXPECT_FALSE(e.InfoItineraire[1].EstInterlocuteur);
}

TEST(InfoRoutage, UneVersionAutreQueDeuxOuDesNombresTropGrandsSontRefuses) {
    const std::string vide = G1Octets + "00000000";
    for (const std::string& octets : {
             "01000000 " + vide,                   // version 1
             "03000000 " + vide,                   // version 3
             "02000000 " + G1Octets + "64000000",  // 100 entries in 24 bytes
             "02000000 " + G1Octets + "FFFFFFFF",  // a negative count
             // one entry announcing more steps than the message has bytes
             "02000000 " + G1Octets + "01000000 " + G2Octets + G2Octets + G1Octets + G1Octets +
                 "00000000 00000000 " + Vide + "FFFFFF7F",
         }) {
        SCOPED_TRACE(octets);
        tests::AttendreErreur<EExceptionMauvaisFormatInfoRoutage>(
            [&] { TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(Hexa(octets)); },
            FormatIncorrect);
    }
}

TEST(InfoRoutage, UnMessageTronqueEstRefuseSansRienLireAuDela) {
    const Octets entier = Hexa(ExempleOctets);
    for (std::size_t taille = 0; taille < entier.size(); ++taille) {
        SCOPED_TRACE(taille);
        const Octets tronque(entier.begin(), entier.begin() + static_cast<std::ptrdiff_t>(taille));
        EXPECT_THROW(TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(tronque),
                     Exception);
    }
}

}  // namespace
}  // namespace vx
