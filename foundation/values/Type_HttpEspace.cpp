#include "foundation/values/Type_HttpEspace.h"

#include <array>

namespace vx::THttpEspace {

namespace {

// One path per space, in the order of the enumeration.
constexpr std::array<StringView, HttpMobile_Entreprise + 1> CheminsParDefaut = {
    u"enseignant",   // HttpEspace_Enseignants
    u"etudiant",     // HttpEspace_Etudiants
    u"invite",       // HttpEspace_Invites
    u"",             // HttpEspace_Accueil
    u"",             // HttpEspace_KLX
    u"enseignant",   // HttpMobile_Enseignants
    u"etudiant",     // HttpMobile_Etudiants
    u"secretariat",  // HttpEspace_Secretariat
    u"appariteur",   // HttpEspace_Appariteur
    u"appariteur",   // HttpMobile_Appariteur
    u"",             // HttpMobile_KLX
    u"",             // HttpEspace_PanneauInformations
    u"",             // HttpMobile_Accueil
    u"parent",       // HttpEspace_Parents
    u"entreprise",   // HttpEspace_Entreprise
    u"parent",       // HttpMobile_Parents
    u"entreprise",   // HttpMobile_Entreprise
};

}  // namespace

StringView URLDefautEspace(TypeHttpEspace AGenreEspace) {
    return CheminsParDefaut.at(AGenreEspace);
}

}  // namespace vx::THttpEspace
