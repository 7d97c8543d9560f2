#include <gtest/gtest.h>

#include <random>

#include "testing/ReglagesRestaures.h"
#include "transport/canaux/TrameFlux.h"
#include "transport/tests/SupportCanaux.h"

namespace vx {
namespace {

using tests::Motif;

// A frame written by hand: header word, then the 64-bit length word.
Octets Trame(std::uint64_t AMotLongueur, const Octets& AContenu, Octet APremier = 0xA0) {
    Octets t = {APremier, 'Z', 'e', 'p', 'h', 'c', 'o', 'm'};
    for (int i = 0; i < 8; ++i) t.push_back(static_cast<Octet>(AMotLongueur >> (8 * i)));
    t.insert(t.end(), AContenu.begin(), AContenu.end());
    return t;
}

std::uint64_t K() {
    return static_cast<std::uint64_t>(MultiplicateurLongueurCanal());
}

TEST(TrameFlux, UnMessageDeNOctetsPartEnNPlus16OctetsEnTeteEnPremier) {
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{70000}}) {
        const Octets contenu = Motif(n, 3);
        Octets trame = contenu;
        EncapsulerMessage(trame);
        EXPECT_EQ(trame, Trame(n * K(), contenu)) << n;
        EXPECT_EQ(TrameDe(contenu), trame) << n;
    }
}

TEST(TrameFlux, LeMessageEstRenduUneFoisQuelleQueSoitLaDecoupe) {
    const Octets contenu = Motif(300, 5);
    Octets trame = contenu;
    EncapsulerMessage(trame);
    // Every split into two reads, then random splits into many.
    std::vector<std::vector<std::size_t>> decoupes;
    for (std::size_t i = 0; i <= trame.size(); ++i) decoupes.push_back({i});
    std::mt19937 alea(17);
    for (int essai = 0; essai < 50; ++essai) {
        std::vector<std::size_t> coupes;
        for (int c = 0; c < 8; ++c) coupes.push_back(alea() % (trame.size() + 1));
        std::sort(coupes.begin(), coupes.end());
        decoupes.push_back(coupes);
    }
    for (const auto& coupes : decoupes) {
        Octets tampon;
        std::vector<Octets> recus;
        std::size_t debut = 0;
        auto lire = [&](std::size_t fin) {
            tampon.insert(tampon.end(), trame.begin() + debut, trame.begin() + fin);
            debut = fin;
            std::uint32_t lecture = 0;
            Octets message;
            bool incorrect = false;
            while (DecapsulerMessage(tampon, lecture, message, incorrect)) recus.push_back(message);
            EXPECT_FALSE(incorrect);
        };
        for (std::size_t c : coupes) lire(c);
        lire(trame.size());
        ASSERT_EQ(recus.size(), 1u);
        EXPECT_EQ(recus[0], contenu);
        EXPECT_TRUE(tampon.empty());
    }
}

TEST(TrameFlux, DeuxMessagesDansUneLectureSontRendusDansLOrdre) {
    Octets a = Motif(10, 1), b = Motif(20, 2);
    Octets ta = a, tb = b;
    EncapsulerMessage(ta);
    EncapsulerMessage(tb);
    Octets tampon = ta;
    tampon.insert(tampon.end(), tb.begin(), tb.end());
    tampon.push_back(0xA0);  // the start of a third
    std::uint32_t lecture = 0;
    Octets message;
    bool incorrect = false;
    ASSERT_TRUE(DecapsulerMessage(tampon, lecture, message, incorrect));
    EXPECT_EQ(message, a);
    EXPECT_EQ(lecture, kTailleLectureCanal);
    ASSERT_TRUE(DecapsulerMessage(tampon, lecture, message, incorrect));
    EXPECT_EQ(message, b);
    EXPECT_FALSE(DecapsulerMessage(tampon, lecture, message, incorrect));
    EXPECT_EQ(tampon, Octets{0xA0});
}

TEST(TrameFlux, UnMessageQuiFaitLEssentielDuTamponEstPrisSansCopie) {
    struct Cas {
        std::size_t Message;
        std::size_t Apres;  // bytes after the frame
        bool SansCopie;
    };
    const Cas cas[] = {
        {50000, 0, true}, {50000, 17, true}, {100, 116, true}, {100, 117, false}, {0, 40, false}};
    for (const Cas& c : cas) {
        const Octets contenu = Motif(c.Message, 9), apres = Motif(c.Apres, 4);
        Octets tampon = contenu;
        EncapsulerMessage(tampon);
        tampon.insert(tampon.end(), apres.begin(), apres.end());
        const Octet* stockage = tampon.data();
        std::size_t position = 0;
        std::uint32_t lecture = 0;
        Octets message;
        bool incorrect = true;
        ASSERT_TRUE(DecapsulerMessageDe(tampon, position, lecture, message, incorrect))
            << c.Message;
        EXPECT_FALSE(incorrect);
        EXPECT_EQ(message, contenu);
        EXPECT_EQ(lecture, kTailleLectureCanal);
        if (c.SansCopie) {
            EXPECT_EQ(message.data(), stockage) << c.Message << " " << c.Apres;
            EXPECT_EQ(position, 0u);
            EXPECT_EQ(tampon, apres);
        } else {
            EXPECT_EQ(position, c.Message + 16) << c.Message << " " << c.Apres;
            EXPECT_EQ(tampon.size(), c.Message + 16 + c.Apres);
        }
    }
    // A refused header is refused here too.
    Octets tampon = Motif(40, 1);
    EncapsulerMessage(tampon);
    tampon[0] = 0;
    std::size_t position = 0;
    std::uint32_t lecture = 0;
    Octets message;
    bool incorrect = false;
    EXPECT_FALSE(DecapsulerMessageDe(tampon, position, lecture, message, incorrect));
    EXPECT_TRUE(incorrect);
}

TEST(TrameFlux, SeizeOctetsAnnoncantZeroNeDonnentRienAvantUnOctetDePlus) {
    Octets tampon = Trame(0, {});
    std::uint32_t lecture = 123;
    Octets message = {1};
    bool incorrect = true;
    EXPECT_FALSE(DecapsulerMessage(tampon, lecture, message, incorrect));
    EXPECT_FALSE(incorrect);
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(lecture, 123u);
    tampon.push_back(0xA0);
    EXPECT_TRUE(DecapsulerMessage(tampon, lecture, message, incorrect));
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(tampon, Octets{0xA0});
}

TEST(TrameFlux, LaLectureSuivanteAttendCeQuiManqueArrondiA16Kio) {
    struct Cas {
        std::size_t Annonces;
        std::size_t Presents;  // frame bytes, header included
        std::uint32_t Lecture;
    };
    const Cas cas[] = {
        {40000, 10000, 32768},  // 30016 missing
        {40000, 17, 49152},     // 39999 missing
        {16384, 16, 0},         // header alone: nothing said yet
        {100, 50, 16384},
        {64u << 20, 100, kTailleLectureCanalMax},  // never more than 1 MiB at a time
    };
    for (const Cas& c : cas) {
        Octets tampon = Trame(c.Annonces * K(), Motif(c.Presents - 16, 1));
        std::uint32_t lecture = 0;
        Octets message;
        bool incorrect = false;
        EXPECT_FALSE(DecapsulerMessage(tampon, lecture, message, incorrect));
        EXPECT_FALSE(incorrect);
        EXPECT_EQ(lecture, c.Lecture) << c.Annonces << " " << c.Presents;
        EXPECT_EQ(tampon.size(), c.Presents);
    }
}

TEST(TrameFlux, UnEnTeteIncorrectEstRefuseAvantToutReservation) {
    const std::uint64_t k = K();
    struct Cas {
        const char* Nom;
        Octets Trame;
    };
    Octets magie = Trame(k, {1, 2});
    magie[4] = 'H';
    const Cas cas[] = {
        {"premier octet", Trame(k, {1, 2}, 0x50)},
        {"magie", magie},
        {"pas un multiple de K", Trame(k + 1, {1})},
        {"quotient negatif sur 32 bits", Trame(0x80000000ull * k, {1})},
        {"quotient au-dela de 32 bits", Trame((0x100000000ull + 1) * k, {1})},
        {"au-dela du plus grand message",
         Trame((std::uint64_t{TailleMessageCanalMax()} + 1) * k, {1})},
        {"mot negatif", Trame(~std::uint64_t{0} - 5, {1})},
    };
    for (const Cas& c : cas) {
        Octets tampon = c.Trame;
        std::uint32_t lecture = 7;
        Octets message;
        bool incorrect = false;
        EXPECT_FALSE(DecapsulerMessage(tampon, lecture, message, incorrect)) << c.Nom;
        EXPECT_TRUE(incorrect) << c.Nom;
        EXPECT_EQ(lecture, 7u) << c.Nom;
        EXPECT_EQ(tampon, c.Trame) << c.Nom;
    }
}

TEST(TrameFlux, LeMultiplicateurEstUnReglageCommunAuxDeuxBouts) {
    const std::int64_t ancien = MultiplicateurLongueurCanal();
    const auto multiplicateur = tests::ReglageTemporaire(&DefinirMultiplicateurLongueurCanal,
                                                         &MultiplicateurLongueurCanal, ancien);
    DefinirMultiplicateurLongueurCanal(0);  // refused
    DefinirMultiplicateurLongueurCanal(std::int64_t{1} << 31);
    EXPECT_EQ(MultiplicateurLongueurCanal(), ancien);
    DefinirMultiplicateurLongueurCanal(3);
    Octets trame = {9, 9};
    EncapsulerMessage(trame);
    EXPECT_EQ(trame[8], 6);
    DefinirMultiplicateurLongueurCanal(5);
    Octets tampon = trame;
    std::uint32_t lecture = 0;
    Octets message;
    bool incorrect = false;
    // 6 is no multiple of 5: the two ends disagree.
    EXPECT_FALSE(DecapsulerMessage(tampon, lecture, message, incorrect));
    EXPECT_TRUE(incorrect);
}

}  // namespace
}  // namespace vx
