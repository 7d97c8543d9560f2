/*
 * Computes what the security page displays from the HTTP security settings and the published
 * state, without touching a control. The value lists and the text lists are built in the same
 * order, so a combo box position stands for the same choice in both. CalculerEtatEcranSecurite
 * turns settings into positions and enabled flags, with -1 for a value that is not offered.
 */
#include "console/serveurhttp/parametressecurite/EtatEcranSecurite.h"

#include "foundation/text/Format.h"
#include "transport/reseau/AdresseIp.h"

namespace vx {

namespace {

String Texte(std::int32_t ANombre, const String& AUnite) {
    return Format(u"%d %s", {ANombre, AUnite});
}

}  // namespace

std::vector<std::int32_t> DureesSessionSecurite() {
    std::vector<std::int32_t> r = {5};
    // Gives nine entries with the leading 5: position 1 is 15, position 3 is 45, position 8 is
    // 120.
    for (std::int32_t k = 1; k <= 8; ++k) r.push_back(15 * k);
    return r;
}

std::vector<String> TextesDureesSession() {
    std::vector<String> r;
    const String unite = ChargerChaineRessource(EtatEcranSecurite_RS_Minutes);
    // Built from the value list itself, so a text and its duration share one position.
    for (const std::int32_t d : DureesSessionSecurite()) r.push_back(Texte(d, unite));
    return r;
}

std::vector<String> TextesDureesQuarantaine() {
    const String minute = ChargerChaineRessource(EtatEcranSecurite_RS_Minute);
    const String minutes = ChargerChaineRessource(EtatEcranSecurite_RS_Minutes);
    return {Texte(1, minute),
            Texte(5, minutes),
            Texte(10, minutes),
            Texte(30, minutes),
            Texte(1, ChargerChaineRessource(EtatEcranSecurite_RS_Heure)),
            Texte(12, ChargerChaineRessource(EtatEcranSecurite_RS_Heures)),
            Texte(1, ChargerChaineRessource(EtatEcranSecurite_RS_Jour))};
}

std::vector<String> TextesTentatives() {
    std::vector<String> r;
    const String unite = ChargerChaineRessource(EtatEcranSecurite_RS_Tentatives);
    for (std::int32_t n = 2; n <= 8; ++n) r.push_back(Texte(n, unite));
    return r;
}

// Inverse of the "- 2" in CalculerEtatEcranSecurite; both must change together with the first
// count in TextesTentatives.
std::int32_t TentativesDePosition(std::int32_t APosition) {
    return APosition + 2;
}

std::int32_t PositionDureeSession(std::int32_t AMinutes) {
    const std::vector<std::int32_t> durees = DureesSessionSecurite();
    std::int32_t r = -1;
    for (std::size_t i = 0; i < durees.size(); ++i)
        if (durees[i] == AMinutes) r = static_cast<std::int32_t>(i);
    return r;
}

EtatEcranSecurite CalculerEtatEcranSecurite(const TypeParametresSecuriteHttp& AParametres,
                                            bool APublie) {
    EtatEcranSecurite e;
    e.PositionDureeSession = PositionDureeSession(AParametres.DureeExpirationSession);
    const auto dansListe = [](std::int32_t APosition, std::int32_t ANombre) {
        return APosition >= 0 && APosition < ANombre ? APosition : -1;
    };
    // This setting is already a position, not a duration: 3 selects "30 minutes". The 7 is the
    // number of texts in TextesDureesQuarantaine.
    e.PositionQuarantaine = dansListe(AParametres.DureeQuarantaineIPSuspecte, 7);
    // A setting of 2 gives position 0 and 8 gives 6; 1 or 9 falls outside and leaves nothing
    // selected.
    e.PositionTentatives = dansListe(AParametres.NombreDeTentativesAvantBlacklistage - 2, 7);
    e.QuarantaineCochee = AParametres.QuarantaineIPSuspecte;
    e.FiltrageCoche = AParametres.FiltrageAdressesAutorisees;
    e.EnteteHttpCochee = AParametres.ActivationAuthentificationEnteteHTTP;
    e.CombosQuarantaineActifs = AParametres.QuarantaineIPSuspecte;
    e.CasesTitresActives = !APublie;
    // Header authentication trusts the request's source address: it is
    // offered only while the server finds the accepted-address filter
    // usable.
    e.EnteteHttpActive = !APublie && AParametres.FiltrageAdressesAutoriseesEstValide;
    e.ListesModifiables = !APublie;
    e.BoutonsPagesActifs = APublie;
    return e;
}

// AAdresse is written only on success, so a caller keeps its previous value after a refusal.
bool AdresseSecuriteCanonique(const String& ATexte, String& AAdresse) {
    TypeIpv4 v4{};
    if (AdresseIp::ChaineEnIpv4(ATexte, v4)) {
        AAdresse = AdresseIp::Ipv4EnChaine(v4);
        return true;
    }
    TypeIpv6 v6{};
    if (AdresseIp::ChaineEnIpv6(ATexte, v6)) {
        AAdresse = AdresseIp::Ipv6EnChaine(v6, AdresseIp::TypeFormeIpv6::fiCompressee);
        return true;
    }
    return false;
}

}  // namespace vx
