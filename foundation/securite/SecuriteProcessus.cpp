#include "foundation/securite/SecuriteProcessus.h"

#include <string>

#include "foundation/core/ExceptionSysteme.h"
#include "foundation/text/Utf.h"
#include "platform/processus/Processus.h"
#include "platform/securite/Comptes.h"

namespace vx {
namespace {

// The name in the extended formats, when the system has it.
bool NomEtendu(std::uint32_t AFormat, std::string& ANom) {
    if (AFormat == NameSamCompatible) {
        std::string machine, compte;
        if (!plateforme::NomMachineCourte(machine) || !plateforme::NomCompteCourant(compte))
            return false;
        ANom = machine + "\\" + compte;
        return true;
    }
    if (AFormat == NameDisplay) return plateforme::NomCompletCompteCourant(ANom);
    return false;
}

}  // namespace

bool EstMembreAdministrateurs() {
    bool reponse = false;
    const plateforme::CodeErreur code = plateforme::EstAdministrateur(reponse);
    if (code != plateforme::ERROR_SUCCESS)
        throw CreerExceptionSystemeRes(ExceptionSysteme_RS_ErreurInterne_DSS, code,
                                       u"CheckTokenMembership");
    return reponse;
}

void DefinirGroupeAdministrateurs(StringView AGroupe) {
    plateforme::DefinirGroupeAdministrateurs(Utf16VersUtf8(AGroupe));
}

String GroupeAdministrateurs() {
    return Utf8VersUtf16(plateforme::GroupeAdministrateurs());
}

String NomUtilisateurCourant(std::uint32_t AFormat) {
    try {
        std::string nom;
        if (NomEtendu(AFormat, nom) || plateforme::NomCompteCourant(nom)) return Utf8VersUtf16(nom);
    } catch (const std::bad_alloc&) {
    }
    return {};
}

std::uint32_t IdentifiantSessionProcessus() {
    return plateforme::IdentifiantSessionConnexion();
}

}  // namespace vx
