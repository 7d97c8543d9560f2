#pragma once
// The changes the "Adresses de publication" page makes to a web server's
// secondary-server article, without its controls: each goes at once
// through the users database's secondary-server service, and a refusal is
// said in an information box titled "Modification impossible !". None
// edits the console's copy: the page shows the article again once the
// server's commands came back.
//
// A change made of two calls (the protocol with its port, one network
// card) reports the first refusal and stops there: the page then shows
// what is stored, never a change it only half made.
//
//   TEditionParametresPublication edition(fournisseur, numero);
//   if (!edition.ChoisirProtocole(true)) ...;  // said already
//
// UI thread only.

#include <cstdint>
#include <exception>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "users/base/IGestionBaseUtilisateurs.h"
#include "users/tables/TableUTI_ServeurSecondaire.h"

namespace vx {

class IServiceServeurSecondaire;

VX_RESOURCESTRING(EditionParametresPublication_RS_TitreModificationImpossible,
                  u"Modification impossible !");
VX_RESOURCESTRING(EditionParametresPublication_RS_Port,
                  u"Impossible de modifier le port d'écoute TCP.");
VX_RESOURCESTRING(EditionParametresPublication_RS_Racine, u"Impossible de modifier la racine.");
VX_RESOURCESTRING(EditionParametresPublication_RS_Nom, u"Impossible de modifier le nom du poste");
VX_RESOURCESTRING(EditionParametresPublication_RS_UrlPublique,
                  u"L'adresse saisie ne respecte pas la syntaxe d'une URL publique : elle doit "
                  u"impérativement commencer par «http://» ou «https://».");
VX_RESOURCESTRING(EditionParametresPublication_RS_AdresseLocale_S,
                  u"Impossible de modifier l'adresse IP du poste (%s).");
VX_RESOURCESTRING(EditionParametresPublication_RS_AdresseEcoute_S,
                  u"Impossible d'écouter sur l'adresse %s.");
VX_RESOURCESTRING(EditionParametresPublication_RS_ToutesLesAdresses,
                  u"Impossible d'écouter sur toutes les adresses.");
VX_RESOURCESTRING(EditionParametresPublication_RS_Protocole_S,
                  u"Impossible de passer la publication en %s.");
VX_RESOURCESTRING(EditionParametresPublication_RS_UneCarte,
                  u"Impossible de ne garder que la première adresse IP du poste.");
VX_RESOURCESTRING(EditionParametresPublication_RS_AdresseInvalide,
                  u"Cette adresse IP n'est pas valide !");

class TEditionParametresPublication {
public:
    TEditionParametresPublication(RefPtr<IGestionBaseUtilisateurs> AFournisseur,
                                  std::uint32_t ANumero)
        : FFournisseur(std::move(AFournisseur)), FNumero(ANumero) {}

    // The article as the console's copy holds it; False without base or
    // article.
    bool Lire(TypeServeurSecondaire& AArticle) const;

    // HTTPS moves the port 80 to 443, HTTP the port 443 to 80 (any other
    // port stays), then the protocol. False (said) when the article is
    // missing or a call was refused.
    bool ChoisirProtocole(bool AHttps);
    // One network card: when the article lists local addresses, every
    // address is listened on and only the first is kept.
    bool ChoisirUneCarte();

    bool ModifierPort(std::uint16_t APort);
    bool ModifierRacine(const String& ARacine);
    bool ModifierNomPoste(const String& ANom);
    // The single card's address: spaces dropped, empty (none) or an IPv4
    // or IPv6 address, else "Cette adresse IP n'est pas valide !" and
    // nothing is sent.
    bool ModifierAdresseLocale(const String& ATexte);
    // "" listens on every address.
    bool ModifierAdresseEcoute(const String& AAdresse);
    // Trimmed; empty (derived from the machine) or an http or https
    // address, else the syntax message and nothing is sent.
    bool ModifierUrlPublique(const String& ATexte);

private:
    template <class F>
    bool Envoyer(const String& AMessageEchec, F AAppel);
    RefPtr<IServiceServeurSecondaire> Service() const;
    static void Signaler(const String& AMessage);

    RefPtr<IGestionBaseUtilisateurs> FFournisseur;
    std::uint32_t FNumero;
};

}  // namespace vx
