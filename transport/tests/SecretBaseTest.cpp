// A database's symmetric secret: the secret block, the manager's
// constructors, the cipher provider of a database, re-ciphering of stored
// values, the block in a database file, and the console's forwarding
// asymmetric manager.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "foundation/objects/ClasseFinalisable.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Utf.h"
#include "foundation/time/VXTickCount.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "testing/DossierTemporaire.h"
#include "testing/ReglagesRestaures.h"
#include "transport/chiffrement/ChiffrementVelmont.h"
#include "transport/chiffrement/EmplacementSecretBase.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/chiffrement/GestionChiffrementAsymSecretChiffrementSymetriqueClient.h"
#include "transport/chiffrement/ImplGestionSecretChiffrementSymetriqueBaseProduit.h"
#include "transport/chiffrement/Type_ChiffrementBase.h"
#include "transport/chiffrement/Type_NetChaineChiffree.h"
#include "transport/constantes/ConstantesSecretBase.h"
#include "transport/hachage/Hachage.h"
#include "transport/primitives/ExceptionChiffrement.h"
#include "transport/tests/OutilsChiffrement.h"

namespace vx {
namespace {

using namespace essai;
using TGestion = TGestionSecretChiffrementSymetrique;

// The text expected whenever a cipher is asked for and none is held, whether the secret has no
// block, the provider has no manager or there is no provider.
const String kChiffreurNonAssigne = U8("Chiffreur non assigné");

// A is taken by value and extended, so the caller's bytes stay as they are and calls can be
// nested.
Octets Concat(Octets A, const Octets& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// The raw 8 bytes of the date in memory, which lets a test find in a support block exactly the
// date that was passed.
Octets Date(TDateTime ADate) {
    Octets r(8);
    std::memcpy(r.data(), &ADate, 8);
    return r;
}

// An asymmetric manager of the tests: blocks are plain tags from which it
// finds the ciphers it generated; every call is noted.
class TGestionAsymEssai
    : public Implements<TObjetInterfacable, IGestionChiffrementAsymSecretChiffrementSymetrique> {
public:
    // Off by default, so reading a block renews nothing unless a test allows it.
    bool GenerationAutorisee = false;
    // A limit in seconds, whereas dates count in days; 0 means that keys never become too old.
    std::uint32_t AgeMaxCles = 0;
    // Handed out by DechiffrerBlocClient as the creation date of the keys, from which their age is
    // worked out.
    TDateTime DateGeneration = 0;
    // Decides which block is used for reading: the support block when true and one is present,
    // otherwise the client block.
    bool Employe = false;
    bool NecessiteRechiffrement = false;
    // Makes the next support block fail with an exception, to test what an update leaves behind
    // when it stops halfway.
    bool EchecBlocSAV = false;
    Octets BlocSAVGenere;  // support block given by generation

    // Tests compare these counts before and after a call to learn which path was taken, for
    // instance that a cache avoided a reading.
    int Generations = 0, LecturesClient = 0, LecturesSAV = 0, ChiffrementsClient = 0,
        ChiffrementsSAV = 0;
    // The support block handed over with the last client block, empty when it was withheld.
    Octets DernierSAVPourClient;
    std::int32_t DerniereVersion = -1;
    TypeEmpreinteSha256 DerniereEmpreinteSecret;
    // Stands in for real deciphering: a block's bytes lead to the ciphers it was made for. Blocks
    // derived from a known one are entered too, so any of them reads back as the very same cipher
    // objects.
    std::map<Octets, TypeTableauChiffreurs> ParBloc;
    TypeTableauChiffreurs DerniersGeneres;

    void ParametresGeneration(bool& AGenerationAutorisee, std::uint32_t& AAgeMaxCles) override {
        AGenerationAutorisee = GenerationAutorisee;
        AAgeMaxCles = AgeMaxCles;
    }
    // Makes two fresh ciphers and a client tag that differs at each generation, then enters the
    // tag in ParBloc so that it can be read later.
    void GenererSecretChiffrementSymetrique(const TypeTableauTailleCles& ATailleCles,
                                            std::int32_t ATailleIV,
                                            TypeStrategieCertificatChiffrement,
                                            TypeEmpreinteSha1& AEmpreinteCertificat,
                                            TypeTableauChiffreurs& AChiffreurs, Octets& ABlocClient,
                                            Octets& ABlocSAV) override {
        EXPECT_EQ(ATailleCles, kTaillesClesBase);
        EXPECT_EQ(ATailleIV, 16);
        ++Generations;
        // The order matters: index 0 becomes the cipher of normal values and index 1 that of
        // sensitive ones.
        AChiffreurs = {
            CreerChiffreurAES(OctetsAleatoires(ATailleCles[0]), OctetsAleatoires(ATailleIV)),
            CreerChiffreurAES(OctetsAleatoires(ATailleCles[1]), OctetsAleatoires(ATailleIV))};
        // The second generation gives "CLIENT" followed by the byte 2, so two secrets of one test
        // never share a client block as long as there are fewer than 256.
        ABlocClient = Concat(Ascii("CLIENT"), Octets{static_cast<Octet>(Generations)});
        ABlocSAV = BlocSAVGenere;
        // C1 marks a certificate digest given by generation, C2 one given by reading and C3 one
        // given by re-ciphering, so a test can tell where the manager's digest came from.
        AEmpreinteCertificat.Valeur.fill(0xC1);
        ParBloc[ABlocClient] = AChiffreurs;
        // An empty support block means there is none, so it is not entered as a key.
        if (!ABlocSAV.empty()) ParBloc[ABlocSAV] = AChiffreurs;
        DerniersGeneres = AChiffreurs;
    }
    void DechiffrerBlocClient(std::int32_t AVersion, const TypeEmpreinteSha256& AEmpreinteSecret,
                              const Octets& ABlocClient, const TypeTableauTailleCles&, std::int32_t,
                              TypeEmpreinteSha1& AEmpreinteCertificatLu,
                              TDateTime& ADateGenerationCles,
                              TypeTableauChiffreurs& AChiffreurs) override {
        ++LecturesClient;
        DerniereVersion = AVersion;
        DerniereEmpreinteSecret = AEmpreinteSecret;
        // at() throws for bytes that were never entered, so a block damaged on its way cannot pass
        // for a readable one.
        AChiffreurs = ParBloc.at(ABlocClient);
        AEmpreinteCertificatLu.Valeur.fill(0xC2);
        ADateGenerationCles = DateGeneration;
    }
    void DechiffrerBlocSAV(std::int32_t, const Octets& ABlocSAV, const TypeTableauTailleCles&,
                           std::int32_t, TypeTableauChiffreurs& AChiffreurs) override {
        ++LecturesSAV;
        AChiffreurs = ParBloc.at(ABlocSAV);
    }
    Octets ChiffrerBlocSAVDureeLimitee(const Octets& ABlocClient, const TypeTableauTailleCles&,
                                       std::int32_t, TDateTime ADateFinValidite) override {
        // Thrown before the count and the map are touched, as if the server had not been reached.
        if (EchecBlocSAV) throw Exception(u"serveur injoignable");
        ++ChiffrementsSAV;
        // The result spells out its inputs: "SAV", the 8 date bytes, then the client block. A test
        // can thus check the date and also which client block was used.
        Octets sav = Concat(Concat(Ascii("SAV"), Date(ADateFinValidite)), ABlocClient);
        if (ParBloc.count(ABlocClient)) ParBloc[sav] = ParBloc[ABlocClient];
        return sav;
    }
    // The three letters put in front show that the block was ciphered again and under which
    // strategy: "RES" when the resource certificate is forced, "CFG" for any other.
    Octets ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie,
                              const Octets& ABlocClient, const Octets& ABlocSAV,
                              const TypeTableauTailleCles&, std::int32_t,
                              TypeEmpreinteSha1& AEmpreinteCertificat) override {
        ++ChiffrementsClient;
        DernierSAVPourClient = ABlocSAV;
        Octets client =
            Concat(Ascii(AStrategie == SCC_ForcerCertificatRessource ? "RES" : "CFG"), ABlocClient);
        // The new block opens the same ciphers, as the secret itself does not change when its
        // envelope does.
        if (ParBloc.count(ABlocClient)) ParBloc[client] = ParBloc[ABlocClient];
        AEmpreinteCertificat.Valeur.fill(0xC3);
        return client;
    }
    bool StrategieNecessiteRechiffrement(const TypeEmpreinteSha1&,
                                         TypeStrategieCertificatChiffrement) override {
        return NecessiteRechiffrement;
    }
    bool EstDansUnContexteEmploye() override { return Employe; }
};

using PAsymEssai = RefPtr<TGestionAsymEssai>;

class SecretBase : public tests::TestReglagesRestaures {
protected:
    // The body runs before FAsym is released, so what is finalised for the thread can still use
    // the manager.
    ~SecretBase() override { TClasseFinalisable::FinaliserTout(cfFinalisationThread); }
    // Regler gets both a writer and a reader of the option, not just the new value, so that the
    // old value can be taken before it is replaced.
    void VerifierALaLecture(bool AVerifier) {
        Regler([](bool v) { OptionsLibrairies().netbase.VerifierDechiffrementALaLecture = v; },
               [] { return OptionsLibrairies().netbase.VerifierDechiffrementALaLecture; },
               AVerifier);
    }
    // A new manager for each test, so counts and known blocks start empty.
    PAsymEssai FAsym = Creer<TGestionAsymEssai>();
};

// The parts of a secret block.
struct TypeBlocLu {
    std::int32_t Version = 0;
    bool SAVPresent = false;
    Octets Client, SAV, Empreinte, Bourrage;
    // Offset of the digest, and so the length of the part that the digest covers.
    std::size_t TailleAvantEmpreinte = 0;
};

// Splits a block in the order it is written: version on 4 bytes, a presence byte, the client block
// and the support block each after a 4-byte size, a 32-byte digest, then padding to the end. With
// a client tag of 7 bytes and no support block the digest starts at 4 + 1 + 4 + 7 + 4 = 20 and the
// padding takes 1024 - 52 = 972 bytes.
TypeBlocLu Decomposer(const Octets& ABloc) {
    TypeBlocLu r;
    std::size_t p = 0;
    auto Entier = [&] {
        std::int32_t v;
        (void)ABloc.at(p + 3);  // within the block
        // Copied rather than read through a pointer, because the presence byte leaves the sizes
        // that follow it unaligned.
        std::memcpy(&v, ABloc.data() + p, 4);
        p += 4;
        return v;
    };
    auto Octs = [&](std::size_t n) {
        Octets o(ABloc.begin() + static_cast<std::ptrdiff_t>(p),
                 ABloc.begin() + static_cast<std::ptrdiff_t>(p + n));
        p += n;
        return o;
    };
    r.Version = Entier();
    r.SAVPresent = ABloc.at(p++) != 0;
    // The size is read first, which moves p past it, and the bytes are then taken from the new
    // position.
    r.Client = Octs(static_cast<std::size_t>(Entier()));
    r.SAV = Octs(static_cast<std::size_t>(Entier()));
    r.TailleAvantEmpreinte = p;
    r.Empreinte = Octs(32);
    r.Bourrage = Octs(ABloc.size() - p);
    return r;
}

// --- The secret block ------------------------------------------------------------

TEST_F(SecretBase, LeBlocFaitToujours1024OctetsEtPorteSonEmpreinte) {
    // One manager goes through all 27 combinations. The re-cipherings put more and more letters in
    // front of its client tag, so the fixed size is checked against contents that grow.
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    for (TDateTime d : {0.0, 1.0, 46000.5}) {
        for (auto s :
             {SCC_CertificatConfigure, SCC_ForcerCertificatRessource, SCC_CertificatActuel}) {
            for (std::uint32_t options : {0u, kSecretBourrageNul, kSecretBlocSAVPourClient}) {
                const Octets bloc = g->SecretEnOctets(d, s, options);
                ASSERT_EQ(bloc.size(), 1024u);
                const TypeBlocLu lu = Decomposer(bloc);
                EXPECT_EQ(lu.Version, 1);
                // The digest covers what comes before it, sizes included, but neither itself nor
                // the padding. The manager reports the digest of the block it has just written.
                const Octets debut(bloc.begin(), bloc.begin() + static_cast<std::ptrdiff_t>(
                                                                    lu.TailleAvantEmpreinte));
                const auto sha = Hachage::SHA256DeOctets(debut);
                EXPECT_EQ(lu.Empreinte, Octets(sha.begin(), sha.end()));
                EXPECT_EQ(g->Empreinte().Valeur, sha);
                if (options & kSecretBourrageNul) {
                    // With this option the padding is all zeros, otherwise it is random.
                    EXPECT_EQ(lu.Bourrage, Octets(lu.Bourrage.size(), 0));
                }
            }
        }
    }
}

// With date 0 and the current certificate neither inner block changes, so the padding is the one
// part that can make two outputs differ.
TEST_F(SecretBase, DeuxFoisLeMemeBlocAvecLeBourrageNul) {
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const Octets a = g->SecretEnOctets(0, SCC_CertificatActuel, kSecretBourrageNul);
    EXPECT_EQ(g->SecretEnOctets(0, SCC_CertificatActuel, kSecretBourrageNul), a);
    // Random padding, kept once made.
    const Octets b = g->SecretEnOctets(0, SCC_CertificatActuel, 0);
    EXPECT_NE(Decomposer(b).Bourrage, Decomposer(a).Bourrage);
    // The random padding is made once and then kept by the manager, so writing the same secret
    // again gives the same bytes.
    EXPECT_EQ(g->SecretEnOctets(0, SCC_CertificatActuel, 0), b);
}

// A table of what a new block contains. Date 0 keeps the support block as it is, 1.0 withdraws it
// and a later date renews it; the strategy and the employee context decide whether the client
// block is ciphered again.
TEST_F(SecretBase, BlocClientEtBlocSAVSelonLaDateEtLaStrategie) {
    const TDateTime fin = 46000.5;
    struct Cas {
        const char* Nom;
        bool SAVAvant;  // the manager holds a support block
        bool Employe;
        TDateTime Date;
        TypeStrategieCertificatChiffrement Strategie;
        // Not the same as having support bytes: with date 1.0 the presence byte is 0, yet a new
        // block made for that date is still written.
        bool SAVPresent;
        bool ClientRechiffre;
        const char* SAV;  // "aucun", "ancien", "nouveau"
    };
    // With SCC_CertificatActuel the client block is left alone. In the employee context it is also
    // left alone when a support block exists, unless the resource certificate is forced, as the
    // last case shows.
    const Cas cas[] = {
        {"date 0 sans SAV", false, false, 0, SCC_CertificatConfigure, false, true, "aucun"},
        {"date 0 garde le SAV", true, false, 0, SCC_CertificatConfigure, true, true, "ancien"},
        {"date 1.0 retire le SAV", true, false, 1.0, SCC_CertificatConfigure, false, true,
         "nouveau"},
        {"nouvelle date", false, false, fin, SCC_ForcerCertificatRessource, true, true, "nouveau"},
        {"certificat actuel", true, false, 0, SCC_CertificatActuel, true, false, "ancien"},
        {"employe avec SAV", true, true, fin, SCC_CertificatConfigure, true, false, "nouveau"},
        {"employe sans SAV", false, true, 1.0, SCC_CertificatConfigure, false, true, "nouveau"},
        {"employe, ressource forcee", true, true, 0, SCC_ForcerCertificatRessource, true, true,
         "ancien"},
    };
    for (const Cas& c : cas) {
        // Set before the manager is created, since generation is what hands it the first support
        // block.
        FAsym->BlocSAVGenere = c.SAVAvant ? Ascii("SAV-INITIAL") : Octets();
        FAsym->Employe = c.Employe;
        const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
        Octets clientAvant, savAvant, bourrage;
        TypeEmpreinteSha1 certificat;
        g->Elements(clientAvant, savAvant, bourrage, certificat);
        // FAsym is shared by the whole table, so a difference is compared, not a total.
        const int chiffrementsAvant = FAsym->ChiffrementsClient;
        const TypeBlocLu lu = Decomposer(g->SecretEnOctets(c.Date, c.Strategie, 0));
        EXPECT_EQ(lu.SAVPresent, c.SAVPresent) << c.Nom;
        EXPECT_EQ(FAsym->ChiffrementsClient - chiffrementsAvant, c.ClientRechiffre ? 1 : 0)
            << c.Nom;
        // In the first case the block goes from "CLIENT" and its number to the same bytes with
        // "CFG" in front.
        const Octets clientAttendu =
            c.ClientRechiffre
                ? Concat(Ascii(c.Strategie == SCC_ForcerCertificatRessource ? "RES" : "CFG"),
                         clientAvant)
                : clientAvant;
        EXPECT_EQ(lu.Client, clientAttendu) << c.Nom;
        const std::string sav = c.SAV;
        // A new support block is expected to contain lu.Client, the client block as written. The
        // client block therefore has to be ciphered again first and the support block made from
        // the result.
        const Octets savAttendu = sav == "aucun" ? Octets()
                                  : sav == "ancien"
                                      ? savAvant
                                      : Concat(Concat(Ascii("SAV"), Date(c.Date)), lu.Client);
        EXPECT_EQ(lu.SAV, savAttendu) << c.Nom;
        // The manager now describes that block.
        Octets client, savApres;
        // Writing a block also updates the manager, so a later call starts from these parts and
        // not from the earlier ones.
        g->Elements(client, savApres, bourrage, certificat);
        EXPECT_EQ(client, lu.Client) << c.Nom;
        EXPECT_EQ(savApres, lu.SAV) << c.Nom;
    }
}

// Holding a support block is not enough for it to be passed along with the client block: the
// option must ask for it at each call.
TEST_F(SecretBase, LeBlocSAVNeVaAuClientQueSurDemande) {
    FAsym->BlocSAVGenere = Ascii("SAV-INITIAL");
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    g->SecretEnOctets(0, SCC_CertificatConfigure, 0);
    EXPECT_TRUE(FAsym->DernierSAVPourClient.empty());
    g->SecretEnOctets(0, SCC_CertificatConfigure, kSecretBlocSAVPourClient);
    // Date 0 kept the first support block, which is therefore the one handed over.
    EXPECT_EQ(FAsym->DernierSAVPourClient, Ascii("SAV-INITIAL"));
}

// Version 1 is the one known here. The number is overwritten in the first 4 bytes without
// correcting the digest, and the error must still be the one about the version.
TEST_F(SecretBase, UneVersionInconnueEstRefusee) {
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    for (std::int32_t version : {2, 0, -1}) {
        Octets bloc = g->SecretEnOctets(0, SCC_CertificatActuel, 0);
        std::memcpy(bloc.data(), &version, 4);
        AttendreErreur(
            [&] { TGestion::CreateDepuisBloc(FAsym, bloc, kRenouvellementJamais, nullptr); },
            U8("La version du secret de chiffrement (" + std::to_string(version) +
               ") est inconnue"));
    }
}

// --- Constructors ------------------------------------------------------------------

TEST_F(SecretBase, CleIntegreePuisRechiffrement) {
    // A database from before the secret block has its values ciphered with the built-in key. The
    // manager keeps that key as the stored cipher and generates a new pair to put in force, until
    // every value has been ciphered again.
    const Octets clair = Ascii("Une valeur d'une ancienne base");
    const Octets ancien =
        CreerChiffreurAES(CleBaseIntegree(), VecteurBaseIntegre())->Chiffrer(clair);
    const auto g = TGestion::CreateAvecCleIntegree(FAsym);
    EXPECT_EQ(FAsym->Generations, 1);
    ASSERT_TRUE(g->ChiffreurStocke(kGenreNormal));
    // The built-in key covers normal values alone, so there is no stored cipher for sensitive
    // ones.
    EXPECT_FALSE(g->ChiffreurStocke(kGenreSensible));
    EXPECT_EQ(g->ChiffreurStocke(kGenreNormal)->Dechiffrer(ancien), clair);
    EXPECT_EQ(g->ChiffreurEnVigueur(kGenreNormal), FAsym->DerniersGeneres[0]);
    EXPECT_EQ(g->ChiffreurEnVigueur(kGenreSensible), FAsym->DerniersGeneres[1]);
    // A kind outside the two known ones gives no cipher and raises nothing.
    EXPECT_FALSE(g->ChiffreurEnVigueur(2));
    // True as long as stored ciphers differ from those in force, which tells the caller to convert
    // the values.
    EXPECT_TRUE(g->RechiffrementNecessaire());

    const RefPtr<TChiffreurBase> base = Creer<TChiffreurBase>(PGestionSecret(g));
    EXPECT_TRUE(base->RechiffrementNecessaire());
    // Level 0 reads with the stored cipher, so old values stay readable during the change.
    EXPECT_EQ(base->DechiffrerBloc(ancien, kNiveauStocke, kGenreNormal), clair);
    // Ends the change. It belongs after the last old value has been converted, because from here
    // on level 0 no longer reads with the built-in key.
    g->OublierChiffreursStockes();
    EXPECT_FALSE(g->RechiffrementNecessaire());
    // The provider holds the manager and not a copy of its state, so it follows the change at
    // once.
    EXPECT_FALSE(base->RechiffrementNecessaire());
    // Without stored ciphers, level 0 reads with the cipher in force.
    const Octets nouveau = base->ChiffrerBloc(clair, kGenreNormal);
    EXPECT_EQ(FAsym->DerniersGeneres[0]->Dechiffrer(nouveau), clair);
    EXPECT_EQ(base->DechiffrerBloc(nouveau, kNiveauStocke, kGenreNormal), clair);
}

// An older database may carry its own key, itself ciphered. Once opened, the key goes through MD5
// to give the 16 bytes of an AES key, while the vector is used as it is.
TEST_F(SecretBase, CleChiffreeParLeChiffrementPropre) {
    const Octets cle = Ascii("cle de la base"), vecteur = Octets(16, 0x5A);
    const auto md5 = Hachage::MD5DeOctets(cle);
    const Octets clair = Ascii("valeur");
    const Octets ancien =
        CreerChiffreurAES(Octets(md5.begin(), md5.end()), vecteur)->Chiffrer(clair);
    // Both are passed in their ciphered form; the constructor deciphers them before it derives the
    // stored cipher.
    const auto g = TGestion::CreateAvecCleChiffree(FAsym, ChiffrementVelmont::ChiffrerOctets(cle),
                                                   ChiffrementVelmont::ChiffrerOctets(vecteur));
    EXPECT_EQ(g->ChiffreurStocke(kGenreNormal)->Dechiffrer(ancien), clair);
    EXPECT_TRUE(g->RechiffrementNecessaire());
    // Seven bytes that the cipher did not produce must give a clear error instead of a wrong key.
    AttendreErreur([&] { TGestion::CreateAvecCleChiffree(FAsym, Octets(7, 1), Octets(7, 1)); },
                   U8("Erreur de déchiffrement."));
}

// These two constructors have to generate a secret, which they cannot do without the asymmetric
// manager, so a null one is refused at once.
TEST_F(SecretBase, SansGestionnaireAsymetriqueRienNeSeGenere) {
    const String message = U8("Gestionnaire de chiffrement asymétrique non assigné");
    AttendreErreur([&] { TGestion::CreateNouveau(nullptr, SCC_CertificatConfigure); }, message);
    AttendreErreur([&] { TGestion::CreateAvecCleIntegree(nullptr); }, message);
}

// A block written by one manager and read by another gives the same ciphers, the same digest and,
// written again, the same bytes.
TEST_F(SecretBase, RelectureDUnBloc) {
    const auto a = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const Octets bloc = a->SecretEnOctets(0, SCC_CertificatActuel, 0);
    const auto b = TGestion::CreateDepuisBloc(FAsym, bloc, kRenouvellementJamais, nullptr);
    EXPECT_EQ(FAsym->LecturesClient, 1);
    EXPECT_EQ(FAsym->DerniereVersion, 1);
    // The digest goes along with the client block, so the asymmetric side knows which secret it is
    // asked to open.
    EXPECT_EQ(FAsym->DerniereEmpreinteSecret, a->Empreinte());
    EXPECT_EQ(b->Empreinte(), a->Empreinte());
    for (int genre : {kGenreNormal, kGenreSensible}) {
        // Without renewal the ciphers read serve both as stored ones and as those in force, and so
        // nothing needs converting.
        EXPECT_EQ(b->ChiffreurStocke(genre), FAsym->DerniersGeneres[genre]);
        EXPECT_EQ(b->ChiffreurEnVigueur(genre), FAsym->DerniersGeneres[genre]);
    }
    EXPECT_FALSE(b->RechiffrementNecessaire());
    Octets client, sav, bourrage, clientA, savA, bourrageA;
    TypeEmpreinteSha1 certificat, certificatA;
    b->Elements(client, sav, bourrage, certificat);
    a->Elements(clientA, savA, bourrageA, certificatA);
    EXPECT_EQ(client, clientA);
    // The padding is taken over from the block read, otherwise the last check could not find
    // identical bytes.
    EXPECT_EQ(bourrage, bourrageA);
    // The certificate digest is the one thing that differs: it comes from this reading and not
    // from the manager that wrote the block.
    EXPECT_EQ(certificat.Valeur[0], 0xC2);  // as the asymmetric manager read it
    // The same block again gives the same bytes.
    EXPECT_EQ(b->SecretEnOctets(0, SCC_CertificatActuel, 0), bloc);
}

// A manager already in memory can serve as a cache. When its digest equals the block's, its
// ciphers are taken over and the asymmetric manager is not called.
TEST_F(SecretBase, UnCacheDeMemeEmpreinteEviteLeDechiffrement) {
    const auto a = TGestion::CreateAvecCleIntegree(FAsym);
    const Octets bloc = a->SecretEnOctets(0, SCC_CertificatActuel, 0);
    const auto b = TGestion::CreateDepuisBloc(FAsym, bloc, kRenouvellementJamais, a.get());
    EXPECT_EQ(FAsym->LecturesClient, 0);
    EXPECT_EQ(b->ChiffreurStocke(kGenreNormal), a->ChiffreurStocke(kGenreNormal));
    EXPECT_EQ(b->ChiffreurEnVigueur(kGenreSensible), a->ChiffreurEnVigueur(kGenreSensible));
    // Comes from the cache: the source still had the built-in key as its stored cipher. Read from
    // the block alone, the stored ciphers and those in force would be the same.
    EXPECT_TRUE(b->RechiffrementNecessaire());
    // Another digest: the cache is not used.
    const auto autre = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    // Writing its block gives this manager a digest of its own, so the comparison fails on a real
    // value.
    autre->SecretEnOctets(0, SCC_CertificatActuel, 0);
    TGestion::CreateDepuisBloc(FAsym, bloc, kRenouvellementJamais, autre.get());
    EXPECT_EQ(FAsym->LecturesClient, 1);
}

// The same block can be opened by two roads. The employee context uses the support block and
// leaves the client block unread; elsewhere it is the reverse.
TEST_F(SecretBase, LeBlocSAVSertDansLeContexteEmploye) {
    FAsym->BlocSAVGenere = Ascii("SAV-INITIAL");
    const auto a = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const Octets bloc = a->SecretEnOctets(0, SCC_CertificatActuel, 0);
    FAsym->Employe = true;
    TGestion::CreateDepuisBloc(FAsym, bloc, kRenouvellementJamais, nullptr);
    EXPECT_EQ(FAsym->LecturesSAV, 1);
    EXPECT_EQ(FAsym->LecturesClient, 0);
    FAsym->Employe = false;
    TGestion::CreateDepuisBloc(FAsym, bloc, kRenouvellementJamais, nullptr);
    EXPECT_EQ(FAsym->LecturesClient, 1);
}

// Reading can replace the keys by new ones. It takes a mode that asks for it and the asymmetric
// manager's permission, and in the age mode also keys older than the limit.
TEST_F(SecretBase, RenouvellementALaLecture) {
    const auto a = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const Octets bloc = a->SecretEnOctets(0, SCC_CertificatActuel, 0);
    struct Cas {
        bool Autorisee;
        std::uint32_t AgeMax;
        double AgeJours;  // of the keys
        int Mode;
        bool Renouvele;
    };
    // The limit of 3600 seconds is one hour. Keys of 2 days, or 172800 seconds, are too old, while
    // 0.01 day is 864 seconds and passes. A limit of 0 lets even 1000 days pass, and without
    // permission no mode renews.
    for (const Cas& c : {Cas{true, 0, 0, kRenouvellementToujours, true},
                         Cas{false, 0, 0, kRenouvellementToujours, false},
                         Cas{true, 3600, 2, kRenouvellementClesTropAgees, true},
                         Cas{true, 3600, 0.01, kRenouvellementClesTropAgees, false},
                         Cas{true, 0, 1000, kRenouvellementClesTropAgees, false},
                         Cas{true, 3600, 2, kRenouvellementJamais, false},
                         Cas{false, 3600, 2, kRenouvellementClesTropAgees, false}}) {
        FAsym->GenerationAutorisee = c.Autorisee;
        FAsym->AgeMaxCles = c.AgeMax;
        // Dates count in days, so the age is simply subtracted from the present time.
        FAsym->DateGeneration =
            VXTickCount::HeureSystemeVersDateTime(VXTickCount::HeureSystemeMs(), false) -
            c.AgeJours;
        const int avant = FAsym->Generations;
        const auto g = TGestion::CreateDepuisBloc(FAsym, bloc, c.Mode, nullptr);
        EXPECT_EQ(FAsym->Generations - avant, c.Renouvele ? 1 : 0) << c.Mode << " " << c.AgeJours;
        // After a renewal the block's ciphers and the new ones differ, so the values need
        // converting; otherwise they do not.
        EXPECT_EQ(g->RechiffrementNecessaire(), c.Renouvele) << c.Mode << " " << c.AgeJours;
        // Renewed or not, the stored ciphers are those of the block, since the values in the
        // database were written with them.
        EXPECT_EQ(g->ChiffreurStocke(kGenreNormal), a->ChiffreurEnVigueur(kGenreNormal));
    }
}

// A manager without a block can be created, but it holds no cipher. The error comes at the first
// use, with one text for both levels and for both directions.
TEST_F(SecretBase, SansBlocNiCacheIlNYAPasDeChiffreur) {
    const auto g = TGestion::CreateDepuisBloc(FAsym, {}, kRenouvellementJamais, nullptr);
    const RefPtr<TChiffreurBase> base = Creer<TChiffreurBase>(PGestionSecret(g));
    // Nothing is stored, so there is nothing to convert either.
    EXPECT_FALSE(base->RechiffrementNecessaire());
    for (int niveau : {kNiveauStocke, kNiveauEnVigueur})
        AttendreErreur([&] { base->DechiffrerBloc(Octets(16, 1), niveau, kGenreNormal); },
                       kChiffreurNonAssigne);
    AttendreErreur([&] { base->ChiffrerBloc(Octets(16, 1), kGenreSensible); },
                   kChiffreurNonAssigne);
    // Nor without any manager.
    const RefPtr<TChiffreurBase> vide = Creer<TChiffreurBase>();
    EXPECT_FALSE(vide->RechiffrementNecessaire());
    AttendreErreur([&] { vide->DechiffrerBloc(Octets(16, 1), kNiveauStocke, kGenreNormal); },
                   kChiffreurNonAssigne);
}

// --- The provider of a database ----------------------------------------------------

TEST_F(SecretBase, LeChiffreurDeBaseDonneLesChiffreursParNiveau) {
    // The built-in key gives different ciphers at the two levels, so a mix-up between them would
    // show.
    const auto g = TGestion::CreateAvecCleIntegree(FAsym);
    const RefPtr<TChiffreurBase> base = Creer<TChiffreurBase>(PGestionSecret(g));
    const PFournisseurChiffreurs f(base.get());
    // The argument selects the level: true for the stored cipher, false for the one in force.
    EXPECT_EQ(f->ChiffreurNormal(true), g->ChiffreurStocke(kGenreNormal));
    EXPECT_EQ(f->ChiffreurNormal(false), g->ChiffreurEnVigueur(kGenreNormal));
    // No replacement is offered when the stored level has no sensitive cipher; the caller gets
    // null.
    EXPECT_EQ(f->ChiffreurSensible(true), nullptr);
    EXPECT_EQ(f->ChiffreurSensible(false), g->ChiffreurEnVigueur(kGenreSensible));
    // An unknown level or kind also gives null.
    EXPECT_EQ(base->ChiffreurSelonNiveau(2, kGenreNormal), nullptr);
    EXPECT_EQ(base->ChiffreurSelonNiveau(kNiveauEnVigueur, 2), nullptr);
    // Level 1 never falls back to the stored ciphers: the key in force
    // refuses the padding, or (about once in 256 random keys) finds it
    // valid and gives other bytes, never the clear text.
    const Octets ancien = g->ChiffreurStocke(kGenreNormal)->Chiffrer(Ascii("x"));
    try {
        // Both outcomes are accepted, a throw or other bytes, because expecting the throw alone
        // would fail now and then by chance.
        EXPECT_NE(base->DechiffrerBloc(ancien, kNiveauEnVigueur, kGenreNormal), Ascii("x"));
    } catch (const EExceptionChiffrement&) {
    }
    EXPECT_EQ(base->GestionSecret(), PGestionSecret(g));
    base->AffecterGestionSecret(nullptr);
    // f is the same object seen through its interface, so taking the manager away leaves it
    // without ciphers at once.
    EXPECT_EQ(f->ChiffreurNormal(false), nullptr);
}

// What happens to a stored value when it is read, first while old and new keys exist side by side,
// then once the old one has been forgotten.
TEST_F(SecretBase, RechiffrementDesValeursLues) {
    const auto g = TGestion::CreateAvecCleIntegree(FAsym);
    const RefPtr<TChiffreurBase> base = Creer<TChiffreurBase>(PGestionSecret(g));
    const PChiffreur stocke = g->ChiffreurStocke(kGenreNormal),
                     normal = g->ChiffreurEnVigueur(kGenreNormal),
                     sensible = g->ChiffreurEnVigueur(kGenreSensible);
    // C ciphers a text with one given cipher and D opens it with another, so each check names the
    // exact key that the result must fit.
    auto C = [](const char16_t* t, const PChiffreur& c) {
        return TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(t, c.get());
    };
    auto D = [](const Octets& v, const PChiffreur& c) {
        return TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(v, c.get());
    };

    // While the secret changes.
    const Octets ancien = C(u"Dupont", stocke);
    // A normal value goes from the stored cipher to the normal one in force.
    EXPECT_EQ(D(RechiffrerChaineChiffree(ancien, base.get()).FValeurChiffree, normal), u"Dupont");
    // The last argument says whether the value is already sensitive. With false it is opened as a
    // normal value and closed with the sensitive cipher.
    EXPECT_EQ(D(RechiffrerValeur(ancien, base.get(), false).FValeurChiffree, sensible), u"Dupont");
    // An empty value stays empty and is not turned into ciphered bytes.
    EXPECT_TRUE(RechiffrerChaineChiffree({}, base.get()).FValeurChiffree.empty());

    // Once done: normal values keep their bytes, sensitive ones come from
    // normal ones or stay as they are.
    g->OublierChiffreursStockes();
    const Octets courant = C(u"Martin", normal), deja = C(u"Secret", sensible);
    // When no change is under way the bytes are kept, so reading and saving a database does not
    // alter its normal values.
    EXPECT_EQ(RechiffrerChaineChiffree(courant, base.get()).FValeurChiffree, courant);
    EXPECT_EQ(RechiffrerValeur(deja, base.get(), true).FValeurChiffree, deja);
    // Even without a change of secret this value has to be converted, since its kind changes from
    // normal to sensitive.
    EXPECT_EQ(D(RechiffrerValeur(courant, base.get(), false).FValeurChiffree, sensible), u"Martin");
    // The two copies need no provider, as they keep the bytes whatever key they were made with.
    EXPECT_EQ(CopierValeurChiffree(courant).FValeurChiffree, courant);
    EXPECT_EQ(CopierValeurChiffreeSensible(deja).FValeurChiffree, deja);
    // Without a provider the value cannot be judged, so the call fails instead of returning it as
    // it is.
    AttendreErreur([&] { RechiffrerChaineChiffree(courant, nullptr); }, kChiffreurNonAssigne);
}

// The stored forms hold bytes alone. The kind under which the file kept them must be given when
// they are turned into values in memory.
TEST_F(SecretBase, FormesStockeesDesTextesChiffres) {
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const RefPtr<TChiffreurBase> base = Creer<TChiffreurBase>(PGestionSecret(g));
    const PChiffreur normal = g->ChiffreurEnVigueur(kGenreNormal),
                     sensible = g->ChiffreurEnVigueur(kGenreSensible);
    const TypeNetChaineChiffree n{
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"Nom", normal.get())};
    const TypeNetChaineChiffreeSensible s{
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"Nom", sensible.get())};
    EXPECT_EQ(n.EnChaineChiffree(base.get()).FValeurChiffree, n.FValeurChiffree);
    // Stored as sensitive and wanted as sensitive, so the bytes pass unchanged.
    EXPECT_EQ(s.EnChaineChiffreeSensible(base.get(), SD_Sensible).FValeurChiffree,
              s.FValeurChiffree);
    // A value the file held as normal data becomes sensitive.
    const TypeNetChaineChiffreeSensible ancienne{n.FValeurChiffree};
    // The type says sensitive but SD_Normale tells that the bytes were made with the normal
    // cipher. They are therefore opened with that one and ciphered again with the sensitive one.
    const TypeChaineChiffreeSensible lue =
        ancienne.EnChaineChiffreeSensible(base.get(), SD_Normale);
    EXPECT_EQ(
        TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(lue.FValeurChiffree, sensible.get()),
        u"Nom");
    // The way back to the stored form copies the bytes, so a value just converted is saved under
    // its new cipher.
    EXPECT_EQ(TypeNetChaineChiffreeSensible::DepuisChaineChiffree(lue).FValeurChiffree,
              lue.FValeurChiffree);
    EXPECT_EQ(
        TypeNetChaineChiffree::DepuisChaineChiffree(n.EnChaineChiffree(base.get())).FValeurChiffree,
        n.FValeurChiffree);
}

// The option chooses between passing a value along as it is and first proving that it can be read.
TEST_F(SecretBase, VerificationALaLectureSelonLOption) {
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const RefPtr<TChiffreurBase> base = Creer<TChiffreurBase>(PGestionSecret(g));
    // Not a whole number of cipher blocks: no key can read it.
    const Octets illisible(31, 0x42);
    VerifierALaLecture(false);
    // With the option off nothing is deciphered, so an unreadable value comes back byte for byte
    // and raises no error here.
    EXPECT_EQ(RechiffrerChaineChiffree(illisible, base.get()).FValeurChiffree, illisible);
    EXPECT_EQ(RechiffrerValeur(illisible, base.get(), true).FValeurChiffree, illisible);
    VerifierALaLecture(true);
    // With it on, both functions decipher the value and let the cipher's exception through.
    EXPECT_THROW(RechiffrerChaineChiffree(illisible, base.get()), EExceptionChiffrement);
    EXPECT_THROW(RechiffrerValeur(illisible, base.get(), true), EExceptionChiffrement);
    const Octets bon =
        TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(u"ok", g->ChiffreurEnVigueur(0).get());
    // The check only reads: a good value keeps its bytes and is not ciphered again.
    EXPECT_EQ(RechiffrerChaineChiffree(bon, base.get()).FValeurChiffree, bon);
}

// --- The block in a database file ----------------------------------------------------

// A database file: header of the given variant, the 48-byte base header
// (its identifier may hold anything), the marker and the block when the
// variant has them, then the rest.
Octets FichierBase(std::uint8_t AVariante, const Octets& AIdentifiant, const Octets& ABloc,
                   const Octets& ASuite, const Octets& AMarqueur = MarqueurSecretBase()) {
    Octets f = {0x55, 0x01, 0x01, AVariante};
    // Four integers of 4 bytes, low byte first. The last one equals the number of 4-byte entries
    // that the next loop adds.
    for (std::int32_t v : {4, 13, 0, 4}) f = Concat(f, Octets{static_cast<Octet>(v), 0, 0, 0});
    // 2024 is 7E8 in hexadecimal, so the entries start with E8 07 and stand for 2024 to 2027.
    for (int i = 0; i < 4; ++i) f = Concat(f, Octets{static_cast<Octet>(2024 + i), 7, 0, 0});
    Octets entete(48, 0);
    // The identifier starts at offset 8 of the 48 bytes, which leaves room for at most 40.
    std::copy(AIdentifiant.begin(), AIdentifiant.end(), entete.begin() + 8);
    f = Concat(f, entete);
    // Variant 6 is the one that carries a marker and a block; for any other the arguments are
    // ignored and the data follows directly.
    if (AVariante == 6) {
        f = Concat(f, AMarqueur);
        const auto n = static_cast<std::uint32_t>(ABloc.size());
        // The two low bytes are enough for the sizes used here: 1024 gives 00 04 00 00.
        f = Concat(f, Octets{static_cast<Octet>(n), static_cast<Octet>(n >> 8), 0, 0});
        f = Concat(f, ABloc);
    }
    return Concat(f, ASuite);
}

// The 84 bytes are 4 + 16 + 16 + 48 and the marker takes 16 more. This is the place of the 4-byte
// size, so the block's own bytes start at 104.
constexpr std::size_t kPositionBloc = 84 + 16;  // after the marker, with 4 version numbers

// Data that holds the marker followed by a plausible block count.
Octets DonneesPiegees() {
    // The size reads 1024 and 1100 bytes follow, so a plain search for the marker would accept
    // this place as a real block.
    return Concat(Concat(Ascii("PARAM blob:"), MarqueurSecretBase()),
                  Concat(Octets{0, 4, 0, 0}, Octets(1100, 0xEE)));
}

// The block must be found by walking through the header and not by searching for the marker.
// Anything that does not fit the structure gives -1 and no exception.
TEST_F(SecretBase, LeBlocEstTrouveParLaStructureDuFichier) {
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const Octets bloc = g->SecretEnOctets(0, SCC_CertificatActuel, 0);
    struct Cas {
        const char* Nom;
        Octets Fichier;
        std::int64_t Position;
    };
    const Octets marqueur = MarqueurSecretBase();
    // In the second case the marker also stands in the identifier, from offset 45. A search would
    // answer 61, while the structure leads to 100.
    const Cas cas[] = {
        {"variante 6", FichierBase(6, Ascii("BASE"), bloc, DonneesPiegees()), kPositionBloc},
        {"marqueur dans l'identifiant", FichierBase(6, Concat(Octets{16}, marqueur), bloc, {}),
         kPositionBloc},
        {"variante 5 avec le marqueur dans les donnees", FichierBase(5, {}, {}, DonneesPiegees()),
         -1},
        {"autre marqueur", FichierBase(6, {}, bloc, DonneesPiegees(), Octets(16, 0x11)), -1},
        {"bloc coupe",
         [&] {
             Octets f = FichierBase(6, {}, bloc, {});
             // One byte short: the size announces 1024 and 1023 remain, so the block does not
             // count as present.
             f.resize(f.size() - 1);
             return f;
         }(),
         -1},
        {"entete coupe", Octets{0x55, 0x01, 0x01, 0x06, 4, 0}, -1},
        {"vide", {}, -1},
    };
    for (const Cas& c : cas) {
        TBytesStream flux(c.Fichier);
        // An odd starting place shows two things: the search works from the start of the stream
        // whatever the position is, and it puts that position back afterwards.
        flux.SetPosition(3);
        EXPECT_EQ(TrouverCanary(flux), c.Position) << c.Nom;
        EXPECT_EQ(flux.GetPosition(), 3) << c.Nom;
    }
}

// Copies a database while exchanging its secret block. Everything before and after must be the
// same bytes, including the data that looks like a second block.
TEST_F(SecretBase, LaCopieRemplaceExactementLeBloc) {
    const auto ancien = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const Octets fichier = FichierBase(
        6, Ascii("BASE"), ancien->SecretEnOctets(0, SCC_CertificatActuel, 0), DonneesPiegees());
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    // The destination already holds 5000 bytes and the file has 2259, so the size check below also
    // proves that the old end was cut off.
    TBytesStream source(fichier), destination(Octets(5000, 0x99));
    source.SetPosition(17);
    g->CopierFluxAvecNouveauSecret(source, destination, SCC_CertificatActuel, 0);
    EXPECT_EQ(source.GetPosition(), 17);
    const Octets& copie = destination.GetContenu();
    ASSERT_EQ(copie.size(), fichier.size());
    // The replaced part is the 4-byte size and the 1024 bytes of the block, from 100 up to 1128.
    const auto debut = static_cast<std::ptrdiff_t>(kPositionBloc), fin = debut + 1028;
    EXPECT_TRUE(std::equal(copie.begin(), copie.begin() + debut, fichier.begin()));
    EXPECT_TRUE(std::equal(copie.begin() + fin, copie.end(), fichier.begin() + fin));
    EXPECT_EQ(Octets(copie.begin() + debut, copie.begin() + debut + 4), (Octets{0, 4, 0, 0}));
    const Octets nouveau(copie.begin() + debut + 4, copie.begin() + fin);
    const TypeEmpreinteSha256 empreinte = g->Empreinte();
    // The digest belongs to g, so the block in the copy is the new secret and not the one from the
    // source.
    EXPECT_EQ(Decomposer(nouveau).Empreinte,
              Octets(empreinte.Valeur.begin(), empreinte.Valeur.end()));

    // Without a block to replace, the copy is refused before anything is written, and the
    // destination keeps its ten bytes.
    TBytesStream sansMarqueur(FichierBase(5, {}, {}, DonneesPiegees())), intacte(Octets(10, 7));
    AttendreErreur(
        [&] { g->CopierFluxAvecNouveauSecret(sansMarqueur, intacte, SCC_CertificatActuel, 0); },
        U8("Canary chiffrement introuvable"));
    EXPECT_EQ(intacte.GetContenu(), Octets(10, 7));
}

// The update in place first reads the block in the file, then writes a new one only if there is a
// reason: a support date, or a certificate that the strategy no longer accepts.
TEST_F(SecretBase, MiseAJourDansLeFlux) {
    const auto ancien = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const Octets fichier = FichierBase(
        6, Ascii("BASE"), ancien->SecretEnOctets(0, SCC_CertificatActuel, 0), DonneesPiegees());
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);

    // Nothing asks for a new block.
    TBytesStream flux(fichier);
    flux.SetPosition(40);
    // Date 0 and an accepted certificate give no reason to write, so the answer is false.
    EXPECT_FALSE(g->MettreAJourSecretDansFlux(flux, SCC_CertificatConfigure, 0, false));
    EXPECT_EQ(flux.GetContenu(), fichier);
    EXPECT_EQ(flux.GetPosition(), 40);
    // The block was read: the manager now holds the file's secret.
    EXPECT_EQ(g->Empreinte(), ancien->Empreinte());

    // A support date asks for one: only the block's bytes change.
    EXPECT_TRUE(g->MettreAJourSecretDansFlux(flux, SCC_CertificatActuel, 46000.5, false));
    EXPECT_EQ(flux.GetPosition(), 40);
    const Octets& apres = flux.GetContenu();
    ASSERT_EQ(apres.size(), fichier.size());
    // The size field is skipped this time: the length stays 1024, so only the 1024 bytes after it
    // may differ.
    const auto debut = static_cast<std::ptrdiff_t>(kPositionBloc) + 4, fin = debut + 1024;
    EXPECT_TRUE(std::equal(apres.begin(), apres.begin() + debut, fichier.begin()));
    EXPECT_TRUE(std::equal(apres.begin() + fin, apres.end(), fichier.begin() + fin));
    EXPECT_TRUE(Decomposer(Octets(apres.begin() + debut, apres.begin() + fin)).SAVPresent);

    // The second reason on its own, with no date, on a stream that still has the old block.
    FAsym->NecessiteRechiffrement = true;
    TBytesStream flux2(fichier);
    EXPECT_TRUE(g->MettreAJourSecretDansFlux(flux2, SCC_CertificatConfigure, 0, false));
    EXPECT_NE(flux2.GetContenu(), fichier);
}

// The last argument says whether a missing block is tolerated. With true the call answers false,
// although a date and the certificate both ask for a new block; with false it throws.
TEST_F(SecretBase, MiseAJourSansMarqueur) {
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    FAsym->NecessiteRechiffrement = true;
    const Octets fichier = FichierBase(5, {}, {}, DonneesPiegees());
    TBytesStream flux(fichier);
    EXPECT_FALSE(g->MettreAJourSecretDansFlux(flux, SCC_CertificatConfigure, 46000.5, true));
    EXPECT_EQ(flux.GetContenu(), fichier);
    AttendreErreur(
        [&] { g->MettreAJourSecretDansFlux(flux, SCC_CertificatConfigure, 46000.5, false); },
        U8("Canary chiffrement introuvable"));
    // The failed call must leave the stream as it was too.
    EXPECT_EQ(flux.GetContenu(), fichier);
}

// A new block has 1024 bytes and cannot replace one of another size in place without moving what
// follows, so the update refuses. The copy can do it.
TEST_F(SecretBase, UnBlocDUneAutreTailleNEstPasRemplaceSurPlace) {
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    Octets court = g->SecretEnOctets(0, SCC_CertificatActuel, 0);
    // Only padding is cut off; the inner blocks and the digest remain, so the block can still be
    // read and the size is the sole obstacle.
    court.resize(1000);
    const Octets fichier = FichierBase(6, {}, court, Ascii("suite"));
    TBytesStream flux(fichier);
    AttendreErreur(
        [&] { g->MettreAJourSecretDansFlux(flux, SCC_CertificatActuel, 46000.5, false); },
        U8("Incohérence entre les tailles de bloc de chiffrement"));
    EXPECT_EQ(flux.GetContenu(), fichier);
    // The copy skips the old block by its own size.
    TBytesStream source(fichier), copie;
    g->CopierFluxAvecNouveauSecret(source, copie, SCC_CertificatActuel, 0);
    // The new block is 1024 - 1000 = 24 bytes longer, and the rest keeps its length.
    EXPECT_EQ(copie.GetSize(), static_cast<std::int64_t>(fichier.size()) + 24);
    const Octets& c = copie.GetContenu();
    // The data after the block has moved by those 24 bytes but is complete.
    EXPECT_EQ(Octets(c.end() - 5, c.end()), Ascii("suite"));
}

// The update of a file goes through a copy that takes the file's place once it is complete. A
// failure on the way must leave the old file whole.
TEST_F(SecretBase, MiseAJourDUnFichierParUneCopie) {
    tests::TDossierTemporaire dossier;
    const auto ancien = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);
    const Octets fichier = FichierBase(
        6, Ascii("BASE"), ancien->SecretEnOctets(0, SCC_CertificatActuel, 0), DonneesPiegees());
    const auto chemin = dossier / "base.dat";
    {
        // The braces close the stream, so the bytes are on disk before the file is read again.
        std::ofstream f(chemin, std::ios::binary);
        f.write(reinterpret_cast<const char*>(fichier.data()),
                static_cast<std::streamsize>(fichier.size()));
    }
    auto Lire = [&] {
        std::ifstream f(chemin, std::ios::binary);
        return Octets(std::istreambuf_iterator<char>(f), {});
    };
    // Counts the entries of the folder, to notice a working copy that was left behind.
    auto NombreFichiers = [&] {
        return std::distance(std::filesystem::directory_iterator(dossier.Chemin()), {});
    };
    const String nom = U8(chemin.string());
    const auto g = TGestion::CreateNouveau(FAsym, SCC_CertificatConfigure);

    // No reason to write, so the file is not touched.
    EXPECT_FALSE(g->MettreAJourSecretDansFichier(nom, SCC_CertificatConfigure, 0, false));
    EXPECT_EQ(Lire(), fichier);

    // A failure while the copy is made leaves the file and no copy.
    FAsym->EchecBlocSAV = true;
    AttendreErreur(
        [&] { g->MettreAJourSecretDansFichier(nom, SCC_CertificatConfigure, 46000.5, false); },
        u"serveur injoignable");
    EXPECT_EQ(Lire(), fichier);
    // One entry: the unfinished copy has been removed.
    EXPECT_EQ(NombreFichiers(), 1);

    FAsym->EchecBlocSAV = false;
    // The rewritten database keeps its rights: readable by its owner only.
    std::filesystem::permissions(
        chemin, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The same update that has just failed now succeeds, so the failure left nothing that blocks a
    // second try.
    EXPECT_TRUE(g->MettreAJourSecretDansFichier(nom, SCC_CertificatActuel, 46000.5, false));
    EXPECT_EQ(std::filesystem::status(chemin).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const Octets apres = Lire();
    ASSERT_EQ(apres.size(), fichier.size());
    const auto debut = static_cast<std::ptrdiff_t>(kPositionBloc) + 4, fin = debut + 1024;
    // As in a stream, only the 1024 bytes of the block differ.
    EXPECT_TRUE(std::equal(apres.begin(), apres.begin() + debut, fichier.begin()));
    EXPECT_TRUE(std::equal(apres.begin() + fin, apres.end(), fichier.begin() + fin));
    EXPECT_TRUE(Decomposer(Octets(apres.begin() + debut, apres.begin() + fin)).SAVPresent);
    // After a success too there is one file, the copy having become the database.
    EXPECT_EQ(NombreFichiers(), 1);

    const auto sansMarqueur = dossier / "ancienne.dat";
    {
        const Octets v5 = FichierBase(5, {}, {}, DonneesPiegees());
        std::ofstream f(sansMarqueur, std::ios::binary);
        f.write(reinterpret_cast<const char*>(v5.data()), static_cast<std::streamsize>(v5.size()));
    }
    // Tolerating a missing block works for files as for streams: an older variant gives false.
    EXPECT_FALSE(g->MettreAJourSecretDansFichier(U8(sansMarqueur.string()), SCC_CertificatActuel,
                                                 46000.5, true));
}

// --- The console's asymmetric manager -----------------------------------------------

class TServiceEssai
    : public Implements<TObjetInterfacable, IServiceChiffrementAsymSecretChiffrementSymetrique> {
public:
    // Each method adds its name, so one comparison at the end checks which calls arrived, how
    // often and in what order.
    std::string Appels;
    // The test compares these very objects, so the ciphers must pass through the forwarding
    // manager without being rebuilt.
    TypeTableauChiffreurs Chiffreurs = {CreerChiffreurAES(Octets(16, 1), Octets(16, 2)),
                                        CreerChiffreurAES(Octets(32, 3), Octets(16, 4))};

    // The expectations on the arguments check that each one arrives in its own place, and the
    // fixed results show that all three outputs travel back.
    void DechiffrerBlocClient(std::int32_t AVersion, const TypeEmpreinteSha256& AEmpreinteSecret,
                              const Octets& AContenuChiffre,
                              const TypeTableauTailleCles& ATailleCles, std::int32_t ATailleIV,
                              TypeEmpreinteSha1& ALu, TDateTime& ADate,
                              TypeTableauChiffreurs& AChiffreurs) override {
        Appels += "DechiffrerBlocClient ";
        EXPECT_EQ(AVersion, 1);
        EXPECT_EQ(AEmpreinteSecret.Valeur[0], 0xAB);
        EXPECT_EQ(AContenuChiffre, Ascii("client"));
        EXPECT_EQ(ATailleCles, kTaillesClesBase);
        EXPECT_EQ(ATailleIV, 16);
        ALu.Valeur.fill(0x11);
        ADate = 45000.25;
        AChiffreurs = Chiffreurs;
    }
    Octets ChiffrerBlocSAVDureeLimitee(const Octets& AClient, const TypeTableauTailleCles&,
                                       std::int32_t, TDateTime ADate) override {
        Appels += "ChiffrerBlocSAVDureeLimitee ";
        // Client bytes and date are joined, so the result alone proves that both arrived.
        return Concat(AClient, Date(ADate));
    }
    // The service takes no support block here, unlike the manager's method of the same name, so
    // the forwarding side has to leave that argument out.
    Octets ChiffrerBlocClient(TypeStrategieCertificatChiffrement AStrategie, const Octets& AClient,
                              const TypeTableauTailleCles&, std::int32_t,
                              TypeEmpreinteSha1& AEmpreinte) override {
        Appels += "ChiffrerBlocClient ";
        EXPECT_EQ(AStrategie, SCC_ForcerCertificatRessource);
        // The digest goes both ways: the service must see the caller's value, 22, and the caller
        // must then see 33.
        EXPECT_EQ(AEmpreinte.Valeur[0], 0x22);
        AEmpreinte.Valeur.fill(0x33);
        return Concat(AClient, Ascii("!"));
    }
    Octets GenererSecretChiffrementSymetrique(const TypeTableauTailleCles&, std::int32_t,
                                              TypeStrategieCertificatChiffrement,
                                              TypeEmpreinteSha1& AEmpreinte,
                                              TypeTableauChiffreurs& AChiffreurs, Octets& AClient,
                                              Octets& ASAV) override {
        Appels += "GenererSecretChiffrementSymetrique ";
        AEmpreinte.Valeur.fill(0x44);
        AChiffreurs = Chiffreurs;
        AClient = Ascii("nouveau client");
        ASAV = Ascii("nouveau sav");
        // The useful results are in the output arguments, and the test looks for this text
        // nowhere.
        return Ascii("ignore");
    }
    bool StrategieNecessiteRechiffrement(const TypeEmpreinteSha1& AEmpreinte,
                                         TypeStrategieCertificatChiffrement AStrategie) override {
        Appels += "StrategieNecessiteRechiffrement ";
        // True for one pair of arguments alone, so the answer shows that both were passed on.
        return AEmpreinte.Valeur[0] == 0x55 && AStrategie == SCC_CertificatActuel;
    }
    bool EstDansUnContexteEmploye() override {
        Appels += "EstDansUnContexteEmploye ";
        return true;
    }
    void DechiffrerBlocSAV(std::int32_t, const Octets& AContenu, const TypeTableauTailleCles&,
                           std::int32_t, TypeTableauChiffreurs& AChiffreurs) override {
        Appels += "DechiffrerBlocSAV ";
        EXPECT_EQ(AContenu, Ascii("sav"));
        AChiffreurs = Chiffreurs;
    }
};

class TConnexionEssai : public Implements<TObjetInterfacable, IConnexionServiceChiffrementAsym> {
public:
    RefPtr<TServiceEssai> Service = Creer<TServiceEssai>();
    std::int32_t Instance = -1;
    bool Absent = false;
    // Keeps the instance number it was asked for and can pretend that the server offers no
    // service.
    PServiceChiffrementAsym ServiceChiffrementAsym(std::int32_t AInstance) override {
        Instance = AInstance;
        return Absent ? nullptr : PServiceChiffrementAsym(Service);
    }
};

// The console has no keys of its own: its manager passes the calls to a service on the server,
// found through the connection and an instance number. The one question it answers itself is
// whether it may generate keys, and that answer is no.
TEST_F(SecretBase, LaConsoleTransmetAuServeur) {
    const RefPtr<TConnexionEssai> connexion = Creer<TConnexionEssai>();
    const PGestionChiffrementAsym g =
        Creer<TGestionChiffrementAsymSecretChiffrementSymetriqueClient>(
            RefPtr<IConnexionServiceChiffrementAsym>(connexion), 7);
    // Both variables start with values other than those expected, so the call must really have set
    // them.
    bool autorisee = true;
    std::uint32_t age = 9;
    g->ParametresGeneration(autorisee, age);
    EXPECT_FALSE(autorisee);
    EXPECT_EQ(age, 0u);
    EXPECT_EQ(connexion->Service->Appels, "");  // answered here

    TypeEmpreinteSha1 empreinte;
    TypeTableauChiffreurs chiffreurs;
    Octets client, sav;
    g->GenererSecretChiffrementSymetrique(kTaillesClesBase, 16, SCC_CertificatConfigure, empreinte,
                                          chiffreurs, client, sav);
    // The number given to the constructor is the one used to ask for the service.
    EXPECT_EQ(connexion->Instance, 7);
    EXPECT_EQ(empreinte.Valeur[0], 0x44);
    EXPECT_EQ(chiffreurs, connexion->Service->Chiffreurs);
    EXPECT_EQ(client, Ascii("nouveau client"));
    EXPECT_EQ(sav, Ascii("nouveau sav"));

    TypeEmpreinteSha256 secret;
    secret.Valeur.fill(0xAB);
    TDateTime date = 0;
    // Emptied so that the next comparison cannot succeed on the result of the previous call.
    chiffreurs = {};
    g->DechiffrerBlocClient(1, secret, Ascii("client"), kTaillesClesBase, 16, empreinte, date,
                            chiffreurs);
    EXPECT_EQ(empreinte.Valeur[0], 0x11);
    EXPECT_EQ(date, 45000.25);
    EXPECT_EQ(chiffreurs, connexion->Service->Chiffreurs);
    chiffreurs = {};
    g->DechiffrerBlocSAV(1, Ascii("sav"), kTaillesClesBase, 16, chiffreurs);
    EXPECT_EQ(chiffreurs, connexion->Service->Chiffreurs);
    EXPECT_EQ(g->ChiffrerBlocSAVDureeLimitee(Ascii("c"), kTaillesClesBase, 16, 2.5),
              Concat(Ascii("c"), Date(2.5)));
    empreinte.Valeur.fill(0x22);
    // The support block "sav" is given here but does not reach the service, whose result is built
    // from "c" alone.
    EXPECT_EQ(g->ChiffrerBlocClient(SCC_ForcerCertificatRessource, Ascii("c"), Ascii("sav"),
                                    kTaillesClesBase, 16, empreinte),
              Ascii("c!"));
    EXPECT_EQ(empreinte.Valeur[0], 0x33);
    empreinte.Valeur.fill(0x55);
    EXPECT_TRUE(g->StrategieNecessiteRechiffrement(empreinte, SCC_CertificatActuel));
    EXPECT_FALSE(g->StrategieNecessiteRechiffrement(empreinte, SCC_CertificatConfigure));
    EXPECT_TRUE(g->EstDansUnContexteEmploye());
    // The two questions about the strategy both appear, so their answers are not kept from one
    // call to the next. ParametresGeneration has no entry, as it never leaves the console.
    EXPECT_EQ(connexion->Service->Appels,
              "GenererSecretChiffrementSymetrique DechiffrerBlocClient DechiffrerBlocSAV "
              "ChiffrerBlocSAVDureeLimitee "
              "ChiffrerBlocClient StrategieNecessiteRechiffrement StrategieNecessiteRechiffrement "
              "EstDansUnContexteEmploye ");

    connexion->Absent = true;
    // The connection is asked again at each call, so a service that disappears later is noticed
    // and reported by a clear error instead of a null pointer.
    AttendreErreur([&] { g->EstDansUnContexteEmploye(); },
                   U8("Le service de chiffrement du serveur est indisponible"));
    // A manager of the console reads a block but never renews it.
    connexion->Absent = false;
    const std::string avant = connexion->Service->Appels;
    // Even the mode that renews in every case generates nothing, because the manager denies
    // permission. With no block and no cache either, the service is not called and no cipher is in
    // force.
    const auto secretBase = TGestion::CreateDepuisBloc(g, {}, kRenouvellementToujours, nullptr);
    EXPECT_EQ(connexion->Service->Appels, avant);
    EXPECT_FALSE(secretBase->ChiffreurEnVigueur(kGenreNormal));
}

}  // namespace
}  // namespace vx
