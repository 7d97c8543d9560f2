// The viewer's copy of a table: its columns from the table's field list,
// one row per article, the order of each kind of column, and the reading
// of date and time texts in the user's settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "support/tests/OutilsSupportEssai.h"
#include "support/visutable/LectureDateHeure.h"
#include "support/visutable/TableAffDebug.h"

namespace vx::tests {
namespace {

// The names (first column after the number) of the rows, in row order.
std::vector<std::string> Noms(const TTableAffDebug& ATable) {
    std::vector<std::string> r;
    for (std::int32_t l = 1; l <= ATable.NombreArticles(); ++l)
        r.push_back(Utf16VersUtf8(ATable.ArticleDeLigne(l)->ValeurChamps[1]));
    return r;
}

TEST(TableAffDebug, LesColonnesViennentDeLaListeDesChamps) {
    TTableVisu xi;
    const TTableAffDebug table(xi.get());
    ASSERT_EQ(table.NombreColonnes(), 6);
    const char16_t* noms[] = {u"_Numero", u"Nom", u"Rang", u"Quand", u"Taux", u"Gros"};
    const char16_t* genres[] = {u"tkInteger", u"tkUString", u"tkInteger",
                                u"tkFloat",   u"tkFloat",   u"tkInt64"};
    for (std::int32_t c = 0; c < 6; ++c) {
        EXPECT_EQ(table.NomColonne(c), noms[c]);
        EXPECT_EQ(table.GenreColonne(c), genres[c]);
        EXPECT_EQ(table.IndiceColonne(noms[c]), c);
    }
    EXPECT_EQ(table.HintColonne(0), u"_Numero est de type tkInteger");
    EXPECT_EQ(table.HintColonne(3), u"Quand est de type tkFloat");
    // Only the date-time field reads back as dates; a plain double does not.
    EXPECT_EQ(table.DateColonne(3), tdcDateTime);
    EXPECT_EQ(table.DateColonne(4), tdcAucun);
    EXPECT_EQ(table.DateColonne(0), tdcAucun);
    EXPECT_EQ(table.IndiceColonne(u"Absent"), -1);
    // No article: the columns and no row.
    EXPECT_EQ(table.NombreArticles(), 0);
    EXPECT_EQ(table.ArticleDeLigne(1), nullptr);
    EXPECT_EQ(table.LigneRecherche(u"x"), 0);
}

TEST(TableAffDebug, UnNumeroSansArticleDonneLesTextesDAbsence) {
    TTableVisu xi;
    const std::uint32_t n = xi.Ajouter(u"Alice", 3, Calendrier::EncoderDate(2026, 12, 29));
    const std::uint32_t numeros[] = {n, 99};
    const TTableAffDebug table(xi.get(), numeros);
    ASSERT_EQ(table.NombreArticles(), 2);
    const TypeAffDebug& present = table.Article(0);
    EXPECT_EQ(present.FNumeroDebug, n);
    EXPECT_EQ(present.ValeurChamps,
              (std::vector<String>{UIntToStr(n), u"Alice", u"3", u"29/12/2026", u"0", u"0"}));
    const TypeAffDebug& absent = table.Article(1);
    EXPECT_EQ(absent.FNumeroDebug, 99u);
    // The placeholder of a missing date-time is not a date: it stays.
    EXPECT_EQ(absent.ValeurChamps, (std::vector<String>{u"99", u"<>", u"<>", u"<>", u"<>", u"<>"}));
}

TEST(TableAffDebug, ChaqueGenreDeColonneTrieSelonSesValeurs) {
    TTableVisu xi;
    xi.Ajouter(u"dix", 10, Calendrier::EncoderDateHeure(2025, 1, 2, 8, 0, 0, 0), 2.5, 5000000000LL);
    xi.Ajouter(u"neuf", 9, Calendrier::EncoderDate(2024, 2, 1), 10.25, -3);
    xi.Ajouter(u"cent", 100, 0, -1, 7);
    xi.Ajouter(u"Bis", 9, Calendrier::EncoderDateHeure(2025, 1, 2, 7, 59, 0, 0), 2.5, 7);
    TTableAffDebug table(xi.get());
    // Before any sort: the article numbers' order.
    EXPECT_EQ(Noms(table), (std::vector<std::string>{"dix", "neuf", "cent", "Bis"}));
    // The null date-time shows an empty cell, a real one its text.
    EXPECT_EQ(table.Article(2).ValeurChamps[3], u"");
    EXPECT_EQ(table.Article(0).ValeurChamps[3], u"02/01/2025 08:00:00");
    struct Cas {
        const char16_t* Colonne;
        std::int8_t Signe;
        std::vector<std::string> Ordre;
    } const cas[] = {
        // 9 before 10 before 100 (as texts 10 < 100 < 9); the two 9 keep
        // their article order.
        {u"Rang", 1, {"neuf", "Bis", "dix", "cent"}},
        // Descending turns the values round, not the ties.
        {u"Rang", -1, {"cent", "dix", "neuf", "Bis"}},
        // By value: the empty (null) one first, 2024 before both of 2025,
        // 07:59 before 08:00 (as texts "01/02/2024" < "02/01/2025 07...").
        {u"Quand", 1, {"cent", "neuf", "Bis", "dix"}},
        {u"Taux", 1, {"cent", "dix", "Bis", "neuf"}},
        {u"Gros", 1, {"neuf", "cent", "Bis", "dix"}},
        // Texts without case: "Bis" < "cent" < "dix" < "neuf".
        {u"Nom", 1, {"Bis", "cent", "dix", "neuf"}},
        {u"_Numero", -1, {"Bis", "cent", "neuf", "dix"}},
    };
    for (const Cas& c : cas) {
        table.SetColonneTri(table.IndiceColonne(c.Colonne));
        table.SetSigneTri(c.Signe);
        table.Trier();
        EXPECT_EQ(Noms(table), c.Ordre) << Utf16VersUtf8(c.Colonne) << " " << int(c.Signe);
    }
    // The rank field and the lookups follow the last order.
    EXPECT_EQ(table.Article(0).FValeurTri, 4);
    EXPECT_EQ(table.LigneDeNumero(table.Article(0).FNumeroDebug), 4);
    EXPECT_EQ(table.LigneDeNumero(77), 0);
    EXPECT_EQ(table.LigneDeCle(table.CleDeLigne(2)), 2);
}

// The numeric values are read by the copy, row by row in the order asked
// for: a missing article's placeholder counts as zero, and a copy of the
// snapshot sorts as the snapshot.
TEST(TableAffDebug, LesValeursLuesALaCopieSuiventLesLignesDemandees) {
    TTableVisu xi;
    const std::uint32_t bob = xi.Ajouter(u"Bob", -2, Calendrier::EncoderDate(2020, 5, 1), -1.5, 9);
    const std::uint32_t alice =
        xi.Ajouter(u"Alice", 3, Calendrier::EncoderDate(2026, 12, 29), 4.0, -9);
    const std::uint32_t numeros[] = {alice, 99, bob};
    const TTableAffDebug table(xi.get(), numeros);
    ASSERT_EQ(table.NombreArticles(), 3);
    struct Cas {
        const char16_t* Colonne;
        std::int8_t Signe;
        std::vector<std::string> Ordre;
    } const cas[] = {
        {u"Rang", 1, {"Bob", "<>", "Alice"}},  {u"Rang", -1, {"Alice", "<>", "Bob"}},
        {u"Quand", 1, {"<>", "Bob", "Alice"}}, {u"Taux", 1, {"Bob", "<>", "Alice"}},
        {u"Gros", 1, {"Alice", "<>", "Bob"}},
    };
    for (const Cas& c : cas) {
        TTableAffDebug copie = table;
        copie.SetColonneTri(copie.IndiceColonne(c.Colonne));
        copie.SetSigneTri(c.Signe);
        copie.Trier();
        EXPECT_EQ(Noms(copie), c.Ordre) << Utf16VersUtf8(c.Colonne) << " " << int(c.Signe);
    }
}

TEST(TableAffDebug, LaRechercheVaAuPremierArticleQuiNeTriePasAvant) {
    TTableVisu xi;
    for (std::int32_t r : {30, 10, 20, 20}) xi.Ajouter(u"n" + IntToStr(r), r);
    TTableAffDebug table(xi.get());
    table.SetColonneTri(table.IndiceColonne(u"Rang"));
    table.Trier();  // 10, 20, 20, 30
    EXPECT_EQ(table.LigneRecherche(u"20"), 2);
    EXPECT_EQ(table.LigneRecherche(u"15"), 2);
    EXPECT_EQ(table.LigneRecherche(u"5"), 1);
    // Past every article: the last one.
    EXPECT_EQ(table.LigneRecherche(u"31"), 4);
    table.SetSigneTri(-1);
    table.Trier();  // 30, 20, 20, 10
    EXPECT_EQ(table.LigneRecherche(u"25"), 2);
    // Texts, without case.
    table.SetColonneTri(table.IndiceColonne(u"Nom"));
    table.SetSigneTri(1);
    table.Trier();  // n10, n20, n20, n30
    EXPECT_EQ(table.LigneRecherche(u"N3"), 4);
}

TEST(LectureDateHeure, LitLesTextesDesParametresDeFormat) {
    const TFormatSettings fr = TFormatSettings::Francais();
    struct Cas {
        const char16_t* Texte;
        bool Lu;
        TDateTime Valeur;
    } const cas[] = {
        {u"29/12/2026", true, Calendrier::EncoderDate(2026, 12, 29)},
        {u"02/01/2025 08:30:15", true, Calendrier::EncoderDateHeure(2025, 1, 2, 8, 30, 15, 0)},
        {u" 02/01/2025  08:30 ", true, Calendrier::EncoderDateHeure(2025, 1, 2, 8, 30, 0, 0)},
        {u"30/12/1899", true, 0},
        {u"14:05", true, Calendrier::EncoderDateHeure(1899, 12, 30, 14, 5, 0, 0)},
        {u"31/02/2025", false, 0},
        {u"12/2025", false, 0},
        {u"25:00", false, 0},
        {u"<>", false, 0},
        {u"", false, 0},
        {u"02-01-2025", false, 0},
    };
    for (const Cas& c : cas) {
        TDateTime v = -1;
        EXPECT_EQ(LectureDateHeure::LireDateHeure(c.Texte, fr, v), c.Lu) << Utf16VersUtf8(c.Texte);
        EXPECT_DOUBLE_EQ(v, c.Valeur) << Utf16VersUtf8(c.Texte);
    }
    // Another order of day, month and year.
    TFormatSettings us = TFormatSettings::Invariant();
    us.ShortDateFormat = u"MM/dd/yyyy";
    us.DateSeparator = u'/';
    TDateTime v = 0;
    ASSERT_TRUE(LectureDateHeure::LireDateHeure(u"01/02/2025", us, v));
    EXPECT_DOUBLE_EQ(v, Calendrier::EncoderDate(2025, 1, 2));
}

}  // namespace
}  // namespace vx::tests
