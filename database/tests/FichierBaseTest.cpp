// The database file: the bytes a fresh file starts with, the header
// variants read back, the checks of sizes and counts, the journal's
// blocks, the file's map, and the recognition of files and streams.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "database/commandes/CommandeSuppressionArticles.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/fichier/NetDatabaseFormatter.h"
#include "database/tests/OutilsNetXi.h"
#include "foundation/text/Utf.h"
#include "serialisation/fichiers/FichierReseau.h"
#include "testing/VerificationExceptions.h"
#include "transport/chiffrement/EmplacementSecretBase.h"
#include "transport/chiffrement/ExceptionBaseSAVPerimee.h"
#include "transport/constantes/ConstantesSecretBase.h"

namespace vx::tests {
namespace {

// Exercises the database file format on bytes held in memory, and on real files where detection by
// path needs them. EcrireBase and LireBase are the two halves of a round trip: header first, then
// data blocks, then journal commands, an order both must keep because the formatter reads forward.
// Hand-built headers stand for older variants and unreasonable versions, and single bytes are
// altered to provoke each refusal. The last tests use the file map to copy a file whole or in
// part, and the list of formats to turn openings into detection codes.
class TInfosApplicationEssai : public Implements<TObjetInterfacable, IInfosApplicationNetBase> {
public:
    explicit TInfosApplicationEssai(TypeVersion AVersion) : Implements(true), FVersion(AVersion) {}
    TypeVersion GetVersionLogiciel() override { return FVersion; }

private:
    TypeVersion FVersion;
};

// The default version is the one the header and map tests expect to find in the file: 2024 at
// offset 20 and 3 at offset 32.
RefPtr<IInfosApplicationNetBase> Infos(TypeVersion AVersion = {2024, 1, 2, 3}) {
    return RefPtr<IInfosApplicationNetBase>(Creer<TInfosApplicationEssai>(AVersion));
}

RefPtr<TListeBaseFichier> Liste() {
    return RefPtr<TListeBaseFichier>(Creer<TListeBaseFichier>(nullptr));
}

// ABase may be null when a test reads just a header or builds a map. The support is handed over as
// a plain pointer, and each caller keeps it alive for as long as it uses the formatter.
Possede<TNetDatabaseFormatter> Formateur(TBinaryFormatter& ASupport, TNetBase* ABase) {
    auto f = CreerPossede<TNetDatabaseFormatter>(static_cast<IFormatter*>(&ASupport), nullptr);
    f->SetNetBase(ABase);
    return f;
}

// A whole file: header, every item's block, then the journal's blocks.
Octets EcrireBase(TBaseParents& ABase, const std::vector<Octets>& ACommandes = {}) {
    auto support = FormateurVide();
    auto f = Formateur(*support, ABase.Base.get());
    RefPtr<IResultat> r;
    f->EcrireEntete(r, 0, 0.0);
    EXPECT_EQ(r, nullptr);
    f->EcrireNetDonnee(r, ABase.Item());
    EXPECT_EQ(r, nullptr);
    Octets octets = OctetsDe(*support);
    for (const Octets& c : ACommandes) {
        // A journal block: "CMD", its size, the command's bytes.
        auto bloc = FormateurVide();
        bloc->WriteString(u"CMD");
        // The size counts the command's bytes alone, without "CMD" or the size itself. It follows
        // the bytes given, so a command lengthened or cut by a test still gets a block that is
        // consistent from outside.
        bloc->WriteInteger(static_cast<std::int32_t>(c.size()));
        bloc->WriteRaw(c.data(), static_cast<std::uint32_t>(c.size()));
        Octets b = OctetsDe(*bloc);
        octets.insert(octets.end(), b.begin(), b.end());
    }
    return octets;
}

// Reads a whole file into ABase; the results of the data blocks.
std::vector<RefPtr<IResultat>> LireBase(
    TBaseParents& ABase, const Octets& AOctets,
    std::vector<Possede<TCommandeModification>>* ACommandes = nullptr) {
    auto support = FormateurSur(AOctets);
    auto f = Formateur(*support, ABase.Base.get());
    std::vector<RefPtr<IResultat>> resultats;
    RefPtr<IResultat> r;
    f->LireEntete(r, 0);
    TCustomNetDonnee* donnee = nullptr;
    // Blocks must be used up before the journal is tried, as it starts where the last one ends.
    // One result is kept per block: null when it was read normally, a message when it was skipped.
    while (f->DebutNetDonnee()) {
        f->LireNetDonnee(r, donnee);
        resultats.push_back(r);
    }
    while (f->DebutCommande()) {
        TCommandeModification* c = nullptr;
        f->LireCommande(r, c);
        // The command comes back as a raw pointer and is owned from here on, so it is freed at the
        // end of the turn unless the caller asked to collect it.
        Possede<TCommandeModification> commande(c);
        if (ACommandes) ACommandes->push_back(std::move(commande));
    }
    return resultats;
}

// Copies the four bytes instead of casting the pointer, so any offset works whatever its
// alignment. The value is taken in the machine's byte order, and the caller must make sure four
// bytes exist at APosition.
std::int32_t Entier(const Octets& AOctets, std::size_t APosition) {
    std::int32_t v = 0;
    std::memcpy(&v, AOctets.data() + APosition, 4);
    return v;
}

TEST(FichierBase, UnFichierNeufCommenceParSesEntetes) {
    TBaseParents b(nullptr, Infos());
    b.Base->SetIdentifiantBase(u"Lycée Test");
    b.Base->SetFlagsEntete(0x5);
    const Octets o = EcrireBase(b);
    // Offsets checked below: signature and variant at 0 to 3, genre at 8, the count of version
    // numbers at 16, the numbers from 20 to 35, the base header from 36 to 83, the marker from 84
    // to 99, the size of the secret block at 100 and its bytes from 104.
    EXPECT_EQ(o[0], 0);
    EXPECT_EQ(o[1], 0);
    EXPECT_EQ(o[2], 1);
    EXPECT_EQ(o[3], 6);
    EXPECT_EQ(Entier(o, 8), kGenreApplicationIndefini);
    EXPECT_EQ(Entier(o, 16), 4);
    EXPECT_EQ(Entier(o, 20), 2024);
    EXPECT_EQ(Entier(o, 32), 3);
    // Base header at 36: count, flags, identifier in one byte per character.
    EXPECT_EQ(Entier(o, 36), 1);
    EXPECT_EQ(Entier(o, 40), 5);
    // Length byte, then the text: the ten characters of "Lycée Test" take 45 to 54, which puts "é"
    // at 48 and the first padding zero at 55.
    EXPECT_EQ(o[44], 10);
    EXPECT_EQ(o[48], 0xE9);  // "é" in Windows-1252
    EXPECT_EQ(o[55], 0);
    EXPECT_EQ(Octets(o.begin() + 84, o.begin() + 100), MarqueurSecretBase());
    // The secret block has no fixed size, so what follows is found from it: the parameters start
    // at 104 + m. Their block takes 13 bytes here, 4 for the length, 5 for "PARAM" and 4 for a
    // size of zero.
    const std::int32_t m = Entier(o, 100);
    const std::size_t param = 104 + static_cast<std::size_t>(m);
    EXPECT_EQ(Octets(o.begin() + param, o.begin() + param + 13),
              (Octets{5, 0, 0, 0, 'P', 'A', 'R', 'A', 'M', 0, 0, 0, 0}));
    EXPECT_EQ(Octets(o.begin() + param + 13, o.begin() + param + 21),
              (Octets{4, 0, 0, 0, 'D', 'A', 'T', 'A'}));
    // The secret block is where the file layer looks for it.
    TBytesStream flux(o);
    // The position given is the one just after the 16-byte marker, 84 + 16 = 100, where the size
    // of the block stands.
    EXPECT_EQ(TrouverCanary(flux), 100);
}

TEST(FichierBase, CeQuiEstEcritSeRelit) {
    // Same version on both sides: a higher one would give the base a new identifier.
    TBaseParents a(nullptr, Infos({1, 0, 0, 0}));
    a.Base->SetIdentifiantBase(u"Identifiant de base");
    a.Base->SetFlagsEntete(0x2);
    a.Creer(u"un");
    a.Creer(u"deux");
    // Two records were created but just the first journal entry is written, hence two records and
    // one command on reading.
    const Octets o = EcrireBase(a, {a.Item()->Journal[0]});

    TBaseParents b(nullptr, Infos());
    std::vector<Possede<TCommandeModification>> commandes;
    auto resultats = LireBase(b, o, &commandes);
    ASSERT_EQ(resultats.size(), 1u);
    EXPECT_EQ(resultats[0], nullptr);
    EXPECT_EQ(b.Base->GetIdentifiantBase(), u"Identifiant de base");
    EXPECT_EQ(b.Base->GetFlagsEntete(), 0x2u);
    EXPECT_EQ(b.Base->GetVersion(), (TypeVersion{1, 0, 0, 0}));
    EXPECT_EQ(b.Table()->GetNombreArticles(), 2);
    ASSERT_EQ(commandes.size(), 1u);
    EXPECT_NE(commandes[0], nullptr);
}

TEST(FichierBase, UnIdentifiantTropLongEstCoupeA38Caracteres) {
    TBaseParents a(nullptr, Infos({1, 0, 0, 0}));
    // Two different halves show which end is cut: the 38 characters kept are the 25 "a" and the
    // first 13 "b".
    const String long50 = String(25, u'a') + String(25, u'b');
    a.Base->SetIdentifiantBase(long50);
    const Octets o = EcrireBase(a);
    EXPECT_EQ(o[44], 38);
    TBaseParents b(nullptr, Infos());
    LireBase(b, o);
    EXPECT_EQ(b.Base->GetIdentifiantBase(), long50.substr(0, 38));
}

// A header of an older variant: product name, uncounted version, a base
// header of the variant's size.
Octets EnteteAncienne(std::uint8_t AVariante, const std::string& AProduit,
                      std::array<std::uint32_t, 4> AVersion, std::int32_t ANombre = 0) {
    auto f = FormateurVide();
    f->WriteWord(0);
    f->WriteByte(1);
    f->WriteByte(AVariante);
    // A fixed 256-byte field: the length in the first byte, the name after it, zeros to the end.
    // The name can therefore not exceed 255 characters.
    Octets nom(256, 0);
    nom[0] = static_cast<Octet>(AProduit.size());
    std::copy(AProduit.begin(), AProduit.end(), nom.begin() + 1);
    f->WriteRaw(nom.data(), 256);
    for (std::uint32_t n : AVersion) f->WriteCardinal(n);
    f->WriteInteger(ANombre);
    // The base header grows with the variant: 4 bytes for variant 0, which has the count alone, 44
    // with the identifier for variant 1, and 48 for variant 2, which puts four more bytes before
    // the identifier.
    if (AVariante >= 1) {
        Octets id(40, 0);
        id[0] = 2;
        id[1] = 'i';
        id[2] = 'd';
        if (AVariante == 2) f->WriteCardinal(0);
        f->WriteRaw(id.data(), 40);
    }
    f->WriteString(u"PARAM");
    f->WriteInteger(0);
    return OctetsDe(*f);
}

TEST(FichierBase, LesVariantesAnciennesNommentLeurProduit) {
    struct Cas {
        std::uint8_t Variante;
        std::string Nom;
        std::int32_t Produit;
    };
    // These headers hold a name where variant 6 holds a number, so the reader translates it. An
    // unknown name gives 0 and is not an error.
    for (const Cas& c : {Cas{0, "orvanne", 4}, Cas{1, "Klx", 2}, Cas{2, "ClientServeurTest", 6},
                         Cas{2, "autre", 0}}) {
        SCOPED_TRACE(c.Nom);
        auto support = FormateurSur(EnteteAncienne(c.Variante, c.Nom, {2010, 1, 0, 0}));
        auto f = Formateur(*support, nullptr);
        RefPtr<IResultat> r;
        f->LireEntete(r, 0);
        EXPECT_EQ(f->GetProduitLu(), c.Produit);
        // No genre is stored in these variants, so the reader has to supply the undefined one.
        EXPECT_EQ(f->GetGenreLu(), kGenreApplicationIndefini);
        EXPECT_EQ(f->GetVersionLue(), (TypeVersion{2010, 1, 0, 0}));
        EXPECT_FALSE(f->DebutNetDonnee());
    }
}

// A variant-6 header with the given version numbers and nothing after.
Octets EnteteVersion(const std::vector<std::uint32_t>& ANumeros) {
    auto f = FormateurVide();
    f->WriteWord(0);
    f->WriteByte(1);
    f->WriteByte(6);
    f->WriteInteger(4);
    f->WriteInteger(0);
    f->WriteInteger(0);
    // The count follows the vector, which lets a test announce three numbers instead of four.
    f->WriteInteger(static_cast<std::int32_t>(ANumeros.size()));
    for (std::uint32_t n : ANumeros) f->WriteCardinal(n);
    Octets entete(48, 0);
    f->WriteRaw(entete.data(), 48);
    const Octets canary = MarqueurSecretBase();
    f->WriteRaw(canary.data(), 16);
    // An empty secret block: a count of zero at offset 100, with "PARAM" following at 104. The
    // support copy test relies on these two offsets to put a filled block in its place.
    f->WriteBytes({});
    f->WriteString(u"PARAM");
    f->WriteInteger(0);
    return OctetsDe(*f);
}

TEST(FichierBase, SeulesLesVersionsRaisonnablesSontLues) {
    struct Cas {
        std::vector<std::uint32_t> Numeros;
        bool Accepte;
    };
    // The first case sits on the upper limits: 2099, 9 and 39 pass, while 2100, 10 or 40 is
    // refused, and the fourth number is free. Three numbers are refused whatever they are, and
    // 0x80000000 fails whether taken as a huge value or as a negative one.
    const Cas cas[] = {{{2099, 9, 39, 0xFFFFFFFF}, true},
                       {{2100, 0, 0, 0}, false},
                       {{1, 10, 0, 0}, false},
                       {{1, 0, 40, 0}, false},
                       {{2020, 1, 1}, false},
                       {{0x80000000u, 0, 0, 0}, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Numeros[0]);
        auto support = FormateurSur(EnteteVersion(c.Numeros));
        auto f = Formateur(*support, nullptr);
        RefPtr<IResultat> r;
        if (c.Accepte)
            f->LireEntete(r, 0);
        else
            AttendreErreur<EExceptionLectureStream>(
                [&] { f->LireEntete(r, 0); }, u"Erreur lecture Entete version non raisonnable");
    }
}

TEST(FichierBase, LeNombreDeBlocsEtLesBlocsInconnus) {
    TBaseParents a(nullptr, Infos());
    a.Creer(u"un");
    Octets o = EcrireBase(a);
    // Announce 12 blocks instead of 1.
    Octets douze = o;
    // Offset 36 is the low byte of the block count. The single block is read normally, and the
    // error comes when the blocks run out before the twelfth.
    douze[36] = 12;
    TBaseParents b(nullptr, Infos());
    AttendreErreur<EExceptionLectureStream>(
        [&] { LireBase(b, douze); },
        u"Nombre de tables lues inférieur au nombre de tables écrites");

    // A block of an item this base does not have: skipped, counted, reported.
    auto support = FormateurVide();
    // A data block is "DATA", the item's name, its class, a size and that many bytes. The size is
    // what lets a reader step over an item it does not know.
    support->WriteString(u"DATA");
    support->WriteString(u"DISPARUE");
    support->WriteString(u"TNetXiDisparue");
    support->WriteInteger(3);
    support->WriteRaw("abc", 3);
    Octets bloc = OctetsDe(*support);
    Octets deux = o;
    // The file was written without a journal, so the added block directly follows the table's and
    // is read as the second one.
    deux[36] = 2;
    deux.insert(deux.end(), bloc.begin(), bloc.end());
    TBaseParents c(nullptr, Infos());
    auto resultats = LireBase(c, deux);
    ASSERT_EQ(resultats.size(), 2u);
    ASSERT_NE(resultats[1], nullptr);
    EXPECT_EQ(resultats[1]->GetMessage(),
              u"La netdonnee DISPARUE est écrite dans le fichier mais n'est plus connue "
              u"(peut-être normal)");
    EXPECT_EQ(c.Table()->GetNombreArticles(), 1);
}

TEST(FichierBase, UneTailleHorsDuFichierEstRefuseeSansReculer) {
    TBaseParents a(nullptr, Infos());
    Octets o = EcrireBase(a);
    auto support = FormateurVide();
    support->WriteString(u"DATA");
    support->WriteString(u"X");
    support->WriteString(u"Y");
    // The block's own fields take 8 + 5 + 5 + 4 = 22 bytes. Applying -20 would bring the reader
    // back to byte 2 of the same block, and 1000 would take it past the end of the file. Both must
    // be refused before the position moves.
    for (std::int32_t taille : {-20, 1000}) {
        SCOPED_TRACE(taille);
        auto bloc = FormateurVide();
        bloc->WriteString(u"DATA");
        bloc->WriteString(u"X");
        bloc->WriteString(u"Y");
        bloc->WriteInteger(taille);
        Octets b = OctetsDe(*bloc);
        Octets fichier = o;
        fichier[36] = 2;
        fichier.insert(fichier.end(), b.begin(), b.end());
        TBaseParents c(nullptr, Infos());
        AttendreErreur<EExceptionLectureStream>(
            [&] { LireBase(c, fichier); }, u"Différence de taille écrite et lue de la netdonnee X");
    }
}

TEST(FichierBase, UnBlocDeCommandeDoitFaireSaTaille) {
    TBaseParents a(nullptr, Infos());
    a.Creer(u"un");
    const Octets commande = a.Item()->Journal[0];
    // One command has a byte too many and the other lacks its last. The block size matches in both
    // cases, so the error comes from comparing it with what the command really needs.
    Octets plus = commande;
    plus.push_back(0);
    Octets moins(commande.begin(), commande.end() - 1);
    for (const Octets& c : {plus, moins}) {
        TBaseParents b(nullptr, Infos());
        AttendreErreur<EExceptionLectureStream>([&] { LireBase(b, EcrireBase(a, {c})); },
                                                u"LireCommande  : Erreur chargement");
    }
    // The end of the file, or fewer than 4 bytes after a complete block, ends the journal.
    for (std::size_t reste : {0u, 1u, 3u}) {
        Octets fichier = EcrireBase(a, {commande});
        fichier.insert(fichier.end(), reste, 0x43);
        TBaseParents b(nullptr, Infos());
        std::vector<Possede<TCommandeModification>> lues;
        LireBase(b, fichier, &lues);
        EXPECT_EQ(lues.size(), 1u);
    }
}

TEST(FichierBase, LaCarteRegroupeLesCommandesEnUnElement) {
    TBaseParents a(nullptr, Infos());
    a.Creer(u"un");
    a.Creer(u"deux");
    a.Creer(u"trois");
    const Octets o = EcrireBase(a, a.Item()->Journal);
    auto support = FormateurSur(o);
    // The map is built from the bytes alone, so no base is needed.
    auto f = Formateur(*support, nullptr);
    // An arbitrary position, checked again after the call: building the map reads through the file
    // but must give the stream back where it was.
    support->GetFlux()->SetPosition(7);
    std::unique_ptr<TSqueletteNetFichier> s = f->ConstruireSquelette(nullptr);
    EXPECT_EQ(support->GetFlux()->GetPosition(), 7);
    // A genre filter of 0 selects all the elements. The three commands count as one, next to the
    // parameters and the table.
    ASSERT_EQ(s->GetNombreElements(0), 3);
    EXPECT_EQ(s->GetNombreElements(Genres({GES_NetDonnee})), 1);
    EXPECT_EQ(s->FTailleEmpreinte, 0);
    EXPECT_EQ(s->FVersionBase, (TypeVersion{2024, 1, 2, 3}));
    EXPECT_EQ(s->GetElement(0)->FNom, u"PARAMETRES");
    EXPECT_EQ(s->GetElement(0)->FTaille, 13);
    TElementSquelette* donnees = s->GetElement(1);
    EXPECT_EQ(donnees->FNom, u"PARENTS");
    // The elements touch each other: each begins where the one before ends, and the last ends with
    // the file. A gap would mean bytes lost when the file is rewritten from the map.
    EXPECT_EQ(donnees->FDebut, s->GetElement(0)->FDebut + 13);
    TElementSquelette* commandes = s->GetElement(2);
    EXPECT_EQ(commandes->FGenre, GES_Commandes);
    EXPECT_EQ(commandes->FDebut, donnees->FDebut + donnees->FTaille);
    EXPECT_EQ(commandes->FDebut + commandes->FTaille, static_cast<std::int64_t>(o.size()));
}

TEST(FichierBase, LaCarteReecritLeFichierEnEntierOuEnPartie) {
    TBaseParents a(nullptr, Infos());
    a.Creer(u"un");
    const Octets o = EcrireBase(a, {a.Item()->Journal[0]});
    auto support = FormateurSur(o);
    auto f = Formateur(*support, nullptr);
    std::unique_ptr<TSqueletteNetFichier> s = f->ConstruireSquelette(nullptr);

    // The source is read where the map says, then left where it was.
    support->GetFlux()->SetPosition(5);
    auto copie = FormateurVide();
    f->EcrireDepuisSquelette(*s, copie.get(), {}, 0);
    EXPECT_EQ(OctetsDe(*copie), o);
    EXPECT_EQ(support->GetFlux()->GetPosition(), 5);

    // Without the table: its block is gone and the count says so.
    auto sansTable = FormateurVide();
    // Elements are left out by name. The journal stays, since the file shrinks by the table's
    // block alone, and the count at 36 drops from 1 to 0 so that the result can still be read.
    f->EcrireDepuisSquelette(*s, sansTable.get(), {u"PARENTS"}, 0);
    const Octets reduit = OctetsDe(*sansTable);
    EXPECT_EQ(Entier(reduit, 36), 0);
    EXPECT_EQ(reduit.size(), o.size() - static_cast<std::size_t>(s->GetElement(1)->FTaille));
    TBaseParents b(nullptr, Infos());
    LireBase(b, reduit);
    EXPECT_EQ(b.Table()->GetNombreArticles(), 0);

    // Only the data blocks.
    auto donnees = FormateurVide();
    // With a genre filter the output is the bare blocks, without header, parameters or journal, so
    // it is compared with a slice of the source.
    f->EcrireDepuisSquelette(*s, donnees.get(), {}, Genres({GES_NetDonnee}));
    const TElementSquelette* bloc = s->GetElement(1);
    EXPECT_EQ(OctetsDe(*donnees),
              Octets(o.begin() + bloc->FDebut, o.begin() + bloc->FDebut + bloc->FTaille));
}

TEST(DetectionFichier, UneCopieSAVPerimeeDonneMoins5) {
    // A header whose secret block carries a support block.
    Octets o = EnteteVersion({2020, 1, 0, 0});
    auto bloc = FormateurVide();
    bloc->WriteInteger(1);
    bloc->WriteBoolean(true);
    bloc->WriteBytes(Octets{1, 2});
    bloc->WriteBytes(Octets{3, 4});
    const Octets empreinte(32, 0);
    bloc->WriteRaw(empreinte.data(), 32);
    Octets secret = OctetsDe(*bloc);
    secret.resize(1024, 0);
    // Replace the empty block (its count, at 104) by this one.
    Octets fichier(o.begin(), o.begin() + 100);
    const std::int32_t taille = 1024;
    const auto* t = reinterpret_cast<const Octet*>(&taille);
    fichier.insert(fichier.end(), t, t + 4);
    fichier.insert(fichier.end(), secret.begin(), secret.end());
    fichier.insert(fichier.end(), o.begin() + 104, o.end());

    RefPtr<TListeBaseFichier> liste(
        Creer<TListeBaseFichier>(PGestionChiffrementAsym(Creer<TGestionAsymSAVPerimee>())));
    auto support = FormateurSur(fichier);
    TClass classe = nullptr;
    TypeVersion version;
    std::uint8_t produit = 0;
    PGestionSecret gestion;
    EXPECT_EQ(liste->DetecterFlux(GOF_LectureSeule, support.get(), u"", classe, version, produit,
                                  gestion),
              kDetectionSAVPerimee);
    // Without the support context's manager the same file is accepted.
    auto autre = FormateurSur(fichier);
    EXPECT_EQ(Liste()->DetecterFlux(GOF_LectureSeule, autre.get(), u"", classe, version, produit,
                                    gestion),
              kDetectionAcceptee);
}

TEST(DetectionFichier, LesCodesDeDetection) {
    auto liste = Liste();
    TClass classe = nullptr;
    TypeVersion version;
    std::uint8_t produit = 0;
    PGestionSecret secret;
    // The process number in the name keeps two runs at the same time out of each other's files.
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("vx-detection-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    const String absent = Utf8VersUtf16((dossier / "absent.vxb").string());
    EXPECT_EQ(liste->DetecterFichier(GOF_LectureSeule, absent, classe, version, produit, secret),
              kDetectionFichierAbsent);
    // Detection must not create the file it was asked about.
    EXPECT_FALSE(std::filesystem::exists(dossier / "absent.vxb"));

    const auto ecrire = [&](const std::string& ANom, const Octets& AOctets) {
        // The stream is a temporary, closed at the end of this statement, so the bytes are in the
        // file before its path is returned.
        std::ofstream(dossier / ANom, std::ios::binary)
            .write(reinterpret_cast<const char*>(AOctets.data()),
                   static_cast<std::streamsize>(AOctets.size()));
        return Utf8VersUtf16((dossier / ANom).string());
    };
    const String bon = ecrire("bon.vxb", EnteteVersion({2020, 1, 0, 0}));
    EXPECT_EQ(liste->DetecterFichier(GOF_LectureSeule, bon, classe, version, produit, secret),
              kDetectionAcceptee);
    EXPECT_EQ(classe, &TNetDatabaseFormatter::ClasseStatique());
    EXPECT_EQ(version, (TypeVersion{2020, 1, 0, 0}));
    // A first version number of 0 is refused as well. Detection turns the header's refusal into a
    // code instead of letting an exception out.
    const String zero = ecrire("zero.vxb", EnteteVersion({0, 1, 0, 0}));
    EXPECT_EQ(liste->DetecterFichier(GOF_LectureSeule, zero, classe, version, produit, secret),
              kDetectionFormatInconnu);
    {
        // Held exclusively by someone else: cannot be read.
        TFichierReseau exclusif(bon, GOF_LectureEcritureExclusive, false, false, false);
        EXPECT_EQ(liste->DetecterFichier(GOF_LectureSeule, bon, classe, version, produit, secret),
                  kDetectionIllisible);
    }
    std::filesystem::remove_all(dossier);

    // One byte: signature 0, the class is tried and the header fails.
    auto un = FormateurSur(Octets{0});
    EXPECT_EQ(liste->TrouverClasse(un.get(), u""), &TNetDatabaseFormatter::ClasseStatique());
    EXPECT_EQ(
        liste->DetecterFlux(GOF_LectureSeule, un.get(), u"", classe, version, produit, secret),
        kDetectionFormatInconnu);
    // These two bytes match no known signature, so no class is even proposed, unlike the single
    // zero byte above.
    auto autre = FormateurSur(Octets{0x55, 0x01});
    EXPECT_EQ(liste->TrouverClasse(autre.get(), u""), nullptr);
}

}  // namespace
}  // namespace vx::tests
