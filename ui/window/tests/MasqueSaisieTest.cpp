// Entry masks read, and the texts they give: the edit text shown, the value
// read back, the value laid out (telephone numbers, country prefixes,
// dates).

#include <gtest/gtest.h>

#include "ui/window/saisie/MasqueSaisie.h"

namespace vx {
namespace {

// Reads entry masks and checks the texts they produce, in both directions: a value laid out as
// edit text, and the value taken back from it. A mask has up to three fields split by semicolons:
// the positions, whether literals are saved in the value, and the character shown for a blank. The
// three masks here are shared by the tests and differ in those fields; all begin with "!", which
// fills from the right. The later tests cover single positions: accepted characters, moves over
// literals, missing entries and erasing.
constexpr const char16_t* kDate = u"!0000\\/90\\/90;1;0";
constexpr const char16_t* kTelephone = u"!99 99 99 99 99 99;0;–";
constexpr const char16_t* kIndicatif = u"!\\+\\ 999;0; ";

TEST(MasqueSaisie, LesTroisChampsDuMasque) {
    // Length counts positions only: the "!" and the backslashes take none, so the date has 4 + 1 +
    // 2 + 1 + 2 = 10. The last case leaves out the two end fields and gets saved literals and "_"
    // as blank.
    struct {
        const char16_t* Masque;
        int Longueur;
        bool Sauves;
        Char Blanc;
        String Vide;
    } const cas[] = {
        {kDate, 10, true, u'0', u"0000/00/00"},
        {kTelephone, 17, false, u'–', u"–– –– –– –– –– ––"},
        {kIndicatif, 5, false, u' ', u"+    "},
        {u"00:00", 5, true, u'_', u"__:__"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(String(c.Masque).size());
        const TMasqueSaisie m(c.Masque);
        EXPECT_FALSE(m.EstVide());
        EXPECT_EQ(m.Longueur(), c.Longueur);
        EXPECT_EQ(m.LitterauxSauves(), c.Sauves);
        EXPECT_EQ(m.CaractereBlanc(), c.Blanc);
        EXPECT_EQ(m.TexteEditionVide(), c.Vide);
    }
    const TMasqueSaisie date(kDate);
    EXPECT_TRUE(date.Inverse());
    EXPECT_TRUE(date.EstLitteral(4));
    EXPECT_FALSE(date.EstLitteral(5));
    EXPECT_TRUE(TMasqueSaisie(u"").EstVide());
    EXPECT_EQ(TMasqueSaisie(u"").TexteEdition(u"tel quel"), u"tel quel");
}

TEST(MasqueSaisie, FormatMaskTextRemplitDepuisLaDroite) {
    // Ten digits in the telephone's twelve positions leave the first pair empty, and here empty
    // positions come out as spaces, not as the mask's dash. Without "!", "123" fills from the left
    // and the gap is at the end.
    struct {
        const char16_t* Masque;
        const char16_t* Valeur;
        const char16_t* Attendu;
    } const cas[] = {
        {kTelephone, u"0612345678", u"   06 12 34 56 78"},
        {kTelephone, u"123456789", u"    1 23 45 67 89"},
        {kIndicatif, u"262", u"+ 262"},
        {kIndicatif, u"33", u"+  33"},
        {kIndicatif, u"1", u"+   1"},
        {u"99 99;0;_", u"123", u"12 3 "},
        {kDate, u"2026/12/19", u"2026/12/19"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(String(c.Valeur).size());
        EXPECT_EQ(FormatMaskText(c.Masque, c.Valeur), c.Attendu);
    }
}

TEST(MasqueSaisie, LaValeurDuTexteEditionEtRetour) {
    struct {
        const char16_t* Masque;
        const char16_t* Edition;
        const char16_t* Valeur;
        // The edit text the value gives back.
        const char16_t* Retour;
    } const cas[] = {
        // Literals saved; the blank "0" of a date is a digit like another.
        {kDate, u"2026/12/19", u"2026/12/19", u"2026/12/19"},
        {kDate, u"2026/01/05", u"2026/01/05", u"2026/01/05"},
        // Literals left out, blanks dropped at both ends; "!" lays a short
        // value out from the right.
        {kTelephone, u"06 12 34 56 78 ––", u"0612345678", u"–– 06 12 34 56 78"},
        {kTelephone, u"–– 06 12 34 56 78", u"0612345678", u"–– 06 12 34 56 78"},
        {kTelephone, u"06 –2 –– –– –– ––", u"06 2", u"–– –– –– –– 06 –2"},
        {kIndicatif, u"+ 262", u"262", u"+ 262"},
        {kIndicatif, u"+ 33 ", u"33", u"+  33"},
        {kIndicatif, u"+    ", u"", u"+    "},
        {u">LL<ll", u"ABcd", u"ABcd", u"ABcd"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(String(c.Edition).size());
        const TMasqueSaisie m(c.Masque);
        // A blank between two digits is kept as a space: "06 –2" gives "06 2". Laid out again,
        // those four characters take the last four positions, and the space turns back into a
        // dash.
        EXPECT_EQ(m.Valeur(c.Edition), c.Valeur);
        EXPECT_EQ(m.TexteEdition(c.Valeur), c.Retour);
    }
}

TEST(MasqueSaisie, UnLitteralSauveQuiManqueDansLaValeur) {
    const TMasqueSaisie date(kDate);
    // A literal found in the value closes its field, so the lone "1" goes to the right of its two
    // positions and the blank "0" fills the other.
    EXPECT_EQ(date.TexteEdition(u"2026/1/5"), u"2026/01/05");
    // Without literals the digits are taken in order.
    EXPECT_EQ(date.TexteEdition(u"20261219"), u"2026/12/19");
}

TEST(MasqueSaisie, CaracteresAcceptesEtCasse) {
    // The case marks take no position, so the six are L, l, #, A, the literal 0 and c. Accepter
    // returns the character with its case applied, or 0 when refused.
    const TMasqueSaisie m(u">L<l#A\\0c");
    EXPECT_EQ(m.Accepter(0, u'é'), u'É');
    EXPECT_EQ(m.Accepter(0, u'1'), 0);
    EXPECT_EQ(m.Accepter(1, u'Q'), u'q');
    EXPECT_EQ(m.Accepter(2, u'-'), u'-');
    EXPECT_EQ(m.Accepter(2, u'x'), 0);
    EXPECT_EQ(m.Accepter(3, u'7'), u'7');
    EXPECT_EQ(m.Accepter(3, u'!'), 0);
    EXPECT_TRUE(m.EstLitteral(4));
    // A literal position takes no entry, not even its own character.
    EXPECT_EQ(m.Accepter(4, u'0'), 0);
    EXPECT_EQ(m.Accepter(5, u'!'), u'!');
    EXPECT_EQ(m.Accepter(5, u'\t'), 0);
}

TEST(MasqueSaisie, PositionsDeSaisieParDessusLesLitteraux) {
    const TMasqueSaisie m(kIndicatif);
    // Positions 0 and 1 are literals and 2 to 4 take digits. With no entry position left, the
    // search forward gives the length, 5, and the search backward gives -1.
    EXPECT_EQ(m.PositionSaisieSuivante(0), 2);
    EXPECT_EQ(m.PositionSaisieSuivante(3), 3);
    EXPECT_EQ(m.PositionSaisieSuivante(5), 5);
    EXPECT_EQ(m.PositionSaisiePrecedente(2), -1);
    EXPECT_EQ(m.PositionSaisiePrecedente(5), 4);
}

TEST(MasqueSaisie, PremierePositionRequiseVide) {
    const TMasqueSaisie heure(u"00:00;1;_");
    EXPECT_EQ(heure.PremiereErreur(u"12:34"), -1);
    EXPECT_EQ(heure.PremiereErreur(u"1_:34"), 1);
    // A text that is too short fails at the first position it lacks, here 4.
    EXPECT_EQ(heure.PremiereErreur(u"12:3"), 4);
    // Optional positions never miss; the date's blank zeros are digits.
    EXPECT_EQ(TMasqueSaisie(kTelephone).PremiereErreur(u"–– –– –– –– –– ––"), -1);
    EXPECT_EQ(TMasqueSaisie(kDate).PremiereErreur(u"0000/00/00"), -1);
}

TEST(MasqueSaisie, UnTexteQuelconqueRemisEnPlace) {
    const TMasqueSaisie m(kTelephone);
    EXPECT_EQ(m.Ajuster(u"0612"), u"06 12 –– –– –– ––");
    // The letter and the dashes are dropped and the digits placed in order from the left, in spite
    // of the "!", so the 9 lands right after 78.
    EXPECT_EQ(m.Ajuster(u"06 a12 34 56 78 ––9"), u"06 12 34 56 78 9–");
    // Positions 1 to 3 are erased, but the space at 2 is a literal and stays; the text after them
    // does not move up.
    EXPECT_EQ(m.Effacer(u"06 12 34 56 78 ––", 1, 3), u"0– –2 34 56 78 ––");
}

}  // namespace
}  // namespace vx
