#pragma once
// TStockageParametresInternet: the application's store of e-mail sending
// settings. It reads and writes through two interchangeable strategies
// (settings file or registry, chosen by the storage kind; a test or a
// caller may put its own in), counts the changes of the configuration,
// builds the three objects of a send with the sending-method manager, and
// owns the background refresh of the OAuth tokens.
//
// All its operations run on the UI thread. Freeing it stops the refresh
// service and waits, through the waiter, for its request thread.

#include "application/dossiers/I_DossierSpecial.h"
#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/services/I_Attente.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "mail/stockage/I_StockageParametresInternet.h"
#include "mail/stockage/StrategiesParametresSMTPXCFG.h"

namespace vx {

class TStockageParametresInternet
    : public Implements<TObjetInterfacable, IStockageParametresInternet> {
public:
    // AService: the refresh service; nullptr makes the standard one.
    TStockageParametresInternet(std::uint8_t AGenreStockage, std::uint8_t AOptions,
                                IDossierSpecial* ADossiers, ISessionsClientsHttp* ASessions,
                                IAttente* AAttente, IListePersistanceParametresApplicatif* AListe,
                                IInfosPorteeStockageParametresMessagerie* AInfosPortee = nullptr,
                                IServiceVelmontActualisationJetonsOAuthSmtp* AService = nullptr);
    ~TStockageParametresInternet() override;

    TypeParametresEmail GetParametresEmail() override;
    TypeParametresSmtp GetParametresSmtp() override;
    void SetParametresSmtp(const TypeParametresSmtp& AParametres) override;
    TypeInfoExpediteurSmtp GetInfoExpediteur() override;
    TypeComptesExpediteur GetComptesExpediteur() override;
    void SetComptesExpediteur(const TypeComptesExpediteur& AComptes) override;
    TypeConfigSmtp GetConfigSmtp() override;
    void SetConfigSmtp(const TypeConfigSmtp& AConfig) override;
    std::uint32_t GetNumeroModification() override { return FNumeroModification; }
    TypeEtatActualisationJetonsOAuth GetEtatActualisationJetonsOAuth() override {
        return FEtatActualisation;
    }
    void SetStrategieComptesExpediteur(IStrategieComptesExpediteur* AStrategie) override;
    void SetStrategieConfigSmtp(IStrategieConfigSmtp* AStrategie) override;
    std::uint8_t GetOptions() override { return FOptions; }
    void SetNotificationComptesExpediteur(INotificationComptesExpediteur* ANotif) override {
        FNotification = ANotif;
    }
    RefPtr<IGestionnaireMethodeEnvoiEMail> GetGestionnaireMethodeEnvoiEMail() override {
        return FGestionnaire;
    }
    void SetGestionnaireMethodeEnvoiEMail(IGestionnaireMethodeEnvoiEMail* A) override {
        FGestionnaire = A;
    }
    RefPtr<IEditeurParametresEMails> GetEditeurParametresEMails() override { return FEditeur; }
    void SetEditeurParametresEMails(IEditeurParametresEMails* AEditeur) override {
        FEditeur = AEditeur;
    }
    RefPtr<IInterface> GetContexteEditeur() override { return FContexteEditeur; }
    void SetContexteEditeur(IInterface* AContexte) override { FContexteEditeur = AContexte; }
    TypeEtatActualisationJetonsOAuth ActualiserJetonsOAuth(bool AAttendre) override;

private:
    RefPtr<IStrategieConfigSmtp> StrategieConfigParDefaut() const;
    RefPtr<IStrategieComptesExpediteur> StrategieComptesParDefaut() const;
    void CompterModification(const TypeConfigSmtp& AConfig);

    std::uint8_t FGenreStockage;
    std::uint8_t FOptions;
    RefPtr<IDossierSpecial> FDossiers;
    RefPtr<ISessionsClientsHttp> FSessions;
    RefPtr<IAttente> FAttente;
    RefPtr<IListePersistanceParametresApplicatif> FListe;
    RefPtr<IInfosPorteeStockageParametresMessagerie> FInfosPortee;
    RefPtr<IStrategieConfigSmtp> FStrategieConfig;
    RefPtr<IStrategieComptesExpediteur> FStrategieComptes;
    RefPtr<IServiceVelmontActualisationJetonsOAuthSmtp> FService;
    RefPtr<IGestionnaireMethodeEnvoiEMail> FGestionnaire;
    RefPtr<IEditeurParametresEMails> FEditeur;
    RefPtr<IInterface> FContexteEditeur;
    RefPtr<INotificationComptesExpediteur> FNotification;
    std::uint32_t FNumeroModification = 0;
    TypeConfigSmtp FDerniereConfig;
    TypeEtatActualisationJetonsOAuth FEtatActualisation = eajIncomplet;
};

}  // namespace vx
