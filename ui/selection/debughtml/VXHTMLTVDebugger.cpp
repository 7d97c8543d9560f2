#include "ui/selection/debughtml/VXHTMLTVDebugger.h"

#include <typeinfo>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/selection/debughtml/DebugArbreHtml.h"
#include "ui/window/controles/Memo.h"

namespace vx {

namespace {

constexpr int kLargeurClient = 624;
constexpr int kHauteurClient = 441;
constexpr int kHauteurMemo = 89;

TVXCustomHTMLViewer* VisionneuseDe(TControl* AViewer) {
    auto* viewer = dynamic_cast<TVXCustomHTMLViewer*>(AViewer);
    if (!viewer) throw std::bad_cast();
    return viewer;
}

// What the viewer holds: the window while it exists, nothing after.
class TInterfaceHtmlDebugger : public Implements<TObjetInterfacable, IHtmlTVDebugger> {
public:
    explicit TInterfaceHtmlDebugger(std::shared_ptr<TVXHtmlDebugger*> AJeton)
        : FJeton(std::move(AJeton)) {}
    void SelectNode(THtmlContent* AContent) override {
        if (*FJeton) (*FJeton)->SelectNode(AContent);
    }
    void LoadTree() override {
        if (*FJeton) (*FJeton)->LoadTree();
    }
    TCustomForm* GetForm() override { return *FJeton; }

private:
    std::shared_ptr<TVXHtmlDebugger*> FJeton;
};

}  // namespace

THtmlContent* ContenuNoeudDebug(const TypeTreeNode& ANoeud) {
    const auto* donnee = dynamic_cast<const TNoeudHtmlDebug*>(ANoeud.Data);
    return donnee ? donnee->Contenu : nullptr;
}

TVXHtmlDebugger::TVXHtmlDebugger(TComponent* AOwner, TControl* AViewer)
    : TVXSkinForm(AOwner, ChargerChaineRessource(VXHTMLTVDebugger_RS_Titre), 1),
      FViewer(VisionneuseDe(AViewer)),
      FJeton(std::make_shared<TVXHtmlDebugger*>(this)) {
    SetClientSize(kLargeurClient, kHauteurClient);
    Position = poDesigned;
    DefaultMonitor = dmDesktop;
    KeyPreview = true;
    SetMaximiser(false);

    // The memo first: the tree then takes what the bottom-aligned memo
    // leaves.
    Memo = new TMemo(this);
    Memo->SetName(u"Memo");
    Memo->SetParent(this);
    Memo->SetAlign(alBottom);
    Memo->SetHeight(kHauteurMemo);
    Memo->SetParentFont(false);
    Memo->Font().SetName(u"Courier New");
    Memo->Font().SetHeight(-11);
    Memo->Font().SetColor(clWindowText);
    Memo->FontChanged();
    Memo->SetReadOnly(true);
    Memo->SetScrollBars(ssVertical);
    Memo->SetTabOrder(1);

    TVDebug = new TVXTreeviewListe(this);
    TVDebug->SetName(u"TVDebug");
    TVDebug->SetParent(this);
    TVDebug->SetAlign(alClient);
    TVDebug->SetTabOrder(0);
    TVDebug->SetAvecBoutonDeploiement(true);
    TVDebug->SetAvecBoutonExportCSV(false);
    TVDebug->SetAvecBoutonRecherche(true);
    TVDebug->OnNodeChange = [this](TVXTreeviewListe*, std::uint32_t N, const TypeTreeNode& ANode) {
        TVDebugChange(N, ANode);
    };
    TVDebug->OnNodeChecking = [this](TVXTreeviewListe*, std::uint32_t, const TypeTreeNode&,
                                     bool& AAccept) { TVDebugNodeChecking(AAccept); };
    // The tree renames a node on a second click whatever its editing
    // option; the captions here are the document's and stay as they are.
    TVDebug->OnNodeEditing = [](TVXTreeviewListe*, std::uint32_t, const TypeTreeNode&, String&,
                                bool& AAccept) { AAccept = false; };
    TVDebug->SurAccederHint = [this](TComponent*, std::int32_t, std::int32_t ALigne, const String&,
                                     std::int32_t&) -> String {
        TypeTreeNode noeud;
        if (!TVDebug->GetNoeud(TVDebug->NoeudDeLigne(ALigne), noeud)) return {};
        // The caption as the tree lays it out.
        const String legende =
            noeud.HtmlDocument ? noeud.HtmlDocument->HTMLString() : noeud.Caption;
        String texte = legende;
        TVDebugHint(noeud, texte);
        // Without a title the grid's own hint of the caption stands.
        if (texte == legende) return {};
        return VXHTMLUtils::AjouterMarqueurHTML(texte, 0);
    };

    FormCreate();
}

TVXHtmlDebugger::~TVXHtmlDebugger() {
    *FJeton = nullptr;
    // The tree outlives the node records and maybe the viewer: nothing it
    // tells while it is freed may reach them.
    TVDebug->OnNodeChange = nullptr;
    TVDebug->OnNodeChecking = nullptr;
    TVDebug->OnNodeEditing = nullptr;
    TVDebug->SurAccederHint = nullptr;
}

RefPtr<IHtmlTVDebugger> TVXHtmlDebugger::Interface() {
    return RefPtr<IHtmlTVDebugger>(Creer<TInterfaceHtmlDebugger>(FJeton));
}

void TVXHtmlDebugger::FormCreate() {
    TVDebug->SetActiverEdition(false);
    TVDebug->SetActiverDragDrop(false);
    TVDebug->SetAvecBouton(bRecherche, true);
    TVDebug->SetAvecBouton(bExport, false);
    FBoutonVerification = TVDebug->AjouterBouton(/*AVertical*/ true, 1);
    FBoutonVerification->SetName(u"BtnVerifierRectangles");
    FBoutonVerification->SetCaractereOrnafont(kGlypheVerificationRectangles, clNone);
    FBoutonVerification->Hint = ChargerChaineRessource(VXHTMLTVDebugger_RS_HintVerifier);
    FBoutonVerification->ShowHint = true;
    FBoutonVerification->OnClick = [this](TControl*) { VerifierRectangles(); };
}

void TVXHtmlDebugger::LoadTree() {
    TVXCustomSkinListe::TVerrouMaj maj(*TVDebug);
    TVDebug->ViderArbre();
    // The records of the previous tree go with it, not before.
    FDonnees.clear();
    ParcourirArbreDebug(FViewer->Document(), [&](std::uint32_t APere, const String& ALegende,
                                                 THtmlContent& ANoeud) {
        FDonnees.push_back(std::make_unique<TNoeudHtmlDebug>(&ANoeud));
        TObject* donnee = FDonnees.back().get();
        // The root's caption is the plain "html"; the others are mark-up.
        return TVDebug->AjouterNoeudFils(
            APere, APere == 0 ? TypeTreeNode::DefaultTreeNode(ALegende, donnee)
                              : TypeTreeNode::DefaultHtmlTreeNode(ALegende, donnee));
    });
    if (TVDebug->GetNombreNoeuds() > 0) TVDebug->DeployerNoeud(TVDebug->GetPremierNoeud(), false);
}

std::uint32_t TVXHtmlDebugger::NumeroDeContenu(const THtmlContent* AContent) {
    if (!AContent) return 0;
    for (const std::uint32_t n : TVDebug->GetNumerosNoeuds()) {
        TypeTreeNode noeud;
        if (TVDebug->GetNoeud(n, noeud) && ContenuNoeudDebug(noeud) == AContent) return n;
    }
    return 0;
}

void TVXHtmlDebugger::SelectNode(THtmlContent* AContent) {
    const std::uint32_t n = NumeroDeContenu(AContent);
    if (!n) return;
    // The viewer asked for it: it shows the node already, and the memo
    // keeps what the user chose last.
    auto surChangement = std::move(TVDebug->OnNodeChange);
    TVDebug->OnNodeChange = nullptr;
    try {
        TVDebug->SelectionnerNoeud(n);
    } catch (...) {
        TVDebug->OnNodeChange = std::move(surChangement);
        throw;
    }
    TVDebug->OnNodeChange = std::move(surChangement);
}

void TVXHtmlDebugger::TVDebugChange(std::uint32_t ANumero, const TypeTreeNode& ANode) {
    Memo->SetText(String());
    if (ANumero == 0) return;
    THtmlContent* contenu = ContenuNoeudDebug(ANode);
    if (!contenu) return;
    String texte;
    bool premiere = true;
    for (const String& ligne : DetailsNoeudDebug(*contenu)) {
        // A node without a debug line still keeps its first line, empty.
        if (!premiere) texte += u"\r\n";
        premiere = false;
        texte += ligne;
    }
    Memo->SetText(texte);
    MontrerNoeudDebug(*FViewer, *contenu);
}

void TVXHtmlDebugger::TVDebugNodeChecking(bool& AAccept) {
    // The check marks are the rectangle check's findings, not the user's.
    AAccept = false;
}

void TVXHtmlDebugger::TVDebugHint(const TypeTreeNode& ANode, String& AText) {
    AText = BulleNoeudDebug(ContenuNoeudDebug(ANode), AText);
}

void TVXHtmlDebugger::VerifierRectangles() {
    std::vector<std::uint32_t> marques;
    {
        TVXCustomSkinListe::TVerrouMaj maj(*TVDebug);
        marques = VerifierRectanglesDebug(TVDebug->Arbre(), [this](std::uint32_t N) {
            TypeTreeNode noeud;
            return TVDebug->GetNoeud(N, noeud) ? ContenuNoeudDebug(noeud) : nullptr;
        });
    }
    for (const std::uint32_t n : marques) TVDebug->RendreNoeudVisible(n);
}

}  // namespace vx
