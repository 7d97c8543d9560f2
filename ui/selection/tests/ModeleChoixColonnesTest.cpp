// The column chooser's rules: cumul limits, which columns are cumulated,
// passages, moves, results, super-columns, drag texts and cell colours.

#include <gtest/gtest.h>

#include "ui/html/HTMLUtils.h"
#include "ui/selection/colonnes/ModeleChoixColonnes.h"

namespace vx {
namespace {

// Checks the column chooser's rules on the model alone, with no window. Each test describes
// columns with Col, passes them to Construire with the cumul settings, then acts on the model and
// reads back the shown, hidden, cumulated and ordered names. The columns' order matters as much as
// their flags, because outside free choice the cumulated columns must form an unbroken run from
// the first shown one.
TypeDescriptifColonne Col(const char16_t* ANom, bool AVisible, bool ACumulable,
                          bool AFixe = false) {
    TypeDescriptifColonne d = TypeDescriptifColonne::Create(ANom, ANom, String(u"Titre ") + ANom,
                                                            u"", AVisible, false, AFixe, 0, 0);
    d.Cumulable = ACumulable;
    return d;
}

// A, B, C cumulable; D not; E hidden cumulable; F shown cumulable.
std::vector<TypeDescriptifColonne> Colonnes() {
    return {Col(u"A", true, true),  Col(u"B", true, true),  Col(u"C", true, true),
            Col(u"D", true, false), Col(u"E", false, true), Col(u"F", true, true)};
}

TEST(ModeleChoixColonnes, SansMaximumLeGroupeDisparaitEtNVautZero) {
    TModeleChoixColonnes m;
    // Two cumuls are asked for, but a maximum of 0 wins and the whole choice goes.
    m.Construire(Colonnes(), 0, false, 2, 0);
    EXPECT_FALSE(m.AvecDefinitionCumuls());
    EXPECT_EQ(m.GetNombreCumuls(), 0);
    EXPECT_TRUE(m.ColonnesCumulees().empty());
    EXPECT_TRUE(m.ChoixNombresCumuls().empty());
}

TEST(ModeleChoixColonnes, LeComboDesNombresDeCumuls) {
    struct Cas {
        std::int32_t Choix, N, Max;
        bool Zero;
        std::vector<std::int32_t> Combo;
        std::int32_t NObtenu, Index;
    };
    for (const Cas& c : {
             // Without a zero entry, 0 cumuls asked for becomes 1. The index is the place in the
             // list, so 2 cumuls are at index 2 when the list starts at 0. The list stops at 8
             // even with 12 and 20 as limits, and a choice of 2 cuts it to two entries.
             Cas{0, 0, 3, false, {1, 2, 3}, 1, 0},
             Cas{0, 0, 3, true, {0, 1, 2, 3}, 0, 0},
             Cas{0, 2, 3, true, {0, 1, 2, 3}, 2, 2},
             Cas{12, 1, 20, false, {1, 2, 3, 4, 5, 6, 7, 8}, 1, 0},
             Cas{2, 1, 20, false, {1, 2}, 1, 0},
         }) {
        TModeleChoixColonnes m;
        m.Construire(Colonnes(), c.Choix, c.Zero, c.N, c.Max);
        EXPECT_EQ(m.ChoixNombresCumuls(), c.Combo) << c.Choix << " " << c.N << " " << c.Max;
        EXPECT_EQ(m.GetNombreCumuls(), c.NObtenu);
        EXPECT_EQ(m.IndexChoixCumuls(), c.Index);
    }
}

TEST(ModeleChoixColonnes, UnOrdreToutFixeNeBougePasEtChangeLAide) {
    std::vector<TypeDescriptifColonne> fixes{Col(u"A", true, true, true),
                                             Col(u"B", true, true, true)};
    TModeleChoixColonnes m;
    m.Construire(fixes, 0, true, 0, 3);
    EXPECT_TRUE(m.GetOrdreFige());
    EXPECT_EQ(m.RubriqueAide(), u"MFichePersoListeSaufOrdre");
    // With every column fixed, even a move between two valid places is refused and the order stays
    // as it was.
    EXPECT_FALSE(m.Deplacer(0, 1));
    EXPECT_EQ(m.Affichees(), (std::vector<String>{u"A", u"B"}));

    TModeleChoixColonnes libre;
    libre.Construire(Colonnes(), 0, true, 0, 3);
    EXPECT_FALSE(libre.GetOrdreFige());
    EXPECT_EQ(libre.RubriqueAide(), u"MFichePersonnaliserLaListe");
}

TEST(ModeleChoixColonnes, UneColonneRemontreeRetrouveSaPlace) {
    TModeleChoixColonnes m;
    m.Construire(Colonnes(), 0, true, 0, 3);
    EXPECT_EQ(m.Affichees(), (std::vector<String>{u"A", u"B", u"C", u"D", u"F"}));
    EXPECT_EQ(m.Cachees(), std::vector<String>{u"E"});
    m.Passer({u"E"}, true);
    // E comes back between D and F, its place in the full order, not at the end of the shown
    // columns.
    EXPECT_EQ(m.Affichees(), (std::vector<String>{u"A", u"B", u"C", u"D", u"E", u"F"}));
    m.Passer({u"B"}, false);
    m.Passer({u"B"}, true);
    EXPECT_EQ(m.Affichees(), (std::vector<String>{u"A", u"B", u"C", u"D", u"E", u"F"}));
}

TEST(ModeleChoixColonnes, EnModeOrdonneUneColonneNonCumulableArreteLesCumuls) {
    std::vector<TypeDescriptifColonne> c{Col(u"A", true, true), Col(u"B", true, false),
                                         Col(u"C", true, true)};
    TModeleChoixColonnes m;
    m.Construire(c, 0, false, 2, 3);
    // Two were asked for, but B breaks the run after A. C is cumulable and still not reached.
    EXPECT_EQ(m.GetNombreCumuls(), 1);
    EXPECT_EQ(m.ColonnesCumulees(), std::vector<String>{u"A"});
}

TEST(ModeleChoixColonnes, UnNombreImpossibleEstRefuseAvecSonMessage) {
    TModeleChoixColonnes m;
    m.Construire(Colonnes(), 0, false, 1, 8);
    String message, titre;
    // Index 3 is 4 cumuls: D, the fourth shown column, is not cumulable.
    EXPECT_FALSE(m.ChoisirNombreCumuls(3, message, titre));
    EXPECT_EQ(message, u"Seules les colonnes marquées de (Σ) peuvent être cumulables");
    EXPECT_EQ(titre, u"Modification impossible");
    EXPECT_EQ(m.GetNombreCumuls(), 1);
    // Index 2 is 3 cumuls, and A, B and C can all take one. Success also empties the message left
    // by the refusal.
    EXPECT_TRUE(m.ChoisirNombreCumuls(2, message, titre));
    EXPECT_EQ(m.GetNombreCumuls(), 3);
    EXPECT_EQ(m.ColonnesCumulees(), (std::vector<String>{u"A", u"B", u"C"}));
    EXPECT_TRUE(message.empty());
}

TEST(ModeleChoixColonnes, EnChoixLibreLesColonnesMarqueesPassentDAbord) {
    std::vector<TypeDescriptifColonne> c = Colonnes();
    c[5].Cumulee = true;  // F
    TModeleChoixColonnes m;
    m.SetChoixLibreCumuls(true);
    m.Construire(c, 0, false, 2, 3);
    // F is marked, so it takes the first of the two cumuls; the second goes to A, the first
    // cumulable column in order.
    EXPECT_EQ(m.ColonnesCumulees(), (std::vector<String>{u"F", u"A"}));
    // Rows count from 1 among the shown columns. E is hidden, so F is row 5 although it is sixth
    // in the list.
    EXPECT_EQ(m.NiveauCumul(true, 5), 1);  // F, fifth shown row
    EXPECT_EQ(m.NiveauCumul(true, 1), 2);
}

TEST(ModeleChoixColonnes, CacherLaPremiereCumuleeDevantUneNonCumulableEstRefuse) {
    std::vector<TypeDescriptifColonne> c{Col(u"A", true, true), Col(u"B", true, false),
                                         Col(u"C", true, true)};
    TModeleChoixColonnes m;
    m.Construire(c, 0, false, 1, 3);
    ASSERT_TRUE(m.EstCumulee(u"A"));
    // Hiding A would leave B at the head, and B cannot carry the one cumul.
    EXPECT_FALSE(m.PeutPasser(u"A", SelecVersOrig, {u"A"}));
    // A column that is not cumulated goes freely; an always-visible one not.
    EXPECT_TRUE(m.PeutPasser(u"C", SelecVersOrig, {u"C"}));
    c[2].ToujoursVisible = true;
    m.Construire(c, 0, false, 1, 3);
    EXPECT_FALSE(m.PeutPasser(u"C", SelecVersOrig, {u"C"}));
    // With a cumulable column behind it, the chain holds.
    TModeleChoixColonnes n;
    n.Construire(Colonnes(), 0, false, 1, 3);
    // Here B follows A and is cumulable, so it can take over the cumul.
    EXPECT_TRUE(n.PeutPasser(u"A", SelecVersOrig, {u"A"}));
}

TEST(ModeleChoixColonnes, LesDeplacementsGardentLaChaineDesCumuls) {
    TModeleChoixColonnes m;
    m.Construire(Colonnes(), 0, false, 2, 3);
    // D (not cumulable, row 4) onto B's place (cumulated): refused.
    const std::int32_t d[] = {4};
    EXPECT_FALSE(m.PeutDeplacer(d, 3, 1));
    // C after D: allowed, and the order list follows.
    EXPECT_TRUE(m.Deplacer(2, 3));
    EXPECT_EQ(m.Affichees(), (std::vector<String>{u"A", u"B", u"D", u"C", u"F"}));
    // The order list also holds the hidden E, which keeps its place before F.
    EXPECT_EQ(m.Ordre(), (std::vector<String>{u"A", u"B", u"D", u"C", u"E", u"F"}));
    std::vector<std::pair<String, bool>> resultat;
    // The return value counts the shown columns, 5, while the list filled has all six, E among
    // them with false.
    EXPECT_EQ(m.GetResultat(resultat), 5);
    ASSERT_EQ(resultat.size(), 6u);
    EXPECT_EQ(resultat[4], (std::pair<String, bool>{u"E", false}));
    // Out of range.
    EXPECT_FALSE(m.Deplacer(0, 9));
}

TEST(ModeleChoixColonnes, LesSurcolonnesGenereesGardentUnSeulNom) {
    std::vector<TypeDescriptifColonne> c{Col(u"A", true, true), Col(u"X", true, false),
                                         Col(u"Y", true, false), Col(u"B", false, false)};
    // X and Y share an index, so the model groups them under one generated super-column. The order
    // then has three names for four columns: A, the group and B.
    c[1].IndexSurcolonne = 7;
    c[2].IndexSurcolonne = 7;
    TModeleChoixColonnes m;
    m.SetSurcolonnes({}, true);
    m.Construire(c, 0, true, 0, 3);
    ASSERT_EQ(m.Ordre().size(), 3u);
    const String nom = m.Ordre()[1];
    const TypeDescriptifColonne* s = m.Descriptif(nom);
    ASSERT_NE(s, nullptr) << "the order list's name finds the super-column";
    EXPECT_EQ(s->Souscolonnes.size(), 2u);
    std::vector<std::pair<String, bool>> resultat;
    // A and the super-column, which counts once; B is hidden.
    EXPECT_EQ(m.GetResultat(resultat), 2);
    // The descriptors open the group again: A, X, Y and B, with ranks running from 1 to 4 across
    // the group and the hidden column.
    const std::vector<TypeDescriptifColonne> d = m.GetDescriptifsResultat();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[1].Nom, u"X");
    EXPECT_EQ(d[2].Nom, u"Y");
    EXPECT_EQ(d[1].Rang, 2);
    EXPECT_EQ(d[2].Rang, 3);
    EXPECT_EQ(d[3].Nom, u"B");
    EXPECT_EQ(d[3].Rang, 4);
    EXPECT_TRUE(d[2].Visible);
    EXPECT_FALSE(d[3].Visible);
}

TEST(ModeleChoixColonnes, LeTexteGlisseEstEchappe) {
    std::vector<TypeDescriptifColonne> c{Col(u"A", true, true)};
    c[0].LibelleLong = u"<b>Total</b> & co";
    TModeleChoixColonnes m;
    m.Construire(c, 0, true, 0, 3);
    const String texte = m.TexteGlisser(u"A");
    ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(texte));
    int valeur = 0;
    const String source = VXHTMLUtils::RetirerMarqueurHTML(texte, valeur, 0);
    // The title's own tags and its & come out as entities, so the drag text shows them as written
    // and does not turn Total bold.
    EXPECT_EQ(source, u"&lt;b&gt;Total&lt;/b&gt; &amp; co");
}

TEST(ModeleChoixColonnes, CouleursEtNiveauxDesCellules) {
    TypeDescriptifColonne d = Col(u"A", true, true);
    d.ToujoursVisible = true;
    d.Cachee = true;
    EXPECT_EQ(TModeleChoixColonnes::CouleurLibelleLong(d), TColor{0x0000FF});
    // Hidden wins over always visible for the short caption, which is grey, while the long one
    // stays red. Once Cachee is off, both are red.
    EXPECT_EQ(TModeleChoixColonnes::CouleurLibelleCourt(d), TColor{0x808080});
    d.Cachee = false;
    EXPECT_EQ(TModeleChoixColonnes::CouleurLibelleCourt(d), TColor{0x0000FF});
    d.ToujoursVisible = false;
    EXPECT_EQ(TModeleChoixColonnes::CouleurLibelleLong(d), clBlack);

    TModeleChoixColonnes m;
    m.Construire(Colonnes(), 0, false, 2, 3);
    EXPECT_EQ(m.NiveauCumul(true, 2), 2);
    EXPECT_EQ(TModeleChoixColonnes::ImageNiveau(m.NiveauCumul(true, 2)), u"DeployerPourListe2");
    // C is cumulable, but it is the third row and only two cumuls were asked for, so it has no
    // level.
    EXPECT_EQ(m.NiveauCumul(true, 3), 0);
    // The hidden side never shows a cumul.
    EXPECT_EQ(m.NiveauCumul(false, 1), 0);
    // Level 10 has a picture name of its own, outside the numbered series, and level 0 has none.
    EXPECT_EQ(TModeleChoixColonnes::ImageNiveau(10), u"CumulSans");
    EXPECT_EQ(TModeleChoixColonnes::ImageNiveau(0), u"");
}

}  // namespace
}  // namespace vx
