#include <gtest/gtest.h>

#include "ui/listviews/tests/ListeSelecEssai.h"

namespace vx::tests {
namespace {

// The defaults that need no list: what a content that overrides nothing
// answers.
TEST(ContenuSelecDefauts, UnContenuQuiNeDitRienPermetToutEtNeRemplitRien) {
    RefPtr<TContenuSelecSimple> contenu = Creer<TContenuSelecSimple>();
    TLignesSelec coches{1}, decoches;
    std::int32_t lignes = 7;
    EXPECT_TRUE(contenu->Remplir(nullptr, coches, decoches, lignes, false));
    EXPECT_EQ(lignes, 7);
    EXPECT_TRUE(contenu->Valider(nullptr, {}, {}));
    EXPECT_TRUE(contenu->EstEnLectureSeule(nullptr, 0, 0));
    EXPECT_TRUE(contenu->EstEnLectureSeule(nullptr, -1, 3));

    EXPECT_TRUE(contenu->AvecCoche(5));
    EXPECT_TRUE(contenu->AvecCoche(-1));
    EXPECT_FALSE(contenu->AvecGrandeCoche(5));
    EXPECT_TRUE(contenu->EstCocheModifiable(5));
    EXPECT_EQ(contenu->GetEtatCocheInitial(nullptr, 5), cEtatDecoche);
    EXPECT_EQ(contenu->GetLignesLiees(4), (TLignesSelec{4}));
    EXPECT_TRUE(contenu->EstEditable(nullptr, 2, 1));
    EXPECT_TRUE(contenu->AutoriserCreation(nullptr));
    EXPECT_TRUE(contenu->SontCompatibles(nullptr, 1, 2));
    EXPECT_FALSE(contenu->Supprimer(nullptr, {1}));
    EXPECT_EQ(contenu->DeplacerLigne(nullptr, {0, 1}, {0, 2}), -1);
    EXPECT_EQ(contenu->GetLigneDeTexte(nullptr, u"a"), -2);
    EXPECT_EQ(contenu->GetInterfaceurListe(), nullptr);
    EXPECT_EQ(contenu->GetTexteCellule(nullptr, 0, 0), u"");
    EXPECT_FALSE(contenu->GererException(3, std::runtime_error("x")));
    std::uint32_t numero = 9;
    EXPECT_FALSE(contenu->LigneEnNumero(2, numero));
    EXPECT_EQ(numero, 0u);
}

TEST(ContenuSelecDefauts, UneCocheBloqueeOuAbsenteNeSeChangePas) {
    RefPtr<TContenuEssai> contenu = Creer<TContenuEssai>();
    contenu->SurAvecCoche = [](std::int32_t ALigne) { return ALigne != 1; };
    contenu->SurEstCocheBloquee = [](std::int32_t ALigne) { return ALigne == 2; };
    EXPECT_TRUE(contenu->EstCocheModifiable(0));
    EXPECT_FALSE(contenu->EstCocheModifiable(1));
    EXPECT_FALSE(contenu->EstCocheModifiable(2));
}

TEST(ContenuSelecDefauts, LesVoisinsNeSontPasBornes) {
    RefPtr<TContenuSelecSimple> contenu = Creer<TContenuSelecSimple>();
    std::int32_t avant = 0, apres = 0;
    contenu->GetLignesVoisines(nullptr, 0, avant, apres);
    EXPECT_EQ(avant, -1);
    EXPECT_EQ(apres, 1);
}

TEST(ContenuSelecDefauts, EstModifieQuandUnDesDeuxEnsemblesNEstPasVide) {
    RefPtr<TContenuSelecSimple> contenu = Creer<TContenuSelecSimple>();
    EXPECT_FALSE(contenu->EstModifie(nullptr, {}, {}));
    EXPECT_TRUE(contenu->EstModifie(nullptr, {3}, {}));
    EXPECT_TRUE(contenu->EstModifie(nullptr, {}, {0}));
}

// The default hint is the cell's text for a data row, the title for a title
// row, nothing for the check column; it never forces itself.
TEST(ContenuSelecDefauts, LaBulleEstLeTexteDeLaCelluleOuLeTitre) {
    RefPtr<TContenuEssai> contenu = Creer<TContenuEssai>();
    contenu->Textes[4] = {u"Alpha", u"Beta"};
    contenu->Titres[4] = u"Nom";
    struct Cas {
        std::int32_t Colonne, Ligne;
        String Attendu;
    };
    for (const Cas& c : {Cas{4, 1, u"Beta"}, Cas{4, -1, u"Nom"}, Cas{-1, 1, u""}}) {
        bool forcer = true;
        EXPECT_EQ(contenu->GetHintCellule(nullptr, c.Colonne, c.Ligne, forcer), c.Attendu)
            << c.Colonne << ", " << c.Ligne;
        EXPECT_FALSE(forcer);
    }
    EXPECT_EQ(contenu->GetTexteRecherche(nullptr, 4, 0), u"Alpha");
}

}  // namespace
}  // namespace vx::tests
