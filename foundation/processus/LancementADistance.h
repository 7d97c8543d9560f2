#pragma once
// Remote launch: whether the program runs from a drive that is not a local
// disk, and, when it is the local copy that such a program started, the
// original executable and the command line to start it again with.
//
// The copy is started with the switches "CopieLocale" and "ExeOriginal"
// <path> (and "Contexte" <context>), which the original command line leaves
// out. The switch "DebugSimulerDistant" makes the program behave as if it
// ran from a remote drive.
//
// The command line to start the original again is an argument vector
// (ArgumentsOriginaux); LigneDeCommandeOriginale is its text, each word
// cited by the shell's rules and followed by a blank, so that a word with
// blanks or quotes stays one word.

#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/objects/TObject.h"

namespace vx {

inline constexpr const char16_t* kSwitchDebugSimulerDistant = u"DebugSimulerDistant";
inline constexpr const char16_t* kSwitchCopieLocale = u"CopieLocale";
inline constexpr const char16_t* kSwitchExeOriginal = u"ExeOriginal";
inline constexpr const char16_t* kSwitchContexte = u"Contexte";

// Whether a folder lies on a drive that is not a local disk.
using TTestDisqueDistant = std::function<bool(StringView ADossier)>;

class TLancementADistance : public TObject {
public:
    // Reads the command line (TLigneDeCommande) once; ATest is asked about
    // the executable's folder unless "DebugSimulerDistant" is given.
    explicit TLancementADistance(const TTestDisqueDistant& ATest);

    bool EstLanceSurDisqueDistant() const { return FEstLanceSurDisqueDistant; }
    bool EstInitialementLanceSurDisqueDistant() const {
        return FEstInitialementLanceSurDisqueDistant;
    }
    String ExeOriginalDistant() const { return FExeOriginalDistant; }
    // The original executable, then every parameter but "CopieLocale",
    // "ExeOriginal" and "Contexte" with their values. Switches are
    // recognised before "--" only: "--" and every word after it are kept.
    std::vector<String> ArgumentsOriginaux() const;
    String LigneDeCommandeOriginale() const;

private:
    bool FEstLanceSurDisqueDistant;
    bool FEstInitialementLanceSurDisqueDistant;
    String FExeOriginalDistant;
};

// The process's one TLancementADistance, made on first use and freed by the
// early class finalisers.
class TSingletonLancementADistance : public TClasseFinalisableDe<TSingletonLancementADistance> {
public:
    static bool EstLanceSurDisqueDistant();
    static bool EstInitialementLanceSurDisqueDistant();
    static String ExeOriginalDistant();
    static String LigneDeCommandeOriginale();
    static std::vector<String> ArgumentsOriginaux();

    // The test of drives used when the instance is made (tests give their
    // own); TestDisqueDistantParDefaut asks the volume the folder lies on.
    static void DefinirTestDisqueDistant(TTestDisqueDistant ATest);
    static TTestDisqueDistant TestDisqueDistantParDefaut();
    static void Finaliser();

private:
    static TLancementADistance& Instance();
};

}  // namespace vx
