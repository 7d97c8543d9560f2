#pragma once
// TPUSerialisationColonnes: a list's column store kept as one of the
// user's customisations. Its owner reaches the store through the public
// reference PersistanceColonnes; the customisation empties it, writes it
// and reads it back with the user's other customisations.
//
// Stream form: the store's tree in the TLV form, written on the
// formatter's stream at its position and read back from there; a failed
// read raises and leaves the columns as they were.
//
// TInstanciateurPUSerialisationColonnes makes them by name for the
// customisation container (DeclarerPUMultiple):
//
//   DeclarerPUMultiple(&TPUSerialisationColonnes::ClasseStatique(), {u"Liste*"},
//                      Creer<TInstanciateurPUSerialisationColonnes>());

#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/formatters/IBinaryFormatter.h"
#include "ui/lists/I_PersistanceColonnesVXSkinListe.h"
#include "ui/lists/ImplPersistanceColonnes.h"
#include "users/personnalisation/PersonnalisationUtilisateur.h"

namespace vx {

class TPUSerialisationColonnes : public TPersonnalisationUtilisateur {
    VX_CLASSE(TPUSerialisationColonnes, TPersonnalisationUtilisateur)

public:
    // An empty name leaves the class name.
    explicit TPUSerialisationColonnes(const String& ANom);

    // Empties the store (the container's "back to the defaults").
    void Initialiser() override;
    void Vider() { Initialiser(); }
    // The whole store on AFormateur's stream.
    void Ecrire(IBinaryFormatter* AFormateur) override;
    // The store read from AFormateur's stream; on a failure the store keeps
    // its columns and the stream its position.
    void Lire(IBinaryFormatter* AFormateur) override;

    // The store, for the lists and the owner of their settings. The
    // customisation holds it; a list may hold it longer.
    const RefPtr<IPersistanceColonnes> PersistanceColonnes;

private:
    // Kept alive by PersistanceColonnes.
    TImplPersistanceColonnes* const FImpl;

    explicit TPUSerialisationColonnes(const String& ANom, TImplPersistanceColonnes* AImpl);
};

class TInstanciateurPUSerialisationColonnes
    : public Implements<TObjetInterfacable, IInstanciateurPU> {
    VX_CLASSE(TInstanciateurPUSerialisationColonnes, TObjetInterfacable)

public:
    // A new customisation of that name, owned by the caller.
    TPersonnalisationUtilisateur* CreerPersonnalisation(const String& ANom) override;
};

}  // namespace vx
