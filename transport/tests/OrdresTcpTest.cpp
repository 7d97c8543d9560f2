/*
 * Checks the binary format of the TCP orders and the buffer that carries them. A packet is a
 * 13-byte header (version, signature, form, body length) followed by an order, compressed or not,
 * which has its own 21-byte header before its parameters. The tests build packets with
 * PaquetOrdre, or by hand when a field must be wrong, put the bytes in a TBufferDynamique and read
 * them back with LirePaquet. That call takes one complete packet, answers false when it has no
 * order to give, or empties the buffer and throws on malformed bytes. The last tests cover partial
 * socket writes and rereading from a saved position.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/octets/PetitBoutiste.h"
#include "testing/ReglagesRestaures.h"
#include "transport/tcp/BufferDynamique.h"
#include "transport/tcp/OrdresTcp.h"
#include "transport/tests/SupportCanaux.h"

namespace vx {
namespace {

using tests::Motif;

// Eight bytes that open both the packet and the order inside it: the version, then seven letters
// of signature.
const Octets kEnTete = {5, 'Z', 'e', 'p', 'h', 'c', 'o', 'm'};

// The output is limited to 1 MiB. uncompress replaces taille with the real size, and the buffer is
// then cut to it.
Octets Inflater(const Octets& ACorps) {
    Octets sortie(1 << 20);
    uLongf taille = static_cast<uLongf>(sortie.size());
    EXPECT_EQ(uncompress(sortie.data(), &taille, ACorps.data(), static_cast<uLong>(ACorps.size())),
              Z_OK);
    sortie.resize(taille);
    return sortie;
}

// Takes the pieces by value because PaquetOrdre empties the vector it is given.
Octets Paquet(std::int32_t AIdent, std::uint32_t AOrdre, std::vector<Octets> APieces = {}) {
    return OrdresTcp::PaquetOrdre(AIdent, AOrdre, APieces);
}

// A packet header written by hand around any body.
Octets PaquetBrut(std::uint8_t AForme, std::uint32_t ALongueur, const Octets& ACorps) {
    // ALongueur is written as given, even if it disagrees with ACorps, so that tests can announce
    // false lengths.
    Octets p = kEnTete;
    p.push_back(AForme);
    // Lowest byte first: 0x1F400001 is written 01 00 40 1F.
    for (int i = 0; i < 4; ++i) p.push_back(static_cast<Octet>(ALongueur >> (8 * i)));
    p.insert(p.end(), ACorps.begin(), ACorps.end());
    return p;
}

// An order written by hand, uncompressed.
Octets OrdreBrut(std::uint8_t AVersion, std::uint8_t AGenre, std::uint32_t AOrdre,
                 std::uint32_t ALongueurAnnoncee, const Octets& AParametres) {
    // Offsets in the result: version 0, signature 1 to 7, kind 8, order 9, connection 13,
    // announced length 17, parameters from 21. The connection is 7 unless a test overwrites it.
    Octets o = kEnTete;
    o[0] = AVersion;
    o.push_back(AGenre);
    Octet champs[12];
    PetitBoutiste::Ecrire32(champs, AOrdre);
    PetitBoutiste::Ecrire32(champs + 4, 7);
    PetitBoutiste::Ecrire32(champs + 8, ALongueurAnnoncee);
    o.insert(o.end(), champs, champs + 12);
    o.insert(o.end(), AParametres.begin(), AParametres.end());
    return o;
}

// Returns the message of the format exception, or "(rien)" when none is thrown, whether or not an
// order was read. The caller owns the buffer so that it can look at what is left afterwards.
String MessageLecture(const Octets& AOctets, TBufferDynamique& ABuffer) {
    ABuffer.Put(AOctets.data(), AOctets.size());
    TypeOrdreTcp ordre;
    try {
        OrdresTcp::LirePaquet(ABuffer, u"canal", ordre);
    } catch (const EMauvaisFormatEchangeDonneesException& e) {
        EXPECT_EQ(e.NomCanal(), u"canal");
        return e.Message();
    }
    return u"(rien)";
}

TEST(OrdresTcp, UnHeartbeatEstLEnTeteVersion5PuisLeZlibDeLOrdreDe21Octets) {
    const Octets p = Paquet(42, ORDRE_HEARTBEAT);
    ASSERT_GT(p.size(), kTailleEnTetePaquetTcp);
    EXPECT_EQ(Octets(p.begin(), p.begin() + 8), kEnTete);
    // Form 1 marks a zlib body; the packets written by hand with form 0 carry the order as it is.
    EXPECT_EQ(p[8], 1);
    // The length at offset 9 counts the body only, without the 13 bytes of the packet header.
    const std::uint32_t l = PetitBoutiste::Lire32(p.data() + 9);
    EXPECT_EQ(p.size(), kTailleEnTetePaquetTcp + l);
    Octets attendu = OrdreBrut(5, 1, ORDRE_HEARTBEAT, 0, {});
    // Replaces the connection number 7 written by OrdreBrut with the 42 given to Paquet.
    PetitBoutiste::Ecrire32(attendu.data() + 13, 42);
    ASSERT_EQ(attendu.size(), 21u);
    // Compared after inflating, because the exact compressed bytes are zlib's choice and not part
    // of the format.
    EXPECT_EQ(Inflater(Octets(p.begin() + 13, p.end())), attendu);
}

TEST(OrdresTcp, UnPaquetDecoupeNEstPrisQuUneFoisComplet) {
    const Octets p = Paquet(3, CM_ENVOYER_HOST, {Motif(5000, 1)});
    TBufferDynamique buffer;
    TypeOrdreTcp ordre;
    // Feeds all but the last byte, one at a time. After each incomplete attempt the buffer must
    // still hold i + 1 bytes, so LirePaquet has to give back whatever it read of the header.
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        buffer.Put(&p[i], 1);
        ASSERT_FALSE(OrdresTcp::LirePaquet(buffer, u"c", ordre)) << i;
        ASSERT_EQ(buffer.GetSize(), i + 1);
    }
    buffer.Put(&p.back(), 1);
    ASSERT_TRUE(OrdresTcp::LirePaquet(buffer, u"c", ordre));
    EXPECT_EQ(ordre.OrdreId, CM_ENVOYER_HOST);
    EXPECT_EQ(ordre.IdentConnexion, 3);
    EXPECT_EQ(ordre.Parametres, Motif(5000, 1));
    EXPECT_TRUE(buffer.EstVide());
}

TEST(OrdresTcp, DeuxPaquetsDansUneLectureSontTousDeuxPris) {
    Octets deux = Paquet(1, ORDRE_HEARTBEAT);
    const Octets second = Paquet(2, CM_ENVOYER_IDENT_CONNEXION, {Motif(16, 2)});
    deux.insert(deux.end(), second.begin(), second.end());
    TBufferDynamique buffer;
    buffer.Put(deux.data(), deux.size());
    TypeOrdreTcp ordre;
    // The first read must stop at the end of its own packet and leave the second whole.
    ASSERT_TRUE(OrdresTcp::LirePaquet(buffer, u"c", ordre));
    EXPECT_EQ(ordre.IdentConnexion, 1);
    ASSERT_TRUE(OrdresTcp::LirePaquet(buffer, u"c", ordre));
    EXPECT_EQ(ordre.OrdreId, CM_ENVOYER_IDENT_CONNEXION);
    EXPECT_EQ(ordre.Parametres, Motif(16, 2));
    EXPECT_FALSE(OrdresTcp::LirePaquet(buffer, u"c", ordre));
}

TEST(OrdresTcp, LesOctetsHorsFormatViderLeBufferAvecLeMessageDeLaFaute) {
    Octets mauvaiseSignature = Paquet(1, 0);
    mauvaiseSignature[3] = 'X';
    Octets zlibCorrompu = Paquet(1, CM_ENVOYER_HOST, {Motif(200, 3)});
    // Byte 20 lies 7 bytes into the body, so the packet header stays valid and only the compressed
    // data is damaged.
    zlibCorrompu[20] ^= 0x55;
    // Each case breaks one rule. Two bytes are enough to refuse version 4, and a bad length is
    // refused without waiting for its body. The signature is shown last byte first with the
    // version as 00, so 6D6F636858655A00 reads m, o, c, h, X, e, Z. The length 23 is a 21-byte
    // header plus the 2 parameters present, where the order announces 3.
    const struct {
        const char* Cas;
        Octets Octets_;
        String Message;
    } cas[] = {
        {"version 4", Octets{4, 'Z'}, u"Version 4 non supportée"},
        {"signature", mauvaiseSignature, u"Signature inconnue \"6D6F636858655A00\""},
        {"longueur au-dela du maximum", PaquetBrut(1, 0x1F400001, {}),
         u"Exception (Taille erronée !) pendant le décodage de l'ordre"},
        {"longueur negative", PaquetBrut(0, 0xFFFFFFFF, {}),
         u"Exception (Taille erronée !) pendant le décodage de l'ordre"},
        {"parametres annonces au-dela des octets", PaquetBrut(0, 23, OrdreBrut(5, 1, 6, 3, {1, 2})),
         u"Exception (Mauvais format de paquet) pendant le décodage de l'ordre"},
        {"en-tete interieur d'une autre version", PaquetBrut(0, 21, OrdreBrut(4, 1, 6, 0, {})),
         u"Exception (Mauvais format de paquet) pendant le décodage de l'ordre"},
        {"genre inconnu", PaquetBrut(0, 21, OrdreBrut(5, 2, 6, 0, {})),
         u"Exception (Mauvais format de paquet) pendant le décodage de l'ordre"},
        {"zlib corrompu", zlibCorrompu,
         u"Exception (Données compressées invalides) pendant le décodage de l'ordre"},
    };
    for (const auto& c : cas) {
        // A new buffer for each case, so the check that it was emptied concerns that fault alone.
        TBufferDynamique buffer;
        EXPECT_EQ(MessageLecture(c.Octets_, buffer), c.Message) << c.Cas;
        EXPECT_TRUE(buffer.EstVide()) << c.Cas;
    }
}

TEST(OrdresTcp, UnCorpsQuiSeDecompresseAuDelaDuPlafondEstRefuse) {
    // Lowers the cap to 4096 bytes for this test and puts the former value back when it ends.
    tests::TReglageTemporaire<std::uint32_t> plafond(DefinirTailleOrdreTcpMax, TailleOrdreTcpMax(),
                                                     4096);
    TBufferDynamique buffer;
    // 10 KiB of zeros compress to a few dozen bytes.
    EXPECT_EQ(MessageLecture(Paquet(1, CM_ENVOYER_HOST, {Octets(10000, 0)}), buffer),
              u"Exception (Ordre trop volumineux une fois décompressé) pendant le décodage de "
              u"l'ordre");
    EXPECT_TRUE(buffer.EstVide());
    // Just under the cap is taken.
    TypeOrdreTcp ordre;
    // The cap applies to the whole inflated order, header included. These parameters bring it to
    // exactly 4096 bytes, so the limit itself is accepted.
    const Octets p = Paquet(1, CM_ENVOYER_HOST, {Octets(4096 - kTailleEnTeteOrdreTcp, 0)});
    buffer.Put(p.data(), p.size());
    EXPECT_TRUE(OrdresTcp::LirePaquet(buffer, u"c", ordre));
}

TEST(OrdresTcp, UnOrdreReseauArriveSousEnTetePuisDonneesSansCompression) {
    const Octets donnees = Motif(300, 4);
    // The pieces are listed back to front: PaquetOrdre writes the last one first, which puts the
    // sub-header ahead of the data.
    std::vector<Octets> pieces = {donnees, OrdresTcp::SousEnTeteOrdreReseau(9, 0x410, 300)};
    const Octets p = OrdresTcp::PaquetOrdre(9, CM_ENVOYER_OrdreReseau, pieces);
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(p[8], kGenreOrdreReseau);
    // The body starts at byte 13 and is not compressed, so the order's own kind can be read
    // directly at offset 8 inside it.
    EXPECT_EQ(p[13 + 8], kGenreOrdreReseau);
    TBufferDynamique buffer;
    buffer.Put(p.data(), p.size());
    TypeOrdreTcp ordre;
    ASSERT_TRUE(OrdresTcp::LirePaquet(buffer, u"c", ordre));
    // The sub-header takes 14 bytes and the data 300.
    ASSERT_EQ(ordre.Parametres.size(), 14u + 300u);
    EXPECT_EQ(ordre.Parametres[0], 5);
    TypeIdentConnexion ident = 0;
    std::int32_t autorisations = 0;
    std::span<const Octet> lues;
    ASSERT_TRUE(OrdresTcp::LireOrdreReseau(ordre.Parametres, ident, autorisations, lues));
    EXPECT_EQ(ident, 9);
    EXPECT_EQ(autorisations, 0x410);
    EXPECT_EQ(Octets(lues.begin(), lues.end()), donnees);
}

TEST(OrdresTcp, UnSousEnTeteQuiAnnoncePlusQueLesOctetsPresentsEstRefuse) {
    // Announces 11 bytes of data while only 10 follow; adding the missing one further down makes
    // the same parameters valid.
    Octets parametres = OrdresTcp::SousEnTeteOrdreReseau(1, 0, 11);
    parametres.resize(parametres.size() + 10);
    TypeIdentConnexion ident = 0;
    std::int32_t autorisations = 0;
    std::span<const Octet> donnees;
    EXPECT_FALSE(OrdresTcp::LireOrdreReseau(parametres, ident, autorisations, donnees));
    Octets negatif = OrdresTcp::SousEnTeteOrdreReseau(1, 0, 0xFFFFFFFF);
    EXPECT_FALSE(OrdresTcp::LireOrdreReseau(negatif, ident, autorisations, donnees));
    // One byte short of the 14-byte sub-header, so there is nothing complete to read.
    EXPECT_FALSE(OrdresTcp::LireOrdreReseau(Octets(13, 0), ident, autorisations, donnees));
    parametres.resize(parametres.size() + 1);
    EXPECT_TRUE(OrdresTcp::LireOrdreReseau(parametres, ident, autorisations, donnees));
    EXPECT_EQ(donnees.size(), 11u);
}

TEST(OrdresTcp, UnOrdreReseauDUnAutreGenreEstIgnoreEtConsomme) {
    // A well-formed order of kind 1 whose number calls for the network kind. It is dropped without
    // an exception, so false from LirePaquet doesn't always mean that more bytes are awaited.
    const Octets p = PaquetBrut(0, 21, OrdreBrut(5, 1, CM_ENVOYER_OrdreReseau, 0, {}));
    TBufferDynamique buffer;
    buffer.Put(p.data(), p.size());
    TypeOrdreTcp ordre;
    EXPECT_FALSE(OrdresTcp::LirePaquet(buffer, u"c", ordre));
    EXPECT_TRUE(buffer.EstVide());
}

// A socket whose send buffer has room for a given number of bytes.
class TSocketLente : public ISocketOctets {
public:
    explicit TSocketLente(int APlace) : FPlace(APlace) {}
    int ReceiveLength() override { return 0; }
    int ReceiveBuf(void*, int) override { return -1; }
    // Records the size asked for, then accepts only what FPlace still allows, like a socket whose
    // send buffer is filling up. With no room left it returns 0.
    int SendBuf(const void* ATampon, int ATaille) override {
        Tailles.push_back(ATaille);
        const int n = std::min(ATaille, FPlace);
        FPlace -= n;
        const auto* p = static_cast<const Octet*>(ATampon);
        Envoyes.insert(Envoyes.end(), p, p + n);
        return n;
    }
    Octets Envoyes;
    std::vector<int> Tailles;
    int FPlace;
};

TEST(BufferDynamique, LesEnvoisPartentParTranchesEtLeResteAttendDansLOrdre) {
    TBufferDynamique buffer;
    const Octets a = Motif(3000, 5);
    const Octets b = Motif(700, 6);
    buffer.Put(a.data(), a.size());
    buffer.Put(b.data(), b.size());
    // Of the 3700 bytes queued, two slices of 1024 pass and the third gets only 452, which makes
    // 2500 and leaves 1200 waiting.
    TSocketLente socket(2500);
    // A partial write is not a failure: the call still answers true.
    EXPECT_TRUE(buffer.EcrireSocket(socket));
    for (int t : socket.Tailles) EXPECT_LE(t, 1024);
    // The third slice was taken only in part: the loop stopped there.
    EXPECT_EQ(socket.Envoyes.size(), 2500u);
    EXPECT_EQ(socket.Tailles.size(), 3u);
    EXPECT_EQ(buffer.GetSize(), 1200u);
    // With room again, the rest must leave in its first order, without repeating or losing a byte
    // where the third slice was cut.
    socket.FPlace = 1 << 20;
    EXPECT_TRUE(buffer.EcrireSocket(socket));
    Octets tout = a;
    tout.insert(tout.end(), b.begin(), b.end());
    EXPECT_EQ(socket.Envoyes, tout);
    EXPECT_TRUE(buffer.EstVide());
}

TEST(BufferDynamique, RestaurerRendLesOctetsLusDepuisLaSauvegarde) {
    TBufferDynamique buffer;
    const Octets a = Motif(10, 7);
    // Two separate puts, so that the read of 7 bytes below crosses the boundary between them.
    buffer.Put(a.data(), 4);
    buffer.Put(a.data() + 4, 6);
    Octet lus[10];
    buffer.Sauver();
    ASSERT_TRUE(buffer.Get(lus, 7));
    // Only 3 bytes remain after the first 7, so a request for 4 is refused.
    EXPECT_FALSE(buffer.Get(lus, 4));
    // Goes back to the point marked by Sauver, and all 10 bytes can be read again.
    buffer.Restaurer();
    EXPECT_EQ(buffer.GetSize(), 10u);
    ASSERT_TRUE(buffer.Get(lus, 10));
    EXPECT_EQ(Octets(lus, lus + 10), a);
    buffer.ReInitSauvegarde();
    EXPECT_TRUE(buffer.EstVide());
}

}  // namespace
}  // namespace vx
