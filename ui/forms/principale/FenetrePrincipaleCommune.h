#pragma once
// TVXFenetrePrincipaleCommune: what every main window of the product adds
// to a form.
//
// - A periodic treatment: the window's application service, once
//   registered (InscrireServiceRepos), runs TraitementPeriodique at most
//   once per 500 ms, however often the idle moments come.
// - Messages from other processes: a second copy of the program asks the
//   running one to come to the front (the instance control's message,
//   carrying the sender's login session: only the same session counts),
//   and a process asks the program to stop (the message named after the
//   program's own path and OIP_ArretDemande: another program's stop message
//   has another number). A stop is obeyed only from the same user: the
//   messages let root through as well, and root asking a user's console to
//   stop is no reason to drop its work.
// - The end of the desktop session: when the window lets it end
//   (CloseQuery), the application ends.
// - Shortcuts that never steal a key from a control that keeps its keys
//   (edits, combo boxes, lists, the rich-text editor, the HTML viewer), nor
//   while an in-place entry is open or the window is hidden.
// - Dragging a borderless window from any surface (DemarrerDeplacement).
//
// On the main thread only; the messages arrive through the main loop.

#include <cstdint>
#include <memory>

#include "foundation/core/Interface.h"
#include "foundation/time/HorlogeTicks.h"
#include "transport/messages/GestionMessagesWindowsInterProcessus.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

class IGestionInstancesApplication;
class IServiceVelmont;
class TReceptionMessagesInterProcessus;
struct TMessageRecuInterProcessus;

class TVXFenetrePrincipaleCommune : public TForm {
public:
    // The least time between two periodic treatments, in ms.
    static constexpr std::int64_t kPeriodeTraitement = 500;

    // AGestionInstances (may be nullptr) gives the bring-to-front message.
    TVXFenetrePrincipaleCommune(TComponent* AOwner,
                                RefPtr<IGestionInstancesApplication> AGestionInstances,
                                THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TVXFenetrePrincipaleCommune() override;

    // The window as an application service.
    IServiceVelmont& Service() const;
    bool EstActif() const { return FActif; }
    void SetActif(bool AActif) { FActif = AActif; }
    // Registers the service for the idle moments and switches it on.
    void InscrireServiceRepos();

    // 0 when the window has none.
    TMessageInterProcessus MessageMiseAuPremierPlan() const { return FMessageMiseAuPremierPlan; }
    TMessageInterProcessus MessageArretDemande() const { return FMessageArretDemande; }
    // What the window does with a message from another process (the
    // window's reception hands every message over here).
    void TraiterMessageInterProcessus(const TMessageRecuInterProcessus& AMessage);
    // The desktop session is ending: True when the window lets it end, and
    // the application then ends.
    bool FinSessionDemandee();

    // The user drags the window with AButton held: only a borderless
    // window, with the left button.
    void DemarrerDeplacement(TMouseButton AButton);

    bool IsShortCut(WORD AKey, TShiftState AShift) override;

protected:
    // The service's step: the periodic treatment when it is due; always done.
    virtual bool ExecuterPeriodique();
    // The window has just been hidden.
    virtual void SurFenetreMasquee() {}
    // Brings the application back from the minimised state before it comes
    // to the front; a descendant may do more.
    virtual void RestaurerFenetre();
    // True makes the key a shortcut before any other test.
    virtual bool TraiterRaccourciPrioritaire(WORD AKey, TShiftState AShift);
    // True when AControle needs its keys for itself.
    virtual bool ControleGardeLesTouches(TWinControl* AControle);
    // The window's own shortcuts; False leaves the key to the inherited test.
    virtual bool TraiterRaccourci(WORD AKey, TShiftState AShift);
    // The periodic work of the concrete window.
    virtual void TraitementPeriodique() = 0;

    void CreateWnd() override;
    void DestroyWnd() override;
    void VisibleChanged() override;

private:
    class TServicePeriodique;
    friend class TServicePeriodique;
    class TFinSession;

    void Ecouter();

    bool FActif = false;
    int FEntrees = 0;
    // When the periodic treatment is next due (0: at once).
    std::int64_t FProchaineEcheance = 0;
    RefPtr<IGestionInstancesApplication> FGestionInstances;
    THorlogeTicks FHorloge;
    TMessageInterProcessus FMessageMiseAuPremierPlan = 0;
    TMessageInterProcessus FMessageArretDemande = 0;
    RefPtr<TServicePeriodique> FService;
    std::unique_ptr<TReceptionMessagesInterProcessus> FReception;
    std::unique_ptr<TFinSession> FFinSession;
};

}  // namespace vx
