#pragma once
// Random strings over fixed alphabets of character kinds (codes, generated
// passwords), and the check of a proposed string against composition rules
// (minimum length, kinds that must appear, no repeated character, forbidden
// strings).
//
// Generation leaves out the characters that are easily mistaken for one
// another (0/O, 1/I/l); checking counts every character.
//
//   Kind    generated from                                   checked against
//   tcNum   "23456789"                                       "0123456789"
//   tcLet   tcMin then tcMaj                                 a-z, A-Z
//   tcMin   "abcdefghjkmnpqrstuvwxyz"                        a-z
//   tcMaj   "ABCDEFGHJKMNPQRSTUVWXYZ"                        A-Z
//   tcSpe   "&$*%!?#@+="                                     any character in none of the above

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

enum TypePwdChar : std::uint8_t { tcNum, tcLet, tcMin, tcMaj, tcSpe };
using TypesPwdChar = EnsembleEnum<TypePwdChar>;

// One number per kind, in kind order; -1 (or any negative number) means no
// limit.
using TypeOccurences = std::array<std::int32_t, 5>;
inline constexpr TypeOccurences kOccurencesSansLimite = {-1, -1, -1, -1, -1};

class TCustomCodage : public TClasseNonInstanciable {
public:
    // By kind, in kind order (see the table above).
    static constexpr StringView kAlphabetsGeneration[5] = {
        u"23456789",
        u"abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ",
        u"abcdefghjkmnpqrstuvwxyz",
        u"ABCDEFGHJKMNPQRSTUVWXYZ",
        u"&$*%!?#@+=",
    };
    // tcNum to tcMaj; a character in none of them counts as tcSpe.
    static constexpr StringView kAlphabetsVerification[4] = {
        u"0123456789",
        u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
        u"abcdefghijklmnopqrstuvwxyz",
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    };

    // A string of ANombreCaracteres characters drawn from the kinds of
    // APossibles and AObligatoires, with at least one character of each kind
    // of AObligatoires. With ASansRepetition no character comes twice.
    //
    // Without mandatory kinds, characters are drawn from the kinds of
    // APossibles pooled together; with ASansRepetition the string stops
    // short when the pool runs out.
    //
    // With mandatory kinds, each character's kind is drawn among the usable
    // kinds, until as many characters remain to be made as mandatory kinds
    // still missing: one character of each of those then ends the string,
    // in kind order. A kind whose limit in AOccurencesMax is reached, or
    // whose alphabet runs out under ASansRepetition, is no longer drawn; a
    // limit of 0 keeps the kind out of the draws. When every mandatory kind
    // is out of the draws the string ends, shorter than asked.
    static String GetRandomString(int ANombreCaracteres, bool ASansRepetition,
                                  TypesPwdChar APossibles, TypesPwdChar AObligatoires);
    static String GetRandomString(int ANombreCaracteres, bool ASansRepetition,
                                  TypesPwdChar APossibles, TypesPwdChar AObligatoires,
                                  const TypeOccurences& AOccurencesMax);

    // True when the string breaks no rule; the outputs say which were
    // broken. AErrTypesManquants gets every kind of AObligatoires that does
    // not appear, and every kind whose count is below its number in
    // AOccurencesMin (negative: no minimum). A forbidden string matches the
    // whole string, letter case ignored.
    static bool VerifierString(StringView AString, int ANbCaracteresMin, bool ASansRepetition,
                               TypesPwdChar AObligatoires,
                               const std::vector<String>& AChainesInterdites,
                               const TypeOccurences& AOccurencesMin,
                               TypesPwdChar& AErrTypesManquants, bool& AErrTropCourt,
                               bool& AErrRepetitions, bool& AErrChaines);
};

}  // namespace vx
