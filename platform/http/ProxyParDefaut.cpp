#include "platform/http/ProxyParDefaut.h"

#include "platform/erreurs/ErreurSysteme.h"
#include "platform/registre/Registre.h"

namespace vx::plateforme {

namespace {

constexpr RacineRegistre kMachine = RacineRegistre::MachineLocale;

bool Echec(CodeErreur ACode) {
    DefinirDerniereErreur(ACode);
    return false;
}

// A missing value leaves the default; a value of another type is an error.
CodeErreur LireTexte(const char* ANom, std::string& ATexte) {
    ValeurRegistre valeur;
    const CodeErreur code = LireValeurRegistre(kMachine, kClefProxyParDefaut, ANom, valeur);
    if (code == ERROR_FILE_NOT_FOUND) return ERROR_SUCCESS;
    if (code != ERROR_SUCCESS) return code;
    const auto texte = TexteDeValeur(valeur);
    if (!texte) return ERROR_INVALID_DATA;
    ATexte = *texte;
    return ERROR_SUCCESS;
}

}  // namespace

bool LireConfigProxyParDefaut(ConfigProxyParDefaut& AConfig) {
    ConfigProxyParDefaut config;
    ValeurRegistre type;
    CodeErreur code = LireValeurRegistre(kMachine, kClefProxyParDefaut, "TypeAcces", type);
    if (code == ERROR_SUCCESS) {
        const auto nombre = DwordDeValeur(type);
        if (!nombre) return Echec(ERROR_INVALID_DATA);
        config.TypeAcces = *nombre;
    } else if (code != ERROR_FILE_NOT_FOUND) {
        return Echec(code);
    }
    if ((code = LireTexte("Proxy", config.Proxy)) != ERROR_SUCCESS) return Echec(code);
    if ((code = LireTexte("Exceptions", config.Exceptions)) != ERROR_SUCCESS) return Echec(code);
    AConfig = std::move(config);
    return true;
}

bool EcrireConfigProxyParDefaut(const ConfigProxyParDefaut& AConfig) {
    for (const auto& [nom, valeur] : {std::pair{"TypeAcces", ValeurDword(AConfig.TypeAcces)},
                                      std::pair{"Proxy", ValeurTexte(AConfig.Proxy)},
                                      std::pair{"Exceptions", ValeurTexte(AConfig.Exceptions)}}) {
        const CodeErreur code = EcrireValeurRegistre(kMachine, kClefProxyParDefaut, nom, valeur);
        if (code != ERROR_SUCCESS) return Echec(code);
    }
    return true;
}

}  // namespace vx::plateforme
