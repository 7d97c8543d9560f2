// The generic display table: its three numberings, the references, and
// what it answers the table binding (the grid's interface) about grouping
// rows, expansion and which rows may be ticked.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/Utf.h"
#include "ui/selection/tables/XiTableAffListeType.h"
#include "ui/selection/tests/TableAffEssai.h"

// Every member built for a row type with managed fields, called or not.
template class vx::TTableAff<vx::TypeLigneEssai>;
template class vx::TXiTableAffListeSelec<vx::TypeLigneEssai>;
template class vx::TXiTableAffListe<vx::TypeLigneEssai>;
template class vx::TIndexComparaison<vx::TypeLigneEssai>;

namespace vx::tests {
namespace {

using Numeros = std::vector<std::uint32_t>;
using Lignes = std::vector<std::int32_t>;

void Replier(TVueEssai& AVue, std::uint32_t ANumero) {
    TypeLigneEssai ligne = AVue.XiAff()->LireExistant(ANumero);
    ligne.FDeploye = false;
    ASSERT_TRUE(AVue.XiAff()->Modifier(ANumero, ligne));
}

TEST(TableAff, UneLigneAuDelaDeLaFinNAPasDArticle) {
    TVueEssai vue;
    vue.AjouterLigne(u"Alpha", 1);
    vue.MajVisibilitesEtTri();
    EXPECT_NE(vue.LigneEnNumero(0), 0u);
    EXPECT_EQ(vue.LigneEnNumero(1), 0u);
    EXPECT_EQ(vue.LigneEnNumero(-1), 0u);
    EXPECT_EQ(vue.NomDeLigne(0), u"Alpha");
    EXPECT_EQ(vue.NomDeLigne(1), u"");
    TypeLigneEssai ligne;
    ligne.Nom = u"reste";
    EXPECT_FALSE(vue.TryGetContenuDeLigne(1, Lignes{}, ligne));
    EXPECT_EQ(ligne.Nom, u"");
    EXPECT_TRUE(vue.TryGetContenuDeLigne(0, Lignes{}, ligne));
    EXPECT_EQ(ligne.Nom, u"Alpha");
}

// Hidden by its own record or under a folded parent: no row.
TEST(TableAff, UnArticleCacheNAPasDeLigne) {
    TVueEssai vue;
    const std::uint32_t alpha = vue.AjouterLigne(u"Alpha", 1);
    const std::uint32_t beta = vue.AjouterLigne(u"Beta", 2);
    const std::uint32_t groupe = vue.AjouterLigne(u"Groupe", 3, 0, true);
    const std::uint32_t fils = vue.AjouterLigne(u"Fils", 4, groupe);
    vue.MajVisibilitesEtTri();
    ASSERT_EQ(vue.Noms(), (std::vector<String>{u"Alpha", u"Beta", u"Groupe", u"Fils"}));

    vue.Masque = u"Beta";
    Replier(vue, groupe);
    vue.MajVisibilitesEtTri();

    EXPECT_EQ(vue.Noms(), (std::vector<String>{u"Alpha", u"Groupe"}));
    EXPECT_EQ(vue.NumeroEnLigne(alpha), 0);
    EXPECT_EQ(vue.NumeroEnLigne(groupe), 1);
    EXPECT_EQ(vue.NumeroEnLigne(beta), -1);
    EXPECT_EQ(vue.NumeroEnLigne(fils), -1);
    EXPECT_EQ(vue.NumeroEnLigne(0), -1);
    EXPECT_EQ(vue.NumeroEnLigne(999), -1);
    EXPECT_EQ(vue.NumerosEnLignes(Numeros{fils, groupe, beta, alpha}), (Lignes{1, 0}));
    // A row past the end counts as article 0.
    const std::vector<std::uint32_t> attendus{0, alpha, groupe};
    EXPECT_EQ(vue.LignesEnNumeros(Lignes{1, 0, 5, 1}).Items(), attendus);
}

TEST(TableAff, LeNumeroVraiEstLaReferenceUnique) {
    TVueEssai vue;
    const std::uint32_t alpha = vue.AjouterLigne(u"Alpha", 7);
    const std::uint32_t beta = vue.AjouterLigne(u"Beta", 3);
    const std::uint32_t alphaBis = vue.AjouterLigne(u"Alpha bis", 7);
    EXPECT_EQ(vue.NumeroEnNumeroVrai(alpha), 7u);
    EXPECT_EQ(vue.NumeroEnNumeroVrai(999), 0u);
    EXPECT_EQ(vue.NumerosEnNumerosVrai(Numeros{alphaBis, beta, 999, alpha}), (Numeros{0, 3, 7}));
    EXPECT_EQ(vue.NumerosDeMemeRef(Numeros{alphaBis}), (Numeros{alpha, alphaBis}));
    EXPECT_EQ(vue.NumerosDeMemeRef(Numeros{beta, 999}), (Numeros{beta}));

    TypeLigneEssai ligne;
    vue.RemplirContenuRef(ligne, 42);
    EXPECT_EQ(ligne.NumeroRef, 42u);
    EXPECT_EQ(vue.GetNumeroArticleRef(ligne), 42u);
}

// Several reference fields make no true number, yet rows still share
// their reference by all four fields.
TEST(TableAff, QuatreChampsDeReferenceNeDonnentPasDeNumeroVrai) {
    TVueQuatreRefs vue;
    const std::uint32_t a = vue.Ajouter(5, 1, u"a");
    const std::uint32_t memeQueA = vue.Ajouter(5, 1, u"a");
    const std::uint32_t autreChaine = vue.Ajouter(5, 1, u"b");
    const std::uint32_t autreGenre = vue.Ajouter(5, 2, u"a");
    for (std::uint32_t n : {a, autreChaine, autreGenre}) EXPECT_EQ(vue.NumeroEnNumeroVrai(n), 0u);
    EXPECT_EQ(vue.NumerosEnNumerosVrai(Numeros{a, autreChaine, autreGenre}), (Numeros{0}));
    EXPECT_EQ(vue.NumerosDeMemeRef(Numeros{a}), (Numeros{a, memeQueA}));
    EXPECT_EQ(vue.NumerosDeMemeRef(Numeros{autreChaine, autreGenre}),
              (Numeros{autreChaine, autreGenre}));
    // Nothing to write a reference into.
    TypeLigneQuatreRefs ligne;
    vue.RemplirContenuRef(ligne, 9);
    EXPECT_EQ(ligne.NumeroRef, 0u);
}

// A name that is not a field, or a field of another type, binds nothing:
// the reference by a string field gives no true number, an unknown parent
// makes no tree.
TEST(TableAff, UnNomInconnuOuMalTypeNeLieRien) {
    TTableAff<TypeLigneEssai> vue(u"FValeurTri", u"Nom", u"Inconnu", u"Nom", u"Calcule", {u"Nom"});
    TypeLigneEssai ligne;
    ligne.Nom = u"Alpha";
    ligne.FDeployable = true;
    ligne.FDeploye = true;
    const std::uint32_t alpha = vue.XiAff()->Ajouter(ligne);
    ligne.FParent = alpha;
    const std::uint32_t fils = vue.XiAff()->Ajouter(ligne);
    vue.MajVisibilitesEtTri();
    EXPECT_EQ(vue.NumeroEnNumeroVrai(alpha), 0u);
    EXPECT_FALSE(vue.EstDeploye(alpha));
    EXPECT_EQ(vue.GetNumeroParentContenu(ligne), 0u);
    EXPECT_FALSE(vue.GetIndexParente());
    EXPECT_EQ(vue.NumeroEnLigne(fils), 1);
    // The reference index still compares the string field, which exists.
    EXPECT_EQ(vue.NumerosDeMemeRef(Numeros{alpha}), (Numeros{alpha, fils}));
}

// One unknown reference name among several makes no reference index: an
// index on the others would make rows that differ only in the unknown
// field one object, ticked together. An empty name is no field.
TEST(TableAff, UnChampDeReferenceInconnuLaisseChaqueLigneSeule) {
    struct Cas {
        std::vector<String> Refs;
        bool AvecIndex;
        bool MemeQueB;
    };
    for (const Cas& c :
         {Cas{{u"NumeroRef", u"Nom"}, true, false}, Cas{{u"NumeroRef", u"Inconnu"}, false, false},
          Cas{{u"Inconnu", u"NumeroRef"}, false, false}, Cas{{u"NumeroRef", u""}, true, true}}) {
        TTableAff<TypeLigneEssai> vue(u"FValeurTri", u"", u"", u"", u"", c.Refs);
        TypeLigneEssai ligne;
        ligne.NumeroRef = 5;
        ligne.Nom = u"A";
        const std::uint32_t a = vue.XiAff()->Ajouter(ligne);
        const std::uint32_t memeQueA = vue.XiAff()->Ajouter(ligne);
        ligne.Nom = u"B";
        const std::uint32_t b = vue.XiAff()->Ajouter(ligne);
        const Numeros attendus = !c.AvecIndex ? Numeros{a}
                                 : c.MemeQueB ? Numeros{a, memeQueA, b}
                                              : Numeros{a, memeQueA};
        EXPECT_EQ(static_cast<bool>(vue.IndexRef()), c.AvecIndex) << Utf16VersUtf8(c.Refs.back());
        EXPECT_EQ(vue.NumerosDeMemeRef(Numeros{a}), attendus) << Utf16VersUtf8(c.Refs.back());
    }
}

TEST(TableAff, UnGroupeDitSeulementSIlSeDeploieEtSIlSeCoche) {
    struct Cas {
        const char* Nom;
        bool AvecFiltre;
        bool AvecFils;
        bool Cumul, Deploye;
        TypeOptionsCumul Options;
    };
    const Cas cas[] = {
        {"groupe avec fils", false, true, true, true, TypeOptionsCumul{ocDeployable}},
        {"groupe cochable", true, true, true, true,
         TypeOptionsCumul{ocDeployable, ocSelectionnable}},
        {"groupe sans fils", false, false, true, false, TypeOptionsCumul{}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TVueEssai vue(c.AvecFiltre
                          ? TVueEssai::TypeFiltre([](const TypeLigneEssai&) { return true; })
                          : TVueEssai::TypeFiltre{});
        const std::uint32_t groupe = vue.AjouterLigne(u"Groupe", 1, 0, true);
        if (c.AvecFils) vue.AjouterLigne(u"Fils", 2, groupe);
        vue.MajVisibilitesEtTri();
        TypeInfoCumul infos;
        infos.Texte = u"reste";
        EXPECT_EQ(vue.GetInterfaceurListe()->GetInfosCumul(groupe, infos), c.Cumul);
        EXPECT_EQ(infos.FEstDeploye, c.Deploye);
        EXPECT_EQ(infos.OptionsCumul, c.Options);
        EXPECT_EQ(infos.FLevel, 1);
        EXPECT_EQ(infos.FLevelMax, 2);
        EXPECT_EQ(infos.DessinCumul, dcLigne);
        EXPECT_TRUE(infos.AvecCouleurs);
        EXPECT_EQ(infos.CustomColIndex, -1);
        EXPECT_EQ(infos.Texte, u"");
    }
}

TEST(TableAff, UneLigneOrdinaireOuAbsenteNEstPasUnGroupe) {
    TVueEssai vue;
    const std::uint32_t ligne = vue.AjouterLigne(u"Alpha", 1);
    for (std::uint32_t n : {ligne, 999u}) {
        TypeInfoCumul infos;
        infos.FLevel = 5;
        EXPECT_FALSE(vue.GetInterfaceurListe()->GetInfosCumul(n, infos)) << n;
        EXPECT_EQ(infos.FLevel, 0) << n;
        EXPECT_TRUE(infos.OptionsCumul.EstVide()) << n;
    }
}

// A row kind's own description of its grouping rows reaches the grid
// whole: drawing, levels, indent, colours, buttons, and "selectable" from
// the options alone; a single level is the first of two.
class TVueGroupesPerso : public TVueEssai {
public:
    void FormatCumulStd(std::uint32_t, const TypeLigneEssai& AContenu,
                        TypeOptionsAffichageCumul& AOptions) override {
        if (AContenu.Nom == u"Seul") {
            AOptions.InitCumulLigne(false, false, 1, 1);
            return;
        }
        AOptions.InitCumulCellule(3, 4, true, true);
        AOptions.FCustomIndentNegatif = 5;
        AOptions.FAvecCouleurs = false;
        AOptions.FCustomColIndex = 2;
        AOptions.FEstSelectionnable = true;
        AOptions.FBoutonsCumul = {bcPlus};
    }
};

TEST(TableAff, LaDescriptionDUnGroupeParLaVueArriveEntiere) {
    TVueGroupesPerso vue;
    const std::uint32_t groupe = vue.AjouterLigne(u"Groupe", 1, 0, true);
    vue.AjouterLigne(u"Fils", 2, groupe);
    const std::uint32_t seul = vue.AjouterLigne(u"Seul", 3);
    vue.MajVisibilitesEtTri();
    TypeInfoCumul infos;
    ASSERT_TRUE(vue.GetInterfaceurListe()->GetInfosCumul(groupe, infos));
    EXPECT_EQ(infos.DessinCumul, dcCustom);
    EXPECT_EQ(infos.FLevel, 3);
    EXPECT_EQ(infos.FLevelMax, 4);
    EXPECT_TRUE(infos.FEstDeploye);
    EXPECT_EQ(infos.CustomIndentNegatif, 5);
    EXPECT_EQ(infos.CustomColIndex, 2);
    EXPECT_FALSE(infos.AvecCouleurs);
    EXPECT_EQ(infos.BoutonsCumul, (TypeBoutonsCumul{bcPlus}));
    EXPECT_EQ(infos.OptionsCumul, (TypeOptionsCumul{ocDeployable, ocSelectionnable}));

    // Not deployable, no children: a grouping row that neither opens nor
    // shows open.
    ASSERT_TRUE(vue.GetInterfaceurListe()->GetInfosCumul(seul, infos));
    EXPECT_EQ(infos.FLevel, 1);
    EXPECT_EQ(infos.FLevelMax, 2);
    EXPECT_EQ(infos.DessinCumul, dcLigne);
    EXPECT_FALSE(infos.FEstDeploye);
    EXPECT_TRUE(infos.OptionsCumul.EstVide());
}

// Folding through the grid's interface hides the children and tells the
// derived table; unfolding shows them again in their place.
TEST(TableAff, ReplierParLaGrilleCacheLesFilsEtLeSignale) {
    TVueEssai vue;
    const std::uint32_t groupe = vue.AjouterLigne(u"Groupe", 1, 0, true);
    const std::uint32_t fils = vue.AjouterLigne(u"Fils", 2, groupe);
    vue.AjouterLigne(u"Autre", 3);
    vue.MajVisibilitesEtTri();
    ASSERT_EQ(vue.Noms(), (std::vector<String>{u"Groupe", u"Fils", u"Autre"}));
    RefPtr<IInterfaceurListe> grille = vue.GetInterfaceurListe();
    bool etat = true;
    TNumerosXi numeros;

    EXPECT_TRUE(grille->ModifierDeploiement(groupe, false, etat, numeros));
    EXPECT_FALSE(vue.EstDeploye(groupe));
    EXPECT_EQ(vue.NumeroEnLigne(fils), -1);
    EXPECT_EQ(vue.Noms(), (std::vector<String>{u"Groupe", u"Autre"}));

    EXPECT_TRUE(grille->ModifierDeploiement(groupe, true, etat, numeros));
    EXPECT_TRUE(vue.EstDeploye(groupe));
    EXPECT_EQ(vue.Noms(), (std::vector<String>{u"Groupe", u"Fils", u"Autre"}));
    const std::vector<std::string> notices{std::to_string(groupe) + "-",
                                           std::to_string(groupe) + "+"};
    EXPECT_EQ(vue.Deploiements, notices);
    EXPECT_FALSE(vue.EstDeploye(999));
}

TEST(TableAff, LeFiltreDitQuelsArticlesNePeuventEtreCoches) {
    TVueEssai libre;
    libre.AjouterLigne(u"Interdit", 1);
    EXPECT_TRUE(libre.ArticlesNonSelectionnables().IsEmpty());

    TVueEssai vue([](const TypeLigneEssai& L) { return L.Nom != u"Interdit"; });
    vue.AjouterLigne(u"Alpha", 1);
    const std::uint32_t interdit = vue.AjouterLigne(u"Interdit", 2);
    const std::uint32_t autre = vue.AjouterLigne(u"Interdit", 3);
    EXPECT_EQ(vue.ArticlesNonSelectionnables().Items(), (Numeros{interdit, autre}));
}

}  // namespace
}  // namespace vx::tests
