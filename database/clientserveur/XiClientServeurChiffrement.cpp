// The comparisons of enciphered strings of a client/server table.

#include "database/clientserveur/XiClientServeur.h"

namespace vx {

PChiffreur TXiClientServeur_::GetComparateurChaineChiffree(
    TypeSensibiliteDonnees ASensibilite) const {
    if (!FChiffreurBase) return nullptr;
    return FChiffreurBase->ChiffreurSelonNiveau(
        kNiveauEnVigueur, ASensibilite == SD_Sensible ? kGenreSensible : kGenreNormal);
}

}  // namespace vx
