/*
 * Reads the web server's HTTP security settings into a local copy and sends each change to the
 * server's service as a single command through Commander. A command never touches FParametres:
 * only Actualiser replaces it, so a caller must have the settings read again to see what a change
 * did.
 */
#include "console/serveurhttp/securite/GestionASSecuriteHttp.h"

#include <utility>

#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

// Runs ACommande on the server's service; the lookup's failure (no such
// service) reaches the caller, the server's refusal is shown. True when
// the server took it.
template <class F>
bool Commander(TGestionServeurAdministre& AEntite, F&& ACommande) {
    // Looked up outside the try, so that a missing service raises to the caller instead of being
    // shown as a refusal.
    RefPtr<IServiceASSecuriteHttp> service = AEntite.GetService<IServiceASSecuriteHttp>();
    try {
        std::forward<F>(ACommande)(*service);
        return true;
    } catch (const Exception& e) {
        // Exception and its descendants stop here, once shown; a caller that ignores the result
        // carries on as after a success.
        I_MessageSimple::AfficherErreur(e.Message());
        return false;
    }
}

}  // namespace

// Nothing is read from the server here; the settings first arrive with Actualiser.
TGestionASSecuriteHttp::TGestionASSecuriteHttp(TGestionServeurAdministre& AEntite)
    : Implements(false), FEntite(AEntite) {
    // Not with the refresh service: the security screen adds it while shown.
    FEntite.AjouterExtension(this, false, true, true);
}

void TGestionASSecuriteHttp::Actualiser() {
    RefPtr<IServiceASSecuriteHttp> service = FEntite.GetService<IServiceASSecuriteHttp>();
    TypeParametresSecuriteHttp lus = service->GetParametres();
    // Replaced only once the call has returned: if the lookup or the reading raises, FParametres
    // keeps the previous settings.
    FParametres = std::move(lus);
}

bool TGestionASSecuriteHttp::AjouterIPAdressePrivilegiee(const String& AAdresse) {
    // Capturing by reference holds because Commander runs the lambda before it returns.
    return Commander(FEntite,
                     [&](IServiceASSecuriteHttp& s) { s.AjouterIPAdressePrivilegiees(AAdresse); });
}

// The entry is designated by its old text, not by a row, and both texts travel in one call, so no
// separate removal and addition is needed.
bool TGestionASSecuriteHttp::ModifierIPAdressePrivilegiee(const String& AAncienne,
                                                          const String& ANouvelle) {
    return Commander(FEntite, [&](IServiceASSecuriteHttp& s) {
        s.ModifierIPAdressePrivilegiees(AAncienne, ANouvelle);
    });
}

bool TGestionASSecuriteHttp::AjouterIPAdresseAutorisee(const String& AAdresse) {
    return Commander(FEntite,
                     [&](IServiceASSecuriteHttp& s) { s.AjouterIPAdresseAutorisees(AAdresse); });
}

bool TGestionASSecuriteHttp::ModifierIPAdresseAutorisee(const String& AAncienne,
                                                        const String& ANouvelle) {
    return Commander(FEntite, [&](IServiceASSecuriteHttp& s) {
        s.ModifierIPAdresseAutorisees(AAncienne, ANouvelle);
    });
}

// The result is dropped, here and in the setters below: a refusal is shown, but the caller can't
// tell it from a success.
void TGestionASSecuriteHttp::SupprimerIPAdressePrivilegiee(const String& AAdresse) {
    Commander(FEntite,
              [&](IServiceASSecuriteHttp& s) { s.SupprimerIPAdressePrivilegiees(AAdresse); });
}

void TGestionASSecuriteHttp::SupprimerIPAdresseAutorisee(const String& AAdresse) {
    Commander(FEntite,
              [&](IServiceASSecuriteHttp& s) { s.SupprimerIPAdresseAutorisees(AAdresse); });
}

void TGestionASSecuriteHttp::SetDureeExpirationSession(std::int32_t AMinutes) {
    Commander(FEntite, [&](IServiceASSecuriteHttp& s) { s.SetDureeExpirationSession(AMinutes); });
}

void TGestionASSecuriteHttp::SetQuarantaineIPSuspecte(bool AValeur) {
    Commander(FEntite, [&](IServiceASSecuriteHttp& s) { s.SetQuarantaineIPSuspecte(AValeur); });
}

// Sent as received, without conversion or range check: 3 reaches the service as 3, so the caller
// must already hold a position, not a duration.
void TGestionASSecuriteHttp::SetDureeQuarantaineIPSuspecte(std::int32_t APosition) {
    Commander(FEntite,
              [&](IServiceASSecuriteHttp& s) { s.SetDureeQuarantaineIPSuspecte(APosition); });
}

void TGestionASSecuriteHttp::SetNombreDeTentativesAvantBlacklistage(std::int32_t ANombre) {
    Commander(FEntite, [&](IServiceASSecuriteHttp& s) {
        s.SetNombreDeTentativesAvantBlacklistage(ANombre);
    });
}

void TGestionASSecuriteHttp::SetFiltrageAdressesAutorisees(bool AValeur) {
    Commander(FEntite,
              [&](IServiceASSecuriteHttp& s) { s.SetFiltrageAdressesAutorisees(AValeur); });
}

void TGestionASSecuriteHttp::SetActivationAuthentificationEnteteHTTP(bool AValeur) {
    Commander(FEntite, [&](IServiceASSecuriteHttp& s) {
        s.SetActivationAuthentificationEnteteHTTP(AValeur);
    });
}

void TGestionASSecuriteHttp::EffacerBlackList() {
    Commander(FEntite, [&](IServiceASSecuriteHttp& s) { s.EffacerBlackList(); });
}

}  // namespace vx
