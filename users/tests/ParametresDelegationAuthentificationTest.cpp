// The common part of the delegation settings: its XML form, the reading of
// old versions, the sticky forced entity id, comparisons, the binary form
// and decorations.

#include <gtest/gtest.h>

#include "foundation/core/Guid.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/xml/XMLUtils.h"
#include "testing/VerificationExceptions.h"
#include "users/delegation/ParametresDelegationAuthentification.h"
#include "users/tests/AdaptateurEspacesEssai.h"

namespace vx::tests {
namespace {

// The two ids differ in every group, so a swap of the settings' own id and the source id shows up
// in the comparisons below.
constexpr TGUID kId = Guid("{11111111-2222-3333-4444-555555555555}");
constexpr TGUID kSource = Guid("{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}");

using PParametres = RefPtr<TParametresDelegationAuthentification>;

// With false the settings are created on a null adaptor, a supported state in which spaces are
// neither written nor read. The local reference ends at the return while the tests go on using
// spaces, so the settings must keep the adaptor alive themselves.
PParametres Nouveaux(bool AAvecAdaptateur = true) {
    RefPtr<IGenreEspaceAdaptateur> adaptateur;
    if (AAvecAdaptateur) adaptateur = Creer<TAdaptateurEspacesEssai>();
    return Creer<TParametresDelegationAuthentification>(adaptateur.get());
}

// The element "C" of a new document, and the document's text.
struct Element {
    // Both constructors start from this empty document. It is declared before Noeud, so the
    // element is released first and the document after it.
    RefPtr<IDOMDocument> Document = TXMLUtils::NouveauDocument();
    RefPtr<IDOMElement> Noeud;
    // The new element has to be appended, or it would be missing from the text that Texte returns.
    Element() {
        Noeud = Document->CreateElement(u"C");
        Document->AppendChild(Noeud.get());
    }
    // ATexte must be a well-formed document; its root element, whatever its name, becomes Noeud.
    explicit Element(const String& ATexte) {
        Document->LoadXML(ATexte);
        Noeud = Document->GetDocumentElement();
    }
    // UTF-8 makes the text comparable with the narrow literals of the tests, accents included, and
    // printable when an assertion fails.
    std::string Texte() { return Utf16VersUtf8(Document->GetXml()); }
};

// Gives a value to each part that the complete XML form can hold. The entity id is set through its
// setter, which also switches it on, hence Actif="true" on its child element; SetActif is the
// separate flag of the settings themselves.
PParametres Complets() {
    auto p = Nouveaux();
    p->SetProtocole(daCAS);
    p->Initialiser(kId, u"Académie", kSource);
    p->SetEntityIdForce(u"urn:e");
    p->SetActif(true);
    p->SetEspaces(TypeOrdinauxEspaces{3, 200});
    p->SetModesDeLogin(TypeModesDeLogin{ML_RorEvaredaz, ML_ModeAdministratif});
    return p;
}

// The boolean argument decides on the child elements alone: the attribute list is the same, in the
// same order, in the complete form and in the summary.
TEST(ParametresDelegationXml, FormeCompleteDansLOrdreEtFormeResumeeSansEnfant) {
    // Spaces 3 and 200 become "e3 e200". ML_ModeAdministratif comes first although Complets names
    // it second, so the order is that of the set and not that of insertion.
    const std::string attributs =
        "Protocole=\"daCAS\" Id=\"{11111111-2222-3333-4444-555555555555}\" Nom=\"Académie\" "
        "Actif=\"true\" Espaces=\"e3 e200\" Modes=\"ML_ModeAdministratif ML_RorEvaredaz\"";
    Element complet;
    Complets()->SerialiserDansXml(complet.Noeud.get(), true);
    // Searching for a substring leaves aside what GetXml puts around the element, such as a
    // prolog.
    EXPECT_NE(complet.Texte().find(
                  "<C " + attributs +
                  "><IdSourceIdentifiant>{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}</"
                  "IdSourceIdentifiant><EntityIdForce Actif=\"true\">urn:e</EntityIdForce></C>"),
              std::string::npos)
        << complet.Texte();

    Element resume;
    Complets()->SerialiserDansXml(resume.Noeud.get(), false);
    // The "/>" straight after the attributes proves two things at once: no attribute follows Modes
    // and the element has no child.
    EXPECT_NE(resume.Texte().find("<C " + attributs + "/>"), std::string::npos) << resume.Texte();
}

// A value that says nothing is left out and not written as "false" or as an empty string, so a
// reader has to take a missing attribute as inactive or empty.
TEST(ParametresDelegationXml, AttributsOmisQuandVidesInactifOuSansAdaptateur) {
    struct Cas {
        const char* Nom;
        bool Adaptateur;
        bool Actif;
        TypeOrdinauxEspaces Espaces;
        TypeModesDeLogin Modes;
        // The names ending in an underscore hold the expected presence of the attribute; their
        // namesakes above are the values given to the setters.
        bool Espaces_, Actif_, Modes_;
    };
    for (const Cas& c : {
             // Each case removes one reason to write. The second does hold space 1, yet Espaces is
             // missing, because without an adaptor a space number has no text form.
             Cas{"inactive", true, false, {1}, {ML_ModeEnseignant}, true, false, true},
             Cas{"no adaptor", false, true, {1}, {ML_ModeEnseignant}, false, true, true},
             Cas{"empty sets", true, true, {}, {}, false, true, false},
         }) {
        auto p = Nouveaux(c.Adaptateur);
        p->SetProtocole(daSAML);
        p->SetActif(c.Actif);
        p->SetEspaces(c.Espaces);
        p->SetModesDeLogin(c.Modes);
        Element e;
        p->SerialiserDansXml(e.Noeud.get(), true);
        EXPECT_EQ(e.Noeud->HasAttribute(u"Espaces"), c.Espaces_) << c.Nom;
        EXPECT_EQ(e.Noeud->HasAttribute(u"Actif"), c.Actif_) << c.Nom;
        EXPECT_EQ(e.Noeud->HasAttribute(u"Modes"), c.Modes_) << c.Nom;
        // No forced entity id stored: no such child, even in the complete form.
        EXPECT_FALSE(XMLUtils::NoeudExiste(e.Noeud.get(), u"EntityIdForce")) << c.Nom;
    }
}

// What SerialiserDansXml writes in the complete form must come back equal field by field, into
// settings that start empty.
TEST(ParametresDelegationXml, RelectureDeLaFormeComplete) {
    Element e;
    Complets()->SerialiserDansXml(e.Noeud.get(), true);
    auto p = Nouveaux();
    // The last argument is the version of the form; at 3 the id and the active flag are taken as
    // written. The result is false here and also for an unknown protocol, so it does not tell a
    // full reading from an abandoned one.
    EXPECT_FALSE(p->DeserialiserDepuisXml(e.Noeud.get(), 3));
    EXPECT_EQ(p->GetProtocole(), daCAS);
    EXPECT_EQ(p->GetId(), kId);
    EXPECT_EQ(p->GetNom(), u"Académie");
    EXPECT_EQ(p->GetIdSourceIdentifiant(), kSource);
    EXPECT_EQ(p->GetEntityIdForce(), u"urn:e");
    EXPECT_TRUE(p->GetActif());
    EXPECT_TRUE(p->GetEspaces() == (TypeOrdinauxEspaces{3, 200}));
    EXPECT_TRUE(p->GetModesDeLogin() == (TypeModesDeLogin{ML_RorEvaredaz, ML_ModeAdministratif}));
}

// Reading adds to the sets already there: {1} with "e4 x  e9" gives {1, 4, 9}. The unknown "x" and
// the empty entry between the two blanks are passed over without an error. A caller who wants
// exactly the sets of the element must start with empty ones.
TEST(ParametresDelegationXml, EspacesEtModesInconnusIgnoresEtAjoutesAuxEnsembles) {
    Element e(
        u"<C Protocole=\"daWsFed\" Id=\"{11111111-2222-3333-4444-555555555555}\" "
        u"Espaces=\"e4 x  e9\" Modes=\"ML_RorEvaredaz  foo\"/>");
    auto p = Nouveaux();
    p->SetEspaces(TypeOrdinauxEspaces{1});
    p->SetModesDeLogin(TypeModesDeLogin{ML_ModeEnseignant});
    p->DeserialiserDepuisXml(e.Noeud.get(), 3);
    EXPECT_TRUE(p->GetEspaces() == (TypeOrdinauxEspaces{1, 4, 9}));
    EXPECT_TRUE(p->GetModesDeLogin() == (TypeModesDeLogin{ML_ModeEnseignant, ML_RorEvaredaz}));

    // Without an adaptor the spaces are not read at all.
    auto sans = Nouveaux(false);
    // The same element again, so the empty result comes from the missing adaptor and not from the
    // text.
    sans->DeserialiserDepuisXml(e.Noeud.get(), 3);
    EXPECT_TRUE(sans->GetEspaces().EstVide());
}

// An unknown protocol name and a missing attribute are treated alike: the protocol becomes
// daAucune and the reading stops there.
TEST(ParametresDelegationXml, ProtocoleInconnuNeLitRienDePlus) {
    // Both elements carry a valid Id and a Nom, so values that stay unchanged prove that these
    // were not read.
    for (const String& texte :
         {String(u"<C Protocole=\"daOAuth\" Id=\"{11111111-2222-3333-4444-555555555555}\" "
                 u"Nom=\"n\"/>"),
          String(u"<C Id=\"{11111111-2222-3333-4444-555555555555}\" Nom=\"n\"/>")}) {
        Element e(texte);
        auto p = Nouveaux();
        p->SetProtocole(daCAS);
        // Known values beforehand make a partial overwrite visible. The protocol does change, from
        // daCAS to daAucune, while name and id remain.
        p->Initialiser(kSource, u"avant", kSource);
        EXPECT_FALSE(p->DeserialiserDepuisXml(e.Noeud.get(), 3));
        EXPECT_EQ(p->GetProtocole(), daAucune);
        EXPECT_EQ(p->GetNom(), u"avant");
        EXPECT_EQ(p->GetId(), kSource);
    }
}

// In a version 2 form the Id attribute holds the source identifier, and the settings' own id is
// computed from the name.
TEST(ParametresDelegationXml, Version2IdentifiantDeriveDuNom) {
    Element e(
        u"<C Protocole=\"daCAS\" Id=\"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}\" Nom=\"Évry\" "
        u"Actif=\"true\"/>");
    auto p = Nouveaux();
    // The digest bytes are copied into the GUID as they lie, so on a little-endian machine the
    // first three groups read reversed: e2 80 5e 73 gives 735E80E2, d1 3a gives 3AD1, 15 1e gives
    // 1E15. The last eight bytes keep their order.
    p->DeserialiserDepuisXml(e.Noeud.get(), 2);
    EXPECT_EQ(p->GetIdSourceIdentifiant(), kSource);
    // MD5("Évry" in UTF-8) = e2805e73 d13a 151e 3b1e84e02e6f1999, laid out as a GUID in memory.
    EXPECT_EQ(Utf16VersUtf8(GuidEnTexte(p->GetId())), "{735E80E2-3AD1-1E15-3B1E-84E02E6F1999}");
    // Up to version 2 the active flag is not read.
    EXPECT_FALSE(p->GetActif());

    // A second object reading the same name gets the same id, which a random one would not give.
    // Changing the encoding or the digest would change the ids of old settings.
    auto autre = Nouveaux();
    autre->DeserialiserDepuisXml(e.Noeud.get(), 2);
    EXPECT_EQ(autre->GetId(), p->GetId());
}

// The exception leaves the settings half read, with no return to the former state, so a caller
// should not go on using them as if nothing had happened.
TEST(ParametresDelegationXml, GuidIncorrectLeveLaConversion) {
    Element e(u"<C Protocole=\"daCAS\" Id=\"x\" Nom=\"n\"/>");
    auto p = Nouveaux();
    AttendreErreur<EConvertError>([&] { p->DeserialiserDepuisXml(e.Noeud.get(), 3); },
                                  u"'x' n'est pas un GUID valide");
    // What was read before the error stays.
    EXPECT_EQ(p->GetProtocole(), daCAS);
    // The element does have Nom="n"; the name is still empty because Id is converted before it.
    EXPECT_EQ(p->GetNom(), u"");

    // Here Id is valid, so the reading gets as far as the child element, whose text goes through
    // the same conversion and fails with the same wording.
    Element source(
        u"<C Protocole=\"daCAS\" Id=\"{11111111-2222-3333-4444-555555555555}\">"
        u"<IdSourceIdentifiant>pas un guid</IdSourceIdentifiant></C>");
    AttendreErreur<EConvertError>([&] { p->DeserialiserDepuisXml(source.Noeud.get(), 3); },
                                  u"'pas un guid' n'est pas un GUID valide");
}

// The setter keeps the first non-empty id for good. Later calls merely switch it on or off: a
// non-empty text switches it on whatever it says, and an empty one switches it off without erasing
// it.
TEST(ParametresDelegationEntityId, LaPremiereValeurResteAcquise) {
    auto p = Nouveaux();
    struct Pas {
        const char16_t* Valeur;
        bool Actif;
        // What the getter returns after the step, which is not always what is stored: after u"" it
        // is empty although "a" is still kept.
        const char16_t* Lu;
    };
    // The steps share one object and depend on their order. "b" reports true yet reads "a", the
    // empty text reports false, and "c" brings "a" back.
    for (const Pas& pas : {Pas{u"a", true, u"a"}, Pas{u"b", true, u"a"}, Pas{u"", false, u""},
                           Pas{u"c", true, u"a"}}) {
        EXPECT_EQ(p->SetEntityIdForce(pas.Valeur), pas.Actif) << Utf16VersUtf8(pas.Valeur);
        EXPECT_EQ(p->GetEntityIdForce(), pas.Lu) << Utf16VersUtf8(pas.Valeur);
    }
}

// Unlike the setter, the XML reading overwrites an id already stored, and its Actif attribute
// decides whether the getter shows it.
TEST(ParametresDelegationEntityId, LaLectureXmlRemplaceLaValeurStockee) {
    auto p = Nouveaux();
    p->SetEntityIdForce(u"ancien");
    Element e(
        u"<C Protocole=\"daCAS\" Id=\"{11111111-2222-3333-4444-555555555555}\">"
        u"<EntityIdForce Actif=\"false\">nouveau</EntityIdForce></C>");
    p->DeserialiserDepuisXml(e.Noeud.get(), 3);
    EXPECT_EQ(p->GetEntityIdForce(), u"");
    // The value "z" is not stored, it just switches the id on. Getting "nouveau" and not "ancien"
    // proves that the reading replaced the stored text even though it was inactive.
    p->SetEntityIdForce(u"z");
    EXPECT_EQ(p->GetEntityIdForce(), u"nouveau");

    // AffecterDepuis copies the source's id only when none is stored here.
    auto vide = Nouveaux();
    vide->AffecterDepuis(p.get());
    EXPECT_EQ(vide->GetEntityIdForce(), u"nouveau");
    auto garde = Nouveaux();
    garde->SetEntityIdForce(u"mien");
    garde->AffecterDepuis(vide.get());
    EXPECT_EQ(garde->GetEntityIdForce(), u"mien");
}

// The two comparisons differ on unequal protocols: EstMemeSource answers false, while EstIdentique
// raises an error naming both. Callers of EstIdentique must therefore make sure of the protocol
// first.
TEST(ParametresDelegationComparaison, ProtocolesDifferentsLevent) {
    auto saml = Nouveaux();
    saml->SetProtocole(daSAML);
    auto cas = Nouveaux();
    cas->SetProtocole(daCAS);
    AttendreErreur([&] { saml->EstIdentique(cas.get()); }, u"Protocole incorrect :daSAML <> daCAS");
    EXPECT_FALSE(saml->EstMemeSource(cas.get()));
    auto autreSaml = Nouveaux();
    autreSaml->SetProtocole(daSAML);
    EXPECT_TRUE(saml->EstIdentique(autreSaml.get()));
    EXPECT_TRUE(saml->EstMemeSource(autreSaml.get()));
}

// The second pass switches the forced id off before writing, and the copy then reads an empty one.
TEST(ParametresDelegationBinaire, AllerRetourAvecLIdEffectif) {
    for (const bool actif : {true, false}) {
        auto p = Complets();
        if (!actif) p->SetEntityIdForce(u"");
        TBinaryFormatter f(&TEncodage::UTF8(), nullptr);
        p->Serialiser(&f, {});
        // Writing and reading share the formatter's stream, so it has to be rewound or the reading
        // would start at the end.
        f.GetFlux()->SetPosition(0);
        auto lu = Nouveaux();
        lu->Deserialiser(&f, {});
        // Ending exactly at the size shows that both directions agree on the fields; one added to
        // the writing alone would leave bytes unread.
        EXPECT_EQ(f.GetFlux()->GetPosition(), f.GetFlux()->GetSize());
        EXPECT_EQ(lu->GetProtocole(), daCAS);
        EXPECT_EQ(lu->GetId(), kId);
        EXPECT_EQ(lu->GetNom(), u"Académie");
        EXPECT_EQ(lu->GetIdSourceIdentifiant(), kSource);
        EXPECT_EQ(lu->GetEntityIdForce(), actif ? u"urn:e" : u"");
        // Flag, spaces and modes do not travel.
        EXPECT_FALSE(lu->GetActif());
        EXPECT_TRUE(lu->GetEspaces().EstVide());
    }
}

// A decoration that notes its calls on the element.
class IDecorationEssai : public IDecorationParametresDelegationAuthentification {
public:
    // The tests add the decoration under this GUID, and Supports finds it again by the same one.
    static constexpr TGUID IID = Guid("{0D1E2F30-4152-6374-8596-A7B8C9DAEBFC}");
    using Ancetre = IDecorationParametresDelegationAuthentification;
    // Part of the interface, so that a test can ask for it through the settings without knowing
    // the class behind it.
    virtual String GetLu() = 0;
};

// Writes a fixed attribute on the element it is handed and keeps what it reads back, so a call in
// either direction leaves a trace. FLu stays empty until the first reading.
class TDecorationEssai : public Implements<TObjetInterfacable, IDecorationEssai> {
public:
    TDecorationEssai() : Implements(true) {}
    void SerialiserDansXml(IDOMNode* ANoeud) override {
        TXMLUtils::AffecterAttribut(ANoeud, u"Deco", u"ecrit");
    }
    void DeserialiserDepuisXml(IDOMNode* ANoeud) override {
        FLu = TXMLUtils::ValeurAttribut(ANoeud, u"Deco");
    }
    String GetLu() override { return FLu; }

private:
    String FLu;
};

// An added decoration becomes reachable through the settings' own interfaces and takes part in the
// complete form and in the reading, but not in the summary.
TEST(ParametresDelegationDecorations, EcritesEnFormeCompleteEtRelues) {
    auto p = Complets();
    p->AjouterDecoration(IDecorationEssai::IID, Creer<TDecorationEssai>()->CommeInterface());
    auto deco = Supports<IDecorationEssai>(p.get());
    // The test has to stop here if the query fails, since deco is dereferenced at the end.
    ASSERT_TRUE(deco);

    Element resume;
    p->SerialiserDansXml(resume.Noeud.get(), false);
    EXPECT_FALSE(resume.Noeud->HasAttribute(u"Deco"));
    Element complet;
    p->SerialiserDansXml(complet.Noeud.get(), true);
    EXPECT_EQ(complet.Noeud->GetAttribute(u"Deco"), u"ecrit");

    // The settings read their own output again; the value passes from the attribute to the
    // decoration already attached.
    p->DeserialiserDepuisXml(complet.Noeud.get(), 3);
    EXPECT_EQ(deco->GetLu(), u"ecrit");
}

// Being in the list and being attached are separate: the list counts what was accepted, and
// Supports finds just what answers the GUID.
TEST(ParametresDelegationDecorations, ListeeMemeSansAttacheMaisPasSansConteneur) {
    auto p = Nouveaux();
    // Answers the container interface but not the GUID: listed, not attached.
    p->AjouterDecoration(IDecorationEssai::IID, Creer<TAdaptateurEspacesEssai>()->CommeInterface());
    EXPECT_EQ(p->GetDecorations().size(), 1u);
    EXPECT_FALSE(Supports<IDecorationEssai>(p.get()));
    // No container interface at all: nothing happens.
    p->AjouterDecoration(IDecorationEssai::IID, nullptr);
    EXPECT_EQ(p->GetDecorations().size(), 1u);
    Element e;
    // The listed object is no decoration of this kind, so the writing must get past it without
    // failing and without a Deco attribute.
    p->SerialiserDansXml(e.Noeud.get(), true);
    EXPECT_FALSE(e.Noeud->HasAttribute(u"Deco"));
}

}  // namespace
}  // namespace vx::tests
