#pragma once
// TAncienEditeurParametresEmails: the e-mail settings editor the console
// gives its internet-settings store: the workstation's settings form,
// shown modally over the main window.

#include "mail/ecrans/FicheParametresInternet.h"
#include "mail/stockage/I_EditeurParametresEMails.h"

namespace vx {

class TAncienEditeurParametresEmails
    : public Implements<TObjetInterfacable, IEditeurParametresEMails> {
public:
    TAncienEditeurParametresEmails(RefPtr<ISessionsClientsHttp> ASessions,
                                   RefPtr<IInformationApplication> AInformation,
                                   RefPtr<IFournisseurIdentiteConnectee> AIdentite,
                                   RefPtr<IAttente> AAttente, bool AOffrirAnciennesVersionsTLS,
                                   RefPtr<IFournisseurServicesEMail> AServices);

    // Options: kEditeurMasquerIdentiteConnectee, kEditeurMasquerCopie. The
    // context is not used.
    bool Editer(TypeParametresSmtp& AParametres, IGestionnaireMethodeEnvoiEMail* AGestionnaire,
                std::uint8_t AOptions, TCustomTraceur* ATraceur, IInterface* AContexte) override;
    bool EstDisponible() override { return true; }

    // Runs once the form is made and loaded, before it shows (tests drive it).
    std::function<void(TFicheParametresInternet&)> AvantAffichage;

private:
    RefPtr<ISessionsClientsHttp> FSessions;
    RefPtr<IInformationApplication> FInformation;
    RefPtr<IFournisseurIdentiteConnectee> FIdentite;
    RefPtr<IAttente> FAttente;
    bool FOffrirAnciennesVersionsTLS;
    RefPtr<IFournisseurServicesEMail> FServices;
};

}  // namespace vx
