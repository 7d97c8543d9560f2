#pragma once
// The language module file: the translations of the program's texts, one
// "CHAINES" text per language, and the version it was made for. It is data
// only, read whole and never executed. Grammar (docs/formats/module-langues.md;
// integers little-endian):
//
//   module  = marque format version compte langue{compte}
//   marque  = "VXLANGUE"            8 ASCII bytes
//   format  = u16                   1
//   version = u16 u16 u16 u16       major, minor, release, build
//   compte  = u16                   number of languages
//   langue  = id:u16 taille:u32 chaines:taille bytes (UTF-8 "CHAINES" text)
//
// Every length is checked against the bytes that remain; a language given
// twice and bytes after the last language are refused.

#include <cstdint>
#include <utility>
#include <vector>

#include "application/localisation/LanguesUI.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(FichierModuleLangues_RS_Illisible_S,
                  u"Le module de langues %s est illisible (%s).");

inline constexpr char kMarqueModuleLangues[] = "VXLANGUE";
inline constexpr std::uint16_t kFormatModuleLangues = 1;

struct TContenuModuleLangues {
    std::uint16_t Version[4] = {0, 0, 0, 0};
    // The "CHAINES" text (UTF-8) of each language, in file order.
    std::vector<std::pair<TypeIdLangue, Octets>> Chaines;
};

// What is wrong with bytes that are not a module; empty when they are one.
String DefautModuleLangues(const Octets& AOctets, TContenuModuleLangues& AContenu);
// Raises Exception(FichierModuleLangues_RS_Illisible_S) naming ANomFichier.
TContenuModuleLangues LireModuleLangues(const Octets& AOctets, const String& ANomFichier);
Octets EcrireModuleLangues(const TContenuModuleLangues& AContenu);

}  // namespace vx
