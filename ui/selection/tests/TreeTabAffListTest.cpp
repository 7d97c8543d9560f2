// The table of a tree list: display order and depth, visibility under
// expansion, check marks through the family, moves and deletions with
// their owner's say, children loaded on demand, and batches.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"

namespace vx {
namespace {

// Exercises a TTableAffTreeList directly, without opening a window: the tests grow small trees,
// act on them, then compare re-read records or the caption list that Lignes builds. Node numbers
// tie the parts together, since an insertion returns one and Noms maps it back to a caption.
// Records travel by copy, so a change made to one reaches the table only through ModifierNoeud or
// a handler's reference parameter. The table belongs to the fixture and outlives the locals of a
// test, which matters wherever a handler captures those locals by reference.
class TreeTabAffList : public ::testing::Test {
protected:
    TreeTabAffList() : Arbre(CreerPossede<TTableAffTreeList>()) {}

    // Adds a node under APere, 0 meaning the top level, and returns its number. Successive calls
    // with the same parent keep their call order, which the expected row lists rely on. By default
    // the node has no check box, no control flags and group -1, that is, no group.
    std::uint32_t Ajouter(std::uint32_t APere, const char16_t* ACaption,
                          TypeNodeCheck ACoche = ncNone, TypeChildCheckCtrls ACtrls = 0,
                          bool ACoche_ = false, std::int32_t AGroupe = -1) {
        TypeTreeNode n = TypeTreeNode::DefaultTreeNode(ACaption, nullptr);
        n.SetCheckOpts(ACoche_, ACoche, ACtrls, AGroupe);
        const std::uint32_t numero = Arbre->AjouterFils(APere, 3, n);
        // Zero is the answer to a refused insertion. The check does not stop the test, so a
        // refusal would also file the caption under 0.
        EXPECT_NE(numero, 0u) << Utf16VersUtf8(ACaption);
        Noms[numero] = Utf16VersUtf8(ACaption);
        return numero;
    }
    // Returns a snapshot of the record. It does not follow later changes in the table, so tests
    // call it again after each action instead of keeping the result.
    TypeTreeNode Noeud(std::uint32_t N) {
        TypeTreeNode n;
        EXPECT_TRUE(Arbre->LireNoeud(N, n)) << N;
        return n;
    }
    // The captions of the grid's rows, in order.
    std::vector<std::string> Lignes() {
        std::vector<std::string> r;
        // Grid lines are numbered from 1, hence the inclusive bound. A number missing from Noms
        // yields an empty caption here, because the map's operator[] creates the entry.
        for (std::int32_t l = 1; l <= Arbre->GetNombreLignes(); ++l)
            r.push_back(Noms[Arbre->NumeroDeLigne(l)]);
        return r;
    }
    bool Coche(std::uint32_t N) { return Noeud(N).Checked; }

    Possede<TTableAffTreeList> Arbre;
    // Captions by node number, filled by Ajouter. A test that inserts a node by another route has
    // to enter it here itself before it calls Lignes.
    std::map<std::uint32_t, std::string> Noms;
};

using Noms_ = std::vector<std::string>;

TEST_F(TreeTabAffList, LOrdreDAffichageSuitLArbreEnProfondeur) {
    const std::uint32_t a = Ajouter(0, u"A");
    const std::uint32_t b = Ajouter(0, u"B");
    const std::uint32_t c = Ajouter(0, u"C");
    const std::uint32_t a1 = Ajouter(a, u"A1");
    struct Attendu {
        std::uint32_t Numero;
        std::int32_t ChampTri, Level;
    };
    // ChampTri is the rank in a depth-first walk, counted from 1 and given to folded nodes too. A1
    // is added last yet gets 2, which pushes B to 3 and C to 4. Level is 1 for a top-level node.
    for (const Attendu& e : {Attendu{a, 1, 1}, {a1, 2, 2}, {b, 3, 1}, {c, 4, 1}}) {
        EXPECT_EQ(Noeud(e.Numero).ChampTri, e.ChampTri) << Noms[e.Numero];
        EXPECT_EQ(Noeud(e.Numero).Level, e.Level) << Noms[e.Numero];
    }
    // GetNiveau is one more than the stored Level, so the two must not be mixed: A1 has Level 2
    // and GetNiveau 3.
    EXPECT_EQ(Arbre->GetNiveau(a), 2) << "the root counts";
    EXPECT_EQ(Arbre->GetNiveau(a1), 3);
    EXPECT_EQ(Arbre->GetNiveau(0), 1);
    EXPECT_EQ(Arbre->GetIndexDansParent(b), -1) << "a top-level node has no node for parent";
    EXPECT_EQ(Arbre->GetIndexDansParent(a1), 0);
    EXPECT_EQ(Arbre->GetPremierNoeud(), a);
    EXPECT_EQ(Arbre->GetDernierNoeud(), c);
    EXPECT_EQ(Arbre->GetFrereSuivant(a), b);
    EXPECT_EQ(Arbre->GetFrerePrecedent(a), 0u);
    EXPECT_EQ(Arbre->GetDernierFils(0), c);
    EXPECT_EQ(Arbre->GetDerniereBranche(), std::vector<std::uint32_t>{c});
    // The same answers through the tree's interface and the grid's source.
    RefPtr<ITreeTabAffList> interface = Supports<ITreeTabAffList>(Arbre.get());
    ASSERT_TRUE(interface);
    EXPECT_EQ(interface->GetNiveau(a1), 3);
    EXPECT_EQ(interface->GetNumeroPere(a1), a);
    RefPtr<IInterfaceurListe> source = Arbre->GetInterfaceur();
    EXPECT_EQ(source->GetNumerosFils(a, true, false), TNumerosXi{a1});
    EXPECT_EQ(source->GetNumeroPere(a1), a);
    EXPECT_TRUE(source->EstModeArborescent());

    EXPECT_EQ(Lignes(), (Noms_{"A", "B", "C"})) << "A1 hidden while A is folded";
    Arbre->Deplier(a, false);
    EXPECT_TRUE(Noeud(a1).Visible);
    EXPECT_EQ(Lignes(), (Noms_{"A", "A1", "B", "C"}));
    TypeInfoCumul infos;
    ASSERT_TRUE(Arbre->GetInfosCumul(a1, infos));
    // The cumulated infos follow Level, not GetNiveau, which gives 3 for the same node.
    EXPECT_EQ(infos.FLevel, 2);
    Arbre->Replier(a, false);
    EXPECT_FALSE(Noeud(a1).Visible);
    EXPECT_EQ(Lignes(), (Noms_{"A", "B", "C"}));
}

TEST_F(TreeTabAffList, InsererEtMonterPlacentParmiLesFreres) {
    const std::uint32_t a = Ajouter(0, u"A");
    const std::uint32_t c = Ajouter(0, u"C");
    TypeTreeNode b = TypeTreeNode::DefaultTreeNode(u"B", nullptr);
    // Position 0 inserts before the reference node and position 1 after it, both as its siblings:
    // B lands ahead of C, D behind it.
    const std::uint32_t nb = Arbre->InsererNoeud(c, 0, b);
    Noms[nb] = "B";
    const std::uint32_t nd =
        Arbre->InsererNoeud(c, 1, TypeTreeNode::DefaultTreeNode(u"D", nullptr));
    Noms[nd] = "D";
    // An unknown reference node gives 0, and the row list below shows that nothing was added.
    EXPECT_EQ(Arbre->InsererNoeud(999, 0, b), 0u);
    EXPECT_EQ(Lignes(), (Noms_{"A", "B", "C", "D"}));
    // A positive step moves towards the end, a negative one towards the start: +1 turns A, B into
    // B, A.
    EXPECT_TRUE(Arbre->MonterDescendre(a, 1));
    EXPECT_EQ(Lignes(), (Noms_{"B", "A", "C", "D"}));
    EXPECT_FALSE(Arbre->MonterDescendre(nb, -1)) << "already first";
    bool bas = false, haut = false;
    Arbre->GetDeplacementsPossibles(nd, bas, haut);
    EXPECT_FALSE(bas);
    EXPECT_TRUE(haut);
}

TEST_F(TreeTabAffList, UnRadioSeulCocheNePeutEtreDecoche) {
    const std::uint32_t p = Ajouter(0, u"P");
    const std::uint32_t r1 = Ajouter(p, u"R1", ncRadio, 0, true);
    const std::uint32_t r2 = Ajouter(p, u"R2", ncRadio);
    // R1 is the only checked radio under P, so clearing it would leave the set with no choice. The
    // request is undone, and R2 is not picked in its place.
    Arbre->CocherNoeud(r1, false, false);
    EXPECT_TRUE(Coche(r1)) << "the only checked radio is checked again";
    EXPECT_FALSE(Coche(r2));
    Arbre->CocherNoeud(r2, true, false);
    EXPECT_TRUE(Coche(r2));
    EXPECT_FALSE(Coche(r1)) << "checking one radio clears the other";
}

// ccCheckedLink sits on the parents, not on the leaves. A linked parent is checked as long as at
// least one child is, and the rule is applied again at each linked level above.
TEST_F(TreeTabAffList, UnParentLieSuitSesEnfantsEtLesEntraine) {
    const std::uint32_t g = Ajouter(0, u"G", ncCheck, ccCheckedLink);
    const std::uint32_t p = Ajouter(g, u"P", ncCheck, ccCheckedLink);
    const std::uint32_t e1 = Ajouter(p, u"E1", ncCheck);
    const std::uint32_t e2 = Ajouter(p, u"E2", ncCheck);
    Arbre->CocherNoeud(e1, true, false);
    EXPECT_TRUE(Coche(p));
    EXPECT_TRUE(Coche(g)) << "the climb goes on to the top";
    // E2 is checked before E1 is cleared, so P keeps one checked child throughout and must not
    // flicker off.
    Arbre->CocherNoeud(e2, true, false);
    Arbre->CocherNoeud(e1, false, false);
    EXPECT_TRUE(Coche(p)) << "one child is still checked";
    Arbre->CocherNoeud(e2, false, false);
    EXPECT_FALSE(Coche(p)) << "the last checked child went";
    EXPECT_FALSE(Coche(g));

    // Downwards: checking the linked parent checks its children.
    Arbre->CocherNoeud(p, true, false);
    EXPECT_TRUE(Coche(e1));
    EXPECT_TRUE(Coche(e2));
    EXPECT_TRUE(Coche(g));
}

TEST_F(TreeTabAffList, LeGestionnaireDesCochesPeutArreterLaRemontee) {
    const std::uint32_t g = Ajouter(0, u"G", ncCheck, ccCheckedLink);
    const std::uint32_t p = Ajouter(g, u"P", ncCheck, ccCheckedLink);
    const std::uint32_t e = Ajouter(p, u"E", ncCheck);
    std::vector<std::pair<std::string, bool>> appels;
    // The handler gets the record by reference before the outcome is settled: what it leaves in
    // Checked is what the table stores. AParPropagation tells a direct request from a mark that
    // climbed.
    Arbre->SurChangementCoche = [&](TTableAffTreeList*, std::uint32_t N, TypeTreeNode& ANoeud,
                                    bool AParPropagation) {
        appels.emplace_back(Noms[N], AParPropagation);
        if (N == p) ANoeud.Checked = false;  // P refuses the mark
    };
    Arbre->CocherNoeud(e, true, false);
    // Two calls and no third. E was asked for directly, hence false; P was reached by the climb,
    // hence true; G is not consulted, because P ended up unchecked.
    EXPECT_EQ(appels, (std::vector<std::pair<std::string, bool>>{{"E", false}, {"P", true}}));
    EXPECT_TRUE(Coche(e));
    EXPECT_FALSE(Coche(p)) << "the handler's change is written";
    EXPECT_FALSE(Coche(g)) << "the climb stopped where it was undone";
}

TEST_F(TreeTabAffList, UnGroupeGardeUnNoeudCoche) {
    const std::uint32_t p = Ajouter(0, u"P");
    const std::uint32_t a = Ajouter(p, u"A", ncCheck, 0, false, 1);
    const std::uint32_t b = Ajouter(p, u"B", ncCheck, 0, true, 1);
    // Libre has the same parent as A and B but keeps the default group -1, so the rule of group 1
    // must not reach it.
    const std::uint32_t libre = Ajouter(p, u"Libre", ncCheck, 0, true);
    Arbre->CocherNoeud(b, false, false);
    EXPECT_TRUE(Coche(a)) << "the group's first node takes the mark";
    EXPECT_FALSE(Coche(b));
    Arbre->CocherNoeud(libre, false, false);
    EXPECT_FALSE(Coche(libre)) << "outside a group a box clears alone";
}

TEST_F(TreeTabAffList, DecocherUnParentEnCascadeDesactiveSesDescendants) {
    const std::uint32_t p = Ajouter(0, u"P", ncCheck, ccDisableCascade, true);
    const std::uint32_t e = Ajouter(p, u"E");
    const std::uint32_t pe = Ajouter(e, u"PE");
    TypeTreeNode verrou = Noeud(Ajouter(p, u"Verrou"));
    // The nested call above returned the record, not the number. The node was just appended, so it
    // is P's last child and its number can be fetched that way.
    const std::uint32_t nv = Arbre->GetDernierFils(p);
    verrou.LockEnableCheck = true;
    // The lock has to be stored before P is cleared, since the cascade looks at the table's record
    // and not at this copy.
    Arbre->ModifierNoeud(nv, verrou);
    Arbre->CocherNoeud(p, false, false);
    EXPECT_FALSE(Noeud(e).Enabled);
    EXPECT_FALSE(Noeud(pe).Enabled) << "down the whole branch";
    EXPECT_TRUE(Noeud(nv).Enabled) << "a locked node keeps its state";
    TypeTreeNode nouveau = TypeTreeNode::DefaultTreeNode(u"Nouveau", nullptr);
    // The record handed in is enabled by default; the insertion itself turns it off because P is
    // unchecked at that moment.
    EXPECT_FALSE(Noeud(Arbre->AjouterFils(p, 3, nouveau)).Enabled)
        << "a child added under the cleared parent is disabled";
    Arbre->CocherNoeud(p, true, false);
    EXPECT_TRUE(Noeud(e).Enabled);
    EXPECT_TRUE(Noeud(pe).Enabled);
}

TEST_F(TreeTabAffList, DeplacerLeSeulFilsReplieSonAncienParent) {
    for (const bool garder : {false, true}) {
        // Both passes share the fixture's table, so it is emptied to give the second one the same
        // starting tree.
        Arbre->Vider();
        const std::uint32_t a = Ajouter(0, u"A");
        const std::uint32_t a1 = Ajouter(a, u"A1");
        const std::uint32_t b = Ajouter(0, u"B");
        Arbre->Deplier(a, false);
        std::vector<std::uint32_t> signales;
        Arbre->SurNoeudSansFils = [&](TTableAffTreeList*, std::uint32_t N, TypeTreeNode&,
                                      bool& AReplier) {
            signales.push_back(N);
            // AReplier arrives as true: in the first pass the handler leaves it alone and A folds,
            // in the second it is set to false and A stays open.
            if (garder) AReplier = false;
        };
        ASSERT_TRUE(Arbre->DeplacerNoeud(a1, b, 2));
        EXPECT_EQ(signales, std::vector<std::uint32_t>{a});
        EXPECT_EQ(Noeud(a).EstDeploye, garder) << garder;
        EXPECT_EQ(Noeud(a1).NumeroPere, b);
        EXPECT_TRUE(Noeud(b).EstDeploye) << "the target opens";
        EXPECT_EQ(Lignes(), (Noms_{"A", "B", "A1"}));
        // The handler refers to signales and garder, which end with this pass, so it must not stay
        // installed.
        Arbre->SurNoeudSansFils = nullptr;
    }
}

TEST_F(TreeTabAffList, DeplacerAcoteDUnNoeudEtJamaisSousLuiMeme) {
    const std::uint32_t a = Ajouter(0, u"A");
    const std::uint32_t a1 = Ajouter(a, u"A1");
    const std::uint32_t b = Ajouter(0, u"B");
    const std::uint32_t c = Ajouter(0, u"C");
    Arbre->Deplier(a, false);
    ASSERT_TRUE(Arbre->DeplacerNoeud(c, a, 0));
    EXPECT_EQ(Lignes(), (Noms_{"C", "A", "A1", "B"}));
    ASSERT_TRUE(Arbre->DeplacerNoeud(b, a1, 1));
    EXPECT_EQ(Noeud(b).NumeroPere, a);
    EXPECT_EQ(Noeud(b).Level, 2);
    // The rows read the same as before the move, as B went from last top-level node to last child
    // of A. Only the parent and the level above tell the two trees apart.
    EXPECT_EQ(Lignes(), (Noms_{"C", "A", "A1", "B"}));
    // The walk gives C 1, A 2, A1 3 and B 4.
    EXPECT_EQ(Noeud(b).ChampTri, 4);
    // Into its own branch: the branch would leave the tree.
    EXPECT_FALSE(Arbre->DeplacerNoeud(a, a1, 2));
    // B is now a child of A, so a place beside it is inside A's own branch as well.
    EXPECT_FALSE(Arbre->DeplacerNoeud(a, b, 0));
    EXPECT_FALSE(Arbre->DeplacerNoeud(a, 999, 2));
    EXPECT_EQ(Arbre->GetNombreNoeuds(), 4);
    EXPECT_EQ(Lignes(), (Noms_{"C", "A", "A1", "B"}));
}

TEST_F(TreeTabAffList, LaSuppressionPrendLaBrancheEtPeutEtreRefusee) {
    const std::uint32_t a = Ajouter(0, u"A");
    const std::uint32_t a1 = Ajouter(a, u"A1");
    const std::uint32_t a11 = Ajouter(a1, u"A11");
    const std::uint32_t b = Ajouter(0, u"B");
    std::vector<std::uint32_t> annonces;
    bool accepter = false;
    Arbre->SurAvantSuppression = [&](TTableAffTreeList*, std::span<const std::uint32_t> N,
                                     bool& AAccepter) {
        // A span does not own its numbers, so they are copied for the checks made after the call.
        annonces.assign(N.begin(), N.end());
        AAccepter = accepter;
    };
    const std::uint32_t partant[] = {a1};
    Arbre->SupprimerNoeuds(partant);
    // Only A1 was passed in, but the owner is told of the whole branch, the parent before its
    // descendant.
    EXPECT_EQ(annonces, (std::vector<std::uint32_t>{a1, a11}));
    EXPECT_EQ(Arbre->GetNombreNoeuds(), 4) << "refused";
    EXPECT_EQ(Arbre->GetNombreFils(a), 1);

    accepter = true;
    // A is opened first so that finding it folded afterwards is a real change.
    Arbre->Deplier(a, false);
    Arbre->SupprimerNoeuds(partant);
    EXPECT_EQ(Arbre->GetNombreNoeuds(), 2);
    EXPECT_EQ(Arbre->GetNombreFils(a), 0);
    EXPECT_FALSE(Noeud(a).EstDeploye) << "the parent lost its last child";
    EXPECT_EQ(Lignes(), (Noms_{"A", "B"}));
    EXPECT_TRUE(Arbre->ArticleExiste(b));
}

TEST_F(TreeTabAffList, DesEnfantsAnnoncesSontChargesAuDeploiement) {
    TypeTreeNode n = TypeTreeNode::DefaultTreeNode(u"Dossier", nullptr);
    n.HasChildren = true;
    const std::uint32_t d = Arbre->AjouterFils(0, 3, n);
    Noms[d] = "Dossier";
    // Children that are announced but not loaded are reported as a single 0, which is no node's
    // number. Code walking this list has to expect it.
    EXPECT_EQ(Arbre->GetNumerosFils(d, true, false), TNumerosXi{0});
    EXPECT_TRUE(Arbre->APourFils(d));

    bool charger = false;
    int demandes = 0;
    Arbre->SurAvantDeplier = [&](TTableAffTreeList* T, std::uint32_t N, TypeTreeNode&, bool&) {
        ++demandes;
        if (charger) Noms[T->AjouterFils(N, 3, TypeTreeNode::DefaultTreeNode(u"F", nullptr))] = "F";
    };
    Arbre->Deplier(d, false);
    EXPECT_EQ(demandes, 1);
    // A load that brings nothing leaves the node folded, so the next expansion asks again, as the
    // second call does.
    EXPECT_FALSE(Noeud(d).EstDeploye) << "nothing was loaded";
    charger = true;
    Arbre->Deplier(d, false);
    EXPECT_TRUE(Noeud(d).EstDeploye);
    EXPECT_EQ(Lignes(), (Noms_{"Dossier", "F"}));

    // A node with neither children nor the flag cannot change.
    const std::uint32_t feuille = Ajouter(0, u"Feuille");
    EXPECT_FALSE(Arbre->PeutChangerDeploiement(feuille, Noeud(feuille)));
}

TEST_F(TreeTabAffList, UnLotNeRafraichitQuASaFin) {
    int rafraichissements = 0;
    Arbre->SetEcouteurRafraichissement([&] { ++rafraichissements; });
    ASSERT_TRUE(Arbre->DebutMiseAJour());
    // The refused call opens nothing: one FinMiseAJour ends the batch, and a second one returns
    // false without a refresh.
    EXPECT_FALSE(Arbre->DebutMiseAJour()) << "one batch at a time";
    EXPECT_TRUE(Arbre->EstEnMiseAJour());
    const std::uint32_t a = Ajouter(0, u"A");
    const std::uint32_t a1 = Ajouter(a, u"A1");
    Arbre->Deplier(a, false);
    Ajouter(0, u"B");
    EXPECT_EQ(rafraichissements, 0);
    // Numbering waits for the end of the batch, so ChampTri and the grid lines cannot be relied on
    // before FinMiseAJour.
    EXPECT_EQ(Noeud(a1).ChampTri, 0) << "not numbered yet";
    EXPECT_EQ(Arbre->GetNombreLignes(), 0) << "no node shown yet";
    ASSERT_TRUE(Arbre->FinMiseAJour());
    EXPECT_EQ(rafraichissements, 1);
    EXPECT_EQ(Lignes(), (Noms_{"A", "A1", "B"}));
    EXPECT_FALSE(Arbre->FinMiseAJour());
    EXPECT_EQ(rafraichissements, 1);

    // Expanding everything is one refresh too.
    rafraichissements = 0;
    bool etat = false;
    TNumerosXi numeros;
    // False folds the tree: A1 leaves the rows, and the listener is still called just once.
    Arbre->ModifierDeploiementTous(false, etat, numeros);
    EXPECT_EQ(rafraichissements, 1);
    EXPECT_FALSE(Arbre->EstToutDeploye());
    EXPECT_EQ(Lignes(), (Noms_{"A", "B"}));
}

TEST_F(TreeTabAffList, LeTriPersonnaliseOrdonneLesEnfants) {
    const std::uint32_t p = Ajouter(0, u"P");
    // The keys 3, 1, 2 differ from the insertion order, so the sorted result Y, Z, X cannot come
    // about by chance.
    for (auto [nom, cle] : {std::pair{u"X", 3}, {u"Y", 1}, {u"Z", 2}}) {
        TypeTreeNode n = TypeTreeNode::DefaultTreeNode(nom, nullptr);
        n.CustomSortIndex = cle;
        Noms[Arbre->AjouterFils(p, 3, n)] = Utf16VersUtf8(nom);
    }
    Arbre->Deplier(p, false);
    Arbre->CustomSortNode(p, true);
    EXPECT_EQ(Lignes(), (Noms_{"P", "Y", "Z", "X"}));
}

TEST_F(TreeTabAffList, LeDocumentHtmlDUnNoeudPartAvecLui) {
    std::vector<std::string> liberes;
    auto noeud = [&](const char* ANom) {
        TypeTreeNode n = TypeTreeNode::DefaultHtmlTreeNode(u"<b>x</b>", nullptr);
        // The name is written down when the document is destroyed, not when a record holding it
        // is. The lambda keeps ANom as a pointer, which is fine for the string literals passed
        // here.
        n.HtmlDocument->FOnDestroy = [&liberes, ANom](THtmlDocument*) { liberes.push_back(ANom); };
        return n;
    };
    const std::uint32_t a = Arbre->AjouterFils(0, 3, noeud("A"));
    Arbre->AjouterFils(a, 3, noeud("A1"));
    Arbre->AjouterFils(0, 3, noeud("B"));
    EXPECT_TRUE(liberes.empty()) << "copies of the record free nothing";
    const std::uint32_t partant[] = {a};
    Arbre->SupprimerNoeuds(partant);
    EXPECT_EQ(liberes, (Noms_{"A", "A1"}));
    // This also runs the last callback while liberes still exists, as the table outlives the test
    // body.
    Arbre->Vider();
    EXPECT_EQ(liberes, (Noms_{"A", "A1", "B"}));
    EXPECT_EQ(Arbre->GetNombreNoeuds(), 0);
    EXPECT_EQ(Arbre->GetPremierFils(0), 0u);
}

}  // namespace
}  // namespace vx
