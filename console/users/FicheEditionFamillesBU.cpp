#include "console/users/FicheEditionFamillesBU.h"

#include <memory>

#include "application/traitements/GestionTraitementDiffere.h"
#include "application/traitements/TraitementDiffere.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/users/SelecRubriquesFamilles.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 637;
constexpr int kHauteur = 401;
constexpr int kHauteurBoutons = 29;
constexpr int kLargeurBouton = 69;
constexpr int kLargeurSousFamilles = 304;

const TypeOptionsListeSelec kOptionsFamilles{cSelecAvecMultiSelection, cSelecAvecLigneNouveau,
                                             cSelecEditableDoubleClic, cSelecSupprAvecInfoFantome};
const TypeOptionsListeSelec kOptionsSousFamilles{cSelecAvecMultiSelection, cSelecAvecLigneNouveau,
                                                 cSelecEditableDoubleClic,
                                                 cSelecSupprAvecInfoFantome, cSelecItererCreation};

// Runs after the event that created a family: the headings' creation line
// is entered then, not inside the families list's own entry.
class TTraitementDiffereEntrerEnEditionSousFamilles : public TTraitementDiffere {
public:
    TTraitementDiffereEntrerEnEditionSousFamilles(TFicheEditionFamillesBU* AFiche,
                                                  std::weak_ptr<int> AVivante)
        : FFiche(AFiche), FVivante(std::move(AVivante)) {}
    void Executer() override {
        if (!FVivante.expired()) FFiche->EntrerEnEditionSousFamilles();
    }
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override {
        return AApplicationTerminee || FVivante.expired() ? etdAbandonner : etdExecuter;
    }

private:
    TFicheEditionFamillesBU* FFiche;
    // Expired once the form is gone, the entry then dropped.
    std::weak_ptr<int> FVivante;
};

TListeSelec* CreerListe(TComponent* AOwner, TVXSkinPanel* APanel,
                        IContainerListeSelec* AContainer) {
    TListeSelec* liste = TListeSelec::CreateAvecExportCSV(AOwner, AContainer);
    liste->Placer(APanel, 0, 0);
    liste->SetAlign(alClient);
    liste->SetHauteursLignesTitre({0.0});
    liste->DefinirColonnes({0}, {100});
    liste->SetColonnesEditables({0}, {0});
    return liste;
}

}  // namespace

TFicheEditionFamillesBU::TFicheEditionFamillesBU(TComponent* AOwner,
                                                 RefPtr<IGestionBaseUtilisateurs> AGestion)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheCP_EditionFamilles_RS_TitreEditionFamilles),
                  1),
      FGestion(std::move(AGestion)) {
    Position = poMainFormCenter;
    KeyPreview = true;
    SetClientSize(kLargeur, kHauteur);
    PanelBoutons = PlacerAligne<TVXSkinPanel>(this, this, u"PanelBoutons", alBottom);
    PanelBoutons->SetHeight(kHauteurBoutons);
    BtnFermer = PlacerAligne<TVXButton>(this, PanelBoutons, u"BtnFermer", alRight);
    BtnFermer->SetWidth(kLargeurBouton);
    BtnFermer->SetCaption(ChargerChaineRessource(FicheCP_EditionFamilles_RS_Fermer));
    BtnFermer->ModalResult = mrClose;
    PanelListeSousFamilles =
        PlacerAligne<TVXSkinPanel>(this, this, u"PanelListeSousFamilles", alRight);
    PanelListeSousFamilles->SetWidth(kLargeurSousFamilles);
    PanelListeFamilles = PlacerAligne<TVXSkinPanel>(this, this, u"PanelListeFamilles", alClient);
}

TFicheEditionFamillesBU::~TFicheEditionFamillesBU() {
    // The lists ask their contents until they go: they let go first.
    if (ListeFamilles) ListeFamilles->DetacherContenu();
    if (ListeSousFamilles) ListeSousFamilles->DetacherContenu();
}

void TFicheEditionFamillesBU::InitialiserListes() {
    FContenuFamilles = Creer<TContenuFamillesBU>(FGestion);
    ListeFamilles = CreerListe(this, PanelListeFamilles, this);
    FContenuFamilles->Table()->Configurer();
    ListeFamilles->SetPopupMenuProc(
        [this](TVXPopupMenu* AMenu, TListeSelec* AListe, const TLignesSelec& ALignes) {
            RemplirMenu(AMenu, AListe, ALignes);
        });
    ListeFamilles->SetContenu(FContenuFamilles.get(), kOptionsFamilles);

    FContenuSousFamilles = Creer<TContenuSousFamillesBU>(FGestion);
    ListeSousFamilles = CreerListe(this, PanelListeSousFamilles, nullptr);
    ListeSousFamilles->SetPopupMenuProc(
        [this](TVXPopupMenu* AMenu, TListeSelec* AListe, const TLignesSelec& ALignes) {
            RemplirMenu(AMenu, AListe, ALignes);
        });
    ListeSousFamilles->SetContenu(FContenuSousFamilles.get(), kOptionsSousFamilles);
    ListeSousFamilles->SetVisible(false);
    PanelListeSousFamilles->SetCaption(
        ChargerChaineRessource(FicheCP_EditionFamilles_RS_SelectionnerUneFamille));
    PanelListeSousFamilles->SetShowCaption(true);
}

void TFicheEditionFamillesBU::EntrerEnEditionSousFamilles() {
    if (!ListeSousFamilles || !ListeSousFamilles->Visible()) return;
    if (TVelmontListe* grille = ListeSousFamilles->GetMoteurListe())
        grille->EntrerLigneCreation(ListeSousFamilles->GetColonneGrille(0));
}

void TFicheEditionFamillesBU::SurChangementSelection(IListeSelec* AListe) {
    if (AListe != static_cast<IListeSelec*>(ListeFamilles) || !FContenuSousFamilles) return;
    const TLignesSelec choisies = ListeFamilles->GetLignesCochees();
    if (choisies.size() == 1) {
        FContenuSousFamilles->Table()->Configurer(FContenuFamilles->GetPremierNumeroRefChoisi());
        PanelListeSousFamilles->SetShowCaption(false);
        ListeSousFamilles->SetVisible(true);
        ListeSousFamilles->Actualiser(true);
    } else {
        ListeSousFamilles->SetVisible(false);
        PanelListeSousFamilles->SetShowCaption(true);
    }
}

void TFicheEditionFamillesBU::SurModificationLigne(IListeSelec*, std::int32_t AGenre,
                                                   std::int32_t) {
    if (AGenre != 0) return;
    RefPtr<IGestionTraitementDiffere> traitements;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(traitements)) return;
    RefPtr<ITraitementDiffere> t(
        Creer<TTraitementDiffereEntrerEnEditionSousFamilles>(this, FVivante));
    traitements->AjouterTraitement(t.get(), false);
}

HRESULT TFicheEditionFamillesBU::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IContainerListeSelec::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IContainerListeSelec*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFicheEditionFamillesBU::RemplirMenu(TVXPopupMenu* AMenu, TListeSelec* AListe,
                                          const TLignesSelec& ALignes) {
    AMenu->Items().Clear();
    RefPtr<TMenuItem> tout(Creer<TMenuItem>());
    tout->Caption = ChargerChaineRessource(Chaines_CP_RS_ToutSelectionner);
    tout->OnClick = [AListe](TMenuItem*) { AListe->ChoisirTout(); };
    AMenu->Items().Add(tout);
    RefPtr<TMenuItem> supprimer(Creer<TMenuItem>());
    supprimer->Caption = ChargerChaineRessource(Chaines_CP_RS_SupprimerLaSelection);
    supprimer->OnClick = [AListe, ALignes](TMenuItem*) {
        AListe->GetContenu()->Supprimer(AListe, ALignes);
        AListe->Actualiser(true);
    };
    AMenu->Items().Add(supprimer);
}

void EditerFamilles(RefPtr<IGestionBaseUtilisateurs> AGestion) {
    std::unique_ptr<TFicheEditionFamillesBU> fiche(
        CreerVXForm<TFicheEditionFamillesBU>(nullptr, std::move(AGestion)));
    fiche->InitialiserListes();
    fiche->ShowModal();
}

void InscrireEditeurFamillesBU() {
    DefinirEditeurFamillesBU(&EditerFamilles);
}

}  // namespace vx
