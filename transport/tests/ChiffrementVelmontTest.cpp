// The own cipher, its generator, and the control digest.

#include <gtest/gtest.h>

#include "foundation/objects/ClasseFinalisable.h"
#include "platform/hachage/Empreinte.h"
#include "testing/ReglagesRestaures.h"
#include "transport/chiffrement/ChiffrementVelmont.h"
#include "transport/chiffrement/NombreAleatoire.h"
#include "transport/constantes/ConstantesChiffrement.h"
#include "transport/hachage/EmpreinteControle.h"
#include "transport/tests/OutilsChiffrement.h"

namespace vx {
namespace {

using namespace essai;
namespace CV = ChiffrementVelmont;

// One message for each kind of bad value, whether its length or its padding is wrong.
const String kErreurDechiffrement = U8("Erreur de déchiffrement.");

class ChiffrementVelmont_ : public tests::TestReglagesRestaures {
protected:
    // gtest builds a new fixture for each test, so this finalisation runs after every one of them.
    ~ChiffrementVelmont_() override { TClasseFinalisable::FinaliserTout(cfFinalisationThread); }
    // Changes the generator's constants through Regler, which is given the getter along with the
    // setter and so can read the value in force before the change.
    void Graines(const TypeGrainesChiffrement& AGraines) {
        Regler(&DefinirGrainesChiffrement, &GrainesChiffrement, AGraines);
    }
};

// Keystreams computed apart from this code, from the generator's
// definition: 8 zero bytes enciphered with the seed 01 02 03 04.
TEST_F(ChiffrementVelmont_, FluxDeCleDuGenerateur) {
    const Octets graine = {1, 2, 3, 4};
    struct Cas {
        TypeGrainesChiffrement Constantes;
        const char* Attendu;
    };
    // Both cases use the same seed, so the difference between the two streams comes from the
    // constants alone.
    for (const Cas& c : {Cas{kGrainesChiffrementParDefaut, "2B EC F3 C5 E2 A8 6A 2F"},
                         Cas{{1, 2, 3, 4}, "12 30 73 A0 0A 19 67 64"}}) {
        Graines(c.Constantes);
        // Filled with 0xFF so that a byte left unwritten would show.
        Octets sortie(8, 0xFF);
        // Enciphering zeros lays the keystream bare. The temporary buffer lives until the call
        // returns, so its pointer stays valid throughout.
        CV::ChiffrerTampon(Octets(8, 0).data(), sortie.data(), 8, graine.data(), graine.size());
        EXPECT_EQ(sortie, Hexa(c.Attendu));
    }
}

TEST_F(ChiffrementVelmont_, LeTamponSeDechiffreEnLeRechiffrantSurPlace) {
    const Octets graine = {9, 8, 7, 6};
    // The text is exactly 32 bytes long; an odd length would be refused.
    Octets donnees = Ascii("Quelques octets en clair, 32 oct");
    const Octets clair = donnees;
    // Source and destination are the same buffer, which the function must allow. A second pass
    // with the same seed brings the clear bytes back, so one function serves both ways.
    CV::ChiffrerTampon(donnees.data(), donnees.data(), donnees.size(), graine.data(),
                       graine.size());
    EXPECT_NE(donnees, clair);
    CV::ChiffrerTampon(donnees.data(), donnees.data(), donnees.size(), graine.data(),
                       graine.size());
    EXPECT_EQ(donnees, clair);
}

TEST_F(ChiffrementVelmont_, UneTailleImpaireEstRefuseeSansRienEcrire) {
    const Octets source(7, 1), graine = {1, 2, 3, 4};
    Octets destination(7, 0xAA);
    AttendreErreur<ERangeError>(
        [&] { CV::ChiffrerTampon(source.data(), destination.data(), 7, graine.data(), 4); },
        U8("La mémoire tampon de chiffrement doit être de taille paire"));
    // The size is checked before the first write: all seven bytes still hold their filling.
    EXPECT_EQ(destination, Octets(7, 0xAA));
}

// The size is 4 bytes of seed plus the content padded to whole blocks of 16, with at least one
// byte of padding. So 15 bytes give 4 + 16 = 20, while 16 bytes need a further block and give 4 +
// 32 = 36.
TEST_F(ChiffrementVelmont_, TaillesEtAllersRetours) {
    for (auto [clair, chiffre] :
         {std::pair{0, 20}, {1, 20}, {15, 20}, {16, 36}, {31, 36}, {32, 52}}) {
        Octets donnees(static_cast<std::size_t>(clair));
        // The values run from 255 down to 224 at most, so no clear byte can be mistaken for a
        // padding count of 1 to 16.
        for (std::size_t i = 0; i < donnees.size(); ++i) donnees[i] = static_cast<Octet>(255 - i);
        const Octets e = CV::ChiffrerOctets(donnees);
        EXPECT_EQ(e.size(), static_cast<std::size_t>(chiffre)) << clair;
        EXPECT_EQ(CV::DechiffrerOctets(e), donnees) << clair;
    }
    const Octets a = CV::ChiffrerChaine(U8("Élève")), b = CV::ChiffrerChaine(U8("Élève"));
    // A fresh seed each time.
    EXPECT_NE(a, b);
    EXPECT_EQ(CV::DechiffrerChaine(a), U8("Élève"));
    EXPECT_EQ(CV::DechiffrerChaine(b), U8("Élève"));
}

// An enciphered value whose clear content (padding included) is AClair.
Octets ValeurBrute(const Octets& AClair) {
    // The fixed seed stands first, where deciphering looks for it. No padding is added, so the
    // caller decides what the last block says.
    Octets v = {0x10, 0x20, 0x30, 0x40};
    // Resized before any pointer is taken, since growing the vector may move its bytes. AClair
    // must have an even length, as ChiffrerTampon requires.
    v.resize(4 + AClair.size());
    CV::ChiffrerTampon(AClair.data(), v.data() + 4, AClair.size(), v.data(), 4);
    return v;
}

TEST_F(ChiffrementVelmont_, LesValeursMalFormeesNeSeDechiffrentPas) {
    Octets derniereDeZero(16, 3), derniereDe17(16, 17), bourrageIncoherent(16, 4);
    derniereDeZero[15] = 0;
    // The last byte is 4, so bytes 12 to 15 must all be 4. Byte 13 is 5 and breaks the run.
    bourrageIncoherent[13] = 5;
    const Octets valeurs[] = {
        Octets(4, 1),                     // no content
        Octets(19, 1),                    // not whole blocks
        Octets{},                         // nothing
        ValeurBrute(derniereDeZero),      // padding count 0
        ValeurBrute(derniereDe17),        // padding count above 16
        ValeurBrute(bourrageIncoherent),  // padding bytes that differ
    };
    for (const Octets& v : valeurs) {
        SCOPED_TRACE(v.size());
        // Filled beforehand so that the check for emptiness proves that a failure clears the
        // output.
        Octets clair = {1, 2};
        EXPECT_FALSE(CV::EssayerDechiffrerOctets(v, clair));
        EXPECT_TRUE(clair.empty());
        // The throwing form must refuse the same values as the one that answers False.
        AttendreErreur([&] { CV::DechiffrerOctets(v); }, kErreurDechiffrement);
        String texte = u"x";
        EXPECT_FALSE(CV::EssayerDechiffrerChaine(v, texte));
        EXPECT_TRUE(texte.empty());
        AttendreErreur([&] { CV::DechiffrerChaine(v); }, kErreurDechiffrement);
    }
    // A full block of padding is a well-formed empty value.
    Octets clair = {1};
    // The count of 16 removes the whole block. The output is empty after a failure too, so only
    // the result tells the two apart.
    EXPECT_TRUE(CV::EssayerDechiffrerOctets(ValeurBrute(Octets(16, 16)), clair));
    EXPECT_TRUE(clair.empty());
}

// Deciphering into the caller's room: the clear bytes and their count, or
// False and a count of 0 when the room is short or the value ill-formed.
TEST_F(ChiffrementVelmont_, DechiffrerDansUnePlaceDonnee) {
    const Octets e = CV::ChiffrerChaine(u"dupont");  // 6 bytes, one block
    // The bound is the size less the seed, padding included: 20 - 4 = 16. A seed alone leaves 0.
    EXPECT_EQ(CV::TailleClairMax(e.size()), 16u);
    EXPECT_EQ(CV::TailleClairMax(4), 0u);
    std::uint8_t place[32];
    // 99 is a value no call here produces, so a count left untouched would show.
    std::size_t taille = 99;
    ASSERT_TRUE(CV::EssayerDechiffrerOctetsDans(e, place, sizeof place, taille));
    EXPECT_EQ(Octets(place, place + taille), (Octets{'d', 'u', 'p', 'o', 'n', 't'}));
    taille = 99;
    // The clear text needs only 6 bytes, but the room is measured against the bound of 16, so 15
    // is refused.
    EXPECT_FALSE(CV::EssayerDechiffrerOctetsDans(e, place, 15, taille));
    EXPECT_EQ(taille, 0u);
    taille = 99;
    EXPECT_FALSE(CV::EssayerDechiffrerOctetsDans(Octets(19, 1), place, sizeof place, taille));
    EXPECT_EQ(taille, 0u);
}

TEST_F(ChiffrementVelmont_, DesConstantesDifferentesNeRelisentPas) {
    const Octets e = CV::ChiffrerChaine(u"motdepasse");
    Graines({1, 2, 3, 4});
    String texte;
    // With other constants the last block is noise that may still look like valid padding. The
    // test therefore accepts either a failure or a different text, and rules out only the
    // original.
    EXPECT_NE(CV::EssayerDechiffrerChaine(e, texte) ? texte : String(), u"motdepasse");
    // Enciphered bytes do not record the constants used, so the same value reads again once the
    // defaults are back.
    DefinirGrainesChiffrement(kGrainesChiffrementParDefaut);
    EXPECT_EQ(CV::DechiffrerChaine(e), u"motdepasse");
}

TEST_F(ChiffrementVelmont_, ComparaisonParLesTextesClairs) {
    const Octets maj = CV::ChiffrerChaine(u"DUPONT"), min = CV::ChiffrerChaine(u"dupont");
    const Octets autre = CV::ChiffrerChaine(u"durand");
    const TOptionsComparaison casse{TOptionComparaison::ocIgnorerCasse};
    // Each value has its own seed, so the stored bytes tell nothing about equality and the texts
    // must be deciphered first.
    EXPECT_EQ(CV::ComparerChiffres(maj, min, casse), 0);
    EXPECT_NE(CV::ComparerChiffres(maj, min, {}), 0);
    // The third letter decides: p comes before r, so "dupont" sorts first, and swapping the
    // arguments turns the sign round.
    EXPECT_EQ(CV::ComparerChiffres(min, autre, casse), -1);
    EXPECT_EQ(CV::ComparerChiffres(autre, min, casse), 1);
    // The same bytes compare equal without being deciphered.
    const Octets abime(7, 0);
    EXPECT_EQ(CV::ComparerChiffres(abime, abime, {}), 0);
    // A second buffer with equal content, so the shortcut compares bytes and not addresses.
    EXPECT_EQ(CV::ComparerChiffres(abime, Octets(7, 0), {}), 0);
    // The bytes differ, so both values have to be deciphered, and seven bytes hold no whole block
    // after the seed.
    AttendreErreur([&] { CV::ComparerChiffres(abime, min, {}); }, kErreurDechiffrement);
}

TEST_F(ChiffrementVelmont_, AnciensBlocs) {
    // "abc" in UTF-16 and null characters, 28 bytes, computed apart from this
    // code with the seed 09 08 07 06.
    Octets bloc = {9, 8, 7, 6};
    const Octets chiffre =
        Hexa("CA 46 F7 9A 17 06 BA F2 6E 9C 63 11 7B B9 52 F3 C7 65 44 5B 49 D9 28 B6");
    bloc.insert(bloc.end(), chiffre.begin(), chiffre.end());
    // The 24 bytes after the seed make 12 UTF-16 units. The text stops at the first null, after
    // three of them.
    EXPECT_EQ(CV::DechiffrerAncienneChaine(bloc.data(), bloc.size()), u"abc");
    Octets debut(6, 0);
    // The caller sets how much clear content it wants: 6 of the 24 bytes here, the three letters
    // with their low byte first.
    CV::DechiffrerAncienBloc(bloc.data(), bloc.size(), debut.data(), debut.size());
    EXPECT_EQ(debut, (Octets{'a', 0, 'b', 0, 'c', 0}));
    // Asking for more clear bytes than the block holds, or a block shorter
    // than its seed, is refused instead of reading past the block.
    Octets trop(25, 0);
    // The block has 28 - 4 = 24 clear bytes to give, so 25 is one too many. The refusal comes
    // before any write, as the next check shows.
    EXPECT_THROW(CV::DechiffrerAncienBloc(bloc.data(), bloc.size(), trop.data(), trop.size()),
                 ERangeError);
    EXPECT_EQ(trop, Octets(25, 0));
    EXPECT_THROW(CV::DechiffrerAncienneChaine(bloc.data(), 3), ERangeError);
}

TEST_F(ChiffrementVelmont_, DrapeauxDeComparaison) {
    using O = TOptionComparaison;
    // Each option has its own bit, 1 for case and 2 for non-spacing marks, so both together give
    // 3.
    const std::pair<TOptionsComparaison, std::uint32_t> cas[] = {
        {{}, 0},
        {{O::ocIgnorerCasse}, 1},
        {{O::ocIgnorerNonEspacants}, 2},
        {{O::ocIgnorerCasse, O::ocIgnorerNonEspacants}, 3}};
    for (const auto& [mode, drapeaux] : cas) {
        EXPECT_EQ(CV::ModeComparaisonEnDrapeaux(mode), drapeaux);
        EXPECT_EQ(CV::DrapeauxEnModeComparaison(drapeaux), mode);
        // Other bits are ignored.
        EXPECT_EQ(CV::DrapeauxEnModeComparaison(drapeaux | 0xFFFFFFFCu), mode);
    }
}

TEST_F(ChiffrementVelmont_, GenerateurReproductibleParGraine) {
    TypeEtatNombreAleatoire a, b, c;
    // The seeds differ in their last byte only, which must be enough to change the sequence.
    const Octets g1 = {1, 2, 3, 4}, g2 = {1, 2, 3, 5};
    NombreAleatoire::InitialiserNombreAleatoire(a, g1.data(), 4);
    NombreAleatoire::InitialiserNombreAleatoire(b, g1.data(), 4);
    NombreAleatoire::InitialiserNombreAleatoire(c, g2.data(), 4);
    bool different = false;
    for (int i = 0; i < 300; ++i) {
        const std::uint16_t x = NombreAleatoire::TirerNombreAleatoire(a);
        EXPECT_EQ(NombreAleatoire::TirerNombreAleatoire(b), x);
        // Two different sequences may still meet on one draw, so a single difference over the
        // whole run is enough. Drawing once from each state per turn keeps the three in step.
        different |= NombreAleatoire::TirerNombreAleatoire(c) != x;
    }
    EXPECT_TRUE(different);
    EXPECT_NE(NombreAleatoire::NombreAleatoire32(), NombreAleatoire::NombreAleatoire32());
}

TEST_F(ChiffrementVelmont_, EmpreinteDeControle) {
    // Builds the expected digest independently: SHA-256 of the UTF-8 bytes, written as uppercase
    // hexadecimal with the high half of each byte first, so 0xAF gives "AF".
    auto attendue = [](const std::string& ATexte) {
        const auto e = plateforme::CalculerEmpreinte(plateforme::AlgorithmeEmpreinte::SHA256,
                                                     ATexte.data(), ATexte.size());
        String hexa;
        for (Octet o : e) {
            hexa += u"0123456789ABCDEF"[o >> 4];
            hexa += u"0123456789ABCDEF"[o & 15];
        }
        return hexa;
    };
    const String e = EmpreinteControle(u"https://passerelle/connexion", U8("état=1"));
    // The bytes C3 A9 are the UTF-8 form of é, so the digest is taken on UTF-8 and not on UTF-16.
    // The t that follows is no hexadecimal digit and ends the escape.
    EXPECT_EQ(e, attendue("https://passerelle/connexion|\xC3\xA9tat=1" +
                          Utf16VersUtf8(kConstanteControlePasserelle)));
    Regler(&DefinirConstanteControlePasserelle, &ConstanteControlePasserelle,
           u"ABCDEFGHIJKLMNOPQRST");
    // The bar stands between the two arguments only; the constant follows the second one directly.
    EXPECT_EQ(EmpreinteControle(u"u", u"p"), attendue("u|pABCDEFGHIJKLMNOPQRST"));
    // The setter checks the length itself: five characters are refused, where the twenty letters
    // above were accepted.
    AttendreErreur<EArgumentException>(
        [] { DefinirConstanteControlePasserelle(u"court"); },
        U8("La valeur de ConstanteControlePasserelle doit avoir 20 éléments"));
}

}  // namespace
}  // namespace vx
