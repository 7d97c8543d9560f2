#include "users/login/InfosLogin.h"

#include "users/evenements/GestionEvenementsBaseUtilisateurs.h"
#include "users/login/AbonneModificationDeLogin.h"

namespace vx {

TInfosLoginVelmont::TInfosLoginVelmont(
    String AGUIDService, TypeGenreBaseDemandee AGenreBaseDemandee, String AIdentifiantBase,
    TypeLoginChiffre ALogin, TypeMotDePasseChiffre AMotDePasse, TypeModeDeLogin AModeLogin,
    TypeMethodeDeLogin AMethodeLogin, TypeStatutConnexion AStatutDemande,
    TypeDemandeJeton ADemandeJeton, IGestionNetBaseUtilisateurs* AGestionBase)
    : TInfosLoginDe(std::move(AGUIDService), AGenreBaseDemandee, std::move(AIdentifiantBase),
                    AModeLogin, AMethodeLogin, AStatutDemande, ADemandeJeton),
      FLogin(std::move(ALogin)),
      FMotDePasse(std::move(AMotDePasse)),
      FEmpreinte(TypeMotDePasseChiffre::Create(u"")) {
    SuivreBaseUtilisateurs(AGestionBase);
}

TInfosLoginVelmont::TInfosLoginVelmont(IInfosLoginVelmont& AAutre,
                                       IGestionNetBaseUtilisateurs* AGestionBase)
    : TInfosLoginDe(AAutre.GetGUIDService(), AAutre.GetGenreBaseDemandee(),
                    AAutre.GetIdentifiantBase(), AAutre.GetModeLogin(), AAutre.GetMethodeLogin(),
                    AAutre.GetStatutDemande(), AAutre.GetDemandeJeton()),
      FLogin(AAutre.GetLogin()),
      FMotDePasse(AAutre.GetMotDePasse()),
      FEmpreinte(AAutre.GetEmpreinte()),
      FReserve(AAutre.GetReserve()),
      FGenreUtilisateur(AAutre.GetGenreUtilisateur()),
      FIdentUtilisateur(AAutre.GetIdentUtilisateur()) {
    SetJetonRelogin(AAutre.GetJetonRelogin());
    SuivreBaseUtilisateurs(AGestionBase);
}

TInfosLoginVelmont::~TInfosLoginVelmont() = default;

void TInfosLoginVelmont::SuivreBaseUtilisateurs(IGestionNetBaseUtilisateurs* AGestionBase) {
    if (!AGestionBase || GetMethodeLogin() != ML_Standard) return;
    FGestionEvenements = std::make_unique<TGestionEvenementsBaseUtilisateurs>(
        RefPtr<IGestionNetBaseUtilisateurs>(AGestionBase),
        RefPtr<IInstanciateurAbonneEvenementsBaseUtilisateurs>(
            Creer<TInstanciateurAbonneModificationDeLogin>(*this)));
}

void TInfosLoginVelmont::SetEmpreinte(const TypeMotDePasseChiffre& AValeur) {
    FEmpreinte = AValeur;
    FMotDePasse = TypeMotDePasseChiffre::Create(u"");
}

void TInfosLoginVelmont::AffecterUtilisateur(std::uint8_t AGenreUtilisateur,
                                             std::uint32_t AIdentUtilisateur) {
    FGenreUtilisateur = AGenreUtilisateur;
    FIdentUtilisateur = AIdentUtilisateur;
}

void TInfosLoginVelmont::ActualiserLoginEtEmpreinte(const TypeLoginChiffre& ALogin,
                                                    const TypeMotDePasseChiffre& AEmpreinte) {
    FLogin = ALogin;
    FEmpreinte = AEmpreinte;
}

}  // namespace vx
