/*
 * Decides whether to install a newer version without asking, then reports whether the client is
 * stopped for the update. Both entry points check that stopping is possible before they download
 * or install. In automatic mode a failure inside their try block is dropped and the call still
 * reaches Conclure; otherwise it goes to the caller.
 */
#include "updates/client/PolitiqueMajSilencieuse.h"

#include "foundation/core/Exception.h"

namespace vx {

namespace {

void VerifierArretPossible(IClientBasNiveauSvcMaj& AClient) {
    String raison;
    // A refusal becomes an exception carrying its reason, so it follows the same path as a failed
    // download.
    if (!AClient.ArretPossiblePourMaj(raison)) throw Exception(raison);
}

void Installer(IClientBasNiveauSvcMaj& AClient, const TypeVersion& AVersion, bool ADetenue) {
    if (!ADetenue) AClient.TelechargerVersion(AVersion);
    AClient.InstallerVersion(AVersion);
}

bool Conclure(IClientBasNiveauSvcMaj& AClient) {
    const bool arrete = AClient.EstArretePourMaj();
    // When the client is not stopping, the scheduled update is allowed, even after a dropped
    // failure.
    if (!arrete) AClient.SetMajProgrammeeAutorisee(true);
    return arrete;
}

}  // namespace

bool ProposerMiseAJourSilencieuse(IClientBasNiveauSvcMaj& AClient, bool AAutomatique) {
    try {
        const TypeVersion courante = AClient.GetInformationApplication()->GetVersion();
        const TypeVersion derniere = AClient.ChercherDerniereVersion(!AAutomatique);
        AClient.SetMeilleureVersion(derniere);
        if (derniere > courante) {
            // A launch in update mode or a manual request skips both the MajDemarrage setting and
            // the test for a recent failed installation.
            const bool installer =
                AClient.EstLanceEnModeMaj() || !AAutomatique ||
                (AClient.GetParam().MajDemarrage &&
                 !AClient.InstallerVersionAEchoue(derniere, kIntervalleEchecInstallationMaj));
            if (installer) {
                VerifierArretPossible(AClient);
                Installer(AClient, derniere, AClient.VersionDisponible(derniere));
            }
        }
    } catch (const Exception&) {
        if (!AAutomatique) throw;
    }
    return Conclure(AClient);
}

bool ProposerMiseAJourVersVersionSilencieuse(IClientBasNiveauSvcMaj& AClient,
                                             const TypeVersion& AVersion, bool AConnexionPossible,
                                             bool AAutomatique) {
    AClient.SetMeilleureVersion(AVersion);
    const TypeVersion courante = AClient.GetInformationApplication()->GetVersion();
    // A special version and an ordinary one never replace each other here, whatever their order.
    if (!(AVersion > courante) || AVersion.EstVersionSpeciale() != courante.EstVersionSpeciale()) {
        AClient.SetMajProgrammeeAutorisee(false);
        return false;
    }
    try {
        const bool detenue = AClient.VersionDisponible(AVersion);
        VerifierArretPossible(AClient);
        if (AClient.EstLanceEnModeMaj() || !AAutomatique) {
            // The automatic case below is stricter: while a connection is possible, it installs
            // only a version already held. Without one, it may also try the download.
            Installer(AClient, AVersion, detenue);
        } else if (AClient.GetParam().MajDemarrage && (detenue || !AConnexionPossible) &&
                   !AClient.InstallerVersionAEchoue(AVersion, kIntervalleEchecInstallationMaj)) {
            Installer(AClient, AVersion, detenue);
        }
    } catch (const Exception&) {
        if (!AAutomatique) throw;
    }
    return Conclure(AClient);
}

}  // namespace vx
