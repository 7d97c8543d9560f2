/*
 * Carries a language list across a remote call. The calling side writes it with
 * EcrireDonneesAnnexes; the executing side reads it into a transaction object, whose Debuter and
 * Terminer swap that thread's list around the call. Both sides must use the same call flags, or
 * the reader would take other data for the count.
 */
#include "application/localisation/GestionDonneesAnnexesPreferencesLinguistiques.h"

#include <utility>

#include "invocation/descriptions/InfoParametreServiceInvocable.h"

namespace vx {

TGestionDonneesAnnexesPreferencesLinguistiques::TGestionDonneesAnnexesPreferencesLinguistiques(
    bool ALibererSurDernierRelease)
    : TGestionDonneesAnnexes(ALibererSurDernierRelease) {}

void TGestionDonneesAnnexesPreferencesLinguistiques::EcrireDonneesAnnexes(
    IFormatter* AFormateur, std::int32_t AAutorisations) {
    if (AAutorisations & kSansPreferencesLinguistiques) return;
    const TypeListeLangues langues = LanguesUIPrefereesThread();
    AFormateur->WriteInteger(static_cast<std::int32_t>(langues.size()));
    for (TypeIdLangue l : langues) AFormateur->WriteWord(l);
}

void TGestionDonneesAnnexesPreferencesLinguistiques::LireDonneesAnnexes(
    RefPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur,
    std::int32_t AAutorisations) {
    // Cleared first, so that a call without languages leaves no earlier transaction in the
    // caller's reference.
    ATransaction.reset();
    if (AAutorisations & kSansPreferencesLinguistiques) return;
    // Each entry takes 2 bytes; the count is checked against that before it sizes the vector.
    TypeListeLangues langues(static_cast<std::size_t>(LireCompte(AFormateur, 2)));
    for (TypeIdLangue& l : langues) l = AFormateur->ReadWord();
    ATransaction = Creer<TTransactionBackendServicesPreferencesLinguistiques>(std::move(langues));
}

TTransactionBackendServicesPreferencesLinguistiques::
    TTransactionBackendServicesPreferencesLinguistiques(TypeListeLangues ALangues)
    : FLangues(std::move(ALangues)) {}

void TTransactionBackendServicesPreferencesLinguistiques::Debuter(IJournalInvocationsServices*) {
    // Saved before the replacement and on the same thread as Terminer, since the list is
    // thread-local. Terminer without Debuter would clear the thread's list.
    FLanguesThreadSauvegardees = LanguesUIThread();
    DefinirLanguesUIThread(FLangues);
}

void TTransactionBackendServicesPreferencesLinguistiques::Terminer(bool) {
    DefinirLanguesUIThread(FLanguesThreadSauvegardees);
}

void DeclarerGestionDonneesAnnexesPreferencesLinguistiques() {
    static const bool declares = [] {
        DeclarerGestionDonneesAnnexes();
        TObjetSerialisable::DeclarerMetaInfoClasse<
            TGestionDonneesAnnexesPreferencesLinguistiques>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
