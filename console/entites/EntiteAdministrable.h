#pragma once
// An administered entity: one node of the console (a server, the
// controller entity or the list of remote servers), shown by the main
// window through its tabs. It holds its labels and icons, its tab
// collection, its extensions (one object per class, each adding one
// function), a refresh service that refreshes the views registered with
// it every 10 seconds, and two subscriber lists.
//
// Made with Creer: the tab collection is built in AfterConstruction, once
// the derived constructors have run. Released the same way: BeforeDestruction
// frees the tabs, then expires the guards and warns the AvantDestruction
// subscribers while the derived parts still stand; the destructors then stop
// the refresh service and free the extensions. UI thread only.

#include <cstdint>
#include <memory>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "application/traitements/GestionTraitementDiffere.h"
#include "console/entites/AbonnesEntiteAdministrable.vxd.h"
#include "foundation/time/HorlogeTicks.h"
#include "invocation/multiples/InvocateurMultipleInterface.h"
#include "serialisation/contexte/DictionnaireObjetParClasse.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"

namespace vx {

class TObject;

// The kinds GetGenreEntite answers.
inline constexpr std::uint8_t kGenreListeServeursDistants = 1;
inline constexpr std::uint8_t kGenreServeurDistant = 2;
inline constexpr std::uint8_t kGenreServeurLocal = 3;

inline constexpr std::uint32_t kPeriodeActualisationEntite = 10;  // seconds

class TEntiteAdministrable;

// What a treatment bound to an entity keeps of it: it expires as the
// entity starts going, so that a treatment still queued then never
// touches it.
using GardeEntiteAdministrable = std::weak_ptr<TEntiteAdministrable>;

class TEntiteAdministrable : public TObjetInterfacable {
public:
    // The refresh service is registered with the idle services, on.
    // AHorloge: the ticks of the forced refreshes' delays and deadlines.
    TEntiteAdministrable(RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
                         RefPtr<IGestionTraitementDiffere> ATraitementDiffere, String AIcone,
                         String AIconeGrande, THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TEntiteAdministrable() override;

    void AfterConstruction() override;
    void BeforeDestruction() override;

    // The tab collection, made once by AfterConstruction and owned.
    virtual std::unique_ptr<TCollectionAffichage> CreerCollectionAffichage() = 0;
    virtual void SetAuthentificationNecessaire(bool AValeur) = 0;
    virtual bool EstConnecte() { return false; }
    virtual std::uint8_t GetGenreEntite() = 0;
    // The name, then an empty line and the description when there is one.
    virtual String GetLibelleComplet();
    // The title of the application the entity stands for (empty without
    // one).
    virtual String GetLibelleApplication();
    virtual bool EstAccessible() = 0;
    // A full forced refresh at the next deferred run.
    virtual void Actualiser() { ForcerActualisation(true, 0, 0); }
    // HTML.
    virtual String GetMessageErreurConnexion() = 0;
    virtual bool VerifierAuthentification() = 0;
    // Whether the main window offers its lock button.
    virtual bool VerrouillagePossible() { return EstAccessible(); }

    // Registers AObjet under AClasse, owned when ATenirObjet. A second
    // object for the same class raises "Doublons non autorisés" and the
    // caller keeps its object. When AActualisable and the object supports
    // IActualisable, it joins the refresh service's full-pass list
    // (APassageComplet) or every-pass list.
    void AjouterExtension(TClass AClasse, TObject* AObjet, bool AActualisable, bool APassageComplet,
                          bool ATenirObjet);
    // The extension of exactly that class, nullptr when absent.
    TObject* GetExtension(TClass AClasse) const;
    // The same by the class's name, for an extension of a layer above.
    TObject* GetExtensionParNomClasse(StringView ANom) const {
        return FExtensions.TrouverParNomClasse(ANom);
    }
    template <class T>
    T* GetExtension() const {
        return static_cast<T*>(GetExtension(&T::ClasseStatique()));
    }
    template <class T>
    void AjouterExtension(T* AObjet, bool AActualisable, bool APassageComplet, bool ATenirObjet) {
        AjouterExtension(&T::ClasseStatique(), AObjet, AActualisable, APassageComplet, ATenirObjet);
    }

    // An object already in the list is not added twice.
    void AjouterActualisable(IActualisable* AActualisable, bool APassageComplet);
    void EnleverActualisable(IActualisable* AActualisable, bool APassageComplet);
    // While off, passes refresh nothing and forced refreshes are dropped.
    void ActiverActualisation(bool AActive);
    // Queues a forced refresh (full when ATout) on the idle queue, due
    // ADelai ms from now (at once for 0), repeated every ADelai ms while
    // the tick count is before AJusquA (0: once).
    void ForcerActualisation(bool ATout, std::int64_t AJusquA, std::int64_t ADelai);
    void ForcerActualisationPendant(std::int64_t ADuree, std::int64_t ADelai);
    bool EstAffichee() const { return FControleOnglets != nullptr; }

    GardeEntiteAdministrable GetGarde() const { return FGarde; }
    std::int64_t Maintenant() const { return FHorloge(); }

    const String& Nom() const { return FNom; }
    void SetNom(String AValeur) { FNom = std::move(AValeur); }
    const String& Description() const { return FDescription; }
    void SetDescription(String AValeur) { FDescription = std::move(AValeur); }
    const String& Identifiant() const { return FIdentifiant; }
    void SetIdentifiant(String AValeur) { FIdentifiant = std::move(AValeur); }
    const String& Icone() const { return FIcone; }
    const String& IconeGrande() const { return FIconeGrande; }
    bool EstLocal() const { return FEstLocal; }
    void SetEstLocal(bool AValeur) { FEstLocal = AValeur; }
    bool AuthentificationNecessaire() const { return FAuthentificationNecessaire; }
    const RefPtr<IDossierSpecial>& DossierSpecial() const { return FDossierSpecial; }
    void SetDossierSpecial(RefPtr<IDossierSpecial> AValeur) {
        FDossierSpecial = std::move(AValeur);
    }
    const RefPtr<IInformationApplication>& InformationApplication() const {
        return FInformationApplication;
    }
    void SetInformationApplication(RefPtr<IInformationApplication> AValeur) {
        FInformationApplication = std::move(AValeur);
    }
    const RefPtr<IGestionTraitementDiffere>& TraitementDiffere() const {
        return FTraitementDiffere;
    }
    const RefPtr<IVerrouillageAdministrationAuthentification>& Verrouillage() const {
        return FVerrouillage;
    }
    TServiceVelmontActualisation* Actualisation() const { return FActualisation.get(); }
    TCollectionAffichage* CollectionAffichage() const { return FCollectionAffichage.get(); }
    // The main window's tab control while the entity is shown (not owned).
    TVXControleCollectionAffichage* ControleOnglets() const { return FControleOnglets; }
    void SetControleOnglets(TVXControleCollectionAffichage* AControle) {
        FControleOnglets = AControle;
    }
    const TInvocateurMultiple<IAbonneDemandeActionSurEntiteAdministrable>& AbonnesDemandeAction()
        const {
        return FAbonnesDemandeAction;
    }
    const TInvocateurMultiple<IAbonneAvantDestructionEntiteAdministrable>& AbonnesAvantDestruction()
        const {
        return FAbonnesAvantDestruction;
    }

protected:
    // For the derived classes' SetAuthentificationNecessaire.
    bool FAuthentificationNecessaire = false;

private:
    // Expires the guards and warns the AvantDestruction subscribers, once.
    void AnnoncerDestruction();

    String FNom;
    String FDescription;
    String FIdentifiant;
    String FIcone;
    String FIconeGrande;
    bool FEstLocal = false;
    RefPtr<IDossierSpecial> FDossierSpecial;
    RefPtr<IInformationApplication> FInformationApplication;
    RefPtr<IVerrouillageAdministrationAuthentification> FVerrouillage;
    RefPtr<IGestionTraitementDiffere> FTraitementDiffere;
    THorlogeTicks FHorloge;
    TDictionnaireObjetParClasse FExtensions{true};
    PossedeServiceActualisation FActualisation;
    std::unique_ptr<TCollectionAffichage> FCollectionAffichage;
    TVXControleCollectionAffichage* FControleOnglets = nullptr;
    TInvocateurMultiple<IAbonneDemandeActionSurEntiteAdministrable> FAbonnesDemandeAction;
    TInvocateurMultiple<IAbonneAvantDestructionEntiteAdministrable> FAbonnesAvantDestruction;
    // The guards' anchor: reset first thing when the entity starts going
    // (BeforeDestruction), and the mark that the subscribers were warned.
    std::shared_ptr<TEntiteAdministrable> FAncre;
    GardeEntiteAdministrable FGarde;
};

// A deferred treatment bound to an entity: it keeps only the entity's
// guard, so that the entity going first leaves it harmless; it is then
// dropped unrun.
class TTraitementDiffereAbonneEntiteAdministrable : public TTraitementDiffere {
public:
    explicit TTraitementDiffereAbonneEntiteAdministrable(TEntiteAdministrable* AEntite,
                                                         String ANom = {});
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;
    void Executer() override;

protected:
    // The entity, nullptr once it has gone.
    TEntiteAdministrable* Entite() const { return FGarde.lock().get(); }
    // Called by Executer while the entity is still there.
    virtual void ExecuterSurEntite(TEntiteAdministrable& AEntite) = 0;

private:
    GardeEntiteAdministrable FGarde;
};

// A forced refresh of an entity: one pass (full when ATout) once the delay
// has passed, queued again until the deadline.
class TTraitementDiffereForcerActualisation : public TTraitementDiffereAbonneEntiteAdministrable {
public:
    // AJusquA: tick count, 0 for none. ADelai: ms, 0 for none.
    TTraitementDiffereForcerActualisation(TEntiteAdministrable* AEntite, bool ATout,
                                          std::int64_t AJusquA, std::int64_t ADelai);
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;

protected:
    void ExecuterSurEntite(TEntiteAdministrable& AEntite) override;

private:
    bool FTout;
    std::int64_t FJusquA;
    std::int64_t FDelai;
    std::int64_t FEcheance;  // 0: none
};

}  // namespace vx
