#pragma once
// How a service of the product is described to the rest of the console
// (name, display name, description, executable, parameters, dependencies,
// account), and the name of the pipes on which local servers signal their
// start.
//
// A multi-server service derives its name, parameters and display name
// from the name of its server instance, so that several servers of one
// product and version run side by side, each as its own service. The
// server name is placed between double quotes on the service's command
// line: a name holding a double quote or a backslash, which would change
// the words the service is started with, is refused.

#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

VX_RESOURCESTRING(ParametresServicesNT_RS_NomServeurIncorrect_S,
                  u"Le nom de serveur \"%s\" ne peut pas contenir de guillemet ni de barre "
                  u"oblique inverse.");

// Scrambles what the ninth operation is given; the console never gives one.
class IOffuscateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9B3E6C21-0D4F-4A87-B1E5-62C8F7A04D19}");
    virtual void Offusquer(Octets& ADonnees) = 0;
    virtual void Desoffusquer(Octets& ADonnees) = 0;

protected:
    ~IOffuscateur() = default;
};

class IParametresServicesNT : public IInterface {
public:
    static constexpr TGUID IID = Guid("{EEF86A50-6129-4117-A006-BE19E2768419}");
    virtual String GetIdentifiant() = 0;
    virtual String GetTitre() = 0;
    virtual String GetDescription() = 0;
    virtual String GetExecutable() = 0;
    virtual String GetParametresLigneDeCommande() = 0;
    virtual std::vector<String> GetDependances() = 0;
    // Empty: the manager's own account.
    virtual TypeLoginChiffre GetLogin() = 0;
    virtual TypeMotDePasseChiffre GetMotDePasse() = 0;
    // Hands the bytes to the scrambler's first operation; nothing without one.
    virtual void Offusquer(Octets& ADonnees) = 0;

protected:
    ~IParametresServicesNT() = default;
};

class TParametresServiceNT : public Implements<TObjetInterfacable, IParametresServicesNT> {
public:
    TParametresServiceNT(IOffuscateur* AOffuscateur, String AIdentifiant, String ADescription,
                         String AExecutable, String AParametres, std::vector<String> ADependances,
                         TypeLoginChiffre ALogin, TypeMotDePasseChiffre AMotDePasse);

    String GetIdentifiant() override { return FIdentifiant; }
    String GetDescription() override { return FDescription; }
    String GetExecutable() override { return FExecutable; }
    String GetParametresLigneDeCommande() override { return FParametres; }
    std::vector<String> GetDependances() override { return FDependances; }
    TypeLoginChiffre GetLogin() override { return FLogin; }
    TypeMotDePasseChiffre GetMotDePasse() override { return FMotDePasse; }
    void Offusquer(Octets& ADonnees) override;

private:
    RefPtr<IOffuscateur> FOffuscateur;
    String FIdentifiant;
    String FDescription;
    String FExecutable;
    String FParametres;
    std::vector<String> FDependances;
    TypeLoginChiffre FLogin;
    TypeMotDePasseChiffre FMotDePasse;
};

class TParametresServiceNTStd : public TParametresServiceNT {
public:
    TParametresServiceNTStd(IOffuscateur* AOffuscateur, String AIdentifiant, String ATitre,
                            String ADescription, String AExecutable, String AParametres,
                            std::vector<String> ADependances, TypeLoginChiffre ALogin,
                            TypeMotDePasseChiffre AMotDePasse);
    // Only a service name: to start or remove a service known by name.
    explicit TParametresServiceNTStd(String AIdentifiant);

    String GetTitre() override { return FTitre; }

private:
    String FTitre;
};

class TParametresServicesNTMultiServeur : public TParametresServiceNT {
public:
    // Raises ParametresServicesNT_RS_NomServeurIncorrect_S for a server name
    // holding '"' or '\'.
    TParametresServicesNTMultiServeur(IInformationApplication* AInformation,
                                      IOffuscateur* AOffuscateur, String ANomServeur,
                                      StringView APrefixeIdentifiant, String APrefixeTitre,
                                      String ADescription, String AExecutable,
                                      std::vector<String> ADependances, TypeLoginChiffre ALogin,
                                      TypeMotDePasseChiffre AMotDePasse);

    // "<title prefix> <major><minor> <label> (<CRC>)", computed at each call.
    String GetTitre() override;
    const String& GetNomServeur() const { return FNomServeur; }

protected:
    // The server's display name; the server name when there is nothing better.
    virtual String GetLibelleServeur() = 0;

private:
    RefPtr<IInformationApplication> FInformation;
    String FNomServeur;
    String FPrefixeTitre;
};

// "%s%d%dService%x": prefix, first and second version numbers, the old CRC
// of the server name in upper-case hexadecimal.
String IdentifiantServiceMultiServeur(StringView APrefixe, const TypeVersion& AVersion,
                                      StringView ANomServeur);
// " -Serveur \"<name>\"".
String ParametresServiceMultiServeur(StringView ANomServeur);

// "\\.\pipe\Velmont\<name>\<kind code>\<country code>\<a.b.c.d>", the
// version cut or padded to four numbers; the pipes are this followed by
// "\Declaration" and "\Diffusion".
String ConstruireNomTubeSignalement(StringView ANomApplication, StringView ACodeGenre,
                                    StringView ACodePays, const TypeVersion& AVersion);
String NomTubeSignalementApplication(IInformationApplication* AInformation);

}  // namespace vx
