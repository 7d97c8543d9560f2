#pragma once
// Style hooks of the skinned control classes, counted.
//
// Each skinned control class names, when its unit starts, the style hook
// that would paint it under a visual style, and takes it back when the
// unit ends. Several units may name the same class (a unit and the units
// built on it): a count per class makes the first naming register the
// hook and the last taking-back remove it, the ones between change only
// the count. There is no style engine here (skinned controls draw
// themselves), so the registry only records: which hook a class has, and
// how many namings hold it.
//
// A unit holds its namings in a static guard of its source file:
//
//   namespace {
//   const TInscriptionCrochetStyle kCrochet{u"TVXScrollBox", u"TScrollBoxStyleHook"};
//   }
//
// Main thread only, like the controls; the registry lives until the last
// guard is gone.

#include <optional>

#include "foundation/core/Types.h"

namespace vx::CrochetsStyle {

// Counts one naming of AClasse with ACrochet; the first one registers the
// hook. A class already registered keeps its first hook.
void Inscrire(StringView AClasse, StringView ACrochet);
// Takes one naming back; the last one removes the hook. A class never
// named is ignored.
void Desinscrire(StringView AClasse);
// How many namings hold AClasse's hook (0: none registered).
int NombreInscriptions(StringView AClasse);
// The hook registered for AClasse, none when it has none.
std::optional<String> Crochet(StringView AClasse);
// How many times a hook was really registered with, and removed from, the
// style engine since the start: each runs once per class however many
// units name it.
int NombreEnregistrements();
int NombreRetraits();

}  // namespace vx::CrochetsStyle

namespace vx {

// One naming held for the life of the guard.
class TInscriptionCrochetStyle {
public:
    TInscriptionCrochetStyle(StringView AClasse, StringView ACrochet);
    ~TInscriptionCrochetStyle();
    TInscriptionCrochetStyle(const TInscriptionCrochetStyle&) = delete;
    TInscriptionCrochetStyle& operator=(const TInscriptionCrochetStyle&) = delete;

private:
    String FClasse;
};

}  // namespace vx
