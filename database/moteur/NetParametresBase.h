#pragma once
// The two items of a database that hold nothing in the file but give
// modification commands a target: "PARAMBASE" applies the changes of base
// parameter groups, "NOTIFICATIONS" applies notification commands. Their
// "DATA" blocks are empty; their commands live in the journal.
//
// TNetParametresBase is the engine-side persistence of one parameter
// group: the group publishes its changes through it, and its name is
// written before the group's stored values and checked on reading, so
// that a shift in the stored values is caught.

#include <map>
#include <memory>

#include "database/donnees/CustomNetDonnee.h"
#include "database/parametres/PersistanceParametresBase.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TBaseXi;
class TParametresBase;

VX_RESOURCESTRING(NetParametresBase_RS_NomIncorrect,
                  u"Nom de paramètres de base incorrect (décalage ?)");

inline constexpr const char16_t* kNomNetDonneeParametresBase = u"PARAMBASE";
inline constexpr const char16_t* kNomNetDonneeNotifications = u"NOTIFICATIONS";

// What the engine offers to turn a group's change into a command and emit it.
class IGestionNetModifParametreBase : public IInterface {
public:
    static constexpr TGUID IID = Guid("{8E2B5C71-4A0D-4F93-B6E8-1C7A9D3F2E54}");
    virtual void ModifierParametreBase(const String& ANom, std::int32_t AOperation,
                                       const TParametresModification& AParametres,
                                       bool AForcer) = 0;
};

class TNetParametresBase : public Implements<TObjetInterfacable, IPersistanceParametresBase> {
public:
    // Binds the group to this object, except on a secondary copy of a
    // base, where groups keep no persistence and publish nothing.
    TNetParametresBase(TNetBase* ANetBase, String ANom, TParametresBase* AParametres);

    const String& GetNom() const { return FNom; }
    TParametresBase* GetParametres() const { return FParametres; }

    // Raises EExceptionLectureFichier when the stored name differs (case aside).
    virtual void LireNom(IFormatter* AFormateur);
    virtual void EcrireNom(IFormatter* AFormateur);

    void PublierModification(std::int32_t AOperation, const TParametresModification& AParametres,
                             bool AForcer) override;
    bool SansPublication() override;
    std::int32_t GetGenreBase() override;
    String GetNomFichier() override;
    bool EstChargee() override;

protected:
    // Unbinds the group.
    ~TNetParametresBase() override;

private:
    bool Lie() const;

    String FNom;
    TNetBase* FNetBase;
    TParametresBase* FParametres;
};

class TNetDonneeParametresBase : public TNetDonneeSansContenu {
    VX_CLASSE(TNetDonneeParametresBase, TNetDonneeSansContenu)

public:
    explicit TNetDonneeParametresBase(TNetBase* ANetBase);

    // Takes ownership; nil is ignored. A name already present is refused.
    void AjouterNetParametresBase(TNetParametresBase* ANetParametresBase);
    TNetParametresBase* GetParametre(const String& ANom) const;

    // Applies the change to the group of the command's name; an unknown
    // group is ignored.
    RefPtr<IResultat> TraiterCommande(TCommandeModification* ACommande) override;

protected:
    ~TNetDonneeParametresBase() override;

private:
    struct TLiberer {
        void operator()(TNetParametresBase* A) const;
    };
    std::map<String, std::unique_ptr<TNetParametresBase, TLiberer>> FDictionnaire;
};

class TNetDonneeNotification : public TNetDonneeSansContenu {
    VX_CLASSE(TNetDonneeNotification, TNetDonneeSansContenu)

public:
    explicit TNetDonneeNotification(TNetBase* ANetBase);

    // The notification reaches the table base's peer.
    RefPtr<IResultat> TraiterCommande(TCommandeModification* ACommande) override;

private:
    TBaseXi* FBaseXi;
};

}  // namespace vx
