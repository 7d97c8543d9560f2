#include "database/commandes/CommandeNotification.h"

#include <algorithm>

#include "invocation/multiples/GestionnaireInvocateursMultiplesCS.h"
#include "invocation/proxies/ListeProxiesServicesInvocables.h"
#include "invocation/reponses/IGestionnaireReponsesServicesInvocables.h"
#include "invocation/serialiseurs/SerialisateurParametre.h"

namespace vx {

namespace {

void EcrireOctets(IFormatter* AFormateur, const Octets& AOctets) {
    AFormateur->WriteInteger(static_cast<std::int32_t>(AOctets.size()));
    if (!AOctets.empty())
        AFormateur->WriteRaw(AOctets.data(), static_cast<std::uint32_t>(AOctets.size()));
}

Octets LireOctets(IFormatter* AFormateur) {
    const std::int32_t taille = AFormateur->ReadInteger();
    VerifierCompteLu(AFormateur, taille, 1);
    Octets octets(static_cast<std::size_t>(taille));
    if (taille > 0) AFormateur->ReadRaw(octets.data(), static_cast<std::uint32_t>(taille));
    return octets;
}

}  // namespace

void TCommandeNotification::EcrireCommande(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::EcrireCommande(AFormateur, AFormat);
    AFormateur->WriteGUID(IdService);
    AFormateur->WriteInteger(IndiceMethode);
    EcrireOctets(AFormateur, Parametres);
    EcrireOctets(AFormateur, DonneesAnnexes);
    AFormateur->WriteInteger(Autorisations);
    AFormateur->WriteInteger(static_cast<std::int32_t>(Cibles.size()));
    for (const TGUID& cible : Cibles) AFormateur->WriteGUID(cible);
    AFormateur->WriteInteger(NumeroRequete);
}

void TCommandeNotification::LireCommande(IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) {
    TCommandeModification::LireCommande(AFormateur, AFormat);
    IdService = AFormateur->ReadGUID();
    IndiceMethode = AFormateur->ReadInteger();
    Parametres = LireOctets(AFormateur);
    DonneesAnnexes = LireOctets(AFormateur);
    Autorisations = AFormateur->ReadInteger();
    const std::int32_t nombre = AFormateur->ReadInteger();
    VerifierCompteLu(AFormateur, nombre, 16);
    Cibles.clear();
    for (std::int32_t i = 0; i < nombre; ++i) Cibles.push_back(AFormateur->ReadGUID());
    NumeroRequete = AFormateur->ReadInteger();
}

void TCommandeNotification::TraiterNotification(IInterlocuteur* APair) {
    if (!APair) return;
    const TGUID identite = APair->GetIdentifiant();
    if (std::find(Cibles.begin(), Cibles.end(), identite) == Cibles.end()) return;
    if (Autorisations & kNotificationInvocationService) {
        try {
            APair->GetGestionnaireInvocateursMultiples().InvoquerService(
                IdService, IndiceMethode, Parametres, DonneesAnnexes,
                APair->GetGestionDonneesAnnexes().get(),
                RefPtr<IInterface>(APair->GetContexteSerialisationInterlocuteur()), Autorisations);
        } catch (const EProxyNonRecense_GraveNePasIgnorer&) {
            // A service this peer does not serve: the notification is not for it.
        }
    } else if (Autorisations & kNotificationRetourRequete) {
        RefPtr<IGestionnaireReponsesServicesInvocables> reponses = APair->GetGestionnaireReponses();
        if (!reponses) return;
        if (IndiceMethode == -1)
            reponses->Terminer(NumeroRequete, false, String());
        else
            reponses->TransmettreRetour(NumeroRequete, IndiceMethode,
                                        APair->GetContexteSerialisationInterlocuteur(), Parametres,
                                        Autorisations);
    }
}

}  // namespace vx
