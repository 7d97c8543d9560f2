#pragma once
// TDebuggerListeImage: a developer tool that collects, by kind, the names
// of the images, icon-font characters and raw texts that the user interface
// draws, so that a developer view can list them.
//
// Nothing is collected unless the developer switch is on: the options layer
// plugs in the test of its structure-spy option (DefinirTestActivation);
// until then the collector stays off. The icon font's glyph names come from
// the drawing layer (DefinirFournisseurNomsGlyphes), asked once, on first
// need, and kept for the program's lifetime.

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "foundation/containers/TypeEnsemble.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

enum TDebugType {
    dtOrnaChar = 0,  // icon-font characters
    dtPng = 1,       // resource images
    dtTextBrut = 2,  // raw texts
};

// One glyph of the icon font: its name ("C_icon_diode") and its code point.
struct TypeNomGlyphe {
    String Nom;
    char32_t Code = 0;
};

class TDebuggerListeImage : public TClasseFinalisableDe<TDebuggerListeImage> {
public:
    TDebuggerListeImage() = delete;

    // Empties every set.
    static void Reset();
    // Each adds its text to the set of its kind (set semantics); ignored
    // while the collector is off, and for an empty text or a lone NUL.
    static void TraceOrnafontChar(StringView AChars);
    static void TraceImgRessource(StringView AImgRes);
    static void TraceTexteBrut(StringView ATexte);

    // What was collected of a kind, sorted.
    static TypeEnsemble<String> Liste(TDebugType AType);

    // Whether the collector is on: the test plugged in, else off.
    static bool Actif();
    static void DefinirTestActivation(std::function<bool()> ATest);

    // The glyph names of the icon font (empty while no provider is set).
    static std::vector<TypeNomGlyphe> NomsGlyphesOrnafont();
    static void DefinirFournisseurNomsGlyphes(
        std::function<std::vector<TypeNomGlyphe>()> AFournisseur);
    // A character's code as the developer views write it ("#E846"), with
    // the glyph's name before it when the font has one ("C_icon_x #E846").
    static String DescriptionCaractere(char32_t ACode);

    // Program end: frees the sets and the glyph table.
    static void Finaliser();

private:
    static void Ajouter(TDebugType AType, StringView ATexte);
};

}  // namespace vx
