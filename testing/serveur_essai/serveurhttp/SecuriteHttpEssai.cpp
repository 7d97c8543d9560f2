/*
 * Holds one set of HTTP security settings and a list of suspended addresses in memory, and changes
 * them on behalf of the service's callers. Each service method first passes its own name to
 * FEchecs, so a failure raised there leaves the state untouched; only then does it check its
 * argument and write. The privileged and accepted lists share the same add, delete and modify
 * helpers, which receive the list together with its refusal texts. Addresses are stored in
 * canonical form, which lets plain string equality find duplicates.
 */
#include "testing/serveur_essai/serveurhttp/SecuriteHttpEssai.h"

#include <algorithm>

#include "invocation/erreurs/ExceptionSerialisable.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"
#include "testing/serveur_essai/serveurhttp/AdresseIpEssai.h"

namespace vx::essai {

namespace {

// Returns the canonical spelling that the lists store. The refusal quotes the text as received,
// since text that is no address has no canonical form.
String AdresseValide(const String& AAdresse) {
    const std::optional<String> adresse = AdresseIpCanonique(AAdresse);
    if (!adresse) throw EExceptionSerialisable(SecuriteHttpEssai_RS_AdresseInvalide_S, {AAdresse});
    return *adresse;
}

// Where the list holds the address, in whichever spelling it was given;
// its end when it does not (nor when the text is no address).
std::vector<String>::iterator Trouver(std::vector<String>& AAdresses, const String& AAdresse) {
    // Only the searched text is converted here. The comparison therefore relies on every stored
    // entry having gone through AdresseValide before it was written.
    const std::optional<String> adresse = AdresseIpCanonique(AAdresse);
    if (!adresse) return AAdresses.end();
    return std::find(AAdresses.begin(), AAdresses.end(), *adresse);
}

}  // namespace

TSecuriteHttpEssai::TSecuriteHttpEssai(std::shared_ptr<TEchecsServeurHttpEssai> AEchecs)
    : FEchecs(std::move(AEchecs)) {
    // Assigned directly rather than through the setters, so FEchecs is not consulted during
    // construction. Settings not named here keep the initial values of their own type.
    FParametres.DureeExpirationSession = kDureeExpirationSessionParDefaut;
    FParametres.DureeQuarantaineIPSuspecte = kDureeQuarantaineParDefaut;
    FParametres.NombreDeTentativesAvantBlacklistage = kTentativesAvantBlacklistageParDefaut;
}

// The result refers to the vector inside FParametres, not to a copy, so what the helpers do
// through it changes the settings themselves. It must not outlive this object.
TSecuriteHttpEssai::Liste TSecuriteHttpEssai::Privilegiees() {
    return {FParametres.ListeIPAdressesPrivilegiees, SecuriteHttpEssai_RS_DejaPrivilegiee_S,
            SecuriteHttpEssai_RS_AbsentePrivilegiee_S};
}

TSecuriteHttpEssai::Liste TSecuriteHttpEssai::Autorisees() {
    return {FParametres.ListeIPAdressesAutorisees, SecuriteHttpEssai_RS_DejaAutorisee_S,
            SecuriteHttpEssai_RS_AbsenteAutorisee_S};
}

void TSecuriteHttpEssai::Ajouter(const Liste& AListe, const String& AAdresse) {
    const String adresse = AdresseValide(AAdresse);
    if (Trouver(AListe.Adresses, adresse) != AListe.Adresses.end())
        throw EExceptionSerialisable(AListe.Deja, {adresse});
    AListe.Adresses.push_back(adresse);
}

// Text that is no address gets the same "absent" refusal as an unknown address, because Trouver
// returns the end in both cases.
void TSecuriteHttpEssai::Supprimer(const Liste& AListe, const String& AAdresse) {
    const auto position = Trouver(AListe.Adresses, AAdresse);
    if (position == AListe.Adresses.end()) throw EExceptionSerialisable(AListe.Absente, {AAdresse});
    AListe.Adresses.erase(position);
}

void TSecuriteHttpEssai::Modifier(const Liste& AListe, const String& AAdresseOrg,
                                  const String& AAdresse) {
    // The original is looked up first, so when it is absent and the new text is also invalid, the
    // absence is what gets reported.
    const auto position = Trouver(AListe.Adresses, AAdresseOrg);
    if (position == AListe.Adresses.end())
        throw EExceptionSerialisable(AListe.Absente, {AAdresseOrg});
    const String adresse = AdresseValide(AAdresse);
    // Nothing is inserted or erased between the two searches, so both iterators stay valid and can
    // be compared. With entries A and B, changing A into B finds index 1 against position 0 and is
    // refused; changing A into another spelling of A finds position 0 twice and passes. The entry
    // keeps its place in the list.
    const auto autre = Trouver(AListe.Adresses, adresse);
    // The address written again as it was is no duplicate of itself.
    if (autre != AListe.Adresses.end() && autre != position)
        throw EExceptionSerialisable(AListe.Deja, {adresse});
    *position = adresse;
}

TypeParametresSecuriteHttp TSecuriteHttpEssai::GetParametres() {
    FEchecs->Verifier(u"GetParametres");
    TypeParametresSecuriteHttp parametres = FParametres;
    // Worked out on the returned copy at each read, so adding or deleting addresses needs no flag
    // update. It depends on the list alone: one accepted address gives true even while the filter
    // is off.
    parametres.FiltrageAdressesAutoriseesEstValide = !FParametres.ListeIPAdressesAutorisees.empty();
    return parametres;
}

void TSecuriteHttpEssai::SetDureeExpirationSession(std::int32_t AValue) {
    FEchecs->Verifier(u"SetDureeExpirationSession");
    if (AValue < 1)
        throw EExceptionSerialisable(SecuriteHttpEssai_RS_DureeSessionInvalide_D, {AValue});
    FParametres.DureeExpirationSession = AValue;
}

void TSecuriteHttpEssai::SetQuarantaineIPSuspecte(bool AValue) {
    FEchecs->Verifier(u"SetQuarantaineIPSuspecte");
    FParametres.QuarantaineIPSuspecte = AValue;
}

void TSecuriteHttpEssai::SetDureeQuarantaineIPSuspecte(std::int32_t AValue) {
    FEchecs->Verifier(u"SetDureeQuarantaineIPSuspecte");
    // Both bounds are included: 0 and 6 are accepted, -1 and 7 refused.
    if (AValue < 0 || AValue > kDureeQuarantaineMax)
        throw EExceptionSerialisable(SecuriteHttpEssai_RS_DureeQuarantaineInvalide_D, {AValue});
    FParametres.DureeQuarantaineIPSuspecte = AValue;
}

void TSecuriteHttpEssai::SetNombreDeTentativesAvantBlacklistage(std::int32_t AValue) {
    FEchecs->Verifier(u"SetNombreDeTentativesAvantBlacklistage");
    if (AValue < 1)
        throw EExceptionSerialisable(SecuriteHttpEssai_RS_TentativesInvalides_D, {AValue});
    FParametres.NombreDeTentativesAvantBlacklistage = AValue;
}

void TSecuriteHttpEssai::AjouterIPAdressePrivilegiees(const String& AAdresse) {
    FEchecs->Verifier(u"AjouterIPAdressePrivilegiees");
    Ajouter(Privilegiees(), AAdresse);
}

void TSecuriteHttpEssai::SupprimerIPAdressePrivilegiees(const String& AAdresse) {
    FEchecs->Verifier(u"SupprimerIPAdressePrivilegiees");
    Supprimer(Privilegiees(), AAdresse);
}

void TSecuriteHttpEssai::ModifierIPAdressePrivilegiees(const String& AAdresseOrg,
                                                       const String& AAdresse) {
    FEchecs->Verifier(u"ModifierIPAdressePrivilegiees");
    Modifier(Privilegiees(), AAdresseOrg, AAdresse);
}

void TSecuriteHttpEssai::SetFiltrageAdressesAutorisees(bool AValue) {
    FEchecs->Verifier(u"SetFiltrageAdressesAutorisees");
    FParametres.FiltrageAdressesAutorisees = AValue;
}

void TSecuriteHttpEssai::AjouterIPAdresseAutorisees(const String& AAdresse) {
    FEchecs->Verifier(u"AjouterIPAdresseAutorisees");
    Ajouter(Autorisees(), AAdresse);
}

void TSecuriteHttpEssai::SupprimerIPAdresseAutorisees(const String& AAdresse) {
    FEchecs->Verifier(u"SupprimerIPAdresseAutorisees");
    Supprimer(Autorisees(), AAdresse);
}

void TSecuriteHttpEssai::ModifierIPAdresseAutorisees(const String& AAdresseOrg,
                                                     const String& AAdresse) {
    FEchecs->Verifier(u"ModifierIPAdresseAutorisees");
    Modifier(Autorisees(), AAdresseOrg, AAdresse);
}

void TSecuriteHttpEssai::SetActivationAuthentificationEnteteHTTP(bool AValue) {
    FEchecs->Verifier(u"SetActivationAuthentificationEnteteHTTP");
    FParametres.ActivationAuthentificationEnteteHTTP = AValue;
}

void TSecuriteHttpEssai::EffacerBlackList() {
    FEchecs->Verifier(u"EffacerBlackList");
    FBlacklist.clear();
}

// Unlike Ajouter, an address already present is silently left as it is, so suspending it twice
// keeps one entry. FEchecs is not consulted here.
void TSecuriteHttpEssai::Blacklister(const String& AAdresse) {
    const String adresse = AdresseValide(AAdresse);
    if (std::find(FBlacklist.begin(), FBlacklist.end(), adresse) == FBlacklist.end())
        FBlacklist.push_back(adresse);
}

void TSecuriteHttpEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    // Hands over this very object, so calls arriving through any list it was served to work on the
    // same settings.
    ServirServiceEssai(AProxies, TypeInfo_IServiceASSecuriteHttp(),
                       RefPtr<IInterface>(static_cast<IServiceASSecuriteHttp*>(this)));
}

}  // namespace vx::essai
