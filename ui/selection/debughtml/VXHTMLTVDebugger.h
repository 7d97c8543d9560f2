#pragma once
// TVXHtmlDebugger: the window of the HTML layout-tree debugger. The tree
// shows the viewer's document, one node per HTML node; choosing a node
// prints its details in the memo below, brings it into the viewer's view
// and outlines it there; the tool button on the tree's vertical bar marks
// every node painted elsewhere than it was measured.
//
//   auto* fiche = CreerVXForm<TVXHtmlDebugger>(proprietaire, visionneuse);
//   fiche->LoadTree();
//   fiche->Show();
//
// The tree holds the document's nodes: it is valid until the document is
// parsed again, which is why the viewer frees the window before. The
// viewer reaches the window through IHtmlTVDebugger (Interface()).

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/TObject.h"
#include "ui/controls/services/I_HTMLDebug.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/icones/InfoChar.h"

namespace vx {

class TControl;
class TMemo;
class TVXCustomHTMLViewer;
class TVXFlatBoutonImage;
class TVXTreeviewListe;
struct TypeTreeNode;

VX_RESOURCESTRING(VXHTMLTVDebugger_RS_Titre, u"Débogueur HTML");
VX_RESOURCESTRING(VXHTMLTVDebugger_RS_HintVerifier,
                  u"Marquer les nœuds peints ailleurs qu'à leur place calculée");

// The glyph of the rectangle check's button.
inline constexpr TypeCodeChar kGlypheVerificationRectangles = 0xE92E;

// The data of a tree node: the HTML node it shows. A tree node's data is
// an object of ours; the document's nodes are not, so each gets this
// record, which the window owns until the tree is emptied.
class TNoeudHtmlDebug : public TObject {
public:
    explicit TNoeudHtmlDebug(THtmlContent* AContenu) : Contenu(AContenu) {}
    THtmlContent* const Contenu;
};

// The HTML node a tree node shows; nil for a node of another kind.
THtmlContent* ContenuNoeudDebug(const TypeTreeNode& ANoeud);

class TVXHtmlDebugger : public TVXSkinForm {
public:
    // Raises std::bad_cast when AViewer is not an HTML viewer.
    TVXHtmlDebugger(TComponent* AOwner, TControl* AViewer);
    ~TVXHtmlDebugger() override;

    TVXTreeviewListe* TVDebug = nullptr;
    TMemo* Memo = nullptr;

    // Selects the tree node of AContent, without refilling the memo.
    void SelectNode(THtmlContent* AContent);
    // Fills the tree from the viewer's document.
    void LoadTree();
    TCustomForm* GetForm() { return this; }
    // The window as the viewer holds it. The reference outlives the window
    // safely: once the window is freed its operations do nothing.
    RefPtr<IHtmlTVDebugger> Interface();

    // The handlers.
    void FormCreate();
    void TVDebugChange(std::uint32_t ANumero, const TypeTreeNode& ANode);
    void TVDebugNodeChecking(bool& AAccept);
    void TVDebugHint(const TypeTreeNode& ANode, String& AText);
    // The rectangle check (the tool button's click).
    void VerifierRectangles();

    TVXCustomHTMLViewer* Viewer() const { return FViewer; }
    TVXFlatBoutonImage* BoutonVerification() const { return FBoutonVerification; }
    // The tree node of the HTML node; 0 when none shows it.
    std::uint32_t NumeroDeContenu(const THtmlContent* AContent);

private:
    TVXCustomHTMLViewer* FViewer;
    TVXFlatBoutonImage* FBoutonVerification = nullptr;
    std::vector<std::unique_ptr<TNoeudHtmlDebug>> FDonnees;
    // Shared with the interfaces handed out; emptied when the window goes.
    std::shared_ptr<TVXHtmlDebugger*> FJeton;
};

}  // namespace vx
