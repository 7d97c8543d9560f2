/*
 * Keeps the process-wide settings of the predefined OAuth applications and picks from them what an
 * account is offered. The settings sit behind one mutex and are handed out by copy, so
 * ChoisirApplicationsOAuth works on its argument without locking. It compares server and login
 * with the settings, fills one offer per scenario, and edits the caller's block in place. EnUsage
 * later tells whether a block still carries the offered identifier.
 */
#include "mail/oauth/ApplicationsOAuthPredefinies.h"

#include <mutex>

#include "foundation/text/ChainesBase.h"

namespace vx {

namespace {

std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}

// Built on first call; callers must hold Verrou while they use the reference.
TypeApplicationsOAuthPredefinies& Applications() {
    static TypeApplicationsOAuthPredefinies applications;
    return applications;
}

bool TermineePar(StringView ATexte, StringView AFin) {
    // An empty ending is refused, since it would match any login. The size test keeps the
    // subtraction below from wrapping when the login is the shorter one.
    return !AFin.empty() && ATexte.size() >= AFin.size() &&
           SameText(ATexte.substr(ATexte.size() - AFin.size()), AFin);
}

String Identifiant(const TypeConfigOAuthSmtp& AConfig) {
    return ClairOuVide(AConfig.IdClient);
}

// Both the identifier and the secret go when the identifier is one of AIdentifiants.
void RetirerIdentifiant(TypeConfigOAuthSmtp& ABloc, std::initializer_list<String> AIdentifiants) {
    // The comparison is exact, case included, and an empty identifier on either side matches
    // nothing, so an application left unconfigured cannot clear the block. Fields other than the
    // identifier and the secret stay as they are.
    const String id = Identifiant(ABloc);
    if (id.empty()) return;
    for (const String& autre : AIdentifiants) {
        if (!autre.empty() && id == autre) {
            ABloc.IdClient = TypeLoginChiffre::Create(u"");
            ABloc.SecretClient = TypeMotDePasseChiffre::Create(u"");
            return;
        }
    }
}

TypeApplicationOAuthOfferte Offrir(const TypeConfigOAuthSmtp& AConfig,
                                   TypeScenarioOAuth AScenario) {
    TypeApplicationOAuthOfferte r;
    r.Config = AConfig;
    r.Config.Scenario = AScenario;
    // A predefined application carries no tokens of its own.
    r.Config.AvecJetons = false;
    r.Config.JetonAcces = {};
    r.Config.JetonActualisation = {};
    r.Config.ExpirationJetonAcces = 0;
    // The settings are copied even without an identifier; Disponible is what tells callers whether
    // the offer counts.
    r.Disponible = !Identifiant(AConfig).empty();
    return r;
}

}  // namespace

TypeApplicationsOAuthPredefinies ApplicationsOAuthPredefinies() {
    std::lock_guard verrou(Verrou());
    // The copy is made before the lock is released.
    return Applications();
}

void DefinirApplicationsOAuthPredefinies(const TypeApplicationsOAuthPredefinies& AApplications) {
    std::lock_guard verrou(Verrou());
    Applications() = AApplications;
}

bool TypeChoixApplicationsOAuth::EnUsage(const TypeConfigOAuthSmtp& ABloc) const {
    const TypeApplicationOAuthOfferte& offerte = Pour(ABloc.Scenario);
    // Without the Disponible test, an empty block would equal an empty offer and pass for being in
    // use.
    return offerte.Disponible && Identifiant(ABloc) == Identifiant(offerte.Config);
}

TypeChoixApplicationsOAuth ChoisirApplicationsOAuth(const TypeApplicationsOAuthPredefinies& AApps,
                                                    StringView ANomServeur, StringView ALogin,
                                                    bool AInverser, TypeConfigOAuthSmtp& ABloc) {
    TypeChoixApplicationsOAuth choix;
    const String idEditeur = Identifiant(AApps.EditeurCodeGrant);
    const String idEditeurAppareil = Identifiant(AApps.EditeurDeviceGrant);
    const String idMinistere = Identifiant(AApps.MinistereCodeGrant);
    const bool serveurDuService =
        !AApps.NomServeurSmtp.empty() && SameText(ANomServeur, AApps.NomServeurSmtp);
    if (serveurDuService) {
        bool ministere = false;
        for (const String& domaine : AApps.DomainesMinistere)
            if (TermineePar(ALogin, domaine)) ministere = true;
        // Acts as an exclusive or: a ministry login without AInverser, or another login with it,
        // gets the ministry's application. Proprietaire is set even if that application has no
        // identifier.
        if (ministere != AInverser) {
            choix.Proprietaire = TypeProprietaireApplicationOAuth::Ministere;
            choix.CodeGrant = Offrir(AApps.MinistereCodeGrant, soaCodeGrant);
            // Only the scenario is set, so Disponible stays false for the device grant.
            choix.DeviceGrant.Config.Scenario = soaDeviceGrant;
            RetirerIdentifiant(ABloc, {idEditeur, idEditeurAppareil});
        } else {
            choix.Proprietaire = TypeProprietaireApplicationOAuth::Editeur;
            choix.CodeGrant = Offrir(AApps.EditeurCodeGrant, soaCodeGrant);
            choix.DeviceGrant = Offrir(AApps.EditeurDeviceGrant, soaDeviceGrant);
            RetirerIdentifiant(ABloc, {idMinistere});
        }
    } else {
        choix.DeviceGrant.Config.Scenario = soaDeviceGrant;
        RetirerIdentifiant(ABloc, {idEditeur, idEditeurAppareil, idMinistere});
    }
    // Needed for a server outside the service, where no branch has filled CodeGrant. Pkce is
    // forced whatever the settings say.
    choix.CodeGrant.Config.Scenario = soaCodeGrant;
    choix.CodeGrant.Config.Pkce = true;
    choix.CodeGrant.Config.InitialiserValeursChiffrees();
    choix.DeviceGrant.Config.InitialiserValeursChiffrees();
    // Tested after the identifier has been removed and the offer completed, so the block is judged
    // as cleaned and receives the finished configuration. It takes the code-grant scenario too,
    // whatever it had before.
    if (ABloc.EstVide()) {
        // Whatever tokens the empty block held go with it.
        ABloc = choix.CodeGrant.Config;
    }
    return choix;
}

}  // namespace vx
