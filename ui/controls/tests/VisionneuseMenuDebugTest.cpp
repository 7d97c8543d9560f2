// The viewer's context menu: which entries show with and without the
// library option debug, the debugger and source dialog reached only
// through the registered factories, the ancestors' frames and labels, the
// outlines, the saved source and the copy.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "foundation/text/Utf.h"
#include "foundation/time/Calendrier.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/DossierTemporaire.h"
#include "testing/OuvreurEnregistreur.h"
#include "ui/controls/services/I_HTMLDebug.h"
#include "ui/controls/tests/OptionDebugEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/controls/tests/VisionneuseEssai.h"
#include "ui/controls/visionneuse/MenuDebugVisionneuse.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/window/Messages.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// What the open menu showed: its visible entries ("-" for a separator),
// whether each is enabled and checked.
struct TMenuVu {
    // The three lists are filled in step, so one index reads the same entry in each. They stay
    // empty when no popup was active at the moment of looking.
    std::vector<std::string> Textes;
    std::vector<bool> Actives;
    std::vector<bool> Cochees;
};

// The debugger the tests register: a plain form, and what it was asked.
class TDebuggerEssai : public Implements<TObjetInterfacable, IHtmlTVDebugger> {
public:
    // The form belongs to AOwner and FForme is only a bare pointer to it: once the form is freed,
    // GetForm returns a dangling address. The 200 × 150 size set here differs from 800 × 600, so a
    // test can tell that the viewer resized it.
    explicit TDebuggerEssai(TComponent* AOwner) : FForme(new TForm(AOwner)) {
        FForme->SetBounds(0, 0, 200, 150);
    }
    void SelectNode(THtmlContent* AContent) override { Selectionnes.push_back(AContent); }
    void LoadTree() override { ++Chargements; }
    TCustomForm* GetForm() override { return FForme; }

    // These pointers are kept for comparison only; they belong to the document and mean nothing
    // once it is replaced.
    std::vector<THtmlContent*> Selectionnes;
    int Chargements = 0;

private:
    TForm* FForme;
};

// Counts the debuggers asked for and keeps the last one, so that a test can question the very
// object handed to the viewer.
class TInstanciateurDebuggerEssai
    : public Implements<TObjetInterfacable, IInstanciateurTVDebugger> {
public:
    RefPtr<IHtmlTVDebugger> Instancier(TControl* AControl) override {
        ++Instanciations;
        // The new form gets the same owner as the viewer, so the two are siblings and either may
        // be freed first. Assigning here also drops the reference to the debugger made before.
        Dernier = RefPtr<TDebuggerEssai>(Creer<TDebuggerEssai>(AControl->Owner()));
        return Dernier;
    }
    int Instanciations = 0;
    RefPtr<TDebuggerEssai> Dernier;
};

struct TDialogueVu {
    String Texte;
    TRect Rect;
    bool AvecApplication = false;
};

// Stands for a dialog that the user closes at once: it notes what it was given, applies a text if
// there is one, and hands back chosen bounds, all before ShowSourceDialog returns.
class TMemoEssai : public Implements<TObjetInterfacable, IHTMLMemoDebug> {
public:
    // AVus is held by reference, so the factory that owns the list must outlive each memo; the
    // rectangle and the text are copies.
    TMemoEssai(std::vector<TDialogueVu>& AVus, TRect AFin, String AApplique)
        : FVus(AVus), FFin(AFin), FApplique(std::move(AApplique)) {}
    void AcceptSuggestion(const String&) override {}
    bool ShowSourceDialog(const String& AText, TRect& ARect, TApplyProc AApply) override {
        // Noted first, because ARect is overwritten below: the entry keeps the bounds the caller
        // proposed, and whether it passed a callback at all.
        FVus.push_back({AText, ARect, static_cast<bool>(AApply)});
        // An empty FApplique plays a user who changes nothing. The callback runs while the caller
        // is still inside ShowSourceDialog, so the document may be replaced before the dialog
        // returns.
        if (AApply && !FApplique.empty()) AApply(FApplique);
        ARect = FFin;
        return true;
    }

private:
    std::vector<TDialogueVu>& FVus;
    TRect FFin;
    String FApplique;
};

class TInstanciateurMemoEssai : public Implements<TObjetInterfacable, IInstanciateurMemoDebugger> {
public:
    RefPtr<IHTMLMemoDebug> Instancier(TComponent* AOwner) override {
        Proprietaires.push_back(AOwner);
        // Fin and Applique are copied into the memo at this moment, so a test must set them before
        // it opens the dialog; Vus is shared and goes on growing over all the memos.
        return RefPtr<IHTMLMemoDebug>(Creer<TMemoEssai>(Vus, Fin, Applique));
    }
    std::vector<TDialogueVu> Vus;
    std::vector<TComponent*> Proprietaires;
    TRect Fin;
    String Applique;
};

// Four nested blocks, each with 12px of padding, so every ancestor of the text has edges of its
// own that a pixel test can tell apart. The paragraph at the end is there as a node that is no
// ancestor.
constexpr const char16_t* kImbrique =
    u"<div id=\"a\" style=\"padding:12px\"><div style=\"padding:12px\">"
    u"<div id=\"c\" style=\"padding:12px\"><div style=\"padding:12px\">"
    u"<span>fond</span></div></div></div></div><p>suite</p>";

// The two factories and the remembered window rectangle are globals, so they are put back around
// each test: one that expects no factory, or the default window size, would otherwise depend on
// what ran before.
class MenuDebugVisionneuse : public tests::TestVisionneuse {
protected:
    MenuDebugVisionneuse() { GDebugWindowRect = {}; }
    ~MenuDebugVisionneuse() override {
        GInstanciateurTVDebugger.reset();
        GInstanciateurMemoDebugger.reset();
        GDebugWindowRect = {};
    }

    // Opens the menu at the viewer's client point through WM_CONTEXTMENU
    // and closes it after noting what it shows.
    TMenuVu OuvrirMenu(TPoint AClient = {5, 5}) {
        TMenuVu vu;
        // The timer has to be queued before the message is sent: the menu runs its own event loop
        // inside Perform, which returns only once the menu is closed. That is also why capturing
        // vu by reference holds, since the lambda runs while this method is still waiting.
        QTimer::singleShot(0, [&vu] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu)
                for (QAction* action : menu->actions()) {
                    vu.Textes.push_back(action->isSeparator() ? "-" : action->text().toStdString());
                    vu.Actives.push_back(action->isEnabled());
                    vu.Cochees.push_back(action->isChecked());
                }
            // Called even when no QMenu was found, because a popup left open would keep Perform
            // from returning.
            FermerMenusOuverts();
        });
        // WM_CONTEXTMENU carries screen coordinates, hence the conversion from the client point.
        const TPoint ecran = V->ClientToScreen(AClient);
        V->Perform(WM_CONTEXTMENU, 0, MakeLParam(ecran.X, ecran.Y));
        return vu;
    }
    // Gives the first entry with exactly this caption, hidden ones included. A missing caption
    // records a failure and yields null, which callers dereference, so a renamed entry stops the
    // test right after the message. ADD_FAILURE is used because the fatal macros cannot stand in a
    // method that returns a value.
    TMenuItem* Entree(StringView ACaption) {
        TMenuItem& items = V->PopupMenu()->Items();
        for (int i = 0; i < items.Count(); ++i)
            if (items.Items(i)->Caption == ACaption) return items.Items(i);
        ADD_FAILURE() << Utf16VersUtf8(ACaption);
        return nullptr;
    }
    // ExecuteDebugCommand takes a position in the menu; looking it up by caption lets the tests
    // stand when entries are moved.
    int Index(StringView ACaption) { return Entree(ACaption)->MenuIndex(); }
    // The menu's point over a node: its zone's centre, in screen coordinates.
    void PointerSur(THtmlContent* ANoeud) {
        const TRect r = ANoeud->GetZoneRect();
        // Zones are counted from the top of the document, the client area from the top of what
        // shows. A zone from 100 to 140 in a viewer scrolled by 50 gives 120 - 50 = 70.
        V->SetPointMenu(V->ClientToScreen(
            {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2 - V->VertScrollBar().Position()}));
    }
    THtmlContent* NoeudId(StringView AId) {
        for (THtmlContent* n : V->Document().FFlatChildNodes)
            if (n->FId == AId) return n;
        return nullptr;
    }
    // Finds the hiText inline whose text is exactly "fond", not the span element around it; the
    // cast passes over the blocks. Null if the loaded document is not kImbrique or has no such
    // text.
    THtmlContent* Span() {
        for (THtmlContent* n : V->Document().FFlatChildNodes)
            if (auto* t = dynamic_cast<THtmlInLine*>(n);
                t && t->FInLineType == hiText && t->GetClearText() == u"fond")
                return t;
        return nullptr;
    }
    QImage Zone() {
        // Pending layout and painting are done before the grab. The fixed 32-bit format then lets
        // pixels be compared with qRgb values and whole images with each other.
        V->Update();
        return V->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(MenuDebugVisionneuse, SansDebugSeulsLaCopieEtLeSeparateurSeMontrent) {
    ASSERT_TRUE(V->SetHTMLString(u"<p>Un texte à choisir</p>"));
    // SelectText decides whether the copy shows, the selection only whether it is enabled: the
    // third row has a selection but SelectText off, and just the separator is left. Debug adds the
    // nine entries above the separator.
    const struct {
        bool Debug, Selection, SelectText;
        std::vector<std::string> Textes;
        bool CopieActive;
    } kCas[] = {
        {false, false, true, {"-", "Copier la sélection"}, false},
        {false, true, true, {"-", "Copier la sélection"}, true},
        {false, true, false, {"-"}, false},
        {true,
         false,
         true,
         {"Afficher les contours des blocs", "Afficher les contours des inlines",
          "Afficher les parents", "Voir debugger", "Voir le source", "SaveToFile",
          "Extraire le texte", "Navigation automatique", "Recharger", "-", "Copier la sélection"},
         false},
    };
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.Textes.size());
        tests::TOptionDebug debug(c.Debug);
        V->SelectText = c.SelectText;
        if (c.Selection)
            V->SelectAll();
        else
            V->ClearSelection();
        // The same viewer serves all the rows, which is why each turn sets all three switches
        // again: without ClearSelection, the fourth row would inherit the selection of the two
        // before it and find the copy enabled.
        const TMenuVu vu = OuvrirMenu();
        EXPECT_EQ(vu.Textes, c.Textes);
        // The copy is the last entry whenever it shows. In the third row the last one is the
        // separator, so its state is not looked at.
        if (c.SelectText && !vu.Actives.empty()) {
            EXPECT_EQ(vu.Actives.back(), c.CopieActive);
        }
        if (c.Debug) {
            // No debugger open: its navigation entry is greyed.
            EXPECT_FALSE(vu.Actives[7]);
            // Voir debugger is enabled although no factory is registered here; only running it
            // shows that nothing comes of it.
            EXPECT_TRUE(vu.Actives[3]);
        }
    }
}

TEST_F(MenuDebugVisionneuse, UnPointAGaucheDuPremierEcranGardeSonSigne) {
    tests::TOptionDebug debug(true);
    // A monitor left of (or above) the primary one has negative coordinates.
    for (const TPoint ecran : {TPoint{-300, 40}, TPoint{120, -25}}) {
        QTimer::singleShot(0, [] { FermerMenusOuverts(); });
        // The message packs each coordinate into 16 bits: -300 travels as 65236 and -25 as 65511.
        // Read back without their sign, they would put the menu far off to the right or below.
        V->Perform(WM_CONTEXTMENU, 0, MakeLParam(ecran.X, ecran.Y));
        EXPECT_EQ(V->PointMenu().X, ecran.X);
        EXPECT_EQ(V->PointMenu().Y, ecran.Y);
    }
}

TEST_F(MenuDebugVisionneuse, LeHookAvantLeMenuEstAppeleApresLaPreparation) {
    tests::TOptionDebug debug(false);
    // Starts at the value that is not expected, so the last check cannot pass if the hook did not
    // run. What it holds is the visibility of a debug entry, Afficher les parents.
    bool copieVisibleDansLeHook = true;
    int appels = 0;
    V->OnBeforePopup = [&](TControl*) {
        ++appels;
        copieVisibleDansLeHook = Entree(u"Afficher les parents")->Visible;
    };
    OuvrirMenu();
    EXPECT_EQ(appels, 1);
    EXPECT_FALSE(copieVisibleDansLeHook);
}

TEST_F(MenuDebugVisionneuse, LesCommandesDebugSontLesEntreesAvecAction) {
    tests::TOptionDebug debug(true);
    ASSERT_TRUE(V->SetHTMLString(u"<p>un</p>"));
    // The separator and Navigation automatique are left out, so a command's rank in this list is
    // not its position in the menu; the values are the menu positions.
    const std::vector<int> index = V->IndexCommandesDebug();
    std::vector<String> captions;
    for (int i : index) captions.push_back(V->PopupMenu()->Items().Items(i)->Caption);
    EXPECT_EQ(captions,
              (std::vector<String>{u"Afficher les contours des blocs",
                                   u"Afficher les contours des inlines", u"Afficher les parents",
                                   u"Voir debugger", u"Voir le source", u"SaveToFile",
                                   u"Extraire le texte", u"Recharger", u"Copier la sélection"}));
    // A command runs its entry by index: the copy puts the selection away.
    V->SelectAll();
    // A marker put in first: finding "un" afterwards proves that the copy wrote to the clipboard,
    // which may hold text from an earlier test.
    Clipboard().SetAsText(u"avant");
    V->ExecuteDebugCommand(index.back());
    EXPECT_EQ(Clipboard().AsText(), u"un");
    // An index out of the menu does nothing.
    V->ExecuteDebugCommand(99);
    V->ExecuteDebugCommand(-1);
    EXPECT_EQ(Clipboard().AsText(), u"un");
}

TEST_F(MenuDebugVisionneuse, LesCommandesOffertesPortentLeurEntreeEtLaCliquent) {
    tests::TOptionDebug debug(true);
    ASSERT_TRUE(V->SetHTMLString(u"<p>deux</p>"));
    RefPtr<ICommandesDebug> source = Supports<ICommandesDebug>(V);
    ASSERT_TRUE(source);
    const TDbgCommandList commandes = source->GetCommandesDebug();
    const std::vector<int> index = V->IndexCommandesDebug();
    // Fatal, because the loop reads index by the ranks of commandes.
    ASSERT_EQ(commandes.size(), index.size());
    for (std::size_t i = 0; i < commandes.size(); ++i) {
        // The tag is the menu position, which ties an offered command to its entry even though the
        // list skips some entries.
        EXPECT_EQ(commandes[i].Tag, index[i]);
        EXPECT_EQ(commandes[i].Name, V->PopupMenu()->Items().Items(index[i])->Caption);
    }
    // The last command is the copy: running it clicks that entry.
    V->SelectAll();
    Clipboard().SetAsText(u"avant");
    // The command is passed to its own callback, which can read from it the Tag of the entry to
    // click.
    commandes.back().Execute(commandes.back());
    EXPECT_EQ(Clipboard().AsText(), u"deux");
}

TEST_F(MenuDebugVisionneuse, SansFabriqueLesOutilsNeFontRien) {
    tests::TOptionDebug debug(true);
    ASSERT_TRUE(V->SetHTMLString(kImbrique));
    V->Update();
    // Puts a real text under the menu's point, so that extracting it does nothing for want of a
    // factory and not for want of a node.
    PointerSur(Span());
    const String avant = V->Document().HTMLString();
    for (const char16_t* c : {u"Voir debugger", u"Voir le source", u"Extraire le texte"})
        V->ExecuteDebugCommand(Index(c));
    EXPECT_EQ(V->Debugger(), nullptr);
    EXPECT_FALSE(Entree(u"Voir debugger")->GetChecked());
    EXPECT_FALSE(Entree(u"Navigation automatique")->Enabled);
    EXPECT_EQ(V->Document().HTMLString(), avant);
}

TEST_F(MenuDebugVisionneuse, LeDebuggerSOuvreUneFoisEtSeFermeEnGardantSaPlace) {
    // The bare pointer is for looking into the double; the global reference keeps it alive until
    // the fixture resets it.
    auto* fabrique = Creer<TInstanciateurDebuggerEssai>();
    GInstanciateurTVDebugger = RefPtr<IInstanciateurTVDebugger>(fabrique);
    auto* memos = Creer<TInstanciateurMemoEssai>();
    GInstanciateurMemoDebugger = RefPtr<IInstanciateurMemoDebugger>(memos);
    ASSERT_TRUE(V->SetHTMLString(kImbrique));
    V->Update();

    V->ExecuteDebugCommand(Index(u"Voir debugger"));
    ASSERT_NE(V->Debugger(), nullptr);
    TDebuggerEssai* debugger = fabrique->Dernier.get();
    EXPECT_EQ(debugger->Chargements, 1);
    TCustomForm* forme = debugger->GetForm();
    EXPECT_TRUE(forme->Visible());
    // Nothing remembered yet: centred, 800 × 600 at the screen's DPI.
    EXPECT_EQ(forme->Width(), VXDPI::ValeurSelonDPI(800));
    EXPECT_EQ(forme->Height(), VXDPI::ValeurSelonDPI(600));
    EXPECT_TRUE(Entree(u"Voir debugger")->GetChecked());
    EXPECT_TRUE(Entree(u"Navigation automatique")->Enabled);
    EXPECT_TRUE(Entree(u"Navigation automatique")->GetChecked());

    // Asked again while it shows: the same window, its tree not reloaded.
    V->ShowDebugger(true);
    EXPECT_EQ(fabrique->Instanciations, 1);
    EXPECT_EQ(debugger->Chargements, 1);

    // The mouse over a node outlines it and, on automatic navigation,
    // selects it in the tree.
    THtmlContent* span = Span();
    // The zone's centre serves directly as a widget point because the document has just been
    // loaded and nothing has scrolled.
    const TRect r = span->GetZoneRect();
    const TPoint milieu{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    QMouseEvent e(QEvent::MouseMove, QPoint(milieu.X, milieu.Y),
                  V->Widget()->mapToGlobal(QPoint(milieu.X, milieu.Y)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    // sendEvent delivers at once, so the outline and the tree selection can be read on the next
    // lines.
    QApplication::sendEvent(V->Widget(), &e);
    ASSERT_FALSE(debugger->Selectionnes.empty());
    // The outlined node and the selected one are compared with each other, not with span itself.
    EXPECT_EQ(V->NodeOutline(), debugger->Selectionnes.back());

    // Closed by the user: its bounds are kept, the entries unchecked.
    forme->SetBounds(40, 30, 320, 240);
    const TRect bornes = forme->BoundsRect();
    // The test takes its own reference before the factory lets go, so the debugger object outlives
    // its form whatever the viewer releases.
    RefPtr<TDebuggerEssai> garde = fabrique->Dernier;
    fabrique->Dernier.reset();
    // Set to something other than caFree, so that value can only come from the viewer's handler.
    // The handler is called directly and the test then deletes the form itself, as caFree asks.
    TCloseAction action = caHide;
    forme->OnClose(forme, action);
    EXPECT_EQ(action, caFree);
    delete forme;
    EXPECT_EQ(V->Debugger(), nullptr);
    EXPECT_EQ(GDebugWindowRect, bornes);
    EXPECT_FALSE(Entree(u"Voir debugger")->GetChecked());
    EXPECT_FALSE(Entree(u"Navigation automatique")->Enabled);

    // The next source dialog opens there.
    V->ExecuteDebugCommand(Index(u"Voir le source"));
    ASSERT_EQ(memos->Vus.size(), 1u);
    EXPECT_EQ(memos->Vus[0].Rect, bornes);
    EXPECT_EQ(memos->Vus[0].Texte, V->Document().HTMLString());
}

TEST_F(MenuDebugVisionneuse, SansDocumentChargeLeDebuggerSeFerme) {
    auto* fabrique = Creer<TInstanciateurDebuggerEssai>();
    GInstanciateurTVDebugger = RefPtr<IInstanciateurTVDebugger>(fabrique);
    ASSERT_TRUE(V->SetHTMLString(u"<p>x</p>"));
    V->ShowDebugger(true);
    ASSERT_NE(V->Debugger(), nullptr);
    // A new document closes it (its tree belongs to the former one).
    V->SetHTMLString(u"");
    EXPECT_EQ(V->Debugger(), nullptr);
    // On an empty viewer the entry opens nothing and stays unchecked.
    V->ExecuteDebugCommand(Index(u"Voir debugger"));
    EXPECT_EQ(V->Debugger(), nullptr);
    // Still one: on an empty viewer the factory is not even asked.
    EXPECT_EQ(fabrique->Instanciations, 1);
    EXPECT_FALSE(Entree(u"Voir debugger")->GetChecked());
}

TEST_F(MenuDebugVisionneuse, LaFicheDuDebuggerLibereeParAilleursEstOubliee) {
    auto* fabrique = Creer<TInstanciateurDebuggerEssai>();
    GInstanciateurTVDebugger = RefPtr<IInstanciateurTVDebugger>(fabrique);
    ASSERT_TRUE(V->SetHTMLString(u"<p>x</p>"));
    V->ShowDebugger(true);
    ASSERT_NE(V->Debugger(), nullptr);
    // Its owner frees it (the form of both goes, the last made first).
    delete fabrique->Dernier->GetForm();
    // The factory still holds the debugger object, so it is the end of the form, not of the
    // object, that makes the viewer forget it.
    EXPECT_EQ(V->Debugger(), nullptr);
    EXPECT_FALSE(Entree(u"Voir debugger")->GetChecked());
    // A new one is made on demand.
    V->ShowDebugger(true);
    EXPECT_EQ(fabrique->Instanciations, 2);
    EXPECT_NE(V->Debugger(), nullptr);
    // Both go with the test's form while the debugger shows.
    Forme.reset();
    // The viewer went with its form; clearing the pointer keeps later code from using a freed
    // object.
    V = nullptr;
}

TEST_F(MenuDebugVisionneuse, LeSourceAppliqueRemplaceLeDocumentEtLeTexteDUnNoeudSeMontreSeul) {
    auto* memos = Creer<TInstanciateurMemoEssai>();
    // The replacement text and the final bounds must be in place before the first opening, as the
    // factory copies them into each memo it makes.
    memos->Applique = u"<p>remplacé</p>";
    memos->Fin = {5, 6, 405, 306};
    GInstanciateurMemoDebugger = RefPtr<IInstanciateurMemoDebugger>(memos);
    ASSERT_TRUE(V->SetHTMLString(kImbrique));
    V->Update();

    PointerSur(Span());
    V->ExtractText();
    ASSERT_EQ(memos->Vus.size(), 1u);
    EXPECT_EQ(memos->Vus[0].Texte, u"fond");
    // A node's text comes without a callback, so the double's replacement text has nowhere to go
    // and the document stays as loaded. The source opened below does carry one, and is replaced.
    EXPECT_FALSE(memos->Vus[0].AvecApplication);
    // The dialog's last bounds are remembered for the next one.
    EXPECT_EQ(GDebugWindowRect, memos->Fin);

    V->ShowSource();
    ASSERT_EQ(memos->Vus.size(), 2u);
    EXPECT_TRUE(memos->Vus[1].AvecApplication);
    EXPECT_EQ(memos->Vus[1].Rect, memos->Fin);
    EXPECT_EQ(V->Document().HTMLString(), u"<p>remplacé</p>");
    // Each opening makes one memo, owned by the viewer.
    EXPECT_EQ(memos->Proprietaires, (std::vector<TComponent*>{V, V}));
}

TEST(PositionEtiquetteParent, LesEtiquettesTournentAGaucheEnHautADroite) {
    const TRect r{10, 20, 110, 80};  // 100 × 60
    const int tw = 20, th = 10;
    // Traced on this rectangle: label 1 is at the left, halfway down, 20 + (60 - 10) / 2 = 45;
    // label 2 at the top, 10 + (100 - 20) / 2 = 50; label 3 against the right edge, 110 - 20 = 90.
    // Labels 4 and 5 start the round again at 1 and 2.
    const struct {
        int Numero;
        TPoint Attendu;
    } kCas[] = {{1, {10, 45}}, {2, {50, 20}}, {3, {90, 45}}, {4, {10, 45}}, {5, {50, 20}}};
    for (const auto& c : kCas) {
        const TPoint p = PositionEtiquetteParent(c.Numero, r, tw, th);
        EXPECT_EQ(p.X, c.Attendu.X) << c.Numero;
        EXPECT_EQ(p.Y, c.Attendu.Y) << c.Numero;
    }
}

TEST_F(MenuDebugVisionneuse, LesParentsSontEncadresEnMarronJusquAuDocument) {
    ASSERT_TRUE(V->SetHTMLString(kImbrique));
    const QImage avant = Zone();
    THtmlContent* span = Span();
    ASSERT_NE(span, nullptr);
    // ShowParents starts from the node under the menu's point, so that point must be set first.
    PointerSur(span);
    V->ShowParents();
    const QImage apres = Zone();
    const QRgb marron = qRgb(0x80, 0, 0);
    // The framed nodes: the outer div (id a), the third (id c); their top
    // right corners carry the frame (no label stands there).
    for (const char16_t* id : {u"a", u"c"}) {
        // Right is exclusive: the last column of the zone is Right - 1.
        const TRect r = NoeudId(id)->GetZoneRect();
        EXPECT_EQ(apres.pixel(r.Right - 1, r.Top), marron) << Utf16VersUtf8(id);
        EXPECT_NE(avant.pixel(r.Right - 1, r.Top), marron);
    }
    // The paragraph after them, not an ancestor, is not framed.
    THtmlContent* p = nullptr;
    // Keeps the last block of type hbP; kImbrique has a single paragraph.
    for (THtmlContent* n : V->Document().FFlatChildNodes)
        if (auto* b = dynamic_cast<THtmlBlock*>(n); b && b->FBlockType == hbP) p = b;
    ASSERT_NE(p, nullptr);
    const TRect rp = p->GetZoneRect();
    EXPECT_NE(apres.pixel(rp.Right - 1, rp.Top), marron);
    tests::SauverPlanche(apres, "visionneuse-parents.png");
}

TEST_F(MenuDebugVisionneuse, LesContoursSuiventLesCochesEtTombentAuChargement) {
    tests::TOptionDebug debug(true);
    ASSERT_TRUE(V->SetHTMLString(kImbrique));
    const QImage sans = Zone();
    V->ExecuteDebugCommand(Index(u"Afficher les contours des blocs"));
    EXPECT_TRUE(Entree(u"Afficher les contours des blocs")->GetChecked());
    const QImage avec = Zone();
    const TRect r = NoeudId(u"c")->GetZoneRect();
    // Taken at mid-height on the left edge, away from the corners. Only a difference from the
    // plain picture is asked for, not a given colour.
    EXPECT_NE(avec.pixel(r.Left, (r.Top + r.Bottom) / 2),
              sans.pixel(r.Left, (r.Top + r.Bottom) / 2));
    // The same source is loaded again, so the picture must match the first one pixel for pixel
    // once the outlines are gone.
    V->SetHTMLString(kImbrique);
    EXPECT_FALSE(Entree(u"Afficher les contours des blocs")->GetChecked());
    EXPECT_EQ(Zone(), sans);
}

TEST_F(MenuDebugVisionneuse, LeContourDUnNoeudEstRougePourUnBloc) {
    ASSERT_TRUE(V->SetHTMLString(kImbrique));
    THtmlContent* c = NoeudId(u"c");
    V->DrawNodeOutline(c);
    const QImage image = Zone();
    const TRect r = c->GetZoneRect();
    EXPECT_EQ(image.pixel(r.Left, r.Top), qRgb(0xFF, 0, 0));
    V->DrawNodeOutline(Span());
    // An inline has a list of rectangles; the first is used here. The list is filled by layout,
    // which the earlier call to Zone has brought up to date.
    const TRect rs = Span()->FRects.front();
    EXPECT_EQ(Zone().pixel(rs.Left, rs.Top), qRgb(0, 0xFF, 0));
}

TEST_F(MenuDebugVisionneuse, LaCopiePrendLaSelection) {
    ASSERT_TRUE(V->SetHTMLString(u"<p>un</p><p>deux</p>"));
    Clipboard().SetAsText(u"avant");
    V->SelectAll();
    V->CopySelection();
    // Paragraphs are parted by CR LF, with no line end after the last one.
    EXPECT_EQ(Clipboard().AsText(), u"un\r\ndeux");
}

TEST(NomFichierSourceHtml, LeNomPorteLApplicationEtLHeure) {
    const TDateTime moment = Calendrier::EncoderDateHeure(2026, 3, 7, 14, 5, 9, 0);
    const std::string nom = Utf16VersUtf8(NomFichierSourceHtml(u"console", moment));
    // The day and month names follow the user's language.
    EXPECT_TRUE(std::regex_match(nom, std::regex("Html console - \\S+ 07 \\S+ 14h05 09\\.html")))
        << nom;
}

TEST_F(MenuDebugVisionneuse, LeSourceSEcritDansUnFichierPriveEtSOuvre) {
    // Declared first and therefore destroyed last, after the environment variable and the opener
    // that depend on it are done with. Both must exist before the save, which looks up the
    // directory and opens the file.
    tests::TDossierTemporaire dossier;
    tests::TVariableEnvironnement xdg("XDG_RUNTIME_DIR", dossier.Chemin().string());
    tests::TOuvreurEnregistreur ouvreur;
    ASSERT_TRUE(V->SetHTMLString(u"<p>été</p>"));
    const String chemin = V->SaveSourceToFile();
    ASSERT_FALSE(chemin.empty());
    const fs::path p(Utf16VersUtf8(chemin));
    // Two levels up: the file lies in a subdirectory of the runtime directory, not directly in it.
    EXPECT_EQ(p.parent_path().parent_path(), dossier.Chemin());
    EXPECT_EQ(p.filename().string().rfind("Html ", 0), 0u);
    // Read and write for the owner and nothing for anyone else; the mask leaves only the nine
    // ordinary permission bits to compare.
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    std::ifstream f(p, std::ios::binary);
    std::stringstream contenu;
    contenu << f.rdbuf();
    // The file holds the source in UTF-8 and ends with a newline that the document does not have.
    EXPECT_EQ(contenu.str(), "<p>été</p>\n");
    // One recorded line means that the file was opened exactly once.
    EXPECT_EQ(ouvreur.Ouverts(), p.string() + "\n");
}

TEST(NomFichierSourceHtml, UnNumeroAvantLExtensionAPartirDeDeux) {
    const TDateTime moment = Calendrier::EncoderDateHeure(2026, 3, 7, 14, 5, 9, 0);
    const String premier = NomFichierSourceHtml(u"console", moment);
    // Number 1 adds nothing, so the first file bears the plain name; the suffix begins with the
    // second.
    EXPECT_EQ(NomFichierSourceHtml(u"console", moment, 1), premier);
    const String troisieme = NomFichierSourceHtml(u"console", moment, 3);
    // Five is the length of ".html". The guard keeps the unsigned subtraction below from wrapping
    // round on a name that is too short.
    ASSERT_GT(premier.size(), 5u);
    EXPECT_EQ(troisieme, premier.substr(0, premier.size() - 5) + u" (3).html");
}

TEST_F(MenuDebugVisionneuse, DeuxEnregistrementsDansLaMemeSecondeFontDeuxFichiers) {
    tests::TDossierTemporaire dossier;
    tests::TVariableEnvironnement xdg("XDG_RUNTIME_DIR", dossier.Chemin().string());
    tests::TOuvreurEnregistreur ouvreur;
    // One fixed moment makes both saves ask for the same name without depending on the clock. The
    // two documents differ, so a file overwritten or swapped would show in its contents.
    const TDateTime moment = Calendrier::EncoderDateHeure(2026, 3, 7, 14, 5, 9, 0);
    ASSERT_TRUE(V->SetHTMLString(u"<p>un</p>"));
    const String premier = V->SaveSourceToFile(moment);
    ASSERT_TRUE(V->SetHTMLString(u"<p>deux</p>"));
    const String second = V->SaveSourceToFile(moment);
    ASSERT_FALSE(premier.empty());
    ASSERT_FALSE(second.empty()) << "the second save of the second is written too";
    EXPECT_NE(second, premier);
    auto lire = [](const String& AChemin) {
        std::ifstream f(fs::path(Utf16VersUtf8(AChemin)), std::ios::binary);
        std::stringstream contenu;
        contenu << f.rdbuf();
        return contenu.str();
    };
    EXPECT_EQ(lire(premier), "<p>un</p>\n") << "the first file is kept";
    EXPECT_EQ(lire(second), "<p>deux</p>\n");
}

TEST_F(MenuDebugVisionneuse, UnNomDejaPrisNEstPasEcrase) {
    tests::TDossierTemporaire dossier;
    tests::TVariableEnvironnement xdg("XDG_RUNTIME_DIR", dossier.Chemin().string());
    tests::TOuvreurEnregistreur ouvreur;
    ASSERT_TRUE(V->SetHTMLString(u"<p>x</p>"));
    // One moment for both saves: the second is asked for the same name.
    const TDateTime moment = Calendrier::EncoderDateHeure(2026, 3, 7, 14, 5, 9, 0);
    const String premier = V->SaveSourceToFile(moment);
    ASSERT_FALSE(premier.empty());
    // A link planted under that name is not followed: the save goes on
    // under the next number.
    const fs::path cible = dossier / "cible";
    const fs::path p(Utf16VersUtf8(premier));
    // The first file has to go before a link can take its name.
    fs::remove(p);
    fs::create_symlink(cible, p);
    const String second = V->SaveSourceToFile(moment);
    EXPECT_FALSE(fs::exists(cible)) << "the planted link was followed";
    EXPECT_TRUE(fs::is_symlink(p));
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, premier);
    EXPECT_TRUE(fs::is_regular_file(fs::path(Utf16VersUtf8(second))));
}

TEST(PlaceForm, UnRectMemoriseDonneLaPlaceEtLaTaille) {
    TForm f(nullptr);
    // Left, top, right and bottom: a form of 300 × 250 at 30, 40.
    PlaceForm({30, 40, 330, 290}, f);
    EXPECT_EQ(f.BoundsRect(), (TRect{30, 40, 330, 290}));
    TForm g(nullptr);
    // An empty rectangle means nothing is remembered: the form is centred on the main form at the
    // default size, scaled to the DPI.
    PlaceForm({}, g);
    EXPECT_EQ(g.Position, poMainFormCenter);
    EXPECT_EQ(g.Width(), VXDPI::ValeurSelonDPI(800));
    EXPECT_EQ(g.Height(), VXDPI::ValeurSelonDPI(600));
}

}  // namespace
}  // namespace vx
