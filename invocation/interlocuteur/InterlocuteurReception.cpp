// Checking and dispatching the messages an intermediary hands to a peer.

#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/trames/Autorisations.h"
#include "invocation/trames/TramesEchange.h"

namespace vx {

namespace {

bool EstDeclarationOuRetrait(std::int32_t AAutorisations) {
    return (AAutorisations & (AUT_DECLARATION_CONNECTES | AUT_RETRAIT_CONNECTES)) != 0;
}

}  // namespace

bool TInterlocuteur::SourceAdmise(IIntermediaire* AIntermediaireSource, const TGUID& AIdSource,
                                  const TGUID& AIdDestination, std::uint32_t ANumero,
                                  std::int32_t AAutorisations) const {
    // Declarations to the adjacent peer and route probes are what makes
    // and tests routes: no route can be asked of them.
    if ((EstDeclarationOuRetrait(AAutorisations) &&
         AIdDestination == GUID_INTERLOCUTEUR_ADJACENT) ||
        (AAutorisations & AUT_VERIFICATION_ROUTE) != 0)
        return true;
    auto it = FRoutage.find(AIdSource);
    if (it == FRoutage.end()) {
        // An unknown source learns that it is unknown, through where it
        // came from, when it awaits a response; nothing else is done for it.
        return (AAutorisations & AUT_REQUETE) != 0 && ReponseAttendue(ANumero, AAutorisations);
    }
    return it->second.Intermediaire.get() == AIntermediaireSource;
}

void TInterlocuteur::TraiterMessageRecu(IIntermediaire* AIntermediaireSource,
                                        const TGUID& AIdSource, const TGUID& AIdDestination,
                                        std::uint32_t ANumero, std::int32_t AAutorisations,
                                        const Octets& ADonnees) {
    // A peer that claims an identity reached through another intermediary
    // (or served here) is not who it says: its message is dropped.
    if (!SourceAdmise(AIntermediaireSource, AIdSource, AIdDestination, ANumero, AAutorisations))
        return;
    if ((AAutorisations & AUT_DECLARATION_CONNECTES) != 0) {
        TraiterDeclarationConnectes(
            AIntermediaireSource,
            TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(ADonnees));
    } else if ((AAutorisations & AUT_RETRAIT_CONNECTES) != 0) {
        TraiterRetraitConnectes(
            AIntermediaireSource,
            TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(ADonnees));
    } else if ((AAutorisations & AUT_VERIFICATION_ROUTE) != 0) {
        TraiterVerificationRoute(AIntermediaireSource, AIdSource, AIdDestination, AAutorisations);
    } else if ((AAutorisations & AUT_REQUETE) != 0) {
        RecevoirRequete(AIntermediaireSource, AIdSource, AIdDestination, ANumero, AAutorisations,
                        ADonnees);
    } else if ((AAutorisations & AUT_REPONSE) != 0) {
        TypeTrameReponse reponse = LireTrameReponse(ADonnees);
        TransmettreReponse(AIdSource, AIdDestination, ANumero, AAutorisations & ~AUT_REPONSE,
                           reponse.Statut, reponse.Donnees);
    } else if ((AAutorisations & AUT_DONNEES_CANAL) != 0) {
        TypeTrameDonneesCanal donnees = LireTrameDonneesCanal(ADonnees);
        TransmettreDonneesAdressees(AIdSource, AIdDestination, donnees.GuidCanal, donnees.Donnees);
    } else if ((AAutorisations & AUT_SIGNAL_CANAL) != 0) {
        TransmettreSignalCanal(AIdSource, AIdDestination, LireTrameSignalCanal(ADonnees));
    } else {
        throw EExceptionSerialisable(Interlocuteur_RS_FormatRequeteIncorrecte, {});
    }
}

void TInterlocuteur::RecevoirRequete(IIntermediaire* AIntermediaireSource, const TGUID& AIdSource,
                                     const TGUID& AIdDestination, std::uint32_t ANumero,
                                     std::int32_t AAutorisations, const Octets& ADonnees) {
    TypeTrameRequete requete = LireTrameRequete(ADonnees);
    const std::int32_t autorisations = (AAutorisations & ~AUT_REQUETE) | AUT_RECU;
    try {
        TransmettreRequete(AIdSource, AIdDestination, ANumero, autorisations, requete.GuidService,
                           requete.IndiceMethode, requete.Parametres, requete.DonneesAnnexes);
    } catch (ERoutageImpossible& E) {
        // Only an unknown source gets here: it is answered through the
        // intermediary the request came from, the table having no route.
        TypeTrameReponse reponse{1, SerialiserException(E)};
        AIntermediaireSource->TraiterMessageRecu(this, AIdDestination, AIdSource, ANumero,
                                                 (AAutorisations & ~AUT_REQUETE) | AUT_REPONSE,
                                                 EcrireTrameReponse(reponse));
    }
}

}  // namespace vx
