#pragma once
// "NO": a notification for the peers that hold a copy of the base, carried
// in the journal of commands. It only ever arrives serialised.
//
//   body = String item name | GUID IdService | i32 IndiceMethode
//          | i32 P | P bytes Parametres | i32 A | A bytes DonneesAnnexes
//          | i32 Autorisations | i32 C | C × GUID Cibles | i32 NumeroRequete
//
// Applied only by a peer whose identity is among the targets: flag 0x10
// invokes the service's notification locally, flag 0x100000 answers a
// pending request (IndiceMethode -1 ends it).

#include <vector>

#include "database/commandes/CommandeModification.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class ICommandeNotification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{0B9E63D4-A2F7-4158-9C36-E4D18B7A205F}");
};

inline constexpr std::int32_t kNotificationInvocationService = 0x10;
inline constexpr std::int32_t kNotificationRetourRequete = 0x100000;

class TCommandeNotification : public Implements<TCommandeModification, ICommandeNotification> {
    VX_CLASSE(TCommandeNotification, TCommandeModification)

public:
    static constexpr TGUID kGuidAlias = Guid("{58D2A0E7-C41B-4A9F-B673-0E9C25D8F1A4}");

    explicit TCommandeNotification(bool ALibererSurDernierRelease = true)
        : Implements(ALibererSurDernierRelease) {}

    void EcrireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void LireCommande(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Applies the notification as seen by APair.
    void TraiterNotification(IInterlocuteur* APair);

    TGUID IdService{};
    std::int32_t IndiceMethode = 0;
    Octets Parametres;
    Octets DonneesAnnexes;
    std::int32_t Autorisations = 0;
    std::vector<TGUID> Cibles;
    std::int32_t NumeroRequete = 0;
};

}  // namespace vx
