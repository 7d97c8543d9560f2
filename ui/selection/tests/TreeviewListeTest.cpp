// The tree list control: its rows, checks, caption entry, selection,
// drops and the picture it paints.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "database/tables/CustomXi.h"
#include "foundation/text/Utf.h"
#include "serialisation/extensions/DictionnaireExtensions.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/html/HTMLUtils.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/Icone.h"
#include "ui/window/Touches.h"
#include "ui/window/bulles/Bulles.h"

namespace vx {
namespace {

using tests::Pomper;

// École > (CM2 > Anne, Zoé, Noël), (CM1 > Jules); Collège. Checks on the
// classes and pupils.
class TreeviewListe : public ::testing::Test {
protected:
    // Builds the form, the panel and the eight nodes anew for each test. Forme is declared before
    // Arbre, and must stay so, because members are initialised in declaration order and the panel
    // is made from the form. Arbre is a plain pointer that the fixture does not delete.
    explicit TreeviewListe(int ADpi = 96)
        : Forme(tests::OuvrirFormeEssai(ADpi, {0, 0, 340, 240})),
          Arbre(new TVXTreeviewListe(Forme.get())) {
        Arbre->SetParent(Forme.get());
        Arbre->SetBounds(0, 0, 320, 220);
        // Answers the caption entry from the test. It notes the row, the length limit and the text
        // offered, then either gives up or writes Reponse into ATexte, so a test can check what
        // the user would have been shown.
        Arbre->SaisieLibelle = [this](TVelmontListe&, std::int32_t, std::int32_t ARow,
                                      std::int32_t ALongueurMax, TypeToucheDeValidation&,
                                      String& ATexte) {
            Saisies.push_back({ARow, ALongueurMax, ATexte});
            if (!Reponse) return false;
            ATexte = *Reponse;
            return true;
        };
        // Installed before the tree is filled, yet building the nodes reports nothing: tests that
        // expect an empty Changements, or one exact entry, depend on that.
        Arbre->OnNodeChange = [this](TVXTreeviewListe*, std::uint32_t N, const TypeTreeNode&) {
            Changements.push_back(N);
        };
        // The nodes go in as one update, closed by FinMaj. Parents come before their children
        // because a child needs its parent's number.
        Arbre->DebutMaj();
        Ecole = Ajouter(0, u"École Jules-Ferry", ncNone);
        Cm2 = Ajouter(Ecole, u"CM2", ncCheck);
        Anne = Ajouter(Cm2, u"Anne", ncCheck);
        Zoe = Ajouter(Cm2, u"Zoé", ncCheck);
        Noel = Ajouter(Cm2, u"Noël", ncCheck);
        Cm1 = Ajouter(Ecole, u"CM1", ncCheck);
        Jules = Ajouter(Cm1, u"Jules", ncCheck);
        College = Ajouter(0, u"Collège", ncNone);
        Arbre->FinMaj();
    }
    ~TreeviewListe() override { tests::FermerFormeEssai(Forme); }

    // Control flags 0 and group -1: no node here is linked to the marks of its children or bound
    // to a group, so toggling one leaves the others as they are.
    std::uint32_t Ajouter(std::uint32_t APere, const String& ACaption, TypeNodeCheck ACoche) {
        TypeTreeNode n = TypeTreeNode::DefaultTreeNode(ACaption, nullptr);
        n.SetCheckOpts(false, ACoche, 0, -1);
        return Arbre->AjouterNoeudFils(APere, n);
    }
    // Shows the form and then forces a repaint, pumping events after each step. Call it before
    // computing positions or reading pixels, since making the window can change the resolution and
    // with it the row height.
    void Montrer() {
        Forme->Show();
        Pomper();
        Arbre->Grille()->Invalidate();
        Arbre->Grille()->Update();
        Pomper();
    }
    // The grid row of node N, and a point in it at AX (grid coordinates).
    std::int32_t Rangee(std::uint32_t N) {
        return Arbre->LigneDeNoeud(N) + Arbre->Grille()->FixedRows() - 1;
    }
    // The vertical middle of the node's row. It is valid only until rows are added, moved or
    // folded, so it is computed again after such a step.
    int YDe(std::uint32_t N) {
        const TRect r = Arbre->Grille()->CellRect(0, Rangee(N), false);
        return r.Top + r.Hauteur() / 2;
    }
    // Where node N's content starts (its check zone when it has a check).
    int XContenu(std::uint32_t N) {
        // The tree's column completes k before the grid measures it, so these two steps cannot be
        // swapped. The cell description it also fills is not needed and is dropped.
        TypeInfoCumul k;
        EXPECT_TRUE(Arbre->Arbre().GetInfosCumul(N, k));
        TypeInfosCell brouillon;
        Arbre->ColonneArbre()->CompleterInfosCumul(N, k, brouillon);
        return Arbre->Grille()->GetLargeurCumul(k);
    }
    // Calls the panel's mouse handlers directly. The row is looked up again for the release, so
    // that it follows the node if the press moved it.
    void Cliquer(std::uint32_t N, int AX) {
        Arbre->DoMouseDownGrille(mbLeft, 0, AX, YDe(N));
        Arbre->DoMouseUpGrille(mbLeft, 0, AX, YDe(N));
    }
    bool Coche(std::uint32_t N) { return Arbre->LireNoeud(N).Checked; }

    struct Saisie {
        std::int32_t Rangee, LongueurMax;
        String Texte;
    };
    std::unique_ptr<TForm> Forme;
    TVXTreeviewListe* Arbre;
    std::vector<Saisie> Saisies;
    // Left unset, the caption entry is abandoned and its text stays as offered; set, it is
    // accepted with this text.
    std::optional<String> Reponse;
    std::vector<std::uint32_t> Changements;
    std::uint32_t Ecole, Cm2, Anne, Zoe, Noel, Cm1, Jules, College;
};

TEST_F(TreeviewListe, LesLignesSontLesNoeudsVisiblesEnUneColonne) {
    EXPECT_EQ(Arbre->Grille()->DefaultRowHeight(), 16);
    EXPECT_EQ(Arbre->Grille()->NombreColonnes(), 1);
    EXPECT_NE(Arbre->Grille()->GetColonneParNom(u"0"), nullptr);
    // Folded: the two top-level nodes only.
    EXPECT_EQ(Arbre->Grille()->RowCount(), 2);
    Arbre->DeployerNoeud(Ecole, true);
    // Seven nodes of École's branch plus Collège. The true argument opens the whole branch, so the
    // pupils count as well.
    EXPECT_EQ(Arbre->Grille()->RowCount(), 8);
    EXPECT_EQ(Arbre->NoeudDeLigne(3), Anne);
    EXPECT_EQ(Arbre->GetNombreNoeuds(), 8);
    EXPECT_EQ(Arbre->GetPremierNoeud(), Ecole);
}

// The grid's picture of the rows, as shown.
QImage ImageGrille(TVXTreeviewListe& AArbre) {
    AArbre.Grille()->Invalidate();
    AArbre.Grille()->Update();
    Pomper();
    // RGB32 pixels are opaque, so they can be compared directly with qRgb values, whose alpha is
    // also 255.
    return AArbre.Grille()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The limits leave a margin around the solid colours used: the red square's 224 passes the 200
// limit, and its green and blue are 0.
bool EstRouge(QRgb P) {
    return qRed(P) > 200 && qGreen(P) < 60 && qBlue(P) < 60;
}
bool EstBleu(QRgb P) {
    return qBlue(P) > 200 && qRed(P) < 60 && qGreen(P) < 60;
}

QImage Carre(QRgb ACouleur) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(ACouleur);
    return image;
}

TEST_F(TreeviewListe, UnIndexDImageDessineSonIconeDansUneCase) {
    // An image index is a position in this list: 0 is the red square and 1 the blue one.
    Arbre->Icones().push_back(std::make_unique<TIcon>(Carre(0xFFE00000)));
    Arbre->Icones().push_back(std::make_unique<TIcon>(Carre(0xFF0000E0)));
    auto images = [&](std::uint32_t N, std::vector<std::int32_t> AIndex) {
        TypeTreeNode noeud = Arbre->LireNoeud(N);
        noeud.LeftImageIndex.Assign(AIndex);
        Arbre->ModifierNoeud(N, noeud);
    };
    images(Anne, {0, 1});
    images(Zoe, {1});
    images(Noel, {7});  // no such icon
    Arbre->DeployerNoeud(Ecole, true);
    Montrer();
    const QImage image = ImageGrille(*Arbre);
    // The first x of a colour on node N's middle line, -1 when none.
    auto premier = [&](std::uint32_t N, bool (*ACouleur)(QRgb)) {
        const int y = YDe(N);
        // The scan starts at the node's content, so the tree lines and expand buttons to its left
        // cannot be taken for an icon.
        for (int x = XContenu(N); x < image.width(); ++x)
            if (ACouleur(image.pixel(x, y))) return x;
        return -1;
    };
    const int rouge = premier(Anne, EstRouge), bleu = premier(Anne, EstBleu);
    ASSERT_GE(rouge, 0);
    ASSERT_GE(bleu, 0);
    // Slots of the row's height less two, half a margin apart.
    const int cote = Arbre->Grille()->DefaultRowHeight() - 2;
    // With 16-pixel rows a slot is 14 wide, so blue starts 14 pixels plus half a margin after red.
    EXPECT_EQ(bleu - rouge, cote + Arbre->Grille()->GetMargeCellule() / 2);
    int hauteur = 0;
    const TRect ligne = Arbre->Grille()->CellRect(0, Rangee(Anne), false);
    // Counts red down one column a little inside the icon. It should find 14 of the row's 16
    // pixels, as the slot is as high as it is wide.
    for (int y = ligne.Top; y < ligne.Bottom; ++y) hauteur += EstRouge(image.pixel(rouge + 3, y));
    EXPECT_EQ(hauteur, cote);
    EXPECT_EQ(premier(Zoe, EstRouge), -1);
    EXPECT_GE(premier(Zoe, EstBleu), 0);
    EXPECT_EQ(premier(Noel, EstRouge), -1);
    EXPECT_EQ(premier(Noel, EstBleu), -1);
}

TEST_F(TreeviewListe, LeCompteurDesFilsVientDeOnNodeCountInfos) {
    Arbre->DeployerNoeud(Ecole, true);
    Montrer();
    std::vector<std::uint32_t> demandes;
    TypeInfosCell reponse;
    const TRect ligne = Arbre->Grille()->CellRect(0, Rangee(Cm2), false);
    // The column fills the grid, not the panel (whose scroll bar stands
    // beside the grid): the row's right end is on the screen.
    ASSERT_LE(ligne.Right, Arbre->Grille()->ClientWidth());
    // The inked pixels of CM2's row, and where its red ones lie.
    struct TEncre {
        // The starting values lie outside any image, so the first red pixel sets both ends. With
        // no red at all they mean nothing, hence the ASSERT on Rouges before they are used.
        int Pixels = 0, Rouges = 0, RougeMin = 1 << 20, RougeMax = -1;
    };
    auto encre = [&] {
        const QImage image = ImageGrille(*Arbre);
        // The background is read from the row itself, near its right end where the counter does
        // not reach, so the count holds whatever colour the theme gives.
        const QRgb fond = image.pixel(ligne.Right - 2, ligne.Top + 1);
        TEncre e;
        for (int y = ligne.Top; y < ligne.Bottom; ++y)
            for (int x = ligne.Left; x < ligne.Right; ++x) {
                const QRgb p = image.pixel(x, y);
                e.Pixels += p != fond;
                // Looser limits than in EstRouge, as the blended edges of red letters should count
                // too: 160, 80, 80 passes here but not there.
                if (qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90) {
                    ++e.Rouges;
                    e.RougeMin = std::min(e.RougeMin, x);
                    e.RougeMax = std::max(e.RougeMax, x);
                }
            }
        return e;
    };
    // The row without a counter is the yardstick: more inked pixels later mean a counter was
    // drawn, the same number means none was.
    const TEncre sansCompteur = encre();
    Arbre->SetShowChildCount(true);
    // The built-in "(3)" while the event is not set.
    const TEncre parDefaut = encre();
    EXPECT_GT(parDefaut.Pixels, sansCompteur.Pixels);
    EXPECT_EQ(parDefaut.Rouges, 0);
    // Both the answer and the list of requests are captured by reference, so the test changes the
    // answer between two pictures without installing the handler again.
    Arbre->OnNodeCountInfos = [&](TVXTreeviewListe*, std::uint32_t N, const TypeTreeNode& ANoeud) {
        demandes.push_back(N);
        EXPECT_EQ(ANoeud.Caption, Arbre->LireNoeud(N).Caption);
        return reponse;
    };
    // Aligned right: at the line's end, placed three margins from it.
    reponse = TypeInfosCell::CreateStd(u"3 élèves", taRightJustify, u"");
    reponse.FFontColor = clRed;
    const TEncre aDroite = encre();
    ASSERT_GT(aDroite.Rouges, 0);
    EXPECT_GT(aDroite.RougeMin, ligne.Right - 80);
    EXPECT_LT(aDroite.RougeMax, ligne.Right - Arbre->Grille()->GetMargeCellule());
    // No colour: the counter's grey.
    reponse.FFontColor = clNone;
    const TEncre gris = encre();
    // No red but more ink than the bare row: the text is drawn, only its colour falls back.
    EXPECT_EQ(gris.Rouges, 0);
    EXPECT_GT(gris.Pixels, sansCompteur.Pixels);
    // An undescribed cell draws nothing.
    reponse = TypeInfosCell{};
    EXPECT_EQ(encre().Pixels, sansCompteur.Pixels);
    // Asked for nodes with children only.
    for (std::uint32_t n : demandes) EXPECT_TRUE(n == Ecole || n == Cm2 || n == Cm1) << n;
    // The loop above would also pass on an empty list, so this makes sure the event was raised at
    // all.
    EXPECT_NE(std::find(demandes.begin(), demandes.end(), Cm2), demandes.end());
    // The checks' counter wins, without asking.
    demandes.clear();
    // The children's counter stays switched on, so both are requested here and the red answer must
    // not appear.
    Arbre->SetShowCheckCount(true);
    reponse = TypeInfosCell::CreateStd(u"3 élèves", taRightJustify, u"");
    reponse.FFontColor = clRed;
    EXPECT_EQ(encre().Rouges, 0);
    EXPECT_TRUE(demandes.empty());
}

TEST_F(TreeviewListe, LesBullesDesNoeudsViennentDeLeursEvenements) {
    Montrer();
    std::vector<String> departs;
    Arbre->SetOnNodeAccederHint(
        [&](TVXTreeviewListe*, std::uint32_t N, const TypeTreeNode&, String& ATexte) {
            // ATexte arrives filled with the node's caption, and the handler may add to it. The
            // value is noted before the addition to show the starting text.
            departs.push_back(ATexte);
            if (N == College) ATexte += u" : 3e B, 4e A";
        });
    std::vector<std::uint32_t> forces;
    Arbre->SetOnNodeForcerHint(
        [&](TVXTreeviewListe*, std::uint32_t N, const TypeTreeNode&, bool& AAccept) {
            EXPECT_FALSE(AAccept);
            forces.push_back(N);
            AAccept = N == College;
        });
    THintInfo info;
    // The cursor position is in grid coordinates, the same ones that XContenu and YDe give.
    info.CursorPos = {XContenu(College) + 8, YDe(College)};
    Arbre->CalculerHintCellule(info);
    EXPECT_EQ(departs, std::vector<String>{u"Collège"});
    EXPECT_EQ(forces, std::vector<std::uint32_t>{College});
    EXPECT_NE(info.HintStr.find(u"Collège : 3e B, 4e A"), String::npos)
        << Utf16VersUtf8(info.HintStr);

    // Events taken away: the panel's own questions are no longer routed.
    Arbre->SetOnNodeAccederHint(nullptr);
    Arbre->SetOnNodeForcerHint(nullptr);
    // The setters do more than store the event: they also hook the panel's own question, and
    // setting null has to unhook it again.
    EXPECT_FALSE(static_cast<bool>(Arbre->SurAccederHint));
    EXPECT_FALSE(static_cast<bool>(Arbre->SurForcerHint));
    departs.clear();
    // A fresh record, so that the text of the first hint cannot be found in it by mistake.
    THintInfo encore;
    encore.CursorPos = info.CursorPos;
    Arbre->CalculerHintCellule(encore);
    EXPECT_TRUE(departs.empty());
    EXPECT_EQ(encore.HintStr.find(u"3e B, 4e A"), String::npos);
}

TEST_F(TreeviewListe, ToutesLesProfondeursOntLeMemeFond) {
    Arbre->SetJeuxCouleurs(JeuCouleursIdentite);
    // The expected colour is taken from the table of the current mode, so the test holds in light
    // and dark alike.
    const TColor attendu = (VXJeuxCouleurs::EstModeSombre() ? CouleursEtatsCellulesSombre
                                                            : CouleursEtatsCellulesClair)[7];
    TVelmontListe* g = Arbre->Grille();
    // The second bound is exclusive: for 5 levels, levels 1 to 4 are tried.
    for (std::int32_t niveaux : {2, 5, 6, 9})
        for (std::int32_t niveau = 1; niveau < niveaux; ++niveau)
            EXPECT_EQ(g->CouleurFondCumul({}, niveau, niveaux), attendu)
                << "level " << niveau << " of " << niveaux;
}

TEST_F(TreeviewListe, VariableRowHeightSuitLeNombreDeLignesDesNoeuds) {
    auto lignes = [&](std::uint32_t N, std::int32_t ANombre) {
        TypeTreeNode noeud = Arbre->LireNoeud(N);
        noeud.NombreLignes = ANombre;
        Arbre->ModifierNoeud(N, noeud);
    };
    lignes(Cm2, 2);
    lignes(Anne, 3);
    Arbre->DeployerNoeud(Ecole, true);
    TVelmontListe* g = Arbre->Grille();
    auto hauteur = [&](std::uint32_t N) { return g->GetRowHeights(Rangee(N)); };
    // The number of lines is stored in the node but has no effect until the option is switched on,
    // so CM2 still has the standard height.
    EXPECT_EQ(hauteur(Cm2), 16);
    Arbre->SetVariableRowHeight(true);
    EXPECT_EQ(hauteur(Ecole), 16);
    // The height is the standard row times the node's lines: 2 x 16 for CM2, 3 x 16 for Anne.
    EXPECT_EQ(hauteur(Cm2), 32);
    EXPECT_EQ(hauteur(Anne), 48);
    EXPECT_EQ(hauteur(Zoe), 16);
    // A node put before Anne moves her row: the heights follow the nodes.
    // Rebuilding the heights, run by the table as it renumbers, leaves it
    // out of its update: it goes on renumbering.
    EXPECT_FALSE(Arbre->Arbre().EstEnMiseAJour());
    TypeTreeNode deux = TypeTreeNode::DefaultTreeNode(u"Léa", nullptr);
    deux.NombreLignes = 2;
    // Position 2 makes the node the first child, so Léa takes Anne's row and the pupils move down
    // by one. Heights kept by row instead of by node would now be wrong.
    const std::uint32_t lea = Arbre->AjouterNoeud(Cm2, 2, deux);
    ASSERT_NE(lea, 0u);
    EXPECT_EQ(Rangee(Anne), Rangee(lea) + 1);
    EXPECT_EQ(hauteur(lea), 32);
    EXPECT_EQ(hauteur(Anne), 48);
    EXPECT_EQ(hauteur(Zoe), 16);
    // Switching the option off must bring back the single height even for the nodes that still
    // hold 2 or 3 lines.
    Arbre->SetVariableRowHeight(false);
    for (std::int32_t r = g->FixedRows(); r < g->RowCount(); ++r)
        EXPECT_EQ(g->GetRowHeights(r), 16) << "row " << r;
}

// The qualified calls run the base class's DebutMaj and FinMaj even where the tree has its own,
// which opens the panel's update without the table's.
TEST_F(TreeviewListe, UnDeploiementPendantLaMiseAJourDuPanneauLaisseLArbreSuivre) {
    // The panel's own bracket already open: the expansion opens the
    // table's update alone and must close it again.
    ASSERT_TRUE(Arbre->TVXCustomSkinListe::DebutMaj());
    Arbre->DeployerNoeud(Ecole, false);
    EXPECT_FALSE(Arbre->Arbre().EstEnMiseAJour());
    Arbre->TVXCustomSkinListe::FinMaj();
    // The table still renumbers: a new child of CM1 gets its row.
    Arbre->DeployerNoeud(Cm1, false);
    // CM1 is open and Jules is its only child, so the appended node must come on the very next
    // line. A table stuck in its update would not have numbered it.
    const std::uint32_t lea =
        Arbre->AjouterNoeudFils(Cm1, TypeTreeNode::DefaultTreeNode(u"Léa", nullptr));
    EXPECT_EQ(Arbre->LigneDeNoeud(lea), Arbre->LigneDeNoeud(Jules) + 1);
}

// The same tree at twice the base resolution of 96.
class TreeviewListe192 : public TreeviewListe {
protected:
    TreeviewListe192() : TreeviewListe(192) {}
};

TEST_F(TreeviewListe192, LaHauteurDesLignesSuitLeDpi) {
    // The form takes the screen's resolution when its window is made.
    Montrer();
    EXPECT_EQ(Arbre->Grille()->DefaultRowHeight(), 32);
}

TEST_F(TreeviewListe, UnNoeudInconnuNeFaitRienSaufALaLecture) {
    EXPECT_THROW(Arbre->LireNoeud(999), EExceptionArticleInexistant);
    // Number 0 stands for the top level when adding a node, but it has no record to read and is
    // treated as unknown here.
    EXPECT_THROW(Arbre->LireNoeud(0), EExceptionArticleInexistant);
    TypeTreeNode n;
    // GetNoeud reports an unknown number by returning false where LireNoeud throws, so it suits a
    // number whose node may be gone.
    EXPECT_FALSE(Arbre->GetNoeud(999, n));
    EXPECT_EQ(Arbre->GetNumeroPere(999), 0u);
    EXPECT_TRUE(Arbre->GetNumerosFils(999).empty());
    EXPECT_EQ(Arbre->GetFrereSuivant(999), 0u);
    EXPECT_FALSE(Arbre->EstAncetre(999, Ecole));
    // These three calls ignore the unknown number. The checks below confirm that nothing was
    // added, selected or reported.
    Arbre->InverserCoche(999);
    Arbre->ModifierNoeud(999, TypeTreeNode::DefaultTreeNode(u"x", nullptr));
    Arbre->SelectionnerNoeud(999);
    EXPECT_EQ(Arbre->GetNombreNoeuds(), 8);
    EXPECT_TRUE(Arbre->GetNoeudsSelectionnes().empty());
    EXPECT_TRUE(Changements.empty());
}

TEST_F(TreeviewListe, SelectionnerUnNoeudReplieDeplieSesAncetresEtLeDitUneFois) {
    // Noël lies two folded levels down. Opening École and CM2 on the way must not be reported as
    // changes, and CM1, which is not an ancestor, stays folded.
    Arbre->SelectionnerNoeud(Noel);
    EXPECT_EQ(Arbre->GetNoeudsSelectionnes(), std::vector<std::uint32_t>{Noel});
    EXPECT_TRUE(Arbre->LireNoeud(Ecole).EstDeploye);
    EXPECT_TRUE(Arbre->LireNoeud(Cm2).EstDeploye);
    EXPECT_FALSE(Arbre->LireNoeud(Cm1).EstDeploye);
    EXPECT_EQ(Changements, std::vector<std::uint32_t>{Noel});
}

TEST_F(TreeviewListe, SelectionnerPlusieursNoeudsDeBranchesDifferentes) {
    // Multiple selection has to be on before the call. Anne and Jules also sit in branches that
    // are still folded.
    Arbre->SetActiverMultiSelection(true);
    const std::uint32_t noeuds[] = {Anne, Jules, College};
    Arbre->SelectionnerNoeuds(noeuds);
    std::vector<std::uint32_t> choisis = Arbre->GetNoeudsSelectionnes();
    // Both lists are sorted, since the order in which selected nodes come back is not part of what
    // is checked.
    std::sort(choisis.begin(), choisis.end());
    std::vector<std::uint32_t> attendus{Anne, Jules, College};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(choisis, attendus);
}

TEST_F(TreeviewListe, LEspaceCocheSansDemanderLeClicDemandeDAbord) {
    int demandes = 0;
    bool accepter = true;
    Arbre->OnNodeChecking = [&](TVXTreeviewListe*, std::uint32_t, const TypeTreeNode&,
                                bool& AAccept) {
        ++demandes;
        AAccept = accepter;
    };
    Montrer();
    Arbre->SelectionnerNoeud(Cm2);
    WORD espace = VK_SPACE;
    // The space bar toggles the selected node without raising OnNodeChecking, so a veto placed in
    // that event does not cover the keyboard.
    EXPECT_TRUE(Arbre->TraiterToucheListe(espace, 0));
    EXPECT_TRUE(Coche(Cm2));
    EXPECT_EQ(demandes, 0);

    const int zone = XContenu(Cm1);
    // Two pixels into the content is inside the check box. CM1 has a row to click because
    // selecting CM2 opened École.
    Cliquer(Cm1, zone + 2);
    EXPECT_EQ(demandes, 1);
    EXPECT_TRUE(Coche(Cm1));
    accepter = false;
    Cliquer(Cm1, zone + 2);
    EXPECT_EQ(demandes, 2);
    // The event is raised but refused, so the mark set by the previous click stays.
    EXPECT_TRUE(Coche(Cm1));
    // Past the check zone, a click is not a toggle.
    accepter = true;
    // With 16-pixel rows this is 36 pixels past the content's start, on the caption, and the event
    // is not raised a third time.
    Cliquer(Cm1, zone + Arbre->Grille()->DefaultRowHeight() + 20);
    EXPECT_EQ(demandes, 2);
}

TEST_F(TreeviewListe, UnSecondClicSurLeLibelleSelectionneOuvreLaSaisie) {
    Montrer();
    Arbre->SelectionnerNoeud(Cm2);
    // Set before the click, because the entry is answered while the click is being handled.
    Reponse = u"CM2 — Mme Lefèvre";
    // Skips the check box, about one row height wide, to land on the caption.
    const int libelle = XContenu(Cm2) + Arbre->Grille()->DefaultRowHeight() + 10;
    Cliquer(Cm2, libelle);
    ASSERT_EQ(Saisies.size(), 1u);
    EXPECT_EQ(Saisies[0].LongueurMax, 255);
    EXPECT_EQ(Saisies[0].Texte, u"CM2");
    EXPECT_EQ(Saisies[0].Rangee, Rangee(Cm2));
    EXPECT_EQ(Arbre->LireNoeud(Cm2).Caption, u"CM2 — Mme Lefèvre");
    // A click on its check box toggles, it does not rename.
    Cliquer(Cm2, XContenu(Cm2) + 2);
    EXPECT_EQ(Saisies.size(), 1u);
    // A first click on another node only selects it.
    Cliquer(College, XContenu(College) + 10);
    EXPECT_EQ(Saisies.size(), 1u);
}

TEST_F(TreeviewListe, LaSaisieNeSOuvrePasSurUnNoeudInactifOuVerrouille) {
    Montrer();
    // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and the braced list needs a single one.
    for (auto changer : {+[](TypeTreeNode& N) { N.Enabled = false; },
                         +[](TypeTreeNode& N) { N.LockEnableCheck = true; }}) {
        TypeTreeNode n = Arbre->LireNoeud(College);
        // Both flags are put back first, so the second pass tests the lock alone and not the
        // disabled state left by the first.
        n.Enabled = true;
        n.LockEnableCheck = false;
        changer(n);
        Arbre->ModifierNoeud(College, n);
        Arbre->SelectionnerNoeud(College);
        Saisies.clear();
        EXPECT_FALSE(Arbre->EditerNoeudCourant());
        EXPECT_TRUE(Saisies.empty());
    }
}

TEST_F(TreeviewListe, OnNodeEditingPeutRefuserOuPreremplir) {
    bool accepter = false;
    Arbre->OnNodeEditing = [&](TVXTreeviewListe*, std::uint32_t, const TypeTreeNode&, String& AText,
                               bool& AAccept) {
        AAccept = accepter;
        // The text is set even when the handler refuses, which shows that a refusal wins over a
        // suggested text.
        AText = u"prérempli";
    };
    Arbre->SelectionnerNoeud(College);
    EXPECT_FALSE(Arbre->EditerNoeudCourant());
    EXPECT_TRUE(Saisies.empty());
    accepter = true;
    // The result is false again, but for another reason: this time the entry opens and is
    // abandoned, as Reponse is unset. The suggested text must not reach the caption.
    EXPECT_FALSE(Arbre->EditerNoeudCourant());
    ASSERT_EQ(Saisies.size(), 1u);
    EXPECT_EQ(Saisies[0].Texte, u"prérempli");
    EXPECT_EQ(Arbre->LireNoeud(College).Caption, u"Collège");
}

TEST_F(TreeviewListe, UneCreationAbandonneeNeLaissePasDeNoeud) {
    Arbre->SetActiverCreation(true);
    Montrer();
    Arbre->SelectionnerNoeud(College);
    WORD plus = VK_ADD;
    // The key counts as handled even though the creation is then abandoned.
    EXPECT_TRUE(Arbre->TraiterToucheListe(plus, 0));
    ASSERT_EQ(Saisies.size(), 1u);
    EXPECT_EQ(Arbre->GetNombreNoeuds(), 8);
    EXPECT_TRUE(Arbre->GetNumerosFils(College).empty());

    Reponse = u"Sixième";
    // Collège is selected again so that the new node goes under it, whatever the first attempt
    // left selected.
    Arbre->SelectionnerNoeud(College);
    EXPECT_TRUE(Arbre->TraiterToucheListe(plus, 0));
    EXPECT_EQ(Arbre->GetNombreNoeuds(), 9);
    const std::vector<std::uint32_t> fils = Arbre->GetNumerosFils(College);
    ASSERT_EQ(fils.size(), 1u);
    EXPECT_EQ(Arbre->LireNoeud(fils[0]).Caption, u"Sixième");
    EXPECT_TRUE(Arbre->LireNoeud(College).EstDeploye);
    EXPECT_EQ(Arbre->GetNoeudsSelectionnes(), fils);
}

TEST_F(TreeviewListe, LaSelectionRevientApresUneMiseAJour) {
    Arbre->SelectionnerNoeud(Jules);
    ASSERT_TRUE(Arbre->DebutMaj());
    // Nodes are added both in the selected node's branch and at the top level, so the selection
    // must be restored by node.
    Ajouter(Ecole, u"CE2", ncCheck);
    Ajouter(0, u"Lycée", ncNone);
    Arbre->FinMaj();
    EXPECT_EQ(Arbre->GetNoeudsSelectionnes(), std::vector<std::uint32_t>{Jules});
}

TEST_F(TreeviewListe, SupprimerLaSelectionNeLaisseRienDeSelectionne) {
    Arbre->SelectionnerNoeud(Zoe);
    // The control fills this handler itself. Without it the call below could not run, hence the
    // ASSERT.
    ASSERT_TRUE(Arbre->SurSuppression);
    Arbre->SurSuppression(Arbre);
    TypeTreeNode n;
    EXPECT_FALSE(Arbre->GetNoeud(Zoe, n));
    EXPECT_TRUE(Arbre->GetNoeudsSelectionnes().empty());

    // Refused: the node stays selected alone and is told.
    Arbre->OnNodeDeleting = [](TVXTreeviewListe*, std::span<const std::uint32_t>, bool& AAccept) {
        AAccept = false;
    };
    Arbre->SelectionnerNoeud(Anne);
    // Selecting Anne was itself reported. Clearing the list leaves just what the refused deletion
    // reports.
    Changements.clear();
    Arbre->SurSuppression(Arbre);
    EXPECT_TRUE(Arbre->GetNoeud(Anne, n));
    EXPECT_EQ(Arbre->GetNoeudsSelectionnes(), std::vector<std::uint32_t>{Anne});
    EXPECT_EQ(Changements, std::vector<std::uint32_t>{Anne});
}

TEST_F(TreeviewListe, LesFlechesDeplacentLeNoeudParmiSesFreres) {
    Arbre->SelectionnerNoeud(Zoe);
    bool bas = false, haut = false;
    // The first result is for moving down, the second for moving up. Zoé is between two siblings
    // and can do both; Noël is last and can only go up.
    ASSERT_TRUE(Arbre->DoUpdateEtatBoutonsFleches(bas, haut));
    EXPECT_TRUE(bas);
    EXPECT_TRUE(haut);
    Arbre->SelectionnerNoeud(Noel);
    Arbre->DoUpdateEtatBoutonsFleches(bas, haut);
    EXPECT_FALSE(bas);
    EXPECT_TRUE(haut);

    std::vector<std::pair<std::uint32_t, std::uint32_t>> demandes;
    bool accepter = false;
    Arbre->OnNodeUpDown = [&](TVXTreeviewListe*, const TypeNodeInfo& AOrigine,
                              const TypeNodeInfo& ADestination, bool& AAccept) {
        // The destination is the sibling whose place is wanted: Noël going up names Zoé.
        demandes.emplace_back(AOrigine.Numero, ADestination.Numero);
        AAccept = accepter;
    };
    Arbre->DoBoutonFlecheClick(-1);
    EXPECT_EQ(demandes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{Noel, Zoe}}));
    // The refusal leaves the order alone, so the second click starts from the same place and asks
    // the same question.
    EXPECT_EQ(Arbre->GetNumerosFils(Cm2), (std::vector<std::uint32_t>{Anne, Zoe, Noel}));
    accepter = true;
    Arbre->DoBoutonFlecheClick(-1);
    EXPECT_EQ(Arbre->GetNumerosFils(Cm2), (std::vector<std::uint32_t>{Anne, Noel, Zoe}));
    EXPECT_EQ(Arbre->GetNoeudsSelectionnes(), std::vector<std::uint32_t>{Noel});

    // Nothing selected: both arrows off.
    Arbre->Grille()->ViderSelection();
    Arbre->DoUpdateEtatBoutonsFleches(bas, haut);
    EXPECT_FALSE(bas);
    EXPECT_FALSE(haut);
}

TEST_F(TreeviewListe, UnDepotDansSaBrancheOuDansSonParentEstRefuse) {
    Montrer();
    Arbre->DeployerNoeud(Ecole, true);
    TDragControlVelmont drag(Arbre->Grille(), dlaDeplacement);
    struct Cas {
        std::uint32_t Origine, Cible;
        TypeActionDrop Action;
    };
    // École onto its own descendant, Anne onto the parent she already has, and CM2 onto its own
    // child with both actions allowed.
    for (const Cas& c : {Cas{Ecole, Anne, adDropIn}, Cas{Anne, Cm2, adDropIn},
                         Cas{Cm2, Noel, adDropIn | adMovePos}}) {
        TypeTreeNode cible = Arbre->LireNoeud(c.Cible);
        // The target itself permits the drop, so the refusal can only come from where the two
        // nodes stand in the tree.
        cible.ActionDrop = c.Action;
        Arbre->ModifierNoeud(c.Cible, cible);
        // DragPos is in screen coordinates. Three pixels above the middle puts the pointer in the
        // upper half of the row.
        drag.DragPos = Arbre->Grille()->ClientToScreen({10, YDe(c.Cible) - 3});
        Arbre->DoDragInfos(&drag, dsDragMove, {0, Rangee(c.Origine)}, {0, Rangee(c.Cible)});
        EXPECT_FALSE(drag.AcceptDrag()) << c.Origine << " " << c.Cible;
        EXPECT_EQ(drag.Hint, u"Cette action n'est pas possible");
        // A drop the drag refused moves nothing.
        Arbre->DoDropInfos(&drag, dtiOuterDrop, {0, Rangee(c.Origine)}, {0, Rangee(c.Cible)});
        EXPECT_EQ(Arbre->GetNumeroPere(Anne), Cm2);
        EXPECT_EQ(Arbre->GetNumeroPere(Cm2), Ecole);
    }
}

TEST_F(TreeviewListe, VersLeBasLaMoitieBasseDeplaceApresEtLaHauteDeposeDedans) {
    Montrer();
    Arbre->DeployerNoeud(Ecole, true);
    TypeTreeNode cible = Arbre->LireNoeud(Jules);
    // With both actions allowed, the half of the row under the pointer decides between them.
    cible.ActionDrop = adDropIn | adMovePos;
    Arbre->ModifierNoeud(Jules, cible);
    const TRect rect = Arbre->Grille()->CellRect(0, Rangee(Jules), false);
    TDragControlVelmont drag(Arbre->Grille(), dlaDeplacement);

    // Anne (row 3) over the lower half of Jules: after it.
    drag.DragPos = Arbre->Grille()->ClientToScreen({10, rect.Bottom - 2});
    Arbre->DoDragInfos(&drag, dsDragMove, {0, Rangee(Anne)}, {0, Rangee(Jules)});
    EXPECT_TRUE(drag.AcceptDrag());
    EXPECT_EQ(drag.DragAction(), dlaChangerPosition);
    EXPECT_EQ(drag.OverlayLine, TDragControlVelmont::dlpBottom);
    // Both drops in this test pass the same dtiExchangePos. The results differ because of what
    // DoDragInfos left in the drag, so it has to run before DoDropInfos.
    Arbre->DoDropInfos(&drag, dtiExchangePos, {0, Rangee(Anne)}, {0, Rangee(Jules)});
    EXPECT_EQ(Arbre->GetNumeroPere(Anne), Cm1);
    EXPECT_EQ(Arbre->GetFrerePrecedent(Anne), Jules);
    EXPECT_EQ(Arbre->GetNoeudsSelectionnes(), std::vector<std::uint32_t>{Anne});

    // Zoé over the upper half of Jules: inside it.
    drag.DragPos = Arbre->Grille()->ClientToScreen({10, rect.Top + 2});
    const TRect rect2 = Arbre->Grille()->CellRect(0, Rangee(Jules), false);
    drag.DragPos = Arbre->Grille()->ClientToScreen({10, rect2.Top + 2});
    Arbre->DoDragInfos(&drag, dsDragMove, {0, Rangee(Zoe)}, {0, Rangee(Jules)});
    EXPECT_TRUE(drag.AcceptDrag());
    EXPECT_EQ(drag.DragAction(), dlaInsererDedans);
    Arbre->DoDropInfos(&drag, dtiExchangePos, {0, Rangee(Zoe)}, {0, Rangee(Jules)});
    EXPECT_EQ(Arbre->GetNumeroPere(Zoe), Jules);
    // Jules had no children until now; the target opens so that the dropped node can be seen.
    EXPECT_TRUE(Arbre->LireNoeud(Jules).EstDeploye);
}

TEST_F(TreeviewListe, UnLibelleBaliseGlisseResteDuTexte) {
    TypeTreeNode n = Arbre->LireNoeud(College);
    n.Caption = u"<b>x</b>";
    Arbre->ModifierNoeud(College, n);
    auto drag = std::make_shared<TDragControlVelmont>(Arbre->Grille(), dlaDeplacement);
    TListCoord source{0, Rangee(College)};
    ASSERT_TRUE(Arbre->DoDragCreate(Arbre->Grille(), source, drag));
    // Plain: drawn as text, never as mark-up.
    EXPECT_EQ(drag->Title, u"<b>x</b>");
    // A drop target learns which node is dragged.
    RefPtr<ITreeviewDragInfo> info;
    ASSERT_TRUE(drag->DicoExtensions().TryGet(info));
    EXPECT_EQ(info->GetOriginNodeInfo().Numero, College);
    EXPECT_EQ(info->GetOriginNodeInfo().AbsoluteIndex, Arbre->LigneDeNoeud(College) - 1);
    EXPECT_FALSE(VXHTMLUtils::EstTexteHTML(drag->Title));
    // A caption carrying the mark-up marker is shown escaped.
    n.Caption = String(VXHTMLUtils::MarqueurHTML) + u"<b>x</b>";
    Arbre->ModifierNoeud(College, n);
    ASSERT_TRUE(Arbre->DoDragCreate(Arbre->Grille(), source, drag));
    ASSERT_TRUE(drag->DicoExtensions().TryGet(info));
    // Only the title is escaped. The node carried with the drag keeps its caption exactly as
    // stored.
    EXPECT_EQ(info->GetOriginNodeInfo().Node.Caption, n.Caption);
    int valeur = 0;
    // The title is itself marked as HTML, so the marker is removed before the source is searched
    // for raw or escaped tags.
    const String source_ = VXHTMLUtils::RetirerMarqueurHTML(drag->Title, valeur, 0);
    EXPECT_EQ(source_.find(u"<b>"), String::npos);
    EXPECT_NE(source_.find(u"&lt;b&gt;"), String::npos);
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// The picture at two resolutions: three levels, checks, glyphs, counters
// and the dotted lines, saved for review.
class ImageTreeviewListe : public TreeviewListe, public ::testing::WithParamInterface<int> {
protected:
    // GetParam can already be used here: the framework sets the parameter before it constructs the
    // fixture.
    ImageTreeviewListe() : TreeviewListe(GetParam()) {}

    // Middle of node N's expand button column, as the lines use it.
    int XNiveau(std::uint32_t N) {
        TypeInfoCumul k;
        EXPECT_TRUE(Arbre->Arbre().GetInfosCumul(N, k));
        TVelmontListe* g = Arbre->Grille();
        // Half a button's width past the indentation. Siblings share this x, so Anne's value also
        // serves for Zoé and Noël.
        return g->GetLargeurIndentation(k, true) + g->GetTailleCarreDeploiement(false) / 2;
    }
};

TEST_P(ImageTreeviewListe, LArbreSeDessineAvecSesLignesPointillees) {
    ASSERT_TRUE(ChargerPoliceOrnafont());
    // A house, a book, a pupil.
    Arbre->Glyphes() = {TypeInfoChar::CreateBasic(0xF015, TColor{0x13458B}, efsNormal, rNormal),
                        TypeInfoChar::CreateBasic(0xF02D, TColor{0x327D2E}, efsNormal, rNormal),
                        TypeInfoChar::CreateBasic(0xE927, TColor{0x1C1CB7}, efsNormal, rNormal)};
    Arbre->DebutMaj();
    for (std::uint32_t n : Arbre->GetNumerosNoeuds()) {
        TypeTreeNode noeud = Arbre->LireNoeud(n);
        // The index picks one of the three glyphs set above: 0 for École and Collège, 1 for the
        // classes, 2 for the pupils.
        noeud.LeftImageIndex.Assign(std::vector<std::int32_t>{n == Ecole || n == College ? 0
                                                              : (n == Cm1 || n == Cm2)   ? 1
                                                                                         : 2});
        Arbre->ModifierNoeud(n, noeud);
    }
    Arbre->FinMaj();
    Arbre->SetShowCheckCount(true);
    Arbre->DeployerNoeud(Ecole, true);
    Arbre->InverserCoche(Zoe);
    Montrer();
    const QImage image =
        Arbre->Grille()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Creates the folder with any missing parents; one that already exists is fine.
    QDir().mkpath(dossier);
    // The resolution is part of the file name, so the two runs do not overwrite each other's
    // picture.
    EXPECT_TRUE(image.save(dossier + QStringLiteral("/TreeviewListe.%1.png").arg(GetParam())));

    // Anne's line runs down to her last sibling, one pixel in two.
    const int x = XNiveau(Anne);
    const int haut = YDe(Anne), bas = YDe(Noel);
    const QRgb gris = qRgb(0x80, 0x80, 0x80);
    int points = 0;
    bool precedent = false;
    for (int y = haut; y <= bas; ++y) {
        const bool g = image.pixel(x, y) == gris;
        // Adjacent grey pixels would mean a solid line. The scan goes one pixel at a time, so
        // remembering the previous one is enough.
        EXPECT_FALSE(g && precedent) << "two dots in a row at y " << y;
        precedent = g;
        points += g ? 1 : 0;
    }
    // At 96 dpi Anne and Noël are two rows, or 32 pixels, apart, so at least 15 dots are expected.
    // The one taken off allows for where the pattern starts.
    EXPECT_GE(points, (bas - haut) / 2 - 1);
    // Zoé's connector, from the line to her button.
    const int y = YDe(Zoe);
    int connecteur = 0;
    // Starts two pixels to the right of the vertical line so that its own dots are not counted.
    for (int px = x + 2; px <= x + Arbre->Grille()->GetTailleCarreDeploiement(false); ++px)
        connecteur += image.pixel(px, y) == gris ? 1 : 0;
    EXPECT_GE(connecteur, 1);
    // Without lines, none of those dots.
    Arbre->SetShowLines(false);
    // The repaint has to be finished before the grab, or the picture could still hold the old
    // lines.
    Arbre->Grille()->Update();
    Pomper();
    const QImage sans =
        Arbre->Grille()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int restants = 0;
    for (int yy = haut; yy <= bas; ++yy) restants += sans.pixel(x, yy) == gris ? 1 : 0;
    EXPECT_EQ(restants, 0);
}

INSTANTIATE_TEST_SUITE_P(Dpi, ImageTreeviewListe, ::testing::Values(96, 192));

}  // namespace
}  // namespace vx
