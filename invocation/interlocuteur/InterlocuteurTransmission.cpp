// Routing and executing requests, responses, channel data and signals.

#include <functional>

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/ArretCommunicationNecessaire.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"
#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/interlocuteur/ServicesIntegres.h"
#include "invocation/trames/Autorisations.h"
#include "invocation/trames/TramesEchange.h"

namespace vx {

namespace {

[[noreturn]] void LeverRoutageImpossible(const ChaineRessource& AMessage, const TGUID& AId,
                                         bool ASilencieux) {
    if (ASilencieux) throw ERoutageImpossibleSilencieux(AMessage, {GuidEnTexte(AId)});
    throw ERoutageImpossible(AMessage, {GuidEnTexte(AId)});
}

// Saves the request being executed and puts it back, however it ends.
class TRequeteCourante {
public:
    TRequeteCourante(TGUID& AIdDemandeur, std::uint32_t& ANumero, const TGUID& AIdSource,
                     std::uint32_t ANumeroSource)
        : FIdDemandeur(AIdDemandeur),
          FNumero(ANumero),
          FIdPrecedent(AIdDemandeur),
          FNumeroPrecedent(ANumero) {
        FIdDemandeur = AIdSource;
        FNumero = ANumeroSource;
    }
    ~TRequeteCourante() {
        FIdDemandeur = FIdPrecedent;
        FNumero = FNumeroPrecedent;
    }
    TRequeteCourante(const TRequeteCourante&) = delete;
    TRequeteCourante& operator=(const TRequeteCourante&) = delete;

private:
    TGUID& FIdDemandeur;
    std::uint32_t& FNumero;
    TGUID FIdPrecedent;
    std::uint32_t FNumeroPrecedent;
};

}  // namespace

void TInterlocuteur::VerifierConnecte() const {
    if (FRoutage.empty()) throw Exception(I_Interlocuteur_RS_CanalFerme);
}

TypeInfoRoutageInterlocuteur& TInterlocuteur::EntreeVers(const TGUID& AId, bool ASilencieux) {
    auto it = FRoutage.find(AId);
    if (it == FRoutage.end())
        LeverRoutageImpossible(Interlocuteur_RS_RoutageImpossibleVers, AId, ASilencieux);
    return it->second;
}

std::optional<RefPtr<IIntermediaire>> TInterlocuteur::IntermediaireVers(const TGUID& AId) const {
    auto it = FRoutage.find(AId);
    if (it == FRoutage.end()) return std::nullopt;
    return it->second.Intermediaire;
}

TypeProvenanceReponse TInterlocuteur::ProvenanceAttendue(const TGUID& ACible) const {
    std::optional<RefPtr<IIntermediaire>> intermediaire = IntermediaireVers(ACible);
    if (!intermediaire) return {};
    return {ACible, intermediaire->get()};
}

void TInterlocuteur::TransmettreRequete(const TGUID& AIdSource, const TGUID& AIdDestination,
                                        std::uint32_t ANumero, std::int32_t AAutorisations,
                                        const TGUID& AGuidService, std::int32_t AIndiceMethode,
                                        const Octets& AParametres, const Octets& ADonneesAnnexes) {
    VerifierConnecte();
    const bool avecReponse = ReponseAttendue(ANumero, AAutorisations);
    const bool silencieux = (AAutorisations & AUT_RECU) != 0;
    if (avecReponse && !FRoutage.contains(AIdSource))
        LeverRoutageImpossible(Interlocuteur_RS_RoutageImpossibleDepuis, AIdSource, silencieux);

    std::uint8_t statut = 0;
    Octets resultat;
    bool repondre = avecReponse;
    try {
        TypeInfoRoutageInterlocuteur& entree = EntreeVers(AIdDestination, silencieux);
        if (RefPtr<IIntermediaire> intermediaire = entree.Intermediaire) {
            if (RefPtr<IInterlocuteur> pair = Supports<IInterlocuteur>(intermediaire)) {
                pair->TransmettreRequete(AIdSource, AIdDestination, ANumero, AAutorisations,
                                         AGuidService, AIndiceMethode, AParametres,
                                         ADonneesAnnexes);
            } else {
                intermediaire->TraiterMessageRecu(
                    this, AIdSource, AIdDestination, ANumero, AAutorisations | AUT_REQUETE,
                    EcrireTrameRequete(
                        {AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes}));
            }
            return;
        }
        if (AIdDestination != FIdentifiant)
            LeverRoutageImpossible(Interlocuteur_RS_RoutageImpossibleVers, AIdDestination, false);
        VerifierBlocages(FBlocages, AIdSource);
        TRequeteCourante courante(FIdDemandeurCourant, FNumeroRequeteCourante, AIdSource, ANumero);
        ExecuterRequete(ANumero, AAutorisations, AGuidService, AIndiceMethode, AParametres,
                        ADonneesAnnexes, resultat, repondre);
    } catch (std::exception& E) {
        // The connection must stop: that is the caller's to do.
        if (auto* s = dynamic_cast<EExceptionSerialisable*>(&E);
            s && Supports<IArretCommunicationNecessaire>(s))
            throw;
        if (!avecReponse) return;
        // Even a notification or a callback, answered only on error.
        repondre = true;
        statut = 1;
        resultat = SerialiserException(E);
    }
    if (repondre)
        TransmettreReponse(AIdDestination, AIdSource, ANumero, AAutorisations, statut, resultat);
}

void TInterlocuteur::ExecuterRequete(std::uint32_t ANumero, std::int32_t AAutorisations,
                                     const TGUID& AGuidService, std::int32_t AIndiceMethode,
                                     const Octets& AParametres, const Octets& ADonneesAnnexes,
                                     Octets& AResultat, bool& AAvecReponse) {
    if ((AAutorisations & AUT_NOTIFICATION_CS) != 0) {
        AAvecReponse = false;
        if (FEtatProxies == EtatProxies::Actifs) {
            FInvocateursCS.InvoquerService(AGuidService, AIndiceMethode, AParametres,
                                           ADonneesAnnexes, FGestionDonneesAnnexes.get(),
                                           FContexteSerialisation, AAutorisations);
        } else {
            FNotificationsEnAttente.push_back(
                {AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes, AAutorisations});
        }
        return;
    }
    if ((AAutorisations & AUT_RAPPEL) == 0) {
        VerifierServiceAccorde(AGuidService);
        AResultat = FListeProxies.InvoquerService(
            AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes,
            FGestionDonneesAnnexes.get(), GetContexteSerialisationInterlocuteur(), AAutorisations);
        return;
    }
    AAvecReponse = false;
    const TypeProvenanceReponse provenance = ProvenanceAttendue(FIdDemandeurCourant);
    const auto numero = static_cast<std::int32_t>(ANumero);
    if (AIndiceMethode == IndiceMethodeResultat)
        FReponses->Terminer(numero, false, String(), provenance);
    else
        FReponses->TransmettreRetour(numero, AIndiceMethode,
                                     GetContexteSerialisationInterlocuteur(), AParametres,
                                     AAutorisations, provenance);
}

void TInterlocuteur::VerifierServiceAccorde(const TGUID& AGuidService) {
    // The proxies handed out are only a courtesy: a party may build its own
    // proxy of any service it knows the GUID of, so the kinds its channel
    // granted are checked again on every request it sends.
    const TControleAccesService controle = ControleAccesService();
    if (!controle || !FListeProxies.ProxyRecense(AGuidService))
        return;  // unknown: the list says so
    if (!controle(*this, FListeProxies.GetProxy(AGuidService).get()))
        throw Exception(Interlocuteur_RS_ServiceNonAutorise);
}

void TInterlocuteur::TransmettreReponse(const TGUID& AIdSource, const TGUID& AIdDestination,
                                        std::uint32_t ANumero, std::int32_t AAutorisations,
                                        std::uint8_t AStatut, const Octets& ADonnees) {
    VerifierConnecte();
    // Nobody waits for the outcome of a response: failures end here.
    try {
        TypeInfoRoutageInterlocuteur& entree = EntreeVers(AIdDestination, true);
        if (RefPtr<IIntermediaire> intermediaire = entree.Intermediaire) {
            if (RefPtr<IInterlocuteur> pair = Supports<IInterlocuteur>(intermediaire))
                pair->TransmettreReponse(AIdSource, AIdDestination, ANumero, AAutorisations,
                                         AStatut, ADonnees);
            else
                // Framed from the answer where it lies: a record of it would
                // copy the whole answer once more.
                intermediaire->TraiterMessageRecu(this, AIdSource, AIdDestination, ANumero,
                                                  AAutorisations | AUT_REPONSE,
                                                  EcrireTrameReponse(AStatut, ADonnees));
            return;
        }
        if (AIdDestination != FIdentifiant)
            LeverRoutageImpossible(Interlocuteur_RS_RoutageImpossibleVers, AIdDestination, false);
        if ((AAutorisations & AUT_RENVOI) != 0) {
            TransmettreReponse(AIdDestination, AIdSource, ANumero, AAutorisations & ~AUT_RENVOI,
                               AStatut, ADonnees);
            return;
        }
        LivrerReponse(AIdSource, ANumero, AAutorisations, AStatut, ADonnees);
    } catch (...) {
        AbandonnerErreur(u"TInterlocuteur.TransmettreReponse");
    }
}

void TInterlocuteur::LivrerReponse(const TGUID& AIdSource, std::uint32_t ANumero,
                                   std::int32_t AAutorisations, std::uint8_t AStatut,
                                   const Octets& ADonnees) {
    const TypeProvenanceReponse provenance = ProvenanceAttendue(AIdSource);
    const auto numero = static_cast<std::int32_t>(ANumero);
    if (AStatut != 0)
        FReponses->TransmettreException(numero, DeserialiserException(ADonnees), provenance);
    else
        FReponses->TransmettreRetour(numero, IndiceMethodeResultat,
                                     GetContexteSerialisationInterlocuteur(), ADonnees,
                                     AAutorisations, provenance);
}

void TInterlocuteur::TransmettreDonneesAdressees(const TGUID& AIdSource,
                                                 const TGUID& AIdDestination, const TGUID& AIdCanal,
                                                 const Octets& ADonnees) {
    AcheminerVersCanal(
        AIdSource, AIdDestination, AIdCanal, AUT_DONNEES_CANAL,
        [&] {
            return EcrireTrameDonneesCanal({AIdCanal, ADonnees});
        },
        [&](IInterlocuteur& APair) {
            APair.TransmettreDonneesAdressees(AIdSource, AIdDestination, AIdCanal, ADonnees);
        },
        [&](IIntermediaireCommunication& ACanal) { ACanal.TraiterDonneesCanal(ADonnees); });
}

void TInterlocuteur::TransmettreSignalCanal(const TGUID& AIdSource, const TGUID& AIdDestination,
                                            const TGUID& AIdCanal) {
    AcheminerVersCanal(
        AIdSource, AIdDestination, AIdCanal, AUT_SIGNAL_CANAL,
        [&] { return EcrireTrameSignalCanal(AIdCanal); },
        [&](IInterlocuteur& APair) {
            APair.TransmettreSignalCanal(AIdSource, AIdDestination, AIdCanal);
        },
        [](IIntermediaireCommunication& ACanal) { ACanal.TraiterSignalCanal(); });
}

void TInterlocuteur::AcheminerVersCanal(
    const TGUID& AIdSource, const TGUID& AIdDestination, const TGUID& AIdCanal,
    std::int32_t AAutorisations, const std::function<Octets()>& APayload,
    const std::function<void(IInterlocuteur&)>& AVersPair,
    const std::function<void(IIntermediaireCommunication&)>& AVersExtremite) {
    VerifierConnecte();
    // Nobody waits for channel traffic: failures end here.
    try {
        RefPtr<IIntermediaire> intermediaire = EntreeVers(AIdDestination, true).Intermediaire;
        if (!intermediaire) return;
        if (RefPtr<IInterlocuteur> pair = Supports<IInterlocuteur>(intermediaire)) {
            AVersPair(*pair);
        } else if (AIdCanal == FIdentifiant) {
            // This peer's own end of the channel towards the destination; an
            // intermediary that is no channel end cannot take it: dropped.
            if (auto canal = Supports<IIntermediaireCommunication>(intermediaire))
                AVersExtremite(*canal);
        } else {
            intermediaire->TraiterMessageRecu(this, AIdSource, AIdDestination, 0, AAutorisations,
                                              APayload());
        }
    } catch (...) {
        AbandonnerErreur(u"TInterlocuteur.AcheminerVersCanal");
    }
}

}  // namespace vx
