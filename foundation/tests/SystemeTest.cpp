/*
 * Checks the system helpers: the record of platform restrictions, the description of the running
 * system, variant and WMI access, disk and volume queries, process memory, and code addresses
 * written as text. Pure conversions go through tables of cases, and WMI calls go through two small
 * fakes that record their arguments. The other tests build a real situation (a folder, a child
 * process, a loaded function) and compare the helper's answer with what the kernel or the loader
 * says. The restrictions record is shared by the whole process, so the test that replaces it puts
 * the former one back.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/systeme/AdresseCode.h"
#include "foundation/systeme/DisqueVolumeInformations.h"
#include "foundation/systeme/InfoOS.h"
#include "foundation/systeme/Memoire.h"
#include "foundation/systeme/RestrictionsApiWindows.h"
#include "foundation/systeme/Variant.h"
#include "foundation/systeme/Wmi.h"
#include "foundation/text/Utf.h"
#include "platform/erreurs/CodesErreur.h"
#include "platform/systeme/Disques.h"
#include "testing/AutreUtilisateur.h"
#include "testing/DossierTemporaire.h"
#include "testing/TubesBruts.h"

namespace vx {
namespace {

TEST(RestrictionsApiWindows, AucuneRestrictionIci) {
    using R = TypeRestrictionsApiWindows;
    const R& r = RestrictionsApiWindows();
    EXPECT_TRUE(r.Definies);
    EXPECT_EQ(&r, &RestrictionsApiWindows()) << "one process-wide record";
    // Pointers to members let one loop check all the flags listed; a flag missing from this list
    // is not checked. A failure prints the index in the list.
    const bool R::*drapeaux[] = {
        &R::UrlEscapeAnsi,
        &R::SansPreferencesLinguistiquesSysteme,
        &R::SansPreferencesLinguistiquesUtilisateur,
        &R::SansPreferencesLinguistiquesProcessus,
        &R::UtiliserVersionsTLSDuSysteme,
        &R::WinhttpSansSupportTls1_3,
        &R::ParamProxyWinhttpSelonPlateforme,
        &R::SansThemeZoneNCFenetres,
        &R::SansSupportITaskBarList234,
        &R::SansSupportHttpApi,
        &R::SansSupportSni,
        &R::SansSupportDragImageList,
        &R::ServicesSansConsole,
        &R::TactilePartiel,
        &R::BitmapScalerNonSupporte,
        &R::SpellCheckerFactoryNonRecense,
        &R::SpellCheckerFactoryErreurCOM,
        &R::SansSupportPseudoHandlesBCrypt,
        &R::SansBCryptHash,
        &R::SansSupportCngOuverturePfx,
        &R::SansSupportPropEtenduesOuverturePfx,
        &R::SansSupportCertificatEcc,
        &R::SansSupportCertificatClientHttp,
        &R::PeutCorrigerVersionWindows,
        &R::SansGDIPlus,
        &R::OuvertureFichierAvecWineBrowser,
    };
    for (std::size_t i = 0; i < std::size(drapeaux); ++i)
        EXPECT_FALSE(r.*drapeaux[i]) << "flag " << i;
    EXPECT_TRUE(r.InformationsComplementairesUserAgent.empty());
}

// A run that must behave as on a poorer platform replaces the record; the
// readers see the new flags through the same record, which stays computed,
// and the former one can be put back.
TEST(RestrictionsApiWindows, UnEnregistrementDonneRemplaceLeCommun) {
    // A copy, not a reference: the record is replaced in place, so a reference would show the new
    // values and nothing could be restored.
    const TypeRestrictionsApiWindows avant = RestrictionsApiWindows();
    const TypeRestrictionsApiWindows* adresse = &RestrictionsApiWindows();
    TypeRestrictionsApiWindows autre;
    autre.UtiliserVersionsTLSDuSysteme = true;
    autre.InformationsComplementairesUserAgent = u"Emulation";
    // The given record is not marked as computed, yet the shared one reads Definies as true
    // afterwards: the replacement sets the mark itself.
    ASSERT_FALSE(autre.Definies);
    DefinirRestrictionsApiWindows(autre);
    const TypeRestrictionsApiWindows& r = RestrictionsApiWindows();
    EXPECT_EQ(&r, adresse);
    EXPECT_TRUE(r.Definies);
    EXPECT_TRUE(r.UtiliserVersionsTLSDuSysteme);
    EXPECT_FALSE(r.SansSupportSni);
    EXPECT_EQ(Utf16VersUtf8(r.InformationsComplementairesUserAgent), "Emulation");
    // Later tests in the same process read this record, so the former values must come back.
    DefinirRestrictionsApiWindows(avant);
    EXPECT_FALSE(RestrictionsApiWindows().UtiliserVersionsTLSDuSysteme);
    EXPECT_TRUE(RestrictionsApiWindows().InformationsComplementairesUserAgent.empty());
}

TEST(InfoOS, RempliDepuisLeNoyau) {
    struct Cas {
        plateforme::IdentiteNoyau Noyau;
        std::string Distribution;
        const char* Version;
        const char* Architecture;
    };
    const Cas cas[] = {
        {{"Linux", "6.1.0-28-amd64", "x86_64"},
         "Debian GNU/Linux 12 (bookworm)",
         "6.1.0",
         "PROCESSOR_ARCHITECTURE_AMD64"},
        {{"Linux", "5.15.167.4-microsoft-standard-WSL2", "aarch64"}, "", "5.15.167", "0000000C"},
        {{"Linux", "6.8", "i686"}, "", "6.8.0", "PROCESSOR_ARCHITECTURE_INTEL"},
        {{"Linux", "4.19.0+", "ia64"}, "", "4.19.0", "PROCESSOR_ARCHITECTURE_IA64"},
        {{"Linux", "6.6.1-v7+", "armv7l"}, "", "6.6.1", "00000005"},
        {{"Linux", "rc", "riscv64"}, "", "0.0.0", "0000FFFF"},
    };
    for (const Cas& c : cas) {
        const TypeInfoOS i = InfoOSDepuis(c.Noyau, c.Distribution, u"");
        EXPECT_EQ(Utf16VersUtf8(i.Version), c.Version) << c.Noyau.Version;
        EXPECT_EQ(Utf16VersUtf8(i.ProcesseurArchitecture), c.Architecture) << c.Noyau.Machine;
        EXPECT_EQ(Utf16VersUtf8(i.ServicePack), c.Distribution);
        EXPECT_EQ(i.ProductType, u"Linux");
    }
    // The distribution text is cut at 128 characters: 200 go in, 128 come out.
    const TypeInfoOS long_ = InfoOSDepuis({"Linux", "6.1.0", "x86_64"}, std::string(200, 'x'), u"");
    EXPECT_EQ(long_.ServicePack.size(), 128u);
}

TEST(InfoOS, EnChaine) {
    // With the last field empty, its key and the semicolon before it are left out altogether;
    // filling it below adds both.
    TypeInfoOS i{u"6.1.0", u"Debian", u"Linux", u"PROCESSOR_ARCHITECTURE_AMD64", u""};
    EXPECT_EQ(i.EnChaine(),
              u"Version=6.1.0;ServicePack=Debian;Type=Linux;ArchitectureProcesseur=PROCESSOR_"
              u"ARCHITECTURE_AMD64");
    i.InformationsComplementaires = u"EMULATION";
    EXPECT_EQ(i.EnChaine(),
              u"Version=6.1.0;ServicePack=Debian;Type=Linux;ArchitectureProcesseur=PROCESSOR_"
              u"ARCHITECTURE_AMD64;"
              u"RestrictionsApiWindows=EMULATION");
    // The running system's description carries no restriction text.
    EXPECT_EQ(TexteInfoOS().find(u";RestrictionsApiWindows="), String::npos);
    EXPECT_EQ(TexteInfoOS(), InfoOS().EnChaine());
    EXPECT_EQ(InfoOS().ProductType, u"Linux");
}

TEST(Variant, EnTexte) {
    struct Cas {
        TVariant Valeur;
        const char* Texte;
    };
    // True is written -1, as in COM automation, and the decimal sign follows the regional
    // settings. The 64-bit cases lie outside the 32-bit range, so a narrowing on the way would
    // show.
    const Cas cas[] = {
        {TVariant{}, ""},
        {TVariant{true}, "-1"},
        {TVariant{false}, "0"},
        {TVariant{std::int32_t{-12}}, "-12"},
        {TVariant{std::int64_t{-5000000000}}, "-5000000000"},
        {TVariant{std::uint32_t{4000000000u}}, "4000000000"},
        {TVariant{std::uint64_t{18446744073709551615u}}, "18446744073709551615"},
        {TVariant{1.5}, "1,5"},  // the French settings of the tests
        {TVariant{String(u"texte tel quel")}, "texte tel quel"},
    };
    for (const Cas& c : cas) {
        // The text starts non-empty so that the first case, an empty variant, proves that the
        // result is really overwritten with "".
        String t = u"avant";
        EXPECT_EQ(VariantEnTexte(c.Valeur, t), S_OK) << c.Texte;
        EXPECT_EQ(Utf16VersUtf8(t), c.Texte);
    }
    String t = u"avant";
    // Null is not the same as empty: it is refused, and the caller's text stays as it was.
    EXPECT_EQ(VariantEnTexte(TVariant{TVariantNull{}}, t), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(t, u"avant");
}

// A WMI object that knows only Caption and refuses any other name with an error code. It keeps the
// value and flags it was given, so that a test can see how the caller prepared them.
class TObjetWmiFactice : public Implements<TObjetInterfacable, IWbemClassObject> {
public:
    HRESULT Get(StringView ANom, std::int32_t ADrapeaux, TVariant& AValeur) override {
        // Must come before the assignment below, which overwrites the caller's variant.
        FValeurRecue = AValeur;
        FDrapeaux = ADrapeaux;
        if (ANom != u"Caption") return static_cast<HRESULT>(0x80041002u);
        AValeur = String(u"Machine");
        return S_OK;
    }
    TVariant FValeurRecue;
    // Starts at -1 so that a recorded 0 can only come from a call.
    std::int32_t FDrapeaux = -1;
};

// An enumerator whose return code and count are fixed by the test, even when they disagree, as
// with S_OK and 0 objects. It hands out an object only for a count of 1 and records the delay and
// number asked for.
class TEnumerateurFactice : public Implements<TObjetInterfacable, IEnumWbemClassObject> {
public:
    TEnumerateurFactice(HRESULT ACode, std::uint32_t ARendus) : FCode(ACode), FRendus(ARendus) {}
    HRESULT Next(std::int32_t ADelai, std::uint32_t ANombre, RefPtr<IWbemClassObject>& AObjet,
                 std::uint32_t& ARendus) override {
        FDelai = ADelai;
        FNombre = ANombre;
        ARendus = FRendus;
        if (FRendus == 1) AObjet = Creer<TObjetWmiFactice>();
        return FCode;
    }
    HRESULT FCode;
    std::uint32_t FRendus;
    std::int32_t FDelai = 0;
    std::uint32_t FNombre = 0;
};

TEST(Wmi, PasDeServiceDeGestion) {
    RefPtr<IWbemServices> services;
    // A failed connection also leaves the services pointer null.
    EXPECT_EQ(ConnecterWmi(u"ROOT\\CIMV2", services), REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(services);
}

TEST(Wmi, Suivant) {
    struct Cas {
        HRESULT Code;
        std::uint32_t Rendus;
        HRESULT Attendu;
    };
    // The end of the list has two forms, WBEM_S_FALSE or success with no object, and both become
    // STG_E_NOMOREFILES. A real error such as 0x80041001 passes through unchanged.
    const Cas cas[] = {
        {S_OK, 1, S_OK},
        {WBEM_S_FALSE, 0, STG_E_NOMOREFILES},
        {S_OK, 0, STG_E_NOMOREFILES},
        {static_cast<HRESULT>(0x80041001u), 0, static_cast<HRESULT>(0x80041001u)},
    };
    for (const Cas& c : cas) {
        RefPtr<TEnumerateurFactice> e = Creer<TEnumerateurFactice>(c.Code, c.Rendus);
        RefPtr<IWbemClassObject> objet;
        EXPECT_EQ(SuivantWmi(e.get(), objet), c.Attendu) << c.Code;
        // Each call asks for one object and waits at most 500 ms for it.
        EXPECT_EQ(e->FDelai, 500);
        EXPECT_EQ(e->FNombre, 1u);
        EXPECT_EQ(static_cast<bool>(objet), c.Rendus == 1);
    }
    RefPtr<IWbemClassObject> objet;
    // Without an enumerator the answer is an error code, not a crash.
    EXPECT_EQ(SuivantWmi(nullptr, objet), STG_E_INVALIDPARAMETER);
}

TEST(Wmi, Propriete) {
    RefPtr<TObjetWmiFactice> o = Creer<TObjetWmiFactice>();
    // Starts as 7 so that the check on FValeurRecue can tell an emptied variant from an untouched
    // one.
    TVariant v = std::int32_t{7};
    EXPECT_EQ(ProprieteWmi(o.get(), u"Caption", v), S_OK);
    EXPECT_EQ(v, TVariant{String(u"Machine")});
    EXPECT_EQ(o->FValeurRecue, TVariant{}) << "emptied before the read";
    EXPECT_EQ(o->FDrapeaux, 0);
    // The object's own error code reaches the caller unchanged.
    EXPECT_EQ(ProprieteWmi(o.get(), u"Autre", v), static_cast<HRESULT>(0x80041002u));
    EXPECT_EQ(ProprieteWmi(nullptr, u"Caption", v), STG_E_INVALIDPARAMETER);
}

TEST(DisqueVolumeInformations, StatutsDesCodes) {
    using namespace plateforme;
    struct Cas {
        std::uint32_t Code;
        EDiskStatus Statut;
        bool Pret;
    };
    // Several codes may share a status, as both disk-full codes do. ERROR_ACCESS_DENIED gives the
    // unknown status, whose text is checked below.
    const Cas cas[] = {
        {ERROR_SUCCESS, DS_DiskHasFiles, true},
        {ERROR_FILE_NOT_FOUND, DS_FileNotFound, true},
        {ERROR_PATH_NOT_FOUND, DS_PathNotFound, false},
        {ERROR_NO_MORE_FILES, DS_DiskIsEmpty, true},
        {ERROR_NOT_READY, DS_NoDiskInDrive, false},
        {ERROR_NOT_DOS_DISK, DS_DiskIsUnAccessible, false},
        {ERROR_HANDLE_DISK_FULL, DS_DiskIsFull, true},
        {ERROR_DISK_FULL, DS_DiskIsFull, true},
        {ERROR_NETWORK_UNREACHABLE, DS_NetworkUnReachable, false},
        {ERROR_CONNECTION_ABORTED, DS_NetworkUnReachable, false},
        {ERROR_DISK_CORRUPT, DS_DiskIsCorrupted, false},
        {ERROR_UNRECOGNIZED_MEDIA, DS_DiskIsUnFormatted, false},
        {static_cast<std::uint32_t>(STG_E_DISKISWRITEPROTECTED), DS_DiskIsWriteProtected, false},
        {ERROR_ACCESS_DENIED, DS_UnKnown, false},
    };
    for (const Cas& c : cas) EXPECT_EQ(TDisqueInfos::StatutDeCode(c.Code), c.Statut) << c.Code;
    EXPECT_EQ(TDisqueInfos::TexteStatut(DS_UnKnown), U8("Le disque est inaccessible."));
    // An empty disk has no text in this table, yet GetStatutDisque still gives a message for it,
    // as the next test shows.
    EXPECT_TRUE(TDisqueInfos::TexteStatut(DS_DiskIsEmpty).empty());
}

TEST(DisqueVolumeInformations, DisqueDUnDossier) {
    tests::TDossierTemporaire temporaire;
    const String vide = Utf8VersUtf16(temporaire.Chemin().string());
    String message = u"inchangé";
    // Given as a drive, the folder itself is listed.
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(vide, &message, true), DS_DiskIsEmpty);
    // The message is the reason followed by the folder in brackets, with a slash added at its end.
    // An empty disk gets one even though it counts as ready.
    EXPECT_EQ(message, U8("Il n'y a plus de fichier (") + vide + u"/)");
    EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(vide, nullptr, true));
    temporaire.Ecrire("a", "x");
    // Put back to a known text, to show below that a successful answer does not write to it.
    message = u"inchangé";
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(vide, &message, true), DS_DiskHasFiles);
    EXPECT_EQ(message, U8("inchangé")) << "no message when the disk answers";

    // Given as a path, the volume that holds it: its root holds something.
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(vide + u"/a", nullptr, false), DS_DiskHasFiles);
    // The path need not exist: the volume that would hold it is still found.
    EXPECT_TRUE(TDisqueInfos::LeDisqueEstPret(vide + u"/absent/x", nullptr, false));

    // Given as a drive, the same missing folder is itself what is listed, hence path not found.
    EXPECT_EQ(TDisqueInfos::GetStatutDisque(vide + u"/absent", &message, true), DS_PathNotFound);
    EXPECT_EQ(message, U8("Le chemin d'accès spécifié est introuvable (") + vide + u"/absent/)");
    // A relative path leads to no volume, so only the slash remains in the brackets.
    EXPECT_FALSE(TDisqueInfos::LeDisqueEstPret(u"relatif", &message, false));
    EXPECT_EQ(message, U8("Le chemin d'accès spécifié est introuvable (/)"));
}

// A folder its user may not list: the status is unknown, with the table's text.
TEST(DisqueVolumeInformations, DisqueInaccessible) {
    tests::TDossierTemporaire temporaire;
    const auto ferme = temporaire / "ferme";
    std::filesystem::create_directory(ferme);
    std::filesystem::permissions(ferme, std::filesystem::perms::none);
    // The parent is opened to everyone so that another user can reach the closed folder; the
    // refusal then comes from that folder alone.
    std::filesystem::permissions(temporaire.Chemin(), std::filesystem::perms::all);
    const String nom = Utf8VersUtf16(ferme.string());
    // Packs the status and the message into one string, since that is the form in which the run
    // under another user gives its result back.
    const auto statut = [&] {
        String message;
        const EDiskStatus s = TDisqueInfos::GetStatutDisque(nom, &message, true);
        return std::to_string(s) + "|" + Utf16VersUtf8(message);
    };
    // A privileged user is not stopped by the folder's permissions, so the query runs as another
    // user where that is possible. Otherwise the current user does it, and the permissions apply
    // to its own folder too.
    const std::optional<std::string> r = tests::PeutChangerDUtilisateur()
                                             ? tests::ExecuterCommeAutreUtilisateur({}, statut)
                                             : statut();
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "0|Le disque est inaccessible. (" + ferme.string() + "/)");
}

TEST(VXPartition, VolumesLocaux) {
    tests::TDossierTemporaire temporaire;
    const String dossier = Utf8VersUtf16(temporaire.Chemin().string());
    std::uint32_t attendu = 0;
    // The expected serial number comes straight from the platform layer, for the same folder.
    ASSERT_TRUE(plateforme::NumeroSerieVolume(temporaire.Chemin().string(), attendu));
    EXPECT_EQ(TVXPartition::GetVolumeInformation(dossier), attendu);
    // 0 stands for no answer, both for a missing folder and for an empty name.
    EXPECT_EQ(TVXPartition::GetVolumeInformation(dossier + u"/absent"), 0u);
    EXPECT_EQ(TVXPartition::GetVolumeInformation(u""), 0u);
    EXPECT_FALSE(TVXPartition::EstDisqueDistant(dossier));
    EXPECT_FALSE(TVXPartition::EstDisqueDistant(u""));
    // A folder that cannot be found counts as remote, whereas an empty name does not.
    EXPECT_TRUE(TVXPartition::EstDisqueDistant(dossier + u"/absent"));
}

TEST(TMemory, ProcessMemory) {
    const std::uint64_t avant = TMemory::ProcessMemory();
    constexpr std::size_t kTaille = 32u << 20;
    std::unique_ptr<char[]> bloc(new char[kTaille]);
    // Pages that were never written take no physical memory, so the block must be filled before
    // the second reading.
    std::memset(bloc.get(), 2, kTaille);
    // Half the block, 16 MiB of 32, is enough: other pages of the process may be released between
    // the readings.
    EXPECT_GE(TMemory::ProcessMemory(), avant + kTaille / 2);
    // Reading the block after the measure keeps it alive and its contents needed until then.
    EXPECT_EQ(bloc[0], 2);
}

// Another process's pages count for it, not for the reader: a child
// touches 64 MiB between two readings, then waits until they are done.
TEST(TMemory, ProcessMemoryDUnAutreProcessus) {
    constexpr std::size_t kTaille = 64u << 20;
    // One pipe for each direction. A byte from the child says that a stage is done; a byte from
    // the parent, or the closing of its end, lets the child go on.
    tests::TubeBrut versParent, versEnfant;
    ASSERT_EQ(tests::CreerTubeBrut(versParent), 0);
    ASSERT_EQ(tests::CreerTubeBrut(versEnfant), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Only calls that are safe after fork in a threaded process.
        versEnfant.Ecriture.Reinitialiser();
        char c = 1;
        // The child reports that it is running, then stays blocked while the parent takes its
        // first readings.
        if (::write(versParent.Ecriture.Valeur(), &c, 1) != 1 ||
            ::read(versEnfant.Lecture.Valeur(), &c, 1) != 1)
            ::_exit(1);
        // Memory comes straight from the kernel: after a fork, the allocator's lock may be held by
        // a thread that does not exist in the child.
        void* bloc =
            ::mmap(nullptr, kTaille, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (bloc == MAP_FAILED) ::_exit(1);
        std::memset(bloc, 3, kTaille);
        // Tells the parent that the block is filled. The read that follows keeps the child, and so
        // its pages, alive during the second readings.
        if (::write(versParent.Ecriture.Valeur(), &c, 1) != 1) ::_exit(1);
        (void)!::read(versEnfant.Lecture.Valeur(), &c, 1);
        ::_exit(0);
    }
    // The parent drops its copies of the child's ends. If the child dies, the reads below then see
    // the end of the pipe instead of blocking for ever.
    versParent.Ecriture.Reinitialiser();
    versEnfant.Lecture.Reinitialiser();
    const auto enfant = static_cast<std::uint32_t>(pid);
    char c = 0;
    ASSERT_EQ(::read(versParent.Lecture.Valeur(), &c, 1), 1);
    // The child is blocked in its read here, so its block is not yet mapped.
    const std::uint64_t enfantAvant = TMemory::ProcessMemory(enfant);
    const std::uint64_t lecteurAvant = TMemory::ProcessMemory();
    ASSERT_EQ(::write(versEnfant.Ecriture.Valeur(), &c, 1), 1);
    ASSERT_EQ(::read(versParent.Lecture.Valeur(), &c, 1), 1);
    const std::uint64_t enfantApres = TMemory::ProcessMemory(enfant);
    const std::uint64_t lecteurApres = TMemory::ProcessMemory();
    // Closing this end makes the child's last read return, so it exits and waitpid can collect it.
    versEnfant.Ecriture.Reinitialiser();
    versParent.Lecture.Reinitialiser();
    int statut = 0;
    ::waitpid(pid, &statut, 0);
    // The child's block is resident; a few of its other pages may have been
    // reclaimed meanwhile on a loaded machine, so the growth is nearly the
    // block, not all of it on top of what was there.
    ASSERT_GT(enfantApres, enfantAvant) << enfantAvant << " -> " << enfantApres;
    // The values are unsigned: without the check above, a fall would wrap round to a huge growth
    // and pass. The bound is nine tenths of the block, about 57.6 MiB of 64.
    EXPECT_GE(enfantApres - enfantAvant, kTaille / 10 * 9) << enfantAvant << " -> " << enfantApres;
    EXPECT_LT(lecteurApres, lecteurAvant + kTaille / 2);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    // Beyond any process number the kernel hands out.
    EXPECT_THROW(TMemory::ProcessMemory(0x7FFFFFFFu), Exception);
}

// Gives the test below an address that lies in the program's own code.
int FonctionDuProgramme() {
    return 1;
}

TEST(AdresseCode, EnTexte) {
    char exe[4096] = {};
    // readlink adds no final zero, so the buffer starts zeroed and its last byte is held back.
    ASSERT_GT(::readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    Dl_info infos{};
    const void* adresse = reinterpret_cast<const void*>(&FonctionDuProgramme);
    ASSERT_NE(::dladdr(adresse, &infos), 0);
    // The offset from the load base stays the same wherever the loader puts the program. With a
    // base of 0x555555554000 and a function at 0x555555555234, the text ends in "+1234".
    const auto decalage = reinterpret_cast<std::uintptr_t>(adresse) -
                          reinterpret_cast<std::uintptr_t>(infos.dli_fbase);
    char hexa[32];
    std::snprintf(hexa, sizeof hexa, "%lX", static_cast<unsigned long>(decalage));
    EXPECT_EQ(Utf16VersUtf8(AdresseCodeEnTexte(adresse, false)), std::string(exe) + "+" + hexa);

    // A stack address belongs to no loaded module. With true it is written as 16 hexadecimal
    // digits, padded with zeros; with false the text is empty.
    int surLaPile = 0;
    char pile[32];
    std::snprintf(pile, sizeof pile, "%016lX",
                  static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(&surLaPile)));
    EXPECT_EQ(Utf16VersUtf8(AdresseCodeEnTexte(&surLaPile, true)), pile);
    EXPECT_TRUE(AdresseCodeEnTexte(&surLaPile, false).empty());
    // No exception is being handled here, so the address is null: all zeros with true, nothing
    // with false.
    EXPECT_EQ(AdresseExceptionEnTexte(true), u"0000000000000000");
    EXPECT_TRUE(AdresseExceptionEnTexte(false).empty());
}

}  // namespace
}  // namespace vx
