#pragma once
// Preferred UI languages of the process and of the calling thread, as 16-bit
// language identifiers (LANGID), most preferred first.
//
// Linux has no such setting: this layer keeps it. A thread's own list is a
// thread-local value; the process-wide setting is always the emulated one: a
// fallback list (each language given, then its primary language) merged in
// front of every thread's list. The user's default language comes from
// LANGUAGE, else LANG (the first language named, "fr_FR.UTF-8" -> $040C).
//
// Thread rules: the thread operations act on the calling thread only;
// DefinirLanguesUIProcessus is meant for start-up, on the main thread,
// before other threads read the list (reads and writes are still guarded).

#include <cstdint>
#include <vector>

#include "foundation/core/Types.h"

namespace vx {

using TypeIdLangue = std::uint16_t;
using TypeListeLangues = std::vector<TypeIdLangue>;

inline constexpr TypeIdLangue kLangueFrancais = 0x000C;

// The primary language: the low ten bits. 0 is a neutral language.
constexpr TypeIdLangue LanguePrimaire(TypeIdLangue AIdLangue) {
    return static_cast<TypeIdLangue>(AIdLangue & 0x3FF);
}

// The thread's list merged with the fallbacks: the process-wide list, then
// the thread's own list (each language followed by its neutral language
// unless the list names it), or the user's default and its primary
// language when the thread has none. Repetitions are kept.
TypeListeLangues LanguesUIPrefereesThread();
// The thread's own list only.
TypeListeLangues LanguesUIThread();
// The locale names ("fr-FR") of LanguesUIPrefereesThread, in order; a
// language without a name is left out.
std::vector<String> NomsLanguesUIPreferees();
// An empty list clears the thread's setting.
void DefinirLanguesUIThread(const TypeListeLangues& ALangues);
// Replaces the process-wide list by the pairs (language, primary language)
// and sets the calling thread's list to the given one.
void DefinirLanguesUIProcessus(const TypeListeLangues& ALangues);

// The user's default language from the environment; 0 when none is known.
TypeIdLangue LangueUIUtilisateurParDefaut();

// For each language four upper-case hexadecimal digits and a NUL, then one
// more NUL (the empty list is two NULs).
String ListeLanguesEnMultiChaine(const TypeListeLangues& ALangues);
// The ACompte entries of a multi-string; entries whose primary language is 0
// are dropped. Raises "Valeur héxadécimale incorrecte" (EConvertError) for
// an entry that is not four hexadecimal digits.
TypeListeLangues MultiChaineEnListeLangues(StringView AMultiChaine, std::size_t ACompte);

// Locale names and identifiers, on ICU: "fr-FR" <-> $040C; empty or 0 when
// unknown.
String NomLocaleDeLangue(TypeIdLangue AIdLangue);
TypeIdLangue LangueDeNomLocale(StringView ANom);

}  // namespace vx
