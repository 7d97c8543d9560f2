#include "mail/ecrans/ImplAncienEditeurParametresEmails.h"

#include <memory>

#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

TAncienEditeurParametresEmails::TAncienEditeurParametresEmails(
    RefPtr<ISessionsClientsHttp> ASessions, RefPtr<IInformationApplication> AInformation,
    RefPtr<IFournisseurIdentiteConnectee> AIdentite, RefPtr<IAttente> AAttente,
    bool AOffrirAnciennesVersionsTLS, RefPtr<IFournisseurServicesEMail> AServices)
    : FSessions(std::move(ASessions)),
      FInformation(std::move(AInformation)),
      FIdentite(std::move(AIdentite)),
      FAttente(std::move(AAttente)),
      FOffrirAnciennesVersionsTLS(AOffrirAnciennesVersionsTLS),
      FServices(std::move(AServices)) {}

bool TAncienEditeurParametresEmails::Editer(TypeParametresSmtp& AParametres,
                                            IGestionnaireMethodeEnvoiEMail* AGestionnaire,
                                            std::uint8_t AOptions, TCustomTraceur* ATraceur,
                                            IInterface*) {
    RefPtr<IServiceProfilsMessagerie> profils;
    RefPtr<IServiceEnvoiMailServeur> envoi;
    if (FServices) {
        profils = FServices->GetServiceProfilsMessagerie();
        envoi = FServices->GetServiceEnvoiMailServeur();
    }
    std::unique_ptr<TFicheParametresInternet> fiche(CreerVXForm<TFicheParametresInternet>(
        FichePrincipale(), FSessions, envoi, profils, FInformation, FIdentite, FAttente,
        (AOptions & kEditeurMasquerIdentiteConnectee) != 0, ATraceur,
        (AOptions & kEditeurMasquerCopie) != 0, FOffrirAnciennesVersionsTLS));
    fiche->Charger(AParametres);
    fiche->SetGestionnaireMethodeEnvoiEMail(RefPtr<IGestionnaireMethodeEnvoiEMail>(AGestionnaire));
    if (AvantAffichage) AvantAffichage(*fiche);
    if (fiche->ShowModal() != mrOk) return false;
    AParametres = fiche->Lire();
    return true;
}

}  // namespace vx
