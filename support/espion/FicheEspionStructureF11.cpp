#include "support/espion/FicheEspionStructureF11.h"

#include <QApplication>
#include <QWidget>
#include <fstream>

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/Fenetres.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/saisie/Focus.h"

namespace vx {

namespace {

constexpr char16_t kTitre[] = u"Emplacement contrôle sous le curseur";
constexpr char16_t kHintProfond[] = u"Afficher le noeud le plus profond dans l'arbre [%d]";
constexpr char16_t kAucunConseil[] = u"Aucun conseil disponible dans cet arbre";
constexpr char16_t kSuggestions[] = u"Suggestions";

struct TypeBoutonOutil {
    TypeCodeChar Glyphe;
    const char16_t* Hint;
};

constexpr TypeBoutonOutil kBoutons[5] = {
    {0xF090, u"Aller au contrôle qui était focused au moment de l'apparition de cette fiche"},
    {0xF245,
     u"Cette fiche déploie et sélectionne automatiquement le contrôle placé sous le curseur lors "
     u"de son apparition.\r\nCliquer ici pour resélectionner ce contrôle."},
    {0xF059,
     u"Sélectionner tous les noeuds représentant des contrôles avec de potentielles anomalies "
     u"détectées"},
    {0xF0CB, kHintProfond},
    {0xF070, u"Afficher/Masquer les invisibles"},
};

constexpr int kLargeur = 720;
constexpr int kHauteur = 560;

}  // namespace

TFicheEspionStructureF11::TFicheEspionStructureF11(TComponent* AOwner, TypeParametresF11& AParams)
    : TVXSkinForm(AOwner, kTitre, 1),
      FParams(AParams),
      FEspion(*(TVControls = new TVXTreeviewListe(this))) {
    SetName(u"FicheEspionStructureF11");
    SetResizeable(true);
    SetMaximiser(true);
    KeyPreview = true;
    SetPosition(poScreenCenter);

    PanelBottom = new TVXSkinPanel(this);
    PanelBottom->SetName(u"PanelBottom");
    PanelBottom->SetParent(this);
    PanelBottom->SetAlign(alBottom);
    PanelBottom->SetHeight(24);
    LblInfos = new TVXLabel(this);
    LblInfos->SetName(u"LblInfos");
    LblInfos->SetParent(PanelBottom);
    LblInfos->SetAlign(alClient);
    LblInfos->SetLayout(tlCenter);

    TVControls->SetName(u"TVControls");
    TVControls->SetParent(this);
    TVControls->SetAlign(alClient);
    TVControls->SetActiverEdition(false);
    TVControls->SetActiverMultiSelection(true);
    TVControls->SetAvecBoutonRecherche(true);
    TVControls->OnNodeChange = [this](TVXTreeviewListe*, std::uint32_t, const TypeTreeNode&) {
        NodeChange();
    };
    TVControls->SetOnNodeAccederHint([this](TVXTreeviewListe*, std::uint32_t N, const TypeTreeNode&,
                                            String& ATexte) { ATexte = FEspion.Hint(N); });
    TArbreEspion::InitialiserImages(*TVControls);
    CreerBoutons();
    CreerMenu();
    SetClientSize(kLargeur, kHauteur);
}

TFicheEspionStructureF11::~TFicheEspionStructureF11() {
    // The tree outlives this object's fields while the form frees its
    // children: nothing it tells may reach them.
    TVControls->OnNodeChange = nullptr;
    TVControls->SetOnNodeAccederHint(nullptr);
    if (FReconstructionDemandee) QApplication::restoreOverrideCursor();
}

void TFicheEspionStructureF11::CreerBoutons() {
    for (int i = 0; i < 5; ++i) {
        TVXFlatBoutonImage* b = TVControls->AjouterBouton(/*AVertical*/ true, i);
        b->SetCaractereOrnafont(kBoutons[i].Glyphe, clNone);
        b->Hint = kBoutons[i].Hint;
        b->ShowHint = true;
        Boutons[i] = b;
    }
    Boutons[0]->OnClick = [this](TControl*) { AllerAuFocus(); };
    Boutons[1]->OnClick = [this](TControl*) { ReselectionnerCurseur(); };
    Boutons[2]->OnClick = [this](TControl*) { SelectionnerAnomalies(); };
    Boutons[3]->OnClick = [this](TControl*) { AfficherNoeudLePlusProfond(); };
    // A toggle that can come up again.
    Boutons[4]->SetGroupIndex(1);
    Boutons[4]->SetAllowAllUp(true);
    Boutons[4]->SetDownSansEvenement(FParams.ShowInvisibles);
    Boutons[4]->OnClick = [this](TControl*) { BasculerInvisibles(Boutons[4]->GetDown()); };
}

void TFicheEspionStructureF11::CreerMenu() {
    TVXPopupMenu* menu = TVControls->GetPopupMenu();
    auto ajouter = [&](const char16_t* ACaption, const char16_t* ANom,
                       TMenuItem::TSurClic AClic) -> TMenuItem* {
        RefPtr<TMenuItem> item = NouvelElementMenu(ACaption, std::move(AClic), ANom);
        TMenuItem* r = item.get();
        menu->Items().Add(item);
        return r;
    };
    MnuBringToFront =
        ajouter(u"BringToFront", u"MnuBringToFront", [this](TMenuItem*) { AmenerAuPremierPlan(); });
    MnuSendToBack =
        ajouter(u"SendToBack", u"MnuSendToBack", [this](TMenuItem*) { EnvoyerALArrierePlan(); });
    MnuRemoveSizeConstraints = ajouter(u"Remove size constraints", u"MnuRemoveSizeConstraints",
                                       [this](TMenuItem*) { RetirerContraintesTaille(); });
    ajouter(u"-", u"", {});
    MnuExpandChilds =
        ajouter(u"Expand Childs", u"MnuExpandChilds", [this](TMenuItem*) { DeployerFils(); });
    MnuExportChilds =
        ajouter(u"Export Childs", u"MnuExportChilds", [this](TMenuItem*) { ExporterFils(); });
    ajouter(u"-", u"", {});
    CmdDebug = ajouter(u"Commandes debug", u"CmdDebug", {});
}

void TFicheEspionStructureF11::SetControles(TControl* ACurseur, TControl* AFocus) {
    FCurseur = ACurseur;
    FFocus = AFocus;
}

void TFicheEspionStructureF11::DoShow() {
    TVXSkinForm::DoShow();
    DemanderReconstruction();
}

void TFicheEspionStructureF11::DemanderReconstruction() {
    if (!FReconstructionDemandee) QApplication::setOverrideCursor(CurseurQt(crHourGlass));
    FReconstructionDemandee = true;
    PostMessage(Handle(), WM_ESPION_RECONSTRUIRE, 0, 0);
}

void TFicheEspionStructureF11::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == WM_ESPION_RECONSTRUIRE) {
        // Several requests may wait: the first rebuilds, the others find
        // nothing left to do.
        if (!FReconstructionDemandee) return;
        FReconstructionDemandee = false;
        QApplication::restoreOverrideCursor();
        Reconstruire();
        return;
    }
    TVXSkinForm::Dispatch(AMessage);
}

void TFicheEspionStructureF11::Reconstruire() {
    FNumeros = FEspion.Construire(FCurseur, FFocus, FMemorise, FParams.ShowInvisibles);
    Boutons[3]->Hint = Format(kHintProfond, {TVControls->GetNiveauMax()});
    LblInfos->SetCaption(TexteRessources());
    ReselectionnerCurseur();
    if (FMemorise && FNumeros.Memorise != 0) TVControls->SelectionnerNoeud(FNumeros.Memorise);
    EssayerDonnerFocus(TVControls);
}

void TFicheEspionStructureF11::AllerAuFocus() {
    if (FNumeros.Focus != 0) TVControls->SelectionnerNoeud(FNumeros.Focus);
}

void TFicheEspionStructureF11::ReselectionnerCurseur() {
    if (FNumeros.Curseur != 0) TVControls->SelectionnerNoeud(FNumeros.Curseur);
}

void TFicheEspionStructureF11::SelectionnerAnomalies() {
    const std::vector<std::uint32_t> noeuds = FEspion.NoeudsAnomalies();
    if (noeuds.empty()) {
        I_MessageSimple::AfficherMessage(true, kAucunConseil, kSuggestions, tmsInformation,
                                         TypeBoutonsMessageSimple{bmsOK}, nullptr, true, true, 0,
                                         0);
        return;
    }
    for (const std::uint32_t n : noeuds) TVControls->RendreNoeudVisible(n);
    TVControls->SelectionnerNoeuds(noeuds);
}

void TFicheEspionStructureF11::AfficherNoeudLePlusProfond() {
    TVControls->SelectionnerNoeuds({});
    if (const std::uint32_t n = FEspion.NoeudLePlusProfond(); n != 0)
        TVControls->SelectionnerNoeud(n);
}

void TFicheEspionStructureF11::BasculerInvisibles(bool AAfficher) {
    FParams.ShowInvisibles = AAfficher;
    FMemorise = ControleSelectionne();
    DemanderReconstruction();
}

std::vector<TControl*> TFicheEspionStructureF11::ControlesSelectionnes() const {
    std::vector<TControl*> r;
    for (const std::uint32_t n : TVControls->GetNoeudsSelectionnes())
        if (TControl* c = FEspion.Controle(n)) r.push_back(c);
    return r;
}

TControl* TFicheEspionStructureF11::ControleSelectionne() const {
    return FEspion.Controle(TVControls->GetDernierNoeudSelectionne());
}

void TFicheEspionStructureF11::AmenerAuPremierPlan() {
    auto* w = dynamic_cast<TWinControl*>(ControleSelectionne());
    if (w && w->Parent() && w->Widget()) w->Widget()->raise();
    if (w && w->Parent()) w->Parent()->Invalidate();
}

void TFicheEspionStructureF11::EnvoyerALArrierePlan() {
    auto* w = dynamic_cast<TWinControl*>(ControleSelectionne());
    if (w && w->Parent() && w->Widget()) w->Widget()->lower();
    if (w && w->Parent()) w->Parent()->Invalidate();
}

void TFicheEspionStructureF11::RetirerContraintesTaille() {
    for (TControl* c : ControlesSelectionnes())
        if (dynamic_cast<TWinControl*>(c)) c->SetConstraints({});
}

void TFicheEspionStructureF11::DeployerFils() {
    if (const std::uint32_t n = TVControls->GetDernierNoeudSelectionne(); n != 0)
        TVControls->DeployerNoeud(n, false);
}

bool TFicheEspionStructureF11::ExporterFils() {
    String chemin;
    if (!TVXDialogueFichiers::ChoisirFichierPourSauvegarde(chemin, u"Texte (*.txt)|*.txt", u".txt",
                                                           u"", u"", u"", {}, this))
        return false;
    return ExporterFilsVers(chemin);
}

bool TFicheEspionStructureF11::ExporterFilsVers(const String& AChemin) {
    const std::uint32_t n = TVControls->GetDernierNoeudSelectionne();
    if (n == 0) return false;
    std::ofstream f(Utf16VersUtf8(AChemin), std::ios::binary | std::ios::trunc);
    if (!f) {
        I_MessageSimple::AfficherErreur(u"Impossible d'écrire le fichier " + AChemin);
        return false;
    }
    for (const String& ligne : FEspion.LignesExport(n)) f << Utf16VersUtf8(ligne) << '\n';
    f.flush();
    if (!f) {
        I_MessageSimple::AfficherErreur(u"Impossible d'écrire le fichier " + AChemin);
        return false;
    }
    return true;
}

void TFicheEspionStructureF11::NodeChange() {
    // The inspector and the debug panel follow the selection here.
    if (!TVControls->BarreRechercheVisible()) EssayerDonnerFocus(TVControls);
}

void TFicheEspionStructureF11::KeyDown(WORD& AKey, TShiftState AShift) {
    if (AKey == VK_ESCAPE && AShift == 0) {
        SetModalResult(mrCancel);
        AKey = 0;
        return;
    }
    TVXSkinForm::KeyDown(AKey, AShift);
}

}  // namespace vx
