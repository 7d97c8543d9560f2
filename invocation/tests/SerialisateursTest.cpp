// Parameter serialisers: memory, containers and the bytes of values.

#include <gtest/gtest.h>

#include <new>

#include "invocation/annexes/GestionDonneesAnnexesComposee.h"
#include "invocation/descriptions/DeclarationSerialisateurs.h"
#include "invocation/tests/OutilsInvocation.h"
#include "invocation/tests/TypesInvocation.vxd.h"
#include "serialisation/parametres/Parametres.h"

namespace vx::essai {
namespace {

using PSerialisateur = RefPtr<ISerialisateurParametre>;

// K is named by the caller and the argument types are deduced. The result is held as the
// interface, so the tests go through ISerialisateurParametre as ordinary callers do, whatever the
// concrete class.
template <class K, class... A>
PSerialisateur Nouveau(A&&... AArgs) {
    return PSerialisateur(Creer<K>(std::forward<A>(AArgs)...));
}

// Numbers are written lowest byte first. A type whose length varies starts with a 32-bit count,
// while one whose length is fixed by the type writes its elements alone.
TEST(Serialisateurs, OctetsDUneValeurParGenre) {
    const std::array<std::uint16_t, 4> mots{1, 2, 0x0300, 0xFFFF};
    EXPECT_EQ(
        EnHexa(OctetsDeValeur(CreerSerialisateurParametre(TypeInfoString()).get(), String(u"abc"))),
        "03 00 00 00 61 62 63");
    // Four words give eight bytes and no count, since the type already fixes their number; 0x0300
    // comes out as 00 03.
    EXPECT_EQ(
        EnHexa(OctetsDeValeur(CreerSerialisateurParametre(TypeInfo_TypeQuatreMots()).get(), mots)),
        "01 00 02 00 00 03 FF FF");
    // Two's complement on 32 bits: -2 is 0xFFFFFFFE, so FE comes first.
    EXPECT_EQ(EnHexa(OctetsDeValeur(CreerSerialisateurParametre(TypeInfoInteger()).get(),
                                    std::int32_t{-2})),
              "FE FF FF FF");
    EXPECT_EQ(EnHexa(OctetsDeValeur(CreerSerialisateurParametre(TypeInfoDouble()).get(), 1.0)),
              "00 00 00 00 00 00 F0 3F");
    EXPECT_EQ(EnHexa(OctetsDeValeur(CreerSerialisateurParametre(TypeInfo_TypeOctetsListe()).get(),
                                    std::vector<std::uint8_t>{7, 8})),
              "02 00 00 00 07 08");
    // An empty array still writes its count, otherwise the reader would take the next value's
    // bytes for it.
    EXPECT_EQ(EnHexa(OctetsDeValeur(CreerSerialisateurParametre(TypeInfo_TypeOctetsListe()).get(),
                                    std::vector<std::uint8_t>{})),
              "00 00 00 00");
    // A record: each field in field order, nothing between them.
    const TypeFicheSimple fiche{5, u"ab"};
    // The integer takes 4 bytes, the string 4 for its count and 2 for its text: 10 in all,
    // although the record in memory has another size.
    EXPECT_EQ(EnHexa(OctetsDeValeur(CreerSerialisateurParametre(TypeInfo_TypeFicheSimple()).get(),
                                    fiche)),
              "05 00 00 00 02 00 00 00 61 62");
}

// The leading number is the highest index, not the count: three elements give 2, and an empty
// array gives -1, written FF FF FF FF. Reading 1 therefore means two elements.
TEST(Serialisateurs, TableauOuvertNombreMoinsUnPuisElements) {
    PSerialisateur s = CreerSerialisateurTableauOuvert(TypeInfoInteger());
    std::int32_t valeurs[] = {1, 2, 3};
    EXPECT_EQ(EnHexa(OctetsDeValeur(s.get(), TypeTableauOuvert{valeurs, 2})),
              "02 00 00 00 01 00 00 00 02 00 00 00 03 00 00 00");
    EXPECT_EQ(EnHexa(OctetsDeValeur(s.get(), TypeTableauOuvert{})), "FF FF FF FF");

    TConteneurEssai c(s.get());
    auto f = Lecteur(Hexa("01 00 00 00 0A 00 00 00 0B 00 00 00"));
    s->DeserialiserValeur(c.get(), f.get(), TFSTout::Classe(), false);
    const auto& lu = c.Valeur<TypeTableauOuvert>();
    // Asserted before the two elements are read through the raw pointer, which carries no length
    // of its own.
    ASSERT_EQ(lu.TailleMoinsUn, 1);
    EXPECT_EQ(static_cast<std::int32_t*>(lu.PtrValeurs)[0], 10);
    EXPECT_EQ(static_cast<std::int32_t*>(lu.PtrValeurs)[1], 11);
}

// A nil interface and a nil object share one form, the string "NIL" where a class name would
// otherwise stand.
TEST(Serialisateurs, InterfaceNilEtObjetNilVoyagentCommeNIL) {
    PSerialisateur interface_ = Nouveau<TSerialisateurParametreInterface>(IParametreInteger::IID);
    EXPECT_EQ(OctetsDeValeur(interface_.get(), RefPtr<IInterface>()), Chaines({"NIL"}));
    PSerialisateur objet = Nouveau<TSerialisateurParametreObject>();
    // The cast gives the template a TObject* to deduce; a bare nullptr would have a type of its
    // own.
    EXPECT_EQ(OctetsDeValeur(objet.get(), static_cast<TObject*>(nullptr)), Chaines({"NIL"}));

    // In place, a nil value writes nothing.
    TConteneurEssai c(interface_.get());
    auto f = Ecrivain();
    // The last argument selects the in-place form. It leaves no mark for a nil value, so these
    // bytes alone cannot tell a reader that the value was nil.
    interface_->SerialiserValeur(c.get(), f.get(), TFSTout::Classe(), true);
    EXPECT_TRUE(Contenu(*f).empty());
}

TEST(Serialisateurs, InterfaceAllerRetourGardeLInterfaceDemandee) {
    PSerialisateur s = Nouveau<TSerialisateurParametreInterface>(IParametreInteger::IID);
    RefPtr<IParametreInteger> p = TParametreInteger::Creer(42, u"Nombre");
    const Octets octets = OctetsDeValeur(s.get(), RefPtr<IInterface>(p.get()));
    // The value returns as a plain IInterface, so the test has to query it for the interface that
    // was asked for.
    RefPtr<IInterface> lu = ValeurDeOctets<RefPtr<IInterface>>(s.get(), octets);
    ASSERT_TRUE(lu);
    RefPtr<IParametreInteger> relu = Supports<IParametreInteger>(lu);
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->GetValeur(), 42);
    EXPECT_EQ(relu->GetNom(), u"Nombre");

    // Read into an interface of another GUID: nothing is kept.
    PSerialisateur autre = Nouveau<TSerialisateurParametreInterface>(IServiceDeuxMethodes::IID);
    // The object read does not support the requested interface: the result is nil, and no
    // exception is raised.
    EXPECT_FALSE(ValeurDeOctets<RefPtr<IInterface>>(autre.get(), octets));

    // In place: only the object's form, read back into the object held.
    TConteneurEssai c(s.get());
    c.Valeur<RefPtr<IInterface>>() = RefPtr<IInterface>(TParametreInteger::Creer(7, u"Sept").get());
    auto f = Ecrivain();
    // In place, the object's content is written for a receiver that already holds an object to
    // fill.
    s->SerialiserValeur(c.get(), f.get(), TFSTout::Classe(), true);
    RefPtr<IParametreInteger> cible = TParametreInteger::Creer(0, u"");
    TConteneurEssai d(s.get());
    d.Valeur<RefPtr<IInterface>>() = RefPtr<IInterface>(cible.get());
    auto g = Lecteur(Contenu(*f));
    // The container already refers to cible, and the read must change that object instead of
    // replacing it. This is why the checks below look at cible and not at the container.
    s->DeserialiserValeur(d.get(), g.get(), TFSTout::Classe(), true);
    EXPECT_EQ(cible->GetValeur(), 7);
    EXPECT_EQ(cible->GetNom(), u"Sept");
}

// This interface is stricter than the others: in the test above, an object of the wrong kind came
// back as nil, whereas here the read throws.
TEST(Serialisateurs, UnGestionnaireDeDonneesAnnexesNEstFaitQueDeSesClasses) {
    DeclarerSerialisateursParametres();
    // A peer names another registered class where an annex-data manager
    // is expected: refused before anything is made.
    PSerialisateur entier = Nouveau<TSerialisateurParametreInterface>(IParametreInteger::IID);
    RefPtr<IParametreInteger> p = TParametreInteger::Creer(42, u"Nombre");
    // The bytes come from another serialiser and name a parameter class; they are well formed, so
    // the refusal can only concern the class.
    const Octets octets = OctetsDeValeur(entier.get(), RefPtr<IInterface>(p.get()));
    PSerialisateur gestion = Nouveau<TSerialisateurParametreInterface>(IGestionDonneesAnnexes::IID);
    EXPECT_THROW(ValeurDeOctets<RefPtr<IInterface>>(gestion.get(), octets), EIntfCastError);

    // One of its own classes is read.
    RefPtr<IInterface> composee(Creer<TGestionDonneesAnnexesComposee>()->CommeInterface());
    // The counterpart of the refusal: a class that belongs to this interface makes the round trip
    // and comes back as an object.
    EXPECT_TRUE(
        ValeurDeOctets<RefPtr<IInterface>>(gestion.get(), OctetsDeValeur(gestion.get(), composee)));
}

// The useful size and the size in memory differ: 3 bytes are read, written, copied and cleared,
// while the block occupies 4. With -1 as second argument the alignment comes out as 3, the useful
// size, not the rounded one.
TEST(Serialisateurs, RawDeTroisOctets) {
    PSerialisateur s = Nouveau<TSerialisateurParametreRaw>(3, -1);
    EXPECT_EQ(s->Taille(), 4);
    EXPECT_EQ(s->Alignement(), 3);
    TConteneurEssai c(s.get());
    auto f = Lecteur(Hexa("AA BB CC"));
    s->DeserialiserValeur(c.get(), f.get(), TFSTout::Classe(), false);
    const auto* octets = static_cast<const std::uint8_t*>(c->GetAdresseValeur());
    // The fourth byte is the container's initial zero; reading did not touch it.
    EXPECT_EQ(EnHexa(Octets(octets, octets + 4)), "AA BB CC 00");
    auto g = Ecrivain();
    s->SerialiserValeur(c.get(), g.get(), TFSTout::Classe(), false);
    EXPECT_EQ(EnHexa(Contenu(*g)), "AA BB CC");

    // A copy never touches a byte beyond the useful size.
    std::uint8_t source[4] = {1, 2, 3, 4};
    std::uint8_t destination[4] = {9, 9, 9, 9};
    s->CopierValeur(source, destination, false);
    EXPECT_EQ(destination[3], 9);
    s->FinaliserValeur(destination, false);
    // Clearing follows the same limit as copying: the 9 beyond the useful size survives.
    EXPECT_EQ(EnHexa(Octets(destination, destination + 4)), "00 00 00 09");
}

// A string or an interface reference lies in memory as the C++ object:
// made, copied and emptied by its own operations, never by bytes, so the
// reference counts and the string's storage stay right.
TEST(Serialisateurs, LesValeursObjetsSontFaitesCopieesEtVideesParLeurType) {
    PSerialisateur texte = Nouveau<TSerialisateurParametreString>();
    EXPECT_TRUE(texte->EstGere());
    EXPECT_EQ(texte->TailleMemoire(), static_cast<std::int32_t>(sizeof(String)));
    EXPECT_EQ(texte->AlignementMemoire(), static_cast<std::int32_t>(alignof(String)));
    // Bytes without any object in them yet: the alignment is needed because InitialiserValeur will
    // make a String at this address.
    alignas(String) std::uint8_t place[sizeof(String)];
    texte->InitialiserValeur(place);
    // The String was made inside a byte array, so the pointer has to pass through std::launder
    // before it may be used as a String.
    auto& valeur = *std::launder(reinterpret_cast<String*>(place));
    EXPECT_TRUE(valeur.empty());
    const String source(u"une chaîne trop longue pour tenir dans l'objet lui-même");
    // The source is long enough to need storage outside the object. Copying its bytes would leave
    // two strings owning the same storage.
    texte->CopierValeur(&source, place, false);
    EXPECT_EQ(valeur, source);
    // Finalising empties the value but leaves a living String, which can still be read on the next
    // line.
    texte->FinaliserValeur(place, false);
    EXPECT_TRUE(valeur.empty());
    // Nothing else destroys this String: the array that holds it is made of bytes and runs no
    // destructor.
    valeur.~String();

    PSerialisateur interface = Nouveau<TSerialisateurParametreInterface>(IInterface::IID);
    EXPECT_TRUE(interface->EstGere());
    // The size of one pointer: the value is the reference itself, not the object behind it.
    EXPECT_EQ(interface->TailleMemoire(), 8);
    EXPECT_EQ(interface->AlignementMemoire(), 8);
    RefPtr<TObjetInterfacable> objet = Creer<TObjetInterfacable>();
    const RefPtr<IInterface> tenue = objet->CommeInterface();
    // Taken after tenue holds its reference, so the later difference of one is due to the copy
    // alone.
    const std::int32_t references = objet->CompteurReferences();
    RefPtr<IInterface> copie;
    interface->CopierValeur(&tenue, &copie, false);
    EXPECT_EQ(copie.get(), tenue.get());
    EXPECT_EQ(objet->CompteurReferences(), references + 1);
    // Finalising gives back the reference that the copy took: the count returns to its starting
    // value and the variable becomes nil.
    interface->FinaliserValeur(&copie, false);
    EXPECT_FALSE(copie);
    EXPECT_EQ(objet->CompteurReferences(), references);
}

// What a call's container read is handed to the caller's variable: a typed
// array or a string gives its storage over (the source is left empty, still
// a valid value), where a value that cannot move is copied.
TEST(Serialisateurs, UnDeplacementCedeLeStockageDesValeursQuiLePeuvent) {
    PSerialisateur tableau = CreerSerialisateurParametre(TypeInfo_TypeOctetsListe());
    // The destination starts with content of its own, which the move has to replace.
    std::vector<std::uint8_t> source(100000, 0x5A), destination{1, 2, 3};
    const std::uint8_t* stockage = source.data();
    tableau->DeplacerValeur(&source, &destination, false);
    // The same address proves that the storage changed hands; a copy of the 100000 bytes would lie
    // elsewhere.
    EXPECT_EQ(destination.data(), stockage);
    EXPECT_EQ(destination.size(), 100000u);
    EXPECT_TRUE(source.empty());
    // An emptied source is still a valid value, so the usual finalisation may follow a move.
    tableau->FinaliserValeur(&source, false);
    // Onto itself, nothing changes.
    tableau->DeplacerValeur(&destination, &destination, false);
    // The standard library does not promise that a vector moved onto itself keeps its content, so
    // the serialiser has to treat this case itself.
    EXPECT_EQ(destination.data(), stockage);

    PSerialisateur texte = Nouveau<TSerialisateurParametreString>();
    String long_(u"une chaîne trop longue pour tenir dans l'objet lui-même"), vers;
    const String attendu = long_;
    // The text must arrive whole and leave its source empty, as for the array; the string is long
    // so that it has storage to give.
    texte->DeplacerValeur(&long_, &vers, false);
    EXPECT_EQ(vers, attendu);
    EXPECT_TRUE(long_.empty());

    // A plain block has nothing to hand over: its useful bytes are copied.
    PSerialisateur raw = Nouveau<TSerialisateurParametreRaw>(3, -1);
    std::uint8_t de[4] = {1, 2, 3, 4}, a[4] = {9, 9, 9, 9};
    raw->DeplacerValeur(de, a, false);
    // Three bytes are copied and the fourth keeps its 9; the source, checked next, is unchanged,
    // unlike the array and the string above.
    EXPECT_EQ(EnHexa(Octets(a, a + 4)), "01 02 03 09");
    EXPECT_EQ(EnHexa(Octets(de, de + 4)), "01 02 03 04");
}

// Up to 8 bytes the size grows to the next power of two, so 3 gives 4 and 5 gives 8; beyond that
// it is kept as it is, 9 staying 9. An empty block still occupies 1 byte.
TEST(Serialisateurs, TaillesArrondiesDesBlocs) {
    const struct {
        std::int32_t Utile, Taille;
    } cas[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {7, 8}, {8, 8}, {9, 9}, {16, 16}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Utile);
        EXPECT_EQ(Nouveau<TSerialisateurParametreRaw>(c.Utile, 1)->Taille(), c.Taille);
    }
}

// In memory the integer is aligned on 4, so 3 bytes of padding follow the first field and the size
// is 8. On the wire the padding is left out: 1 + 4 = 5 bytes.
TEST(Serialisateurs, DispositionDUnEnregistrementNonCompacte) {
    PSerialisateur s = CreerSerialisateurParametre(TypeInfo_TypeOctetEntier());
    auto* record = Comme<TSerialisateurParametreRecord>(s.get());
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->EstCompacte());
    EXPECT_EQ(record->GetSousParametre(0)->Offset, 0);
    EXPECT_EQ(record->GetSousParametre(1)->Offset, 4);
    EXPECT_EQ(s->Taille(), 8);
    EXPECT_EQ(s->Alignement(), 4);
    EXPECT_EQ(OctetsDeValeur(s.get(), TypeOctetEntier{1, 2}).size(), 5u);
}

TEST(Serialisateurs, UnEnregistrementAuxChampsSerresEstCompacte) {
    // {Byte; Integer} laid out at 0 and 1, 5 bytes: a packed record.
    static const TTypeInfo compacte = [] {
        TTypeInfo t = TypeFait(tkRecord, 5, u"TypeCompacte");
        // The integer at offset 1 is what makes the record packed: with natural alignment it would
        // lie at 4.
        t.Champs = {{u"Octet", 0, TypeInfoByte(), {}}, {u"Entier", 1, TypeInfoInteger(), {}}};
        return t;
    }();
    PSerialisateur s = CreerSerialisateurParametre(&compacte);
    auto* record = Comme<TSerialisateurParametreRecord>(s.get());
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->EstCompacte());
    EXPECT_EQ(s->Taille(), 5);
    // An alignment of 1 goes with the packed layout, since the integer inside is not aligned
    // either.
    EXPECT_EQ(s->Alignement(), 1);
    EXPECT_EQ(record->GetSousParametre(1)->Offset, 1);
    // Its value is read where the type lays its fields.
    const std::uint8_t valeur[5] = {0x11, 0x44, 0x33, 0x22, 0x11};
    // The integer's four bytes are taken from offset 1. Had the serialiser assumed offset 4, it
    // would have read past the five bytes of the value.
    EXPECT_EQ(EnHexa(OctetsDeValeur(s.get(), valeur)), "11 44 33 22 11");
}

// One record combines the nested cases: a record, a dynamic array, a fixed array, a set, strings
// of which one is empty and one accented, and a floating value. A field read with the wrong length
// would shift those that follow.
TEST(Serialisateurs, EnregistrementCompletAllerRetour) {
    PSerialisateur s = CreerSerialisateurParametre(TypeInfo_TypeFicheComplete());
    ASSERT_TRUE(s);
    TypeFicheComplete fiche;
    fiche.Fiche = {31, u"Durand"};
    fiche.Notes = {12, -4, 20};
    fiche.Mots = {1, 2, 3, 4};
    fiche.Couleurs.Inclure(cBleu);
    fiche.Prenoms = {u"Anne", u"", u"Zoé"};
    fiche.Poids = 61.5;
    const Octets octets = OctetsDeValeur(s.get(), fiche);
    const TypeFicheComplete lue = ValeurDeOctets<TypeFicheComplete>(s.get(), octets);
    EXPECT_EQ(lue.Fiche.Age, 31);
    EXPECT_EQ(lue.Fiche.Nom, u"Durand");
    EXPECT_EQ(lue.Notes, fiche.Notes);
    EXPECT_EQ(lue.Mots, fiche.Mots);
    EXPECT_TRUE(lue.Couleurs == fiche.Couleurs);
    EXPECT_EQ(lue.Prenoms, fiche.Prenoms);
    // 61.5 has an exact binary form, so plain equality is enough.
    EXPECT_EQ(lue.Poids, 61.5);
}

// The count is checked before any storage is made for it. The limit is four times the stream's
// size: with 8 bytes in the stream that is 32, so 0x21, which is 33, is one too many. An open
// array stores its count minus one, so -1 is a valid empty array and -2 is the first value
// refused.
TEST(Serialisateurs, NombreDElementsLuHorsLimitesRefuse) {
    PSerialisateur dynamique = CreerSerialisateurParametre(TypeInfo_TypeOctetsListe());
    PSerialisateur ouvert = CreerSerialisateurTableauOuvert(TypeInfoInteger());
    const struct {
        const char* Cas;
        ISerialisateurParametre* S;
        const char* Octets;
    } cas[] = {
        {"negative dynamic count", dynamique.get(), "FF FF FF FF"},
        {"dynamic count beyond 4 x the stream", dynamique.get(), "21 00 00 00 01 02 03 04"},
        {"open array below -1", ouvert.get(), "FE FF FF FF"},
        {"open array beyond 4 x the stream", ouvert.get(), "FF FF FF 7F 01 02 03 04"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        TConteneurEssai conteneur(c.S);
        auto f = Lecteur(Hexa(c.Octets));
        AttendreErreur(
            [&] { c.S->DeserialiserValeur(conteneur.get(), f.get(), TFSTout::Classe(), false); },
            kErreurLecture);
        // Refused on the count alone: no element was read.
        EXPECT_EQ(Position(*f), 4);
    }
    // Within the bound, a count the stream cannot back fails at its end.
    TConteneurEssai conteneur(dynamique.get());
    // 0x10 is 16, within the limit of 32, but only 4 bytes follow. The limit bounds what may be
    // reserved; it does not promise that the elements are there, so the read itself must still
    // fail cleanly.
    auto f = Lecteur(Hexa("10 00 00 00 01 02 03 04"));
    AttendreErreur(
        [&] { dynamique->DeserialiserValeur(conteneur.get(), f.get(), TFSTout::Classe(), false); },
        kErreurLecture);
}

// The last argument of CopierValeur and FinaliserValeur decides ownership: with true the object
// held before is freed, with false the variable merely lets go of it.
TEST(Serialisateurs, ObjetLibereSelonLIndicateur) {
    PSerialisateur s = Nouveau<TSerialisateurParametreObject>();
    struct TTemoin : TObject {
        // The counter lives outside the object, so it can still be read once the object is gone.
        explicit TTemoin(int& ACompteur) : Compteur(ACompteur) {}
        ~TTemoin() override { ++Compteur; }
        int& Compteur;
    };
    int liberes = 0;
    TObject* a = new TTemoin(liberes);
    TObject* b = new TTemoin(liberes);
    TObject* valeur = a;
    s->CopierValeur(&a, &valeur, true);  // the same object: nothing freed
    EXPECT_EQ(liberes, 0);
    // Another object takes the place of a, so a is freed; b is stored as it is, not duplicated.
    s->CopierValeur(&b, &valeur, true);
    EXPECT_EQ(liberes, 1);
    EXPECT_EQ(valeur, b);
    // The variable becomes nil but b lives on, which is why it can be put back below and freed
    // there.
    s->FinaliserValeur(&valeur, false);
    EXPECT_EQ(valeur, nullptr);
    EXPECT_EQ(liberes, 1);
    valeur = b;
    // Without this last call b would never be freed, since the call with false left it to the
    // test.
    s->FinaliserValeur(&valeur, true);
    EXPECT_EQ(liberes, 2);
}

// A parameter accepts a new serialiser only if it is compatible with the one it has. For
// interfaces this means the same GUID; for plain blocks, size and alignment suffice. A refusal
// throws before the old one is given up.
TEST(Serialisateurs, CompatibiliteDesSerialisateurs) {
    TInfoParametreServiceInvocable* p = Creer<TInfoParametreServiceInvocable>();
    p->SetSerialisateur(Nouveau<TSerialisateurParametreInterface>(IParametreInteger::IID));
    // Keeps the first serialiser alive after the parameter lets go of it. Its address then cannot
    // be reused, so the later comparison of pointers is meaningful.
    PSerialisateur premier(p->GetSerialisateur());
    // Another interface: refused, the first one kept.
    AttendreErreur(
        [&] {
            p->SetSerialisateur(
                Nouveau<TSerialisateurParametreInterface>(IServiceDeuxMethodes::IID));
        },
        U8("Les types sérialisateurs de paramètres sont incompatibles."));
    EXPECT_EQ(p->GetSerialisateur(), premier.get());
    // A plain block cannot replace an interface either: one is raw bytes, the other a counted
    // reference.
    AttendreErreur([&] { p->SetSerialisateur(Nouveau<TSerialisateurParametreRaw>(4, -1)); },
                   U8("Les types sérialisateurs de paramètres sont incompatibles."));
    // The same interface, or nothing, replaces it.
    p->SetSerialisateur(Nouveau<TSerialisateurParametreInterface>(IParametreInteger::IID));
    EXPECT_NE(p->GetSerialisateur(), premier.get());
    // Setting nil is accepted and removes the constraint, which lets the plain block below follow
    // an interface.
    p->SetSerialisateur(nullptr);
    EXPECT_EQ(p->GetSerialisateur(), nullptr);
    // Same size and alignment are enough for plain blocks.
    p->SetSerialisateur(Nouveau<TSerialisateurParametreRaw>(8, -1));
    // The class changes from raw to floating; both take 8 bytes with the same alignment, so it is
    // allowed.
    p->SetSerialisateur(Nouveau<TSerialisateurParametreFlottant>(8, -1));
    EXPECT_EQ(NomClasse(p->GetSerialisateur()), u"TSerialisateurParametreFlottant");
    p->Detruire();
}

// The parameter's own flag wins over the caller's request: FinaliserValeur is called with true
// both times, and the object is freed only once the flag is back to false.
TEST(Serialisateurs, NePasLibererLaValeurForceLIndicateur) {
    TInfoParametreServiceInvocable* p = Creer<TInfoParametreServiceInvocable>();
    p->SetSerialisateur(Nouveau<TSerialisateurParametreObject>());
    struct TTemoin : TObject {
        explicit TTemoin(int& ACompteur) : Compteur(ACompteur) {}
        ~TTemoin() override { ++Compteur; }
        int& Compteur;
    };
    int liberes = 0;
    TObject* valeur = new TTemoin(liberes);
    // A second pointer to the object, because finalising clears the variable even when the object
    // is kept.
    TObject* garde = valeur;
    p->NePasLibererLaValeur = true;
    p->FinaliserValeur(&valeur, true);
    EXPECT_EQ(liberes, 0);
    p->NePasLibererLaValeur = false;
    valeur = garde;
    p->FinaliserValeur(&valeur, true);
    EXPECT_EQ(liberes, 1);
    // The parameter is held by a plain pointer, so the test has to end its life itself.
    p->Detruire();
}

// --- Containers ---------------------------------------------------------------

TEST(Conteneurs, UnConteneurNeufEstVide) {
    {
        TConteneurEssai c(CreerSerialisateurTableauOuvert(TypeInfoInteger()).get());
        // An empty open array is -1 here too; a zero would announce one element behind a nil
        // pointer.
        EXPECT_EQ(c.Valeur<TypeTableauOuvert>().TailleMoinsUn, -1);
        EXPECT_EQ(c.Valeur<TypeTableauOuvert>().PtrValeurs, nullptr);
        // An open array has two parts, its elements and the index used to go through them; the
        // fixed positions 0 and 1 are part of what is checked.
        ASSERT_EQ(c->NombreSousConteneurs(), 2);
        EXPECT_EQ(c->GetSousConteneurs(0)->GetNom(), u"Elements");
        EXPECT_EQ(c->GetSousConteneurs(1)->GetNom(), u"Elements.@Indice");
    }
    const PTypeInfo zeros[] = {TypeInfoInteger(), TypeInfo_TypeOctetEntier(),
                               TypeInfo_TypeQuatreMots()};
    for (PTypeInfo t : zeros) {
        SCOPED_TRACE(Utf16VersUtf8(t->Nom));
        PSerialisateur s = CreerSerialisateurParametre(t);
        TConteneurEssai c(s.get());
        const auto* octets = static_cast<const std::uint8_t*>(c->GetAdresseValeur());
        // Compares the whole size in memory with as many zero bytes. For the record this includes
        // the padding between its fields.
        EXPECT_EQ(Octets(octets, octets + s->TailleMemoire()),
                  Octets(static_cast<std::size_t>(s->TailleMemoire())));
    }
    {
        TConteneurEssai c(CreerSerialisateurParametre(TypeInfoString()).get());
        EXPECT_TRUE(c.Valeur<String>().empty());
    }
    {
        TConteneurEssai c(Nouveau<TSerialisateurParametreInterface>(IParametreInteger::IID).get());
        EXPECT_FALSE(c.Valeur<RefPtr<IInterface>>());
    }
    {
        TConteneurEssai c(Nouveau<TSerialisateurParametreObject>().get());
        EXPECT_EQ(c.Valeur<TObject*>(), nullptr);
    }
    {
        TConteneurEssai c(CreerSerialisateurParametre(TypeInfo_TypeOctetsListe()).get());
        EXPECT_TRUE(c.Valeur<std::vector<std::uint8_t>>().empty());
    }
    {
        // A record's container has one sub-container per field, named after it.
        TConteneurEssai c(CreerSerialisateurParametre(TypeInfo_TypeFicheSimple()).get());
        // Asserted because the next line takes the sub-container at index 1, the string field.
        ASSERT_EQ(c->NombreSousConteneurs(), 2);
        EXPECT_EQ(c->GetSousConteneurs(1)->GetNom(), u"Nom");
        EXPECT_TRUE(c.Valeur<TypeFicheSimple>().Nom.empty());
    }
}

// Coupling keeps no set: the same partner listed twice stays twice. It also goes one way, so the
// container that is used knows nothing of its user.
TEST(Conteneurs, CouplerDeuxFoisListeDeuxFois) {
    TConteneurParametre utilisateur(u"A", nullptr);
    TConteneurParametre utilise(u"B", nullptr);
    utilisateur.CouplerAvec(&utilise);
    utilisateur.CouplerAvec(&utilise);
    ASSERT_EQ(utilisateur.NombreConteneursCouples(), 2);
    EXPECT_EQ(utilisateur.GetConteneursCouples(0), &utilise);
    EXPECT_EQ(utilisateur.GetConteneursCouples(1), &utilise);
    EXPECT_EQ(utilise.NombreConteneursCouples(), 0);
}

TEST(Conteneurs, LesCouplagesDUneMethodeSuiventLeursChemins) {
    PSerialisateur fiche = CreerSerialisateurParametre(TypeInfo_TypeFicheSimple());
    PSerialisateur entier = CreerSerialisateurParametre(TypeInfoInteger());
    TConteneurEssai premier(entier.get());
    TConteneurEssai second(fiche.get());
    // The first number of a path picks a container of the call, the next ones a sub-container at
    // each level: {0} is the integer itself and {1, 1} the second field of the record.
    TypeInfoCouplageParametresServiceInvocable couplage{{0}, {1, 1}};
    couplage.CouplerConteneurs({premier.get(), second.get()});
    ASSERT_EQ(premier->NombreConteneursCouples(), 1);
    // The list is kept by the container of the first path and points to that of the second.
    EXPECT_EQ(premier->GetConteneursCouples(0), second->GetSousConteneurs(1));

    // Paths come with a peer's description: one that leads nowhere is refused.
    const std::vector<std::int32_t> mauvais[] = {{}, {2}, {-1}, {1, 2}, {1, -1}, {0, 0}, {1, 1, 0}};
    for (const auto& chemin : mauvais) {
        SCOPED_TRACE(chemin.size());
        // The bad path is tried at the using end here and at the used end below, since each is
        // resolved separately.
        AttendreErreur(
            [&] {
                TypeInfoCouplageParametresServiceInvocable{chemin, {0}}.CouplerConteneurs(
                    {premier.get(), second.get()});
            },
            kErreurLecture);
        AttendreErreur(
            [&] {
                TypeInfoCouplageParametresServiceInvocable{{0}, chemin}.CouplerConteneurs(
                    {premier.get(), second.get()});
            },
            kErreurLecture);
    }
    // The refused couplings added nothing: both paths have to be resolved before the list is
    // touched, which shows in the cases where {0} is valid and the other path is not.
    EXPECT_EQ(premier->NombreConteneursCouples(), 1);
}

}  // namespace
}  // namespace vx::essai
