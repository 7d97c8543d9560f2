/*
 * Wraps one column store as a user customisation: it is created with the object, and emptying,
 * writing and reading are all forwarded to it.
 */
#include "ui/lists/PUSerialisationColonnes.h"

namespace vx {

namespace {

// The flag and the two numbers the customisation base keeps for this kind.
constexpr std::uint8_t kDrapeau = 0;
constexpr std::int16_t kNombreA = 1;
constexpr std::int16_t kNombreB = 0;

}  // namespace

// Creates the store first, so that the delegated constructor can give both members the same
// object.
TPUSerialisationColonnes::TPUSerialisationColonnes(const String& ANom)
    : TPUSerialisationColonnes(ANom, Creer<TImplPersistanceColonnes>()) {}

TPUSerialisationColonnes::TPUSerialisationColonnes(const String& ANom,
                                                   TImplPersistanceColonnes* AImpl)
    : TPersonnalisationUtilisateur(kDrapeau, kNombreA, kNombreB),
      PersistanceColonnes(AImpl),
      FImpl(AImpl) {
    if (!ANom.empty()) SetNom(ANom);
}

// Empties the store in place, so a list already holding it keeps the same object.
void TPUSerialisationColonnes::Initialiser() {
    FImpl->Vider();
}

// Adds no header of its own, so Lire must start at the position where this began.
void TPUSerialisationColonnes::Ecrire(IBinaryFormatter* AFormateur) {
    FImpl->EcrireTLV(AFormateur->GetFlux());
}

void TPUSerialisationColonnes::Lire(IBinaryFormatter* AFormateur) {
    FImpl->LireTLV(AFormateur->GetFlux());
}

TPersonnalisationUtilisateur* TInstanciateurPUSerialisationColonnes::CreerPersonnalisation(
    const String& ANom) {
    return Creer<TPUSerialisationColonnes>(ANom);
}

}  // namespace vx
