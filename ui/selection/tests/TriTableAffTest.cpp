// The display table's order and completion: signed sort keys with the
// default order breaking ties, the sort columns, computed columns completed
// once and kept, and nothing moving while a cell is edited.

#include <gtest/gtest.h>

#include <vector>

#include "ui/selection/tests/TableAffEssai.h"

namespace vx::tests {
namespace {

using Numeros = std::vector<std::uint32_t>;
using Colonnes = std::vector<std::int32_t>;

// Column 0 orders by initial, column 1 by length, the default order by
// reference: the references say where each row went.
class TriTableAff : public ::testing::Test {
protected:
    TriTableAff() {
        for (const auto& [nom, ref] : {std::pair<const char16_t*, std::uint32_t>{u"A", 1},
                                       {u"Abc", 2},
                                       {u"Ab", 3},
                                       {u"B", 4},
                                       {u"Ab", 5}})
            Numero[ref] = Vue.AjouterLigne(nom, ref);
        Vue.MajVisibilitesEtTri();
    }
    void Sens(std::int8_t ACle1, std::int8_t ACle2) {
        Vue.GetInterfaceurListe()->SetSensTri({ACle1, ACle2});
        Vue.MajTri();
    }
    // Writes through the table, as an edit would.
    void Renommer(std::uint32_t ARef, const String& ANom) {
        TypeLigneEssai ligne = Vue.XiAff()->LireExistant(Numero[ARef]);
        ligne.Nom = ANom;
        ASSERT_TRUE(Vue.XiAff()->Modifier(Numero[ARef], ligne));
    }

    TVueEssai Vue;
    std::uint32_t Numero[6] = {};
};

TEST_F(TriTableAff, ChaqueCleASonSensEtLOrdreParDefautDepartageSansSigne) {
    ASSERT_EQ(Vue.Refs(), (Numeros{1, 2, 3, 4, 5}));
    Vue.SetColonnesTri(Colonnes{0, 1}, true);
    EXPECT_EQ(Vue.GetColonnesTri(), (Colonnes{0, 1}));
    EXPECT_EQ(Vue.Refs(), (Numeros{1, 3, 5, 2, 4}));
    Sens(1, -1);
    EXPECT_EQ(Vue.Refs(), (Numeros{2, 3, 5, 1, 4}));
    Sens(-1, -1);
    EXPECT_EQ(Vue.Refs(), (Numeros{4, 2, 3, 5, 1}));
    // Compared directly: the two "Ab" rows tie on both keys, so the
    // references decide, ascending whatever the keys' directions.
    const TypeLigneEssai ab3 = Vue.XiAff()->LireExistant(Numero[3]);
    const TypeLigneEssai ab5 = Vue.XiAff()->LireExistant(Numero[5]);
    EXPECT_LT(Vue.ComparerPourTri(ab3, ab5), 0);
    EXPECT_GT(Vue.ComparerPourTri(ab5, ab3), 0);
}

TEST_F(TriTableAff, LesColonnesMoinsUnSontRetirees) {
    Vue.SetColonnesTri(Colonnes{0}, true);
    Sens(-1, 1);
    ASSERT_EQ(Vue.Refs(), (Numeros{4, 1, 2, 3, 5}));
    Vue.SetColonnesTri(Colonnes{-1, -1}, true);
    EXPECT_TRUE(Vue.GetColonnesTri().empty());
    EXPECT_EQ(Vue.Refs(), (Numeros{1, 2, 3, 4, 5}));
    Vue.SetColonnesTri(Colonnes{-1, 1}, true);
    EXPECT_EQ(Vue.GetColonnesTri(), (Colonnes{1}));
    // Key 1, descending, is now the length.
    EXPECT_EQ(Vue.Refs(), (Numeros{2, 3, 5, 1, 4}));
}

TEST_F(TriTableAff, SansMiseAJourLOrdreAttendMajTri) {
    Vue.SetColonnesTri(Colonnes{1}, false);
    EXPECT_EQ(Vue.Refs(), (Numeros{1, 2, 3, 4, 5}));
    Vue.MajTri();
    EXPECT_EQ(Vue.Refs(), (Numeros{1, 4, 3, 5, 2}));
}

// The sort column is computed over the whole table before the sort, and
// kept: a second sort computes nothing again.
TEST_F(TriTableAff, UneColonneDeTriEstCompleteePartoutUneFois) {
    Vue.SetColonnesTri(Colonnes{1}, true);
    for (std::uint32_t ref = 1; ref <= 5; ++ref)
        EXPECT_EQ(Vue.XiAff()->LireExistant(Numero[ref]).Calcule,
                  static_cast<std::int32_t>(Vue.XiAff()->LireExistant(Numero[ref]).Nom.size()))
            << ref;
    RefPtr<IInterfaceurListe> grille = Vue.GetInterfaceurListe();
    std::int32_t ecritures = 0;
    grille->SetSurModification([&](std::span<const std::uint32_t>, std::int32_t) { ++ecritures; });
    Vue.SetColonnesTri(Colonnes{1}, true);
    EXPECT_EQ(ecritures, 0);
}

TEST_F(TriTableAff, EnEditionRienNeBougeNiNeDisparait) {
    Vue.SetColonnesTri(Colonnes{0}, true);
    ASSERT_EQ(Vue.Refs(), (Numeros{1, 2, 3, 5, 4}));
    Vue.SetEnEdition(true);
    Renommer(1, u"Z");
    Vue.Masque = u"B";
    Vue.MajVisibilitesEtTri();
    Vue.MajTri();
    Vue.MajVisibilite();
    EXPECT_EQ(Vue.Refs(), (Numeros{1, 2, 3, 5, 4}));

    Vue.SetEnEdition(false);
    Vue.MajVisibilitesEtTri();
    EXPECT_EQ(Vue.Refs(), (Numeros{2, 3, 5, 1}));
}

TEST_F(TriTableAff, CompleterSansColonneNeLitRien) {
    const TypeLigneEssai vide = Vue.DoCompleter(Numero[2], Colonnes{});
    EXPECT_EQ(vide.Nom, u"");
    EXPECT_EQ(vide.NumeroRef, 0u);
    EXPECT_EQ(Vue.Completions, 0);
    EXPECT_EQ(Vue.DoCompleter(999, Colonnes{1}).Nom, u"");
}

// Every column is completed, even after one changed the record, and the
// record is written back once.
TEST_F(TriTableAff, CompleterAppelleChaqueColonneEtEcritUneFois) {
    RefPtr<IInterfaceurListe> grille = Vue.GetInterfaceurListe();
    Numeros ecrits;
    grille->SetSurModification([&](std::span<const std::uint32_t> ANumeros, std::int32_t) {
        ecrits.insert(ecrits.end(), ANumeros.begin(), ANumeros.end());
    });
    const TypeLigneEssai complete = Vue.DoCompleter(Numero[2], Colonnes{2, 1});
    EXPECT_EQ(Vue.Completions, 2);
    EXPECT_TRUE(complete.Drapeau);
    EXPECT_EQ(complete.Calcule, 3);
    EXPECT_EQ(complete.Nom, u"Abc");
    EXPECT_EQ(ecrits, (Numeros{Numero[2]}));
    const TypeLigneEssai stocke = Vue.XiAff()->LireExistant(Numero[2]);
    EXPECT_TRUE(stocke.Drapeau);
    EXPECT_EQ(stocke.Calcule, 3);

    // Nothing left to compute: nothing written.
    ecrits.clear();
    Vue.DoCompleter(Numero[2], Colonnes{1, 2});
    EXPECT_TRUE(ecrits.empty());
}

TEST_F(TriTableAff, CompleterPourTriAppelleLesDeuxColonnes) {
    TypeLigneEssai ligne = Vue.XiAff()->LireExistant(Numero[2]);
    EXPECT_FALSE(Vue.CompleterPourTri(-1, -1, ligne));
    EXPECT_EQ(Vue.Completions, 0);
    EXPECT_TRUE(Vue.CompleterPourTri(2, 1, ligne));
    EXPECT_EQ(Vue.Completions, 2);
    EXPECT_TRUE(ligne.Drapeau);
    EXPECT_EQ(ligne.Calcule, 3);
    EXPECT_FALSE(Vue.CompleterPourTri(1, -1, ligne));
    // Only the given record changed.
    EXPECT_EQ(Vue.XiAff()->LireExistant(Numero[2]).Calcule, 0);
}

TEST_F(TriTableAff, LireUneLigneCompleteSesColonnes) {
    const TypeLigneEssai ligne = Vue.GetContenuDeLigne(1, Colonnes{1});
    EXPECT_EQ(ligne.NumeroRef, 2u);
    EXPECT_EQ(ligne.Calcule, 3);
    EXPECT_EQ(Vue.XiAff()->LireExistant(Numero[2]).Calcule, 3);
}

// Rows refilled hidden are not displayed yet: the first read applies the
// pending visibility and order.
TEST(TableAffRemplissage, LaPremiereLectureAppliqueUnRemplissageEnAttente) {
    TVueEssai vue;
    vue.AjouterLigne(u"Ancien", 1);
    vue.MajVisibilitesEtTri();
    vue.XiAff()->Vider();
    EXPECT_TRUE(vue.XiAff()->Videe());
    for (std::uint32_t ref : {2u, 1u}) {
        TypeLigneEssai ligne;
        ligne.Nom = ref == 1 ? u"Un" : u"Deux";
        ligne.NumeroRef = ref;
        ligne.FDeploye = true;
        vue.XiAff()->Ajouter(ligne);
    }
    ASSERT_EQ(vue.LigneEnNumero(0), 0u);
    EXPECT_EQ(vue.NomDeLigne(0), u"Un");
    EXPECT_EQ(vue.Noms(), (std::vector<String>{u"Un", u"Deux"}));
}

}  // namespace
}  // namespace vx::tests
