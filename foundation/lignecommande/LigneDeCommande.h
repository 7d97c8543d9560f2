#pragma once
// Command-line switches. A switch is a parameter "-Nom" or "/Nom", compared
// exactly (letter case included); its value is the parameter that follows
// it. A parameter "--" ends the parameters this class reads: it and every
// parameter after it are left to others.
//
// Parameter 0 is the program's full path; the others are the words the
// program was started with.

#include <optional>
#include <vector>

#include "foundation/core/Types.h"
#include "foundation/objects/ClasseFinalisable.h"

namespace vx {

inline constexpr const char16_t* kFinParametres = u"--";

class TLigneDeCommande : public TClasseNonInstanciable {
public:
    TLigneDeCommande() = delete;

    // The parameters before the first "--" (all of them when there is none).
    static int ParamCount();
    // The parameter at that position (0: the program's path); empty beyond
    // ParamCount.
    static String ParamStr(int AIndex);
    // The parameter at that position is "-" + ANom or "/" + ANom.
    static bool IemeParametreEst(int AIndex, StringView ANom);
    // Some parameter from 0 to ParamCount is the switch.
    static bool ParametrePresent(StringView ANom);
    // At the first position of the switch: AValeur receives the parameter
    // that follows it (empty when the switch is the last one read) and the
    // answer is True. False, AValeur untouched, when the switch is absent.
    static bool ValeurParam(StringView ANom, String& AValeur);

    // Every parameter from 1 on, "--" and those after it included.
    static std::vector<String> TousLesParametres();

    // Replaces the parameters (the program's path first) until
    // RetablirParametres; for tests and for programs that start others.
    static void DefinirParametres(std::vector<String> AParametres);
    static void RetablirParametres();

private:
    static const std::vector<String>& Parametres();
};

}  // namespace vx
