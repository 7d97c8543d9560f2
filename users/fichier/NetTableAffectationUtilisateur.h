#pragma once
// The file forms of the assignments of users to groups on data servers,
// and the server profiles that files older than 4 held in place of data
// servers.
//
// Reading such an old file, each profile becomes a data server (or, for a
// base with one data server, the protected data server) and the pair
// (profile Ident, data-server Ident) goes into the translator
// "ProfilServeurEnServeurDonnees" of the engine's converters; the old
// assignments, which name a profile, name the data server made from it.
// An old assignment whose profile could not be turned into a data server
// is kept with no data server and reported as a conversion error, as any
// other reference that cannot be resolved.

#include "users/fichier/NetTablesServeurs.vxd.h"
#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx {

VX_RESOURCESTRING(NetTableAffectationUtilisateur_RS_ProfilNonConverti_D,
                  u"Profil serveur %d sans serveur de données");

inline constexpr const char16_t* kTranslateurProfilServeurEnServeurDonnees =
    u"ProfilServeurEnServeurDonnees";

class TNetAffectationUtilisateur
    : public TNetXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                const TypeNetAffectationUtilisateur& AFichier,
                                TypeAffectationUtilisateur& AArticle) override;
    void ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                              const TypeAffectationUtilisateur& AArticle,
                              TypeNetAffectationUtilisateur& AFichier) override;
};

class TNetAffectationUtilisateurAvant_4_0_0
    : public TNetXiBaseUtilisateursLecteur<TypeAffectationUtilisateur,
                                           TypeNetAffectationUtilisateurAvant_4_0_0> {
public:
    using TNetXiBaseUtilisateursLecteur::TNetXiBaseUtilisateursLecteur;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                const TypeNetAffectationUtilisateurAvant_4_0_0& AFichier,
                                TypeAffectationUtilisateur& AArticle) override;
};

// No in-memory table: only the data server made from each profile stays.
class TNetProfilServeurAvant_4_0_0
    : public TNetXiBaseUtilisateursLecteur<TypeProfilServeur, TypeNetProfilServeurAvant_4_0_0> {
public:
    using TNetXiBaseUtilisateursLecteur::TNetXiBaseUtilisateursLecteur;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                const TypeNetProfilServeurAvant_4_0_0& AFichier,
                                TypeProfilServeur& AArticle) override;

private:
    // The data server made from the profile, 0 when none could be.
    std::uint32_t CreerServeurDonnees(const TypeNetProfilServeurAvant_4_0_0& AFichier);
};

}  // namespace vx
