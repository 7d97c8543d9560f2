#include "mail/stockage/ServiceActualisationJetonsOAuthSmtp.h"

#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "mail/oauth/JetonsOAuth.h"
#include "transport/hachage/Hachage.h"

namespace vx {

namespace {

constexpr std::int32_t kResolveTimeout = 0;
constexpr std::int32_t kConnectTimeout = 60000;
constexpr std::int32_t kSendTimeout = 30000;
constexpr std::int32_t kReceiveTimeout = 30000;

}  // namespace

TServiceVelmontActualisationJetonsOAuthSmtp::Empreinte
TServiceVelmontActualisationJetonsOAuthSmtp::EmpreinteCorps(const String& ACorps) {
    return Hachage::SHA256DeChaine(ACorps);
}

TypeEtatActualisationJetonsOAuth TServiceVelmontActualisationJetonsOAuthSmtp::Actualiser(
    IStockageParametresInternet* AStockage, ISessionsClientsHttp* ASessions) {
    if (AStockage->GetComptesExpediteur().EnvoyerSurLeServeur) return eajServeurEnvoie;
    const TypeConfigSmtp config = AStockage->GetConfigSmtp();
    if (config.ParametresIncomplets()) return eajIncomplet;
    if (!config.AvecAuthentification || config.GenreAuthentification != gasOAuth)
        return eajSansOAuth;
    const TypeConfigOAuthSmtp& oauth = config.ConfigOAuth;
    const std::int64_t maintenant = VXTickCount::TickCount64();
    if (maintenant + kAvanceActualisationMs < oauth.ExpirationJetonAcces) return eajJetonValide;

    TypeEtatActualisationJetonsOAuth etat;
    if (EstActif()) {
        etat = eajEnCours;
    } else if (FArret || !ASessions) {
        etat = eajArretOuRefuse;
    } else {
        const String corps = JetonsOAuth::CorpsActualisation(oauth);
        const Empreinte empreinte = EmpreinteCorps(corps);
        if (maintenant < FPasAvant && oauth.PointTermJeton == FUrl && empreinte == FEmpreinte) {
            etat = eajArretOuRefuse;
        } else {
            FStockage = AStockage;
            FSessions = ASessions;
            FUrl = oauth.PointTermJeton;
            FEmpreinte = empreinte;
            const std::string utf8 = Utf16VersUtf8(corps);
            auto thread = std::make_unique<http::TThreadRequeteHttp>(
                ASessions, FUrl, u"POST", kEnteteFormulaire, Octets(utf8.begin(), utf8.end()),
                kResolveTimeout, kConnectTimeout, kSendTimeout, kReceiveTimeout);
            thread->Start();
            SetThread(std::move(thread));
            Inscrire();
            etat = eajEnCours;
        }
    }
    // Sending may go on with the current token while it lasts.
    return maintenant < oauth.ExpirationJetonAcces ? eajJetonValide : etat;
}

void TServiceVelmontActualisationJetonsOAuthSmtp::SurFinRequete(const Octets& AReponse,
                                                                const String& AStatut,
                                                                const String& /*AStrStatut*/,
                                                                const String& ATypeMime,
                                                                std::exception_ptr& AErreur) {
    const std::exception_ptr erreur = std::move(AErreur);
    AErreur = nullptr;
    if (!FStockage) return;
    TypeConfigSmtp config = FStockage->GetConfigSmtp();
    // Settings changed meanwhile: this answer is not theirs.
    if (config.ConfigOAuth.PointTermJeton != FUrl ||
        EmpreinteCorps(JetonsOAuth::CorpsActualisation(config.ConfigOAuth)) != FEmpreinte)
        return;
    if (erreur) {
        FPasAvant = VXTickCount::TickCount64() + kDelaiApresEchecReseauMs;
        return;
    }
    bool reussi = false;
    try {
        reussi =
            JetonsOAuth::LireReponseActualisation(AStatut, ATypeMime, AReponse, config.ConfigOAuth);
    } catch (const std::exception&) {
        reussi = false;
    }
    if (!reussi) {
        FPasAvant = kJamais;
        return;
    }
    FPasAvant = 0;
    FStockage->SetConfigSmtp(config);
}

void TServiceVelmontActualisationJetonsOAuthSmtp::ApresTraitement() {
    RefPtr<IStockageParametresInternet> stockage = std::move(FStockage);
    RefPtr<ISessionsClientsHttp> sessions = std::move(FSessions);
    FStockage = nullptr;
    FSessions = nullptr;
    if (!FArret && stockage) Actualiser(stockage.get(), sessions.get());
}

RefPtr<IServiceVelmontActualisationJetonsOAuthSmtp> CreerServiceActualisationJetonsOAuthSmtp() {
    return RefPtr<IServiceVelmontActualisationJetonsOAuthSmtp>(
        Creer<TServiceVelmontActualisationJetonsOAuthSmtp>());
}

}  // namespace vx
