#pragma once
// Prepares the settings file of a new secondary-server context: the file
// "<context folder>/<file name>.xcfg" receives the remote-administration
// identity (name, description, no listening, no allowed range) and, when
// asked and the kind is a web server, a web service or a data-exchange
// client, the service client's connection with the connected user's
// enciphered login and password value, method ML_Standard, and the given
// address and port. That file is then owner-only (0600). Its root carries
// the version of the contexts' identity.
//
// The session provider is the least the preparation needs: the current
// session's user (TQui) gives the credentials. Without a current session,
// or without a user in it, the credentials stay empty and the service
// client asks for a login. Used on the main thread.

#include "application/identite/I_InformationApplication.h"
#include "database/base/SessionsUtilisateurs.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "users/connexion/I_InitialisateurContexte.h"

namespace vx {

class TStockageParametresConnexionControleurOuServeur;

class TInitialisateurContexteClientsServeurSecondaire
    : public Implements<TObjetInterfacable, IInitialisateurContexte> {
public:
    // AStockage, the console's own connection settings, is kept for the
    // owner and not used here; it is not owned and must outlive this
    // object. AInformation is the identity of the contexts' kind of
    // application, from which their folders are derived. ANomFichier: only
    // its file name counts, its extension replaced by ".xcfg".
    TInitialisateurContexteClientsServeurSecondaire(
        TypeGenreApplicationVelmont AGenre,
        TStockageParametresConnexionControleurOuServeur* AStockage,
        IInformationApplication* AInformation, IAccesseurLectureSessionCourante* ASessions,
        StringView ANomFichier);

    void InitialiserContexte(StringView AContexte, bool AInitialiserConnexion, StringView ANom,
                             StringView ADescription, StringView AAdresseServeur,
                             std::uint16_t APortServeur) override;

    TStockageParametresConnexionControleurOuServeur* GetStockage() const { return FStockage; }

private:
    TypeGenreApplicationVelmont FGenre;
    TStockageParametresConnexionControleurOuServeur* FStockage;
    RefPtr<IInformationApplication> FInformation;
    RefPtr<IAccesseurLectureSessionCourante> FSessions;
    String FNomFichier;
};

// The kinds of application whose contexts get a service client's
// connection settings.
bool AvecClientServiceNT(TypeGenreApplicationVelmont AGenre);

}  // namespace vx
