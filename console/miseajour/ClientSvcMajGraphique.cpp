/*
 * Puts the user's side around an update client: questions, error boxes, the confirmation before
 * the program stops, and the launch of another version. The two Proposer methods compare versions,
 * check that a stop is possible, ask, and hand over to Installer; what these steps throw goes to
 * Signaler, and Conclure gives the result, true when the program has been stopped for the update.
 * Demander and Dire show nothing once that stop has happened. The secondary client uses the same
 * two to offer a compatible version, then starts it through its launcher.
 */
#include "console/miseajour/ClientSvcMajGraphique.h"

#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/processus/ProcessusExterne.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/GestionSaisies.h"
#include "ui/forms/dialogues/VXMessagesAvecDelai.h"
#include "ui/forms/messagesskin/FrameAfficHtml.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "updates/erreurs/ErreursSvcMaj.h"

namespace vx {

namespace {

String Texte(const ChaineRessource& ARes) {
    return ChargerChaineRessource(ARes);
}

// Cuts at the last separator of either kind: C:\App\x.exe gives C:\App, and a bare file name gives
// an empty string.
String DossierDe(const String& AChemin) {
    const auto fin = AChemin.find_last_of(u"/\\");
    return fin == String::npos ? String() : AChemin.substr(0, fin);
}

}  // namespace

void TClientBasNiveauSvcMajGraphique::SuivreConfigHttp(const RefPtr<IConfigClientsHttp>& AConfig) {
    // Leaves the old configuration before FConfigHttp is replaced, otherwise it would go on
    // notifying this client. The one subscriber is created on first use and moved from
    // configuration to configuration; a null AConfig just ends the subscription.
    if (FConfigHttp && FAbonneConfigHttp) FConfigHttp->SupprimerAbonne(FAbonneConfigHttp.get());
    FConfigHttp = AConfig;
    if (!FAbonneConfigHttp) FAbonneConfigHttp = Creer<TAbonneConfigHttpClientSvcMaj>(this);
    if (FConfigHttp) FConfigHttp->AjouterAbonne(FAbonneConfigHttp.get());
}

TClientBasNiveauSvcMajGraphique::~TClientBasNiveauSvcMajGraphique() {
    if (FAbonneConfigHttp) {
        // The subscriber was created with a pointer to this object and may be held elsewhere, so
        // it is detached first and then unsubscribed.
        FAbonneConfigHttp->Detacher();
        if (FConfigHttp) FConfigHttp->SupprimerAbonne(FAbonneConfigHttp.get());
    }
}

// Builds the box without showing it. ConfirmerArretPourMaj takes the result into a unique_ptr and
// so deletes it after the answer.
TVXConfirmationNCheckBoxAvecDelai* CreerBoiteArretPourMaj(TComponent* AOwner) {
    auto* boite =
        CreerVXForm<TVXConfirmationNCheckBoxAvecDelai>(AOwner, TVXBDBoutons{VXBOK, VXBCancel});
    boite->SetTexteMessage(Texte(ImplClientBasNiveauSvcMajGraphique_RS_ArretPourMaj));
    boite->SetDelai(TClientBasNiveauSvcMajGraphique::kDelaiArretPourMaj);
    return boite;
}

bool TClientBasNiveauSvcMajGraphique::ConfirmerArretPourMaj(bool ADemandeService,
                                                            String& ARaisonRefus) {
    ARaisonRefus.clear();
    // Input in progress refuses the stop outright, before any box and whatever ADemandeService
    // says. ARaisonRefus is filled on each refusal and stays empty when the stop is accepted.
    if (TSingletonGestionSaisies::EstEnSaisie()) {
        ARaisonRefus = Texte(ImplClientBasNiveauSvcMajGraphique_RS_EnSaisie);
        return false;
    }
    if (!ADemandeService) return true;
    std::unique_ptr<TVXConfirmationNCheckBoxAvecDelai> boite(
        CreerBoiteArretPourMaj(VXControlsUtils::GetFormePremierPlan()));
    boite->Afficher(true);
    // Nobody answering lets the update go on: only the user's Cancel
    // keeps the program running.
    if (boite->BoutonClique() == VXBCancel) {
        ARaisonRefus = Texte(ImplClientBasNiveauSvcMajGraphique_RS_AnnulationUtilisateur);
        return false;
    }
    return true;
}

// Anything but an explicit yes counts as no, and so does a program already stopped for the update,
// where no box is opened.
bool TClientSvcMajGraphique::Demander(const String& AQuestion) {
    if (FClient->EstArretePourMaj()) return false;
    return I_MessageSimple::DemanderConfirmation(AQuestion, u"") == kResultatOui;
}

void TClientSvcMajGraphique::Dire(const String& AMessage) {
    if (FClient->EstArretePourMaj()) return;
    I_MessageSimple::AfficherErreur(AMessage);
}

// Turns a refusal into an exception, so that the Proposer methods leave their try block and
// Signaler shows the reason. They call it before their question, so the user is not asked about an
// update that cannot go ahead.
void TClientSvcMajGraphique::VerifierArretPossible() {
    String raison;
    if (!FClient->ArretPossiblePourMaj(raison)) throw Exception(raison);
}

void TClientSvcMajGraphique::Installer(const TypeVersion& AVersion, bool ADetenue) {
    if (!ADetenue) FClient->TelechargerVersion(AVersion);
    // The question is asked only when other processes run the same executable. The download is
    // already done by then, so a no skips the installation but not the download.
    if (FClient->NombreAutresClientsDeMemeExecutable() != 0 &&
        !Demander(Format(Texte(ImplClientSvcMajGraphique_RS_ConfirmationArretAutresProcessus_S),
                         {FClient->GetInformationApplication()->GetNom()})))
        return;
    FClient->InstallerVersion(AVersion);
}

void TClientSvcMajGraphique::Signaler(const Exception& AErreur) {
    // An EAbort is a silent cancellation: nothing is shown.
    if (dynamic_cast<const EAbort*>(&AErreur)) return;
    if (const auto* resultat = dynamic_cast<const EResultat*>(&AErreur)) {
        if (RefPtr<IErreurTypeMimeNonValide> mime =
                Supports<IErreurTypeMimeNonValide>(resultat->Resultat())) {
            // This branch does not go through Dire, so it needs its own test for the stopped
            // program.
            if (FClient->EstArretePourMaj()) return;
            // What the service received in place of the file: most often a
            // proxy's page, which tells the administrator what to change.
            AfficherErreurHtml(Texte(ImplClientSvcMajGraphique_RS_AfficHtmlTitreFiche),
                               Texte(ImplClientSvcMajGraphique_RS_AfficHtmlExplicationErreur),
                               AErreur.Message(), mime->GetContenuReponse());
            return;
        }
    }
    Dire(AErreur.Message());
}

bool TClientSvcMajGraphique::Conclure() {
    const bool arrete = FClient->EstArretePourMaj();
    // Reached after a refusal or a reported error as well: as long as the program keeps running,
    // scheduled updates are allowed again.
    if (!arrete) FClient->SetMajProgrammeeAutorisee(true);
    return arrete;
}

bool TClientSvcMajGraphique::ProposerMiseAJour(bool AAutomatique) {
    const TypeVersion courante = FClient->GetInformationApplication()->GetVersion();
    // Outside the try block: a failed search goes to the caller, not to Signaler, and Conclure is
    // not run.
    const TypeVersion derniere = FClient->ChercherDerniereVersion(!AAutomatique);
    FClient->SetMeilleureVersion(derniere);
    // A request by the user goes on in any case; an automatic one needs MajDemarrage. Without it
    // the version found is still recorded as the best one, but nothing is asked.
    if (!AAutomatique || FClient->GetParam().MajDemarrage) {
        try {
            if (derniere > courante) {
                const bool detenue = FClient->VersionDisponible(derniere);
                VerifierArretPossible();
                if (Demander(Texte(detenue
                                       ? ImplClientSvcMajGraphique_RS_ConfirmationMiseAJour
                                       : ImplClientSvcMajGraphique_RS_ConfirmationTelechargement)))
                    Installer(derniere, detenue);
            } else if (!AAutomatique) {
                Dire(Texte(ImplClientSvcMajGraphique_RS_PasDeMiseAJour));
            }
        } catch (const Exception& e) {
            Signaler(e);
        }
    }
    return Conclure();
}

bool TClientSvcMajGraphique::ProposerMiseAJourVersVersion(const TypeVersion& AVersion,
                                                          bool AConnexionPossible,
                                                          bool AAutomatique) {
    FClient->SetMeilleureVersion(AVersion);
    const TypeVersion courante = FClient->GetInformationApplication()->GetVersion();
    // Equal and older versions are turned away, and so is a newer one when just one of the two is
    // special. This exit forbids scheduled updates and skips Conclure, which would allow them
    // again.
    if (!(AVersion > courante) || AVersion.EstVersionSpeciale() != courante.EstVersionSpeciale()) {
        FClient->SetMajProgrammeeAutorisee(false);
        if (!AAutomatique) Dire(Texte(ImplClientSvcMajGraphique_RS_PasDeMiseAJour));
        return false;
    }
    try {
        const bool detenue = FClient->VersionDisponible(AVersion);
        VerifierArretPossible();
        const String question =
            Texte(detenue ? ImplClientSvcMajGraphique_RS_ConfirmationMiseAJour
                          : ImplClientSvcMajGraphique_RS_ConfirmationTelechargement);
        bool continuer;
        // Demander stands last so that no box opens when an earlier condition fails. An automatic
        // pass with MajDemarrage on but the version not yet held therefore asks nothing and never
        // offers a download. When no connection is possible, the question is put even on an
        // automatic pass, after the incompatibility text.
        if (AConnexionPossible)
            continuer = (!AAutomatique || FClient->GetParam().MajDemarrage) &&
                        (!AAutomatique || detenue) && Demander(question);
        else
            continuer =
                Demander(Texte(ImplClientSvcMajGraphique_RS_NonCompatible) + u"\r\n" + question);
        if (continuer) Installer(AVersion, detenue);
    } catch (const Exception& e) {
        Signaler(e);
    }
    return Conclure();
}

void LancerVersionCompatible(const String& AExecutable) {
    ProcessusExterne::ExecuterArguments(AExecutable, {}, DossierDe(AExecutable), u"open",
                                        SW_SHOWNORMAL, true);
    // Ends this program's main loop after the launch; if the launch throws, the loop is left
    // running.
    if (RefPtr<IBouclePrincipale> boucle = BouclePrincipale()) boucle->Terminer();
}

TClientSvcMajGraphiqueSecondaire::TClientSvcMajGraphiqueSecondaire(
    RefPtr<IClientBasNiveauSvcMaj> AClient, TLanceurVersionCompatible ALanceur)
    : TClientSvcMajSecondaireSur(Creer<TClientSvcMajGraphique>(std::move(AClient))),
      FLanceur(std::move(ALanceur)) {}

// The cast holds because the constructor gives the base class a TClientSvcMajGraphique.
TClientSvcMajGraphique& TClientSvcMajGraphiqueSecondaire::Graphique() const {
    return static_cast<TClientSvcMajGraphique&>(*FClient);
}

// Returns true only when the launcher has been called. A version already installed is announced
// and started without a question; otherwise the user must agree and the installation must give
// back an executable path. There is no try block here, so exceptions reach the caller.
bool TClientSvcMajGraphiqueSecondaire::InstallerVersionCompatible(const TypeVersion& AVersion) {
    const RefPtr<IClientBasNiveauSvcMaj> client = FClient->GetClientBasNiveau();
    const String installee = client->LaVersionEstInstallee(AVersion);
    if (!installee.empty()) {
        Graphique().Dire(Texte(ImplClientSvcMajGraphique_RS_NonCompatible) + u"\r\n" +
                         Texte(ImplClientSvcMajGraphique_RS_VersionCompatibleDetectee));
        // Comes after the message, since a launcher such as LancerVersionCompatible ends the main
        // loop.
        FLanceur(installee);
        return true;
    }
    const String nom =
        client->GetInformationApplication()->GetLibelleDeVersion(AVersion, 4, kLibelleAvecGenre);
    if (!Graphique().Demander(
            Texte(ImplClientSvcMajGraphique_RS_NonCompatible) + u"\r\n\r\n" +
            Format(Texte(ImplClientSvcMajGraphique_RS_PropositionInstallationVersionMajeure_S),
                   {nom})))
        return false;
    const String executable = client->InstallerVersionMajeure(AVersion);
    if (executable.empty()) return false;
    FLanceur(executable);
    return true;
}

}  // namespace vx
