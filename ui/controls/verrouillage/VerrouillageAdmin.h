#pragma once
// The administration lock: owns the inactivity controller and tells its
// subscribers of every lock change. What "locked" means for a server is
// the descendant's business (EstVerrouille, AppliquerVerrouillage,
// ToutEstVerrouille). The automatic lock runs as a deferred treatment once
// the other windows are closed, edit mode is left and no wait is running.

#include <cstdint>

#include "application/traitements/TraitementDiffere.h"
#include "invocation/multiples/InvocateurMultipleMethode.h"
#include "ui/controls/verrouillage/ControleurActiviteUtilisateur.h"

namespace vx {

using TEvenementNotificationChangementVerrouillageIU = void(bool AVerrou);
using TInvocateurChangementVerrouillage =
    TObjInvocateurMultiplePtrMethode<TEvenementNotificationChangementVerrouillageIU>;

class IVerrouillageAdministrationAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{93865882-AA0F-4021-8D62-758556098E53}");
    virtual bool EstVerrouille() = 0;
    // Nothing when the state already is the one asked for.
    virtual void Verrouiller(bool AVerrou) = 0;
    virtual void VerrouillerTout() = 0;
    virtual void ChangerVerrouillage(bool AVerrou) = 0;
    virtual std::int32_t GetDelaiVerrouillage() = 0;
    // Saved, then a new countdown.
    virtual void SetDelaiVerrouillage(std::int32_t ASecondes) = 0;
    virtual void ActiverControleActivite(bool AActif) = 0;
    virtual TDateTime GetEcheanceVerrouillage() = 0;
    virtual RefPtr<TInvocateurChangementVerrouillage> GetAbonnesVerrouillage() = 0;
};

class TCustomVerrouillageAdmin
    : public Implements<TObjetInterfacable, IVerrouillageAdministrationAuthentification> {
public:
    // Without a controller one is made with the default (or saved) delay.
    TCustomVerrouillageAdmin(IPersistanceParametresApplicatif* APersistance,
                             IControleurActiviteUtilisateur* AControleur = nullptr,
                             THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TCustomVerrouillageAdmin() override;
    void AfterConstruction() override;

    void Verrouiller(bool AVerrou) override;
    void VerrouillerTout() override;
    void ChangerVerrouillage(bool AVerrou) override;
    std::int32_t GetDelaiVerrouillage() override { return FControleur->GetDelai(); }
    void SetDelaiVerrouillage(std::int32_t ASecondes) override;
    void ActiverControleActivite(bool AActif) override;
    TDateTime GetEcheanceVerrouillage() override { return FControleur->GetEcheance(); }
    RefPtr<TInvocateurChangementVerrouillage> GetAbonnesVerrouillage() override { return FAbonnes; }

    IControleurActiviteUtilisateur* Controleur() const { return FControleur.get(); }

protected:
    // AToutes: every server, else the current one.
    virtual void AppliquerVerrouillage(bool AVerrou, bool AToutes) = 0;
    virtual bool ToutEstVerrouille() = 0;

private:
    RefPtr<IPersistanceParametresApplicatif> FPersistance;
    RefPtr<IControleurActiviteUtilisateur> FControleur;
    RefPtr<TInvocateurChangementVerrouillage> FAbonnes;
    THorlogeTicks FHorloge;
};

// Locks everything once the other windows are closed, edit mode is left
// and the application's wait service runs no wait.
class TTraitementVerrouillageDiffere : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
public:
    TTraitementVerrouillageDiffere(IVerrouillageAdministrationAuthentification* AVerrouillage,
                                   THandleFenetre AFicheAConserver);
    TypeEtatTraitementDiffere GetEtat(bool AApplicationTerminee) override;
    void Executer() override;

private:
    RefPtr<IVerrouillageAdministrationAuthentification> FVerrouillage;
};

}  // namespace vx
