/*
 * Holds the publication as two records, its state in FInfos and its listening settings in
 * FParametres, and opens no socket: publishing sets a flag. The interface's methods ask FEchecs
 * first, then check the value where there is a rule, then write, so a call that raises changes
 * nothing. SetBaseChargee and SetNomBaseAssociee bypass FEchecs, so a control command never uses
 * up a refusal armed for a client.
 */
#include "testing/serveur_essai/serveurhttp/PublicationServeurHttpEssai.h"

#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "platform/reseau/Resolution.h"
#include "testing/serveur_essai/serveur/ProxiesServeurEssai.h"
#include "testing/serveur_essai/serveurhttp/AdresseIpEssai.h"
#include "transport/reseau/AdresseIp.h"

namespace vx::essai {

namespace {

// Where a server given no address listens: every IPv4 address of the
// machine's interfaces.
std::vector<String> AdressesEcoutees(const String& AAdresseEcoute) {
    // A set address is reported alone, without checking that the machine has it.
    if (!AAdresseEcoute.empty()) return {AAdresseEcoute};
    std::vector<String> adresses;
    for (const std::uint32_t adresse : plateforme::AdressesIpv4Interfaces())
        adresses.push_back(AdresseIp::Ipv4EnChaine(adresse));
    return adresses;
}

}  // namespace

TPublicationServeurHttpEssai::TPublicationServeurHttpEssai(
    std::shared_ptr<TEchecsServeurHttpEssai> AEchecs, String ANomBaseAssociee)
    : FEchecs(std::move(AEchecs)) {
    FInfos.NomBaseAssociee = std::move(ANomBaseAssociee);
    FParametres.PortEcoute = kPortEcouteServeurHttpParDefaut;
}

void TPublicationServeurHttpEssai::GetInfos(
    TypeInfosEtatServeur& AInfosEtatServeur,
    TypeParametresPublicationServeurHttp& AParametresPublication) {
    FEchecs->Verifier(u"GetInfos");
    AInfosEtatServeur = FInfos;
    AParametresPublication = FParametres;
    // Filled in the caller's copy, and after the assignment above, which would otherwise overwrite
    // them. Both are worked out at each call, so a change in the machine's interfaces shows in the
    // next answer.
    AParametresPublication.ListeAdressesEcoutes = AdressesEcoutees(FParametres.AdresseEcoute);
    AParametresPublication.NomMachine = Utf8VersUtf16(plateforme::NomHote());
}

void TPublicationServeurHttpEssai::SetSecurise(bool ASecurise) {
    FEchecs->Verifier(u"SetSecurise");
    FParametres.Securise = ASecurise;
}

void TPublicationServeurHttpEssai::SetPortEcoute(std::uint16_t APortEcoute) {
    FEchecs->Verifier(u"SetPortEcoute");
    // The 16-bit type already caps the port at 65535, leaving 0 as the only value to refuse.
    if (APortEcoute == 0)
        throw EExceptionSerialisable(
            ChargerChaineRessource(PublicationServeurHttpEssai_RS_PortInvalide));
    FParametres.PortEcoute = APortEcoute;
}

void TPublicationServeurHttpEssai::SetAdresseEcoute(const String& AAdresseEcoute) {
    FEchecs->Verifier(u"SetAdresseEcoute");
    // Empty is a valid setting, so it is dealt with before the parsing; GetInfos then lists the
    // interfaces' addresses.
    if (AAdresseEcoute.empty()) {
        FParametres.AdresseEcoute.clear();
        return;
    }
    const std::optional<String> adresse = AdresseIpCanonique(AAdresseEcoute);
    if (!adresse)
        throw EExceptionSerialisable(PublicationServeurHttpEssai_RS_AdresseInvalide_S,
                                     {AAdresseEcoute});
    // The canonical form is stored, so GetInfos may return another spelling than the one sent.
    FParametres.AdresseEcoute = *adresse;
}

void TPublicationServeurHttpEssai::SetRacine(const String& ARacine) {
    FEchecs->Verifier(u"SetRacine");
    FParametres.Racine = ARacine;
}

void TPublicationServeurHttpEssai::SetAdressePublique(const String& AAdressePublique) {
    FEchecs->Verifier(u"SetAdressePublique");
    FParametres.AdressePublique = AAdressePublique;
}

void TPublicationServeurHttpEssai::SetAutoriserLogADistance(bool AAutoriser) {
    FEchecs->Verifier(u"SetAutoriserLogADistance");
    FInfos.AutoriserLogADistance = AAutoriser;
}

void TPublicationServeurHttpEssai::Publier() {
    FEchecs->Verifier(u"Publier");
    // Publishing again while published passes this test and changes nothing.
    if (!FInfos.BaseChargee)
        throw EExceptionSerialisableAvecTitre(
            ChargerChaineRessource(PublicationServeurHttpEssai_RS_BaseNonChargee),
            ChargerChaineRessource(PublicationServeurHttpEssai_RS_TitreBaseNonChargee));
    FInfos.Publie = true;
}

void TPublicationServeurHttpEssai::ArreterPublication() {
    FEchecs->Verifier(u"ArreterPublication");
    FInfos.Publie = false;
}

// Loading a database does not resume the publication: published, then unloaded, then loaded again
// leaves Publie False until the next Publier.
void TPublicationServeurHttpEssai::SetBaseChargee(bool ABaseChargee) {
    FInfos.BaseChargee = ABaseChargee;
    // Nothing is published without a database.
    if (!ABaseChargee) FInfos.Publie = false;
}

void TPublicationServeurHttpEssai::Servir(TListeProxiesServicesInvocables& AProxies) {
    ServirServiceEssai(AProxies, TypeInfo_IServiceASPublicationServeurHttp(),
                       RefPtr<IInterface>(static_cast<IServiceASPublicationServeurHttp*>(this)));
}

}  // namespace vx::essai
