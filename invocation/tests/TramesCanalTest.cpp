// Channel frames, versions 14 and 3: what goes on the wire and what a
// reader refuses.

#include <gtest/gtest.h>

#include <functional>

#include "foundation/core/Exception.h"
#include "invocation/communication/TramesCanal.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"

namespace vx {
namespace {

String MessageDe(const std::function<void()>& AAppel) {
    try {
        AAppel();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"";
}

const TGUID kSource = Guid("{11111111-2222-3333-4455-66778899AABB}");
const TGUID kDestination = Guid("{CCDDEEFF-0011-2233-4455-66778899AABB}");

TEST(TramesCanalTest, UneTrame14PorteSonEnTeteEtSonBlocEtSeRelit) {
    const Octets bloc = EcrireBlocCanal({1, 2, 3}, kSource, kDestination);
    ASSERT_EQ(bloc.size(), 3u + 32u);
    EXPECT_EQ(bloc[3], 0x11);  // Data1 little-endian
    EXPECT_EQ(bloc[3 + 16], 0xFF);
    const Octets trame = EcrireTrameCanal({kVersionTrameCanal, 0x104, 77, 0, bloc});
    const Octets enTete = {14, 0, 0, 0, 0x04, 0x01, 0, 0, 77, 0, 0, 0, 35, 0, 0, 0};
    EXPECT_EQ(Octets(trame.begin(), trame.begin() + 16), enTete);

    const TypeTrameCanal lue = LireTrameCanal(trame, kVersionTrameCanal);
    EXPECT_EQ(lue.Autorisations, 0x104);
    EXPECT_EQ(lue.Numero, 77u);
    Octets payload;
    TGUID source, destination;
    LireBlocCanal(lue.Bloc, payload, source, destination);
    EXPECT_EQ(payload, (Octets{1, 2, 3}));
    EXPECT_EQ(source, kSource);
    EXPECT_EQ(destination, kDestination);
}

TEST(TramesCanalTest, UneTrame14FaiteEtLueSurPlaceEstCelleDesBlocsCopies) {
    const PChiffreur chiffreur = CreerChiffreurAESParDefaut();
    for (const std::size_t taille : {0u, 1u, 15u, 16u, 100u, 70000u}) {
        SCOPED_TRACE(taille);
        Octets payload(taille);
        for (std::size_t i = 0; i < taille; ++i) payload[i] = static_cast<Octet>(i * 3 + 1);
        Octets trame = PreparerTrameCanal(0x104, 77, payload, kSource, kDestination);
        chiffreur->ChiffrerSurPlace(trame, TailleEnTeteTrameCanal(kVersionTrameCanal));
        FinirTrameCanal(trame);
        const Octets attendue = EcrireTrameCanal(
            {kVersionTrameCanal, 0x104, 77, 0,
             chiffreur->Chiffrer(EcrireBlocCanal(payload, kSource, kDestination))});
        EXPECT_EQ(trame, attendue);

        const TypeTrameCanal enTete = LireEnTeteTrameCanal(trame, kVersionTrameCanal);
        EXPECT_EQ(enTete.Autorisations, 0x104);
        EXPECT_EQ(enTete.Numero, 77u);
        EXPECT_TRUE(enTete.Bloc.empty());
        std::size_t clair = 0;
        ASSERT_TRUE(chiffreur->EssayerDechiffrerSurPlace(trame, 16, clair));
        TGUID source, destination;
        ExtrairePayloadCanal(trame, 16, clair, source, destination);
        EXPECT_EQ(trame, payload);
        EXPECT_EQ(source, kSource);
        EXPECT_EQ(destination, kDestination);
    }
    // A clear block without its two GUIDs.
    Octets court(16 + 31, 0);
    TGUID s, d;
    EXPECT_EQ(MessageDe([&] { ExtrairePayloadCanal(court, 16, 31, s, d); }),
              ChargerChaineRessource(InterlocuteurServiceCommunication_RS_FormatIncorrect));
}

TEST(TramesCanalTest, LesTramesMalFormeesSontRefusees) {
    const String incorrect =
        ChargerChaineRessource(InterlocuteurServiceCommunication_RS_FormatIncorrect);
    Octets bonne14 = EcrireTrameCanal({kVersionTrameCanal, 0, 1, 0, Octets(40, 7)});
    Octets bonne3 = EcrireTrameCanal({kVersionTrameCanalAncienne, 0, 1, 0, Octets(40, 7)});
    Octets longueurEnorme = bonne14;
    longueurEnorme[12] = longueurEnorme[13] = longueurEnorme[14] = longueurEnorme[15] = 0xFF;
    struct Cas {
        const char* Nom;
        Octets Trame;
        std::int32_t Version;
    };
    const std::vector<Cas> cas = {
        {"15 octets", Octets(bonne14.begin(), bonne14.begin() + 15), kVersionTrameCanal},
        {"3 octets", Octets{14, 0, 0}, kVersionTrameCanal},
        {"autre version", bonne3, kVersionTrameCanal},
        {"version 14 sur un canal ancien", bonne14, kVersionTrameCanalAncienne},
        {"un octet de trop",
         [&] {
             Octets t = bonne14;
             t.push_back(0);
             return t;
         }(),
         kVersionTrameCanal},
        {"un octet de moins", Octets(bonne14.begin(), bonne14.end() - 1), kVersionTrameCanal},
        {"longueur pres de 2^32", longueurEnorme, kVersionTrameCanal},
        {"ancienne de 35 octets", Octets(bonne3.begin(), bonne3.begin() + 35),
         kVersionTrameCanalAncienne},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(MessageDe([&] { LireTrameCanal(c.Trame, c.Version); }), incorrect);
        EXPECT_EQ(MessageDe([&] { LireEnTeteTrameCanal(c.Trame, c.Version); }), incorrect);
    }
    // A deciphered block without its two GUIDs.
    Octets payload;
    TGUID s, d;
    EXPECT_EQ(MessageDe([&] { LireBlocCanal(Octets(31, 0), payload, s, d); }), incorrect);
    EXPECT_NO_THROW(LireTrameCanal(bonne14, kVersionTrameCanal));
    EXPECT_NO_THROW(LireTrameCanal(bonne3, kVersionTrameCanalAncienne));
}

TEST(TramesCanalTest, LaTrameAnciennePorteSesEtiquettesEtSesBlocsReordonnes) {
    const Octets requete = EcrireBlocRequeteAncien({9, 8});
    const Octets etiquetteRequete = {0xEA, 0xCA, 0x76, 0x17, 0xFE, 0xEA, 0xE1, 0x41,
                                     0xB0, 0x8C, 0x06, 0x74, 0x13, 0xC0, 0x36, 0x08};
    EXPECT_EQ(Octets(requete.begin(), requete.begin() + 16), etiquetteRequete);
    EXPECT_EQ(LireBlocRequeteAncien(requete), (Octets{9, 8}));

    const Octets trame = EcrireTrameCanal({kVersionTrameCanalAncienne, 4, 5, 1, requete});
    const Octets etiquetteMessage = {0x09, 0x2E, 0xDC, 0x7A, 0x0C, 0x73, 0x63, 0x49,
                                     0x8A, 0x5E, 0x92, 0xA1, 0xC1, 0xD7, 0x5F, 0xB8};
    EXPECT_EQ(Octets(trame.begin() + 20, trame.begin() + 36), etiquetteMessage);
    EXPECT_EQ(trame[16], 1);
    EXPECT_EQ(LireTrameCanal(trame, kVersionTrameCanalAncienne).Genre, 1);

    // Response payload [status][L][data] travels as [L][status][3 bytes][data].
    const Octets reponse = {0x01, 2, 0, 0, 0, 0xAA, 0xBB};
    const Octets bloc = EcrireBlocReponseAncien(reponse);
    EXPECT_EQ(bloc, (Octets{2, 0, 0, 0, 0x01, 0, 0, 0, 0xAA, 0xBB}));
    EXPECT_EQ(LireBlocReponseAncien(bloc), reponse);
    EXPECT_THROW(EcrireBlocReponseAncien({1, 2, 3, 4}), Exception);
    EXPECT_THROW(LireBlocReponseAncien({1, 2, 3, 4}), Exception);
    EXPECT_THROW(LireBlocRequeteAncien(Octets(15, 0)), Exception);
}

}  // namespace
}  // namespace vx
