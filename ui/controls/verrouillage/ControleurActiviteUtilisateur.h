#pragma once
// The inactivity controller: watches the UI thread's keyboard and mouse
// input through the application-wide event filter and, once the delay has
// passed without any, calls SurInactivite. The delay is kept in the
// settings file under "ControleurActiviteUtilisateur".
//
// At most one controller exists per process: the filter reaches it through
// a process-wide reference. UI thread only.

#include <cstdint>
#include <memory>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/core/DateTime.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/time/HorlogeTicks.h"

class QTimer;
class QObject;

namespace vx {

class TCustomVerrouillageAdmin;

// Held only so that its owner stays alive while watching runs.
class IAbonneChangementPolitiqueControleActiviteUtilisateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{2F7B0C61-5A3E-4D92-8E1B-6C4A9D3E7F20}");
};

class IControleurActiviteUtilisateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{86D044D6-FE7E-4514-A3D7-0A88B8DB5A63}");
    virtual void ArreterControle() = 0;
    // A delay of 0 stops watching; otherwise a new countdown starts unless
    // one is running with the same delay.
    virtual void DemarrerControle(
        IAbonneChangementPolitiqueControleActiviteUtilisateur* AAbonne) = 0;
    // Saved at once; the running countdown is not changed.
    virtual void SetDelai(std::int32_t ASecondes) = 0;
    virtual bool ControleEnCours() = 0;
    virtual std::int32_t GetDelai() = 0;
    virtual void AppliquerDelaiParDefaut() = 0;
    virtual TDateTime GetEcheance() = 0;
};

inline constexpr std::int32_t kDelaiVerrouillageParDefaut = 180;
inline constexpr char16_t kSectionControleurActivite[] = u"ControleurActiviteUtilisateur";

class TControleurActiviteUtilisateur
    : public Implements<TObjetInterfacable, IControleurActiviteUtilisateur> {
public:
    // ADelai 0: the default delay. A saved delay wins over both. Raises
    // when another controller exists.
    TControleurActiviteUtilisateur(IPersistanceParametresApplicatif* APersistance,
                                   std::int32_t ADelai,
                                   THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TControleurActiviteUtilisateur() override;

    void ArreterControle() override;
    void DemarrerControle(IAbonneChangementPolitiqueControleActiviteUtilisateur* AAbonne) override;
    void SetDelai(std::int32_t ASecondes) override;
    bool ControleEnCours() override { return FEnCours; }
    std::int32_t GetDelai() override { return FDelai; }
    void AppliquerDelaiParDefaut() override { FDelai = kDelaiVerrouillageParDefaut; }
    TDateTime GetEcheance() override;

    // What the timer calls: once the clock has reached the deadline,
    // watching stops and SurInactivite runs; before it, the timer is set
    // again for what remains.
    void VerifierEcheance();

    // The controller of the process, nullptr when none.
    static TControleurActiviteUtilisateur* Courant();

protected:
    virtual void SurInactivite() = 0;

private:
    class TFiltre;
    friend class TFiltre;

    void SignalerActivite();
    void ArmerMinuteur(std::int64_t AMillisecondes);
    void LireDelaiSauve();
    // Whether the event counts as the user's activity.
    bool EstActivite(QObject* AObjet, int AType, const void* AEvenement);

    RefPtr<IPersistanceParametresApplicatif> FPersistance;
    std::int32_t FDelai = 0;
    std::int32_t FDelaiArme = 0;  // the delay of the running countdown
    std::int64_t FEcheance = 0;   // tick count
    std::int32_t FDernierX = -1;
    std::int32_t FDernierY = -1;
    std::unique_ptr<QTimer> FMinuteur;
    std::unique_ptr<TFiltre> FFiltre;
    int FNumeroFiltreClics = 0;
    RefPtr<IAbonneChangementPolitiqueControleActiviteUtilisateur> FAbonne;
    THorlogeTicks FHorloge;
    bool FEnCours = false;
};

// Queues the deferred lock of its lock object when the delay has passed.
class TControleurActiviteUtilisateurVerrouillageIU : public TControleurActiviteUtilisateur {
public:
    TControleurActiviteUtilisateurVerrouillageIU(TCustomVerrouillageAdmin* AVerrouillage,
                                                 IPersistanceParametresApplicatif* APersistance,
                                                 std::int32_t ADelai,
                                                 THorlogeTicks AHorloge = HorlogeTicksSysteme());

protected:
    void SurInactivite() override;

private:
    TCustomVerrouillageAdmin* FVerrouillage;  // not counted: it owns this controller
};

}  // namespace vx
