/*
 * Builds the users tab: a frame whose pages are chosen by a bit mask and made only when a users
 * base is loaded. The start-up registration gives controller entities a factory, which makes the
 * frame with the entity's display settings. Pages are created after construction, then the first
 * visible one is selected and refreshed; later passes and page changes go through the same
 * Actualiser. The frame owns the page contents. On destruction the controller frame leaves the
 * refresh passes, frees the pages and then saves the settings, in that order.
 */
#include "console/ongletutilisateurs/FicheOVUtilisateurs.h"

#include "console/controleur/entite/GestionServeurAdministreClientControleurServeurSecondaire.h"
#include "console/parametresaffichage/GestionASParametresAffichages.h"
#include "console/parametresaffichage/ParametresListeUtilisateurs.h"
#include "console/users/TraitementImportUtilisateurs.h"
#include "console/users/affectations/FicheAffectations.h"
#include "console/users/profils/FicheProfilsUtilisateurs.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/lists/I_PersistanceColonnesVXSkinListe.h"
#include "ui/window/controles/Onglets.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/Qui.h"

namespace vx {

namespace {

// A local static is built at first use, so registering does not depend on the order in which the
// program's globals are initialised.
TFabriquePageAffectations& FabriquePageAffectations() {
    static TFabriquePageAffectations fabrique;
    return fabrique;
}

// Tabs start hidden and are shown only when their content is placed. A page whose bit is not set
// therefore stays hidden, and Initialiser passes over it when it looks for the first page.
TTabSheet* Page(TPageControl* APages, StringView ANom) {
    auto* page = new TTabSheet(APages);
    page->SetName(String(ANom));
    page->SetPageControl(APages);
    page->SetTabVisible(false);
    return page;
}

void Placer(TControl* AControle, TTabSheet* APage) {
    AControle->SetParent(APage);
    AControle->SetAlign(alClient);
    APage->SetTabVisible(true);
}

// dynamic_cast gives null for a null control as well as for one without IActualisable, so both are
// skipped.
void Rafraichir(TControl* AControle) {
    if (auto* a = dynamic_cast<IActualisable*>(AControle)) a->Actualiser();
}

// The frame's initialiser list calls this for the base class's arguments, when FAffichage is not
// yet set; that is why the entity is asked each time. Null when there is no entity or it lacks the
// extension.
TGestionASParametresAffichage* AffichageDe(TEntiteAdministrable* AEntite) {
    return AEntite ? AEntite->GetExtension<TGestionASParametresAffichage>() : nullptr;
}

RefPtr<IPersistanceColonnes> ColonnesDe(TGestionASParametresAffichage* AAffichage) {
    if (!AAffichage) return nullptr;
    return RefPtr<IPersistanceColonnes>(
        AAffichage->Personnalisations().Colonnes(kNomColonnesListeUtilisateursOnglet));
}

RefPtr<IGestionParamsAffListeUtilisateurs> ListeDe(TGestionASParametresAffichage* AAffichage) {
    if (!AAffichage) return nullptr;
    // The file is read before the list takes its settings.
    AAffichage->ChargerSiNecessaire();
    return RefPtr<IGestionParamsAffListeUtilisateurs>(AAffichage->ParametresListe());
}

}  // namespace

// The factory is read when a frame makes its pages, so a change here affects later frames and
// leaves existing ones alone.
void InscrirePageAffectationsUtilisateurs(TFabriquePageAffectations AFabrique) {
    FabriquePageAffectations() = std::move(AFabrique);
}

void InscrireOngletUtilisateursControleur(bool AInscrire) {
    using TEntite = TGestionServeurAdministreClientControleurServeurSecondaire;
    if (!AInscrire) {
        TEntite::DefinirFabriqueOngletUtilisateurs(nullptr);
        InscrirePageAffectationsUtilisateurs(nullptr);
        return;
    }
    // The page is returned as a raw pointer which the frame keeps in FAffectations and deletes
    // itself in LibererPages.
    InscrirePageAffectationsUtilisateurs([](TComponent* AOwner,
                                            RefPtr<IGestionBaseUtilisateurs> AGestion,
                                            RefPtr<IInformationApplication> AInformation,
                                            std::uint32_t ANumeroServeurDonnees) -> TControl* {
        return new TFicheListesAffectationUtilisateurs(
            AOwner, std::move(AGestion), std::move(AInformation), ANumeroServeurDonnees);
    });
    // The mask 7 is 1 + 2 + 4: list, profiles and assignments. Bit 8 is absent, so the page of
    // users used in the base is neither made nor shown.
    TEntite::DefinirFabriqueOngletUtilisateurs([](TEntite& AEntite) {
        // The console has no import service and nothing to recover users from.
        return RefPtr<IInstanciateurFrameAS>(Creer<TInstanciateurFrameOVUtilisateurs>(
            &AEntite, RefPtr<IGestionBaseUtilisateurs>(AEntite.BaseUtilisateurs()),
            RefPtr<IGestionDroitsFonctionnelsAdmin>(AEntite.DroitsFonctionnels()),
            kPagesUtilisateursControleur, nullptr, nullptr, 0));
    });
}

// --- The frame -------------------------------------------------------------------------

TFicheOVUtilisateurs::TFicheOVUtilisateurs(
    TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs> AGestion,
    RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
    RefPtr<IGestionParamsAffListeUtilisateurs> AParametres, std::uint32_t APages,
    std::uint32_t ANumeroServeurDonnees, RefPtr<IImportUtilisateurs> AImport,
    RefPtr<IPersistanceColonnes> AColonnes, std::intptr_t ADonnees)
    : TVXSkinFrame(AOwner),
      FGestion(std::move(AGestion)),
      FDroits(std::move(ADroits)),
      FParametres(std::move(AParametres)),
      FPages(APages),
      FNumeroServeurDonnees(ANumeroServeurDonnees),
      FImport(std::move(AImport)),
      FColonnes(std::move(AColonnes)),
      FDonnees(ADonnees) {
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(FInformation);
    SetBounds(0, 0, 780, 460);
    SetAlign(alClient);
    LblMessage = new TVXLabel(this);
    LblMessage->SetName(u"LblMessage");
    LblMessage->SetParent(this);
    LblMessage->SetBounds(12, 12, 700, 40);
    LblMessage->SetWordWrap(true);
    LblMessage->SetCaption(String());
    PageControlUtilisateurs = new TVXPageControl(this);
    PageControlUtilisateurs->SetName(u"PageControlUtilisateurs");
    PageControlUtilisateurs->SetParent(this);
    PageControlUtilisateurs->SetAlign(alClient);
    // Connected before any page has content. A change reported that early does no harm, because
    // Actualiser tests the active page and each content pointer.
    PageControlUtilisateurs->OnChange = [this](TControl*) { PageControlUtilisateursChange(); };
    TabSheetListe = Page(PageControlUtilisateurs, u"TabSheetListe");
    TabSheetProfils = Page(PageControlUtilisateurs, u"TabSheetProfils");
    TabSheetAffectations = Page(PageControlUtilisateurs, u"TabSheetAffectations");
    TabSheetUtilisateursBase = Page(PageControlUtilisateurs, u"TabSheetUtilisateursBase");
}

TFicheOVUtilisateurs::~TFicheOVUtilisateurs() {
    LibererPages();
}

// Each pointer is cleared after its delete because this runs twice for a controller frame: first
// from the descendant's destructor, then from this class's, which finds only nulls.
void TFicheOVUtilisateurs::LibererPages() {
    delete FListe;
    FListe = nullptr;
    delete FProfils;
    FProfils = nullptr;
    delete FAffectations;
    FAffectations = nullptr;
    delete FUtilisateursBase;
    FUtilisateursBase = nullptr;
}

// A missing manager, a missing base and a base not yet loaded all count as not loaded. Code that
// dereferences GetBaseUTI() relies on this test having passed.
bool TFicheOVUtilisateurs::BaseChargee() const {
    TBaseXiUTI* base = FGestion ? FGestion->GetBaseUTI() : nullptr;
    return base && base->EstBaseChargee();
}

void TFicheOVUtilisateurs::InitialiserApresCreation() {
    // The pages stand on the loaded base: without one only the message
    // shows, and no page is made.
    if (BaseChargee()) {
        TBaseXiUTI& base = *FGestion->GetBaseUTI();
        // Each bit is tested on its own, so pages combine freely: with a mask of 5, the list (1)
        // and the assignments (4) are made and the profiles (2) are not.
        if (FPages & kPageListeUtilisateurs) {
            FListe = CreerListeUtilisateurs(FImport);
            Placer(FListe, TabSheetListe);
        }
        if (FPages & kPageProfils) {
            // Without a TQui the profiles page is told that the user is not a super administrator.
            TQui* qui = base.GetQui();
            FProfils = CreerCadre<TFicheProfilsUtilisateurs>(
                this, base, FGestion, FDroits, FInformation, qui && qui->EstSuperAdministrateur());
            Placer(FProfils, TabSheetProfils);
        }
        if (FPages & kPageAffectations) {
            // With no factory registered, or one that returns null, the tab is still shown, but
            // empty.
            if (const TFabriquePageAffectations& fabrique = FabriquePageAffectations())
                FAffectations = fabrique(this, FGestion, FInformation, FNumeroServeurDonnees);
            if (FAffectations)
                Placer(FAffectations, TabSheetAffectations);
            else
                TabSheetAffectations->SetTabVisible(true);
        }
        if (FPages & kPageUtilisateursBase) {
            FUtilisateursBase = CreerUtilisateursBase();
            // Unlike the assignments, a null control here leaves the tab hidden.
            if (FUtilisateursBase) Placer(FUtilisateursBase, TabSheetUtilisateursBase);
        }
    }
    // Runs after the pages are made, since it picks the active page from the tabs made visible
    // above. It also runs without a base, to show the message.
    Initialiser();
}

TFicheListeUtilisateurs* TFicheOVUtilisateurs::CreerListeUtilisateurs(
    RefPtr<IImportUtilisateurs> AImport) {
    return CreerCadre<TFicheListeUtilisateurs>(this, FGestion, FParametres, FNumeroServeurDonnees,
                                               nullptr, std::move(AImport), FColonnes, FDonnees);
}

// Switches the frame between its two states, message alone or pages alone. Hiding the page control
// also silences Actualiser, which returns when it is not visible.
void TFicheOVUtilisateurs::Initialiser() {
    if (!BaseChargee()) {
        PageControlUtilisateurs->SetVisible(false);
        LblMessage->SetCaption(
            ChargerChaineRessource(Chaines_OV_RS_VousDevezEtreConnecteAuControleur));
        LblMessage->SetVisible(true);
        return;
    }
    PageControlUtilisateurs->SetVisible(true);
    LblMessage->SetCaption(String());
    LblMessage->SetVisible(false);
    TabSheetListe->SetCaption(ChargerChaineRessource(FrameOV_Utilisateurs_RS_ListeUtilisateurs));
    TabSheetProfils->SetCaption(ChargerChaineRessource(FrameOV_Utilisateurs_RS_Profils));
    TabSheetAffectations->SetCaption(ChargerChaineRessource(FrameOV_Utilisateurs_RS_Affectations));
    TabSheetUtilisateursBase->SetCaption(ChargerChaineRessource(FrameOV_Utilisateurs_RS_UtilBase));
    // The first visible tab wins, in the order list, profiles, assignments; the base page is what
    // remains if none of them shows. With a mask of 6 the list tab is hidden, so the profiles open
    // first.
    TTabSheet* active = TabSheetUtilisateursBase;
    for (TTabSheet* p : {TabSheetListe, TabSheetProfils, TabSheetAffectations})
        if (p->TabVisible()) {
            active = p;
            break;
        }
    PageControlUtilisateurs->SetActivePageIndex(active->PageIndex());
    // The list is reconfigured only when it is the page opened first, and before the refresh below
    // fills it.
    if (active == TabSheetListe && FListe) FListe->Reconfigurer();
    Actualiser();
}

void TFicheOVUtilisateurs::Actualiser() {
    // The refresh is dropped, not postponed: the page keeps its present content until the next
    // pass or page change.
    if (TSingletonGestionSaisies::EstEnSaisie()) return;
    TTabSheet* active = PageControlUtilisateurs->ActivePage();
    if (!active || !PageControlUtilisateurs->Visible()) return;
    if (active == TabSheetListe) {
        if (FListe) FListe->Actualiser();
    } else if (active == TabSheetProfils) {
        if (FProfils) FProfils->Actualiser();
    } else if (active == TabSheetAffectations) {
        Rafraichir(FAffectations);
    } else if (active == TabSheetUtilisateursBase) {
        ActualiserUtilisateursBase();
    }
}

// Takes the same route as a refresh pass, so a page opened during an in-place entry is shown
// without being refreshed.
void TFicheOVUtilisateurs::PageControlUtilisateursChange() {
    Actualiser();
}

HRESULT TFicheOVUtilisateurs::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// --- The controller-client entity's frame ----------------------------------------------

TFrameASUtilisateursPlanning::TFrameASUtilisateursPlanning(
    TComponent* AOwner, TGestionServeurAdministreClientControleurServeurSecondaire* AEntite,
    RefPtr<IGestionBaseUtilisateurs> AGestion, RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
    std::uint32_t APages, RefPtr<TTraitementImportUtilisateurs> ARecuperation,
    RefPtr<IImportUtilisateurs> AImport, std::intptr_t AOption)
    : TFicheOVUtilisateurs(AOwner, std::move(AGestion), std::move(ADroits),
                           ListeDe(AffichageDe(AEntite)), APages, 0, std::move(AImport),
                           ColonnesDe(AffichageDe(AEntite)), AOption),
      FEntite(AEntite),
      FRecuperation(std::move(ARecuperation)),
      FAffichage(AffichageDe(AEntite)) {}

// Unregistering comes first so that no refresh pass can reach a frame whose pages are being freed.
// FInscrit is false if initialisation failed before registration, and then there is nothing to
// remove.
TFrameASUtilisateursPlanning::~TFrameASUtilisateursPlanning() {
    if (FInscrit) FEntite->EnleverActualisable(static_cast<IActualisable*>(this), false);
    // The list hands its layout to the settings as it goes: the settings
    // are written once the pages are gone.
    LibererPages();
    // Null when the entity has no display settings extension; there is then nothing to write. The
    // try block matters because an exception leaving a destructor would end the program.
    if (FAffichage) {
        try {
            FAffichage->Sauver();
        } catch (...) {
            // A settings file that cannot be written must not stop the
            // frame from going: the next frame writes it again.
            AbandonnerErreur(u"TFrameASUtilisateursPlanning.Sauver");
        }
    }
}

// The base class makes and fills the pages before the frame joins the passes. If that throws, the
// frame was never registered and FInscrit stays false.
void TFrameASUtilisateursPlanning::InitialiserApresCreation() {
    TFicheOVUtilisateurs::InitialiserApresCreation();
    FEntite->AjouterActualisable(static_cast<IActualisable*>(this), false);
    FInscrit = true;
}

// Differs from the inherited version in passing FRecuperation, where that one passes null. It
// reads this class's own field, so it must not be called before construction has finished.
TFicheListeUtilisateurs* TFrameASUtilisateursPlanning::CreerListeUtilisateurs(
    RefPtr<IImportUtilisateurs> AImport) {
    return CreerCadre<TFicheListeUtilisateurs>(this, Gestion(), Parametres(), 0, FRecuperation,
                                               std::move(AImport), Colonnes(), Donnees());
}

// --- The factory ------------------------------------------------------------------------

TInstanciateurFrameOVUtilisateurs::TInstanciateurFrameOVUtilisateurs(
    TGestionServeurAdministreClientControleurServeurSecondaire* AEntite,
    RefPtr<IGestionBaseUtilisateurs> AGestion, RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
    std::uint32_t APages, RefPtr<TTraitementImportUtilisateurs> ARecuperation,
    RefPtr<IImportUtilisateurs> AImport, std::intptr_t AOption)
    : TInstanciateurFrameAS(AEntite),
      FEntite(AEntite),
      FGestion(std::move(AGestion)),
      FDroits(std::move(ADroits)),
      FPages(APages),
      FRecuperation(std::move(ARecuperation)),
      FImport(std::move(AImport)),
      FOption(AOption) {}

TInstanciateurFrameOVUtilisateurs::~TInstanciateurFrameOVUtilisateurs() = default;

// The members are passed as copies, not moved, so the factory keeps its references and can make
// another frame. The frames then share the same users manager, rights and import objects.
std::unique_ptr<TControl> TInstanciateurFrameOVUtilisateurs::CreerFrame(TComponent* AOwner) {
    return std::unique_ptr<TControl>(CreerCadre<TFrameASUtilisateursPlanning>(
        AOwner, FEntite, FGestion, FDroits, FPages, FRecuperation, FImport, FOption));
}

}  // namespace vx
