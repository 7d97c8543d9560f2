#pragma once
// The registry of the servers the console shows, as its users see it: the
// servers, the entity that makes new ones (the list of remote servers or
// the controller; may be none), and the subscribers told when a server is
// added, removed or becomes the active one. The start signalling of the
// local servers reaches the registry through IRechargementServeursSignales.
//
// Subscribers are called synchronously, on the UI thread, in the order
// they subscribed; one that subscribes or leaves during a broadcast
// changes the next broadcast only.

#include <functional>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/multiples/ListeAbonnes.h"

namespace vx {

class TEntiteAdministrable;
class TGestionServeurAdministreSignale;

class IAbonneGestionServeursAdministres : public IInterface {
public:
    // This project's own GUID: the interface is internal to a process.
    static constexpr TGUID IID = Guid("{3F6A2C91-7B4E-4D0A-9E15-6C8B2D47A310}");
    virtual void SurAjoutServeur(TGestionServeurAdministreSignale* AGestion) = 0;
    virtual void SurSuppressionServeur(TGestionServeurAdministreSignale* AGestion) = 0;
    // Either entity may be none, or the instanciator entity. ADeverrouiller:
    // the change comes from the user's choice (a tile clicked).
    virtual void SurChangementServeurActif(TEntiteAdministrable* AAncienneGestion,
                                           TEntiteAdministrable* ANouvelleGestion,
                                           bool ADeverrouiller) = 0;

protected:
    ~IAbonneGestionServeursAdministres() = default;
};

// The registry's subscribers.
class TAbonnesGestionServeursAdministres : public TObjetInterfacable {
public:
    // False when nil or already there.
    bool Abonner(const RefPtr<IAbonneGestionServeursAdministres>& AAbonne) {
        return AjouterAbonne(FAbonnes, AAbonne, false);
    }
    bool Desabonner(const RefPtr<IAbonneGestionServeursAdministres>& AAbonne) {
        return RetirerAbonne(FAbonnes, AAbonne);
    }
    std::size_t Nombre() const { return FAbonnes.size(); }

    // Over a copy of the list: a subscriber may leave while it is told.
    void Diffuser(const std::function<void(IAbonneGestionServeursAdministres&)>& AAppel) const {
        const std::vector<RefPtr<IAbonneGestionServeursAdministres>> abonnes = FAbonnes;
        for (const auto& abonne : abonnes) AAppel(*abonne);
    }
    void SurAjoutServeur(TGestionServeurAdministreSignale* AGestion) const {
        Diffuser([&](IAbonneGestionServeursAdministres& a) { a.SurAjoutServeur(AGestion); });
    }
    void SurSuppressionServeur(TGestionServeurAdministreSignale* AGestion) const {
        Diffuser([&](IAbonneGestionServeursAdministres& a) { a.SurSuppressionServeur(AGestion); });
    }
    void SurChangementServeurActif(TEntiteAdministrable* AAncienne, TEntiteAdministrable* ANouvelle,
                                   bool ADeverrouiller) const {
        Diffuser([&](IAbonneGestionServeursAdministres& a) {
            a.SurChangementServeurActif(AAncienne, ANouvelle, ADeverrouiller);
        });
    }

private:
    std::vector<RefPtr<IAbonneGestionServeursAdministres>> FAbonnes;
};

class IGestionServeursAdministres : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1E412EBD-736D-4C8E-AC91-E9BFB625DFD4}");
    virtual RefPtr<TAbonnesGestionServeursAdministres> GetAbonnes() = 0;
    // In the registry's order (by identifier).
    virtual std::vector<TGestionServeurAdministreSignale*> GetServeurs() = 0;
    virtual bool ServeurExiste(const String& AIdentifiant) = 0;
    // Nil when unknown.
    virtual TGestionServeurAdministreSignale* GetServeur(const String& AIdentifiant) = 0;
    // The registry takes the entity (may be nil) and fills itself.
    virtual void Initialiser(RefPtr<TEntiteAdministrable> AEntiteInstanciateur) = 0;
    // Every server and the instanciator entity freed, nobody told.
    virtual void Vider() = 0;
    // AConfirmer: ask the user first.
    virtual void SupprimerServeur(TGestionServeurAdministreSignale* AGestion, bool AConfirmer) = 0;
    virtual bool PeutAjouterServeur() = 0;
    // AIdentifiant: the new server's GUID text (empty: a new one).
    virtual void AjouterServeurLocal(const String& AIdentifiant) = 0;
    virtual String GetTitreMenuAjoutServeur() = 0;
    // The full path of the server executable that matches the console, or
    // empty.
    virtual String GetCheminExecutableServeur() = 0;
    // 0 for an unknown identifier.
    virtual std::uint8_t GetEtatServeur(const String& AIdentifiant) = 0;
    virtual TEntiteAdministrable* GetEntiteInstanciateur() = 0;

protected:
    ~IGestionServeursAdministres() = default;
};

// What the start signalling asks of the registry: read the machine's list
// of local servers again (ASilencieux: nobody told of the changes).
class IRechargementServeursSignales : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A4D07E52-3C18-4B9F-8D26-1E7F5B90C4A3}");
    virtual void ChargerServeursSignales(bool ASilencieux) = 0;

protected:
    ~IRechargementServeursSignales() = default;
};

}  // namespace vx
