#pragma once
// TypeParamAuthWsFed: the settings of one WS-Federation delegation (where
// the provider's federation metadata is, direct-login options, which claim
// carries which user attribute, group filters per profile) and what was
// learned from the provider's metadata (its login URL, its claims).
//
// XML: children of the given element, in this order:
//   Version(1) URLMetadataServeur RechercheParIdentite LoginDirect AccesInvite
//   LoginDirectToutLeTemps LoginDirectPasDeReponse
//   Correspondances (one <Attribut Type="n">uri</Attribut> per mapped entry)
//   one filter element per profile with values (<Valeur> children)
//   [UrlLogin, one <Claim><Uri/><Description/></Claim> per claim]  metadata data
// "EmpreinteSHA1" and "EntityId" are read from older files, never written.

#include <array>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "serialisation/dom/InterfacesDOM.h"
#include "users/delegation/InterfacesParametresDelegation.h"
#include "users/delegation/RecordsDelegationAS.h"

namespace vx {

VX_RESOURCESTRING(Type_ParamAuthWsFed_RS_DocumentIllisible_S,
                  u"Paramètres WS-Federation illisibles : %s");
VX_RESOURCESTRING(Type_ParamAuthWsFed_RS_RacineIncorrecte_S,
                  u"Paramètres WS-Federation illisibles : la racine du document est \"%s\" au lieu "
                  u"de \"WsFed\"");

enum TypeAttributUtilisateurWsFed : std::uint8_t {
    auwfIdentifiantUnique,
    auwfNom,
    auwfPrenom,
    auwfDateNaissance,
    auwfCodePostal,
    auwfGroupe
};
inline constexpr std::size_t kNombreAttributsWsFed = auwfGroupe + 1;
inline constexpr std::size_t kNombreProfilsWsFed = 8;

struct TypeFiltreValeursAttributWsFed {
    std::vector<String> Valeurs;
    // Values joined by ";" in their order.
    String EnChaine() const;
    // Split at ";", trimmed, empty pieces dropped, distinct values sorted.
    void DepuisChaine(StringView ATexte);
    friend bool operator==(const TypeFiltreValeursAttributWsFed&,
                           const TypeFiltreValeursAttributWsFed&) = default;
};

struct TypeParamAuthWsFed {
    String FEmpreinteSHA1Chiffrement;
    String FEntityId;
    bool RechercheParIdentite = false;
    bool LoginDirect = false;
    bool DirectToutLeTemps = false;
    bool DirectPasDeReponse = false;
    bool AccesInviteSansWsFed = false;
    std::array<String, kNombreAttributsWsFed> NamespacesAttributs{};
    std::vector<TypeClaim> Claims;
    std::array<TypeFiltreValeursAttributWsFed, kNombreProfilsWsFed> FiltresGroupes{};
    String URLMetadataServeur;
    String UrlLogin;

    void SerialiserDansXml(IDOMNode* ANoeud, bool AAvecDonneesMetaDataServeur) const;
    // Without "UrlLogin" or "Claim" children, those keep their values. A
    // "Type" that is not an integer raises EConvertError; one outside the
    // mapping is skipped.
    void DeserialiserDepuisXml(IDOMNode* ANoeud, ICustomJournal* AJournal);

    static String GetUrlFederationMetadata(StringView AUrlPublique);
    static String GetUrlLoginDirect(StringView AUrlPublique);

    friend bool operator==(const TypeParamAuthWsFed&, const TypeParamAuthWsFed&) = default;
};

// The text of the "WsFed" document of the settings, with the metadata data.
String ParamAuthWsFedEnTexte(const TypeParamAuthWsFed& AParamAuthWsFed);
// Reads the settings from that text. A malformed text, another root or a
// bad "Type" answers False, tells the journal why (when one is given) and
// leaves AParamAuthWsFed as it was.
bool ParamAuthWsFedDepuisTexte(const String& ATexte, TypeParamAuthWsFed& AParamAuthWsFed,
                               ICustomJournal* AJournal);

}  // namespace vx
