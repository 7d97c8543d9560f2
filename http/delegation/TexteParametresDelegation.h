#pragma once
// Reading the settings text a binary form carries (the "Cas" or "WsFed"
// document): a text that cannot be read is an error of the exchange, not a
// reason to keep defaults silently.

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "users/delegation/InterfacesParametresDelegation.h"

namespace vx {

// ALire: the protocol's "...DepuisTexte" reader. Answers what it read over
// a copy of AAvant; a text it refuses raises EConvertError with the reason
// it gave.
template <class T>
T LireTexteParametres(const String& ATexte, const T& AAvant,
                      bool (*ALire)(const String&, T&, ICustomJournal*)) {
    struct TJournalCause : Implements<TObjetInterfacable, ICustomJournal> {
        void AjouterLigne(StringView ALigne) override { Cause = ALigne; }
        String Cause;
    };
    RefPtr<TJournalCause> cause = Creer<TJournalCause>();
    T lu = AAvant;
    if (!ALire(ATexte, lu, cause.get())) throw EConvertError(cause->Cause);
    return lu;
}

}  // namespace vx
