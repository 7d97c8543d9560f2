/*
 * Puts an HTML viewer and its layout debugger side by side on a small sample page. The constructor
 * creates the viewer first, because the debugger is built on it. MontrerFocus then does what needs
 * a laid-out page: it moves one paragraph's rectangle, loads the tree, runs the check and selects
 * a block.
 */
#include "app/demo/VitrineDebuggerHtml.h"

#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/selection/debughtml/VXHTMLTVDebugger.h"

namespace vx {

namespace {

constexpr int kMarge = 8;
constexpr int kLargeurVue = 400;
constexpr int kLargeurDebugger = 624;
constexpr int kHauteurDebugger = 441;

// Searches the document's flat list, so depth doesn't matter; the first match wins, and an unknown
// id gives null.
THtmlContent* ParId(THtmlDocument& ADocument, StringView AId) {
    for (THtmlContent* n : ADocument.FFlatChildNodes)
        if (n->FId == AId) return n;
    return nullptr;
}

}  // namespace

TVitrineDebuggerHtml::TVitrineDebuggerHtml(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine du débogueur HTML");
    Position = poScreenCenter;
    // 400 + 624 + 3 * 8 = 1048 wide and 441 + 2 * 8 = 457 high.
    SetBounds(0, 0, kLargeurVue + kLargeurDebugger + 3 * kMarge, kHauteurDebugger + 2 * kMarge);
    SetColor(VXJeuxCouleurs::CouleurFond());

    FViewer = new TVXHTMLViewer(this);
    FViewer->SetParent(this);
    FViewer->SetBounds(kMarge, kMarge, kLargeurVue, kHauteurDebugger);
    FViewer->SetHTMLString(
        u"<h3>Emploi du temps — 5e B</h3>"
        u"<div id=\"lundi\" style=\"padding: 6px\">Lundi <b>8 h 30</b> : français, salle B12</div>"
        u"<p id=\"mardi\">Mardi 10 h : étude dirigée</p>"
        u"<table border=\"1\"><tr><td>Mercredi</td><td>Sortie au théâtre</td></tr></table>");

    FDebugger = CreerVXForm<TVXHtmlDebugger>(this, FViewer);
    FDebugger->SetParent(this);
    FDebugger->SetBounds(kLargeurVue + 2 * kMarge, kMarge, kLargeurDebugger, kHauteurDebugger);
}

TVitrineDebuggerHtml::~TVitrineDebuggerHtml() = default;

void TVitrineDebuggerHtml::MontrerFocus() {
    FDebugger->Show();
    // Comes before the rectangles are read, which may be empty for a node not yet laid out.
    FViewer->Update();
    THtmlDocument& document = FViewer->Document();
    // The paragraph as if painted 10 px lower than measured: the check
    // marks it.
    if (THtmlContent* mardi = ParId(document, u"mardi"); mardi && !mardi->FRects.empty()) {
        // Both edges move by the same 10 pixels, so the height is unchanged and just the position
        // is off.
        mardi->FRects[0].Top += 10;
        mardi->FRects[0].Bottom += 10;
    }
    FDebugger->LoadTree();
    FDebugger->TVDebug->DeployerNoeud(FDebugger->TVDebug->GetPremierNoeud(), true);
    FDebugger->VerifierRectangles();
    // A number of 0 counts as not found and leaves the selection alone.
    if (const std::uint32_t n = FDebugger->NumeroDeContenu(ParId(document, u"lundi")))
        FDebugger->TVDebug->SelectionnerNoeud(n);
    VXControlsUtils::EssayerDonnerFocus(FDebugger->TVDebug->Grille());
}

}  // namespace vx
