#pragma once
// The console's update client, which asks the administrator before
// anything happens: whether to install a newer version, whether the other
// running copies may be stopped, whether the program may stop now that
// the update service asks for it, and whether to install or start the
// version a server of another version needs.
//
// TClientBasNiveauSvcMajGraphique is the low-level client with the stop
// confirmation; TClientSvcMajGraphique fills in the update policy with
// questions; TClientSvcMajGraphiqueSecondaire adds the compatible version.
// Once the program is stopping for an update, nothing more is shown and
// every question counts as No.
//
// UI thread only.

#include <cstdint>
#include <functional>

#include "foundation/core/ChaineRessource.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "updates/client/ClientBasNiveauSvcMaj.h"
#include "updates/client/ClientSvcMaj.h"

namespace vx {

class Exception;

VX_RESOURCESTRING(ImplClientBasNiveauSvcMajGraphique_RS_EnSaisie, u"Une saisie est en cours.");
VX_RESOURCESTRING(ImplClientBasNiveauSvcMajGraphique_RS_ArretPourMaj,
                  u"Le service de mise à jour demande l'arrêt de l'application pour installer "
                  u"une version plus récente. Cliquez sur \"Annuler\" si vous souhaitez annuler "
                  u"cette installation.");
VX_RESOURCESTRING(ImplClientBasNiveauSvcMajGraphique_RS_AnnulationUtilisateur,
                  u"L'installation a été annulée par l'utilisateur.");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_PasDeMiseAJour,
                  u"Vous disposez déjà de la dernière version.");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_ConfirmationMiseAJour,
                  u"Une version plus récente est disponible. Voulez-vous l'installer ?");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_ConfirmationTelechargement,
                  u"Voulez-vous télécharger et installer une version plus récente ?");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_ConfirmationArretAutresProcessus_S,
                  u"%s est lancé plusieurs fois. Acceptez-vous l'arrêt des autres processus pour "
                  u"mise à jour ?");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_NonCompatible,
                  u"Cette version ne vous permet pas de vous connecter.");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_VersionCompatibleDetectee,
                  u"La version compatible étant déjà installée, elle va être lancée.");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_PropositionInstallationVersionMajeure_S,
                  u"Voulez-vous installer la version compatible %s ?");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_AfficHtmlTitreFiche, u"Mise à jour impossible");
VX_RESOURCESTRING(ImplClientSvcMajGraphique_RS_AfficHtmlExplicationErreur,
                  u"Un proxy empêche la mise à jour automatique d'VELMONT de fonctionner "
                  u"correctement.");

// Held by the HTTP settings; it holds the client by plain pointer, let go
// of when the client goes.
class TAbonneConfigHttpClientSvcMaj
    : public Implements<TObjetInterfacable, IAbonneChangementConfigClientsHttp> {
public:
    explicit TAbonneConfigHttpClientSvcMaj(TClientBasNiveauSvcMaj* AClient) : FClient(AClient) {}
    void Detacher() { FClient = nullptr; }
    void SurChangementConfig() override {
        if (FClient) FClient->SurChangementConfigHttp();
    }

private:
    TClientBasNiveauSvcMaj* FClient;
};

class TComponent;
class TVXConfirmationNCheckBoxAvecDelai;

// The box of the service's stop request: the message, OK and Cancel, the
// 20-s countdown running; owned by AOwner, not shown.
TVXConfirmationNCheckBoxAvecDelai* CreerBoiteArretPourMaj(TComponent* AOwner);

class TClientBasNiveauSvcMajGraphique : public TClientBasNiveauSvcMaj {
public:
    // The countdown of the service's stop request, in milliseconds.
    static constexpr std::uint32_t kDelaiArretPourMaj = 20000;

    using TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj;

    // From now on each change of the HTTP client's settings makes the
    // service read them again (while it is ready); until the client goes.
    void SuivreConfigHttp(const RefPtr<IConfigClientsHttp>& AConfig);

protected:
    ~TClientBasNiveauSvcMajGraphique() override;

    // Refused while an entry is being edited anywhere in the console; when
    // the service asks, a box counts down 20 s and only its Cancel refuses.
    bool ConfirmerArretPourMaj(bool ADemandeService, String& ARaisonRefus) override;

private:
    RefPtr<IConfigClientsHttp> FConfigHttp;
    RefPtr<TAbonneConfigHttpClientSvcMaj> FAbonneConfigHttp;
};

class TClientSvcMajGraphique : public TClientSvcMaj {
public:
    using TClientSvcMaj::TClientSvcMaj;

    bool ProposerMiseAJour(bool AAutomatique) override;
    bool ProposerMiseAJourVersVersion(const TypeVersion& AVersion, bool AConnexionPossible,
                                      bool AAutomatique) override;

    // A Yes/No question; False without asking once the program stops for
    // an update.
    bool Demander(const String& AQuestion);
    // An error box with a close button, unless the program stops for an
    // update.
    void Dire(const String& AMessage);

private:
    void VerifierArretPossible();
    // Downloads when the service does not hold the version, asks whether
    // the other copies may stop when there are some, then installs.
    void Installer(const TypeVersion& AVersion, bool ADetenue);
    // What a proposal does with a failure of the service after its search.
    void Signaler(const Exception& AErreur);
    bool Conclure();
};

// Starts the executable of a compatible version (the launcher of the
// secondary client); raises when it cannot.
using TLanceurVersionCompatible = std::function<void(const String& AExecutable)>;

// The default: the executable opened in its own folder, then the
// application told to end.
void LancerVersionCompatible(const String& AExecutable);

class TClientSvcMajGraphiqueSecondaire : public TClientSvcMajSecondaireSur {
public:
    explicit TClientSvcMajGraphiqueSecondaire(
        RefPtr<IClientBasNiveauSvcMaj> AClient,
        TLanceurVersionCompatible ALanceur = LancerVersionCompatible);

    // Starts the compatible version when it is installed, else offers to
    // install it and starts it once installed. True when it was started.
    bool InstallerVersionCompatible(const TypeVersion& AVersion) override;

private:
    TClientSvcMajGraphique& Graphique() const;

    TLanceurVersionCompatible FLanceur;
};

}  // namespace vx
