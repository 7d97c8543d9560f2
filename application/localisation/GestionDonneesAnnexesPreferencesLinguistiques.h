#pragma once
// Annex data of remote calls that carries the caller's preferred UI
// languages: the thread that executes the call on the other side speaks
// them while the call runs (texts, error messages sent back).
//
// Form, written unless the call flags hold kSansPreferencesLinguistiques:
//   Integer count, then count Word language identifiers
//   (LanguesUIPrefereesThread of the calling thread, in order).
// [$040C, $000C] -> 02 00 00 00 0C 04 0C 00.

#include "application/localisation/LanguesUI.h"
#include "invocation/annexes/GestionDonneesAnnexesComposee.h"

namespace vx {

// The call flag under which no language travels.
inline constexpr std::int32_t kSansPreferencesLinguistiques = 0x10;

class TGestionDonneesAnnexesPreferencesLinguistiques : public TGestionDonneesAnnexes {
    VX_CLASSE(TGestionDonneesAnnexesPreferencesLinguistiques, TGestionDonneesAnnexes)

public:
    explicit TGestionDonneesAnnexesPreferencesLinguistiques(bool ALibererSurDernierRelease = true);

    void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t AAutorisations) override;
    // Refuses ("Erreur de lecture du flux") a count the stream cannot hold.
    void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction,
                            IFormatter* AFormateur, std::int32_t AAutorisations) override;
};

// Around the executed call: the received languages become the executing
// thread's own list, and its own list is put back afterwards (an empty one
// clears the thread's setting). Each call has its own saved list.
class TTransactionBackendServicesPreferencesLinguistiques
    : public Implements<TObjetInterfacable, ITransactionBackendServices> {
public:
    explicit TTransactionBackendServicesPreferencesLinguistiques(TypeListeLangues ALangues);

    void Debuter(IJournalInvocationsServices* AJournal) override;
    void Terminer(bool ASucces) override;

private:
    TypeListeLangues FLangues;
    TypeListeLangues FLanguesThreadSauvegardees;
};

// Declares the class to the meta-information registry, so that a manager
// of this class can be read (idempotent).
void DeclarerGestionDonneesAnnexesPreferencesLinguistiques();

}  // namespace vx
