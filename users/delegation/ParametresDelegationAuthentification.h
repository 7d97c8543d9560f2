#pragma once
// TParametresDelegationAuthentification: what every delegation
// configuration shares (protocol, identifier, name, active flag, identifier
// source, forced entity id, web spaces, login modes), its XML and binary
// forms, and the decorations attached to it. The CAS, EduConnect, SAML and
// WS-Federation settings derive from it and extend each operation.
//
// XML (attributes of the element the caller gives, children in the
// complete form), in writing order:
//   Protocole="daCAS" Id="{GUID}" Nom="..."
//   <IdSourceIdentifiant>{GUID}</IdSourceIdentifiant>        complete form
//   <EntityIdForce Actif="true|false">id</EntityIdForce>      complete, one stored
//   Actif="true"                                             only when active
//   Espaces="a b"  (adaptor's names, increasing ordinals)    adaptor, non-empty
//   Modes="ML_ModeAdministratif ML_RorEvaredaz"              non-empty
//   then each decoration, in order of attachment             complete form
// Version-2 files carried the identifier source in "Id"; their
// configuration's own identifier is the MD5 of its name's UTF-8 bytes.
//
// Binary form: protocol (typed value), Id, Nom, IdSourceIdentifiant, the
// effective forced entity id. Flag, spaces, modes and decorations are not
// part of it.

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/ObjetInterfacableExtensible.h"
#include "serialisation/metainfo/ObjetSerialisable.h"
#include "users/delegation/InterfacesParametresDelegation.h"

namespace vx {

VX_RESOURCESTRING(ParametresDelegationAuthentification_RS_ProtocoleIncorrect_SS,
                  u"Protocole incorrect :%s <> %s");
VX_RESOURCESTRING(ParametresDelegationAuthentification_RS_GuidIncorrect_S,
                  u"'%s' n'est pas un GUID valide");

// The identifier of a protocol ("daSAML"); empty out of range.
String NomProtocoleDelegation(TypeDelegationAuthentification AProtocole);
// Braced GUID text, or EConvertError with the text.
TGUID TexteEnGuidDelegation(const String& ATexte);

class TParametresDelegationAuthentification
    : public Implements<TObjetInterfacableExtensible, IFSTout, IAvecMetaInfoClasse,
                        IParametresDelegationAuthentification> {
    VX_CLASSE(TParametresDelegationAuthentification, TObjetInterfacableExtensible)

public:
    explicit TParametresDelegationAuthentification(
        IGenreEspaceAdaptateur* AGenreEspaceAdaptateur = nullptr);

    TGUID GetId() override { return FId; }
    TypeDelegationAuthentification GetProtocole() override { return FProtocole; }
    void SetProtocole(TypeDelegationAuthentification AValeur) override { FProtocole = AValeur; }
    String GetNom() override { return FNom; }
    void SetNom(const String& AValeur) override { FNom = AValeur; }
    String GetEntityIdForce() override;
    bool SetEntityIdForce(const String& AValeur) override;
    TGUID GetIdSourceIdentifiant() override { return FIdSourceIdentifiant; }
    void SetIdSourceIdentifiant(const TGUID& AValeur) override { FIdSourceIdentifiant = AValeur; }
    bool GetActif() override { return FActif; }
    void SetActif(bool AValeur) override { FActif = AValeur; }
    TypeOrdinauxEspaces GetEspaces() override { return FEspaces; }
    void SetEspaces(const TypeOrdinauxEspaces& AValeur) override { FEspaces = AValeur; }
    TypeModesDeLogin GetModesDeLogin() override { return FModesDeLogin; }
    void SetModesDeLogin(const TypeModesDeLogin& AValeur) override { FModesDeLogin = AValeur; }
    // Guest access exists only in the SAML and WS-Federation forms.
    bool GetAccesInvite() override { return false; }
    void SetAccesInvite(bool) override {}
    // Attached as an extension only when ADecoration can be contained,
    // answers AIdDecoration and that GUID is free; the GUID is listed in
    // every case but the first.
    void AjouterDecoration(const TGUID& AIdDecoration, IInterface* ADecoration) override;
    void SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) override;
    // Always False. An unknown protocol leaves daAucune and reads nothing
    // more; a bad "Id" or "IdSourceIdentifiant" raises EConvertError with
    // the fields read so far kept. Spaces and modes are added to the sets.
    bool DeserialiserDepuisXml(IDOMNode* ANoeud, std::int32_t AVersion) override;
    bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
    bool EstMemeSource(IParametresDelegationAuthentification* AAutre) override;
    // The common part copies only the forced entity id, and only when none
    // is stored here.
    void AffecterDepuis(IParametresDelegationAuthentification* ASource) override;
    bool EstLoginDirectPermanent() override { return false; }
    void Initialiser(const TGUID& AId, const String& ANom,
                     const TGUID& AIdSourceIdentifiant) override;
    void SupprimerFichiers() override {}

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The class's meta-information; its instanciators are declared (by the
    // forms that have one) when it has none yet.
    RefPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

    IGenreEspaceAdaptateur* GetGenreEspaceAdaptateur() const {
        return FGenreEspaceAdaptateur.get();
    }
    // The GUIDs of the decorations, in order of attachment.
    const std::vector<TGUID>& GetDecorations() const { return FDecorations; }

protected:
    // Called once per class, when its meta-information has no
    // instanciator yet; the common part has none to declare.
    virtual void DeclarerInstanciateurs(IMetaInfoClasse*) {}

    RefPtr<IGenreEspaceAdaptateur> FGenreEspaceAdaptateur;
    String FEntityIdForce;
    bool FEntityIdForceActif = false;
    TGUID FId;
    TypeDelegationAuthentification FProtocole = daAucune;
    String FNom;
    TGUID FIdSourceIdentifiant;
    bool FActif = false;
    std::vector<TGUID> FDecorations;
    TypeOrdinauxEspaces FEspaces;
    TypeModesDeLogin FModesDeLogin;

private:
    template <class F>
    void PourChaqueDecoration(F AAction);
};

// The accessors of the common interface, restated by a form for the table
// of its own interface (which repeats the common one); each forwards to
// the common part.
#define VX_ACCESSEURS_COMMUNS_PARAMETRES_DELEGATION                                 \
    TGUID GetId() override {                                                        \
        return FId;                                                                 \
    }                                                                               \
    TypeDelegationAuthentification GetProtocole() override {                        \
        return FProtocole;                                                          \
    }                                                                               \
    void SetProtocole(TypeDelegationAuthentification AValeur) override {            \
        FProtocole = AValeur;                                                       \
    }                                                                               \
    String GetNom() override {                                                      \
        return FNom;                                                                \
    }                                                                               \
    void SetNom(const String& AValeur) override {                                   \
        FNom = AValeur;                                                             \
    }                                                                               \
    String GetEntityIdForce() override {                                            \
        return TParametresDelegationAuthentification::GetEntityIdForce();           \
    }                                                                               \
    bool SetEntityIdForce(const String& AValeur) override {                         \
        return TParametresDelegationAuthentification::SetEntityIdForce(AValeur);    \
    }                                                                               \
    TGUID GetIdSourceIdentifiant() override {                                       \
        return FIdSourceIdentifiant;                                                \
    }                                                                               \
    void SetIdSourceIdentifiant(const TGUID& AValeur) override {                    \
        FIdSourceIdentifiant = AValeur;                                             \
    }                                                                               \
    bool GetActif() override {                                                      \
        return FActif;                                                              \
    }                                                                               \
    void SetActif(bool AValeur) override {                                          \
        FActif = AValeur;                                                           \
    }                                                                               \
    TypeOrdinauxEspaces GetEspaces() override {                                     \
        return FEspaces;                                                            \
    }                                                                               \
    void SetEspaces(const TypeOrdinauxEspaces& AValeur) override {                  \
        FEspaces = AValeur;                                                         \
    }                                                                               \
    TypeModesDeLogin GetModesDeLogin() override {                                   \
        return FModesDeLogin;                                                       \
    }                                                                               \
    void SetModesDeLogin(const TypeModesDeLogin& AValeur) override {                \
        FModesDeLogin = AValeur;                                                    \
    }                                                                               \
    void AjouterDecoration(const TGUID& AId, IInterface* ADecoration) override {    \
        TParametresDelegationAuthentification::AjouterDecoration(AId, ADecoration); \
    }

}  // namespace vx
