#pragma once
// The file forms of the data servers, the secondary servers and the users
// of data servers (NetTablesServeurs.vxd). Files older than 8.0.3 held the
// ports of the publication parameters as texts: their readers turn a text
// into its number, 0 when it is none.
//
// The data-server and secondary-server tables send the run-time state of
// their servers with a users database sent through a stream. After the
// mark and the count of TNetXiBaseUtilisateurs, one entry per article in
// article-number order:
//   u32 Ident | i32 Etat (0 stopped, 1 started, 2 in service) | 16-byte
//   GUID UtilisePar
// Reading takes Etat and UtilisePar into the article of that Ident (an
// entry for an Ident that has none is skipped); a state outside 0..2 fails
// the read ("Erreur de lecture du flux").

#include "users/fichier/NetTablesServeurs.vxd.h"
#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx {

class TNetServeurDonnees
    : public TNetXiBaseUtilisateursType<TypeServeurDonnees, TypeNetServeurDonnees> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur, const TypeNetServeurDonnees& AFichier,
                                TypeServeurDonnees& AArticle) override;
    void ConvertirVersFichier(RefPtr<IResultat>& AErreur, const TypeServeurDonnees& AArticle,
                              TypeNetServeurDonnees& AFichier) override;
    void EcrireEtats(IFormatter* AFormateur) override;
    void LireEtats(IFormatter* AFormateur) override;
};

class TNetServeurDonneesAvant_8_0_3
    : public TNetXiBaseUtilisateursLecteur<TypeServeurDonnees, TypeNetServeurDonneesAvant_8_0_3> {
public:
    using TNetXiBaseUtilisateursLecteur::TNetXiBaseUtilisateursLecteur;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                const TypeNetServeurDonneesAvant_8_0_3& AFichier,
                                TypeServeurDonnees& AArticle) override;
};

// The data server a secondary server or a user of data servers belongs
// to, their only reference.
inline constexpr std::tuple kReferencesNetServeurSecondaire{
    ReferenceNetUTI{&TBaseXiUTI::ServeurDonnees, &TypeServeurSecondaire::NumeroServeurDonnees,
                    &TypeNetServeurSecondaire::IdentServeurDonnees}};
inline constexpr std::tuple kReferencesNetUtilisateurServeurDonnees{ReferenceNetUTI{
    &TBaseXiUTI::ServeurDonnees, &TypeUtilisateurServeurDonnees::NumeroServeurDonnees,
    &TypeNetUtilisateurServeurDonnees::IdentServeurDonnees}};

class TNetServeurSecondaire
    : public TNetXiBaseUtilisateursCopie<TypeServeurSecondaire, TypeNetServeurSecondaire,
                                         kReferencesNetServeurSecondaire> {
public:
    using TNetXiBaseUtilisateursCopie::TNetXiBaseUtilisateursCopie;
    void EcrireEtats(IFormatter* AFormateur) override;
    void LireEtats(IFormatter* AFormateur) override;
};

class TNetServeurSecondaireAvant_8_0_3
    : public TNetXiBaseUtilisateursLecteur<TypeServeurSecondaire,
                                           TypeNetServeurSecondaireAvant_8_0_3> {
public:
    using TNetXiBaseUtilisateursLecteur::TNetXiBaseUtilisateursLecteur;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                const TypeNetServeurSecondaireAvant_8_0_3& AFichier,
                                TypeServeurSecondaire& AArticle) override;
};

class TNetUtilisateurServeurDonnees
    : public TNetXiBaseUtilisateursCopie<TypeUtilisateurServeurDonnees,
                                         TypeNetUtilisateurServeurDonnees,
                                         kReferencesNetUtilisateurServeurDonnees> {
public:
    using TNetXiBaseUtilisateursCopie::TNetXiBaseUtilisateursCopie;
};

}  // namespace vx
