// The structure spy: the tree of a small form with known controls (marks,
// captions, metrics, hidden controls), the tool buttons and the tree's
// menu, and the F11 launcher driven through the key filter as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "support/espion/ArbreEspion.h"
#include "support/espion/FicheEspionStructureF11.h"
#include "support/espion/InstanciateurF11.h"
#include "support/tests/EspionEssai.h"
#include "support/tests/OutilsSupportEssai.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/conteneurs/Separateurs.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/tests/EspionStructureEssai.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/Fenetres.h"
#include "ui/window/NombreObjets.h"
#include "ui/window/saisie/Focus.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx::tests {

namespace {

// The parent is given twice: to the constructor as owner, then to SetParent as the window it sits
// in. The owner frees the control, so tests keep plain pointers and delete nothing. The four
// numbers are left, top, width and height within the parent.
template <class T>
T* Ajouter(TWinControl* AParent, const char16_t* ANom, std::array<int, 4> AGauchHautLargHaut) {
    auto* c = new T(AParent);
    c->SetName(ANom);
    c->SetParent(AParent);
    const auto [x, y, l, h] = AGauchHautLargHaut;
    c->SetBounds(x, y, l, h);
    return c;
}

// A form whose controls carry every mark:
//   FormeEssai                    form (picture 0)
//     PanelA
//       [PAS DE NOM] label
//       Seul                      one child aligned alClient (picture 1)
//         Dedans (alClient)
//           Profond               the deepest control, level 5
//     Cache (hidden)
//       Enfant (Visible itself)
//     PanelB
//       Depasse                   sticks out on the right (picture 2)
//       Desactive                 its window disabled behind its back
//     Titre (title bar)
//       NonPlace                  not laid out by the bar (picture 3)
struct TFormeEssai {
    // The one owning pointer of the structure; the raw pointers below stay valid as long as this
    // form lives.
    std::unique_ptr<TVXSkinForm> Forme;
    TVXSkinPanel *PanelA, *Seul, *Dedans, *Cache, *PanelB, *Depasse, *Desactive;
    TVXLabel *SansNom, *Profond, *Enfant, *NonPlace;
    TVXPanelTitre* Titre;

    // Builds the tree from the top down, since each control needs its parent to exist. The longest
    // branch is form, PanelA, Seul, Dedans, Profond, which gives the depth of 5 that captions and
    // button hints are checked against.
    TFormeEssai() : Forme(new TVXSkinForm(nullptr, u"Essai", 1)) {
        Forme->SetName(u"FormeEssai");
        Forme->SetClientSize(400, 300);
        PanelA = Ajouter<TVXSkinPanel>(Forme.get(), u"PanelA", {0, 0, 300, 120});
        SansNom = Ajouter<TVXLabel>(PanelA, u"", {5, 5, 40, 20});
        SansNom->SetCaption(u"sans nom");
        Seul = Ajouter<TVXSkinPanel>(PanelA, u"Seul", {60, 5, 200, 100});
        Dedans = Ajouter<TVXSkinPanel>(Seul, u"Dedans", {0, 0, 10, 10});
        // The alignment replaces the 10 by 10 bounds just given with the whole client area of
        // Seul, which leaves room for Profond at 10,10. Being the single child of Seul and aligned
        // this way is what earns Seul its picture.
        Dedans->SetAlign(alClient);
        Profond = Ajouter<TVXLabel>(Dedans, u"Profond", {10, 10, 80, 20});
        Profond->SetCaption(u"profond");
        Cache = Ajouter<TVXSkinPanel>(Forme.get(), u"Cache", {0, 130, 100, 50});
        Enfant = Ajouter<TVXLabel>(Cache, u"Enfant", {2, 2, 60, 20});
        // Hidden through the parent, after Enfant was added, so that Enfant keeps its own Visible
        // at true. The tests on hidden controls rest on that difference.
        Cache->SetVisible(false);
        PanelB = Ajouter<TVXSkinPanel>(Forme.get(), u"PanelB", {0, 190, 300, 60});
        // 250 + 100 = 350, which is 50 more than the 300 of PanelB's width, so the right part is
        // cut off by the parent.
        Depasse = Ajouter<TVXSkinPanel>(PanelB, u"Depasse", {250, 5, 100, 40});
        Desactive = Ajouter<TVXSkinPanel>(PanelB, u"Desactive", {5, 5, 50, 40});
        Titre = Ajouter<TVXPanelTitre>(Forme.get(), u"Titre", {0, 0, 400, 22});
        // At the bottom of a 300 high client area the 22 high bar starts near 278, clear of
        // PanelB, which ends at 250. Left at the top it would cover the start of PanelA and its
        // label.
        Titre->SetAlign(alBottom);
        // Owned by the form, as a screen's own controls are.
        NonPlace = new TVXLabel(Forme.get());
        // Not built with Ajouter, which would make the bar the owner. Owner and parent differ
        // here, and the spy is expected to mark the control as one the bar does not lay out.
        NonPlace->SetName(u"NonPlace");
        NonPlace->SetParent(Titre);
        NonPlace->SetBounds(200, 2, 60, 16);
        NonPlace->SetCaption(u"ici");
        Forme->Show();
        Pomper();
        // Done on the Qt widget and not through SetEnabled, so the control still believes itself
        // enabled while its window is not. It comes after the form is shown and its events pumped,
        // when the window exists and is settled.
        Desactive->Widget()->setEnabled(false);
    }
};

std::string Texte(const String& S) {
    return Utf16VersUtf8(S);
}

// The caption of a control's node, "" when it is not in the tree.
std::string Legende(TFicheEspionStructureF11& AFiche, TControl* AControle) {
    // Node number 0 means that the control has no node, so nothing is read from the tree in that
    // case.
    const std::uint32_t n = AFiche.Espion().NoeudDeControle(AControle);
    return n ? Texte(AFiche.TVControls->LireNoeud(n).Caption) : std::string();
}

class EspionStructure : public TestOutilsSupport {
protected:
    // Runs once Params and F are built, so every test starts from the default settings with the
    // test form already on screen.
    EspionStructure() { Params.Reset(); }

    // A spy over the test form, shown, its tree built.
    std::unique_ptr<TFicheEspionStructureF11> Ouvrir(TControl* ACurseur, TControl* AFocus,
                                                     bool AShowInvisibles) {
        // Set before the spy opens, because the tree is built from these settings. The spy
        // receives Params by reference, which lets a test read back what a button changed.
        Params.ShowInvisibles = AShowInvisibles;
        return OuvrirEspion(Params, ACurseur, AFocus);
    }

    // Lives in the fixture because the spy refers to it: a spy held by a test body is destroyed
    // before the fixture's members, form included.
    TypeParametresF11 Params;
    TFormeEssai F;
};

TEST_F(EspionStructure, ParametresParDefaut) {
    TypeParametresF11 p;
    // Two values are first moved away from their defaults, so that the checks prove Reset writes
    // them and does not merely find them in place.
    p.ShowInvisibles = false;
    p.DrawingType = dtNone;
    p.Reset();
    EXPECT_TRUE(p.ShowEfficiency);
    EXPECT_TRUE(p.ShowPictures);
    EXPECT_TRUE(p.ShowInvisibles);
    EXPECT_EQ(p.DrawingType, dtControls);
    EXPECT_EQ(p.CheckBoxDebugState, (std::array<bool, 5>{true, true, false, false, true}));
}

TEST_F(EspionStructure, LegendesEtMetriques) {
    auto fiche = Ouvrir(F.Profond, F.SansNom, false);
    // The brackets hold the number of descendants, then the level over the deepest level of the
    // branch. PanelA has SansNom, Seul, Dedans and Profond below it, hence 4, and sits at level 2
    // of 5. Leaves such as Profond have no brackets.
    EXPECT_EQ(Legende(*fiche, F.PanelA), "PanelA: TVXSkinPanel [ 4 - 2/5 ]");
    EXPECT_EQ(Legende(*fiche, F.SansNom), "[PAS DE NOM]: TVXLabel");
    EXPECT_EQ(Legende(*fiche, F.Seul), "Seul: TVXSkinPanel [ 2 - 3/5 ]");
    EXPECT_EQ(Legende(*fiche, F.Dedans), "Dedans: TVXSkinPanel [ 1 - 4/5 ]");
    EXPECT_EQ(Legende(*fiche, F.Profond), "Profond: TVXLabel");
    // The root counts every other node of the tree.
    const std::uint32_t racine = fiche->TVControls->GetPremierNoeud();
    const TypeTreeNode r = fiche->TVControls->LireNoeud(racine);
    // Taken from the tree and not written as a number, so the check holds whatever controls the
    // form or its title bar bring of their own.
    const int total = fiche->TVControls->GetNombreNoeuds() - 1;
    EXPECT_EQ(Texte(r.Caption), "FormeEssai: TVXSkinForm [ " + std::to_string(total) + " - 1/5 ]");
    // The node keeps the same three figures as its caption, in the same order: descendants, level,
    // deepest level.
    EXPECT_TRUE(r.Numeros.IsEqual({static_cast<std::uint32_t>(total), 1u, 5u}));
    // The remembered nodes: the control under the pointer is selected.
    EXPECT_EQ(fiche->Numeros().Curseur, fiche->Espion().NoeudDeControle(F.Profond));
    // The focused control is remembered beside the one under the pointer, but it does not take the
    // selection.
    EXPECT_EQ(fiche->Numeros().Focus, fiche->Espion().NoeudDeControle(F.SansNom));
    EXPECT_EQ(fiche->ControleSelectionne(), F.Profond);
}

TEST_F(EspionStructure, SousArbreMasqueAbsentSansInvisibles) {
    auto fiche = Ouvrir(F.Profond, nullptr, false);
    EXPECT_EQ(fiche->Espion().NoeudDeControle(F.Cache), 0u);
    // Visible itself, but in a hidden parent.
    EXPECT_TRUE(F.Enfant->Visible());
    EXPECT_EQ(fiche->Espion().NoeudDeControle(F.Enfant), 0u);
}

TEST_F(EspionStructure, InvisiblesListesAvecLeurPrefixe) {
    auto fiche = Ouvrir(F.Profond, nullptr, true);
    // One descendant, level 2, and a branch that stops at level 3. Enfant gets the prefix too
    // although its own Visible is true, because the mark follows what can be seen on screen.
    EXPECT_EQ(Legende(*fiche, F.Cache), "INVISIBLE - Cache: TVXSkinPanel [ 1 - 2/3 ]");
    EXPECT_EQ(Legende(*fiche, F.Enfant), "INVISIBLE - Enfant: TVXLabel");
    const TypeTreeNode n = fiche->TVControls->LireNoeud(fiche->Espion().NoeudDeControle(F.Cache));
    EXPECT_EQ(n.FontColor, VXJeuxCouleurs::CouleurRouge(false));
}

TEST_F(EspionStructure, Marques) {
    auto fiche = Ouvrir(F.Profond, nullptr, false);
    // What one control should show: how its caption starts, the exact list of its pictures, and
    // whether it is written in red. An empty list asserts that there is no picture at all.
    struct Cas {
        TControl* Controle;
        std::string Prefixe;
        std::vector<std::int32_t> Images;
        bool Rouge;
    };
    const TColor rouge = VXJeuxCouleurs::CouleurRouge(false);
    for (const Cas& c : std::vector<Cas>{
             {F.Forme.get(), "FormeEssai", {TArbreEspion::kImageFiche}, false},
             {F.Seul, "Seul", {TArbreEspion::kImageSeulAlClient}, false},
             {F.Depasse, "MASQUE - Depasse", {TArbreEspion::kImageMasque}, true},
             {F.NonPlace, "DELEGATE - NonPlace", {TArbreEspion::kImageDelegue}, true},
             {F.PanelA, "PanelA", {}, false},
             {F.Desactive, "Desactive", {}, true},
         }) {
        SCOPED_TRACE(Texte(c.Controle->Name()));
        const std::uint32_t numero = fiche->Espion().NoeudDeControle(c.Controle);
        // Stops the test here when the control has no node, as number 0 cannot be read as one.
        ASSERT_NE(numero, 0u);
        const TypeTreeNode n = fiche->TVControls->LireNoeud(numero);
        // Searching backwards from position 0 can match nowhere else, so this is a "starts with"
        // test. With the colon added, "PanelA:" fails on "MASQUE - PanelA:" as well as on a longer
        // name.
        EXPECT_EQ(Texte(n.Caption).rfind(c.Prefixe + ":", 0), 0u) << Texte(n.Caption);
        EXPECT_EQ(n.LeftImageIndex.Items(), c.Images);
        // Comparing the two booleans checks both ways: red where it is expected, and another
        // colour where it is not. Desactive is the case that is red with neither prefix nor
        // picture.
        EXPECT_EQ(n.FontColor == rouge, c.Rouge);
    }
    const TypeTreeNode forme =
        fiche->TVControls->LireNoeud(fiche->Espion().NoeudDeControle(F.Forme.get()));
    EXPECT_TRUE(forme.FontStyles.Contient(fsBold));
    EXPECT_TRUE(forme.FontStyles.Contient(fsUnderline));
    // The four pictures are those of the glyph table.
    ASSERT_EQ(fiche->TVControls->Glyphes().size(), 4u);
}

TEST_F(EspionStructure, SelectionDesAnomalies) {
    auto fiche = Ouvrir(F.Profond, nullptr, false);
    // This button selects the nodes that carry a picture, leaving out the form, whose picture only
    // says what it is. Desactive is red but has no picture, so it is not among them.
    fiche->Boutons[2]->Click();
    // A set, because the order in which the nodes were selected does not matter here.
    std::set<TControl*> choisis;
    for (TControl* c : fiche->ControlesSelectionnes()) choisis.insert(c);
    EXPECT_EQ(choisis, (std::set<TControl*>{F.Seul, F.Depasse, F.NonPlace}));
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(EspionStructure, AucuneAnomalieQueDesFiches) {
    // Declared before the spy, so it is destroyed after it and the controls the spy shows outlive
    // it.
    std::unique_ptr<TVXSkinForm> seule(new TVXSkinForm(nullptr, u"Seule", 1));
    seule->SetName(u"Seule");
    seule->SetClientSize(200, 100);
    // A label at its place in the form earns no mark, which leaves the form's own picture as the
    // sole one in the tree.
    auto* l = Ajouter<TVXLabel>(seule.get(), u"Libelle", {5, 5, 60, 20});
    seule->Show();
    Pomper();
    auto fiche = Ouvrir(l, nullptr, false);
    fiche->Boutons[2]->Click();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"Aucun conseil disponible dans cet arbre"}));
    // With nothing to select, the button leaves the selection as it was, on the control under the
    // pointer.
    EXPECT_EQ(fiche->ControleSelectionne(), l);
}

TEST_F(EspionStructure, NoeudLePlusProfond) {
    // Pointer and focus are on two different controls, neither of them the deepest, so each of the
    // three buttons has its own target and a mix-up would show.
    auto fiche = Ouvrir(F.SansNom, F.Seul, false);
    EXPECT_EQ(Texte(fiche->Boutons[3]->Hint), "Afficher le noeud le plus profond dans l'arbre [5]");
    fiche->Boutons[3]->Click();
    // The whole selection is compared, which also proves that the node selected at opening was
    // dropped.
    EXPECT_EQ(fiche->ControlesSelectionnes(), (std::vector<TControl*>{F.Profond}));
    // Back to the control under the pointer, then to the focused one.
    fiche->Boutons[1]->Click();
    EXPECT_EQ(fiche->ControleSelectionne(), F.SansNom);
    fiche->Boutons[0]->Click();
    EXPECT_EQ(fiche->ControleSelectionne(), F.Seul);
}

TEST_F(EspionStructure, EchapFerme) {
    auto fiche = Ouvrir(F.Profond, nullptr, false);
    // The key is sent below to whatever widget has the focus, so the tree must have taken it
    // first, and the events must have been pumped for that to take effect.
    EssayerDonnerFocus(fiche->TVControls);
    Pomper();
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &e);
    EXPECT_EQ(fiche->ModalResult(), mrCancel);
}

TEST_F(EspionStructure, BasculeInvisiblesGardeLaSelection) {
    auto fiche = Ouvrir(F.Profond, nullptr, false);
    // Another control than the one under the pointer, which is what a newly opened spy selects.
    // Finding Depasse again after each rebuild therefore proves that the selection was carried
    // over.
    fiche->TVControls->SelectionnerNoeud(fiche->Espion().NoeudDeControle(F.Depasse));
    fiche->Boutons[4]->Click();
    EXPECT_TRUE(Params.ShowInvisibles);
    // The tree is rebuilt while events are pumped, so the test waits for the hidden panel to get a
    // node. Node numbers are asked for again each time and not kept across a rebuild.
    ASSERT_TRUE(PomperJusqua([&] { return fiche->Espion().NoeudDeControle(F.Cache) != 0; }));
    EXPECT_EQ(fiche->ControleSelectionne(), F.Depasse);
    fiche->Boutons[4]->Click();
    EXPECT_FALSE(Params.ShowInvisibles);
    // The reverse wait: the panel has left the tree once its number is back to 0.
    ASSERT_TRUE(PomperJusqua([&] { return fiche->Espion().NoeudDeControle(F.Cache) == 0; }));
    EXPECT_EQ(fiche->ControleSelectionne(), F.Depasse);
}

TEST_F(EspionStructure, Hints) {
    auto fiche = Ouvrir(F.Profond, nullptr, false);
    const std::string a = Texte(fiche->Espion().Hint(fiche->Espion().NoeudDeControle(F.PanelA)));
    // The direct children are SansNom and Seul, hence 2; the total checked next adds Dedans and
    // Profond, hence 4.
    EXPECT_NE(a.find("<tr><td>Nombre de fils directs</td><td style=\"text-align: center;\"><b>2"
                     "</td></tr>"),
              std::string::npos)
        << a;
    EXPECT_NE(a.find("Nombre de contrôles total sous ce père</td><td style=\"text-align: "
                     "center;\"><b>4</td>"),
              std::string::npos);
    // The advice about a lone alClient child must not appear for PanelA, which has two children.
    EXPECT_EQ(a.find("aligné alClient"), std::string::npos);
    const std::string s = Texte(fiche->Espion().Hint(fiche->Espion().NoeudDeControle(F.Seul)));
    EXPECT_NE(s.find("Seul ne contient que Dedans aligné alClient</div>"), std::string::npos) << s;
    EXPECT_NE(s.find("supprimer soit <b>Seul</b>, soit <b>Dedans</b>"), std::string::npos);
    // A leaf has neither metrics nor advice.
    EXPECT_TRUE(fiche->Espion().Hint(fiche->Espion().NoeudDeControle(F.Profond)).empty());
}

TEST_F(EspionStructure, ExportDesFils) {
    auto fiche = Ouvrir(F.Profond, nullptr, false);
    QTemporaryDir dossier;
    const String chemin = Utf8VersUtf16(dossier.filePath("fils.txt").toStdString());
    // Opens the file anew at each call, so it returns what the latest export left there.
    auto lire = [&] {
        QFile f(dossier.filePath("fils.txt"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().toStdString();
    };
    fiche->TVControls->SelectionnerNoeud(fiche->Espion().NoeudDeControle(F.PanelA));
    ASSERT_TRUE(fiche->ExporterFilsVers(chemin));
    // The export starts at the selected node without indentation, then adds four spaces per level
    // below it, in the order of the tree.
    EXPECT_EQ(lire(),
              "PanelA: TVXSkinPanel [ 4 - 2/5 ]\n"
              "    [PAS DE NOM]: TVXLabel\n"
              "    Seul: TVXSkinPanel [ 2 - 3/5 ]\n"
              "        Dedans: TVXSkinPanel [ 1 - 4/5 ]\n"
              "            Profond: TVXLabel\n");
    fiche->TVControls->SelectionnerNoeud(fiche->Espion().NoeudDeControle(F.Profond));
    ASSERT_TRUE(fiche->ExporterFilsVers(chemin));
    // The exact match also shows that the second export replaced the first and did not append to
    // it.
    EXPECT_EQ(lire(), "Profond: TVXLabel\n");
    // A folder that does not exist: told, and no success claimed.
    EXPECT_FALSE(fiche->ExporterFilsVers(chemin + u"/absent/x.txt"));
    // One message in all: the failed export speaks, and the two successful ones before it stayed
    // silent.
    EXPECT_EQ(Messages->Textes.size(), 1u);
}

TEST_F(EspionStructure, RetirerContraintes) {
    // Set before the spy opens, on one of the two controls selected below. Profond has no
    // constraints and checks that a mixed selection goes through.
    F.Seul->SetConstraints({10, 10, 500, 500});
    auto fiche = Ouvrir(F.Profond, nullptr, false);
    fiche->TVControls->SelectionnerNoeuds(std::vector<std::uint32_t>{
        fiche->Espion().NoeudDeControle(F.Seul), fiche->Espion().NoeudDeControle(F.Profond)});
    fiche->MnuRemoveSizeConstraints->Click();
    EXPECT_EQ(F.Seul->Constraints(), TSizeConstraints{});
}

TEST_F(EspionStructure, ReparentageParGlisser) {
    auto* trait = new TVXLineSep(F.PanelB);  // a control without a window
    trait->SetParent(F.PanelB);
    trait->SetBounds(60, 50, 100, 4);
    auto fiche = Ouvrir(F.SansNom, nullptr, false);
    auto noeud = [&](TControl* C) { return fiche->Espion().NoeudDeControle(C); };
    // The drag starts from the selected control, and the last checks expect it to be selected
    // still, so this must hold first.
    ASSERT_EQ(fiche->ControleSelectionne(), F.SansNom);

    // While dragged: the title names the control; a windowed target
    // outside the dragged subtree is accepted, and the look is "inside".
    TDragControlVelmont drag(fiche->TVControls->Grille(), dlaChangerPosition);
    TypeNodeInfo origine, cible;
    origine.Numero = noeud(F.SansNom);
    cible.Numero = noeud(F.PanelB);
    fiche->TVControls->OnTreeDragInfos(fiche->TVControls, &drag, origine, cible);
    EXPECT_EQ(Texte(drag.Title), "Modifier le parent du contrôle [PAS DE NOM]");
    EXPECT_TRUE(drag.AcceptDrag());
    EXPECT_EQ(drag.DragAction(), dlaInsererDedans);
    // A control without a window cannot hold children, so it is refused as a new parent.
    cible.Numero = noeud(trait);
    fiche->TVControls->OnTreeDragInfos(fiche->TVControls, &drag, origine, cible);
    EXPECT_FALSE(drag.AcceptDrag());

    // Into itself or its own descendants: refused (it would be its own
    // ancestor); the main form is never dragged.
    EXPECT_FALSE(fiche->DepotAccepte(noeud(F.PanelA), noeud(F.PanelA)));
    EXPECT_FALSE(fiche->DepotAccepte(noeud(F.PanelA), noeud(F.Dedans)));
    // Deposer refuses by itself what DepotAccepte refuses, and the parent read next shows that
    // nothing moved.
    EXPECT_FALSE(fiche->Deposer(noeud(F.PanelA), noeud(F.Dedans)));
    EXPECT_EQ(F.PanelA->Parent(), F.Forme.get());
    // The main form is a setting of the whole process: it is saved here and put back right after
    // the two checks, so later tests find it unchanged.
    TCustomForm* principale = FichePrincipale();
    DefinirFichePrincipale(F.Forme.get());
    EXPECT_FALSE(fiche->GlissementPermis(noeud(F.Forme.get())));
    EXPECT_TRUE(fiche->GlissementPermis(noeud(F.PanelA)));
    DefinirFichePrincipale(principale);

    // The drop moves the control, not the node: the tree is built again
    // from the controls and keeps the moved one selected.
    cible.Numero = noeud(F.PanelB);
    TypeDropKind genre = dkInside;
    // Starts at true so that the false read below comes from the handler. The handler refuses the
    // tree's own move of the node because it has moved the control itself.
    bool accepte = true;
    fiche->TVControls->OnTreeDropInfos(fiche->TVControls, origine, cible, genre, accepte);
    EXPECT_FALSE(accepte);
    EXPECT_EQ(F.SansNom->Parent(), F.PanelB);
    ASSERT_TRUE(PomperJusqua([&] {
        // The number may be 0 while the tree is being rebuilt, so it is tested before it is used
        // to ask for the parent node.
        const std::uint32_t n = noeud(F.SansNom);
        return n && fiche->TVControls->GetNumeroPere(n) == noeud(F.PanelB);
    }));
    EXPECT_EQ(fiche->ControleSelectionne(), F.SansNom);
    // PanelA had 4 descendants and lost one; its level and the depth of its branch are unchanged.
    EXPECT_EQ(Legende(*fiche, F.PanelA), "PanelA: TVXSkinPanel [ 3 - 2/5 ]");
}

TEST_F(EspionStructure, Ressources) {
    const std::string t = Texte(TexteRessources());
    // The expected text is put together from the counters themselves, as the number of windows and
    // bitmaps depends on what is alive. The amount of memory varies, so just its label and unit
    // are checked.
    const std::string fenetres = " - Handles: " + std::to_string(NombreFenetres()) + "/0 - ";
    const std::string images = "Handles GDI: " + std::to_string(NombreBitmaps()) + "/0 ";
    EXPECT_EQ(t.rfind(" RAM: ", 0), 0u) << t;
    EXPECT_NE(t.find("Mo" + fenetres + images), std::string::npos) << t;
}

// --- The launcher -------------------------------------------------------------

class LanceurEspion : public EspionStructure {
protected:
    LanceurEspion() {
        InstallerEspionF11();
        Regler([](const TypeParametresF11& P) { ParametresEspionF11() = P; },
               [] { return ParametresEspionF11(); }, ParametresEspionF11());
        // Every spy that opens is seen once its tree is built, then closed.
        FVeille.setInterval(10);
        // The release of F11 returns once the spy is closed, so the test cannot act after it. This
        // timer does the work from inside the modal loop, and a tick that finds no finished tree
        // leaves it to the next one.
        QObject::connect(&FVeille, &QTimer::timeout, [this] {
            TInstanciateurF11* l = EspionF11EnCours();
            // A spy being closed already has its result.
            if (!l || !l->Fiche() || l->Fiche()->ModalResult() != mrNone ||
                l->Fiche()->TVControls->GetNombreNoeuds() == 0)
                return;
            ++Ouvertures;
            if (PendantOuverture) PendantOuverture(*l);
            // Ends the modal wait; without it the test would stay blocked in the release of F11.
            l->Fiche()->SetModalResult(mrCancel);
        });
        FVeille.start();
    }

    // A key released where the focus is, as the window system sends it.
    static bool RelacherF11(QWidget* AWidget) {
        QKeyEvent e(QEvent::KeyRelease, Qt::Key_F11, Qt::NoModifier);
        return QApplication::sendEvent(AWidget, &e);
    }
    void PointerSur(TControl* AControle) {
        // Three pixels inside the control, so the pointer is on it and not on its edge.
        const TPoint p = AControle->ClientToScreen({3, 3});
        QCursor::setPos(p.X, p.Y);
    }

    int Ouvertures = 0;
    std::function<void(TInstanciateurF11&)> PendantOuverture;

private:
    QTimer FVeille;
};

TEST_F(LanceurEspion, F11OuvreUnSeulEspionSurLeControleSousLePointeur) {
    TEspion option(true);
    PointerSur(F.Profond);
    // Starts at the value that would fail, so the check below passes just when the second key was
    // really tried and turned down.
    bool secondeOuverte = true;
    TControl* selectionne = nullptr;
    PendantOuverture = [&](TInstanciateurF11& L) {
        selectionne = L.Fiche()->ControleSelectionne();
        // The modal wait disables the form's windows: no control of it is
        // out of step for that.
        const std::uint32_t a = L.Fiche()->Espion().NoeudDeControle(F.PanelA);
        EXPECT_NE(L.Fiche()->TVControls->LireNoeud(a).FontColor,
                  VXJeuxCouleurs::CouleurRouge(false));
        EXPECT_EQ(Texte(L.Fiche()->Caption()), "Emplacement contrôle sous le curseur");
        Capturer(*L.Fiche(), "espion-structure");
        // A second release while it is open opens nothing.
        secondeOuverte = TraiterToucheEspionF11(VK_F11);
        RelacherF11(L.Fiche()->Widget());
        // Changed through the window, so that the second opening can show whether the setting was
        // kept.
        L.Fiche()->BasculerInvisibles(false);
    };
    // Opens the spy and comes back after the timer has closed it, which is why the results can be
    // read on the next lines.
    RelacherF11(F.Forme->Widget());
    EXPECT_EQ(Ouvertures, 1);
    EXPECT_EQ(selectionne, F.Profond);
    EXPECT_FALSE(secondeOuverte);
    EXPECT_EQ(EspionF11EnCours(), nullptr);
    // The settings changed in the window survive to the next opening.
    EXPECT_FALSE(ParametresEspionF11().ShowInvisibles);
    bool bascule = true;
    PendantOuverture = [&](TInstanciateurF11& L) {
        // The button's pressed state must agree with the setting, and the tree must lack the
        // hidden panel.
        bascule = L.Fiche()->Boutons[4]->GetDown();
        EXPECT_EQ(L.Fiche()->Espion().NoeudDeControle(F.Cache), 0u);
    };
    PointerSur(F.Depasse);
    RelacherF11(F.Forme->Widget());
    EXPECT_EQ(Ouvertures, 2);
    EXPECT_FALSE(bascule);
}

TEST_F(LanceurEspion, RienSansOptionNiControle) {
    {
        // The option lasts as long as this object, so it ends with the block and the next one
        // turns it on.
        TEspion option(false);
        PointerSur(F.Profond);
        RelacherF11(F.Forme->Widget());
    }
    EXPECT_EQ(Ouvertures, 0);
    TEspion option(true);
    // Other keys are not the spy's.
    EXPECT_FALSE(TraiterToucheEspionF11(VK_F2));
    // Nothing under the pointer: nothing opens.
    TInstanciateurF11 l(ParametresEspionF11(), nullptr, nullptr);
    l.ShowInfos();
    EXPECT_EQ(l.Fiche(), nullptr);
    EXPECT_EQ(Ouvertures, 0);
}

TEST_F(LanceurEspion, ControleSousPointLePlusProfond) {
    struct Cas {
        TControl* Sous;
        TControl* Attendu;
    };
    // Dedans is probed at 1,1, clear of Profond, which starts at 10,10 within it. The search must
    // then stop at the panel and not go down to its child.
    for (const Cas& c : std::vector<Cas>{{F.Profond, F.Profond},
                                         {F.Dedans, F.Dedans},
                                         {F.SansNom, F.SansNom},
                                         {F.NonPlace, F.NonPlace}}) {
        SCOPED_TRACE(Texte(c.Attendu->Name()));
        EXPECT_EQ(ControleSousPoint(c.Sous->ClientToScreen({1, 1})), c.Attendu);
    }
    // A disabled control is found too.
    F.Profond->SetEnabled(false);
    EXPECT_EQ(ControleSousPoint(F.Profond->ClientToScreen({1, 1})), F.Profond);
    EXPECT_EQ(ControleSousPoint({-5000, -5000}), nullptr);
}

}  // namespace

}  // namespace vx::tests
