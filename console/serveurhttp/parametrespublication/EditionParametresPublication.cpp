/*
 * Turns the choices made on the page into calls on the users database's IServiceServeurSecondaire,
 * for the one article whose number the object was built with. A public method checks or reshapes
 * its input, picks the failure message and hands Envoyer a lambda; Envoyer fetches the service,
 * runs the lambda and turns an exception into a message and False. ChoisirProtocole and
 * ChoisirUneCarte first read the article through Lire, because what they send depends on what is
 * stored. Nothing is remembered between calls.
 */
#include "console/serveurhttp/parametrespublication/EditionParametresPublication.h"

#include "console/serveurhttp/parametrespublication/ContenuAffAdresseIP.h"
#include "console/serveurhttp/parametrespublication/OuvertureNavigateur.h"
#include "foundation/core/Exception.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "users/base/BaseXiUTI.h"
#include "users/services/ServiceServeurSecondaire.vxd.h"

namespace vx {

bool TEditionParametresPublication::Lire(TypeServeurSecondaire& AArticle) const {
    TBaseXiUTI* base = FFournisseur ? FFournisseur->GetBaseUTI() : nullptr;
    return base && base->ServeurSecondaire->Lire(FNumero, AArticle);
}

RefPtr<IServiceServeurSecondaire> TEditionParametresPublication::Service() const {
    TBaseXiUTI* base = FFournisseur ? FFournisseur->GetBaseUTI() : nullptr;
    RefPtr<IServiceServeurSecondaire> service =
        base ? base->GetService<IServiceServeurSecondaire>() : nullptr;
    if (!service) throw Exception(u"Service non recensé IServiceServeurSecondaire");
    return service;
}

void TEditionParametresPublication::Signaler(const String& AMessage) {
    I_MessageSimple::AfficherInformation(
        AMessage,
        ChargerChaineRessource(EditionParametresPublication_RS_TitreModificationImpossible));
}

// Service() runs inside the try, and the temporary RefPtr it returns keeps the service alive until
// AAppel is done. The exception's own text is dropped: the user sees only AMessageEchec. The
// template is defined here, so only this source can use it.
template <class F>
bool TEditionParametresPublication::Envoyer(const String& AMessageEchec, F AAppel) {
    try {
        AAppel(*Service());
        return true;
    } catch (const std::exception&) {
        Signaler(AMessageEchec);
        return false;
    }
}

bool TEditionParametresPublication::ChoisirProtocole(bool AHttps) {
    TypeServeurSecondaire article;
    if (!Lire(article)) return false;
    const String echec = Format(ChargerChaineRessource(EditionParametresPublication_RS_Protocole_S),
                                {String(AHttps ? u"HTTPS" : u"HTTP")});
    const std::uint16_t port = article.ParametresPublication.PortTcpEcoute;
    // Only the other protocol's default port is moved. Going to HTTPS with port 80 sends 443, then
    // the protocol; with port 8080, or with 443 already stored, the protocol is the only call.
    const std::uint16_t depuis = AHttps ? 80 : 443;
    if (port == depuis && !Envoyer(echec, [&](IServiceServeurSecondaire& s) {
            s.ModifierPortTcpEcouteDonnees(FNumero, AHttps ? 443 : 80);
        }))
        return false;
    return Envoyer(echec,
                   [&](IServiceServeurSecondaire& s) { s.ModifierChiffre(FNumero, AHttps); });
}

bool TEditionParametresPublication::ChoisirUneCarte() {
    TypeServeurSecondaire article;
    if (!Lire(article)) return false;
    // The reference points into the local article, so front() stays valid during both calls. The
    // listening address is emptied before the list is cut, so that the article never listens on an
    // address just removed from it. With no address stored there is nothing to cut and the answer
    // is True.
    const std::vector<String>& adresses = article.ParametresPublication.AdressesIPLocale;
    if (adresses.empty()) return true;
    const String echec = ChargerChaineRessource(EditionParametresPublication_RS_UneCarte);
    return Envoyer(echec,
                   [&](IServiceServeurSecondaire& s) {
                       s.ModifierAdresseIpEcouteDonnees(FNumero, String());
                   }) &&
           Envoyer(echec, [&](IServiceServeurSecondaire& s) {
               s.ModifierAdressesIpLocalesDonnees(FNumero, {adresses.front()});
           });
}

bool TEditionParametresPublication::ModifierPort(std::uint16_t APort) {
    return Envoyer(
        ChargerChaineRessource(EditionParametresPublication_RS_Port),
        [&](IServiceServeurSecondaire& s) { s.ModifierPortTcpEcouteDonnees(FNumero, APort); });
}

bool TEditionParametresPublication::ModifierRacine(const String& ARacine) {
    return Envoyer(ChargerChaineRessource(EditionParametresPublication_RS_Racine),
                   [&](IServiceServeurSecondaire& s) { s.ModifierRacine(FNumero, ARacine); });
}

bool TEditionParametresPublication::ModifierNomPoste(const String& ANom) {
    return Envoyer(
        ChargerChaineRessource(EditionParametresPublication_RS_Nom),
        [&](IServiceServeurSecondaire& s) { s.ModifierNomMachineLocaleDonnees(FNumero, ANom); });
}

bool TEditionParametresPublication::ModifierAdresseLocale(const String& ATexte) {
    String adresse;
    bool vide = true;
    // An empty text skips the loop and stays "vide", as does one made of spaces: an empty list is
    // then sent, which removes the address. A tab is not a space here, so it goes through the
    // address check.
    for (const char16_t c : ATexte) vide = vide && c == u' ';
    if (!vide && !AdresseIpSaisieValide(ATexte, adresse)) {
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(EditionParametresPublication_RS_AdresseInvalide), String());
        return false;
    }
    TypeTableauChaines adresses;
    if (!vide) adresses.push_back(adresse);
    return Envoyer(
        Format(ChargerChaineRessource(EditionParametresPublication_RS_AdresseLocale_S), {adresse}),
        [&](IServiceServeurSecondaire& s) {
            s.ModifierAdressesIpLocalesDonnees(FNumero, adresses);
        });
}

bool TEditionParametresPublication::ModifierAdresseEcoute(const String& AAdresse) {
    const String echec =
        AAdresse.empty()
            ? ChargerChaineRessource(EditionParametresPublication_RS_ToutesLesAdresses)
            : Format(ChargerChaineRessource(EditionParametresPublication_RS_AdresseEcoute_S),
                     {AAdresse});
    return Envoyer(echec, [&](IServiceServeurSecondaire& s) {
        s.ModifierAdresseIpEcouteDonnees(FNumero, AAdresse);
    });
}

bool TEditionParametresPublication::ModifierUrlPublique(const String& ATexte) {
    // Blanks and control characters at either end are no part of an address.
    std::size_t debut = 0, fin = ATexte.size();
    while (debut < fin && ATexte[debut] <= u' ') ++debut;
    while (fin > debut && ATexte[fin - 1] <= u' ') --fin;
    // For a text of three blanks debut stops at 3 and fin stays at 3, so substr(3, 0) gives an
    // empty string, which skips the syntax check and is sent.
    const String url = ATexte.substr(debut, fin - debut);
    const String syntaxe = ChargerChaineRessource(EditionParametresPublication_RS_UrlPublique);
    // The address is opened in a browser: only a web address is kept.
    if (!url.empty() && !EstAdresseWeb(url)) {
        Signaler(syntaxe);
        return false;
    }
    return Envoyer(
        syntaxe, [&](IServiceServeurSecondaire& s) { s.ModifierUrlPubliqueDonnees(FNumero, url); });
}

}  // namespace vx
