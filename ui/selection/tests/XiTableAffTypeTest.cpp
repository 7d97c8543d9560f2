// The typed tables of a row type: typed reads and writes, the records'
// managed fields through copies and deletions, typed indexes by field name
// with a Boolean filter, the defaults of a new row, the walk through
// IXiType, and the plain table view's typed display answers.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/objects/Possede.h"
#include "ui/selection/tables/XiTableAffListeSelec.h"
#include "ui/selection/tables/XiTableAffListeType.h"
#include "ui/selection/tests/TableAffEssai.vxd.h"

namespace vx::tests {
namespace {

using T = TypeLigneEssai;
using Numeros = std::vector<std::uint32_t>;

// The plain typed table, ordering by name and hiding the rows named
// "Cachée"; a new row is named "(nouvelle)".
class TTableEssai : public TXiTableAffListe<T> {
public:
    bool AccepterArticle(std::uint32_t, const T& AContenu) override {
        return AContenu.Nom != u"Cachée";
    }
    int ComparerPourTri(const T& A, const T& B) override {
        return A.Nom < B.Nom ? -1 : A.Nom > B.Nom ? 1 : 0;
    }
    void RemplirContenuParDefaut(T& AContenu) override {
        ViderContenu(AContenu);
        AContenu.Nom = u"(nouvelle)";
    }
};

T Ligne(const String& ANom, bool ADrapeau = false) {
    T ligne;
    ligne.Nom = ANom;
    ligne.Drapeau = ADrapeau;
    ligne.FVisible = true;
    return ligne;
}

TEST(XiTableAffType, LireUnArticleAbsentDonneLEnregistrementVide) {
    Possede<TXiTableAffListeSelec<T>> xi = CreerPossede<TXiTableAffListeSelec<T>>();
    const std::uint32_t n = xi->Ajouter(Ligne(u"Alpha"));
    ASSERT_NE(n, 0u);
    T lu;
    EXPECT_TRUE(xi->LireArticle(n, lu));
    EXPECT_EQ(lu.Nom, u"Alpha");
    ASSERT_TRUE(xi->SupprimerArticle(n));
    for (std::uint32_t absent : {0u, n}) {
        lu = Ligne(u"reste", true);
        EXPECT_FALSE(xi->LireArticle(absent, lu)) << absent;
        EXPECT_EQ(lu.Nom, u"") << absent;
        EXPECT_FALSE(lu.Drapeau) << absent;
        TArticle<T>* article = nullptr;
        EXPECT_FALSE(xi->TryGetArticle(absent, article));
        EXPECT_EQ(article, nullptr);
    }
    try {
        (void)xi->LireExistant(n);
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionArticleInexistant& e) {
        EXPECT_EQ(e.Numero(), n);
        EXPECT_NE(e.Message().find(u"Article inexistant"), String::npos);
    }
}

// Long texts and bytes (outside any small-object buffer) stay whole and
// independent through reads, writes, deletion and reuse of the number:
// run under the sanitizers, a shallow copy shows as a double free.
TEST(XiTableAffType, LesChampsGeresSurviventAuxCopiesEtSuppressions) {
    Possede<TXiTableAffListeSelec<T>> xi = CreerPossede<TXiTableAffListeSelec<T>>();
    const String nom(200, u'n');
    T ligne = Ligne(nom);
    ligne.Donnees = Octets(300, 0x5A);
    const std::uint32_t n = xi->Ajouter(ligne);
    ligne.Nom.assign(50, u'x');
    ligne.Donnees.assign(10, 1);

    T copie;
    ASSERT_TRUE(xi->LireArticle(n, copie));
    EXPECT_EQ(copie.Nom, nom);
    EXPECT_EQ(copie.Donnees, Octets(300, 0x5A));
    const T existant = xi->LireExistant(n);
    TArticle<T>* article = nullptr;
    ASSERT_TRUE(xi->TryGetArticle(n, article));
    EXPECT_EQ(article->FContenu.Nom, nom);

    ASSERT_TRUE(xi->Modifier(n, ligne));
    EXPECT_EQ(copie.Nom, nom);
    EXPECT_EQ(xi->Contenu(n)->Nom, String(50, u'x'));
    ASSERT_TRUE(xi->SupprimerArticle(n));
    EXPECT_EQ(xi->Contenu(n), nullptr);
    EXPECT_EQ(existant.Donnees, Octets(300, 0x5A));

    // The freed place is reused: the new record owns nothing of the old.
    const std::uint32_t m = xi->Ajouter(Ligne(u"Neuf"));
    EXPECT_EQ(xi->Contenu(m)->Nom, u"Neuf");
    EXPECT_TRUE(xi->Contenu(m)->Donnees.empty());
    xi->Vider();
    EXPECT_EQ(copie.Donnees, Octets(300, 0x5A));
    T videe = copie;
    xi->ViderContenu(videe);
    EXPECT_EQ(videe.Nom, u"");
    EXPECT_TRUE(videe.Donnees.empty());
}

TEST(XiTableAffType, UnIndexFiltreParUnBooleenEtSonInverse) {
    Possede<TXiTableAffListeSelec<T>> xi = CreerPossede<TXiTableAffListeSelec<T>>();
    const std::uint32_t beta = xi->Ajouter(Ligne(u"Beta", true));
    const std::uint32_t alpha = xi->Ajouter(Ligne(u"Alpha"));
    const std::uint32_t gamma = xi->Ajouter(Ligne(u"Gamma"));
    const std::uint32_t alphaLeve = xi->Ajouter(Ligne(u"Alpha", true));

    TIndexComparaison<T> nonLeves = xi->CreerIndex(false, {u"Nom"}, u"!Drapeau");
    TIndexComparaison<T> leves = xi->CreerIndex(false, {u"Nom"}, u"Drapeau");
    TIndexComparaison<T> tous = xi->CreerIndex(false, {u"!Nom"});
    EXPECT_EQ(nonLeves->GetNumeros(), (Numeros{alpha, gamma}));
    EXPECT_EQ(leves->GetNumeros(), (Numeros{alphaLeve, beta}));
    EXPECT_EQ(tous->GetNumeros(), (Numeros{gamma, beta, alpha, alphaLeve}));
    // Searched with a record.
    EXPECT_EQ(tous.RechercherTous(Ligne(u"Alpha")), (Numeros{alpha, alphaLeve}));
    EXPECT_EQ(nonLeves.RechercherPremier(Ligne(u"Alpha")), alpha);
    EXPECT_EQ(leves.RechercherPremier(Ligne(u"Gamma")), 0u);

    // A new unset row joins the inverted index only.
    const std::uint32_t delta = xi->Ajouter(Ligne(u"Delta"));
    EXPECT_EQ(nonLeves->GetNumeros(), (Numeros{alpha, delta, gamma}));
    EXPECT_EQ(leves.Nombre(), 2);
}

TEST(XiTableAffType, UnChampInconnuNeFaitPasDIndex) {
    Possede<TXiTableAffListeSelec<T>> xi = CreerPossede<TXiTableAffListeSelec<T>>();
    xi->Ajouter(Ligne(u"Alpha"));
    const auto hooks = std::distance(xi->Hooks().begin(), xi->Hooks().end());
    EXPECT_THROW(xi->CreerIndex(false, {u"Nom", u"Inconnu"}), EExceptionErreurCreationIndex);
    EXPECT_THROW(xi->CreerIndex(false, {u"Nom"}, u"!Inconnu"), EExceptionErreurCreationIndex);
    EXPECT_EQ(std::distance(xi->Hooks().begin(), xi->Hooks().end()), hooks);
}

TEST(XiTableAffType, UneNouvelleLignePrendLesValeursParDefaut) {
    Possede<TXiTableAffListeSelec<T>> simple = CreerPossede<TXiTableAffListeSelec<T>>();
    T ligne = Ligne(u"reste", true);
    ligne.Donnees = Octets(3, 1);
    simple->InitialiserContenu(&ligne);
    EXPECT_EQ(ligne.Nom, u"");
    EXPECT_FALSE(ligne.Drapeau);
    EXPECT_TRUE(ligne.Donnees.empty());

    Possede<TTableEssai> derivee = CreerPossede<TTableEssai>();
    ligne = Ligne(u"reste", true);
    derivee->InitialiserContenu(&ligne);
    EXPECT_EQ(ligne.Nom, u"(nouvelle)");
    EXPECT_FALSE(ligne.Drapeau);
}

// The walk of IXiType reaches every article, in creation order; a table is
// no IXiType of another row type.
TEST(XiTableAffType, LeParcoursTypeVoitChaqueArticle) {
    Possede<TXiTableAffListeSelec<T>> xi = CreerPossede<TXiTableAffListeSelec<T>>();
    const std::uint32_t a = xi->Ajouter(Ligne(u"Alpha"));
    const std::uint32_t b = xi->Ajouter(Ligne(u"Beta"));
    RefPtr<IXiType<T>> type = Supports<IXiType<T>>(xi.get());
    ASSERT_TRUE(type);
    Numeros vus;
    std::vector<String> noms;
    for (TArticle<T>* article : type->GetEnumerator()) {
        vus.push_back(article->FNumero);
        noms.push_back(article->FContenu.Nom);
    }
    EXPECT_EQ(vus, (Numeros{a, b}));
    EXPECT_EQ(noms, (std::vector<String>{u"Alpha", u"Beta"}));
    EXPECT_FALSE(Supports<IXiType<TypeLigneQuatreRefs>>(xi.get()));
}

// The plain typed table answers its display questions through its typed
// overrides: the rows come in name order, the refused one left out.
TEST(XiTableAffListeType, SesReponsesTypeesOrdonnentEtFiltrentLesLignes) {
    Possede<TTableEssai> xi = CreerPossede<TTableEssai>();
    const std::uint32_t gamma = xi->Ajouter(Ligne(u"Gamma"));
    const std::uint32_t cachee = xi->Ajouter(Ligne(u"Cachée"));
    const std::uint32_t alpha = xi->Ajouter(Ligne(u"Alpha"));
    xi->DefinirChampsArborescence(u"", u"", u"", u"FValeurTri", u"FVisible");
    xi->RecalculerLignes();
    EXPECT_EQ(xi->NumeroDeLigne(1), alpha);
    EXPECT_EQ(xi->NumeroDeLigne(2), gamma);
    EXPECT_EQ(xi->NumeroDeLigne(3), 0u);
    EXPECT_EQ(xi->LigneDeNumero(cachee), 0);

    // The defaults: every article shown, no order of its own.
    Possede<TXiTableAffListe<T>> simple = CreerPossede<TXiTableAffListe<T>>();
    const T a = Ligne(u"A"), b = Ligne(u"B");
    EXPECT_TRUE(simple->AccepterArticle(1, static_cast<const void*>(&a)));
    EXPECT_EQ(simple->ComparerPourTri(static_cast<const void*>(&a), static_cast<const void*>(&b)),
              0);
}

// A flag computed through the parent links: a child sees its parent's
// value already written, also when the child has the lower number.
TEST(XiTableAffListeType, UnBooleenCalculeSuitLaParente) {
    Possede<TXiTableAffListe<T>> xi = CreerPossede<TXiTableAffListe<T>>();
    T fils = Ligne(u"Fils");
    const std::uint32_t f = xi->Ajouter(fils);
    const std::uint32_t p = xi->Ajouter(Ligne(u"Père"));
    ASSERT_LT(f, p);
    fils.FParent = p;
    xi->Modifier(f, fils);
    TXiTableAffListe<T>* table = xi.get();
    RefPtr<IMajChampBool> calcul = xi->CreerCalculChampBoolAvecParente(
        u"Drapeau", u"FParent", [table](std::uint32_t, const void* AContenu) {
            const T& ligne = *static_cast<const T*>(AContenu);
            const T* parent = table->Contenu(ligne.FParent);
            return ligne.Nom == u"Père" || (parent && parent->Drapeau);
        });
    calcul->MettreAJour();
    EXPECT_TRUE(xi->Contenu(p)->Drapeau);
    EXPECT_TRUE(xi->Contenu(f)->Drapeau);
    EXPECT_THROW(xi->CreerCalculChampBoolAvecParente(u"Inconnu", u"FParent", {}),
                 EExceptionErreurCreationIndex);
}

}  // namespace
}  // namespace vx::tests
