#pragma once
// The users the test server's authentication knows: the accounts of its
// accounts file (FichierComptesEssai.h), put at start into a users database
// of the project's tables of their own (its Utilisateur table: login,
// names, functions, characteristics and TypeSecretAuthentification), to
// which only the first super-administrator's creation adds (Ajouter).
// Each password is personalised
// (AffecterMotDePassePersonnalise): the base keeps its salted digest, never
// the password.
//
// They are not in the users database the server serves to its clients'
// copies (TServeurBaseUtilisateursEssai) unless the server is asked to put
// them there at start (UtilisateursDesComptesEssai.h).

#include <memory>
#include <string>

#include "testing/serveur_essai/utilisateurs/FichierComptesEssai.h"
#include "users/base/BaseXiUTI.h"

namespace vx::essai {

class TComptesEssai {
public:
    // Reads AFichier; raises its reader's exception, or the table's refusal
    // of a user (a login or an ident twice) with the user's rank.
    explicit TComptesEssai(const std::string& AFichier);
    ~TComptesEssai();
    TComptesEssai(const TComptesEssai&) = delete;
    TComptesEssai& operator=(const TComptesEssai&) = delete;

    const TXiUtilisateur& Utilisateurs() const { return *FBase->Utilisateur; }
    // Adds an account under the next ident; its number in the table.
    // Raises the table's refusal (a login twice).
    std::uint32_t Ajouter(TypeCompteEssai ACompte);

private:
    std::unique_ptr<TBaseXiUTI> FBase;
};

// The accounts file beside the test server's sources (ComptesEssai.xml).
std::string FichierComptesEssaiParDefaut();

}  // namespace vx::essai
