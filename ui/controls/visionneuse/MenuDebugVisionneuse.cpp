// The viewer's context menu: the developer tools and the copy of the
// selection.
#include "ui/controls/visionneuse/MenuDebugVisionneuse.h"

#include <QCoreApplication>
#include <utility>

#include "foundation/core/ChaineRessource.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/traces/HorodatageTraces.h"
#include "platform/environnement/DossierExecution.h"
#include "platform/fichiers/Fichiers.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {

VX_RESOURCESTRING(RS_CopySelection, u"Copier la sélection");

// Shared by all viewers of the process: DebuggerClose stores the closed window's bounds,
// ShowDebugger places the next one there, and the source dialog receives it too. All zeros means
// no place is known yet.
TRect GDebugWindowRect;

namespace {

constexpr const char16_t* kVoirDebugger = u"Voir debugger";
// Saves of the source within one second before giving up on a name.
constexpr int kNomsSourceParSeconde = 100;

}  // namespace

void PlaceForm(const TRect& R, TCustomForm& F) {
    // One non-zero dimension is enough for R to count as a known place. Otherwise the form is
    // centred on the main form at 800 by 600, scaled for the DPI.
    if (R.Largeur() != 0 || R.Hauteur() != 0) {
        F.SetBounds(0, 0, R.Largeur(), R.Hauteur());
        F.SetBounds(R.Left, R.Top, R.Largeur(), R.Hauteur());
        return;
    }
    F.Position = poMainFormCenter;
    F.SetWidth(VXDPI::ValeurSelonDPI(800));
    F.SetHeight(VXDPI::ValeurSelonDPI(600));
}

TPoint PositionEtiquetteParent(int ANumero, const TRect& R, int ALargeur, int AHauteur) {
    // Numbers start at 1 and the places repeat every three: left middle, top centre, right middle.
    // Nested boxes often share nearly the same rectangle, and this keeps neighbouring labels
    // apart. Number 5 gives (5 - 1) % 3 = 1, the top centre; in a box from 0 to 100, a label 20
    // wide starts at 40.
    switch ((ANumero - 1) % 3) {
        case 0:
            return {R.Left, R.Top + (R.Hauteur() - AHauteur) / 2};
        case 1:
            return {R.Left + (R.Largeur() - ALargeur) / 2, R.Top};
        default:
            return {R.Right - ALargeur, R.Top + (R.Hauteur() - AHauteur) / 2};
    }
}

String NomFichierSourceHtml(StringView AApplication, TDateTime AMoment, int ANumero) {
    const String moment = FormaterDateHeure(u"ddd dd mmm hh\"h\"nn ss", AMoment);
    // The first name carries no number; the second attempt for the same moment ends in "
    // (2).html".
    if (ANumero <= 1) return Format(u"Html %s - %s.html", {String(AApplication), moment});
    return Format(u"Html %s - %s (%d).html", {String(AApplication), moment, ANumero});
}

// ---------------------------------------------------------------- menu

TMenuItem* TVXCustomHTMLViewer::AddMenuItem(const String& ACaption, TMenuItem::TSurClic AOnClick) {
    RefPtr<TMenuItem> item = NouvelElementMenu(ACaption, std::move(AOnClick));
    // Taken before the move empties the reference. The menu owns the item from then on, so the
    // returned pointer is valid only while the menu keeps it.
    TMenuItem* brut = item.get();
    FPopupMenu->Items().Add(std::move(item));
    return brut;
}

void TVXCustomHTMLViewer::CreerMenuDebug() {
    // No menu exists at design time, which is why the other menu methods test FPopupMenu first.
    // Once it is set, they use the item pointers filled below without a test.
    if (ComponentState() & csDesigning) return;
    FPopupMenu = RefPtr<TPopupMenu>(Creer<TPopupMenu>());
    FPopupMenu->PopupComponent = this;
    auto basculer = [this](TMenuItem* AItem) { ToggleOutline(AItem); };
    FItemContoursBlocs = AddMenuItem(u"Afficher les contours des blocs", basculer);
    FItemContoursInlines = AddMenuItem(u"Afficher les contours des inlines", basculer);
    AddMenuItem(u"Afficher les parents", [this](TMenuItem*) { ShowParents(); });
    FItemDebugger = AddMenuItem(kVoirDebugger, [this](TMenuItem*) { ToggleDebugger(); });
    AddMenuItem(u"Voir le source", [this](TMenuItem*) { ShowSource(); });
    AddMenuItem(u"SaveToFile", [this](TMenuItem*) { SaveSourceToFile(); });
    AddMenuItem(u"Extraire le texte", [this](TMenuItem*) { ExtractText(); });
    // Read by the mouse moves while a debugger is open: no handler.
    FItemNavigation = AddMenuItem(u"Navigation automatique", {});
    AddMenuItem(u"Recharger", [this](TMenuItem*) { ApplyFontAndColors(); });
    AddMenuItem(u"-", {});
    FItemCopier = AddMenuItem(ChargerChaineRessource(RS_CopySelection),
                              [this](TMenuItem*) { CopySelection(); });
    UpdateDebugMenu();
}

void TVXCustomHTMLViewer::PreparerMenu() {
    if (!FPopupMenu) return;
    // Read at each opening, so a change of the option shows the next time the menu opens.
    const bool debug = OptionsLibrairies().debug;
    TMenuItem& items = FPopupMenu->Items();
    for (int i = 0; i < items.Count(); ++i) {
        TMenuItem* item = items.Items(i);
        // The separator stays as it is, and the copy item follows the selection settings below
        // instead of the debug option.
        if (item == FItemCopier || item->Caption == u"-") continue;
        item->Visible = debug;
    }
    FItemCopier->Enabled = !FTextInfos.Empty();
    FItemCopier->Visible = SelectText;
}

void TVXCustomHTMLViewer::OuvrirMenu(TMessage& AMessage) {
    if (!FPopupMenu) return;
    TPoint ecran{LoWord(AMessage.LParam), HiWord(AMessage.LParam)};
    // From the keyboard: at the control's top-left corner.
    if (AMessage.LParam == -1) ecran = ClientToScreen({0, 0});
    // Kept for the commands: NoeudSousMenu reads it to find the node that was under the pointer
    // when the menu opened.
    FPointMenu = ecran;
    PreparerMenu();
    Declencher(OnBeforePopup, this);
    // A command may free the viewer with its form: the menu outlives it.
    RefPtr<TPopupMenu> menu(FPopupMenu);
    menu->Popup(ecran.X, ecran.Y);
    AMessage.Result = 0;
}

void TVXCustomHTMLViewer::ExecuteDebugCommand(int ATag) {
    // ATag is a position in the whole menu, separator included, as IndexCommandesDebug returns it.
    // A position out of range, or a viewer without a menu, does nothing.
    if (!FPopupMenu || ATag < 0 || ATag >= FPopupMenu->Items().Count()) return;
    FPopupMenu->Items().Items(ATag)->Click();
}

std::vector<int> TVXCustomHTMLViewer::IndexCommandesDebug() const {
    std::vector<int> index;
    if (!FPopupMenu) return index;
    TMenuItem& items = FPopupMenu->Items();
    // Positions are not renumbered when an item is passed over. In the menu built by
    // CreerMenuDebug, the navigation item (7) has no handler and 9 is the separator, which gives 0
    // to 6, 8 and 10.
    for (int i = 0; i < items.Count(); ++i)
        if (items.Items(i)->Caption != u"-" && items.Items(i)->OnClick) index.push_back(i);
    return index;
}

TDbgCommandList TVXCustomHTMLViewer::GetCommandesDebug() {
    TDbgCommandList commandes;
    // Each command calls back into this viewer through a plain pointer, so the list must not be
    // used after the viewer is destroyed.
    for (const int index : IndexCommandesDebug())
        commandes.AddCommand(
            FPopupMenu->Items().Items(index)->Caption,
            [this](const TDbgCommand& ACommande) { ExecuteDebugCommand(ACommande.Tag); }, index);
    return commandes;
}

HRESULT TVXCustomHTMLViewer::QueryInterface(const TGUID& AIid, void** AObjet) {
    // The interface is one of several bases, so its address can differ from that of the viewer:
    // the cast supplies the right one. Any other identifier yields a null pointer and
    // E_NOINTERFACE.
    if (AIid == ICommandesDebug::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<ICommandesDebug*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// ---------------------------------------------------------------- outlines

void TVXCustomHTMLViewer::ToggleOutline(TMenuItem* AItem) {
    AItem->SetChecked(!AItem->GetChecked());
    // The outlines are drawn with the document, into its band.
    RedessinerDocument();
}

void TVXCustomHTMLViewer::DrawNodeOutline(THtmlContent* AContent) {
    // The node is not owned. Passing nullptr removes the outline, and closing the debugger clears
    // it as well.
    FNoeudContour = AContent;
    RefreshView();
}

void TVXCustomHTMLViewer::PeindreContourNoeud(TCanvas& ACanvas) {
    if (!FNoeudContour) return;
    const bool bloc = dynamic_cast<THtmlBlock*>(FNoeudContour) != nullptr;
    // Copies of the pen and brush, put back at the end so that later drawing on the same canvas
    // does not inherit the dashes or the clear brush.
    const TPen ancienne = ACanvas.Pen;
    const TBrush ancien = ACanvas.Brush;
    ACanvas.Pen.Width = 2;
    ACanvas.Pen.Style = psDash;
    ACanvas.Pen.Color = bloc ? clRed : clLime;
    ACanvas.Brush.Style = bsClear;
    const int decalage = Decalage();
    // The rectangle is taken by value: moving it from document to view coordinates must not alter
    // the node's own. Scrolled by 300, a top of 350 is drawn at 50.
    auto tracer = [&](TRect R) {
        R.Top -= decalage;
        R.Bottom -= decalage;
        ACanvas.Rectangle(R);
    };
    // A node without rectangles of its own is framed by its zone; one with several, such as text
    // running over lines, gets a frame for each.
    if (FNoeudContour->FRects.empty())
        tracer(FNoeudContour->GetZoneRect());
    else
        for (const TRect& r : FNoeudContour->FRects) tracer(r);
    ACanvas.Pen = ancienne;
    ACanvas.Brush = ancien;
}

// ---------------------------------------------------------------- ancestors

THtmlContent* TVXCustomHTMLViewer::NoeudSousMenu() {
    // The menu point is in screen coordinates and is first made relative to the drawing zone. A
    // click at (500, 400) with the zone's corner at (200, 100) gives (300, 300), which
    // VersDocument then converts. Returns nullptr when no node is hit.
    const TPoint origine = FZone->ClientToScreen({0, 0});
    const TPoint p = VersDocument({FPointMenu.X - origine.X, FPointMenu.Y - origine.Y});
    THtmlContent* n = nullptr;
    if (!FDocument->HitTest(p.X, p.Y, n)) return nullptr;
    return n;
}

void TVXCustomHTMLViewer::RecopierZone() {
    FZone->RecopierTampon();
}

void TVXCustomHTMLViewer::ShowParents() {
    THtmlContent* n = NoeudSousMenu();
    if (!n) return;
    TCanvas* canvas = FZone->CanvasDessin();
    if (!canvas) return;
    canvas->Brush.Style = bsSolid;
    canvas->Brush.Color = clMaroon;
    canvas->Font.SetColor(clWhite);
    const int decalage = Decalage();
    int k = 1;
    // Numbering starts with the clicked node as 1 and climbs through its parents, stopping before
    // the document itself, which gets no frame.
    for (THtmlContent* c = n; c && c != FDocument.get(); c = c->FParent, ++k) {
        TRect r = c->GetZoneRect();
        r.Top -= decalage;
        r.Bottom -= decalage;
        canvas->FrameRect(r);
        // The second ancestor is labelled "2", or "2 [menu]" when its id is menu.
        const String etiquette =
            c->FId.empty() ? Format(u"%d", {k}) : Format(u"%d [%s]", {k, c->FId});
        const TPoint t = canvas->TextExtent(etiquette);
        const TPoint ou = PositionEtiquetteParent(k, r, t.X, t.Y);
        canvas->TextOut(ou.X, ou.Y, etiquette);
    }
    RecopierZone();
}

// ---------------------------------------------------------------- debugger

void TVXCustomHTMLViewer::ShowDebugger(bool AShow) {
    if (ComponentState() & csDesigning) return;
    if (AShow && !GInstanciateurTVDebugger) return;
    // A request to show while the document is not ready takes the other branch, and so closes a
    // debugger that is already open.
    if (AShow && FDocument->DocumentReady()) {
        if (!FDebugger) {
            FDebugger = GInstanciateurTVDebugger->Instancier(this);
            if (!FDebugger) return;
        } else if (TCustomForm* f = FDebugger->GetForm(); f && f->Visible()) {
            return;
        }
        if (TCustomForm* f = FDebugger->GetForm()) {
            // Asked once per form: the viewer is then told when that form is destroyed, and
            // Notification drops the pointer before it dangles.
            if (f != FFormeDebugger) {
                FFormeDebugger = f;
                f->FreeNotification(this);
            }
            f->OnClose = [this](TControl* ASender, TCloseAction& AAction) {
                DebuggerClose(ASender, AAction);
            };
            FDebugger->LoadTree();
            f->Show();
            PlaceForm(GDebugWindowRect, *f);
        }
    } else {
        LibererDebugger();
    }
    UpdateDebugMenu();
    RecopierZone();
}

void TVXCustomHTMLViewer::LibererDebugger() {
    if (!FDebugger) return;
    // The local reference keeps the debugger alive until its form has been deleted.
    RefPtr<IHtmlTVDebugger> debugger = std::move(FDebugger);
    // The pointer is cleared, and the notification and close handler removed, before the delete,
    // so that destroying the form does not call back into Notification or DebuggerClose for it.
    if (TCustomForm* f = std::exchange(FFormeDebugger, nullptr)) {
        f->RemoveFreeNotification(this);
        f->OnClose = nullptr;
        delete f;
    }
    FNoeudContour = nullptr;
}

void TVXCustomHTMLViewer::DebuggerClose(TControl* ASender, TCloseAction& AAction) {
    // The form frees itself after closing, so it must not be deleted here. FFormeDebugger stays
    // set until Notification reports the destruction.
    AAction = caFree;
    // Recorded when the window is closed through its own close event; LibererDebugger leaves the
    // remembered place unchanged.
    if (ASender) GDebugWindowRect = ASender->BoundsRect();
    FDebugger.reset();
    FNoeudContour = nullptr;
    UpdateDebugMenu();
    RecopierZone();
}

void TVXCustomHTMLViewer::Notification(TComponent* AComponent, TOperation AOperation) {
    TScrollingWinControl::Notification(AComponent, AOperation);
    // Only the removal of the current debugger form matters. An older form that goes away after a
    // new one has been opened no longer matches and changes nothing.
    if (AOperation != opRemove || !FFormeDebugger || AComponent != FFormeDebugger) return;
    FFormeDebugger = nullptr;
    FDebugger.reset();
    FNoeudContour = nullptr;
    UpdateDebugMenu();
}

void TVXCustomHTMLViewer::UpdateDebugMenu() {
    if (!FPopupMenu) return;
    const bool ouvert = static_cast<bool>(FDebugger);
    // Automatic navigation is available only with a debugger open, and is switched on as soon as
    // one opens.
    FItemNavigation->Enabled = ouvert;
    FItemNavigation->SetChecked(ouvert);
    FItemDebugger->SetChecked(ouvert);
}

void TVXCustomHTMLViewer::ToggleDebugger() {
    // The flipped check mark is itself the request passed on to ShowDebugger.
    FItemDebugger->SetChecked(!FItemDebugger->GetChecked());
    ShowDebugger(FItemDebugger->GetChecked());
    // Without a factory nothing opened: the check mark follows what is open.
    UpdateDebugMenu();
}

// ---------------------------------------------------------------- source

void TVXCustomHTMLViewer::ShowSourceText(TComponent* AOwner, const String& AText,
                                         TApplyProc AApply) {
    // Without a factory, or when it makes no memo, nothing is shown and AApply is not called.
    if (!GInstanciateurMemoDebugger) return;
    RefPtr<IHTMLMemoDebug> memo = GInstanciateurMemoDebugger->Instancier(AOwner);
    if (memo) memo->ShowSourceDialog(AText, GDebugWindowRect, std::move(AApply));
}

void TVXCustomHTMLViewer::ShowSource() {
    // Text applied from the dialog replaces the viewer's whole document through SetHTMLString.
    ShowSourceText(this, FDocument->HTMLString(),
                   [this](const String& AText) { SetHTMLString(AText); });
}

void TVXCustomHTMLViewer::ExtractText() {
    // Takes the text of the node under the menu point, not the selection, and passes no apply
    // function, so nothing comes back to the document.
    if (THtmlContent* n = NoeudSousMenu()) ShowSourceText(this, THtmlDocument::GetNodeText(n), {});
}

String TVXCustomHTMLViewer::SaveSourceToFile() {
    return SaveSourceToFile(HorodatageTraces::Maintenant());
}

String TVXCustomHTMLViewer::SaveSourceToFile(TDateTime AMoment) {
    // The user's private folder, the file made new: in a folder other users
    // can write to, a name planted beforehand could redirect the write.
    std::string dossier;
    // Every failure in this method, this one included, is reported by an empty path.
    if (!plateforme::DossierExecutionUtilisateur(Utf16VersUtf8(kDossierProduit), dossier))
        return {};
    String texte = FDocument->HTMLString();
    // Ends a non-empty source with a newline when it lacks one; an empty source gives an empty
    // file.
    if (!texte.empty() && texte.back() != u'\n') texte += u'\n';
    // Converted before writing because the size compared below is in bytes: an "é" is one UTF-16
    // unit but two bytes in UTF-8.
    const std::string octets = Utf16VersUtf8(texte);
    const String application = QCoreApplication::applicationName().toStdU16String();
    // The name holds the second only: a name already taken (an earlier save
    // within the same second, or anything put there) takes the next number.
    for (int numero = 1; numero <= kNomsSourceParSeconde; ++numero) {
        const String chemin =
            Utf8VersUtf16(dossier) + u"/" + NomFichierSourceHtml(application, AMoment, numero);
        const plateforme::DescripteurFichier f = plateforme::OuvrirFichier(
            Utf16VersUtf8(chemin), plateforme::AccesFichier::Ecriture,
            plateforme::CreationFichier::CreerNouveauPrive, plateforme::PartageFichier::Exclusif);
        // Any failure to open moves on to the next number, not just a name already taken. The
        // bound on the loop ends the attempts when no name can work.
        if (f == plateforme::kDescripteurInvalide) continue;
        const bool ecrit = plateforme::EcrireFichier(f, octets.data(), octets.size()) ==
                           static_cast<std::int64_t>(octets.size());
        // The file was opened for exclusive use, so it has to be closed before the shell's program
        // can read it.
        plateforme::FermerFichier(f);
        // A short write counts as a failure: the file is not opened and no path is returned.
        if (!ecrit) return {};
        // Failures to open it are not reported: the file is there to be read.
        OuvrirAvecShell(chemin, u"open");
        return chemin;
    }
    return {};
}

// ---------------------------------------------------------------- copy

void TVXCustomHTMLViewer::CopySelection() {
    Clipboard().SetAsText(GetSelectedText());
}

}  // namespace vx
