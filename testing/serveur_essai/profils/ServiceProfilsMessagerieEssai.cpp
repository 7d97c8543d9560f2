/*
 * Keeps messaging profiles in a vector and serves them through two proxies onto the same object:
 * one for the profile operations, one for setting failures and reading the calls made. Adding,
 * modifying and deleting start with Noter, which logs the call and may throw, and only then check
 * and change FProfils. A failure on demand therefore leaves the profiles untouched.
 */
#include "testing/serveur_essai/profils/ServiceProfilsMessagerieEssai.h"

#include <algorithm>

#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"

namespace vx::essai {

namespace {

template <class I>
RefPtr<TProxyGeneriqueServiceInvocable> Proxy(PTypeInfo ADescription, I* AService) {
    RefPtr<TProxyGeneriqueServiceInvocable> proxy = Creer<TProxyGeneriqueServiceInvocable>(
        RefPtr<IInfoServiceInvocable>(Creer<TInfoServiceInvocableAuto>(ADescription)), -1, false);
    proxy->SetService(RefPtr<IInterface>(AService));
    return proxy;
}

}  // namespace

void TServiceProfilsMessagerieEssai::Noter(const char16_t* AOperation, const String& AProfil) {
    // Logged before the failure is looked up, so a call made to fail still shows in Appels(). The
    // failure is not used up: it is raised at each call until DefinirEchec removes it.
    FAppels.push_back(String(AOperation) + u" " + AProfil);
    const auto echec = FEchecs.find(AProfil);
    if (echec != FEchecs.end()) throw Exception(echec->second);
}

std::vector<TypeProfilMessagerie>::iterator TServiceProfilsMessagerieEssai::Trouver(
    const String& AIdentifiant) {
    const auto i =
        std::find_if(FProfils.begin(), FProfils.end(),
                     [&](const TypeProfilMessagerie& p) { return p.Identifiant == AIdentifiant; });
    if (i == FProfils.end())
        throw Exception(ServiceProfilsMessagerieEssai_RS_ProfilInconnu_S, {AIdentifiant});
    return i;
}

void TServiceProfilsMessagerieEssai::VerifierNomLibre(const String& ANom,
                                                      const String& AIdentifiantExclu) {
    for (const TypeProfilMessagerie& p : FProfils)
        if (p.Identifiant != AIdentifiantExclu && SameText(p.Nom, ANom))
            throw Exception(ServiceProfilsMessagerieEssai_RS_NomPris_S, {ANom});
}

TArrayProfilMessagerie TServiceProfilsMessagerieEssai::RecupererListe() {
    return FProfils;
}

void TServiceProfilsMessagerieEssai::AjouterProfil(const TypeProfilMessagerie& AProfil) {
    // A profile without identifier is logged under its name, so a failure set for that name
    // applies to its addition.
    Noter(u"AjouterProfil", AProfil.Identifiant.empty() ? AProfil.Nom : AProfil.Identifiant);
    // Profiles held always have an identifier, so the empty one excludes none of them from the
    // comparison.
    VerifierNomLibre(AProfil.Nom, String());
    TypeProfilMessagerie p = AProfil;
    if (p.Identifiant.empty()) {
        // The counter only goes up: if "profil-1" is deleted, the next generated identifier is
        // "profil-2".
        p.Identifiant = u"profil-" + IntToStr(++FDernierNumero);
    } else if (std::any_of(FProfils.begin(), FProfils.end(), [&](const TypeProfilMessagerie& q) {
                   return q.Identifiant == p.Identifiant;
               })) {
        throw Exception(ServiceProfilsMessagerieEssai_RS_NomPris_S, {p.Identifiant});
    }
    FProfils.push_back(std::move(p));
}

void TServiceProfilsMessagerieEssai::ModifierProfil(const String& AIdentifiant,
                                                    const TypeProfilMessagerie& AProfil) {
    Noter(u"ModifierProfil", AIdentifiant);
    auto i = Trouver(AIdentifiant);
    // The profile's own identifier is excluded, so it can keep its name or change only the case.
    // Both checks come before the first assignment, so a refusal changes nothing. The identifier
    // inside AProfil is ignored.
    VerifierNomLibre(AProfil.Nom, AIdentifiant);
    i->Nom = AProfil.Nom;
    i->ConfigSmtp = AProfil.ConfigSmtp;
}

void TServiceProfilsMessagerieEssai::SupprimerProfil(const String& AIdentifiant) {
    Noter(u"SupprimerProfil", AIdentifiant);
    // Trouver throws rather than return end(), which erase could not take.
    FProfils.erase(Trouver(AIdentifiant));
}

void TServiceProfilsMessagerieEssai::DefinirEchec(const String& AIdentifiant,
                                                  const String& AMessage) {
    // An empty message removes the failure. The identifier is not checked against FProfils, so a
    // failure can be set before its profile exists.
    if (AMessage.empty())
        FEchecs.erase(AIdentifiant);
    else
        FEchecs[AIdentifiant] = AMessage;
}

TTableauAppelsProfilsEssai TServiceProfilsMessagerieEssai::Appels() {
    return FAppels;
}

void TServiceProfilsMessagerieEssai::OublierAppels() {
    FAppels.clear();
}

void TServiceProfilsMessagerieEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    AProxies.AjouterProxy(
        Proxy(TypeInfo_IServiceProfilsMessagerie(), static_cast<IServiceProfilsMessagerie*>(this)));
    AProxies.AjouterProxy(Proxy(TypeInfo_IServiceProfilsMessagerieEssai(),
                                static_cast<IServiceProfilsMessagerieEssai*>(this)));
}

}  // namespace vx::essai
