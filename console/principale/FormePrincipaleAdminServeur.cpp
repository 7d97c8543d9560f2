/*
 * Builds the console's main window and shows one entity at a time: its header, menus, tabs and the
 * page chosen in them. Events from the registry, the shown server, the lock and the refresh
 * service come in through TAbonnes; switching entity passes through SortirEntite, which undoes the
 * former one before the next is connected. Page and server changes asked by the user are queued as
 * deferred treatments that wait until an entry can be left. DefinirParametresCreation must run
 * before the constructor, and Initialiser belongs before the window shows.
 */
#include "console/principale/FormePrincipaleAdminServeur.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "application/fenetres/SystemeFenetres.h"
#include "application/fermeture/Fiche.h"
#include "application/identite/I_InformationApplication.h"
#include "application/instances/GestionInstancesApplication.h"
#include "application/recherche/ParametresRechercheUDP.h"
#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "application/traitements/TraitementDiffere.h"
#include "console/assistance/BoutonAssistance.h"
#include "console/barre/BarreServeursAdministrables.h"
#include "console/decouverte/FicheSaisieConnexionClient.h"
#include "console/entites/EntiteAdministrable.h"
#include "console/menus/BouclierElevation.h"
#include "console/menus/GestionMenuConfigurationAdminServeur.h"
#include "console/menus/InstanciateurFrameAdminServeur.h"
#include "console/menus/MenusDeclares.h"
#include "console/onglets/ControleCollectionAffichageAS.h"
#include "console/onglets/OngletAS.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "console/serveurs/GestionOptionsDynamiques.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "foundation/core/Exception.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/SortieDebogueur.h"
#include "platform/shell/OuvertureBureau.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsAdminServeur.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "support/options/VXFicParametrageVelmont.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/communs/ScrollBox.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/forms/principale/EcransPrincipaux.h"
#include "ui/forms/skin/GestionSkin.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/BarreOutils.h"
#include "ui/window/menus/IconeNotification.h"
#include "ui/window/menus/MenuVelmont.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

// Left by DefinirParametresCreation and picked up by the constructor. The variable exists once per
// thread, so both must run on the same one.
thread_local TypeParametresCreationFormePrincipale GParametresCreation;

// The width of the bar of servers at 96 DPI.
constexpr int kLargeurBarreServeurs = 140;
constexpr int kHauteurBandeau = 64;
constexpr int kHauteurBarreMenus = 28;
constexpr int kLargeurOnglets = 220;

// The window is laid out at 96 DPI: the form scales it to the screen's
// when its window is made.

// The deferred treatments hold the window through this flag: once it is
// gone they do nothing.
using TVivante = std::shared_ptr<bool>;

// Waits while an in-place entry cannot be left or a page is being built;
// dropped when the application ends or the window is gone.
TypeEtatTraitementDiffere EtatAttenteAffichage(bool AApplicationTerminee, const TVivante& AVivante,
                                               const bool& AEnConstruction) {
    // The life flag is tested before AEnConstruction is read, because that reference leads into
    // the window and must not be followed once the window is gone.
    if (AApplicationTerminee || !*AVivante) return etdAbandonner;
    if (AEnConstruction) return etdAttendre;
    if (TSingletonGestionSaisies::EstEnSaisie() &&
        !TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return etdAttendre;
    // Asked again after the attempt to leave: as long as an entry is still active the treatment
    // stays in the queue, whatever the attempt answered.
    if (TSingletonGestionSaisies::EstEnSaisie()) return etdAttendre;
    return etdExecuter;
}

// Shows the page chosen in the tabs, later than the click. FObjet is held by reference count, so
// the page object lasts until the treatment runs; the window is a plain pointer and is used only
// while FVivante says it exists.
class TTraitementDiffereChangementAffichage : public TTraitementDiffereAbonneEntiteAdministrable {
public:
    TTraitementDiffereChangementAffichage(TEntiteAdministrable* AEntite, TObjetAffichage* AObjet,
                                          TFormePrincipaleAdminServeur* AFenetre, TVivante AVivante,
                                          const bool* AEnConstruction)
        : TTraitementDiffereAbonneEntiteAdministrable(AEntite),
          FObjet(AObjet),
          FFenetre(AFenetre),
          FVivante(std::move(AVivante)),
          FEnConstruction(AEnConstruction) {}
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override {
        const TypeEtatTraitementDiffere etat =
            TTraitementDiffereAbonneEntiteAdministrable::GetEtat(AApplicationTerminee);
        if (etat != etdExecuter) return etat;
        return EtatAttenteAffichage(AApplicationTerminee, FVivante, *FEnConstruction);
    }

protected:
    void ExecuterSurEntite(TEntiteAdministrable& AEntite) override {
        // The user may have moved to another server since the click. The page belongs to the
        // former one and is then dropped.
        if (!*FVivante || FFenetre->EntiteAffichee() != &AEntite) return;
        FFenetre->AfficherObjetAffichage(AEntite.EstAccessible() ? FObjet.get() : nullptr);
    }

private:
    RefPtr<TObjetAffichage> FObjet;
    TFormePrincipaleAdminServeur* FFenetre;
    TVivante FVivante;
    const bool* FEnConstruction;
};

// Refreshes the window for a server that has become inaccessible. The waiting is left to the base
// class; this one adds the reasons to give up: the end of the application, the end of the window,
// the end of the server.
class TTraitementDifferePassageALEtatEteint
    : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
public:
    TTraitementDifferePassageALEtatEteint(TGestionServeurAdministreSignale* AServeur,
                                          TFormePrincipaleAdminServeur* AFenetre, TVivante AVivante,
                                          THandleFenetre AHandle)
        : TTraitementDiffereApresSortieSaisieEtFermetureFiches(AHandle),
          FGarde(AServeur->GetGarde()),
          FFenetre(AFenetre),
          FVivante(std::move(AVivante)) {}
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override {
        if (AApplicationTerminee || !*FVivante || FGarde.expired()) return etdAbandonner;
        return TTraitementDiffereApresSortieSaisieEtFermetureFiches::GetEtat(AApplicationTerminee);
    }
    void Executer() override {
        // lock() keeps the server alive during the update. Nothing happens if it is no longer the
        // displayed one, since MettreAJourEtatEntite compares.
        const auto entite = FGarde.lock();
        if (entite && *FVivante) FFenetre->MettreAJourEtatEntite(entite.get());
    }

private:
    GardeEntiteAdministrable FGarde;
    TFormePrincipaleAdminServeur* FFenetre;
    TVivante FVivante;
};

// Switches the window to another server. It does not call the window but broadcasts through the
// registry, so the window hears of the change by the same notice as the other subscribers.
class TTraitementDiffereChangementServeurAdministre : public TTraitementDiffere {
public:
    TTraitementDiffereChangementServeurAdministre(TGestionServeurAdministreSignale* AServeur,
                                                  TFormePrincipaleAdminServeur* AFenetre,
                                                  RefPtr<IGestionServeursAdministres> ARegistre,
                                                  RefPtr<IGestionTraitementDiffere> ATraitements,
                                                  TVivante AVivante, const bool* AEnConstruction)
        : FGarde(AServeur->GetGarde()),
          FServeur(AServeur),
          FFenetre(AFenetre),
          FRegistre(std::move(ARegistre)),
          FTraitements(std::move(ATraitements)),
          FVivante(std::move(AVivante)),
          FEnConstruction(AEnConstruction) {}
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override {
        // Tested first: FServeur is a plain pointer and means nothing once the guard has expired.
        if (FGarde.expired()) return etdAbandonner;
        return EtatAttenteAffichage(AApplicationTerminee, FVivante, *FEnConstruction);
    }
    void Executer() override {
        if (FGarde.expired() || !*FVivante) return;
        // A server the registry no longer holds is not shown.
        const auto serveurs = FRegistre->GetServeurs();
        if (std::find(serveurs.begin(), serveurs.end(), FServeur) == serveurs.end()) return;
        // Read before the broadcast, because the window is itself a subscriber and changes its
        // displayed entity during it. Read later, the former entity would already be replaced by
        // the new one for the subscribers still to be told.
        TEntiteAdministrable* affichee = FFenetre->EntiteAffichee();
        FRegistre->GetAbonnes()->Diffuser([&](IAbonneGestionServeursAdministres& AAbonne) {
            AAbonne.SurChangementServeurActif(affichee, FServeur, false);
        });
        // A subscriber may have caused the server to be freed, hence the second look at the guard.
        // The broadcast passed false for unlocking, so unlocking comes as a separate treatment
        // once the switch is over.
        if (!FGarde.expired())
            FTraitements->AjouterTraitement(
                Creer<TTraitementDiffereDeverrouillerGestionServeurAdministre>(FServeur), true);
    }

private:
    GardeEntiteAdministrable FGarde;
    TGestionServeurAdministreSignale* FServeur;
    TFormePrincipaleAdminServeur* FFenetre;
    RefPtr<IGestionServeursAdministres> FRegistre;
    RefPtr<IGestionTraitementDiffere> FTraitements;
    TVivante FVivante;
    const bool* FEnConstruction;
};

// Keeps the identifier of the server and not a pointer, so a server removed before the treatment
// runs leaves nothing dangling here. The bar belongs to the window and is covered by the life
// flag.
class TTraitementDiffereActualisationBarre : public TTraitementDiffere {
public:
    TTraitementDiffereActualisationBarre(String AIdentifiant, TBarreServeursAdministrables* ABarre,
                                         TVivante AVivante)
        : TTraitementDiffere(kIdTraitementDiffActualisationBarre),
          FIdentifiant(std::move(AIdentifiant)),
          FBarre(ABarre),
          FVivante(std::move(AVivante)) {}
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override {
        return AApplicationTerminee || !*FVivante ? etdAbandonner : etdExecuter;
    }
    void Executer() override {
        if (*FVivante) FBarre->ActualiserServeur(FIdentifiant);
    }

private:
    String FIdentifiant;
    TBarreServeursAdministrables* FBarre;
    TVivante FVivante;
};

TGestionServeurAdministreSignale* CommeServeur(TEntiteAdministrable* AEntite) {
    return dynamic_cast<TGestionServeurAdministreSignale*>(AEntite);
}

// The application's instance control, when it registered one: through it a
// second console brings this window to the front.
RefPtr<IGestionInstancesApplication> InstancesInscrites() {
    RefPtr<IGestionInstancesApplication> instances;
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(instances);
    return instances;
}

// Climbs from each block under the mouse to its ancestors, so text nested deep inside a marked
// block still finds it. The first match wins.
const THtmlContent* BlocErreurConnexion(const std::vector<THtmlContent*>& ABlocs) {
    for (const THtmlContent* bloc : ABlocs)
        for (const THtmlContent* n = bloc; n; n = n->FParent)
            if (n->FId == kIdErreurConnexion) return n;
    return nullptr;
}

}  // namespace

// The window's subscriptions: the registry, the displayed server, the
// instanciator entity and the refresh service hold this object, not the
// window, and it stops forwarding once the window is gone.
class TFormePrincipaleAdminServeur::TAbonnes
    : public Implements<TObjetInterfacable, IAbonneGestionServeursAdministres,
                        IAbonneGestionServeurAdministre, IAbonneDemandeActionSurEntiteAdministrable,
                        IActualisable> {
public:
    // Holds the window without owning it. Detacher clears the pointer, after which the forwards
    // below do nothing, even if a publisher still holds this object.
    explicit TAbonnes(TFormePrincipaleAdminServeur* AFenetre) : FFenetre(AFenetre) {}
    void Detacher() { FFenetre = nullptr; }

    void SurAjoutServeur(TGestionServeurAdministreSignale* AGestion) override {
        if (FFenetre) FFenetre->SurAjoutServeur(AGestion);
    }
    void SurSuppressionServeur(TGestionServeurAdministreSignale* AGestion) override {
        if (FFenetre) FFenetre->SurSuppressionServeur(AGestion);
    }
    void SurChangementServeurActif(TEntiteAdministrable* AAncienne, TEntiteAdministrable* ANouvelle,
                                   bool ADeverrouiller) override {
        if (FFenetre) FFenetre->SurChangementServeurActif(AAncienne, ANouvelle, ADeverrouiller);
    }
    void SurSignalement(const RefPtr<IGestionServeurAdministre>&) override {}
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        if (FFenetre)
            FFenetre->SurChangementEtat(
                dynamic_cast<TGestionServeurAdministreSignale*>(AServeur.get()));
    }
    void SurModificationLibelles(const RefPtr<IGestionServeurAdministre>& AServeur) override {
        if (FFenetre)
            FFenetre->SurModificationLibelles(
                dynamic_cast<TGestionServeurAdministreSignale*>(AServeur.get()));
    }
    void BasculerVers(const String& AIdentifiant) override {
        if (FFenetre) FFenetre->BasculerVers(AIdentifiant);
    }
    void Actualiser(const String& AIdentifiant) override {
        if (FFenetre) FFenetre->Actualiser(AIdentifiant);
    }
    void Actualiser() override {
        if (FFenetre) FFenetre->ActualiserTout();
    }
    // Not part of an interface: the lock calls it through a method pointer, which is why the
    // window's constructor and destructor name it explicitly.
    void SurChangementVerrouillage(bool AVerrouille) {
        if (FFenetre) FFenetre->SurChangementVerrouillage(AVerrouille);
    }

private:
    TFormePrincipaleAdminServeur* FFenetre;
};

void TFormePrincipaleAdminServeur::DefinirParametresCreation(
    const TypeParametresCreationFormePrincipale* AParametres) {
    // Nil puts empty parameters back, and a window constructed after that throws for lack of
    // services.
    GParametresCreation = AParametres ? *AParametres : TypeParametresCreationFormePrincipale{};
}

TFormePrincipaleAdminServeur::TFormePrincipaleAdminServeur(TComponent* AOwner, bool AAdministrateur)
    : TVXFenetrePrincipaleCommune(AOwner, InstancesInscrites()),
      FServices(GParametresCreation),
      FAbonnes(Creer<TAbonnes>(this)) {
    // These four services are used below without a test for nil, so the window refuses to start
    // without them. GestionSkin and ListeServeursADistance may be absent and are tested where they
    // are used.
    if (!FServices.GestionServeurs || !FServices.Verrouillage || !FServices.TraitementDiffere ||
        !FServices.InformationApplication)
        throw Exception(u"TFormePrincipaleAdminServeur : paramètres de création absents");
    Position = poScreenCenter;
    SetCaption(FServices.InformationApplication->GetLibelleVersion(4, 2));
    // The order matters: CreerMenus fills the toolbar that CreerDisposition makes, and the
    // subscriptions further down may call methods that use the panels.
    CreerDisposition();
    CreerMenus(AAdministrateur);
    CreerIconeNotification();
    InscrireServiceRepos();

    // The destructor must give the same method and the same object to take this subscription back.
    FServices.Verrouillage->GetAbonnesVerrouillage()->Abonner(
        TypePtrMethode<void(bool)>::De<&TAbonnes::SurChangementVerrouillage>(FAbonnes.get()));
    // No entity is shown yet, so there is nothing to lock. MettreAJourEtatEntite shows the button
    // when the displayed entity allows it.
    FBtnVerrou->SetVisible(false);

    FServiceActualisation = Creer<TServiceVelmontActualisation>(kPeriodeActualisationFenetre);
    FServiceActualisation->SetActif(true);
    FServiceActualisation->AjouterActualisable(static_cast<IActualisable*>(FAbonnes.get()), false);

    FServices.GestionServeurs->GetAbonnes()->Abonner(
        RefPtr<IAbonneGestionServeursAdministres>(FAbonnes.get()));

    FGestionMenuConfiguration = std::make_unique<TGestionMenuConfigurationAdminServeur>(
        nullptr, nullptr, FServices.SessionsHttp, FServices.Attente);
    FGestionMenuConfiguration->SetMenuRacine(FCmdConfiguration.get());
    FServices.Verrouillage->ConfigurerBoutonVerrouillage(FBtnVerrou);
    FBtnVerrou->SetVisible(false);
}

// The life flag goes false first: treatments still queued hold it too and give up instead of using
// the window. The subscriptions are taken back next, and TAbonnes is detached after them for a
// publisher that might still hold it.
TFormePrincipaleAdminServeur::~TFormePrincipaleAdminServeur() {
    *FVivante = false;
    if (FEntiteAbonnee) {
        FEntiteAbonnee->AbonnesDemandeAction().Desabonner(
            static_cast<IAbonneDemandeActionSurEntiteAdministrable*>(FAbonnes.get()));
        FEntiteAbonnee = nullptr;
    }
    if (FServiceActualisation) {
        FServiceActualisation->EnleverActualisable(static_cast<IActualisable*>(FAbonnes.get()),
                                                   false);
        FServiceActualisation->Liberer();
        FServiceActualisation = nullptr;
    }
    FServices.Verrouillage->GetAbonnesVerrouillage()->Desabonner(
        TypePtrMethode<void(bool)>::De<&TAbonnes::SurChangementVerrouillage>(FAbonnes.get()));
    SurChangementServeurActif(FEntiteAffichee, nullptr, false);
    FServices.GestionServeurs->GetAbonnes()->Desabonner(
        RefPtr<IAbonneGestionServeursAdministres>(FAbonnes.get()));
    FAbonnes->Detacher();
    if (FGestionMenuConfiguration) FGestionMenuConfiguration->SetMenuRacine(nullptr);
    FGestionMenuConfiguration.reset();
}

// Makes the fixed controls once; the parts that change with the entity or the presentation (header
// frame, page, assistance button) are made elsewhere and put into these panels.
void TFormePrincipaleAdminServeur::CreerDisposition() {
    SetColor(VXJeuxCouleurs::CouleurFond());
    SetBounds(0, 0, 1110, 750);

    FPanelListeServeurs = new TVXSkinPanel(this);
    FPanelListeServeurs->SetParent(this);
    FPanelListeServeurs->SetWidth(kLargeurBarreServeurs);
    FPanelListeServeurs->SetAlign(alLeft);
    FPanelListeServeurs->SetColor(clGrayText);

    FPanelServeurActif = new TVXSkinPanel(this);
    FPanelServeurActif->SetParent(this);
    FPanelServeurActif->SetAlign(alClient);

    FPanelBandeauServeur = new TVXSkinPanel(this);
    FPanelBandeauServeur->SetParent(FPanelServeurActif);
    FPanelBandeauServeur->SetHeight(kHauteurBandeau);
    FPanelBandeauServeur->SetAlign(alTop);

    // The strip of the menus, with the lock, assistance and flag on its
    // right.
    auto* bande = new TVXSkinPanel(this);
    bande->SetParent(FPanelServeurActif);
    bande->SetHeight(kHauteurBarreMenus);
    bande->SetAlign(alTop);
    // Both panels are aligned to the top, so their Top values order them: at 64 the strip falls
    // under the header and not above it.
    bande->SetTop(FPanelBandeauServeur->Height());
    FMainToolBar = new TToolBar(this);
    FMainToolBar->SetParent(bande);
    FMainToolBar->SetAlign(alClient);
    FPanelBoutons = new TVXSkinPanel(this);
    FPanelBoutons->SetParent(bande);
    FPanelBoutons->SetWidth(80);
    FPanelBoutons->SetAlign(alRight);
    FBtnVerrou = new TVXFlatBoutonImage(this);
    FBtnVerrou->SetParent(FPanelBoutons);
    FBtnVerrou->SetBounds(4, 2, 24, 24);
    // One button, two directions. When locked, the displayed entity checks the authentication and
    // the button is redrawn here whatever the answer; when not locked, locking is asked and the
    // window reacts through SurChangementVerrouillage.
    FBtnVerrou->OnClick = [this](TControl*) {
        if (FServices.Verrouillage->EstVerrouille()) {
            if (FEntiteAffichee) FEntiteAffichee->VerifierAuthentification();
            MettreAJourBoutonVerrou();
        } else {
            FServices.Verrouillage->Verrouiller(true);
        }
    };
    FImageDrapeau = new TImageLogo(this);
    FImageDrapeau->SetParent(FPanelBoutons);
    FImageDrapeau->SetBounds(32, 4, 30, 20);
    FImageDrapeau->SetVisible(false);

    FImageBandeau = new TImageLogo(this);
    FImageBandeau->SetParent(FPanelBandeauServeur);
    FImageBandeau->SetBounds(4, 0, kHauteurBandeau, kHauteurBandeau);
    FImageBandeau->SetAlign(alLeft);
    FImageBandeau->SetCenter(true);

    FPanelPilotageServeur = new TVXSkinPanel(this);
    FPanelPilotageServeur->SetParent(FPanelServeurActif);
    FPanelPilotageServeur->SetAlign(alClient);

    FPanelBarreNavigation = new TVXSkinPanel(this);
    FPanelBarreNavigation->SetParent(FPanelPilotageServeur);
    FPanelBarreNavigation->SetWidth(kLargeurOnglets);
    FPanelBarreNavigation->SetAlign(alLeft);
    FImageProduit = new TImageLogo(this);
    FImageProduit->SetParent(FPanelBarreNavigation);
    FImageProduit->SetAlign(alBottom);
    FImageProduit->SetHeight(0);
    FImageProduit->SetCenter(true);

    FControleAffichage = new TVXControleCollectionAffichageAS(this);
    FControleAffichage->SetParent(FPanelBarreNavigation);
    FControleAffichage->SetAlignWithMargins(true);
    FControleAffichage->SetMargins({12, 0, 0, 0});
    FControleAffichage->SetAlign(alClient);
    // The page is not built inside the click. The treatment goes into the queue and waits for an
    // active entry to be left and for a page under construction to be finished.
    FControleAffichage->OnChangementAffichage = [this](TControl*, TObjetAffichage* AObjet) {
        if (!FEntiteAffichee || !AObjet) return;
        FServices.TraitementDiffere->AjouterTraitement(
            Creer<TTraitementDiffereChangementAffichage>(FEntiteAffichee, AObjet, this, FVivante,
                                                         &FEnConstructionAffichage),
            true);
    };

    FScrollBoxContainer = new TVXScrollBox(this);
    FScrollBoxContainer->SetParent(FPanelPilotageServeur);
    FScrollBoxContainer->SetAlignWithMargins(true);
    FScrollBoxContainer->SetAlign(alClient);
    // Keeps the panel at least as large as the page's own size, so that the box can scroll. For a
    // page 800 wide, an area of 600 keeps the panel at 800, while an area of 1000 stretches it to
    // 1000. Under the lock image the panel fills the box by alignment, so its bounds are left
    // alone.
    FScrollBoxContainer->OnResize = [this](TControl*) {
        if (!FSkinPanelArrondi || FImageVerrouillage->Visible()) return;
        FSkinPanelArrondi->SetBounds(0, 0,
                                     std::max(FLargeurFrame, FScrollBoxContainer->ClientWidth()),
                                     std::max(FHauteurFrame, FScrollBoxContainer->ClientHeight()));
    };
    FSkinPanelArrondi = new TVXSkinPanel(this);
    FSkinPanelArrondi->SetParent(FScrollBoxContainer);
    FSkinPanelArrondi->SetBounds(0, 0, 200, 200);

    FLabelErreur = new TVXLabel(this);
    FLabelErreur->SetParent(FSkinPanelArrondi);
    FLabelErreur->SetBounds(16, 16, 600, 48);
    FLabelErreur->SetWordWrap(true);
    FLabelErreur->Font().SetStyle(TFontStyles{fsBold});
    FLabelErreur->SetCaption(
        Format(ChargerChaineRessource(FormePrincipaleAdminServeur_RS_ProblemeInstallation_S),
               {FServices.InformationApplication->GetNomProduit()}));
    FLabelErreur->SetVisible(false);

    FVXHtmlViewer = new TVXHTMLViewer(this);
    FVXHtmlViewer->SetParent(FSkinPanelArrondi);
    FVXHtmlViewer->SetVisible(false);
    FVXHtmlViewer->OnBeforeBrowse = [this](TVXCustomHTMLViewer*, THtmlContent* AContenu,
                                           bool& AExecuter) {
        // The link names the server: it opens the connection dialog, the
        // viewer never follows it.
        AExecuter = false;
        // The click may land on text nested inside the link, so the search climbs to the first
        // ancestor with a URL. Its value is taken as the identifier of a server, not as an
        // address.
        for (const THtmlContent* n = AContenu; n; n = n->FParent)
            if (!n->FURL.empty()) {
                OuvrirConnexionDepuisPageErreur(n->FURL);
                return;
            }
    };
    FVXHtmlViewer->OnHint = [this](TVXCustomHTMLViewer*, const std::vector<THtmlContent*>& ABlocs,
                                   String& AHint) {
        if (const THtmlContent* bloc = BlocErreurConnexion(ABlocs))
            AHint = BulleErreurConnexion(bloc->GetTitle());
    };

    FImageVerrouillage = new TImageLogo(this);
    FImageVerrouillage->SetParent(FSkinPanelArrondi);
    FImageVerrouillage->SetAlign(alClient);
    FImageVerrouillage->SetStretch(true);
    FImageVerrouillage->SetVisible(false);
    FBoutonDemarrer = new TVXFlatBoutonImage(this);
    FBoutonDemarrer->SetParent(FSkinPanelArrondi);
    FBoutonDemarrer->SetVisible(false);

    // Only created here. Its contents come in DoShow, once the window is scaled and the height of
    // the toolbar is in screen pixels.
    FBarre = new TBarreServeursAdministrables(this);
    FBarre->SetParent(FPanelListeServeurs);
    FBarre->SetAlign(alClient);
    // The tiles at rest take the bar's colour and write on it in white: the
    // bar must show the column's dark grey, not a control's light face.
    FBarre->SetParentColor(true);
}

void TFormePrincipaleAdminServeur::CreerMenus(bool AAdministrateur) {
    FMainMenu = Creer<TMenuItem>();
    FCmdFichier = NouvelElementMenu(ChargerChaineRessource(FormePrincipaleAdminServeur_RS_Fichier),
                                    {}, u"CmdFichier");
    FN3 = NouvelElementMenu(u"-", {}, u"N3");
    FAjouterunserveur = NouvelElementMenu(u"", {}, u"Ajouterunserveur");
    FAjouterunserveur->OnClick = [this](TMenuItem*) {
        FServices.GestionServeurs->AjouterServeurLocal(u"");
    };
    if (!AAdministrateur) {
        // The item's picture comes from its menu's images.
        const int cote = VXDPI::HauteurCocheMenu();
        // The image list passes to the File menu, which then owns it, and the item refers to it by
        // rank. If the image could not be added the rank is negative: the list is dropped and the
        // item stays without picture.
        auto images = std::make_unique<TImageList>(cote, cote);
        const int rang = images->AjouterImage(ImageBouclierElevation());
        if (rang >= 0) {
            FCmdFichier->PossederImages(std::move(images));
            FRangImageBouclier = rang;
            FAjouterunserveur->ImageIndex = rang;
        }
    }
    FCmdFichier->Add(FN3);
    FCmdFichier->Add(FAjouterunserveur);
    FCmdFichier->Add(NouvelElementMenu(u"-", {}, u"N2"));
    FCmdFichier->Add(NouvelElementMenu(
        ChargerChaineRessource(FormePrincipaleAdminServeur_RS_Quitter),
        [this](TMenuItem*) { Close(); }, u"CmdQuitter"));
    FCmdConfiguration =
        NouvelElementMenu(ChargerChaineRessource(FormePrincipaleAdminServeur_RS_Configuration), {},
                          u"CmdConfiguration");
    FMenuVelmont1 = NouvelElementMenu(u"Velmont", {}, u"MenuVelmont1");
    FMainMenu->Add(FCmdFichier);
    FMainMenu->Add(FCmdConfiguration);
    FMainMenu->Add(FMenuVelmont1);

    std::vector<RefPtr<TActionMenuVelmont>> actions;
    FCmdOptionsdebug = Creer<TActionMenuVelmont>(u"Options debug AdminServeur");
    FCmdOptionsdebug->OnExecute = [this](TObject*) { OuvrirOptionsDebug(); };
    actions.push_back(FCmdOptionsdebug);
    FCmdOptionsDebugServeur = Creer<TActionMenuVelmont>(u"Options debug Serveur");
    FCmdOptionsDebugServeur->OnExecute = [this](TObject*) { EditerOptionsDynamiquesServeur(); };
    actions.push_back(FCmdOptionsDebugServeur);
    FExplorerOptionsdebugServeur = Creer<TActionMenuVelmont>(u"Explorer Options debug Serveur");
    FExplorerOptionsdebugServeur->OnExecute = [this](TObject*) { ExplorerOptionsDebugServeur(); };
    actions.push_back(FExplorerOptionsdebugServeur);
    auto exception = Creer<TActionMenuVelmont>(u"Déclencher une exception");
    exception->OnExecute = [](TObject*) {
        throw Exception(FormePrincipaleAdminServeur_RS_ExceptionTest);
    };
    actions.push_back(RefPtr<TActionMenuVelmont>(exception));
    FCmdDeclenchementExceptionServeur =
        Creer<TActionMenuVelmont>(u"Déclencher une exception sur le service");
    FCmdDeclenchementExceptionServeur->OnUpdate = [this](TAction* AAction) {
        AAction->SetEnabled(FEntiteAffichee != nullptr);
    };
    FCmdDeclenchementExceptionServeur->OnExecute = [this](TObject*) {
        DeclencherExceptionServeur();
    };
    actions.push_back(FCmdDeclenchementExceptionServeur);
    FMenuVelmont1->Visible = TMenuVelmont::Configurer(
        FMenuVelmont1.get(), FServices.InformationApplication.get(), actions);

    // Works on the main menu for the rest of the window's life: SurChangementServeurActif adds the
    // menus an entity brings and SortirEntite takes them away.
    FMenusDeclares = std::make_unique<TMenusDeclares>(FMainMenu.get());

    // The strip shows the top-level menus as buttons opening their items.
    for (int i = 0; i < FMainMenu->Count(); ++i) {
        TMenuItem* item = FMainMenu->Items(i);
        // Hidden menus get no button, so a button's index is its place in FItemsBarre and not in
        // the main menu. Both grow together here and must stay of equal length, as OuvrirMenu is
        // called with FItemsBarre.at(i) for button i.
        if (!item->Visible) continue;
        FMainToolBar->AjouterBouton(item->Caption);
        FItemsBarre.push_back(item);
    }
    FMainToolBar->OnMouseDown = [this](TControl*, TMouseButton AButton, TShiftState, int X, int Y) {
        if (AButton != mbLeft) return;
        TToolButton* bouton = FMainToolBar->BoutonEn(X, Y);
        for (int i = 0; bouton && i < FMainToolBar->ButtonCount(); ++i)
            if (FMainToolBar->Buttons(i) == bouton) OuvrirMenu(FItemsBarre.at(i), i);
    };
}

void TFormePrincipaleAdminServeur::CreerIconeNotification() {
    FPopupMenuTrayIcon = Creer<TPopupMenu>();
    FPopupMenuTrayIcon->Items().Add(NouvelElementMenu(
        ChargerChaineRessource(FormePrincipaleAdminServeur_RS_Ouvrir),
        [this](TMenuItem*) { RestaurerDepuisZoneNotification(); }, u"CmdOuvrir"));
    FTrayIcon = std::make_unique<TTrayIcon>();
    FTrayIcon->Hint = FServices.InformationApplication->GetLibelleVersion(4, 2);
    FTrayIcon->PopupMenu = FPopupMenuTrayIcon.get();
    FTrayIcon->OnDblClick = [this](TTrayIcon*) { RestaurerDepuisZoneNotification(); };
}

void TFormePrincipaleAdminServeur::RestaurerDepuisZoneNotification() {
    // Hidden first, because RestaurerFenetre takes the tray route whenever the icon is visible.
    // The base method is named explicitly in the next call, as the virtual one would come back to
    // this window's own version.
    FTrayIcon->SetVisible(false);
    TVXFenetrePrincipaleCommune::RestaurerFenetre();
    AppliquerTailleMinimale();
    Show();
    BringToFront();
}

// A restore asked from elsewhere, such as by a second console, must also remove the tray icon,
// hence the detour when it is visible. FTrayIcon is tested because it does not exist until
// CreerIconeNotification has run.
void TFormePrincipaleAdminServeur::RestaurerFenetre() {
    if (FTrayIcon && FTrayIcon->Visible())
        RestaurerDepuisZoneNotification();
    else
        TVXFenetrePrincipaleCommune::RestaurerFenetre();
}

TAction* TFormePrincipaleAdminServeur::ActionExceptionServeur() const {
    return FCmdDeclenchementExceptionServeur.get();
}

TAction* TFormePrincipaleAdminServeur::ActionOptionsDebugServeur() const {
    return FCmdOptionsDebugServeur.get();
}

TAction* TFormePrincipaleAdminServeur::ActionExplorerOptionsDebugServeur() const {
    return FExplorerOptionsdebugServeur.get();
}

TAction* TFormePrincipaleAdminServeur::ActionOptionsDebug() const {
    return FCmdOptionsdebug.get();
}

TVXFicheParametrageVelmont* TFormePrincipaleAdminServeur::OuvrirOptionsDebug() {
    std::vector<std::unique_ptr<TOptionsWrapper>> registres;
    registres.push_back(std::make_unique<TOptionsWrapperAdminServeur>());
    registres.push_back(std::make_unique<TOptionsWrapperCommunProduits>());
    registres.push_back(std::make_unique<TOptionsWrapperLibrairies>());
    return OuvrirOptionsDynamiques(std::move(registres), u"Options dynamiques", true);
}

void TFormePrincipaleAdminServeur::EditerOptionsDynamiquesServeur() {
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(FEntiteAffichee);
    // The cast gives nil without entity or for one that is not such a server. Authentication is
    // asked last, so the user is not troubled for a server that cannot be reached anyway.
    if (!serveur || !serveur->EstAccessible() || !serveur->VerifierAuthentification()) return;
    if (std::shared_ptr<TGestionOptionsDynamiques> gestion =
            serveur->CreerGestionOptionsDynamiques())
        gestion->ChargerOptionsServeur();
}

bool TFormePrincipaleAdminServeur::ExplorerOptionsDebugServeur() {
    const String executable = FServices.GestionServeurs->GetCheminExecutableServeur();
    if (executable.empty()) return false;
    const std::string dossier =
        Utf16VersUtf8(CalculDossierSpecial::DossierInterneApplication(executable));
    // The opener refuses a missing path; an empty folder is what the server
    // would start from anyway.
    std::error_code erreur;
    std::filesystem::create_directories(dossier, erreur);
    if (erreur) return false;
    return plateforme::OuvrirAvecBureau(dossier);
}

void TFormePrincipaleAdminServeur::DeclencherExceptionServeur() {
    if (!FEntiteAffichee || !FEntiteAffichee->VerifierAuthentification()) return;
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(FEntiteAffichee);
    if (!serveur) return;
    try {
        RefPtr<IServiceAdministrationApplicatifServeur> administration;
        if (serveur->TryGetService(administration)) administration->GenererException();
    } catch (const std::exception&) {
        // The server reports its own exception; whatever comes back (that
        // exception, or a lost link) changes nothing in the console.
        TracerDansDebogueur(u"Exception de test du serveur %0:s : %1:s",
                            {serveur->Identifiant(), MessageDException(std::current_exception())});
    }
}

void TFormePrincipaleAdminServeur::OuvrirMenu(TMenuItem* AItem, int AIndexBouton) {
    if (!AItem) return;
    if (AItem == FCmdFichier.get()) {
        // "Ajouter un serveur" as the registry offers it.
        FAjouterunserveur->Caption = FServices.GestionServeurs->GetTitreMenuAjoutServeur();
        FAjouterunserveur->Visible = FServices.GestionServeurs->PeutAjouterServeur();
        FN3->Visible = FAjouterunserveur->Visible;
    }
    // The items go to a pop-up menu for the time it is open, then back.
    TPopupMenu menu;
    // The vector holds a reference to each item, which keeps it alive between its removal from one
    // menu and its addition to the other, and records the order for the way back.
    std::vector<RefPtr<TMenuItem>> items;
    // Takes the first item until none is left, so A, B, C arrive in the pop-up as A, B, C.
    // Stepping an index while removing would skip every second item.
    while (AItem->Count() > 0) {
        RefPtr<TMenuItem> item(AItem->Items(0));
        AItem->Remove(item.get());
        items.push_back(item);
        menu.Items().Add(item);
    }
    // Item pictures are given by index in the images of their menu, so the pop-up must use the
    // same list.
    menu.Items().SubMenuImages = AItem->SubMenuImages;
    const TToolButton* bouton = FMainToolBar->Buttons(AIndexBouton);
    const TPoint point = FMainToolBar->ClientToScreen({bouton->Left(), FMainToolBar->Height()});
    // Back under their menu however the pop-up ends, unless the window
    // went meanwhile.
    struct TRetour {
        // Works by its destructor, so it also runs if the pop-up throws. It is declared after
        // items and menu and is therefore destroyed before them, while both still exist.
        std::vector<RefPtr<TMenuItem>>& Items;
        TPopupMenu& Menu;
        TMenuItem* Pere;
        TVivante Vivante;
        ~TRetour() {
            // A command of the menu can close the window. The parent item then goes with it, so
            // the items are not put back; the flag is shared and can still be read.
            if (!*Vivante) return;
            for (const auto& item : Items) {
                Menu.Items().Remove(item.get());
                Pere->Add(item);
            }
        }
    } retour{items, menu, AItem, FVivante};
    menu.Popup(point.X, point.Y);
}

void TFormePrincipaleAdminServeur::Initialiser(
    bool AADistance, const TypePersonnalisationAffichage& AAffichage,
    RefPtr<IInstanciateurFrameAdminServeur> AInstanciateurBandeauServeurs,
    RefPtr<IInstanciateurFrameAdminServeur> AInstanciateurBandeauPremiereEntite) {
    FADistance = AADistance;
    FJeuxCouleurs = AAffichage.JeuxCouleursAffichage;
    FCouleurFond = AAffichage.CouleurFond;
    FInstanciateurBandeauServeurs = std::move(AInstanciateurBandeauServeurs);
    FInstanciateurBandeauPremiereEntite = std::move(AInstanciateurBandeauPremiereEntite);
    FOcculterModificationLibelles = AAffichage.OcculterModificationLibelles;
    FLogoEnteteFicheAssistance = AAffichage.LogoEnteteFicheAssistance;
    FIdentifiantMFicheDemarrer = AAffichage.IdentifiantMFicheDemarrer;
    FTailleMinimale.MinWidth = AAffichage.MinWidth;
    FTailleMinimale.MinHeight = AAffichage.MinHeight;
    if (TEntiteAdministrable* instanciateur = FServices.GestionServeurs->GetEntiteInstanciateur()) {
        instanciateur->AbonnesDemandeAction().Abonner(
            static_cast<IAbonneDemandeActionSurEntiteAdministrable*>(FAbonnes.get()));
        // Remembered so that the destructor takes the subscription back from this same entity,
        // without asking the registry again.
        FEntiteAbonnee = instanciateur;
    }
    FCmdOptionsDebugServeur->SetVisible(!FADistance);
    FExplorerOptionsdebugServeur->SetVisible(!FADistance);
    // At a distance the options stay empty; locally they are those of the application, to which
    // the services entry is added.
    FOptionsConfigAdminWindows = TypeAffichagesConfigAdminWindows{};
    if (!FADistance) {
        FOptionsConfigAdminWindows = AAffichage.OptionsAdminConfigSuppl;
        FOptionsConfigAdminWindows.Inclure(cawServices);
    }
    FPanelPilotageServeur->SetColor(FCouleurFond);
    FImageVerrouillage->Charger(AAffichage.NomImageVerrouillage);
    FImageVerrouillage->SetStretch(AAffichage.StrechImageVerrouillage);
    if (!AAffichage.NomImageBoutonDemarrer.empty() &&
        !AAffichage.IdentifiantMFicheDemarrer.empty()) {
        FBoutonDemarrer->SetAnchors(akRight | akBottom);
    } else {
        FBoutonDemarrer->SetVisible(false);
    }
    if (FImageProduit->Charger(AAffichage.NomImageProduit))
        FImageProduit->SetHeight(FImageProduit->Picture()->Height());
    // The minimum size is in pixels of the screen: it applies once the form
    // has been scaled to it, when it shows.
    // Hidden and without provider until an entity offers one.
    delete FBtnAssistance;
    // A second Initialiser replaces the button, the former having just been deleted; deleting nil
    // at the first call has no effect.
    FBtnAssistance = new TBoutonAssistance(FPanelBoutons, FJeuxCouleurs, nullptr);
    FBtnAssistance->SetTop(2);
    FBtnAssistance->SetVisible(false);
    DisposerPanelBoutons();
    if (Showing()) AppliquerTailleMinimale();
}

void TFormePrincipaleAdminServeur::DoShow() {
    // The window scales to the screen's resolution when it is made: the
    // bar and the minimum size below are then in the screen's pixels.
    HandleNeeded();
    FBarre->Initialiser(FJeuxCouleurs, FCouleurFond, FServices.GestionServeurs,
                        FServices.TraitementDiffere, FOcculterModificationLibelles,
                        FMainToolBar->Height());
    MettreAJourVisibiliteBarre(false);
    FControleAffichage->SetJeuxCouleurs(FJeuxCouleurs);
    FSkinPanelArrondi->SetBounds(0, 0, FScrollBoxContainer->ClientWidth(),
                                 FScrollBoxContainer->ClientHeight());
    TVXFenetrePrincipaleCommune::DoShow();
    AppliquerTailleMinimale();
}

bool TFormePrincipaleAdminServeur::CloseQuery() {
    // An in-place entry that cannot be left keeps the window open.
    if (TSingletonGestionSaisies::EstEnSaisie() &&
        !TSingletonGestionSaisies::SortirSiEnSaisie(false))
        return false;
    return TVXFenetrePrincipaleCommune::CloseQuery();
}

void TFormePrincipaleAdminServeur::Resize() {
    TVXFenetrePrincipaleCommune::Resize();
    if (FScrollBoxContainer && FScrollBoxContainer->OnResize)
        FScrollBoxContainer->OnResize(FScrollBoxContainer);
}

void TFormePrincipaleAdminServeur::TraitementPeriodique() {
    if (!FEntiteAffichee || !FControleAffichage->Collection()) return;
    std::uint8_t changements = 0;
    // Update reports in changements what differs; the tabs are redrawn only for a value other than
    // 0, so a quiet period costs no redraw.
    FControleAffichage->Collection()->Update(FEntiteAffichee, changements);
    if (changements != 0) FControleAffichage->Actualiser(true);
}

// Each direction is handled in the same three steps. The old constraint is lifted, the window is
// enlarged if it is below the minimum, and the size it really has becomes the new constraint. With
// a minimum of 700, a window 600 high grows to 700 and is then held at 700 or more. A minimum of 0
// leaves that direction without change.
void TFormePrincipaleAdminServeur::AppliquerTailleMinimale() {
    TSizeConstraints contraintes = Constraints();
    if (FTailleMinimale.MinHeight > 0) {
        contraintes.MinHeight = 0;
        SetConstraints(contraintes);
        SetHeight(std::max(Height(), FTailleMinimale.MinHeight));
        contraintes.MinHeight = Height();
    }
    if (FTailleMinimale.MinWidth > 0) {
        contraintes.MinWidth = 0;
        SetConstraints(contraintes);
        SetWidth(std::max(Width(), FTailleMinimale.MinWidth));
        contraintes.MinWidth = Width();
    }
    SetConstraints(contraintes);
}

void TFormePrincipaleAdminServeur::MettreAJourVisibiliteBarre(bool ASuppressionEnCours) {
    // The registry announces a removal while the server is still in its list, so that one is taken
    // off the count: with two servers, removing one gives 2 - 1 = 1.
    const int nombre = static_cast<int>(FServices.GestionServeurs->GetServeurs().size()) -
                       (ASuppressionEnCours ? 1 : 0);
    // The bar is shown for a choice between servers, for an instanciator entity even without
    // servers, or when the option forces it.
    const bool visible = OptionsAdminServeur().ForcerVisibiliteBarre ||
                         FServices.GestionServeurs->GetEntiteInstanciateur() != nullptr ||
                         nombre > 1;
    // Without this exit a second call with the same result would widen or narrow the window again.
    if (visible == FPanelListeServeurs->Visible()) return;
    FPanelListeServeurs->SetVisible(visible);
    // The window changes by the width of the bar, so the server's area keeps its own: showing a
    // bar 140 wide takes a client area of 1110 to 1250. A window with a minimum width keeps its
    // size, and the area gives up or gains the room.
    if (FTailleMinimale.MinWidth <= 0) {
        const int largeur = FPanelListeServeurs->Width();
        SetClientSize(ClientWidth() + (visible ? largeur : -largeur), ClientHeight());
    }
}

void TFormePrincipaleAdminServeur::SurAjoutServeur(TGestionServeurAdministreSignale*) {
    MettreAJourVisibiliteBarre(false);
}

void TFormePrincipaleAdminServeur::SurSuppressionServeur(
    TGestionServeurAdministreSignale* AGestion) {
    SetCaption(FServices.InformationApplication->GetLibelleVersion(4, 2));
    MettreAJourVisibiliteBarre(true);
    // The window lets go of the server while the object still exists, since SortirEntite calls
    // methods on it.
    if (AGestion && AGestion == FEntiteAffichee)
        SurChangementServeurActif(FEntiteAffichee, nullptr, false);
}

// Undoes what SurChangementServeurActif set up. It can be called with no entity shown: only the
// first block needs one, and the menus, header, page and tabs are cleared in either case.
void TFormePrincipaleAdminServeur::SortirEntite() {
    TEntiteAdministrable* ancienne = FEntiteAffichee;
    if (ancienne) {
        ancienne->ActiverActualisation(false);
        if (TGestionServeurAdministreSignale* serveur = CommeServeur(ancienne))
            serveur->GetAbonnesGestionServeurAdministre()->Desabonner(
                static_cast<IAbonneGestionServeurAdministre*>(FAbonnes.get()));
        ancienne->SetControleOnglets(nullptr);
        FImageBandeau->Hint.clear();
    }
    FMenusDeclares->RetirerMenus(0);
    if (FGestionMenuConfiguration) FGestionMenuConfiguration->SetMenuRacine(nullptr);
    FGestionMenuConfiguration.reset();
    if (FFrameBandeau) {
        delete FFrameBandeau;
        FFrameBandeau = nullptr;
    }
    if (FBtnAssistance) {
        // The provider was obtained along with the header frame of this entity, so the button must
        // not keep it for the next.
        FBtnAssistance->SetFournisseur(nullptr);
        FBtnAssistance->SetVisible(false);
    }
    LibererFrameAffichee();
    // The tabs let go of the collection after the page is freed; with none, TraitementPeriodique
    // does nothing.
    FControleAffichage->AffecterCollection(nullptr);
    FEntiteAffichee = nullptr;
}

// The former entity is not taken from the parameter: SortirEntite works from FEntiteAffichee. With
// ANouvelle nil the window is simply emptied, which is how a removal and the destructor use it.
void TFormePrincipaleAdminServeur::SurChangementServeurActif(TEntiteAdministrable* /*AAncienne*/,
                                                             TEntiteAdministrable* ANouvelle,
                                                             bool ADeverrouiller) {
    SortirEntite();
    RefPtr<IInterface> assistance;
    if (ANouvelle) {
        // Set before the rest, because MettreAJourEtatEntite and MettreAJourTitre below act only
        // on the displayed entity.
        FEntiteAffichee = ANouvelle;
        FImageBandeau->Charger(ANouvelle->IconeGrande());
        FGestionMenuConfiguration = std::make_unique<TGestionMenuConfigurationAdminServeur>(
            nullptr, RefPtr<TEntiteAdministrable>(ANouvelle), FServices.SessionsHttp,
            FServices.Attente);
        FGestionMenuConfiguration->SetOptionsConfigAdminWindows(FOptionsConfigAdminWindows);
        FGestionMenuConfiguration->SetMenuRacine(FCmdConfiguration.get());
        FGestionMenuConfiguration->AppliquerVisibilites();

        const bool premiere = ANouvelle == FServices.GestionServeurs->GetEntiteInstanciateur();
        const RefPtr<IInstanciateurFrameAdminServeur>& fabrique =
            premiere ? FInstanciateurBandeauPremiereEntite : FInstanciateurBandeauServeurs;
        std::vector<TypeInfosMenus> menus;
        if (fabrique) {
            TVXSkinData* skin =
                FServices.GestionSkin ? FServices.GestionSkin->GetSkinData(0) : nullptr;
            // Fills menus and assistance besides returning the frame. Both stay empty without a
            // factory, and the steps below accept that.
            FFrameBandeau = fabrique->CreerFrameBandeau(
                this, FMainMenu.get(), ANouvelle, skin, FCouleurFond, FLogoEnteteFicheAssistance,
                FGestionMenuConfiguration.get(), menus, assistance);
        }
        FMenusDeclares->AjouterMenus(0, menus);
        if (FBtnAssistance) {
            RefPtr<IFournisseurActionsAssistance> fournisseur;
            if (assistance) fournisseur = Supports<IFournisseurActionsAssistance>(assistance);
            FBtnAssistance->SetFournisseur(fournisseur);
            FBtnAssistance->SetVisible(fournisseur != nullptr);
        }
        if (TGestionServeurAdministreSignale* serveur = CommeServeur(ANouvelle))
            serveur->GetAbonnesGestionServeurAdministre()->Abonner(
                static_cast<IAbonneGestionServeurAdministre*>(FAbonnes.get()), false);
        ANouvelle->SetControleOnglets(FControleAffichage);
        FImageBandeau->Hint = ANouvelle->GetLibelleComplet();
        if (FFrameBandeau) {
            // Hidden while it is attached and aligned, so its intermediate positions are not
            // drawn. The header takes the larger height: a frame of 90 gives 90, one of 40 leaves
            // 64.
            FFrameBandeau->SetVisible(false);
            FFrameBandeau->SetParent(FPanelBandeauServeur);
            FFrameBandeau->SetAlign(alClient);
            FPanelBandeauServeur->SetHeight(std::max(FFrameBandeau->Height(), kHauteurBandeau));
            FFrameBandeau->SetVisible(true);
        }
        // Actualiser comes before the state is read, and MettreAJourEtatEntite sets whether the
        // tabs are enabled, which the test further down relies on.
        ANouvelle->Actualiser();
        MettreAJourEtatEntite(ANouvelle);
        FControleAffichage->AffecterCollection(ANouvelle->CollectionAffichage());
        // With the tabs disabled the page area is filled from here: AfficherObjetAffichage then
        // shows the entity's connection error.
        if (!FControleAffichage->Enabled() && FControleAffichage->Collection())
            AfficherObjetAffichage(FControleAffichage->Collection()->ObjetAffichageCourant());
        MettreAJourBoutonVerrou();
        MettreAJourTitre();
        ANouvelle->ActiverActualisation(true);
        // Authentication comes last, on a window that is already complete, and only for an entity
        // that is reachable and asks for it. A switch through BasculerVers passes false and queues
        // the unlocking instead.
        if (ADeverrouiller && ANouvelle->EstAccessible() && ANouvelle->AuthentificationNecessaire())
            ANouvelle->VerifierAuthentification();
    }
    DisposerPanelBoutons();
}

void TFormePrincipaleAdminServeur::DisposerPanelBoutons() {
    // From the left: the lock, the assistance button, the flag, each only
    // when shown.
    const int ecart = MulDiv(4, DpiCourant(), 96);
    // droite is the right edge reached so far. At 96 DPI the lock spans 4 to 28; the assistance
    // button then starts at 32, and with the lock alone the panel is 28 + 8 = 36 wide. A hidden
    // lock counts as 0.
    int droite = FBtnVerrou->Visible() ? FBtnVerrou->Left() + FBtnVerrou->Width() : 0;
    if (FBtnAssistance && FBtnAssistance->Visible()) {
        FBtnAssistance->SetLeft(droite + ecart);
        droite = FBtnAssistance->Left() + FBtnAssistance->Width();
    }
    if (FImageDrapeau->Visible()) {
        FImageDrapeau->SetLeft(droite + ecart);
        droite = FImageDrapeau->Left() + FImageDrapeau->Width();
    }
    FPanelBoutons->SetWidth(droite + 8);
}

void TFormePrincipaleAdminServeur::MettreAJourEtatEntite(TEntiteAdministrable* AEntite) {
    // A notice may come late, for a server the window has left; it must not alter what is shown
    // now.
    if (!AEntite || AEntite != FEntiteAffichee) return;
    FControleAffichage->SetEnabled(AEntite->EstAccessible());
    // The lock image is derived from the button's visibility, so the button is set first. An
    // entity that cannot be locked does not get the image even while the console is locked.
    FBtnVerrou->SetVisible(AEntite->VerrouillagePossible());
    AfficherImageVerrouillage(!FBtnVerrou->Visible());
    TCollectionAffichage* collection = FControleAffichage->Collection();
    if (FControleAffichage->Enabled()) {
        if (collection && !collection->ObjetAffichageCourant())
            FControleAffichage->AffecterCollection(collection);
    } else if (collection) {
        AfficherObjetAffichage(collection->ObjetAffichageCourant());
    }
    DisposerPanelBoutons();
}

void TFormePrincipaleAdminServeur::LibererFrameAffichee() {
    FFrameAffichee.reset();
    // Zero sizes let the resize handler follow the visible area alone.
    FLargeurFrame = FHauteurFrame = 0;
}

// Replaces the page area according to the tabs: enabled, the page of AObjet or only its title;
// disabled, the connection error of the entity. AObjet may be nil, which leaves the area empty
// when the tabs are enabled.
void TFormePrincipaleAdminServeur::AfficherObjetAffichage(TObjetAffichage* AObjet) {
    // While this is true EtatAttenteAffichage answers wait, so a treatment considered during the
    // building of a page does not start another. The destructor of fin clears it on each way out,
    // the early return and an exception included.
    FEnConstructionAffichage = true;
    struct TFin {
        bool& Drapeau;
        ~TFin() { Drapeau = false; }
    } fin{FEnConstructionAffichage};
    LibererFrameAffichee();
    FSkinPanelArrondi->SetCaption(u"");
    FSkinPanelArrondi->SetShowCaption(false);
    if (FControleAffichage->Enabled()) {
        FVXHtmlViewer->SetVisible(false);
        if (AObjet) {
            auto* affichage = dynamic_cast<TAffichageAS*>(
                TVXControleCollectionAffichageAS::ObjetAAfficher(AObjet));
            const bool verrouillee =
                FEntiteAffichee && FEntiteAffichee->AuthentificationNecessaire();
            // Three cases give a title without page: nothing displayable, an entity that still
            // needs authentication, or a page without factory. So the contents of a page are not
            // built before authentication.
            if (!affichage || verrouillee || !affichage->Instanciateur) {
                FSkinPanelArrondi->SetCaption(affichage ? affichage->Libelle : AObjet->Libelle);
                FSkinPanelArrondi->SetShowCaption(true);
            } else {
                FSkinPanelArrondi->SetVisible(false);
                FSkinPanelArrondi->SetAlign(alNone);
                try {
                    // The unique_ptr owns the frame until it is placed, so an exception in the
                    // steps between frees it.
                    std::unique_ptr<TControl> frame = affichage->Instanciateur->CreerFrame(this);
                    if (frame) {
                        // The natural size is read before the frame is aligned, because alignment
                        // changes its width and height. The resize handler uses these values
                        // later.
                        FLargeurFrame = frame->Width();
                        FHauteurFrame = frame->Height();
                        FSkinPanelArrondi->SetBounds(
                            0, 0, std::max(FLargeurFrame, FScrollBoxContainer->ClientWidth()),
                            std::max(FHauteurFrame, FScrollBoxContainer->ClientHeight()));
                        frame->SetParent(FSkinPanelArrondi);
                        frame->SetAlign(alClient);
                        FFrameAffichee = std::move(frame);
                    }
                } catch (const std::exception&) {
                    // A page that cannot be built leaves the area empty.
                    LibererFrameAffichee();
                }
            }
        }
        // Reached after a failure too: the panel was hidden for the building and must come back.
        FSkinPanelArrondi->SetVisible(true);
        return;
    }
    FSkinPanelArrondi->SetBounds(0, 0, FScrollBoxContainer->ClientWidth(),
                                 FScrollBoxContainer->ClientHeight());
    FVXHtmlViewer->SetBounds(0, 0, FSkinPanelArrondi->ClientWidth(),
                             FSkinPanelArrondi->ClientHeight());
    // The page is made by the entity itself; its links and titles carry the server identifiers
    // that OnBeforeBrowse and OnHint read.
    FVXHtmlViewer->SetHTMLString(FEntiteAffichee ? FEntiteAffichee->GetMessageErreurConnexion()
                                                 : String());
    FVXHtmlViewer->SetVisible(true);
    FSkinPanelArrondi->SetVisible(true);
}

void TFormePrincipaleAdminServeur::SurChangementEtat(TGestionServeurAdministreSignale* AGestion) {
    if (!AGestion || !FControleAffichage) return;
    // A lost server waits for entries and dialogs to close before the window changes under them;
    // any other state is shown at once.
    if (AGestion->EstInaccessible()) {
        FServices.TraitementDiffere->AjouterTraitement(
            Creer<TTraitementDifferePassageALEtatEteint>(AGestion, this, FVivante,
                                                         static_cast<THandleFenetre>(Handle())),
            false);
    } else {
        MettreAJourEtatEntite(AGestion);
    }
}

void TFormePrincipaleAdminServeur::SurModificationLibelles(
    TGestionServeurAdministreSignale* AGestion) {
    if (AGestion && AGestion == FEntiteAffichee)
        FImageBandeau->Hint = AGestion->GetLibelleComplet();
}

void TFormePrincipaleAdminServeur::MettreAJourTitre() {
    if (FEntiteAffichee) SetCaption(FEntiteAffichee->GetLibelleApplication());
}

TGestionServeurAdministreSignale* TFormePrincipaleAdminServeur::ServeurDIdentifiant(
    const String& AIdentifiant) {
    for (TGestionServeurAdministreSignale* serveur : FServices.GestionServeurs->GetServeurs())
        if (SameText(serveur->Identifiant(), AIdentifiant)) return serveur;
    return nullptr;
}

// An unknown identifier is ignored. Otherwise the switch is queued, since it will free the page
// from which the request may have come.
void TFormePrincipaleAdminServeur::BasculerVers(const String& AIdentifiantUnique) {
    TGestionServeurAdministreSignale* serveur = ServeurDIdentifiant(AIdentifiantUnique);
    if (!serveur) return;
    FServices.TraitementDiffere->AjouterTraitement(
        Creer<TTraitementDiffereChangementServeurAdministre>(
            serveur, this, FServices.GestionServeurs, FServices.TraitementDiffere, FVivante,
            &FEnConstructionAffichage),
        true);
}

void TFormePrincipaleAdminServeur::Actualiser(const String& AIdentifiantUnique) {
    TGestionServeurAdministreSignale* serveur = ServeurDIdentifiant(AIdentifiantUnique);
    if (!serveur ||
        FServices.TraitementDiffere->ContientTraitement(kIdTraitementDiffActualisationBarre))
        return;
    FServices.TraitementDiffere->AjouterTraitement(
        Creer<TTraitementDiffereActualisationBarre>(serveur->Identifiant(), FBarre, FVivante),
        true);
}

void TFormePrincipaleAdminServeur::ActualiserTout() {
    const std::vector<TGestionServeurAdministreSignale*> serveurs =
        FServices.GestionServeurs->GetServeurs();
    // The installation problem is shown only when there is neither a server nor an instanciator
    // entity.
    FLabelErreur->SetVisible(serveurs.empty() &&
                             FServices.GestionServeurs->GetEntiteInstanciateur() == nullptr);
    for (TGestionServeurAdministreSignale* serveur : serveurs) Actualiser(serveur->Identifiant());
}

void TFormePrincipaleAdminServeur::SurChangementVerrouillage(bool AVerrouille) {
    const THandleFenetre moi = static_cast<THandleFenetre>(Handle());
    // Both calls act as well as answer: true means that something had to be closed. Unlocking, and
    // a locking with nothing to close, apply at once.
    if (!AVerrouille ||
        (!TSingletonGestionSaisies::SortirSiEnSaisie(true) && !Fiche::FermerFenetres(moi))) {
        AppliquerVerrouillage();
        return;
    }
    // Dialogs or an entry had to close first: the lock shows once they have.
    const TVivante vivante = FVivante;
    // The callback may run after the window is gone. It holds its own copy of the flag and reads
    // it before it touches this.
    FServices.TraitementDiffere->AjouterCallback(
        [this, vivante] {
            if (*vivante) AppliquerVerrouillage();
        },
        false);
}

void TFormePrincipaleAdminServeur::AppliquerVerrouillage() {
    if (!*FVivante) return;
    AfficherImageVerrouillage(!FBtnVerrou->Visible());
    // Locking frees the page, so none of its contents remain behind the image. Unlocking builds it
    // again from the current tab, or passes nil for an entity that cannot be reached.
    if (FServices.Verrouillage->EstVerrouille()) {
        LibererFrameAffichee();
    } else if (TCollectionAffichage* collection = FControleAffichage->Collection()) {
        AfficherObjetAffichage(FEntiteAffichee && FEntiteAffichee->EstAccessible()
                                   ? collection->ObjetAffichageCourant()
                                   : nullptr);
    }
    MettreAJourBoutonVerrou();
}

void TFormePrincipaleAdminServeur::AfficherImageVerrouillage(bool AMasquer) {
    // AMasquer is true for an entity that cannot be locked: the image then stays hidden although
    // the console is locked.
    const bool voulue = FServices.Verrouillage->EstVerrouille() && !AMasquer;
    // No change, no work: going on would put the page panel back to 200 by 200 under a page
    // already laid out.
    if (FImageVerrouillage->Visible() == voulue) return;
    FImageVerrouillage->SetVisible(voulue);
    FBoutonDemarrer->SetVisible(voulue && !FIdentifiantMFicheDemarrer.empty());
    FScrollBoxContainer->SetAlignWithMargins(!voulue);
    if (voulue) {
        FVXHtmlViewer->SetVisible(false);
        FSkinPanelArrondi->SetAlign(alClient);
    } else {
        // The panel leaves the alignment and takes a provisional size; showing a page or a resize
        // sets the right one.
        FSkinPanelArrondi->SetAlign(alNone);
        FSkinPanelArrondi->SetBounds(0, 0, 200, 200);
    }
}

void TFormePrincipaleAdminServeur::MettreAJourBoutonVerrou() {
    FServices.Verrouillage->ActualiserBoutonVerrouillage(FBtnVerrou);
}

void TFormePrincipaleAdminServeur::OuvrirConnexionDepuisPageErreur(const String& AIdentifiant) {
    if (!FServices.ListeServeursADistance) return;
    // An entry removed since the page was made: the link leads nowhere.
    const std::vector<TypeServeurAdministreADistance> entrees =
        FServices.ListeServeursADistance->GetServeurs();
    const auto trouvee = std::find_if(entrees.begin(), entrees.end(), [&](const auto& AEntree) {
        return AEntree.Identifiant == AIdentifiant;
    });
    if (trouvee == entrees.end()) return;
    // A working copy: only the address, port and name are replaced, and the other fields go back
    // as they were. If the dialog is cancelled the list is not changed.
    TypeServeurAdministreADistance entree = *trouvee;
    TypeParametresRechercheUDP parametres = ParametresRechercheUDPParDefaut();
    TypeProduitVelmont produit = PZX_OV;
    // The address, port and name go in with their present values and come back with the user's.
    // What the dialog leaves in parametres and produit is not stored.
    String hote = entree.AdresseServeur;
    std::uint16_t port = entree.PortServeur;
    String description = entree.Nom;
    // Web servers are never offered by the UDP search: it shows none.
    if (!TFicheSaisieConnexionClient::Saisir(FServices.InformationApplication.get(),
                                             ParametresRechercheUDPParDefaut(), parametres, false,
                                             3, 1u << PZX_OV, 1u << GAI_ServeurHttp,
                                             FServices.ListeServeursADistance->GetPortsInterdits(),
                                             hote, port, description, produit))
        return;
    entree.AdresseServeur = hote;
    entree.PortServeur = port;
    entree.Nom = description;
    FServices.ListeServeursADistance->ModifierServeur(AIdentifiant, entree);
}

String TFormePrincipaleAdminServeur::BulleErreurConnexion(const String& AIdentifiant) {
    TGestionServeurAdministreSignale* serveur = FServices.GestionServeurs->GetServeur(AIdentifiant);
    // An unknown server, or one without recorded error, gets the standard text, so the hint still
    // says something.
    if (serveur && !serveur->DerniereErreur().empty()) return serveur->DerniereErreur();
    return ChargerChaineRessource(FormePrincipaleAdminServeur_RS_AucunMessage);
}

}  // namespace vx
