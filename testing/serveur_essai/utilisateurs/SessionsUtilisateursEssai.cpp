#include "testing/serveur_essai/utilisateurs/SessionsUtilisateursEssai.h"

#include "application/identite/InformationApplication.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "testing/serveur_essai/utilisateurs/BaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceSessionsEssai.vxd.h"
#include "users/droits/Droits.h"
#include "users/droits/DroitsAdministratifs.h"
#include "users/droits/QuiUTI.h"
#include "users/jeton/GestionDonneesAnnexesJetonsLogin.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/sessionutilisateur/GestionSessionsUtilisateurs.h"
#include "users/sessionutilisateur/NotifieursSession.h"
#include "users/sessionutilisateur/RemplisseursSession.h"

namespace vx::essai {
namespace {

// Opening a session needs no token: none is written (0x100) nor read (0x8000).
constexpr std::int32_t kAutorisationsOuverture = 0x8100;

bool EstUtilisateurOrdinaire(TypeGenreSession AGenre, std::uint8_t AGenreUtilisateur,
                             std::uint32_t AIdent) {
    return AGenre != gsApplicative && AGenreUtilisateur == 0 &&
           AIdent != IdentAdminServeurAnonyme && AIdent != IdentUtilisateurIndefini;
}

class TQuiEssai : public TQuiUTI {
public:
    using TQuiUTI::TQuiUTI;

protected:
    ~TQuiEssai() override = default;
};

// The server's own users database, as its sessions' rights read it.
class TGestionBaseServeurEssai : public Implements<TObjetInterfacable, IGestionBaseUtilisateurs> {
public:
    explicit TGestionBaseServeurEssai(TBaseUtilisateursEssai& ABase) : FBase(ABase) {}
    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return &FBase.Base(); }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return false; }

private:
    TBaseUtilisateursEssai& FBase;  // the server's: outlives its peers
};

// The application's own session and the ordinary users.
class TInstanciateurQuiEssai : public Implements<TObjetInterfacable, IInstanciateurQui> {
public:
    explicit TInstanciateurQuiEssai(RefPtr<IGestionBaseUtilisateurs> ABase)
        : FBase(std::move(ABase)) {}
    bool Accepte(TypeGenreSession AGenre, const TGUID&, IInterface*, std::uint8_t AGenreUtilisateur,
                 std::uint32_t AIdent) override {
        return AGenre == gsApplicative ||
               EstUtilisateurOrdinaire(AGenre, AGenreUtilisateur, AIdent);
    }
    Possede<TQui> Creer(TypeGenreSession, const TGUID&, IInterface*, std::uint8_t,
                        std::uint32_t AIdent) override {
        return CreerPossede<TQuiEssai>(FBase, AIdent);
    }

private:
    RefPtr<IGestionBaseUtilisateurs> FBase;
};

class TRemplisseurSuperAdministrateurEssai
    : public Implements<TObjetInterfacable, IRemplisseurSessionUtilisateur> {
public:
    explicit TRemplisseurSuperAdministrateurEssai(RefPtr<IGestionBaseUtilisateurs> ABase)
        : FBase(std::move(ABase)) {}
    bool Concerne(ISessionUtilisateurComplete* ASession) override {
        return dynamic_cast<TQuiEssai*>(ASession->GetQui()) != nullptr &&
               ASession->GetGenre() != gsApplicative;
    }
    bool EstPret() override { return true; }
    void Remplir(ISessionUtilisateurComplete* ASession) override {
        ASession->AjouterExtensionSession(
            IDroitAdministrationServeur::IID,
            Creer<TDroitAdministrationServeurSuperAdministrateur>()->CommeInterface());
        ASession->AjouterExtensionSession(IDroitGestionSecuriteUTI::IID,
                                          Creer<TDroitGestionSecuriteUTIAdministratifOV>(
                                              FBase, static_cast<TQuiEssai*>(ASession->GetQui()))
                                              ->CommeInterface());
        // Which profiles the session may assign users to, on which data servers.
        ASession->AjouterExtensionSession(IDroitGestionServeur::IID,
                                          Creer<TDroitGestionServeurAdministratifOV>(
                                              FBase, static_cast<TQuiEssai*>(ASession->GetQui()))
                                              ->CommeInterface());
    }

private:
    RefPtr<IGestionBaseUtilisateurs> FBase;
};

class TServiceSessionsEssai : public Implements<TObjetInterfacable, IServiceSessionsEssai> {
public:
    TServiceSessionsEssai(TInterlocuteur* APeer, RefPtr<TGestionSessionsUtilisateurs> AGestion)
        : FPeer(APeer), FGestion(std::move(AGestion)) {}

    TGUID OuvrirSession(std::uint32_t AIdent) override {
        const TGUID id = NouveauGuid();
        FGestion->CreerSessionClientExecutable(
            PZX_OV, GAI_Client, TypeVersion({2024, 1, 0, 0}), u"", true, TGUID{}, false, id,
            FPeer->GetIdDemandeurCourant(), FPeer, DemandeModif, AutoriseModif, 0, AIdent,
            PL_Velmont, ML_ModeAdministratif, false);
        return id;
    }
    void SessionCourante(TGUID& AIdSession, std::uint32_t& AIdent, std::int32_t& ADroits) override {
        RefPtr<ISessionUtilisateurComplete> s =
            SessionCouranteComplete(FGestion->GetAccesseurSessionCourante().get());
        AIdSession = s ? s->GetIdSession() : TGUID{};
        AIdent = s && s->GetQui() ? s->GetQui()->GetIdentUtilisateur() : 0;
        ADroits = 0;
        RefPtr<IDroitAdministrationServeur> d;
        if (s && s->TryGetExtension(d))
            ADroits = (d->Autorise0() ? 1 : 0) | (d->Autorise1() ? 2 : 0) |
                      (d->Autorise2() ? 4 : 0) | (d->AutoriseArretServeur() ? 8 : 0) |
                      (d->Autorise4() ? 16 : 0);
    }

private:
    TInterlocuteur* FPeer;  // not counted: the peer holds this service
    RefPtr<TGestionSessionsUtilisateurs> FGestion;
};

}  // namespace

void ActiverSessionsUtilisateursEssai(TInterlocuteur& APeer, TBaseUtilisateursEssai& ABase) {
    DeclarerGestionDonneesAnnexesJetonsLogin();
    DeclarerExceptionsAuthentification();
    // Calls run one at a time on the main thread, whichever peer they came
    // by: one holder then always names the session of the call in progress.
    if (!ABase.Sessions()) ABase.SetSessions(CreerGestionSessionCourante());
    RefPtr<IGestionBaseUtilisateurs> base(Creer<TGestionBaseServeurEssai>(ABase));
    RefPtr<TGestionSessionsUtilisateurs> gestion = Creer<TGestionSessionsUtilisateurs>(
        RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_ServeurHttp, TypeVersion({2024, 1, 0, 0}),
            TypePlateforme::win64, FRANCE, 0)),
        RefPtr<IAccesseurLectureSessionCourante>(ABase.Sessions()),
        RefPtr<INotifieurChangementSession>(Creer<TNotifieurChangementSession>()),
        RefPtr<INotifieurEventImpactantSessionComplet>(Creer<TNotifieurEventImpactantSession>()),
        std::vector<RefPtr<IAbonneGestionCachesSessions>>{}, nullptr, nullptr);
    gestion->AjouterInstanciateurQui(Creer<TInstanciateurQuiEssai>(base));
    gestion->AjouterInstanciateurQui(Creer<TInstanciateurQuiAdminServeurAnonyme>());
    gestion->AjouterRemplisseurSession(Creer<TRemplisseurSuperAdministrateurEssai>(base));
    gestion->AjouterRemplisseurSession(Creer<TRemplisseurSessionAdminServeurAnonyme>());
    gestion->CreerSessionApplicative();
    APeer.SetGestionDonneesAnnexes(CreerGestionDonneesAnnexesJetonsLoginSessions(
        RefPtr<IGestionSessionsUtilisateursComplete>(gestion.get())));

    RefPtr<IInfoServiceInvocable> description(
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceSessionsEssai()));
    description->GetMethodeParNom(u"OuvrirSession")->AutorisationsSpeciales =
        kAutorisationsOuverture;
    RefPtr<TProxyGeneriqueServiceInvocable> proxy =
        Creer<TProxyGeneriqueServiceInvocable>(description, -1, false);
    RefPtr<TServiceSessionsEssai> service = Creer<TServiceSessionsEssai>(&APeer, gestion);
    proxy->SetService(RefPtr<IInterface>(service->CommeInterface()));
    APeer.GetListeProxies().AjouterProxy(proxy);
}

}  // namespace vx::essai
