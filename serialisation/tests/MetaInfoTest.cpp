/*
 * Tests the process-wide registry that describes classes and interface types, then the extension
 * mechanism on which it relies. Declaring a class creates its description and those of its
 * ancestors, and the description can then be found by class or by name, or by GUID for an
 * interface type. What can create objects of a class is attached to its description as extensions,
 * which Supports finds as if the description implemented them. The registry keeps everything until
 * the process ends, so a test that checks a first declaration needs names, classes and GUIDs that
 * no other test declares.
 */
#include <gtest/gtest.h>

#include "foundation/objects/Instanciateur.h"
#include "foundation/text/Utf.h"
#include "serialisation/metainfo/InstanciateurObjetSerialisable.h"
#include "serialisation/metainfo/MetaInfo.h"
#include "serialisation/metainfo/ObjetSerialisable.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"
#include "serialisation/tests/OutilsEssai.h"

namespace vx {
namespace {

// A line of three classes, each used by one test only: the registry is
// process-wide and never forgets.
class TMiPere : public TObjetSerialisable {
    // The second argument is the direct base class, and the chain of parents checked in the first
    // test follows the same order.
    VX_CLASSE(TMiPere, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
};
class TMiFils : public TMiPere {
    VX_CLASSE(TMiFils, TMiPere)

public:
    using TMiPere::TMiPere;
};
// Third level of the line: a single request for it has to register two intermediate test classes
// as well as the library's ancestors.
class TMiPetitFils : public TMiFils {
    VX_CLASSE(TMiPetitFils, TMiFils)

public:
    using TMiFils::TMiFils;
};

// TMiAncetreSeul must not be declared by another test. InstanciateursDeclaresParLaClasseElleMeme
// expects it to be known through TMiDescendant alone at first, and an earlier declaration would
// already have given it its instanciators.
class TMiAncetreSeul : public TObjetSerialisable {
    VX_CLASSE(TMiAncetreSeul, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
};
class TMiDescendant : public TMiAncetreSeul {
    VX_CLASSE(TMiDescendant, TMiAncetreSeul)

public:
    using TMiAncetreSeul::TMiAncetreSeul;
};

// Names equal once upper-cased.
class TMiCasse : public TObjetSerialisable {
    VX_CLASSE(TMiCasse, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
};
class TMICASSE : public TObjetSerialisable {
    VX_CLASSE(TMICASSE, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
};
namespace autre {
// Same name as the class of another unit.
class TMiPoint : public TObjetSerialisable {
    VX_CLASSE(TMiPoint, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
};
}  // namespace autre
// For C++ this is a different class from autre::TMiPoint, but the namespace plays no part in the
// registered name, so the two collide there.
class TMiPoint : public TObjetSerialisable {
    VX_CLASSE(TMiPoint, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
};
// A class and an interface type under one name.
class TMiPartage : public TObjetSerialisable {
    VX_CLASSE(TMiPartage, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
};

// Derives without declaring itself.
class TMiNonDeclaree : public TMiPere {
public:
    using TMiPere::TMiPere;
};

TEST(MetaInfo, PremiereDemandeEnregistreLesAncetres) {
    // A null class gives a null description and not an error.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(nullptr), nullptr);

    // The youngest class alone is requested; the descriptions of its ancestors come with it.
    RefPtr<IMetaInfoClasse> petitFils =
        TSingletonMetaInfo::GetMetaInfoClasse(&TMiPetitFils::ClasseStatique());
    ASSERT_TRUE(petitFils);
    // A class is registered under its name in upper case, unlike an interface type, which keeps
    // its own spelling.
    EXPECT_EQ(petitFils->GetNom(), u"TMIPETITFILS");
    EXPECT_EQ(petitFils->GetClasse(), &TMiPetitFils::ClasseStatique());

    // Each ancestor got its entry, pointing to its own parent's.
    const TClasse* attendues[] = {&TMiFils::ClasseStatique(), &TMiPere::ClasseStatique(),
                                  &TObjetSerialisable::ClasseStatique(),
                                  &TObjetInterfacable::ClasseStatique(),
                                  &TObject::ClasseStatique()};
    // Climbs one parent per turn, from TMiPetitFils through TMiFils and TMiPere up to TObject.
    // Each parent must also be the very object that the registry returns for that class, so both
    // routes lead to a single description.
    RefPtr<IMetaInfoClasse> mi = petitFils;
    for (const TClasse* classe : attendues) {
        RefPtr<IMetaInfoClasse> parent = mi->GetMetaInfoParent();
        // Fatal, because the parent is dereferenced just below and becomes the starting point of
        // the next turn.
        ASSERT_TRUE(parent) << Utf16VersUtf8(classe->Nom);
        EXPECT_EQ(parent->GetClasse(), classe);
        EXPECT_EQ(parent, TSingletonMetaInfo::GetMetaInfoClasse(classe));
        mi = parent;
    }
    EXPECT_EQ(mi->GetMetaInfoParent(), nullptr);  // TObject is the root

    // A second request gives the same object.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&TMiPetitFils::ClasseStatique()), petitFils);
}

TEST(MetaInfo, RechercheParNomSansCasse) {
    // Declares the class itself, so the test does not depend on having run after another one. If
    // the class is already registered, the existing description is returned.
    RefPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse<TMiPere>();
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"tmipere"), mi);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TmIpErE"), mi);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"tmipere")->GetNom(), u"TMIPERE");
    // The whole name has to match: a registered name that is merely the beginning of the one
    // requested is not enough.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TMIPERE2"), nullptr);
}

// A name shared by two entries must give nothing, rather than whichever came first or last, since
// a reader could otherwise create an object of the wrong class.
TEST(MetaInfo, NomsAmbigusIntrouvables) {
    struct Cas {
        // Added to the failure messages to tell the rows apart.
        const char* Pourquoi;
        TClass Premiere;
        TClass Seconde;
        String Nom;
    };
    const Cas cas[] = {
        {"names differing in case", &TMiCasse::ClasseStatique(), &TMICASSE::ClasseStatique(),
         u"TMiCasse"},
        {"one name in two units", &TMiPoint::ClasseStatique(), &autre::TMiPoint::ClasseStatique(),
         u"TMiPoint"},
    };
    for (const Cas& c : cas) {
        RefPtr<IMetaInfoClasse> premiere = TObjetSerialisable::DeclarerMetaInfoClasse(c.Premiere);
        // Must run before the second declaration: for now the name has one owner and is found. It
        // also requires that no other test has declared either class of the pair.
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(c.Nom), premiere) << c.Pourquoi;
        // The second class is not refused. It gets a description of its own, and the lookup by
        // name is what stops working for both.
        RefPtr<IMetaInfoClasse> seconde = TObjetSerialisable::DeclarerMetaInfoClasse(c.Seconde);
        EXPECT_NE(premiere, seconde) << c.Pourquoi;
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(c.Nom), nullptr) << c.Pourquoi;
        // Each class still finds its own entry.
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(c.Premiere), premiere) << c.Pourquoi;
        // The ambiguity affects names alone: the key of this search is the class, which stays
        // unique.
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(c.Seconde), seconde) << c.Pourquoi;
    }

    // A class and an interface type under one name.
    TObjetSerialisable::DeclarerMetaInfoClasse<TMiPartage>();
    // The interface type keeps its mixed case and the class is stored in upper case, but the
    // search ignores case, so the two still count as one name.
    TSingletonMetaInfo::GetMetaInfo(Guid("{6A0C1E5E-1111-4C3B-9A51-0E0F0A0B0C01}"), u"TMiPartage");
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"TMIPARTAGE"), nullptr);
}

TEST(MetaInfo, TypesParGuid) {
    // Used by this test alone: the first registration of a GUID fixes its object and its names for
    // the rest of the process.
    const TGUID guid = Guid("{6A0C1E5E-2222-4C3B-9A51-0E0F0A0B0C02}");
    // The third argument gives further names, under which the same object can be found.
    RefPtr<IMetaInfo> mi =
        TSingletonMetaInfo::GetMetaInfo(guid, u"IMiService", {u"MiAlias", u"mi.autre"});
    EXPECT_EQ(mi->GetNom(), u"IMiService");  // case kept
    RefPtr<ICacheGuid> cache = Supports<ICacheGuid>(mi);
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->GetGuid(), guid);
    EXPECT_TRUE(cache->GetGuidConnu());
    // An interface type is described by a plain IMetaInfo, so this query tells it apart from a
    // class.
    EXPECT_EQ(Supports<IMetaInfoClasse>(mi), nullptr);
    for (const char16_t* nom : {u"imiservice", u"MIALIAS", u"Mi.Autre"})
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(nom), mi) << Utf16VersUtf8(nom);

    // Known GUID: the first object, and the new names are not registered.
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(guid, u"IMiRenomme", {u"MiAutreAlias"}), mi);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"IMiRenomme"), nullptr);
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"MiAutreAlias"), nullptr);
}

// Nothing is declared here: these interface types have to be in the registry before any test asks
// for them.
TEST(MetaInfo, InterfacesDeLaCoucheConnuesDesLeDebut) {
    struct Cas {
        const char16_t* Nom;
        TGUID Guid;
    };
    // Names and GUIDs are checked as pairs, so two entries with exchanged GUIDs would be noticed.
    // The last row spells its GUID out instead of reading it from an IID.
    const Cas cas[] = {
        {u"IInstanciateurObjetSerialisable", IInstanciateurObjetSerialisable::IID},
        {u"IFSTout", IFSTout::IID},
        {u"IFSPourTrace", IFSPourTrace::IID},
        {u"IFSSerialisationGeneriqueV1", IFSSerialisationGeneriqueV1::IID},
        {u"IFSSerialisationGeneriqueV1SousParametre",
         IFSSerialisationGeneriqueV1SousParametre::IID},
        {u"IFSElements", IFSElements::IID},
        {u"IFSPersistanceParametresBase", IFSPersistanceParametresBase::IID},
        {u"IFSRollbackTransaction", IFSRollbackTransaction::IID},
        {u"IFSFichierCommandes", IFSFichierCommandes::IID},
        {u"IFSSerialisableXml", Guid("{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}")},
    };
    for (const Cas& c : cas) {
        RefPtr<IMetaInfo> mi = TSingletonMetaInfo::GetMetaInfoParNom(c.Nom);
        ASSERT_TRUE(mi) << Utf16VersUtf8(c.Nom);
        EXPECT_EQ(Supports<ICacheGuid>(mi)->GetGuid(), c.Guid) << Utf16VersUtf8(c.Nom);
        // The GUID is known, so the different name is ignored and the same object comes back.
        EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(c.Guid, u"autre nom"), mi);
    }
}

TEST(MetaInfo, LesMetaInformationsSeDecriventCommeDesObjets) {
    RefPtr<IMetaInfo> type = TSingletonMetaInfo::GetMetaInfoParNom(u"IFSTout");
    RefPtr<IAvecMetaInfoClasse> avec = Supports<IAvecMetaInfoClasse>(type);
    ASSERT_TRUE(avec);
    // The description is itself an object with a declared class, so it can be asked for its own
    // description. That of a type and that of a class have different classes, hence the two names
    // expected in this test.
    EXPECT_EQ(avec->GetMetaInfoClasse()->GetNom(), u"TMETAINFO");
    RefPtr<IMetaInfoClasse> classe = TObjetSerialisable::DeclarerMetaInfoClasse<TMiFils>();
    EXPECT_EQ(Supports<IAvecMetaInfoClasse>(classe)->GetMetaInfoClasse()->GetNom(),
              u"TMETAINFOCLASSE");
    EXPECT_EQ(Supports<ICacheGuid>(classe)->GetGuid(), TGUID{});
    // A class description answers ICacheGuid too, but has no GUID to offer. GetGuidConnu is what
    // tells this case from that of a type registered with one.
    EXPECT_FALSE(Supports<ICacheGuid>(classe)->GetGuidConnu());
}

TEST(MetaInfo, InstanciateursDeclaresParLaClasseElleMeme) {
    // Declares the descendant alone. The ancestor gets a description as a link in the chain, but
    // its own declaration has not run.
    TObjetSerialisable::DeclarerMetaInfoClasse<TMiDescendant>();
    RefPtr<IMetaInfoClasse> ancetre =
        TSingletonMetaInfo::GetMetaInfoClasse(&TMiAncetreSeul::ClasseStatique());
    // Registered through its descendant only: nothing can make it yet.
    EXPECT_EQ(Supports<IInstanciateur>(ancetre), nullptr);
    EXPECT_EQ(Supports<IInstanciateurObjetSerialisable>(ancetre), nullptr);

    // The declaration completes the description that already exists instead of replacing it, so
    // the references taken earlier gain the instanciators as well.
    EXPECT_EQ(TObjetSerialisable::DeclarerMetaInfoClasse<TMiAncetreSeul>(), ancetre);
    RefPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(ancetre);
    ASSERT_TRUE(instanciateur);
    RefPtr<IInstanciateurObjetSerialisable> instanciateurSerialisable =
        Supports<IInstanciateurObjetSerialisable>(ancetre);
    ASSERT_TRUE(instanciateurSerialisable);

    // Declaring again keeps the same instanciators.
    TObjetSerialisable::DeclarerMetaInfoClasse<TMiAncetreSeul>();
    // The same objects, not merely equivalent ones: a second declaration attaches nothing new.
    EXPECT_EQ(Supports<IInstanciateur>(ancetre), instanciateur);
    EXPECT_EQ(Supports<IInstanciateurObjetSerialisable>(ancetre), instanciateurSerialisable);
}

TEST(MetaInfo, ObjetsCreesParLInstanciateur) {
    RefPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse<TMiPetitFils>();
    RefPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(mi);
    ASSERT_TRUE(instanciateur);

    // For a reader: the object does not free itself on its last release.
    TObject* objet = instanciateur->Instancier();
    // Instancier returns the base type TObject, and the cast checks that the object really is of
    // the class described.
    auto* petitFils = dynamic_cast<TMiPetitFils*>(objet);
    ASSERT_NE(petitFils, nullptr);
    { RefPtr<IInterface> reference = Supports<IInterface>(petitFils); }
    // Uses the object after its one reference has come and gone, which shows that the release did
    // not free it.
    EXPECT_EQ(&petitFils->ClasseVerifiee(), &TMiPetitFils::ClasseStatique());
    // No reference governs the lifetime of this object, so the test has to destroy it by hand.
    petitFils->Detruire();

    // With True, the last release frees it (seen by the sanitizers otherwise).
    RefPtr<IInstanciateurObjetSerialisable> serialisable =
        Supports<IInstanciateurObjetSerialisable>(mi);
    // The new object goes straight into a reference, which from then on decides its lifetime. The
    // cast is needed because the return type does not give access to interfaces. No Detruire here:
    // it would free the object a second time.
    RefPtr<IInterface> reference = Supports<IInterface>(
        dynamic_cast<TObjetInterfacable*>(serialisable->InstancierObjetSerialisable(true)));
    EXPECT_TRUE(reference);

    // Made as an interface it is only its references': the last frees it
    // (the sanitizers' leak check sees it otherwise).
    RefPtr<IInterface> commeInterface = instanciateur->InstancierInterface();
    ASSERT_TRUE(commeInterface);
    EXPECT_NE(dynamic_cast<TMiPetitFils*>(commeInterface.get()), nullptr);
}

TEST(MetaInfo, LObjetDonneLaMetaInformationDeSaPropreClasse) {
    RefPtr<IAvecMetaInfoClasse> fils = Creer<TMiFils>();
    EXPECT_EQ(fils->GetMetaInfoClasse()->GetNom(), u"TMIFILS");
    EXPECT_TRUE(Supports<IInstanciateur>(fils->GetMetaInfoClasse()));

    // A class that did not declare itself never passes for its ancestor.
    RefPtr<IAvecMetaInfoClasse> nonDeclaree = Creer<TMiNonDeclaree>();
    // The request fails with an error instead of returning the description of TMiPere, which would
    // have the object rebuilt later as the wrong class. The message gives the class name with its
    // own case.
    essai::AttendreErreur([&] { nonDeclaree->GetMetaInfoClasse(); },
                          U8("La classe TMiNonDeclaree n'est pas déclarée."));
}

// --- Class-level methods: a class that makes its objects its own way, and
// --- a descendant that inherits that way.

class TInstanciateurMarquant : public TCustomInstanciateur {
public:
    // Remembers the class it serves, which may be a descendant of TMiMarquee.
    explicit TInstanciateurMarquant(TClass AClasse) : TCustomInstanciateur(AClasse) {}
    // Defined further down, once TMiMarquee is a complete type.
    TObject* Instancier() override;
};

class TMiMarquee : public TObjetSerialisable {
    VX_CLASSE(TMiMarquee, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
    // Set by TInstanciateurMarquant alone, so a true value proves which instanciator made the
    // object.
    bool Marquee = false;

    // Replaces the class-level methods that TObjetSerialisable provides, here the step that
    // attaches instanciators when a class is declared.
    class TMethodes : public TMethodesObjetSerialisable {
    public:
        // AClasse is the class being declared, so the heir gets an instanciator that creates
        // heirs. The inherited version is not called, and the serialisable instanciator that it
        // would attach is therefore absent.
        void DeclarerInstanciateurs(TClass AClasse,
                                    IMetaInfoClasse* AMetaInfoClasse) const override {
            ++Declarations;
            // The reference keeps the new instanciator alive until the description has taken it as
            // an extension.
            RefPtr<IAvecConteneur> instanciateur(Creer<TInstanciateurMarquant>(AClasse));
            AMetaInfoClasse->AttacherExtension(IInstanciateur::IID, instanciateur.get());
        }
        // Static, so that the const method above can increment it. It is shared by the class and
        // its heir and is never reset.
        static inline int Declarations = 0;
    };
    // TMiMarqueeHeritiere defines no version of its own and so inherits this one, together with
    // the way of making objects. The local static gives one object that lasts until the process
    // ends, so the returned pointer stays valid.
    static const TMethodesClasse* MethodesDeClasse() {
        static const TMethodes methodes{};
        return &methodes;
    }
};
class TMiMarqueeHeritiere : public TMiMarquee {
    VX_CLASSE(TMiMarqueeHeritiere, TMiMarquee)

public:
    using TMiMarquee::TMiMarquee;
};

TObject* TInstanciateurMarquant::Instancier() {
    // Creates an object of the remembered class and not always a TMiMarquee. The cast holds
    // because this instanciator is attached solely to TMiMarquee and its descendants. Passing
    // false leaves the object to its caller, who must destroy it, as Instancier requires.
    auto* objet = static_cast<TMiMarquee*>(static_cast<TClass>(FClasseAInstancier)->Creer(false));
    objet->Marquee = true;
    return objet;
}

TEST(MetaInfo, MethodesDeClasseSurchargeesEtHeritees) {
    for (TClass classe : {&TMiMarquee::ClasseStatique(), &TMiMarqueeHeritiere::ClasseStatique()}) {
        // The counter continues from one turn to the next, so the difference is checked: 0 to 1
        // for TMiMarquee, then 1 to 2 for its heir.
        const int avant = TMiMarquee::TMethodes::Declarations;
        RefPtr<IMetaInfoClasse> mi = TObjetSerialisable::DeclarerMetaInfoClasse(classe);
        TObjetSerialisable::DeclarerMetaInfoClasse(classe);
        EXPECT_EQ(TMiMarquee::TMethodes::Declarations, avant + 1) << "declared once";
        // Only the class's own instanciator: not the base's pair.
        EXPECT_EQ(Supports<IInstanciateurObjetSerialisable>(mi), nullptr);
        TObject* objet = Supports<IInstanciateur>(mi)->Instancier();
        auto* marquee = dynamic_cast<TMiMarquee*>(objet);
        ASSERT_NE(marquee, nullptr);
        EXPECT_TRUE(marquee->Marquee);
        // Compares the real class of the object: in the second turn it must be the heir, even
        // though the instanciator was written for its base.
        EXPECT_EQ(&marquee->ClassType(), classe);
        marquee->Detruire();
    }
}

// --- Extensions ---------------------------------------------------------------------

class IMiExtension : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6A0C1E5E-3333-4C3B-9A51-0E0F0A0B0C03}");
    virtual int Valeur() = 0;
};
// Implemented by no class here: it serves to ask for an interface that nothing answers.
class IMiAutre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6A0C1E5E-4444-4C3B-9A51-0E0F0A0B0C04}");
};

class TMiExtension : public Implements<TObjetInterfacable, IMiExtension> {
public:
    // With true, the last release frees the object, which the destruction counts below depend on.
    explicit TMiExtension(int AValeur) : Implements(true), FValeur(AValeur) {}
    int Valeur() override { return FValeur; }
    // Never reset, so a test has to compare it with the value read at its start.
    static inline int Destructions = 0;

protected:
    // Protected, so outside code can neither delete the object nor put it on the stack: its end
    // comes through its references.
    ~TMiExtension() override { ++Destructions; }

private:
    int FValeur;
};

// An empty extensible object, freed with its last reference and independent of the registry.
RefPtr<TObjetInterfacableExtensible> NouvelExtensible() {
    return RefPtr<TObjetInterfacableExtensible>(Creer<TObjetInterfacableExtensible>(true));
}

TEST(MetaInfo, ExtensionAttacheeRepondPourLObjet) {
    const int destructionsAvant = TMiExtension::Destructions;
    {
        RefPtr<TObjetInterfacableExtensible> objet = NouvelExtensible();
        // Held through IAvecConteneur, the interface that AttacherExtension takes and that also
        // tells whether the extension has a container.
        RefPtr<IAvecConteneur> extension(Creer<TMiExtension>(42));
        EXPECT_TRUE(objet->AttacherExtension(IMiExtension::IID, extension.get()));

        // The object does not implement IMiExtension itself, so the answer comes from the
        // extension attached under that GUID.
        RefPtr<IMiExtension> trouvee = Supports<IMiExtension>(objet.get());
        ASSERT_TRUE(trouvee);
        EXPECT_EQ(trouvee->Valeur(), 42);
        // The extension's queries are the object's.
        EXPECT_TRUE(Supports<IInterfaceExtensible>(trouvee));
        EXPECT_EQ(Supports<IMiAutre>(objet.get()), nullptr);

        // References to the extension keep the object alive.
        objet.reset();
        extension.reset();
        EXPECT_EQ(trouvee->Valeur(), 42);
        EXPECT_EQ(TMiExtension::Destructions, destructionsAvant);
    }
    // The object went with the last reference, and its extension with it.
    EXPECT_EQ(TMiExtension::Destructions, destructionsAvant + 1);
}

TEST(MetaInfo, AttacherExtensionRefuse) {
    RefPtr<TObjetInterfacableExtensible> objet = NouvelExtensible();
    RefPtr<IAvecConteneur> premiere(Creer<TMiExtension>(1));
    RefPtr<IAvecConteneur> seconde(Creer<TMiExtension>(2));

    // An object that does not answer the GUID.
    EXPECT_FALSE(objet->AttacherExtension(IMiAutre::IID, premiere.get()));
    EXPECT_EQ(Supports<IMiAutre>(objet.get()), nullptr);
    // A refusal must leave the extension without a container. It can then be attached properly
    // just below.
    EXPECT_FALSE(premiere->GetConteneur());

    // Fatal, because the refusals that follow depend on this attachment having succeeded.
    ASSERT_TRUE(objet->AttacherExtension(IMiExtension::IID, premiere.get()));
    // A GUID already attached: the first stays.
    EXPECT_FALSE(objet->AttacherExtension(IMiExtension::IID, seconde.get()));
    // The values 1 and 2 tell the two extensions apart: 1 shows that the first is still the one
    // answering.
    EXPECT_EQ(Supports<IMiExtension>(objet.get())->Valeur(), 1);
    EXPECT_FALSE(seconde->GetConteneur());

    // An object already attached elsewhere.
    RefPtr<TObjetInterfacableExtensible> autre = NouvelExtensible();
    // An extension has one container at a time, the one that receives its queries and its
    // references. It is refused here although the GUID is free in the second object.
    EXPECT_FALSE(autre->AttacherExtension(IMiExtension::IID, premiere.get()));
    EXPECT_EQ(Supports<IMiExtension>(autre.get()), nullptr);
    // A null extension is refused by the return value, without an error.
    EXPECT_FALSE(autre->AttacherExtension(IMiExtension::IID, nullptr));
}

}  // namespace
}  // namespace vx
