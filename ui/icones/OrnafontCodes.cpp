#include "ui/icones/OrnafontCodes.h"

namespace vx {

namespace {

// Generated from ui/icones/police/glyphes.txt at build time.
constexpr TypeGlypheOrnafont kGlyphes[] = {
#include "ui/icones/OrnafontTable.inc"
};

}  // namespace

std::span<const TypeGlypheOrnafont> GlyphesOrnafont() {
    return kGlyphes;
}

std::vector<TypeNomGlyphe> ListeNomsGlyphes() {
    std::vector<TypeNomGlyphe> liste;
    liste.reserve(std::size(kGlyphes));
    for (const TypeGlypheOrnafont& g : kGlyphes) liste.push_back({String(g.Nom), g.Code});
    return liste;
}

String NomGlypheOrnafont(char32_t ACode) {
    for (const TypeGlypheOrnafont& g : kGlyphes)
        if (g.Code == ACode) return String(g.Nom);
    return {};
}

void InscrireNomsGlyphesOrnafont() {
    TDebuggerListeImage::DefinirFournisseurNomsGlyphes(ListeNomsGlyphes);
}

}  // namespace vx
