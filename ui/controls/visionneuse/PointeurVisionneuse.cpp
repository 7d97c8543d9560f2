// The viewer's pointer: hover of links and controls, the selection drag,
// clicks on inline controls, links and onclick nodes, hit-test events and
// hints. The zone's points are client points; the document's are those
// plus the scroll position.

#include <cstdlib>
#include <utility>

#include "foundation/objects/GardeSortie.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

namespace {

// The kinds tested here are the ones CliquerEditable acts on. RelacherGauche sends a click to it
// when this holds, and Survoler uses it to decide which controls can be hovered.
bool EstEditable(const THtmlContent* AHC) {
    return THtmlDocument::TestInLineType(AHC, {hiInput, hiSelect, hiTextArea});
}

bool EstTexte(const THtmlContent* AHC) {
    return THtmlDocument::TestInLineType(AHC, {hiText});
}

}  // namespace

// Without a handler the document is not searched at all, so an unassigned event costs nothing on
// each mouse move. X and Y must be zone points: the scroll position is added here, and a caller
// passing document points would count it twice.
void TVXCustomHTMLViewer::FireHitTest(TShiftState AShift, int X, int Y,
                                      const TVXHTMLViewerHitTestEvent& AEvent) {
    if (!AEvent) return;
    std::vector<THtmlBlock*> blocs;
    std::vector<THtmlInLine*> inlines;
    const TPoint p = VersDocument({X, Y});
    FDocument->GetContentsAt({p.X, p.Y}, blocs, inlines);
    Declencher(AEvent, this, AShift, blocs, inlines);
}

// The cursor asked for is only a proposal when NodeOnCustomCursor is assigned: the handler gets it
// with the blocks and inlines under the point, and what it returns is used.
void TVXCustomHTMLViewer::UpdateCursor(TCursor ACursor, int X, int Y) {
    if (!NodeOnCustomCursor) {
        FZone->Cursor = ACursor;
        return;
    }
    std::vector<THtmlBlock*> blocs;
    std::vector<THtmlInLine*> inlines;
    const TPoint p = VersDocument({X, Y});
    FDocument->GetContentsAt({p.X, p.Y}, blocs, inlines);
    FZone->Cursor = NodeOnCustomCursor(this, ACursor, blocs, inlines);
}

// Refused while FAnchor is set, so no link lights up between a press and the end of its drag. True
// means the link is hovered, even if it already was, and Survoler then sets the cursor; only a
// change of link repaints.
bool TVXCustomHTMLViewer::SetHoverLink(THtmlContent* AHC) {
    if (FAnchor) return false;
    if (!AHC) {
        ClearHoverLink();
        return false;
    }
    if (AHC != FHoverLink) {
        ClearHoverLink();
        FHoverLink = AHC;
        RefreshView();
    }
    return true;
}

void TVXCustomHTMLViewer::ClearHoverLink() {
    if (!FHoverLink) return;
    FHoverLink = nullptr;
    RefreshView();
}

// The hover state is a flag on the document's own node, so the cached picture has to be redrawn
// with RedessinerDocument. A hovered link is drawn over that picture and needs only RefreshView.
void TVXCustomHTMLViewer::SetHoverControl(THtmlInLine* AInline) {
    if (FAnchor) return;
    if (!AInline) {
        ClearHoverControl();
        return;
    }
    if (AInline == FHoverControl) return;
    ClearHoverControl();
    FHoverControl = AInline;
    AInline->Over = true;
    RedessinerDocument();
    RefreshView();
    // Must follow RefreshView, which stops this same timer. Its tick, in Minuterie, ends the hover
    // once the cursor is outside the viewer.
    StartTimer(5, 200);
}

void TVXCustomHTMLViewer::ClearHoverControl() {
    if (!FHoverControl) return;
    FHoverControl->Over = false;
    FHoverControl = nullptr;
    RedessinerDocument();
    RefreshView();
}

// Climbs from the node to the root and stops at the first one that names a procedure for the
// event, so a child's handler hides its ancestors'. With a DIV carrying onclick around a SPAN
// carrying none, a click in the SPAN returns the DIV.
THtmlContent* TVXCustomHTMLViewer::FindEventNode(THtmlContent* AHC, TGenreNoeud AGenre) {
    for (THtmlContent* n = AHC; n; n = n->FParent) {
        const String& id = AGenre == gnClic     ? n->FOnClick
                           : AGenre == gnSurvol ? n->FOnMouseOver
                                                : n->FOnMouseOut;
        if (!id.empty()) return n;
    }
    return nullptr;
}

void TVXCustomHTMLViewer::FireNodeEvent(TShiftState AShift, THtmlContent* AHC, TGenreNoeud AGenre) {
    const String& id = AGenre == gnClic     ? AHC->FOnClick
                       : AGenre == gnSurvol ? AHC->FOnMouseOver
                                            : AHC->FOnMouseOut;
    // Only the ids the host wrote for this source reach it.
    if (id.empty() || !FIdsProcedures.count(id)) return;
    switch (AGenre) {
        case gnClic:
            Declencher(NodeOnMouseClick, this, AShift, id, AHC);
            break;
        case gnSurvol:
            if (!NodeOnMouseOver) return;
            // Emptied first, so that what is read after the call is this handler's answer and not
            // the effect left by the previous node.
            FNodeEffect = {};
            Declencher(NodeOnMouseOver, this, AShift, id, AHC, FNodeEffect);
            if (!FNodeEffect.EstVide()) {
                RefreshView();
                // RefreshView stops timer 5, hence the start after it.
                StartTimer(5, 200);
            }
            break;
        case gnSortie:
            if (!NodeOnMouseOut) return;
            Declencher(NodeOnMouseOut, this, AShift, id, AHC);
            StartTimer(5, 200);
            break;
    }
}

// Compares nodes by the ancestor that carries the event, so moving between two children of the
// same carrier fires nothing. Going from A to a sibling B, both with handlers, fires the over
// event of B first and then the out event of A. FOutNode keeps the carrier to notify when the
// mouse leaves it.
void TVXCustomHTMLViewer::SuivreNoeuds(TShiftState AShift, THtmlContent* AHC) {
    // A piece of text stands for its parent, so passing from an element to its own text is not a
    // change of node.
    if (EstTexte(AHC) && AHC->FParent) AHC = AHC->FParent;
    if (AHC == FLastNode) return;
    FLastNode = AHC;
    THtmlContent* survol = FindEventNode(AHC, gnSurvol);
    if (survol != FOverNode) {
        FOverNode = survol;
        // The effect belongs to the node just left and must go even if the new one has no handler.
        if (!FNodeEffect.EstVide()) {
            FNodeEffect = {};
            RefreshView();
        }
        if (survol) FireNodeEvent(AShift, survol, gnSurvol);
    }
    THtmlContent* sortie = FindEventNode(AHC, gnSortie);
    if (FOutNode && FOutNode != sortie) FireNodeEvent(AShift, FOutNode, gnSortie);
    FOutNode = sortie;
}

// Clearing FLastNode lets the same node fire its over event again when the mouse comes back to it.
void TVXCustomHTMLViewer::OublierNoeuds(TShiftState AShift) {
    FLastNode = nullptr;
    FOverNode = nullptr;
    if (!FNodeEffect.EstVide()) {
        FNodeEffect = {};
        RefreshView();
    }
    // FOutNode is emptied before the handler runs, so a handler that leads back here does not fire
    // the same out event twice.
    if (THtmlContent* sortie = std::exchange(FOutNode, nullptr))
        FireNodeEvent(AShift, sortie, gnSortie);
}

bool TVXCustomHTMLViewer::OpenURL(const String& AURL) {
    // Links come with the text, which may come from anywhere: only web and
    // mail links open, never a file, a program or another scheme's handler.
    const std::string schema = plateforme::SchemaUrl(Utf16VersUtf8(Trim(AURL)));
    if (!plateforme::SchemaAutorise(schema)) return false;
    OuvrirLienWeb(AURL);
    return true;
}

// ---------------------------------------------------------------- press

void TVXCustomHTMLViewer::ZoneMouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    // The handlers hear of the press even when its handling raised.
    TGardeSortie annonce([&] {
        // The press is announced on leaving the method, so the handlers find FAnchor and
        // FPressedInline already set for it.
        Declencher(OnMouseDown, this, AButton, AShift, X, Y);
        FireHitTest(AShift, X, Y, OnHitTestMouseDown);
    });
    EndEdit();
    EssayerDonnerFocus(this);
    FPressedInline = nullptr;
    if (AButton == mbLeft) {
        const TPoint p = VersDocument({X, Y});
        if (FAnchor) RefreshView();
        // Both points are in document coordinates, so they stay on the same text if the view
        // scrolls during the drag. FAnchor is dropped by ClearSelection and by a move without the
        // button; FMouseDownPt stays, and RelacherGauche compares the release with both.
        FAnchor = p;
        FMouseDownPt = p;
        THtmlInLine* entree = nullptr;
        if (FDocument->HitTestInline(p.X, p.Y, {hiInput}, entree)) {
            FPressedInline = entree;
            // Only push buttons take the pressed look, and not when disabled. FPressedInline is
            // remembered for other inputs too; ZoneMouseUp lifts whatever it holds.
            if (!entree->GetDisabled() &&
                (entree->FInputAttribute == iaSubmit || entree->FInputAttribute == iaButton ||
                 entree->FInputAttribute == iaFlat)) {
                entree->SetDown(true);
                RedessinerDocument();
            }
        }
    }
}

// ---------------------------------------------------------------- move

void TVXCustomHTMLViewer::MettreAJourSelection(TPoint APoint) {
    THtmlInLine* texte = nullptr;
    if (FDocument->HitTestInline(APoint.X, APoint.Y, {hiText}, texte)) {
        for (const TRect& r : texte->FRects) {
            // Rectangles are half open: a point on Right or Bottom belongs to the next piece, so
            // two touching pieces never both match.
            if (APoint.X < r.Left || APoint.X >= r.Right || APoint.Y < r.Top ||
                APoint.Y >= r.Bottom)
                continue;
            // Still in the same piece: nothing can have changed.
            if (r == FLastDragRect) return;
            FLastDragRect = r;
            break;
        }
    }
    if (!SelectText || !FAnchor || APoint == *FAnchor) return;
    TListTxtInfo nouvelle;
    // The list is rebuilt from the anchor at each step instead of being extended, so dragging back
    // towards the start shrinks the selection.
    ConstruireSelection(*FDocument, *FAnchor, APoint, Width(), nouvelle);
    // Crossing a gap often gives the same pieces; no repaint is then needed.
    if (nouvelle.MemesRectangles(FTextInfos)) return;
    FTextInfos = std::move(nouvelle);
    RefreshView();
}

void TVXCustomHTMLViewer::Survoler(TShiftState AShift, int X, int Y) {
    // A move without the left button ends any drag. The anchor has to go before the rest, because
    // SetHoverLink and SetHoverControl do nothing while it is set. The pieces already selected
    // stay in FTextInfos.
    FAnchor.reset();
    FLastDragRect = {};
    const TPoint p = VersDocument({X, Y});
    THtmlContent* n = nullptr;
    // A hit on the document node itself counts as empty space.
    if (!FDocument->HitTest(p.X, p.Y, n) || n == FDocument.get()) {
        if (FHoverControl)
            ClearHoverControl();
        else
            ClearHoverLink();
        OublierNoeuds({});
        UpdateCursor(crDefault, X, Y);
        return;
    }
    // Still on the same control: only the timer that watches for the mouse leaving is renewed.
    if (n == FHoverControl) {
        StartTimer(5, 200);
        return;
    }
    // The former hover is removed before the new one is set, and only when it really changes, so
    // moving inside one link does not repaint.
    if (FHoverControl)
        ClearHoverControl();
    else if ((!n->FURL.empty() && n != FHoverLink) || (n->FURL.empty() && FHoverLink))
        ClearHoverLink();
    if (!n->FURL.empty()) {
        // Links return here and editable controls below, both before SuivreNoeuds, so moving onto
        // one of them fires no over event.
        if (SetHoverLink(n)) UpdateCursor(CursorEdit, X, Y);
        return;
    }
    if (!EstTexte(n)) {
        auto* inl = dynamic_cast<THtmlInLine*>(n);
        // A control that is disabled or read-only, or sits in a viewer that is not editable, is
        // treated as a plain node: default cursor, no hover, but its node events are followed.
        if (FEditable && inl && EstEditable(inl) && !inl->GetDisabled() && !inl->FReadOnly) {
            UpdateCursor(CursorEdit, X, Y);
            SetHoverControl(inl);
            return;
        }
        UpdateCursor(crDefault, X, Y);
    } else if (SelectText) {
        UpdateCursor(crIBeam, X, Y);
    }
    SuivreNoeuds(AShift, n);
}

void TVXCustomHTMLViewer::ZoneMouseMove(TShiftState AShift, int X, int Y) {
    // Placed before the guard is created, so while an inline editor is open the move handlers are
    // not called either.
    if (IsEditing()) return;
    // The handlers hear of the move even when its handling raised.
    TGardeSortie annonce([&] {
        FireHitTest(AShift, X, Y, OnHitTestMove);
        Declencher(OnMouseMove, this, AShift, X, Y);
    });
    if (AShift & ssLeft)
        MettreAJourSelection(VersDocument({X, Y}));
    else
        Survoler(AShift, X, Y);
    // With a debugger open, the node under the mouse is outlined and, on
    // automatic navigation, selected in its tree.
    if (FDebugger) {
        const TPoint p = VersDocument({X, Y});
        THtmlContent* n = nullptr;
        // FNoeudContour is the node already outlined; without this test each mouse move inside it
        // would draw the outline and select it in the tree again.
        if (FDocument->HitTest(p.X, p.Y, n) && n != FNoeudContour) {
            DrawNodeOutline(n);
            if (FDebugger && FItemNavigation->GetChecked()) FDebugger->SelectNode(n);
        }
    }
}

// ---------------------------------------------------------------- release

bool TVXCustomHTMLViewer::CliquerEditable(THtmlInLine* N) {
    // The result tells RelacherGauche whether the click ends here. True stops it: no onclick node
    // is looked for and OnMouseUp is not raised. False, returned after opening an editor or when
    // OnCanCheck refuses, lets the click go on to both. A disabled control swallows its click.
    if (N->GetDisabled() || !FEditable) return true;
    if (N->FInLineType == hiSelect) {
        OuvrirListe(N);
        return false;
    }
    if (N->FInLineType == hiTextArea) {
        OuvrirMemo(N);
        return false;
    }
    if (N->FInLineType != hiInput) return false;
    switch (N->FInputAttribute) {
        case iaText:
            OuvrirEditionTexte(N);
            return false;
        case iaSubmit:
        case iaButton:
        case iaFlat:
            RefreshView();
            Declencher(OnButtonClick, this, N);
            return true;
        case iaCheckbox:
        case iaRadio:
        case iaToggleSwitch: {
            bool accepte = true;
            // A radio button can only be switched on by a click, while a check box or switch
            // inverts: a ticked box proposes false.
            const bool coche = N->FInputAttribute == iaRadio ? true : !N->FChecked;
            // The handler sees the state to come while the node still has the old one. A refusal
            // leaves the group untouched, since nothing has been changed yet.
            Declencher(OnCanCheck, this, N, accepte, coche);
            if (!accepte) return false;
            // The group is every input of the same name in the whole document, wherever it stands.
            // The loop clears N as well, so N must be set after it and not before.
            if (N->FInputAttribute == iaRadio)
                for (THtmlContent* c : FDocument->FFlatChildNodes)
                    if (auto* autre = dynamic_cast<THtmlInLine*>(c);
                        autre && autre->FInLineType == hiInput && autre->FName == N->FName)
                        autre->SetChecked(false);
            N->SetChecked(coche);
            RedessinerDocument();
            RefreshView();
            Declencher(OnInlineChanged, this, N);
            return true;
        }
        default:
            return false;
    }
}

bool TVXCustomHTMLViewer::RelacherGauche(TShiftState AShift, int X, int Y) {
    const TPoint p = VersDocument({X, Y});
    // The system's double-click distances, at the viewer's DPI, serve as the tolerance between a
    // click and a drag, on each side of the press. If both were 4, a press at (100, 50) released
    // at (103, 48) would be a click, and one released at (105, 50) a drag.
    const int cx = GetSystemMetricsForDpi(SM_CXDOUBLECLK, CurrentPPI());
    const int cy = GetSystemMetricsForDpi(SM_CYDOUBLECLK, CurrentPPI());
    // Copied because ClearSelection resets FAnchor, and the click event at the end still needs the
    // point of the press.
    const std::optional<TPoint> ancre = FAnchor;
    const bool clic = std::abs(FMouseDownPt.X - p.X) <= cx && std::abs(FMouseDownPt.Y - p.Y) <= cy;
    if (FAnchor && std::abs(FAnchor->X - p.X) <= cx && std::abs(FAnchor->Y - p.Y) <= cy) {
        ClearSelection();
        RefreshView();
    }
    bool suite = true;
    // A cleared anchor is what marks a click at this point: the block above drops it when the
    // release is close enough to the press.
    if (!FAnchor && clic) {
        THtmlContent* n = nullptr;
        if (FDocument->HitTest(p.X, p.Y, n) && n != FDocument.get()) {
            auto* inl = dynamic_cast<THtmlInLine*>(n);
            if (EstEditable(n) && inl) {
                suite = !CliquerEditable(inl);
            } else if (!n->FURL.empty()) {
                bool executer = true;
                if (OnBeforeBrowse) {
                    // The handler is given the enclosing link element when there is one, rather
                    // than the text or picture hit inside it, and can cancel the opening through
                    // the flag.
                    THtmlContent* lien = THtmlDocument::GetAHrefParent(n);
                    Declencher(OnBeforeBrowse, this, lien ? lien : n, executer);
                }
                if (executer) OpenURL(n->FURL);
                // A link ends the click whether or not it was opened, so an onclick node around it
                // is not fired.
                suite = false;
            }
            if (suite) {
                // Only the ids the host wrote for this source reach it.
                if (THtmlContent* c = FindEventNode(n, gnClic)) FireNodeEvent(AShift, c, gnClic);
            }
        }
    } else {
        // The end of a drag: the selection is kept, and returning false makes ZoneMouseUp leave
        // without raising OnMouseUp.
        suite = false;
    }
    if (ancre && std::abs(ancre->X - p.X) < cx && std::abs(ancre->Y - p.Y) < cy)
        FireHitTest(AShift, X, Y, OnHitTestClick);
    return suite;
}

void TVXCustomHTMLViewer::ZoneMouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) {
    // The button is raised and forgotten before the click is handled, so no pointer to a node is
    // held here while a handler replaces the source.
    if (FPressedInline) {
        FPressedInline->SetDown(false);
        FPressedInline = nullptr;
        RedessinerDocument();
        RefreshView();
    }
    if (AButton == mbLeft && !RelacherGauche(AShift, X, Y)) return;
    Declencher(OnMouseUp, this, AButton, AShift, X, Y);
    FireHitTest(AShift, X, Y, OnHitTestMouseUp);
}

// ---------------------------------------------------------------- hint

void TVXCustomHTMLViewer::ZoneHint(int X, int Y, String& AHint) {
    AHint.clear();
    const TPoint p = VersDocument({X, Y});
    std::vector<THtmlContent*> noeuds;
    const auto& liste = FDocument->FFlatChildNodes;
    // Walked from last to first, and the first title that is not empty wins: of two nodes covering
    // the point, the later in the list gives the hint. The handler receives the nodes in this same
    // order.
    for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        const TRect r = (*it)->GetZoneRect();
        if (p.X < r.Left || p.X >= r.Right || p.Y < r.Top || p.Y >= r.Bottom) continue;
        noeuds.push_back(*it);
        if (AHint.empty()) AHint = (*it)->GetTitle();
    }
    if (OnHint) Declencher(OnHint, this, noeuds, AHint);
}

}  // namespace vx
