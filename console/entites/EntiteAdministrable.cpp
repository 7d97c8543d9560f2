#include "console/entites/EntiteAdministrable.h"

#include "foundation/objects/ErreurAbandonnee.h"

namespace vx {

namespace {

// The version depth and options of an entity's application title.
constexpr std::uint32_t kNumerosTitreApplication = 4;
constexpr std::uint8_t kOptionsTitreApplication = kLibelleAvecGenre;

}  // namespace

TEntiteAdministrable::TEntiteAdministrable(
    RefPtr<IVerrouillageAdministrationAuthentification> AVerrouillage,
    RefPtr<IGestionTraitementDiffere> ATraitementDiffere, String AIcone, String AIconeGrande,
    THorlogeTicks AHorloge)
    : FIcone(std::move(AIcone)),
      FIconeGrande(std::move(AIconeGrande)),
      FVerrouillage(std::move(AVerrouillage)),
      FTraitementDiffere(std::move(ATraitementDiffere)),
      FHorloge(std::move(AHorloge)),
      FActualisation(CreerServiceActualisation(kPeriodeActualisationEntite)),
      FAbonnesDemandeAction(CreerInvocateurMultiple(
          TypeInfoDe<IAbonneDemandeActionSurEntiteAdministrable>(), geiAbandonner)),
      // Every subscriber hears of the end, whatever another one does.
      FAbonnesAvantDestruction(CreerInvocateurMultiple(
          TypeInfoDe<IAbonneAvantDestructionEntiteAdministrable>(), geiPoursuivre)),
      FAncre(std::make_shared<char>(), this),
      FGarde(FAncre) {
    FActualisation->SetActif(true);
}

TEntiteAdministrable::~TEntiteAdministrable() {
    // Only an entity that never went through BeforeDestruction (its
    // derived constructor raised) warns from here.
    AnnoncerDestruction();
    FActualisation.reset();
    FExtensions.Vider();
}

void TEntiteAdministrable::AnnoncerDestruction() {
    if (!FAncre) return;
    // Bound treatments still queued see the entity gone from here on.
    FAncre.reset();
    try {
        FAbonnesAvantDestruction.GetDiffuseur()->AvantDestruction();
    } catch (...) {
        // Destruction goes on: the subscribers were all told.
        AbandonnerErreur(u"TEntiteAdministrable.AvantDestruction");
    }
}

void TEntiteAdministrable::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    FCollectionAffichage = CreerCollectionAffichage();
}

void TEntiteAdministrable::BeforeDestruction() {
    FCollectionAffichage.reset();
    TObjetInterfacable::BeforeDestruction();
    // Warned while the whole object stands, derived members included: a
    // subscriber may still unsubscribe from the derived class's lists or
    // ask its state. Only after the inherited step, so that a reference a
    // subscriber takes and drops never starts a second destruction.
    AnnoncerDestruction();
}

String TEntiteAdministrable::GetLibelleComplet() {
    if (FDescription.empty()) return FNom;
    return FNom + u"\r\n\r\n" + FDescription;
}

String TEntiteAdministrable::GetLibelleApplication() {
    if (!FInformationApplication) return {};
    return FInformationApplication->GetLibelleVersion(kNumerosTitreApplication,
                                                      kOptionsTitreApplication);
}

void TEntiteAdministrable::AjouterExtension(TClass AClasse, TObject* AObjet, bool AActualisable,
                                            bool APassageComplet, bool ATenirObjet) {
    if (ATenirObjet) {
        ObjetTenu tenu(AObjet);
        try {
            FExtensions.EnregistrerObjet(AClasse, std::move(tenu));
        } catch (...) {
            // Refused: the object stays the caller's.
            (void)tenu.release();
            throw;
        }
    } else {
        if (FExtensions.Get_(AClasse, true)) {
            LeverDoublonsNonAutorises();
        }
        FExtensions.EnregistrerReference(AClasse, AObjet);
    }
    if (!AActualisable) return;
    auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet);
    if (RefPtr<IActualisable> actualisable = Supports<IActualisable>(interfacable))
        AjouterActualisable(actualisable.get(), APassageComplet);
}

TObject* TEntiteAdministrable::GetExtension(TClass AClasse) const {
    return FExtensions.Get_(AClasse, true);
}

void TEntiteAdministrable::AjouterActualisable(IActualisable* AActualisable, bool APassageComplet) {
    FActualisation->AjouterActualisable(AActualisable, APassageComplet);
}

void TEntiteAdministrable::EnleverActualisable(IActualisable* AActualisable, bool APassageComplet) {
    FActualisation->EnleverActualisable(AActualisable, APassageComplet);
}

void TEntiteAdministrable::ActiverActualisation(bool AActive) {
    FActualisation->SetActif(AActive);
}

void TEntiteAdministrable::ForcerActualisation(bool ATout, std::int64_t AJusquA,
                                               std::int64_t ADelai) {
    if (!FTraitementDiffere) return;
    FTraitementDiffere->AjouterTraitement(
        Creer<TTraitementDiffereForcerActualisation>(this, ATout, AJusquA, ADelai), false);
}

void TEntiteAdministrable::ForcerActualisationPendant(std::int64_t ADuree, std::int64_t ADelai) {
    ForcerActualisation(true, Maintenant() + ADuree, ADelai);
}

// ---------------------------------------------------------------------------

TTraitementDiffereAbonneEntiteAdministrable::TTraitementDiffereAbonneEntiteAdministrable(
    TEntiteAdministrable* AEntite, String ANom)
    : TTraitementDiffere(std::move(ANom)), FGarde(AEntite->GetGarde()) {}

TypeEtatTraitementDiffere TTraitementDiffereAbonneEntiteAdministrable::GetEtat(
    bool AApplicationTerminee) {
    if (FGarde.expired()) return etdAbandonner;
    return TTraitementDiffere::GetEtat(AApplicationTerminee);
}

void TTraitementDiffereAbonneEntiteAdministrable::Executer() {
    TEntiteAdministrable* entite = Entite();
    if (!entite) return;
    // Kept alive for the call: what the treatment does may release it.
    const RefPtr<IInterface> tenue(static_cast<IAvecConteneur*>(entite));
    ExecuterSurEntite(*entite);
}

TTraitementDiffereForcerActualisation::TTraitementDiffereForcerActualisation(
    TEntiteAdministrable* AEntite, bool ATout, std::int64_t AJusquA, std::int64_t ADelai)
    : TTraitementDiffereAbonneEntiteAdministrable(AEntite),
      FTout(ATout),
      FJusquA(AJusquA),
      FDelai(ADelai),
      FEcheance(ADelai != 0 ? AEntite->Maintenant() + ADelai : 0) {}

TypeEtatTraitementDiffere TTraitementDiffereForcerActualisation::GetEtat(
    bool AApplicationTerminee) {
    if (AApplicationTerminee) return etdAbandonner;
    TEntiteAdministrable* entite = Entite();
    if (!entite || !entite->Actualisation()->EstActif()) return etdAbandonner;
    if (FEcheance != 0 && entite->Maintenant() < FEcheance) return etdAttendre;
    return etdExecuter;
}

void TTraitementDiffereForcerActualisation::ExecuterSurEntite(TEntiteAdministrable& AEntite) {
    AEntite.Actualisation()->Actualiser(FTout);
    if (FJusquA != 0 && AEntite.Maintenant() < FJusquA)
        AEntite.ForcerActualisation(FTout, FJusquA, FDelai);
}

}  // namespace vx
