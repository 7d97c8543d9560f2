#pragma once
// The one place through which the console reads and writes its e-mail
// sending settings, registered among the application's extensions.

#include <cstdint>

#include "mail/envoi/ParametresEmail.h"
#include "mail/stockage/I_EditeurParametresEMails.h"
#include "mail/stockage/I_ServiceActualisationJetonsOAuthSmtp.h"
#include "mail/stockage/I_StrategiesParametresSMTP.h"

namespace vx {

VX_RESOURCESTRING(ParametresInternet_RS_MajNecessaireJetonsOAuthSmtp,
                  u"Les jetons OAuth pour l'envoi des e-mails doivent d'abord être actualisés.");

// Storage kinds.
inline constexpr std::uint8_t kStockageFichier = 0;
inline constexpr std::uint8_t kStockageRegistre = 1;
// Option bits.
inline constexpr std::uint8_t kOptionMasquerIdentiteConnectee = 2;
inline constexpr std::uint8_t kOptionSansEnvoiParLeServeur = 4;

// Told after the sender accounts were written.
class INotificationComptesExpediteur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0B7C3E8A-51D4-4F2B-9A66-3E1F8C2D7B90}");
    virtual void ComptesExpediteurEcrits() = 0;

protected:
    ~INotificationComptesExpediteur() = default;
};

class IStockageParametresInternet : public IInterface {
public:
    static constexpr TGUID IID = Guid("{4A80024A-ABBA-407A-A938-2A403943EBA9}");

    // The three objects of one send. Incomplete settings: silent abort;
    // an access token to refresh: an error.
    virtual TypeParametresEmail GetParametresEmail() = 0;
    virtual TypeParametresSmtp GetParametresSmtp() = 0;
    virtual void SetParametresSmtp(const TypeParametresSmtp& AParametres) = 0;
    virtual TypeInfoExpediteurSmtp GetInfoExpediteur() = 0;
    virtual TypeComptesExpediteur GetComptesExpediteur() = 0;
    virtual void SetComptesExpediteur(const TypeComptesExpediteur& AComptes) = 0;
    virtual TypeConfigSmtp GetConfigSmtp() = 0;
    virtual void SetConfigSmtp(const TypeConfigSmtp& AConfig) = 0;
    // Raised each time the configuration read or written differs from the
    // last one seen: screens compare it with a value they kept.
    virtual std::uint32_t GetNumeroModification() = 0;
    virtual TypeEtatActualisationJetonsOAuth GetEtatActualisationJetonsOAuth() = 0;
    // nullptr restores the storage kind's own strategy.
    virtual void SetStrategieComptesExpediteur(IStrategieComptesExpediteur* AStrategie) = 0;
    virtual void SetStrategieConfigSmtp(IStrategieConfigSmtp* AStrategie) = 0;
    virtual std::uint8_t GetOptions() = 0;
    virtual void SetNotificationComptesExpediteur(INotificationComptesExpediteur* ANotif) = 0;
    virtual RefPtr<IGestionnaireMethodeEnvoiEMail> GetGestionnaireMethodeEnvoiEMail() = 0;
    virtual void SetGestionnaireMethodeEnvoiEMail(
        IGestionnaireMethodeEnvoiEMail* AGestionnaire) = 0;
    virtual RefPtr<IEditeurParametresEMails> GetEditeurParametresEMails() = 0;
    virtual void SetEditeurParametresEMails(IEditeurParametresEMails* AEditeur) = 0;
    virtual RefPtr<IInterface> GetContexteEditeur() = 0;
    virtual void SetContexteEditeur(IInterface* AContexte) = 0;
    // With AAttendre, a running refresh is waited for (the window stays
    // alive) and the state asked again.
    virtual TypeEtatActualisationJetonsOAuth ActualiserJetonsOAuth(bool AAttendre) = 0;

protected:
    ~IStockageParametresInternet() = default;
};

}  // namespace vx
