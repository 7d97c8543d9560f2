// Drag and drop of rows on the window layer's drag manager: two shown grids
// side by side, the drag begun by a press and a move sent to the left one,
// then led by the manager (DragTo, EndDrag, CancelDrag) over screen points
// that the test maps to the grids.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/text/ConversionsTexte.h"
#include "testing/PompeQt.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/lists/InfosCell.h"
#include "ui/window/Messages.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/glisser/Glisser.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {
namespace {

using tests::Pomper;

// A column whose cells read "Ligne <key>" (their hint too).
class TColonneTexte : public TInfoColonne {
public:
    explicit TColonneTexte(const String& ANom) : TInfoColonne(ANom, 80, u"") {}
    // The text comes from the key alone, so a test can tell which row was read: a press on data
    // row 3 is expected to give the caption "Ligne 3". The hint argument is left empty.
    bool GetInfosCell(std::uint32_t ACle, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = TypeInfosCell::CreateStd(
            String(u"Ligne ") + IntToStr(static_cast<std::int64_t>(ACle)), taLeftJustify, u"");
        return true;
    }
};

// What one panel heard of the drags.
struct TJournalPanneau {
    int Suppressions = 0;
    // The next two lists grow together, one entry in each per OnDragInfos call, a leave included,
    // so the same index gives the state and the cell of one call. Depots and SourcesDepot are
    // paired in the same way by OnDropInfos.
    std::vector<TDragState> EtatsDrag;
    std::vector<TListCoord> CiblesDrag;
    std::vector<TDropTargetInfo> Depots;
    std::vector<TListCoord> SourcesDepot;
};

// The colour AColor blended at alpha 80 over ASous.
TColor Melange80(TColor ASous, TColor ACouleur) {
    // A weighted mean of one channel, where adding 127 before the division rounds to the nearest
    // value. For white under the green 128 of kAccepte: (255 * 175 + 128 * 80 + 127) / 255 = 215;
    // its red and blue, blended with 0, give 175.
    auto canal = [](int s, int c) { return (s * (255 - 80) + c * 80 + 127) / 255; };
    return RGB(canal(GetRValue(ASous), GetRValue(ACouleur)),
               canal(GetGValue(ASous), GetGValue(ACouleur)),
               canal(GetBValue(ASous), GetBValue(ACouleur)));
}

// Two units of slack per channel, because the drawing code may round a blend differently from
// Melange80. Pixels that are not blended are compared exactly instead.
bool Proche(TColor A, TColor B) {
    return std::abs(GetRValue(A) - GetRValue(B)) <= 2 &&
           std::abs(GetGValue(A) - GetGValue(B)) <= 2 && std::abs(GetBValue(A) - GetBValue(B)) <= 2;
}

// Red is the low byte of a TColor: 0x008000 is a mid green and 0x0000FF a full red.
constexpr TColor kAccepte = TColor(0x008000);
constexpr TColor kRefuse = TColor(0x0000FF);

// Two grids of 6 data rows (20 pixels high), A on the left and B on the
// right of a borderless form at 96 DPI. The panels answer the drag as the
// test says (Action, Accepte, Ligne) and note what they hear.
class GlisserGrilles : public ::testing::Test {
protected:
    GlisserGrilles() {
        Forme = tests::OuvrirFormeEssai(96, {0, 0, 840, 260});
        A = CreerGrille(0, JournalA, AAction, AAccepte);
        B = CreerGrille(420, JournalB, BAction, BAccepte);
        Forme->Show();
        Pomper();
        // Forces a first painting of both grids, so that the canvas and the bitmap hold real
        // pixels before a test compares them.
        for (TVelmontListe* g : {A, B}) {
            g->Invalidate();
            g->Update();
        }
        Pomper();
        // The manager finds its target through this function, which reads A and B at each call. A
        // test that frees a panel must therefore set the pointer to nullptr, and the null check
        // then skips that grid. The bounds exclude the right and bottom edges, and the 20 pixels
        // between the two panels (400 to 419) belong to neither.
        Glisser().DefinirRecherche([this](TPoint P) -> ICibleGlisser* {
            for (TVelmontListe* g : {A, B}) {
                if (!g) continue;
                const TPoint local = g->ScreenToClient(P);
                if (local.X >= 0 && local.Y >= 0 && local.X < g->Width() && local.Y < g->Height())
                    return g;
            }
            return nullptr;
        });
    }
    // A failed assertion can leave a drag running, so it is cancelled while the grids still exist.
    // The search function captures this fixture and has to be withdrawn before the fixture goes;
    // the form is closed last.
    ~GlisserGrilles() override {
        if (Glisser().Dragging()) Glisser().CancelDrag();
        Glisser().DefinirRecherche(nullptr);
        tests::FermerFormeEssai(Forme);
    }

    // The journal, action and acceptance are taken by reference because the callbacks set below
    // outlive this call and go on using them. They must be fixture members: a test that changes
    // AAction or AAccepte later changes the next answer without creating the grid again.
    TVelmontListe* CreerGrille(int AGauche, TJournalPanneau& AJournal, TDragAction& AAction,
                               bool& AAccepte) {
        auto* liste =
            tests::PoserListeEssai<TVXCustomSkinListe>(*Forme, {AGauche, 0, AGauche + 400, 240});
        TVelmontListe* g = liste->Grille();
        // Column 0 is narrow and has no text, column 1 gives each row a text, and column 2 is
        // empty so that a press there finds no cell text to use as a caption.
        g->AjouterColonne(std::make_unique<TInfoColonne>(u"Fixe", 40, u""));
        g->AjouterColonne(std::make_unique<TColonneTexte>(u"Nom"));
        g->AjouterColonne(std::make_unique<TInfoColonne>(u"Vide", 80, u""));
        // Sources are kept in order of creation, so Sources[0] is A's and Sources[1] the first
        // B's. A grid created again appends its own.
        Sources.push_back(RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>()));
        g->SetInterfaceur(Sources.back());
        // The row count includes the fixed rows, hence the sum: the six data rows go from
        // FixedRows() to FixedRows() + 5.
        g->SetRowCount(g->FixedRows() + 6);
        liste->SurSuppression = [&AJournal](TComponent*) { ++AJournal.Suppressions; };
        liste->OnDragInfos = [&, this](TComponent*, TDragControlVelmont* ADrag, TDragState AEtat,
                                       TListCoord, TListCoord ACible) {
            // Noted before the test for a leave, so a leave appears in the journal although it
            // gets no answer.
            AJournal.EtatsDrag.push_back(AEtat);
            AJournal.CiblesDrag.push_back(ACible);
            // The panel answers for the cells under the drag, not for its
            // leaving.
            if (AEtat == dsDragLeave) return;
            ADrag->SetLookDragAction(AAction);
            ADrag->SetAcceptDrag(AAccepte);
            ADrag->OverlayLine = Ligne;
        };
        liste->OnDropInfos = [&, this](TComponent*, TDragControlVelmont*, TDropTargetInfo AInfo,
                                       TListCoord ASource, TListCoord) {
            // Noted before the throw, so the journal shows the drop even when the panel fails on
            // it.
            AJournal.Depots.push_back(AInfo);
            AJournal.SourcesDepot.push_back(ASource);
            if (LeverAuDepot) throw std::runtime_error("dépôt en échec");
        };
        // The same caption for every cell. An empty Titre leaves the grid to find a caption
        // itself, from the cell or the grouping row.
        liste->OnDragTitle = [this](TComponent*, std::int32_t, std::int32_t) { return Titre; };
        return g;
    }
    // The downcast holds because CreerGrille gives each grid a panel of this type.
    static TVXCustomSkinListe* Panneau(TVelmontListe* AGrille) {
        return static_cast<TVXCustomSkinListe*>(AGrille->Liste());
    }
    // Adds options to those already set and removes none. A test that needs an exact set, or has
    // to take an option away, calls SetKlxOptions itself.
    static void Options(TVelmontListe* AGrille, std::initializer_list<TKlxOption> AOptions) {
        TKlxOptions klx = AGrille->KlxOptions();
        for (TKlxOption o : AOptions) klx.Inclure(o);
        AGrille->SetKlxOptions(klx);
    }
    // The middle of cell (ACol, data row ADonnee) of a grid, in its client
    // coordinates.
    static TPoint Centre(TVelmontListe* AGrille, std::int32_t ACol, std::int32_t ADonnee) {
        // Data rows are counted from 1 here, grid rows from 0 with the fixed rows first: data row
        // 1 is grid row FixedRows(), data row 2 is FixedRows() + 1.
        const TRect r = AGrille->CellRect(ACol, AGrille->FixedRows() - 1 + ADonnee);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    static TPoint Ecran(TVelmontListe* AGrille, TPoint AClient) {
        return AGrille->ClientToScreen(AClient);
    }
    // A press on data row ADonnee of A and a move to AVers (A's client
    // coordinates), past the click tolerance: the drag starts there when
    // it may.
    void Commencer(std::int32_t ADonnee, TPoint AVers) {
        // The press is in column 1, the one with text, so the source cell a test expects is {1,
        // FixedRows() - 1 + ADonnee}.
        const TPoint p = Centre(A, 1, ADonnee);
        A->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(p.X, p.Y));
        A->Perform(WM_MOUSEMOVE, ssLeft, MakeLParam(AVers.X, AVers.Y));
    }
    // Moves to the point first, so that the target there has been found and has answered before
    // the drop is made.
    void Deposer(TPoint AEcran) {
        Glisser().DragTo(AEcran);
        Glisser().EndDrag(true);
    }
    // What the control shows, drop feedback included. PixelBitmap reads the grid's own bitmap,
    // which the feedback does not touch, so comparing the two at one point tells whether feedback
    // is drawn there.
    TColor Pixel(TVelmontListe* AGrille, int X, int Y) const {
        return AGrille->GetCanvasControle()->Pixel(X, Y);
    }
    TColor PixelBitmap(TVelmontListe* AGrille, int X, int Y) const {
        return AGrille->Bitmap().Canvas().Pixel(X, Y);
    }
    // The state a grid must return to however a drag ends: no drag object, both cells back to {-1,
    // -1}, no pending action, no feedback. A timer period of 0 means the timer is not running; it
    // is 250 during a drag.
    void ExpectSansTrace(TVelmontListe* AGrille) const {
        EXPECT_EQ(AGrille->ObjetDrag(), nullptr);
        EXPECT_FALSE(AGrille->DragInitie());
        EXPECT_EQ(AGrille->CelluleSourceDrag(), (TListCoord{-1, -1}));
        EXPECT_EQ(AGrille->CelluleSurvolDrag(), (TListCoord{-1, -1}));
        EXPECT_EQ(AGrille->ActionsEnAttente(), 0);
        EXPECT_FALSE(AGrille->RetourVisuelAffiche());
        EXPECT_EQ(PeriodeMinuterie(AGrille->Handle(), kTimerDefilementDrag), 0u)
            << "the scrolling stopped";
    }

    std::unique_ptr<TForm> Forme;
    std::vector<RefPtr<tests::TSourceLignesEssai>> Sources;
    // Plain pointers, set to nullptr by the tests that delete a panel. The constructor's search
    // function and the last test rely on that to know whether a grid still exists.
    TVelmontListe* A = nullptr;
    TVelmontListe* B = nullptr;
    TJournalPanneau JournalA, JournalB;
    // The two defaults lead to different drops: a change of position within A is an exchange,
    // while a move onto B makes B receive the row and A hear of an outer drop.
    TDragAction AAction = dlaChangerPosition, BAction = dlaDeplacement;
    bool AAccepte = true, BAccepte = true;
    TDragControlVelmont::TDropLinePosition Ligne = TDragControlVelmont::dlpNone;
    String Titre = u"Ligne glissée";
    bool LeverAuDepot = false;
};

// With AvecSuppression alone, a drop outside the grid asks the panel for one deletion. A drop back
// on a row, or a cancelled drag, asks for none, and no case reaches OnDropInfos.
TEST_F(GlisserGrilles, UneLigneTireeHorsDeLaGrilleEstSupprimeeMaisPasReposeeDedans) {
    struct Cas {
        const char* Nom;
        TPoint Lacher;  // A's client coordinates
        bool Annuler;
        int Suppressions;
    };
    const Cas cas[] = {
        {"out of the grid, below the form", {200, 300}, false, 1},
        {"back inside, on another row", {200, 90}, false, 0},
        // Escape abandons the drag: nothing is deleted.
        {"out of the grid, then Escape", {200, 300}, true, 0},
    };
    Options(A, {AvecSuppression});
    // A grid that only deletes: its panel offers nothing over it.
    AAction = dlaAucun;
    // With the refusal, the drop on another row in the second case finds no taker, which is why
    // Depots stays empty there too.
    AAccepte = false;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Assigned in place: the panel's callbacks hold a reference to this journal and go on
        // writing to it.
        JournalA = {};
        Commencer(2, {200, 70});
        ASSERT_TRUE(Glisser().Dragging());
        auto* drag = dynamic_cast<TDragControlVelmont*>(Glisser().DragObject());
        ASSERT_NE(drag, nullptr);
        EXPECT_EQ(drag->DragId, kDragIdGrille);
        EXPECT_EQ(drag->DefaultAction(), dlaSuppression);
        EXPECT_EQ(drag->Title, u"Ligne glissée");
        // Data row 2 was pressed in column 1, so the source is grid row FixedRows() - 1 + 2. It
        // stays the pressed cell although the cursor has moved since.
        EXPECT_EQ(A->CelluleSourceDrag(), (TListCoord{1, A->FixedRows() + 1}));
        EXPECT_FALSE(A->DragInitie()) << "the manager's start came";
        EXPECT_EQ(PeriodeMinuterie(A->Handle(), kTimerDefilementDrag), 250u);
        if (c.Annuler) {
            Glisser().DragTo(Ecran(A, c.Lacher));
            Glisser().CancelDrag();
        } else {
            Deposer(Ecran(A, c.Lacher));
        }
        EXPECT_EQ(JournalA.Suppressions, c.Suppressions);
        EXPECT_TRUE(JournalA.Depots.empty());
        ExpectSansTrace(A);
    }
}

// The caption is the panel's if it gives one, otherwise the text of the pressed cell; with
// neither, no drag starts. OnDragCreate can still refuse a drag that has a caption, and a refused
// start leaves no source cell or drag object.
TEST_F(GlisserGrilles, SansTitreNiAccordDuPanneauLeGlisserNeCommencePas) {
    struct Cas {
        const char* Nom;
        String Titre;
        std::int32_t Colonne;  // where the press is
        bool Accord;           // OnDragCreate's answer
        bool Commence;
        String TitreAttendu;
    };
    const Cas cas[] = {
        {"no caption, a column without text", u"", 2, true, false, u""},
        {"no caption, the cell's text", u"", 1, true, true, u"Ligne 3"},
        {"the panel's caption", u"Déplacer", 2, true, true, u"Déplacer"},
        {"the panel refuses", u"Déplacer", 1, false, false, u""},
    };
    Options(A, {AvecDragDrop});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Titre = c.Titre;
        Panneau(A)->OnDragCreate = [&c](TControl*, TListCoord, TDragControlVelmont*) {
            return c.Accord;
        };
        const TPoint p = Centre(A, c.Colonne, 3);
        A->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(p.X, p.Y));
        // 30 pixels down from the middle of a 20-pixel row: far enough to pass the click tolerance
        // in one move.
        A->Perform(WM_MOUSEMOVE, ssLeft, MakeLParam(p.X, p.Y + 30));
        EXPECT_EQ(Glisser().Dragging(), c.Commence);
        if (c.Commence) {
            auto* drag = dynamic_cast<TDragControlVelmont*>(Glisser().DragObject());
            ASSERT_NE(drag, nullptr);
            EXPECT_EQ(drag->Title, c.TitreAttendu);
            EXPECT_EQ(drag->DefaultAction(), dlaAucun) << "a move, not a deletion";
            Glisser().CancelDrag();
            ExpectSansTrace(A);
        } else {
            EXPECT_EQ(A->ObjetDrag(), nullptr);
            EXPECT_FALSE(A->DragInitie());
            EXPECT_EQ(A->CelluleSourceDrag(), (TListCoord{-1, -1}));
            EXPECT_FALSE(A->RetourVisuelAffiche());
            // No drag took over the press, so the button is released by hand; otherwise the next
            // case would begin with this press still in progress.
            A->Perform(WM_LBUTTONUP, 0, MakeLParam(p.X, p.Y + 30));
        }
    }
}

// A grouping row does not start a deletion drag, whatever its caption. For a move it must carry
// ocDraggable, and its own text then serves as the caption when the panel gives none.
TEST_F(GlisserGrilles, UneLigneDeRegroupementNeSeSupprimePasEtSeGlisseParSonTexte) {
    struct Cas {
        const char* Nom;
        TKlxOption Option;
        String Titre;    // the panel's
        bool Glissable;  // ocDraggable
        bool Commence;
        String TitreAttendu;
    };
    const Cas cas[] = {
        {"never deleted, even with a caption", AvecSuppression, u"Groupe", true, false, u""},
        {"moved, by its text", AvecDragDrop, u"", true, true, u"Premier groupe"},
        {"not draggable: no caption", AvecDragDrop, u"", false, false, u""},
    };
    // Data row 1 is a grouping row over the leaf level.
    bool glissable = false;
    // Set on A's source, and answers for key 1 alone, so the other rows stay ordinary. It captures
    // glissable by reference, which lets each case change the row's options without setting the
    // callback again.
    Sources[0]->Rappels.GetInfosCumul = [&glissable](std::uint32_t ACle, TypeInfoCumul& ACumul) {
        if (ACle != 1) return false;
        ACumul = TypeInfoCumul::CreateLevel(true, 1, 2, dcLigne);
        ACumul.Texte = u"Premier groupe";
        // Selectable: a press on it is an ordinary press.
        ACumul.OptionsCumul.Inclure(ocSelectionnable);
        if (glissable) ACumul.OptionsCumul.Inclure(ocDraggable);
        return true;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TKlxOptions klx;
        klx.Inclure(c.Option);
        // Replaces the whole set instead of adding through Options: AvecSuppression from the first
        // case must not remain for the two moves.
        A->SetKlxOptions(klx);
        Titre = c.Titre;
        glissable = c.Glissable;
        // Column 2 has no cell text, so the caption "Premier groupe" can come only from the
        // grouping row.
        const TPoint p = Centre(A, 2, 1);
        A->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(p.X, p.Y));
        A->Perform(WM_MOUSEMOVE, ssLeft, MakeLParam(p.X, p.Y + 40));
        EXPECT_EQ(Glisser().Dragging(), c.Commence);
        if (auto* drag = dynamic_cast<TDragControlVelmont*>(Glisser().DragObject())) {
            EXPECT_EQ(drag->Title, c.TitreAttendu);
            Glisser().CancelDrag();
        } else {
            A->Perform(WM_LBUTTONUP, 0, MakeLParam(p.X, p.Y + 40));
        }
        EXPECT_EQ(A->ObjetDrag(), nullptr);
        EXPECT_EQ(JournalA.Suppressions, 0);
    }
}

// The drag is outside A when the panel is deleted, a place where a drop would delete the row.
// Destroying the grid must end the drag without being taken for such a drop.
TEST_F(GlisserGrilles, UneGrilleQuiDisparaitPendantLeGlisserLeTermineSansSupprimer) {
    Options(A, {AvecSuppression});
    Commencer(2, {200, 300});
    ASSERT_TRUE(Glisser().Dragging());
    delete Panneau(A);
    // Needed before the next search or the fixture's destructor, which would otherwise meet a
    // dangling pointer.
    A = nullptr;
    EXPECT_FALSE(Glisser().Dragging()) << "no source left behind";
    EXPECT_EQ(JournalA.Suppressions, 0);
}

TEST_F(GlisserGrilles, LaCibleEstBorneeAuxCellulesDeLaGrille) {
    Options(A, {AvecDragDrop});
    TypeInfosDessin info;
    A->CalcDrawInfo(info);
    ASSERT_LT(info.GrilleY, 230) << "room below the last row";
    // The first and last of the six data rows, the limits for a target row. Column limits are 1,
    // after the fixed column, and 2, the last one.
    const std::int32_t premiere = A->FixedRows(), derniere = A->FixedRows() + 5;
    struct Cas {
        const char* Nom;
        TPoint Point;
        TListCoord Cible;
    };
    const int x = Centre(A, 1, 1).X;
    // Each coordinate is bounded on its own. On the fixed column at data row 2, column 0 becomes 1
    // and the row stays premiere + 1; right of the last column at data row 5, the column becomes 2
    // and the row stays premiere + 4.
    const Cas cas[] = {
        {"on a cell", Centre(A, 2, 4), {2, premiere + 3}},
        {"below the last row", {x, info.GrilleY + 5}, {1, derniere}},
        {"on the title row", {x, 5}, {1, premiere}},
        {"above the grid", {x, -15}, {1, premiere}},
        {"on the fixed column", {10, Centre(A, 1, 2).Y}, {1, premiere + 1}},
        {"right of the last column", {info.GrilleX + 20, Centre(A, 1, 5).Y}, {2, premiere + 4}},
    };
    Commencer(1, Centre(A, 1, 3));
    ASSERT_TRUE(Glisser().Dragging());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        JournalA.CiblesDrag.clear();
        // Off the grid the manager would leave it: the grid is asked
        // directly, as when the cursor enters it there.
        bool accepte = false;
        // accepte starts false, so the check below proves that the grid passed on the panel's
        // answer.
        A->DragOver(Glisser().DragObject(), c.Point.X, c.Point.Y, dsDragEnter, accepte);
        EXPECT_EQ(A->CelluleSurvolDrag(), c.Cible);
        ASSERT_FALSE(JournalA.CiblesDrag.empty());
        EXPECT_EQ(JournalA.CiblesDrag.back(), c.Cible) << "the panel hears that cell";
        EXPECT_TRUE(accepte);
    }
    // Moves within a cell are not passed on again, and keep the answer.
    JournalA.CiblesDrag.clear();
    // The hovered cell was last {2, premiere + 4}, so this move enters a new cell and is passed
    // on. The next one, 3 pixels right and 1 down, stays in that cell, which leaves one entry in
    // all.
    Glisser().DragTo(Ecran(A, Centre(A, 1, 2)));
    Glisser().DragTo(Ecran(A, {Centre(A, 1, 2).X + 3, Centre(A, 1, 2).Y + 1}));
    EXPECT_EQ(JournalA.CiblesDrag.size(), 1u);
    EXPECT_TRUE(Glisser().Accepte());
    Glisser().CancelDrag();
}

TEST_F(GlisserGrilles, UnGlisserCommenceHorsDeLaGrilleNeMontreRienAvantQuIlRevienne) {
    Options(A, {AvecDragDrop});
    // The move that begins the drag is already far above the grid.
    Commencer(2, {200, -40});
    ASSERT_TRUE(Glisser().Dragging());
    EXPECT_TRUE(JournalA.EtatsDrag.empty()) << "the grid is not under the cursor";
    // The start message is posted, not sent, so the grid acts on it only once the queue is pumped.
    // This is why the journal is still empty just above.
    Pomper();
    // The posted start message: the grid heard a leave and shows nothing.
    ASSERT_EQ(JournalA.EtatsDrag, std::vector<TDragState>{dsDragLeave});
    EXPECT_FALSE(A->RetourVisuelAffiche());
    const TPoint dedans = Centre(A, 1, 4);
    EXPECT_EQ(Pixel(A, dedans.X, dedans.Y), PixelBitmap(A, dedans.X, dedans.Y));

    Glisser().DragTo(Ecran(A, dedans));
    EXPECT_TRUE(A->RetourVisuelAffiche());
    EXPECT_TRUE(Proche(Pixel(A, dedans.X, dedans.Y),
                       Melange80(PixelBitmap(A, dedans.X, dedans.Y), kAccepte)));
    Glisser().CancelDrag();
    EXPECT_EQ(Pixel(A, dedans.X, dedans.Y), PixelBitmap(A, dedans.X, dedans.Y))
        << "the end wipes the feedback";
}

// Checks the three parts of the feedback pixel by pixel: the target row blended with the answer's
// colour, the 2-pixel line at its top or bottom, and the triangles. Positions count from the row's
// rectangle, and x 300 is clear of both the text and the end triangles.
TEST_F(GlisserGrilles, LeRetourDeDepotMelangeLaCibleEtTraceLigneEtTriangles) {
    struct Cas {
        const char* Nom;
        bool Accepte;
        TDragControlVelmont::TDropLinePosition Ligne;
        TColor Couleur;
    };
    const Cas cas[] = {
        {"accepted, line at the top", true, TDragControlVelmont::dlpTop, kAccepte},
        {"refused, line at the bottom", false, TDragControlVelmont::dlpBottom, kRefuse},
        {"accepted, inside", true, TDragControlVelmont::dlpInside, kAccepte},
    };
    Options(A, {AvecDragDrop});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        AAccepte = c.Accepte;
        Ligne = c.Ligne;
        Commencer(1, Centre(A, 1, 2));
        ASSERT_TRUE(Glisser().Dragging());
        Glisser().DragTo(Ecran(A, Centre(A, 1, 4)));
        // Data row 4, the row under the drag, as a rectangle in A's client coordinates.
        const TRect ligne = A->CellRect(1, A->FixedRows() + 3);
        const int milieu = (ligne.Top + ligne.Bottom) / 2;
        const int x = 300;  // past the text, across the row to the client's width
        EXPECT_TRUE(Proche(Pixel(A, x, milieu), Melange80(PixelBitmap(A, x, milieu), c.Couleur)));
        EXPECT_TRUE(
            Proche(Pixel(A, 395, milieu), Melange80(PixelBitmap(A, 395, milieu), c.Couleur)))
            << "row mode: to the client's right edge";
        EXPECT_EQ(Pixel(A, x, ligne.Top - 3), PixelBitmap(A, x, ligne.Top - 3)) << "other rows";

        if (c.Ligne == TDragControlVelmont::dlpInside) {
            // 20 pixels less two margins of 3 leave 14 rows: a triangle
            // pointing right is an odd number of rows high, so 13 from the
            // margin above, its point on the seventh, 6 pixels in. Its left
            // edge shows every row it takes.
            const int pointe = ligne.Top + 3 + 6;
            EXPECT_EQ(Pixel(A, 1, pointe), c.Couleur);
            EXPECT_EQ(Pixel(A, 6, pointe), c.Couleur);
            EXPECT_NE(Pixel(A, 8, pointe), c.Couleur);
            for (int y = ligne.Top; y < ligne.Bottom; ++y) {
                SCOPED_TRACE(y - ligne.Top);
                const bool triangle = y >= ligne.Top + 3 && y < ligne.Top + 3 + 13;
                EXPECT_EQ(Pixel(A, 0, y) == c.Couleur, triangle);
            }
            EXPECT_NE(Pixel(A, 0, ligne.Bottom - 2), c.Couleur) << "the margin below";
        } else {
            // The first of the line's two pixel rows. The line lies inside the target row: Top and
            // Top + 1 for the top, Bottom - 2 and Bottom - 1 for the bottom.
            const int haut = c.Ligne == TDragControlVelmont::dlpTop ? ligne.Top : ligne.Bottom - 2;
            // The 2-pixel line, whole, and nothing just beyond it.
            EXPECT_EQ(Pixel(A, x, haut), c.Couleur);
            EXPECT_EQ(Pixel(A, x, haut + 1), c.Couleur);
            // The pixel row next to the line on the side of the row's middle: Top + 2 below a top
            // line, Bottom - 3 above a bottom one. It shows the blend, not the full colour.
            const int dehors = c.Ligne == TDragControlVelmont::dlpTop ? haut + 2 : haut - 1;
            EXPECT_NE(Pixel(A, x, dehors), c.Couleur);
            // A 7-pixel triangle at each end, pointing inwards: 3 pixels
            // beyond the line at its base, none at 5.
            EXPECT_EQ(Pixel(A, 0, haut - 3), c.Couleur);
            EXPECT_NE(Pixel(A, 0, haut - 5), c.Couleur);
            EXPECT_EQ(Pixel(A, 399, haut - 3), c.Couleur);
            EXPECT_EQ(Pixel(A, 3, haut + 1), c.Couleur) << "the left point";
            EXPECT_NE(Pixel(A, 3, haut - 3), c.Couleur);
        }
        // One case also leaves a picture of the feedback for a person to look at. The folder is
        // created if needed, and a failed save fails the test.
        if (c.Ligne == TDragControlVelmont::dlpTop) {
            const QImage* image = A->GetCanvasControle()->Image();
            ASSERT_NE(image, nullptr);
            const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
            QDir().mkpath(dossier);
            const QString fichier = dossier + QStringLiteral("/glisser-retour-depot.png");
            EXPECT_TRUE(image->save(fichier)) << fichier.toStdString();
        }
        Glisser().CancelDrag();
        EXPECT_EQ(Pixel(A, x, milieu), PixelBitmap(A, x, milieu));
    }
}

// Without AvecDragDrop the target hears nothing, not even the drag's entry, and the manager does
// not accept. With it, one drop is heard twice: B receives it and A learns that its row went
// elsewhere.
TEST_F(GlisserGrilles, UneGrilleSansGlisserDeposerNeRecoitNiRetourNiDepot) {
    struct Cas {
        const char* Nom;
        bool BAvecDragDrop;
    };
    const Cas cas[] = {{"B takes drops", true}, {"B does not", false}};
    Options(A, {AvecDragDrop});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        JournalA = {};
        JournalB = {};
        TKlxOptions klx = B->KlxOptions();
        // Set both ways because B and its options last from one case to the next.
        if (c.BAvecDragDrop)
            klx.Inclure(AvecDragDrop);
        else
            klx.Exclure(AvecDragDrop);
        B->SetKlxOptions(klx);
        Commencer(2, Centre(A, 1, 4));
        ASSERT_TRUE(Glisser().Dragging());
        const TPoint surB = Centre(B, 1, 3);
        Glisser().DragTo(Ecran(B, surB));
        EXPECT_EQ(B->RetourVisuelAffiche(), c.BAvecDragDrop);
        EXPECT_EQ(Pixel(B, surB.X, surB.Y) != PixelBitmap(B, surB.X, surB.Y), c.BAvecDragDrop);
        EXPECT_EQ(Glisser().Accepte(), c.BAvecDragDrop);
        // One pixel to the right, still in the same cell, so the drop uses the answer already
        // given for it.
        Deposer(Ecran(B, {surB.X + 1, surB.Y}));
        Pomper();
        EXPECT_FALSE(B->RetourVisuelAffiche()) << "the target repaints after the drop";
        if (c.BAvecDragDrop) {
            EXPECT_EQ(JournalB.Depots, std::vector<TDropTargetInfo>{dtiReceiveDrop});
            ASSERT_EQ(JournalB.SourcesDepot.size(), 1u);
            EXPECT_EQ(JournalB.SourcesDepot[0], (TListCoord{1, A->FixedRows() + 1}))
                << "the cell where the drag began, in A";
            EXPECT_EQ(JournalA.Depots, std::vector<TDropTargetInfo>{dtiOuterDrop});
        } else {
            EXPECT_TRUE(JournalB.EtatsDrag.empty());
            EXPECT_TRUE(JournalB.Depots.empty());
            EXPECT_TRUE(JournalA.Depots.empty());
        }
        EXPECT_EQ(JournalA.Suppressions, 0);
        ExpectSansTrace(A);
    }
}

// Within one grid, a change of position and an insertion inside both reach the panel as
// dtiExchangePos, while a plain move reaches it not at all. An exception from the panel comes out
// through EndDrag, yet the drag is over and A is reset.
TEST_F(GlisserGrilles, UnDepotDansLaGrilleEchangeEtLaFinNettoieMemeSurUneErreur) {
    struct Cas {
        const char* Nom;
        TDragAction Action;
        bool Lever;
        std::vector<TDropTargetInfo> Depots;
    };
    const Cas cas[] = {
        {"exchange", dlaChangerPosition, false, {dtiExchangePos}},
        {"inside", dlaInsererDedans, false, {dtiExchangePos}},
        {"a move on the grid itself means nothing", dlaDeplacement, false, {}},
        {"the panel raises", dlaChangerPosition, true, {dtiExchangePos}},
    };
    Options(A, {AvecDragDrop});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        JournalA = {};
        AAction = c.Action;
        LeverAuDepot = c.Lever;
        Commencer(1, Centre(A, 1, 2));
        ASSERT_TRUE(Glisser().Dragging());
        if (c.Lever)
            EXPECT_THROW(Deposer(Ecran(A, Centre(A, 1, 5))), std::runtime_error);
        else
            Deposer(Ecran(A, Centre(A, 1, 5)));
        EXPECT_EQ(JournalA.Depots, c.Depots);
        EXPECT_FALSE(Glisser().Dragging());
        ExpectSansTrace(A);
    }
}

// B is freed while A's drag is over it: the drag goes on without a target,
// however it ends, and A is left clean.
TEST_F(GlisserGrilles, UneCibleQuiDisparaitPendantLeGlisserEstOubliee) {
    enum TFin { fAilleurs, fAnnuler, fDeposer };
    struct Cas {
        const char* Nom;
        TFin Fin;
    };
    const Cas cas[] = {
        {"moved elsewhere, then dropped", fAilleurs},
        {"cancelled", fAnnuler},
        {"dropped where B was", fDeposer},
    };
    Options(A, {AvecDragDrop});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The previous case deleted B, so a new grid is put in the same place. It starts without
        // AvecDragDrop, hence the option set again for each case.
        if (!B) {
            B = CreerGrille(420, JournalB, BAction, BAccepte);
            Pomper();
        }
        Options(B, {AvecDragDrop});
        JournalA = {};
        Commencer(2, Centre(A, 1, 4));
        ASSERT_TRUE(Glisser().Dragging());
        // Kept as a screen point because B will no longer be there to convert it when the last
        // case drops at that spot.
        const TPoint surB = Ecran(B, Centre(B, 1, 3));
        Glisser().DragTo(surB);
        ASSERT_EQ(Glisser().DragObject()->DragTarget, static_cast<ICibleGlisser*>(B));
        ASSERT_TRUE(Glisser().Accepte());
        delete Panneau(B);
        B = nullptr;
        EXPECT_EQ(Glisser().DragObject()->DragTarget, nullptr);
        switch (c.Fin) {
            case fAilleurs:
                // Below both grids, so there is no target. A has no AvecSuppression here, and a
                // drop outside it deletes nothing.
                Deposer(Ecran(A, {200, 300}));
                break;
            case fAnnuler:
                Glisser().CancelDrag();
                break;
            case fDeposer:
                // The search function skips the null B, so the point that was over it now finds no
                // target.
                Deposer({surB.X + 1, surB.Y});
                break;
        }
        EXPECT_FALSE(Glisser().Dragging());
        EXPECT_TRUE(JournalA.Depots.empty()) << "no drop was received";
        EXPECT_EQ(JournalA.Suppressions, 0);
        ExpectSansTrace(A);
    }
}

}  // namespace
}  // namespace vx
