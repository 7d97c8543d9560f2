/*
 * Ties a main window to the program's main loop through three inputs: idle moments, messages from
 * other processes and the end of the desktop session. Idle moments reach ExecuterPeriodique
 * through a small service object that can outlive the window, messages reach
 * TraiterMessageInterProcessus through a reception that lives no longer than the window handle,
 * and the session's end goes through FinSessionDemandee. An accepted stop message and an agreed
 * session end both finish by calling Terminer on the main loop.
 */
#include "ui/forms/principale/FenetrePrincipaleCommune.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <array>

#include "application/fenetres/SystemeFenetres.h"
#include "application/instances/GestionInstancesApplication.h"
#include "foundation/registre/CalculDossierSpecial.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/services/ServicesApplication.h"
#include "platform/processus/Processus.h"
#include "transport/messages/ReceptionMessagesInterProcessus.h"
#include "transport/tcp/SocketTcpBoucle.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/window/Application.h"
#include "ui/window/Souris.h"
#include "ui/window/controles/ComboBox.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/ListeChoix.h"
#include "ui/window/controles/Memo.h"

namespace vx {

// The window's application service: a separate counted object, so that
// the services' registry may hold it without owning the window.
class TVXFenetrePrincipaleCommune::TServicePeriodique
    : public Implements<TObjetInterfacable, IServiceVelmont> {
public:
    explicit TServicePeriodique(TVXFenetrePrincipaleCommune* AFenetre) : FFenetre(AFenetre) {}

    // Cuts the link when the window dies. A reference held elsewhere may survive it, and from then
    // on EstActif answers false, Entrer refuses and Executer answers true without doing anything.
    void Oublier() { FFenetre = nullptr; }

    bool EstActif() override { return FFenetre && FFenetre->FActif; }
    void SetActif(bool AActif) override {
        if (FFenetre) FFenetre->FActif = AActif;
    }
    bool Executer() override { return !FFenetre || FFenetre->ExecuterPeriodique(); }
    // Never run inside itself: a wait inside the treatment skips it.
    bool Entrer() override {
        // A refusal leaves FEntrees as it was, so Sortir must follow a successful Entrer alone:
        // called after a refusal, it would reopen a treatment that is still running.
        if (!FFenetre || FFenetre->FEntrees != 0) return false;
        FFenetre->FEntrees = 1;
        return true;
    }
    void Sortir() override {
        if (FFenetre) FFenetre->FEntrees = 0;
    }

private:
    TVXFenetrePrincipaleCommune* FFenetre;
};

// The desktop session's end, as the session manager asks it.
class TVXFenetrePrincipaleCommune::TFinSession {
public:
    explicit TFinSession(TVXFenetrePrincipaleCommune& AFenetre) {
#if QT_CONFIG(sessionmanager)
        // The cast gives null when there is no application object or it is not a graphical one;
        // FConnexion then stays empty, and disconnecting it does nothing.
        if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            FConnexion = QObject::connect(
                application, &QGuiApplication::commitDataRequest,
                [&AFenetre](QSessionManager& AGestionnaire) {
                    // Starts as true so that an exception leaving FinSessionDemandee before the
                    // assignment does not cancel the session's end.
                    bool permise = true;
                    Application().Proteger([&] { permise = AFenetre.FinSessionDemandee(); });
                    if (!permise) AGestionnaire.cancel();
                });
#else
        static_cast<void>(AFenetre);
#endif
    }
    ~TFinSession() {
        QObject::disconnect(FConnexion);
    }

private:
    QMetaObject::Connection FConnexion;
};

TVXFenetrePrincipaleCommune::TVXFenetrePrincipaleCommune(
    TComponent* AOwner, RefPtr<IGestionInstancesApplication> AGestionInstances,
    THorlogeTicks AHorloge)
    : TForm(AOwner),
      FGestionInstances(std::move(AGestionInstances)),
      FHorloge(std::move(AHorloge)),
      FService(Creer<TServicePeriodique>(this)),
      FFinSession(std::make_unique<TFinSession>(*this)) {
    if (FGestionInstances) FMessageMiseAuPremierPlan = FGestionInstances->GetMessageInstance();
    FMessageArretDemande =
        EnregistrerMessage(CalculDossierSpecial::CheminModuleCourant(), OIP_ArretDemande);
}

TVXFenetrePrincipaleCommune::~TVXFenetrePrincipaleCommune() {
    // Leaves the registry first, then clears the back pointer for whoever still holds the service.
    // The reception goes too, since its callback captures this window.
    TServicesApplication::Enlever(FService.get());
    FService->Oublier();
    FReception.reset();
}

IServiceVelmont& TVXFenetrePrincipaleCommune::Service() const {
    return *FService;
}

void TVXFenetrePrincipaleCommune::InscrireServiceRepos() {
    TServicesApplication::Ajouter(FService.get(), dsiIdle, psiIndifferent, true);
}

bool TVXFenetrePrincipaleCommune::ExecuterPeriodique() {
    const std::int64_t maintenant = FHorloge();
    if (FProchaineEcheance == 0 || maintenant >= FProchaineEcheance) {
        // Set before the treatment runs, so one that raises still waits a full period before the
        // next try. Missed periods are not made up: after a run at 10000 it is due at 10500, and
        // if the next idle moment comes at 12000 it runs once and is due at 12500.
        FProchaineEcheance = maintenant + kPeriodeTraitement;
        TraitementPeriodique();
    }
    return true;
}

void TVXFenetrePrincipaleCommune::Ecouter() {
    FReception = std::make_unique<TReceptionMessagesInterProcessus>(
        [this](const TMessageRecuInterProcessus& AMessage) {
            Application().Proteger([&] { TraiterMessageInterProcessus(AMessage); });
        },
        SurveillanceBouclePrincipale());
    const std::array<TMessageInterProcessus, 2> messages{FMessageMiseAuPremierPlan,
                                                         FMessageArretDemande};
    AutoriserMessages(*FReception, messages);
}

void TVXFenetrePrincipaleCommune::CreateWnd() {
    TForm::CreateWnd();
    // Desktop session changes reach no window here; descendants handle none.
    Ecouter();
}

void TVXFenetrePrincipaleCommune::DestroyWnd() {
    // Dropped before the handle goes, so that no message is handled for a window half torn down.
    FReception.reset();
    TForm::DestroyWnd();
}

void TVXFenetrePrincipaleCommune::TraiterMessageInterProcessus(
    const TMessageRecuInterProcessus& AMessage) {
    // 0 stands for an absent message; without this test, a received 0 would match a window that
    // has no bring-to-front message.
    if (AMessage.Message == 0) return;
    if (AMessage.Message == FMessageMiseAuPremierPlan) {
        if (AMessage.WParam != plateforme::IdentifiantSessionConnexion()) return;
        RestaurerFenetre();
        BringToFront();
        return;
    }
    if (AMessage.Message == FMessageArretDemande) {
        if (AMessage.UidExpediteur != plateforme::IdentifiantUtilisateur()) return;
        if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale()) boucle->Terminer();
    }
}

bool TVXFenetrePrincipaleCommune::FinSessionDemandee() {
    if (!CloseQuery()) return false;
    if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale()) boucle->Terminer();
    return true;
}

void TVXFenetrePrincipaleCommune::RestaurerFenetre() {
    if (WindowState() == wsMinimized) SetWindowState(wsNormal);
}

void TVXFenetrePrincipaleCommune::VisibleChanged() {
    TForm::VisibleChanged();
    if (!Visible()) SurFenetreMasquee();
}

bool TVXFenetrePrincipaleCommune::TraiterRaccourciPrioritaire(WORD, TShiftState) {
    return false;
}

bool TVXFenetrePrincipaleCommune::TraiterRaccourci(WORD, TShiftState) {
    return false;
}

bool TVXFenetrePrincipaleCommune::ControleGardeLesTouches(TWinControl* AControle) {
    // The casts accept descendants of these classes too, and a null control gives false. Another
    // kind of control that needs its keys must be added here or in an override.
    return dynamic_cast<TEdit*>(AControle) || dynamic_cast<TMemo*>(AControle) ||
           dynamic_cast<TCustomComboBox*>(AControle) || dynamic_cast<TCustomListBox*>(AControle) ||
           dynamic_cast<TVXSpellRichEdit*>(AControle) ||
           dynamic_cast<TVXCustomHTMLViewer*>(AControle);
}

bool TVXFenetrePrincipaleCommune::IsShortCut(WORD AKey, TShiftState AShift) {
    // The order decides who gets the key. Priority shortcuts are tried even while the window is
    // hidden or an in-place entry is open; after that, the early false returns also skip
    // TForm::IsShortCut, so a key pressed in a TMemo reaches neither the window's own shortcuts
    // nor the inherited ones.
    if (TraiterRaccourciPrioritaire(AKey, AShift)) return true;
    if (TSingletonGestionSaisies::EstEnSaisie() || !Visible()) return false;
    if (TWinControl* actif = ActiveControl(); actif && ControleGardeLesTouches(actif)) return false;
    return TraiterRaccourci(AKey, AShift) || TForm::IsShortCut(AKey, AShift);
}

void TVXFenetrePrincipaleCommune::DemarrerDeplacement(TMouseButton AButton) {
    if (BorderStyle != bsNone || AButton != mbLeft) return;
    // The pressed control may hold the mouse capture, which has to be freed before the move
    // command can follow the pointer.
    ReleaseCapture();
    Perform(WM_SYSCOMMAND, SC_DRAGMOVE, 0);
}

}  // namespace vx
