#pragma once
// Decorations of the delegation settings: objects attached to settings
// (AjouterDecoration) that write and read themselves on the
// configuration's XML element. The entity-id decoration only carries its
// id: the WS-Federation settings save it themselves.

#include "users/delegation/InterfacesParametresDelegation.h"

namespace vx {

class IDecorationParametresAvecEntityId : public IDecorationParametresDelegationAuthentification {
public:
    static constexpr TGUID IID = Guid("{B212889D-DB2A-4EDD-AD07-3D98FDBDD859}");
    using Ancetre = IDecorationParametresDelegationAuthentification;
    virtual String GetEntityId() = 0;
    virtual void SetEntityId(const String& AValeur) = 0;
};

class TDecorateurParametresDelegationAuthentification
    : public Implements<TObjetInterfacable, IDecorationParametresDelegationAuthentification> {
    VX_CLASSE(TDecorateurParametresDelegationAuthentification, TObjetInterfacable)

public:
    TDecorateurParametresDelegationAuthentification() : Implements(true) {}
    // Whether the decoration has something of its own to save.
    virtual bool EstPersistante() = 0;
};

class TDecorationParametresAvecEntityId
    : public Implements<TDecorateurParametresDelegationAuthentification,
                        IDecorationParametresAvecEntityId> {
    VX_CLASSE(TDecorationParametresAvecEntityId, TDecorateurParametresDelegationAuthentification)

public:
    explicit TDecorationParametresAvecEntityId(const String& AEntityId = String())
        : FEntityId(AEntityId) {}
    void SerialiserDansXml(IDOMNode*) override {}
    void DeserialiserDepuisXml(IDOMNode*) override {}
    bool EstPersistante() override { return false; }
    String GetEntityId() override { return FEntityId; }
    void SetEntityId(const String& AValeur) override { FEntityId = AValeur; }

private:
    String FEntityId;
};

}  // namespace vx
