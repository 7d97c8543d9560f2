// The check of a candidate password against the rules, and the test of the
// recommendations.

#include <gtest/gtest.h>

#include "foundation/text/Utf.h"
#include "users/securite/UtilitaireMotDePasse.h"

namespace vx {
namespace {

// Runs candidate passwords through VerifContrainte by way of the helper Verifier, which gathers
// the verdict and the four error outputs into one TResultat. The cases separate the errors from
// one another: missing character kinds, too short a length, a forbidden string, and the refusal of
// an unchanged password, which lowers the verdict without setting an error. The closing tests turn
// to the recommendations, which judge the configured rules, a minimum size and a set of options,
// and not a password.
const TypeOptionsGenerationMotDePasse kLettreEtChiffre = {OGMDP_AvecAuMoinsUneLettre,
                                                          OGMDP_AvecAuMoinsUnChiffre};

// The flags start at the opposite of what a valid password gives, so an output that
// VerifContrainte left unwritten would show up as a failed expectation.
struct TResultat {
    bool Valide = false;
    TypesPwdChar Manquants;
    bool TropCourt = true;
    bool Repetitions = true;
    bool Chaines = true;
};

// The defaults switch off the forbidden strings and the unchanged-password rule, so a short call
// tests length and options alone.
TResultat Verifier(std::int32_t ATailleMin, const TypeOptionsGenerationMotDePasse& AOptions,
                   StringView AMotDePasse, const std::vector<String>& AInterdites = {},
                   bool AInterdireIdentique = false, bool AIdentique = false) {
    TResultat r;
    r.Valide = TUtilitaireMotDePasse::VerifContrainte(
        ATailleMin, AOptions, AMotDePasse, AInterdites, AInterdireIdentique, AIdentique,
        r.Manquants, r.TropCourt, r.Repetitions, r.Chaines);
    return r;
}

TEST(UtilitaireMotDePasse, UnChiffreManquantEstLaSeuleErreur) {
    // Ten letters meet the minimum of ten and the letter rule, which leaves the digit as the one
    // thing missing; replacing j by 1 is enough to pass.
    const TResultat sansChiffre = Verifier(10, kLettreEtChiffre, u"abcdefghij");
    EXPECT_FALSE(sansChiffre.Valide);
    EXPECT_EQ(sansChiffre.Manquants, TypesPwdChar{tcNum});
    EXPECT_FALSE(sansChiffre.TropCourt);
    EXPECT_FALSE(sansChiffre.Repetitions);
    EXPECT_FALSE(sansChiffre.Chaines);

    const TResultat avecChiffre = Verifier(10, kLettreEtChiffre, u"abcdefghi1");
    EXPECT_TRUE(avecChiffre.Valide);
    EXPECT_TRUE(avecChiffre.Manquants.EstVide());

    // Repeated characters are allowed.
    EXPECT_TRUE(Verifier(10, kLettreEtChiffre, u"aaaaaaaaa1").Valide);
}

TEST(UtilitaireMotDePasse, LaLongueurSeCompteEnUnitesUTF16) {
    // Nine units against a minimum of ten; with no options given, no kind can be missing.
    const TResultat court = Verifier(10, {}, u"abcdefghi");
    EXPECT_FALSE(court.Valide);
    EXPECT_TRUE(court.TropCourt);
    EXPECT_TRUE(court.Manquants.EstVide());
    // Five characters outside the basic plane are ten code units.
    EXPECT_TRUE(Verifier(10, {}, u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600").Valide);
}

TEST(UtilitaireMotDePasse, UneMajusculeAccentueeCompteCommeSpeciale) {
    const TypeOptionsGenerationMotDePasse melange = {OGMDP_AvecMelangeMinusculeMajuscule};
    // The capitals C, O, L and E satisfy the upper-case half and the final x the lower-case half;
    // dropping the x leaves tcMin missing.
    EXPECT_TRUE(Verifier(6, melange, u"ÉCOLE-2024x").Manquants.EstVide());
    const TResultat sansMinuscule = Verifier(6, melange, u"ÉCOLE-2024");
    EXPECT_FALSE(sansMinuscule.Valide);
    EXPECT_EQ(sansMinuscule.Manquants, TypesPwdChar{tcMin});
    // An accented lower-case letter is no lower case either, nor a letter.
    EXPECT_EQ(Verifier(1, melange, u"éA").Manquants, TypesPwdChar{tcMin});
    EXPECT_EQ(Verifier(1, {OGMDP_AvecAuMoinsUneLettre}, u"é1").Manquants, TypesPwdChar{tcLet});
    // And it is special.
    EXPECT_TRUE(Verifier(1, {OGMDP_AvecAuMoinsUnCaractereSpecial}, u"abcé").Valide);
    EXPECT_EQ(Verifier(1, {OGMDP_AvecAuMoinsUnCaractereSpecial}, u"abc1").Manquants,
              TypesPwdChar{tcSpe});
}

TEST(UtilitaireMotDePasse, ChaqueOptionExigeSesGenres) {
    const TypeOptionsGenerationMotDePasse toutes = {
        OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial,
        OGMDP_AvecMelangeMinusculeMajuscule, OGMDP_AvecControleIdentifiantDifferent};
    // Five options give five kinds, though not one each: the case mix asks for two, tcMin and
    // tcMaj, and the identifier option for none.
    EXPECT_EQ(Verifier(1, toutes, u"").Manquants,
              (TypesPwdChar{tcNum, tcLet, tcMin, tcMaj, tcSpe}));
    // One a settles tcLet and tcMin together, so three kinds remain; the four characters of aB3#
    // then cover all five.
    EXPECT_EQ(Verifier(1, toutes, u"a").Manquants, (TypesPwdChar{tcNum, tcMaj, tcSpe}));
    EXPECT_TRUE(Verifier(1, toutes, u"aB3#").Valide);
    // The identifier option alone requires nothing.
    EXPECT_TRUE(Verifier(1, {OGMDP_AvecControleIdentifiantDifferent}, u"x").Valide);
}

TEST(UtilitaireMotDePasse, UneChaineInterditeEgaleSansCasseEstRefusee) {
    // The list may hold the same word twice in different cases, and its capitals matter no more
    // than those of the candidate.
    const std::vector<String> interdites = {u"Dupont", u"jean", u"dupont"};
    const TResultat egale = Verifier(4, {}, u"DUPONT", interdites);
    EXPECT_FALSE(egale.Valide);
    EXPECT_TRUE(egale.Chaines);
    EXPECT_TRUE(Verifier(4, {}, u"Jean", interdites).Chaines);
    // Containing it is not equal to it.
    const TResultat contient = Verifier(4, {}, u"dupont1", interdites);
    EXPECT_TRUE(contient.Valide);
    EXPECT_FALSE(contient.Chaines);
}

TEST(UtilitaireMotDePasse, LeMemeMotDePasseInterditNeMarqueAucuneErreur) {
    // Both flags are set: the first forbids keeping the same password, the second says it is the
    // same. A caller must test the verdict itself, since no error output explains this refusal.
    const TResultat identique = Verifier(10, kLettreEtChiffre, u"abcdefghi1", {}, true, true);
    EXPECT_FALSE(identique.Valide);
    EXPECT_TRUE(identique.Manquants.EstVide());
    EXPECT_FALSE(identique.TropCourt);
    EXPECT_FALSE(identique.Repetitions);
    EXPECT_FALSE(identique.Chaines);
    // Either flag alone refuses nothing.
    EXPECT_TRUE(Verifier(10, kLettreEtChiffre, u"abcdefghi1", {}, true, false).Valide);
    EXPECT_TRUE(Verifier(10, kLettreEtChiffre, u"abcdefghi1", {}, false, true).Valide);
}

TEST(UtilitaireMotDePasse, LesTaillesProposees) {
    EXPECT_EQ(TUtilitaireMotDePasse::TaillesPossiblesMinMotDePasse(),
              (std::vector<std::int32_t>{8, 10, 12, 14, 16, 18, 20}));
}

TEST(RespecteRecommandations, DixCaracteresEtTroisCriteres) {
    struct Cas {
        std::int32_t Taille;
        TypeOptionsGenerationMotDePasse Options;
        bool Attendu;
    };
    // Both conditions have to hold: twelve characters with two options fail, and so do eight with
    // five options or nine with three. Ten with three is the lowest accepted row.
    const Cas cas[] = {
        {10,
         {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
          OGMDP_AvecMelangeMinusculeMajuscule},
         true},
        {12, {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre}, false},
        {8,
         {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
          OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule,
          OGMDP_AvecControleIdentifiantDifferent},
         false},
        {9,
         {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
          OGMDP_AvecMelangeMinusculeMajuscule},
         false},
        // The identifier option counts like the others.
        {20,
         {OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial,
          OGMDP_AvecControleIdentifiantDifferent},
         true},
    };
    for (std::size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(RespecteRecommandations(cas[i].Taille, cas[i].Options), cas[i].Attendu)
            << "cas " << i;
}

TEST(RespecteRecommandations, LeConseilDitDixCaracteres) {
    // The whole text is compared, so the figures it quotes, 3 criteria and 10 characters, stay in
    // step with the thresholds tested above.
    EXPECT_EQ(Utf16VersUtf8(TexteConseilRecommandations()),
              "Les dernières recommandations de la CNIL indiquent qu'il est préférable d'imposer "
              "aux utilisateurs au moins 3 critères de complexité et au moins 10 caractères pour "
              "leur mot de passe.");
}

}  // namespace
}  // namespace vx
