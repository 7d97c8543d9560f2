/*
 * Holds the common part of a delegation's settings and carries it between memory, an XML element
 * and a binary stream. The XML form writes attributes, then children in the complete form, then
 * hands the same element to the decorations, which must be attached beforehand for their part to
 * be written or read. The binary form is positional: Serialiser and Deserialiser must keep the
 * same order. The forced entity id is kept as a text plus a flag, so switching it off does not
 * lose the text; the XML stores both, while the binary form carries just the effective value.
 */
#include "users/delegation/ParametresDelegationAuthentification.h"

#include "foundation/core/Exception.h"
#include "foundation/core/Guid.h"
#include "foundation/objects/Instanciateur.h"
#include "foundation/text/Format.h"
#include "serialisation/formats/IFormatter.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/xml/XMLUtils.h"
#include "transport/hachage/Hachage.h"
#include "users/tables/AbonneModificationEtatServeursUTI.h"

namespace vx {

namespace {

constexpr StringView kProtocole = u"Protocole";
constexpr StringView kId = u"Id";
constexpr StringView kNom = u"Nom";
constexpr StringView kIdSourceIdentifiant = u"IdSourceIdentifiant";
constexpr StringView kEntityIdForce = u"EntityIdForce";
// Used at two levels: on the settings' own element for FActif, and on the EntityIdForce child for
// FEntityIdForceActif.
constexpr StringView kActif = u"Actif";
constexpr StringView kEspaces = u"Espaces";
constexpr StringView kModes = u"Modes";

// Pieces between single blanks: two blanks in a row give an empty piece,
// which no name or identifier matches.
std::vector<String> DecouperSurEspaces(const String& ATexte) {
    // The result has at least one piece: "a b" gives "a" and "b", and an empty text gives one
    // empty piece, which the callers have to tolerate.
    std::vector<String> morceaux;
    std::size_t debut = 0;
    for (;;) {
        const std::size_t fin = ATexte.find(u' ', debut);
        morceaux.push_back(ATexte.substr(debut, fin == String::npos ? String::npos : fin - debut));
        if (fin == String::npos) return morceaux;
        debut = fin + 1;
    }
}

// The blank goes in front of a piece except the first, so there is no trailing blank to produce an
// empty piece on reading. A name must not contain a blank itself, or DecouperSurEspaces would cut
// it in two.
void Joindre(String& ATexte, const String& AMorceau) {
    if (!ATexte.empty()) ATexte += u' ';
    ATexte += AMorceau;
}

}  // namespace

String NomProtocoleDelegation(TypeDelegationAuthentification AProtocole) {
    return NomValeurEnumeration(TypeInfoDe<TypeDelegationAuthentification>(), AProtocole);
}

TGUID TexteEnGuidDelegation(const String& ATexte) {
    TGUID guid;
    if (!TryTexteEnGuid(ATexte, guid))
        throw EConvertError(ParametresDelegationAuthentification_RS_GuidIncorrect_S, {ATexte});
    return guid;
}

// The adaptor may be null: FEspaces still works in memory, but the Espaces attribute is then
// neither written nor read.
TParametresDelegationAuthentification::TParametresDelegationAuthentification(
    IGenreEspaceAdaptateur* AGenreEspaceAdaptateur)
    : Implements(true), FGenreEspaceAdaptateur(AGenreEspaceAdaptateur) {}

String TParametresDelegationAuthentification::GetEntityIdForce() {
    return FEntityIdForceActif ? FEntityIdForce : String();
}

bool TParametresDelegationAuthentification::SetEntityIdForce(const String& AValeur) {
    // After "A", then an empty text, then "B", the stored id is still "A" and it is on: "B" counts
    // just as a non-empty text.
    if (FEntityIdForce.empty()) FEntityIdForce = AValeur;
    FEntityIdForceActif = !AValeur.empty();
    return FEntityIdForceActif;
}

void TParametresDelegationAuthentification::AjouterDecoration(const TGUID& AIdDecoration,
                                                              IInterface* ADecoration) {
    // An object that cannot be contained is ignored without an error, and its GUID is not listed.
    RefPtr<IAvecConteneur> contenu = Supports<IAvecConteneur>(ADecoration);
    if (!contenu) return;
    AttacherExtension(AIdDecoration, contenu.get());
    FDecorations.push_back(AIdDecoration);
}

template <class F>
void TParametresDelegationAuthentification::PourChaqueDecoration(F AAction) {
    // The action must not attach a decoration: growing FDecorations during this loop would
    // invalidate its iterators.
    for (const TGUID& id : FDecorations) {
        void* objet = nullptr;
        // A GUID may be listed without its extension having been attached, so one that gets no
        // answer is passed over.
        if (QueryInterface(id, &objet) != S_OK || !objet) continue;
        // Every decoration interface extends the decoration's own, first in
        // its table: the pointer answered for its GUID is one.
        auto decoration = RefPtr<IDecorationParametresDelegationAuthentification>::Adopter(
            static_cast<IDecorationParametresDelegationAuthentification*>(objet));
        AAction(decoration.get());
    }
}

// The summary still carries the active flag, the spaces and the modes; AComplet governs the two
// child elements and the decorations.
void TParametresDelegationAuthentification::SerialiserDansXml(IDOMNode* ANoeud, bool AComplet) {
    TXMLUtils::AffecterAttribut(ANoeud, String(kProtocole), NomProtocoleDelegation(FProtocole));
    TXMLUtils::AffecterAttribut(ANoeud, String(kId), GuidEnTexte(FId));
    TXMLUtils::AffecterAttribut(ANoeud, String(kNom), FNom);
    if (AComplet) {
        TXMLUtils::AjouterNoeudTexte(ANoeud, String(kIdSourceIdentifiant),
                                     GuidEnTexte(FIdSourceIdentifiant));
        // Tests the stored text, not GetEntityIdForce, so that an id switched off is written with
        // Actif="false" and can be switched on again after a reload.
        if (!FEntityIdForce.empty()) {
            auto noeud =
                TXMLUtils::AjouterNoeudTexte(ANoeud, String(kEntityIdForce), FEntityIdForce);
            noeud->SetAttribute(String(kActif), FEntityIdForceActif ? u"true" : u"false");
        }
    }
    if (FActif) TXMLUtils::AffecterAttribut(ANoeud, String(kActif), u"true");
    if (FGenreEspaceAdaptateur) {
        String espaces;
        // The counter is an int because 255 is included: an 8-bit one would wrap to 0 and the loop
        // would not end.
        for (int o = 0; o <= 255; ++o)
            if (FEspaces.Contient(static_cast<TypeOrdinalEspace>(o)))
                Joindre(espaces,
                        FGenreEspaceAdaptateur->NomEspace(static_cast<TypeOrdinalEspace>(o)));
        if (!espaces.empty()) TXMLUtils::AffecterAttribut(ANoeud, String(kEspaces), espaces);
    }
    String modes;
    for (int m = 0; m <= 7; ++m)
        if (FModesDeLogin.Contient(static_cast<TypeModeDeLogin>(m)))
            Joindre(modes, NomValeurEnumeration(TypeInfoDe<TypeModeDeLogin>(), m));
    if (!modes.empty()) TXMLUtils::AffecterAttribut(ANoeud, String(kModes), modes);
    if (AComplet)
        PourChaqueDecoration([&](IDecorationParametresDelegationAuthentification* ADecoration) {
            ADecoration->SerialiserDansXml(ANoeud);
        });
}

bool TParametresDelegationAuthentification::DeserialiserDepuisXml(IDOMNode* ANoeud,
                                                                  std::int32_t AVersion) {
    // The protocol comes first because an unknown one ends the reading before any other field is
    // touched.
    std::int64_t protocole = 0;
    if (!ValeurEnumerationDeNom(TypeInfoDe<TypeDelegationAuthentification>(),
                                TXMLUtils::ValeurAttribut(ANoeud, String(kProtocole)), protocole)) {
        FProtocole = daAucune;
        return false;
    }
    FProtocole = static_cast<TypeDelegationAuthentification>(protocole);

    // The same attribute feeds two different fields: in version 2, Id="{X}" sets
    // FIdSourceIdentifiant to X and FId is computed below; in the other versions it sets FId.
    const TGUID id = TexteEnGuidDelegation(TXMLUtils::ValeurAttribut(ANoeud, String(kId)));
    if (AVersion == 2)
        FIdSourceIdentifiant = id;
    else
        FId = id;
    FNom = TXMLUtils::ValeurAttribut(ANoeud, String(kNom));
    if (AVersion == 2) {
        // FNom must already be read here. An MD5 is 16 bytes, the size of a GUID, and depends on
        // nothing but the name, so reading the same file again gives the same identifier; a
        // different name gives another one.
        const TValeurEmpreinteMD5 md5 = Hachage::MD5DeChaine(FNom);
        FId = GuidDepuisOctets(Octets(md5.begin(), md5.end()));
    }

    FEntityIdForce = TXMLUtils::ValeurTexte(ANoeud, String(kEntityIdForce), String());
    // The text's presence is the default for the flag: an element with text but no Actif attribute
    // counts as on, while Actif="false" keeps the text and makes GetEntityIdForce answer empty.
    FEntityIdForceActif = !FEntityIdForce.empty();
    if (RefPtr<IDOMNode> entityId = ANoeud->SelectSingleNode(String(kEntityIdForce)))
        FEntityIdForceActif =
            TXMLUtils::ValeurAttributBool(entityId.get(), String(kActif), FEntityIdForceActif);

    // For version 2 the source was already taken from Id, and FActif keeps the value it had before
    // the call.
    if (AVersion > 2) {
        const String source =
            TXMLUtils::ValeurTexte(ANoeud, String(kIdSourceIdentifiant), String());
        // A missing or empty element leaves the source unchanged instead of reaching the GUID
        // conversion, which raises on text it cannot convert.
        if (!source.empty()) FIdSourceIdentifiant = TexteEnGuidDelegation(source);
        FActif = TXMLUtils::ValeurAttributBool(ANoeud, String(kActif), false);
    }

    if (FGenreEspaceAdaptateur)
        for (const String& nom :
             DecouperSurEspaces(TXMLUtils::ValeurAttribut(ANoeud, String(kEspaces)))) {
            // An empty piece is no space name; skipping it avoids asking the adaptor, which may
            // raise, for something that is merely a spare blank or an empty attribute.
            if (nom.empty()) continue;
            try {
                FEspaces.Inclure(FGenreEspaceAdaptateur->OrdinalEspace(nom));
            } catch (const Exception&) {
                // A space the server no longer has: the others still apply.
            }
        }
    for (const String& nom :
         DecouperSurEspaces(TXMLUtils::ValeurAttribut(ANoeud, String(kModes)))) {
        std::int64_t mode = 0;
        // An unknown mode name is ignored. The bounds match the 0 to 7 loop of the writing side
        // and are checked before the cast, so no other value enters the set.
        if (ValeurEnumerationDeNom(TypeInfoDe<TypeModeDeLogin>(), nom, mode) && mode >= 0 &&
            mode <= 7)
            FModesDeLogin.Inclure(static_cast<TypeModeDeLogin>(mode));
    }

    // Runs last, so the common fields are already set when a decoration reads its part from the
    // same element.
    PourChaqueDecoration([&](IDecorationParametresDelegationAuthentification* ADecoration) {
        ADecoration->DeserialiserDepuisXml(ANoeud);
    });
    return false;
}

bool TParametresDelegationAuthentification::EstIdentique(
    IParametresDelegationAuthentification* AAutre) {
    // The common part compares the protocol alone; identifiers, names and flags do not affect its
    // answer. AAutre is used without a test and must not be null.
    const TypeDelegationAuthentification autre = AAutre->GetProtocole();
    if (autre != FProtocole)
        throw Exception(ParametresDelegationAuthentification_RS_ProtocoleIncorrect_SS,
                        {NomProtocoleDelegation(FProtocole), NomProtocoleDelegation(autre)});
    return true;
}

bool TParametresDelegationAuthentification::EstMemeSource(
    IParametresDelegationAuthentification* AAutre) {
    // Unlike EstIdentique, a different protocol is an ordinary False here, not an exception.
    return AAutre->GetProtocole() == FProtocole;
}

void TParametresDelegationAuthentification::AffecterDepuis(
    IParametresDelegationAuthentification* ASource) {
    // The source answers an id just while it is in force, so one that it holds switched off is not
    // copied.
    if (FEntityIdForce.empty()) FEntityIdForce = ASource->GetEntityIdForce();
    FEntityIdForceActif = !FEntityIdForce.empty();
}

void TParametresDelegationAuthentification::Initialiser(const TGUID& AId, const String& ANom,
                                                        const TGUID& AIdSourceIdentifiant) {
    FId = AId;
    FNom = ANom;
    FIdSourceIdentifiant = AIdSourceIdentifiant;
}

void TParametresDelegationAuthentification::Serialiser(IFormatter* AFormateur,
                                                       TypeClasseFormatSerialisation) {
    // No field name or version goes with these values: adding, removing or moving one changes the
    // format and has to be mirrored in Deserialiser.
    AFormateur->GetMethodesParametrees()->WriteValeur(&FProtocole, 0,
                                                      TypeInfoDe<TypeDelegationAuthentification>());
    AFormateur->WriteGUID(FId);
    AFormateur->WriteString(FNom);
    AFormateur->WriteGUID(FIdSourceIdentifiant);
    AFormateur->WriteString(GetEntityIdForce());
}

void TParametresDelegationAuthentification::Deserialiser(IFormatter* AFormateur,
                                                         TypeClasseFormatSerialisation) {
    // Read into a local first, so FProtocole keeps its former value if the read raises.
    TypeDelegationAuthentification protocole = daAucune;
    AFormateur->GetMethodesParametrees()->ReadValeur(&protocole, 0,
                                                     TypeInfoDe<TypeDelegationAuthentification>());
    FProtocole = protocole;
    FId = AFormateur->ReadGUID();
    FNom = AFormateur->ReadString();
    FIdSourceIdentifiant = AFormateur->ReadGUID();
    // Goes through the setter to restore text and flag together: on settings with no stored id, a
    // non-empty text is stored and on, and an empty one leaves it off.
    SetEntityIdForce(AFormateur->ReadString());
}

RefPtr<IMetaInfoClasse> TParametresDelegationAuthentification::GetMetaInfoClasse() {
    RefPtr<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&ClassType());
    // The test keeps a form from declaring its instanciators twice on the shared meta-information.
    // A form that declares none is asked again at each call.
    if (metaInfo && !Supports<IInstanciateur>(metaInfo)) DeclarerInstanciateurs(metaInfo.get());
    return metaInfo;
}

}  // namespace vx
