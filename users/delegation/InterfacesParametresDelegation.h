#pragma once
// The interfaces of the settings of one delegation of authentication: the
// settings themselves, the decorations attached to them, the translator of
// web-space ordinals that their creator supplies, and the journal that
// receives the lines of reading errors.

#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "users/delegation/TypesDelegation.h"

namespace vx {

// Receives one text line per reading error; callers accept a null journal.
class ICustomJournal : public IInterface {
public:
    static constexpr TGUID IID = Guid("{5D3B0A7E-2C41-4F6B-9E18-7A0C3D52B9E4}");
    virtual void AjouterLigne(StringView ALigne) = 0;
};

// Translates a web-space ordinal of the server to its name and back. The
// settings use the first two operations only.
class IGenreEspaceAdaptateur : public IInterface {
public:
    static constexpr TGUID IID = Guid("{75AD2CD3-AE37-4CC1-A198-C21E7D1605FA}");
    virtual String NomEspace(TypeOrdinalEspace AOrdinal) = 0;
    // May raise for a name that is not a space of the server.
    virtual TypeOrdinalEspace OrdinalEspace(const String& ANom) = 0;
    // Every space the server knows.
    virtual TypeOrdinauxEspaces GetEspacesConnus() = 0;
    // True when ANom names a space of the server.
    virtual bool EstEspaceConnu(const String& ANom) = 0;
};

// An object attached to settings that writes and reads itself on the
// configuration's XML element.
class IDecorationParametresDelegationAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A8CBA4FB-C9D6-4C5F-90D7-E461039D6168}");
    virtual void SerialiserDansXml(IDOMNode* ANoeud) = 0;
    virtual void DeserialiserDepuisXml(IDOMNode* ANoeud) = 0;
};

class IParametresDelegationAuthentification;
using PParametresDelegationAuthentification = RefPtr<IParametresDelegationAuthentification>;

// The settings of one configuration.
class IParametresDelegationAuthentification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{A3DA8182-3EED-49FD-9288-4548A3723F42}");
    virtual TGUID GetId() = 0;
    virtual TypeDelegationAuthentification GetProtocole() = 0;
    virtual void SetProtocole(TypeDelegationAuthentification AValeur) = 0;
    virtual String GetNom() = 0;
    virtual void SetNom(const String& AValeur) = 0;
    // The stored forced entity id while it is in force, else empty.
    virtual String GetEntityIdForce() = 0;
    // A first non-empty value is kept for good; later calls only switch it
    // on (any non-empty text) or off (empty). Answers whether it is on.
    virtual bool SetEntityIdForce(const String& AValeur) = 0;
    virtual TGUID GetIdSourceIdentifiant() = 0;
    virtual void SetIdSourceIdentifiant(const TGUID& AValeur) = 0;
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AValeur) = 0;
    virtual TypeOrdinauxEspaces GetEspaces() = 0;
    virtual void SetEspaces(const TypeOrdinauxEspaces& AValeur) = 0;
    virtual TypeModesDeLogin GetModesDeLogin() = 0;
    virtual void SetModesDeLogin(const TypeModesDeLogin& AValeur) = 0;
    virtual bool GetAccesInvite() = 0;
    virtual void SetAccesInvite(bool AValeur) = 0;
    virtual void AjouterDecoration(const TGUID& AIdDecoration, IInterface* ADecoration) = 0;
    // AComplet False: the summary (no children, no decorations).
    virtual void SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) = 0;
    virtual bool DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) = 0;
    // Raises when AAutre is of another protocol.
    virtual bool EstIdentique(IParametresDelegationAuthentification* AAutre) = 0;
    virtual bool EstMemeSource(IParametresDelegationAuthentification* AAutre) = 0;
    virtual void AffecterDepuis(IParametresDelegationAuthentification* ASource) = 0;
    virtual bool EstLoginDirectPermanent() = 0;
    virtual void Initialiser(const TGUID& AId, const String& ANom,
                             const TGUID& AIdSourceIdentifiant) = 0;
    virtual void SupprimerFichiers() = 0;
};

}  // namespace vx
