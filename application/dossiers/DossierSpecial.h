#pragma once
// The special folders of an application (its identity) or of an execution
// context.
//
// The command-line value of the switch "instance" adds a last sub-folder to
// every folder; only a plain name is taken (no "/", "\", NUL, "." or ".."),
// anything else raises, so that it can never lead the program's files out
// of its folders.

#include "application/dossiers/I_DossierSpecial.h"
#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/registre/I_SurchargeRepertoiresWindows.h"

namespace vx {

VX_RESOURCESTRING(DossierSpecial_RS_CreationImpossible_S, u"Impossible de créer le répertoire %s");
VX_RESOURCESTRING(DossierSpecial_RS_NomIncorrect_SS,
                  u"La valeur \"%1:s\" du paramètre \"%0:s\" doit être un simple nom de "
                  u"dossier.");

inline constexpr const char16_t* kSwitchInstance = u"instance";
inline constexpr const char16_t* kDossierSociete = u"Velmont";

// A folder that could not be made.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A name that can be one folder of a path: not empty, no "/", "\" or NUL,
// neither "." nor "..".
bool EstNomDossierSimple(StringView ANom);
// The switch's value when present (empty when absent); raises
// DossierSpecial_RS_NomIncorrect_SS when it is not a plain name.
String ValeurSwitchNomSimple(StringView ASwitch);

class TDossierSpecial : public Implements<TObjetInterfacable, IDossierSpecial> {
public:
    TDossierSpecial(IInformationApplication* AInformation, IContexteExecution* AContexte,
                    ISurchargeRepertoiresWindows* ASurcharges);

    String GetDossier(std::uint8_t ABase, TypeNiveauDossierSpecial ANiveau, std::uint8_t AOptions,
                      StringView ASousDossier) override;
    String GetDossierNomme(StringView ANom, std::uint8_t ABase, TypeNiveauDossierSpecial ANiveau,
                           std::uint8_t AOptions, StringView ASousDossier) override;
    String GetDossierContexte(IContexteExecution* AContexte) override;
    String GetDossierApplication() override;
    bool SetDossierApplication(StringView AChemin) override;

private:
    String DossierBase(std::uint8_t ABase) const;

    RefPtr<IInformationApplication> FInformation;
    String FDossierApplication;
    String FDossierDonneesCommunes;
    String FDossierDocuments;
};

}  // namespace vx
