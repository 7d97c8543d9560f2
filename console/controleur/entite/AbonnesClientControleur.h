#pragma once
// The controller entity's own subscribers: to its peer (a lost controller
// peer sends the machine back to the search), and to its login events
// (the login typed is kept; a login dropped on locking ends the session
// on the server).

#include "console/controleur/entite/GestionServeurAdministreClientControleur.h"
#include "invocation/abonnes/AbonneInterlocuteurVide.h"

namespace vx {

class TGestionServeurAdministreClientControleur::TAbonneInterlocuteurClient
    : public TAbonneInterlocuteurVide {
public:
    // The entity owns this subscriber and removes it before it goes.
    explicit TAbonneInterlocuteurClient(TGestionServeurAdministreClientControleur* AEntite)
        : FEntite(AEntite) {}
    void SurDeconnexion(const RefPtr<IInterlocuteur>& AConnexion) override;

private:
    TGestionServeurAdministreClientControleur* FEntite;
};

class TGestionServeurAdministreClientControleur::TAbonneEvenementLogin
    : public Implements<TObjetInterfacable, IAbonneEvenementLoginServeurAdministre> {
public:
    explicit TAbonneEvenementLogin(TGestionServeurAdministreClientControleur* AEntite)
        : FEntite(AEntite) {}
    void SurMemorisationLogin(const TypeLoginChiffreV2& ALogin) override;
    void SurServeurBaseUtilisateursPret() override {}
    void SurReussiteLogin(const TypeLoginChiffreV2&, const TGUID&, std::uint32_t) override {}
    void SurDeLogin(bool ASurVerrouillage) override;

private:
    TGestionServeurAdministreClientControleur* FEntite;
};

}  // namespace vx
