#pragma once
// An accounts file (--comptes) whose users database has no
// super-administrator yet: only a user who may not administer. A server
// started on it asks the first token login for the creation of one.

namespace vx::essai {

inline constexpr char kComptesSansSuperAdministrateur[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<comptes>
  <utilisateur ident="514" login="lecteur" motdepasse="Lecteur-mot-de-passe" nom="Lecteur"
               fonctions="FU_UtilisateurBase"/>
</comptes>
)";

}  // namespace vx::essai
