// The type-ahead search of a list, over columns of each kind, with the
// French settings.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "foundation/time/DateFormat.h"
#include "ui/lists/ParseurListe.h"

namespace vx {
namespace {

std::vector<TypeInfosCell> Nombres(std::initializer_list<double> AValeurs) {
    std::vector<TypeInfosCell> r;
    for (double v : AValeurs) r.push_back(TypeInfosCell::CreateNombre(v, 0));
    return r;
}

// Cells as the grid hands them over: their texts in search form.
std::vector<TypeInfosCell> Textes(std::initializer_list<StringView> ATextes) {
    std::vector<TypeInfosCell> r;
    for (StringView t : ATextes) {
        r.push_back(TypeInfosCell::CreateStd(t, taLeftJustify, u""));
        r.back().NormaliserTexte();
    }
    return r;
}

TMatchParse Chercher(StringView ATape, const std::vector<TypeInfosCell>& ACellules,
                     TypeDrawCell AType) {
    return ParserListe(ATape, ACellules, 0, static_cast<std::int32_t>(ACellules.size()) - 1, AType);
}

struct CasNombre {
    const char16_t* Tape;
    std::vector<double> Valeurs;
    std::int32_t Ligne;
    TypeMethodeParseur Methode;
    int Poids;
    double Distance;
};

TEST(ParseurListe, UneColonneDeNombresRepondLaValeurOuLaPlusProcheAuDessus) {
    const CasNombre cas[] = {
        {u"12", {10, 12, 15}, 1, apValeur, 4, 0},
        {u"13", {10, 12, 15}, 2, apValeurPresque, 3, 2},
        {u"9", {10, 12, 15}, 0, apValeurPresque, 3, 1},
        // Past every value: the last row, at a distance of the number of cells.
        {u"14", {10, 12, 13}, 2, apPire, 1, 3},
        {u"12,5", {12, 12.5, 13}, 1, apValeur, 4, 0},
        {u"-3", {-5, -3, 0}, 1, apValeur, 4, 0},
    };
    for (const CasNombre& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Tape));
        std::vector<TypeInfosCell> cellules;
        for (double v : c.Valeurs) cellules.push_back(TypeInfosCell::CreateNombre(v, 1));
        const TMatchParse m = Chercher(c.Tape, cellules, dwNombre);
        EXPECT_EQ(m.Index, c.Ligne);
        EXPECT_EQ(m.Methode, c.Methode);
        EXPECT_EQ(m.Ponderation, c.Poids);
        EXPECT_DOUBLE_EQ(m.Distance, c.Distance);
        EXPECT_EQ(m.TypeCell, dwNombre);
    }
}

TEST(ParseurListe, UnTexteQuiCommenceUneCelluleLEmporteSurLaValeurProche) {
    // 5 is the nearest value above 1, but the text of 10 begins with "1".
    const TMatchParse m = Chercher(u"1", Nombres({0, 5, 10}), dwNombre);
    EXPECT_EQ(m.Index, 2);
    EXPECT_EQ(m.Methode, apStartsWith);
}

TEST(ParseurListe, LeDebutDuTexteTrouveLaLigneSansAccentNiCasse) {
    const auto cellules = Textes({u"École", u"Église", u"Mairie"});
    for (const char16_t* tape : {u"ec", u"EC", u"éc", u"Écol"}) {
        SCOPED_TRACE(Utf16VersUtf8(tape));
        const TMatchParse m = Chercher(tape, cellules, dwTexte);
        EXPECT_EQ(m.Index, 0);
        EXPECT_EQ(m.Methode, apStartsWith);
        EXPECT_EQ(m.Ponderation, 4);
    }
    EXPECT_EQ(Chercher(u"egl", cellules, dwTexte).Index, 1);
    EXPECT_EQ(Chercher(u"m", cellules, dwTexte).Index, 2);
}

TEST(ParseurListe, SansDebutCommunLaPremiereDifferenceDecide) {
    const auto cellules = Textes({u"Ecole", u"Eglise"});
    // "ef": 'f' is one before the 'g' of Eglise and three past the 'c' of
    // Ecole.
    const TMatchParse m = Chercher(u"ef", cellules, dwTexte);
    EXPECT_EQ(m.Index, 1);
    EXPECT_EQ(m.Methode, apOrd);
    EXPECT_EQ(m.Profondeur, 2);
    EXPECT_DOUBLE_EQ(m.Distance, 1);
    EXPECT_TRUE(m.Avant);
    // "ed": one past 'c', three before 'g': the nearer first row stays.
    EXPECT_EQ(Chercher(u"ed", cellules, dwTexte).Index, 0);
    // Half way between two rows: the one the typed text sorts before.
    const TMatchParse milieu = Chercher(u"c", Textes({u"b", u"d"}), dwTexte);
    EXPECT_EQ(milieu.Index, 1);
    EXPECT_TRUE(milieu.Avant);
    // Deeper agreement wins over a nearer character.
    const auto profonds = Textes({u"Abz", u"Abcdz"});
    const TMatchParse p = Chercher(u"abcda", profonds, dwTexte);
    EXPECT_EQ(p.Index, 1);
    EXPECT_EQ(p.Profondeur, 5);
}

TEST(ParseurListe, UneCelluleQuiNestQueLeDebutDuTexteTapeNeDonneQueLeRepli) {
    // "ab" is only the beginning of "abc": no textual match, and the last
    // text row is the answer.
    const TMatchParse m = Chercher(u"abc", Textes({u"Ab"}), dwTexte);
    EXPECT_EQ(m.Index, 0);
    EXPECT_EQ(m.Methode, apPire);
    EXPECT_EQ(m.Ponderation, 1);
}

TEST(ParseurListe, LeTexteTapeEstCoupeAVingtCaracteres) {
    // Cut, the 25 typed characters begin the first row; whole, the second.
    const auto cellules = Textes({u"abcdefghijklmnopqrsta", u"abcdefghijklmnopqrstuvwxyz"});
    const TMatchParse m = Chercher(u"abcdefghijklmnopqrstuvwxy", cellules, dwTexte);
    EXPECT_EQ(m.Index, 0);
    EXPECT_EQ(m.Methode, apStartsWith);
}

TEST(ParseurListe, SeulesLesLignesDeLaPlageSontExaminees) {
    const auto cellules = Nombres({10, 12, 15, 20});
    const TMatchParse m = ParserListe(u"12", cellules, 2, 3, dwNombre);
    EXPECT_EQ(m.Index, 2);
    EXPECT_EQ(m.Methode, apValeurPresque);
    // A range past the cells is kept to them.
    EXPECT_EQ(ParserListe(u"20", cellules, -4, 99, dwNombre).Index, 3);
    EXPECT_EQ(ParserListe(u"20", {}, 0, 5, dwNombre).Index, -1);
}

TEST(ParseurListe, UneDureeTapeeTrouveLaDureeEgale) {
    std::vector<TypeInfosCell> cellules;
    for (double heures : {8.0, 12.5, 14.0})
        cellules.push_back(TypeInfosCell::CreateDuree(heures / 24.0, nullptr));
    const TMatchParse m = Chercher(u"12h30", cellules, dwDuree);
    EXPECT_EQ(m.Index, 1);
    EXPECT_EQ(m.Methode, apValeur);
    EXPECT_EQ(Chercher(u"13h00", cellules, dwDuree).Index, 2);
}

TEST(ParseurListe, UneValeurAvecUniteSeCompareParValeurPuisParUnite) {
    const std::vector<TypeInfosCell> cellules = {
        TypeInfosCell::CreateValTexte(5, u"kg", u"", 0),
        TypeInfosCell::CreateValTexte(5, u"g", u"", 0),
        TypeInfosCell::CreateValTexte(10, u"kg", u"", 0),
    };
    const TMatchParse unite = Chercher(u"5 g", cellules, dwValTexte);
    EXPECT_EQ(unite.Index, 1);
    EXPECT_EQ(unite.Methode, apStartsWith);
    const TMatchParse valeur = Chercher(u"5", cellules, dwValTexte);
    EXPECT_EQ(valeur.Index, 0);
    EXPECT_EQ(valeur.Methode, apValeur);
    const TMatchParse plus = Chercher(u"7", cellules, dwValTexte);
    EXPECT_EQ(plus.Index, 2);
    EXPECT_EQ(plus.Methode, apValeurTextePresque);
    EXPECT_EQ(plus.Ponderation, 3);
    EXPECT_DOUBLE_EQ(plus.Distance, 3);
}

class ParseurDates : public ::testing::Test {
protected:
    static TypeInfosCell Jour(int AAnnee, int AMois, int AJour) {
        return TypeInfosCell::CreateDate(Calendrier::EncoderDate(AAnnee, AMois, AJour),
                                         DateFormat::kAnnee4Chiffres);
    }
};

TEST_F(ParseurDates, UnJourSeulPrendLeMoisEtLAnneeDeLaPremiereLigneDatee) {
    std::vector<TypeInfosCell> cellules = {TypeInfosCell::CreateDate(0, 0), Jour(2024, 3, 5),
                                           Jour(2024, 3, 12), Jour(2024, 4, 2)};
    for (TypeInfosCell& c : cellules) c.NormaliserTexte();
    const TMatchParse douze = Chercher(u"12", cellules, dwDate);
    EXPECT_EQ(douze.Index, 2);
    EXPECT_EQ(douze.Methode, apValeur);
    // The 20th of March 2024 comes before the 2nd of April.
    const TMatchParse vingt = Chercher(u"20", cellules, dwDate);
    EXPECT_EQ(vingt.Index, 3);
    EXPECT_EQ(vingt.Methode, apValeurPresque);
    EXPECT_DOUBLE_EQ(vingt.Distance, 13);
    // A row's time of day does not keep it from being the 12th.
    cellules[2] = TypeInfosCell::CreateDate(Calendrier::EncoderDate(2024, 3, 12) + 0.6,
                                            DateFormat::kAvecHeure);
    EXPECT_EQ(Chercher(u"12", cellules, dwDate).Methode, apValeur);
    // Day and month: the year of the first dated row.
    EXPECT_EQ(Chercher(u"2/4", cellules, dwDate).Index, 3);
    EXPECT_EQ(Chercher(u"12/03/2024", cellules, dwDate).Index, 2);
    EXPECT_EQ(Chercher(u"12/03/24", cellules, dwDate).Index, 2);
}

TEST_F(ParseurDates, LaReferenceEstLaPremiereLigneDateeDeLaPlage) {
    const std::vector<TypeInfosCell> cellules = {Jour(2023, 1, 12), Jour(2024, 3, 1),
                                                 Jour(2024, 3, 12)};
    EXPECT_EQ(ParserListe(u"12", cellules, 1, 2, dwDate).Index, 2);
    EXPECT_EQ(ParserListe(u"12", cellules, 0, 2, dwDate).Index, 0);
}

TEST_F(ParseurDates, UnTexteQuiNestPasUneDateNeTrouvePasDeLigneNonDatee) {
    const std::vector<TypeInfosCell> cellules = {TypeInfosCell::CreateDate(0, 0), Jour(2024, 3, 5)};
    EXPECT_EQ(Chercher(u"abc", cellules, dwDate).Index, -1);
    // The 31st of February is no date either.
    EXPECT_EQ(Chercher(u"31/02", cellules, dwDate).Index, -1);
}

}  // namespace
}  // namespace vx
