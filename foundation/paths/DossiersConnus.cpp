#include "foundation/paths/DossiersConnus.h"

#include <mutex>

#include "foundation/paths/CheminsPosix.h"
#include "platform/environnement/Environnement.h"

namespace vx::DossiersConnus {

namespace {

std::mutex gVerrou;
String gDonneesMachine;

String DossierXdg(const char* AVariable, StringView ADefautSousPersonnel) {
    std::string valeur;
    if (plateforme::LireVariable(AVariable, valeur) && !valeur.empty() && valeur[0] == '/')
        return AvecSeparateurFinal(CheminDepuisSysteme(valeur));
    const String personnel = DossierPersonnel();
    if (personnel.empty() || ADefautSousPersonnel.empty()) return {};
    return AvecSeparateurFinal(personnel + String(ADefautSousPersonnel));
}

}  // namespace

String DossierPersonnel() {
    return AvecSeparateurFinal(CheminDepuisSysteme(plateforme::DossierPersonnel()));
}

String DossierConfigurationUtilisateur() {
    return DossierXdg("XDG_CONFIG_HOME", u".config");
}
String DossierDonneesUtilisateur() {
    return DossierXdg("XDG_DATA_HOME", u".local/share");
}
String DossierEtatUtilisateur() {
    return DossierXdg("XDG_STATE_HOME", u".local/state");
}
String DossierCacheUtilisateur() {
    return DossierXdg("XDG_CACHE_HOME", u".cache");
}
String DossierExecutionUtilisateur() {
    return DossierXdg("XDG_RUNTIME_DIR", u"");
}

String DossierDonneesMachine() {
    std::lock_guard verrou(gVerrou);
    if (gDonneesMachine.empty()) return String(u"/var/lib/") + kDossierProduit + u"/";
    return gDonneesMachine;
}

void DefinirDossierDonneesMachine(StringView ADossier) {
    const String dossier = AvecSeparateurFinal(ADossier);
    std::lock_guard verrou(gVerrou);
    gDonneesMachine = dossier;
}

}  // namespace vx::DossiersConnus
