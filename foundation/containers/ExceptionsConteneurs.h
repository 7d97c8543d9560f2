#pragma once
// The exceptions of the value containers (lists, sorted sets, hash tables)
// and the texts they carry.

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"

namespace vx {

// A container used in a state it cannot work with: storage missing, or a
// duplicate key where none is allowed.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// An operation the object refuses by design.
class ENotSupportedException : public Exception {
public:
    using Exception::Exception;
};

// An argument outside the values the routine accepts.
class EArgumentOutOfRangeException : public EArgumentException {
public:
    using EArgumentException::EArgumentException;
};

VX_RESOURCESTRING(Conteneurs_RS_ErreurEtendue, u"Erreur de vérification d'étendue");
VX_RESOURCESTRING(Conteneurs_RS_ArgumentNonValide, u"Argument non valide");
VX_RESOURCESTRING(Conteneurs_RS_ArgumentHorsLimites, u"Argument hors limites");
VX_RESOURCESTRING(Conteneurs_RS_DoublonsNonAutorises, u"Doublons non autorisés");
VX_RESOURCESTRING(Liste_RS_ErreurInitialisation, u"Initialisation manquante");
VX_RESOURCESTRING(Liste_RS_ErreurNonReaffectable, u"Réaffectation double non autorisée");

// Raisers kept out of line, so that the containers' fast paths stay small.
[[noreturn]] void LeverErreurEtendue();          // ERangeError
[[noreturn]] void LeverArgumentNonValide();      // EArgumentException
[[noreturn]] void LeverArgumentHorsLimites();    // EArgumentOutOfRangeException
[[noreturn]] void LeverDoublonsNonAutorises();   // EListError
[[noreturn]] void LeverErreurInitialisation();   // EListError
[[noreturn]] void LeverErreurNonReaffectable();  // ENotSupportedException
[[noreturn]] void LeverMemoireInsuffisante();    // std::bad_alloc

}  // namespace vx
