#pragma once
// The Windows-service parameters of a secondary server of the web-server
// edition. The server name is the secondary server's GUID in text form:
// the service name and command line are built from it once, while the
// label in the display name is looked up in the users database at each
// request, so that it follows the server's renames.
//
// The label is the secondary server's published name (even an empty one)
// when the users database holds the secondary server of that GUID and its
// data server; otherwise the label given, or the server name when none was
// given.

#include "application/services/ParametresServicesNT.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TParametresServicesNTMultiServeurBU : public TParametresServicesNTMultiServeur {
public:
    // AGestionBase may be nil.
    TParametresServicesNTMultiServeurBU(IInformationApplication* AInformation,
                                        IOffuscateur* AOffuscateur,
                                        IGestionBaseUtilisateurs* AGestionBase, String ANomServeur,
                                        StringView APrefixeIdentifiant, String APrefixeTitre,
                                        String ADescription, String AExecutable,
                                        std::vector<String> ADependances, TypeLoginChiffre ALogin,
                                        TypeMotDePasseChiffre AMotDePasse, String ALibelle);

protected:
    IGestionBaseUtilisateurs* GestionBase() const { return FGestionBase.get(); }
    const String& Libelle() const { return FLibelle; }

private:
    RefPtr<IGestionBaseUtilisateurs> FGestionBase;
    String FLibelle;
};

class TParametresServicesNTServeurSecondaire : public TParametresServicesNTMultiServeurBU {
public:
    using TParametresServicesNTMultiServeurBU::TParametresServicesNTMultiServeurBU;

protected:
    String GetLibelleServeur() override;
};

}  // namespace vx
