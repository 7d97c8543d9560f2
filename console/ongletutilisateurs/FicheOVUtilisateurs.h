#pragma once
// The "Utilisateurs du réseau" tab of an entity that administers a users
// base: one frame with up to four pages (pages, bits: 1 the users list, 2
// the usage profiles, 4 the assignments of users to profiles, 8 the users
// used in the base, which a descendant provides). Without a loaded base the
// frame shows only "Vous devez être connecté au contrôleur pour accéder à
// ces informations.". A refresh (the entity's passes, a page made active)
// refreshes the active page only, and nothing while an in-place entry is
// open anywhere in the console.
//
// The assignments page comes from the factory registered at start-up
// (InscrirePageAffectationsUtilisateurs); while none is, that page stays
// empty.
//
//   InscrireOngletUtilisateursControleur();   // at start-up
//
// The controller-client entity's frame (TFrameASUtilisateursPlanning) reads
// the display settings file when the first frame is built, and writes it
// each time a frame goes. UI thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/identite/I_InformationApplication.h"
#include "console/listeutilisateurs/FicheListeUtilisateurs.h"
#include "console/onglets/InstanciateurFrameAS.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "users/droits/GestionDroitsFonctionnelsAdmin.h"

namespace vx {

class IPersistanceColonnes;
class TControl;
class TFicheProfilsUtilisateurs;
class TGestionASParametresAffichage;
class TGestionServeurAdministreClientControleurServeurSecondaire;
class TTabSheet;
class TVXLabel;
class TVXPageControl;

VX_RESOURCESTRING(FrameOV_Utilisateurs_RS_ListeUtilisateurs, u"Liste des utilisateurs");
VX_RESOURCESTRING(FrameOV_Utilisateurs_RS_Profils, u"Profils d'utilisation");
VX_RESOURCESTRING(FrameOV_Utilisateurs_RS_Affectations, u"Affectation dans les profils");
VX_RESOURCESTRING(FrameOV_Utilisateurs_RS_UtilBase, u"Utilisateurs utilisés dans la base");
VX_RESOURCESTRING(Chaines_OV_RS_VousDevezEtreConnecteAuControleur,
                  u"Vous devez être connecté au contrôleur pour accéder à ces informations.");

// The pages' bits.
inline constexpr std::uint32_t kPageListeUtilisateurs = 1;
inline constexpr std::uint32_t kPageProfils = 2;
inline constexpr std::uint32_t kPageAffectations = 4;
inline constexpr std::uint32_t kPageUtilisateursBase = 8;
// What the controller-client entity shows: list, profiles, assignments.
inline constexpr std::uint32_t kPagesUtilisateursControleur = 7;
// The column layout of the users list among the display settings.
inline constexpr char16_t kNomColonnesListeUtilisateursOnglet[] = u"ListeUtilisateurs";

// The assignments page of a users base for one data server (0: all), made
// on AOwner; it is refreshed through IActualisable when it has it.
using TFabriquePageAffectations = std::function<TControl*(
    TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs> AGestion,
    RefPtr<IInformationApplication> AInformation, std::uint32_t ANumeroServeurDonnees)>;
// At start-up; an empty function takes the factory away.
void InscrirePageAffectationsUtilisateurs(TFabriquePageAffectations AFabrique);
// At start-up: the controller entities made from now on get their users
// tab's frame (pages 7, no import service, nothing to recover users from)
// and its assignments page. AInscrire false takes both away.
void InscrireOngletUtilisateursControleur(bool AInscrire = true);

class TFicheOVUtilisateurs : public TVXSkinFrame, public IActualisable {
public:
    // AParametres, AImport and AColonnes may be nil.
    TFicheOVUtilisateurs(TComponent* AOwner, RefPtr<IGestionBaseUtilisateurs> AGestion,
                         RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
                         RefPtr<IGestionParamsAffListeUtilisateurs> AParametres,
                         std::uint32_t APages, std::uint32_t ANumeroServeurDonnees,
                         RefPtr<IImportUtilisateurs> AImport,
                         RefPtr<IPersistanceColonnes> AColonnes, std::intptr_t ADonnees);
    ~TFicheOVUtilisateurs() override;

    // IActualisable: the active page's content refreshed, none while an
    // entry is open.
    void Actualiser() override;
    // The page control's change: the page now shown refreshed.
    void PageControlUtilisateursChange();
    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    TFicheListeUtilisateurs* ListeUtilisateurs() const { return FListe; }
    TFicheProfilsUtilisateurs* Profils() const { return FProfils; }
    TControl* Affectations() const { return FAffectations; }
    TControl* UtilisateursBase() const { return FUtilisateursBase; }

    TVXLabel* LblMessage = nullptr;
    TVXPageControl* PageControlUtilisateurs = nullptr;
    TTabSheet* TabSheetListe = nullptr;
    TTabSheet* TabSheetProfils = nullptr;
    TTabSheet* TabSheetAffectations = nullptr;
    TTabSheet* TabSheetUtilisateursBase = nullptr;

protected:
    // The pages are made here rather than in the constructor, so that a
    // descendant's CreerListeUtilisateurs is the one called.
    void InitialiserApresCreation() override;
    virtual TFicheListeUtilisateurs* CreerListeUtilisateurs(RefPtr<IImportUtilisateurs> AImport);
    // Page 8's control (nil here: no such page in the console).
    virtual TControl* CreerUtilisateursBase() { return nullptr; }
    virtual void ActualiserUtilisateursBase() {}
    // Frees the pages' contents that exist (again: nothing).
    void LibererPages();

    const RefPtr<IGestionBaseUtilisateurs>& Gestion() const { return FGestion; }
    const RefPtr<IGestionParamsAffListeUtilisateurs>& Parametres() const { return FParametres; }
    const RefPtr<IPersistanceColonnes>& Colonnes() const { return FColonnes; }
    std::uint32_t NumeroServeurDonnees() const { return FNumeroServeurDonnees; }
    std::intptr_t Donnees() const { return FDonnees; }

private:
    void Initialiser();
    bool BaseChargee() const;

    RefPtr<IGestionBaseUtilisateurs> FGestion;
    RefPtr<IGestionDroitsFonctionnelsAdmin> FDroits;
    RefPtr<IGestionParamsAffListeUtilisateurs> FParametres;
    std::uint32_t FPages;
    std::uint32_t FNumeroServeurDonnees;
    RefPtr<IImportUtilisateurs> FImport;
    RefPtr<IPersistanceColonnes> FColonnes;
    std::intptr_t FDonnees;
    RefPtr<IInformationApplication> FInformation;
    TFicheListeUtilisateurs* FListe = nullptr;
    TFicheProfilsUtilisateurs* FProfils = nullptr;
    TControl* FAffectations = nullptr;
    TControl* FUtilisateursBase = nullptr;
};

// The frame of the controller-client entity's users tab: the entity's
// display settings (read once, written when the frame goes) and its
// refresh passes.
class TFrameASUtilisateursPlanning : public TFicheOVUtilisateurs {
public:
    TFrameASUtilisateursPlanning(
        TComponent* AOwner, TGestionServeurAdministreClientControleurServeurSecondaire* AEntite,
        RefPtr<IGestionBaseUtilisateurs> AGestion, RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
        std::uint32_t APages, RefPtr<TTraitementImportUtilisateurs> ARecuperation,
        RefPtr<IImportUtilisateurs> AImport, std::intptr_t AOption);
    ~TFrameASUtilisateursPlanning() override;

protected:
    void InitialiserApresCreation() override;
    TFicheListeUtilisateurs* CreerListeUtilisateurs(RefPtr<IImportUtilisateurs> AImport) override;

private:
    TGestionServeurAdministreClientControleurServeurSecondaire* FEntite;
    RefPtr<TTraitementImportUtilisateurs> FRecuperation;
    TGestionASParametresAffichage* FAffichage;
    bool FInscrit = false;
};

class TInstanciateurFrameOVUtilisateurs : public TInstanciateurFrameAS {
public:
    TInstanciateurFrameOVUtilisateurs(
        TGestionServeurAdministreClientControleurServeurSecondaire* AEntite,
        RefPtr<IGestionBaseUtilisateurs> AGestion, RefPtr<IGestionDroitsFonctionnelsAdmin> ADroits,
        std::uint32_t APages, RefPtr<TTraitementImportUtilisateurs> ARecuperation,
        RefPtr<IImportUtilisateurs> AImport, std::intptr_t AOption);
    ~TInstanciateurFrameOVUtilisateurs() override;

    std::unique_ptr<TControl> CreerFrame(TComponent* AOwner) override;

private:
    TGestionServeurAdministreClientControleurServeurSecondaire* FEntite;
    RefPtr<IGestionBaseUtilisateurs> FGestion;
    RefPtr<IGestionDroitsFonctionnelsAdmin> FDroits;
    std::uint32_t FPages;
    RefPtr<TTraitementImportUtilisateurs> FRecuperation;
    RefPtr<IImportUtilisateurs> FImport;
    std::intptr_t FOption;
};

}  // namespace vx
