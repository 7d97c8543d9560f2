// Service descriptions and serialisers written and read in their forms.

#include <gtest/gtest.h>

#include "foundation/text/Normalisation.h"
#include "invocation/descriptions/DeclarationSerialisateurs.h"
#include "invocation/serialiseurs/SerialisateurParametreTickCountRel.h"
#include "invocation/tests/OutilsInvocation.h"
#include "invocation/tests/TypesInvocation.vxd.h"
#include "serialisation/formatters/RenduTrace.h"
#include "serialisation/parametres/Parametres.h"
#include "serialisation/xml/SerialisationXml.h"

namespace vx::essai {
namespace {

using PSerialisateur = RefPtr<ISerialisateurParametre>;

Octets Ecrire(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
    auto f = Ecrivain();
    AFormat->Serialiser(AObjet, f.get());
    return Contenu(*f);
}

RefPtr<TInfoServiceInvocable> LireService(const Octets& AOctets,
                                          TypeClasseFormatSerialisation AFormat) {
    RefPtr<TInfoServiceInvocable> info(Creer<TInfoServiceInvocable>());
    auto f = Lecteur(AOctets);
    AFormat->Deserialiser(info->CommeInterface(), f.get());
    EXPECT_EQ(Position(*f), static_cast<std::int64_t>(AOctets.size())) << "bytes left unread";
    return info;
}

PSerialisateur LireSerialisateur(const Octets& AOctets, TypeClasseFormatSerialisation AFormat) {
    DeclarerSerialisateursParametres();
    auto f = Lecteur(AOctets);
    return Supports<ISerialisateurParametre>(f->ReadInterface(AFormat));
}

Octets EcrireSerialisateur(ISerialisateurParametre* ASerialisateur,
                           TypeClasseFormatSerialisation AFormat) {
    auto f = Ecrivain();
    f->WriteInterface(ASerialisateur, AFormat);
    return Contenu(*f);
}

Octets Entier(std::int32_t AValeur) {
    Octets r(4);
    for (int i = 0; i < 4; ++i)
        r[static_cast<std::size_t>(i)] =
            static_cast<Octet>(static_cast<std::uint32_t>(AValeur) >> (8 * i));
    return r;
}

TEST(FormesDescriptions, FormeOrdinaireDUneMethode) {
    RefPtr<TInfoServiceInvocable> info(Creer<TInfoServiceInvocable>());
    info->SetNombreMethodes(1);
    TInfoMethodeServiceInvocable* m = info->GetMethode(0);
    m->Nom = u"F";
    m->AutorisationsSpeciales = 0x100;
    m->AjouterParametres(1);
    m->GetParametre(0)->Nom = u"A";
    m->GetParametre(0)->ModesAPriori = kModesEntrant;
    m->GetParametre(0)->SetSerialisateur(PSerialisateur(Creer<TSerialisateurParametreRaw>(3, 1)));
    m->InfoCouplages.push_back({{0}, {0, 2}});
    EXPECT_EQ(
        Ecrire(m->CommeInterface(), TFSTout::Classe()),
        Joindre(
            {Chaines({"F"}), Hexa("00"), Entier(0x100), Entier(1),
             // the parameter: name, modes, serialiser (class name, useful size, alignment), flags
             Chaines({"A"}), Hexa("01"), Chaines({"TSERIALISATEURPARAMETRERAW"}), Entier(3),
             Entier(1), Hexa("00 00"),
             // one coupling: [0] uses [0, 2]
             Entier(1), Entier(1), Entier(0), Entier(2), Entier(0), Entier(2)}));
}

TEST(FormesDescriptions, AllerRetourOrdinaireDUnService) {
    RefPtr<IInfoServiceInvocable> auto_(
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceDispositions()));
    auto* source = dynamic_cast<TInfoServiceInvocable*>(auto_.get());
    source->SetAutorisationsSpeciales(0x8100);
    source->GetMethodeParNom(u"Modes")->AutorisationsSpeciales = 0x10;
    source->GetMethodeParNom(u"Modes")->InfoCouplages.push_back({{4, 1}, {1}});
    source->GetMethodeParNom(u"Fiche")->GetParametre(1)->NePasLibererLaValeur = true;

    const Octets octets = Ecrire(source->CommeInterface(), TFSTout::Classe());
    RefPtr<TInfoServiceInvocable> lu = LireService(octets, TFSTout::Classe());
    EXPECT_EQ(Ecrire(lu->CommeInterface(), TFSTout::Classe()), octets);
    EXPECT_EQ(lu->GetGuidService(), IServiceDispositions::IID);
    EXPECT_EQ(lu->GetNomService(), u"IServiceDispositions");
    EXPECT_EQ(lu->GetAutorisationsSpeciales(), 0x8100);
    ASSERT_EQ(lu->GetNombreMethodes(), source->GetNombreMethodes());
    for (std::int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(lu->GetMethode(i)->Nom, source->GetMethode(i)->Nom);
    for (std::int32_t i = 3; i < lu->GetNombreMethodes(); ++i) {
        TInfoMethodeServiceInvocable* a = source->GetMethode(i);
        TInfoMethodeServiceInvocable* b = lu->GetMethode(i);
        SCOPED_TRACE(Utf16VersUtf8(a->Nom));
        EXPECT_EQ(b->Nom, a->Nom);
        EXPECT_EQ(b->AvecValeurRetour, a->AvecValeurRetour);
        EXPECT_EQ(b->TaillePile, a->TaillePile);
        EXPECT_EQ(b->MasqueSse, a->MasqueSse);
        ASSERT_EQ(b->GetNombreParametres(), a->GetNombreParametres());
        for (std::int32_t j = 0; j < a->GetNombreParametres(); ++j) {
            EXPECT_EQ(b->GetParametre(j)->Offset, a->GetParametre(j)->Offset);
            EXPECT_EQ(b->GetParametre(j)->Modes, a->GetParametre(j)->Modes);
            EXPECT_EQ(NomClasse(b->GetParametre(j)->GetSerialisateur()),
                      NomClasse(a->GetParametre(j)->GetSerialisateur()));
        }
    }
    TInfoMethodeServiceInvocable* modes = lu->GetMethodeParNom(u"Modes");
    EXPECT_EQ(modes->AutorisationsSpeciales, 0x10);
    ASSERT_EQ(modes->InfoCouplages.size(), 1u);
    EXPECT_EQ(modes->InfoCouplages[0].CheminParamUtilisateur, (std::vector<std::int32_t>{4, 1}));
    EXPECT_EQ(modes->InfoCouplages[0].CheminParamUtilise, (std::vector<std::int32_t>{1}));
    EXPECT_TRUE(lu->GetMethodeParNom(u"Fiche")->GetParametre(1)->NePasLibererLaValeur);
}

TEST(FormesDescriptions, LaVersionUnPerdAutorisationsEtCouplages) {
    RefPtr<IInfoServiceInvocable> auto_(
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceDispositions()));
    auto* source = dynamic_cast<TInfoServiceInvocable*>(auto_.get());
    source->SetAutorisationsSpeciales(0x8000);
    source->GetMethodeParNom(u"Modes")->InfoCouplages.push_back({{4}, {1}});

    RefPtr<TInfoServiceInvocable> lu =
        LireService(Ecrire(source->CommeInterface(), TFSSerialisationGeneriqueV1::Classe()),
                    TFSSerialisationGeneriqueV1::Classe());
    EXPECT_EQ(lu->GetAutorisationsSpeciales(), 256);
    ASSERT_EQ(lu->GetNombreMethodes(), source->GetNombreMethodes());
    for (std::int32_t i = 3; i < lu->GetNombreMethodes(); ++i) {
        TInfoMethodeServiceInvocable* a = source->GetMethode(i);
        TInfoMethodeServiceInvocable* b = lu->GetMethode(i);
        SCOPED_TRACE(Utf16VersUtf8(a->Nom));
        EXPECT_TRUE(b->InfoCouplages.empty());
        EXPECT_EQ(b->AvecValeurRetour, a->AvecValeurRetour);
        EXPECT_EQ(b->TaillePile, a->TaillePile);
        EXPECT_EQ(b->MasqueSse, a->MasqueSse);
        for (std::int32_t j = 0; j < a->GetNombreParametres(); ++j) {
            // The modes in force travel and become the declared ones.
            EXPECT_EQ(b->GetParametre(j)->ModesAPriori, a->GetParametre(j)->Modes);
            EXPECT_EQ(b->GetParametre(j)->Modes, a->GetParametre(j)->Modes);
            EXPECT_EQ(b->GetParametre(j)->Offset, a->GetParametre(j)->Offset);
        }
    }
}

TEST(FormesDescriptions, VersionUnDUnMethodeEtDeSesParametres) {
    RefPtr<IInfoServiceInvocable> info(
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceDeuxMethodes()));
    TInfoMethodeServiceInvocable* compter = info->GetMethodeParNom(u"Compter");
    // Name, frame size, result in register, attributes, interface offset - 8,
    // then each parameter: name, offset - 8 (0 stays 0), modes, serialiser
    // (useful size only), flags.
    EXPECT_EQ(Ecrire(compter->CommeInterface(), TFSSerialisationGeneriqueV1::Classe()),
              Joindre({Chaines({"Compter"}), Entier(32), Hexa("01"), Entier(0), Entier(16),
                       Entier(2), Chaines({"Result"}), Entier(0), Hexa("02"),
                       Chaines({"TSERIALISATEURPARAMETRERAW"}), Entier(4), Hexa("00 00"),
                       Chaines({"AValeur"}), Entier(24), Hexa("01"),
                       Chaines({"TSERIALISATEURPARAMETRERAW"}), Entier(4), Hexa("00 00")}));
}

TEST(FormesDescriptions, FormesPropresDesSerialisateurs) {
    const PSerialisateur raw(Creer<TSerialisateurParametreRaw>(3, 1));
    const PSerialisateur interface_(
        Creer<TSerialisateurParametreInterface>(IParametreInteger::IID));
    const PSerialisateur fixe = CreerSerialisateurParametre(TypeInfo_TypeQuatreMots());
    const PSerialisateur dynamique = CreerSerialisateurParametre(TypeInfo_TypeOctetsListe());
    const PSerialisateur chaine = CreerSerialisateurParametre(TypeInfoString());
    const PSerialisateur tickCount(
        Creer<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, 1000));
    auto elements = [](const char* AClasse, Octets AForme) {
        return Joindre(
            {Chaines({"Elements"}), Hexa("00"), Chaines({AClasse}), AForme, Hexa("00 01")});
    };
    const struct {
        const char* Cas;
        ISerialisateurParametre* S;
        Octets Ordinaire;
        Octets VersionUn;
    } cas[] = {
        {"raw", raw.get(), Joindre({Entier(3), Entier(1)}), Entier(3)},
        {"string", chaine.get(), {}, {}},
        // Raw's form, the kind of conversion as an ordinal, the precision.
        {"tick count", tickCount.get(),
         Joindre({Entier(8), Entier(8), Entier(1), Hexa("E8 03 00 00 00 00 00 00")}), Entier(8)},
        {"interface", interface_.get(), Hexa("56 76 0C F9 12 A5 A2 40 92 8E 3E CD 57 D2 2D BF"),
         Hexa("56 76 0C F9 12 A5 A2 40 92 8E 3E CD 57 D2 2D BF")},
        {"fixed array", fixe.get(),
         Joindre(
             {elements("TSERIALISATEURPARAMETRERAW", Joindre({Entier(2), Entier(2)})), Entier(4)}),
         Joindre({Chaines({"Elements"}), Entier(0), Hexa("00"),
                  Chaines({"TSERIALISATEURPARAMETRERAW"}), Entier(2), Hexa("00 01")})},
        {"dynamic array", dynamique.get(),
         elements("TSERIALISATEURPARAMETRERAW", Joindre({Entier(1), Entier(1)})),
         Joindre({Chaines({"Elements"}), Entier(0), Hexa("00"),
                  Chaines({"TSERIALISATEURPARAMETRERAW"}), Entier(1), Hexa("00 01")})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        const Octets nom = Chaines({Utf16VersUtf8(MajusculesInvariantes(NomClasse(c.S)))});
        EXPECT_EQ(EnHexa(EcrireSerialisateur(c.S, TFSTout::Classe())),
                  EnHexa(Joindre({nom, c.Ordinaire})));
        EXPECT_EQ(EnHexa(EcrireSerialisateur(c.S, TFSSerialisationGeneriqueV1::Classe())),
                  EnHexa(Joindre({nom, c.VersionUn})));
    }
}

TEST(FormesDescriptions, TickCountRelu) {
    const PSerialisateur ecrit(
        Creer<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, 250));
    PSerialisateur lu =
        LireSerialisateur(EcrireSerialisateur(ecrit.get(), TFSTout::Classe()), TFSTout::Classe());
    auto* tickCount = Comme<TSerialisateurParametreTickCountRel>(lu.get());
    ASSERT_NE(tickCount, nullptr);
    EXPECT_EQ(tickCount->GetGenre(), gctRelatifAMaintenant);
    EXPECT_EQ(tickCount->GetPrecision(), 250);
    EXPECT_EQ(lu->Taille(), 8);

    // A kind of conversion outside the enumeration, or a value that is not
    // 8 bytes, is a malformed description.
    const Octets nom = Chaines({"TSERIALISATEURPARAMETRETICKCOUNTREL"});
    const Octets precision = Hexa("00 00 00 00 00 00 00 00");
    EXPECT_THROW(LireSerialisateur(Joindre({nom, Entier(8), Entier(8), Entier(2), precision}),
                                   TFSTout::Classe()),
                 Exception);
    EXPECT_THROW(LireSerialisateur(Joindre({nom, Entier(4), Entier(4), Entier(0), precision}),
                                   TFSTout::Classe()),
                 Exception);
}

TEST(FormesDescriptions, RawLuEnVersionUn) {
    PSerialisateur lu =
        LireSerialisateur(Joindre({Chaines({"TSERIALISATEURPARAMETRERAW"}), Entier(3)}),
                          TFSSerialisationGeneriqueV1::Classe());
    auto* raw = Comme<TSerialisateurParametreRaw>(lu.get());
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->GetTailleUtile(), 3);
    EXPECT_EQ(lu->Taille(), 4);
    EXPECT_EQ(lu->Alignement(), 4);
}

// A record serialiser read back in AForme holds a value of the same bytes
// in its own layout, and a copy of it survives the original's finalisation.
void VerifierEnregistrementLu(ISerialisateurParametre* ALocal, const Octets& AValeur,
                              TypeClasseFormatSerialisation AForme) {
    SCOPED_TRACE(Utf16VersUtf8(AForme->ClassType().Nom));
    PSerialisateur lu = LireSerialisateur(EcrireSerialisateur(ALocal, AForme), AForme);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Taille(), ALocal->Taille());
    EXPECT_EQ(lu->Alignement(), ALocal->Alignement());
    EXPECT_TRUE(lu->EstGere());
    TConteneurEssai c(lu.get());
    auto f = Lecteur(AValeur);
    lu->DeserialiserValeur(c.get(), f.get(), TFSTout::Classe(), false);
    EXPECT_EQ(Position(*f), static_cast<std::int64_t>(AValeur.size()));
    auto g = Ecrivain();
    lu->SerialiserValeur(c.get(), g.get(), TFSTout::Classe(), false);
    EXPECT_EQ(EnHexa(Contenu(*g)), EnHexa(AValeur));
    // A copy shares the counted arrays; both copies can be finalised.
    TConteneurEssai d(lu.get());
    lu->CopierValeur(c->GetAdresseValeur(), d->GetAdresseValeur(), false);
    lu->FinaliserValeur(c->GetAdresseValeur(), false);
    auto h = Ecrivain();
    lu->SerialiserValeur(d.get(), h.get(), TFSTout::Classe(), false);
    EXPECT_EQ(EnHexa(Contenu(*h)), EnHexa(AValeur));
}

TEST(FormesDescriptions, UnEnregistrementLuSertSansDescriptionDeType) {
    const PSerialisateur complet = CreerSerialisateurParametre(TypeInfo_TypeFicheComplete());
    TypeFicheComplete fiche;
    fiche.Fiche = {7, u"Martin"};
    fiche.Notes = {1, 2, 3};
    fiche.Mots = {9, 8, 7, 6};
    fiche.Couleurs.Inclure(cRouge).Inclure(cBleu);
    fiche.Prenoms = {u"Léa", u"Marc"};
    fiche.Poids = -2.25;
    VerifierEnregistrementLu(complet.get(), OctetsDeValeur(complet.get(), fiche),
                             TFSTout::Classe());

    // Version 1 does not carry a fixed array's count: records without one.
    const PSerialisateur listes = CreerSerialisateurParametre(TypeInfo_TypeFicheListes());
    const TypeFicheListes valeur{{3, u"Ab"}, {4, 5}, {u"", u"Éric"}, 1.5};
    VerifierEnregistrementLu(listes.get(), OctetsDeValeur(listes.get(), valeur), TFSTout::Classe());
    VerifierEnregistrementLu(listes.get(), OctetsDeValeur(listes.get(), valeur),
                             TFSSerialisationGeneriqueV1::Classe());
}

TEST(FormesDescriptions, UnTableauDynamiqueLuTientSesElementsDansUnBlocCompte) {
    const PSerialisateur lu = LireSerialisateur(
        EcrireSerialisateur(CreerSerialisateurParametre(TypeInfo_TypeOctetsListe()).get(),
                            TFSTout::Classe()),
        TFSTout::Classe());
    TConteneurEssai c(lu.get());
    auto f = Lecteur(Hexa("03 00 00 00 0A 0B 0C"));
    lu->DeserialiserValeur(c.get(), f.get(), TFSTout::Classe(), false);
    void* bloc = c.Valeur<void*>();
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(TSerialisateurParametreTableauDynamique::NombreElementsBloc(bloc), 3);
    EXPECT_EQ(static_cast<std::uint8_t*>(bloc)[2], 0x0C);
    // A count of 0 reads back as nil.
    auto g = Lecteur(Hexa("00 00 00 00"));
    lu->DeserialiserValeur(c.get(), g.get(), TFSTout::Classe(), false);
    EXPECT_EQ(c.Valeur<void*>(), nullptr);
}

TEST(FormesDescriptions, LectureRefuseCeQuiNEstPasUnSerialisateur) {
    auto f = Ecrivain();
    f->WriteString(u"P");
    f->WriteByte(1);
    RefPtr<IParametreInteger> intrus = TParametreInteger::Creer(1, u"X");
    f->WriteInterface(intrus.get(), TFSTout::Classe());
    f->WriteBoolean(false);
    f->WriteBoolean(false);
    TInfoParametreServiceInvocable* p = Creer<TInfoParametreServiceInvocable>();
    auto g = Lecteur(Contenu(*f));
    AttendreErreur<EIntfCastError>(
        [&] { TFSTout::Classe()->Deserialiser(p->CommeInterface(), g.get()); },
        U8("Interface non supportée"));
    p->Detruire();
}

TEST(FormesDescriptions, DescriptionsMalFormeesRefusees) {
    const struct {
        const char* Cas;
        Octets Donnees;
    } cas[] = {
        {"record field without serialiser",
         Joindre({Chaines({"TSERIALISATEURPARAMETRERECORD"}), Hexa("00"), Entier(1), Chaines({"X"}),
                  Hexa("01"), Chaines({"NIL"}), Hexa("00 00")})},
        {"array element without serialiser",
         Joindre({Chaines({"TSERIALISATEURPARAMETRETABLEAUDYNAMIQUE", "Elements"}), Hexa("00"),
                  Chaines({"NIL"}), Hexa("00 01")})},
        {"negative field count",
         Joindre({Chaines({"TSERIALISATEURPARAMETRERECORD"}), Hexa("00"), Entier(-1)})},
        {"field count beyond the stream",
         Joindre({Chaines({"TSERIALISATEURPARAMETRERECORD"}), Hexa("00"), Entier(1000000)})},
        {"negative useful size",
         Joindre({Chaines({"TSERIALISATEURPARAMETRERAW"}), Entier(-3), Entier(1)})},
        {"fixed array beyond 2 GB",
         Joindre({Chaines({"TSERIALISATEURPARAMETRETABLEAUTAILLEFIXE", "Elements"}), Hexa("00"),
                  Chaines({"TSERIALISATEURPARAMETRERAW"}), Entier(8), Entier(8), Hexa("00 01"),
                  Entier(0x40000000)})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        AttendreErreur([&] { LireSerialisateur(c.Donnees, TFSTout::Classe()); }, kErreurLecture);
    }
    // Parameter sizes whose frame would pass 2 GB.
    RefPtr<TInfoServiceInvocable> info(Creer<TInfoServiceInvocable>());
    info->SetNombreMethodes(1);
    TInfoMethodeServiceInvocable* m = info->GetMethode(0);
    m->AjouterParametres(2);
    for (std::int32_t i = 0; i < 2; ++i) {
        m->GetParametre(i)->ModesAPriori = kModesEntrant;
        m->GetParametre(i)->SetSerialisateur(
            PSerialisateur(Creer<TSerialisateurParametreRaw>(0x7FFFFFF0, 1)));
    }
    AttendreErreur([&] { m->CalculerPile(); }, kErreurLecture);
    // A method count the stream cannot hold is refused before anything is made.
    AttendreErreur(
        [&] {
            LireService(Joindre({Hexa("00000000000000000000000000000000"), Chaines({"I"}),
                                 Entier(0), Entier(0x7FFFFFFF)}),
                        TFSTout::Classe());
        },
        kErreurLecture);
}

TEST(FormesDescriptions, FormeDeTrace) {
    RefPtr<IInfoServiceInvocable> info(
        Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceDeuxMethodes()));
    dynamic_cast<TInfoServiceInvocable*>(info.get())
        ->GetMethode(3)
        ->InfoCouplages.push_back({{1}, {0}});
    const std::string xml = Utf16VersUtf8(XmlTraceInterface(info.get()));
    for (const char* element : {"<GuidService>",
                                "<NomService>IServiceDeuxMethodes</NomService>",
                                "<AutorisationsSpeciales>",
                                "<Methodes>",
                                "<Methode>",
                                "<Classe>TInfoMethodeServiceInvocable</Classe>",
                                "<Nom>Compter</Nom>",
                                "<AvecValeurRetour>",
                                "<TaillePile>",
                                "<OffsetInterface>",
                                "<MasqueSse>",
                                "<Parametres>",
                                "<Parametre>",
                                "<Classe>TInfoParametreServiceInvocable</Classe>",
                                "<Offset>",
                                "<ModesAPriori>",
                                "<Modes>",
                                "<Mode>",
                                "<Serialisateur>",
                                "<Classe>TSerialisateurParametreRaw</Classe>",
                                "<TailleUtile>",
                                "<Alignement>",
                                "<NePasLibererLaValeur>",
                                "<PlusieursParametres>",
                                "<InfoCouplages>",
                                "<InfoCouplage>",
                                "<CheminParamUtilisateur>",
                                "<CheminParamUtilise>"}) {
        EXPECT_NE(xml.find(element), std::string::npos) << element;
    }
    const std::string tableau = Utf16VersUtf8(
        XmlTraceInterface(CreerSerialisateurParametre(TypeInfo_TypeQuatreMots()).get()));
    for (const char* element : {"<SousParametreElements>", "<SousParametreIndices>",
                                "<NombreElements>4</NombreElements>"})
        EXPECT_NE(tableau.find(element), std::string::npos) << element;
    const std::string record = Utf16VersUtf8(
        XmlTraceInterface(CreerSerialisateurParametre(TypeInfo_TypeFicheSimple()).get()));
    for (const char* element : {"<Taille>16</Taille>", "<InfoChamps>", "<Nom>Age</Nom>"})
        EXPECT_NE(record.find(element), std::string::npos) << element;
    const std::string tickCount = Utf16VersUtf8(XmlTraceInterface(
        PSerialisateur(Creer<TSerialisateurParametreTickCountRel>(gctRelatifAMaintenant, 1000))
            .get()));
    for (const char* element : {"<TailleUtile>8</TailleUtile>", "<Genre>gctRelatifAMaintenant",
                                "<Precision>1000</Precision>"})
        EXPECT_NE(tickCount.find(element), std::string::npos) << element;
}

}  // namespace
}  // namespace vx::essai

namespace vx::essai {
namespace {

TEST(FormesDescriptions, DesElementsSansOctetsNeDispensentPasDeLaBorne) {
    // A dynamic array of records without fields, as a peer may describe it.
    DeclarerSerialisateursParametres();
    auto f = Lecteur(Joindre({Chaines({"TSERIALISATEURPARAMETRETABLEAUDYNAMIQUE", "Elements"}),
                              Hexa("00"), Chaines({"TSERIALISATEURPARAMETRERECORD"}), Hexa("00"),
                              Entier(0), Hexa("00 01")}));
    RefPtr<ISerialisateurParametre> s =
        Supports<ISerialisateurParametre>(f->ReadInterface(TFSTout::Classe()));
    ASSERT_TRUE(s);
    TConteneurEssai c(s.get());
    auto g = Lecteur(Hexa("05 00 00 00"));
    s->DeserialiserValeur(c.get(), g.get(), TFSTout::Classe(), false);
    auto h = Lecteur(Hexa("FF FF 00 00"));
    AttendreErreur([&] { s->DeserialiserValeur(c.get(), h.get(), TFSTout::Classe(), false); },
                   kErreurLecture);
}

}  // namespace
}  // namespace vx::essai
