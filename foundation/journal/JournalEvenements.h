#pragma once
// The event journal over the system's event log.
//
// The entry's type follows the priority text: "Informations" an
// information, "Avertissement" a warning, "SuccesSecurite" and
// "EchecSecurite" an audit success and failure, anything else (and
// "Anomalie") an error. The event identifier is 10 for the source
// "Application", 1 for any other.

#include <cstdint>
#include <memory>

#include "foundation/journal/EventLogger.h"
#include "foundation/journal/I_JournalEvenements.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

inline constexpr std::uint32_t kEvenementApplication = 10;
inline constexpr std::uint32_t kEvenementAutreSource = 1;

class TJournalEvenementsWindows : public Implements<TObjetInterfacable, IJournalEvenements> {
public:
    // The source is named after the program (TLigneDeCommande::ParamStr(0))
    // and AMillesime, the product year of the application's information.
    explicit TJournalEvenementsWindows(StringView AMillesime);

    void Ecrire(StringView ASource, StringView APriorite, StringView ATexteA,
                StringView ATexteB) override;
    bool OuvrirObservateur() override;

    const TEventLogger& Logger() const { return *FLogger; }

    // The type of entry for a priority text.
    static TTypeEvenement TypeDePriorite(StringView APriorite);
    // The event identifier for a source word.
    static std::uint32_t IdentifiantEvenement(StringView ASource);

    // The program that shows the system's log ("gnome-logs" unless changed).
    static String ObservateurJournal();
    static void DefinirObservateurJournal(StringView AProgramme);

private:
    std::unique_ptr<TEventLogger> FLogger;
};

}  // namespace vx
