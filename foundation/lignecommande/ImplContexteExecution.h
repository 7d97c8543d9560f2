#pragma once
// The execution context object, and how a program makes its own: from the
// text it is given, else from a command-line switch, else (when allowed)
// from the executable's path.

#include "foundation/core/ChaineRessource.h"
#include "foundation/lignecommande/I_ContexteExecution.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

VX_RESOURCESTRING(ImplContexteExecution_RS_ParametresAbsents,
                  u"ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");

// The switch that names the context of the console's programs.
inline constexpr const char16_t* kSwitchContexteServeur = u"Serveur";

class TContexteExecution : public Implements<TObjetInterfacable, IContexteExecution> {
public:
    TContexteExecution(std::uint8_t AGenre, StringView AContexte);

    String Contexte() override { return FContexte; }
    String TexteAssocie() override { return FTexteAssocie; }
    void SetTexteAssocie(StringView ATexte) override { FTexteAssocie = String(ATexte); }
    std::uint8_t Genre() override { return FGenre; }

private:
    std::uint8_t FGenre;
    String FContexte;
    String FTexteAssocie;
};

// The default context of a program: the MD5 digest of the UTF-8 bytes of
// its full path in upper case (the user's locale's rules), read as a GUID
// and written in braces.
String ContexteParDefaut(StringView ACheminExecutable);

// The context is ATexte when not empty; else the value of the switch ANom
// when present; else, with AParDefaut, the default context of the running
// program (TLigneDeCommande::ParamStr(0)); else nullptr with AFacultatif;
// else raises ImplContexteExecution_RS_ParametresAbsents.
RefPtr<IContexteExecution> CreerContexteExecution(StringView ANom, std::uint8_t AGenre,
                                                  StringView ATexte, bool AParDefaut,
                                                  bool AFacultatif);

}  // namespace vx
