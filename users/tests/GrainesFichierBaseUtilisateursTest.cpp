// The fuzz program's seeds of older users-database files
// (users/fuzz/corpus/FuzzFichierBaseUtilisateurs/formes-*): each is made
// here from the records of its version's file forms, as a base travels in
// a stream (its file's bytes behind their size, then the servers' state),
// read as the fuzz program reads it (without an error, into the articles
// its sections held), and must be the committed seed.
// VX_METTRE_A_JOUR_REFERENCES=1 writes them again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/octets/PetitBoutiste.h"
#include "testing/DossierTemporaire.h"
#include "testing/OctetsHexa.h"
#include "transport/chiffrement/ChiffrementVelmont.h"
#include "users/fichier/EtatsServeursUTI.h"
#include "users/fichier/NetTableAffectationUtilisateur.h"
#include "users/fichier/NetTableGroupeUtilisateurs.h"
#include "users/fichier/NetTableServeurs.h"
#include "users/fichier/NetTableUtilisateur.h"
#include "users/fichier/NetTablesAutres.h"
#include "users/tests/NetTableUtilisateurEnregistrements.h"
#include "users/tests/OutilsNetTablesUTI.h"

namespace vx::tests {
namespace {

// --- A file of another version -----------------------------------------------------------

// Offsets in the header of a database file (docs/formats/base-fichier.md):
// the four version numbers, then the number of data blocks.
constexpr std::size_t kPositionVersion = 20;
// Follows the four version numbers of 4 bytes each: 20 + 4 * 4 = 36.
constexpr std::size_t kPositionNombreBlocs = 36;

// One data block of a file: the table's name, the class name written with it and the bytes of its
// section.
struct TypeBloc {
    String Nom;
    String Classe;
    Octets Section;
};

// The header a new users database writes, up to its parameters.
Octets Entete() {
    // The header is taken from what the engine really writes for a new base, so it is not
    // described a second time here. The bytes stop just before the parameters, which Fichier
    // writes itself.
    TDossierTemporaire dossier;
    TBaseUTI b;
    b.Nouvelle(dossier / "base.profils");
    auto f = FormateurSurOctets();
    EXPECT_EQ(b.Moteur->GetFichier()->Ecrire(f.get(), 0, 0.0, false, false, false, nullptr, false),
              nullptr);
    const Octets tout = OctetsDe(*f);
    // The marker is searched with its length in front, five in four bytes with the lowest first,
    // as the stream writes a string.
    const Octets marque = Hexa("05000000504152414D");  // the marker "PARAM"
    const auto debut = std::search(tout.begin(), tout.end(), marque.begin(), marque.end());
    // This function returns a value, so a fatal ASSERT cannot be used in it. Without the marker
    // the failure is recorded and the whole output is returned.
    EXPECT_NE(debut, tout.end());
    return {tout.begin(), debut};
}

// A users-database file of version AVersion: its parameters AParametres,
// then ABlocs.
Octets Fichier(const TypeVersion& AVersion, const Octets& AParametres,
               const std::vector<TypeBloc>& ABlocs) {
    // The current header is patched in place, then parameters and blocks are added behind it. This
    // works because the old and the current version both count four numbers, so nothing moves.
    Octets octets = Entete();
    EXPECT_EQ(AVersion.Numeros().size(), 4u);
    // The count of version numbers sits in the 4 bytes before them, at 20 - 4 = 16. Any other
    // count would shift the fields patched below.
    EXPECT_EQ(PetitBoutiste::Lire32(&octets[kPositionVersion - 4]), 4u);  // a counted version
    for (std::size_t i = 0; i < AVersion.Numeros().size(); ++i)
        PetitBoutiste::Ecrire32(&octets[kPositionVersion + 4 * i], AVersion.Numeros()[i]);
    // The header came from another base, so its count is replaced. It has to equal the number of
    // DATA blocks written below, five for the 3.9 seed.
    PetitBoutiste::Ecrire32(&octets[kPositionNombreBlocs],
                            static_cast<std::uint32_t>(ABlocs.size()));
    auto f = FormateurSurOctets();
    f->WriteString(u"PARAM");
    // The size is written even when there are no parameters, as in the 3.9 seed, where it is 0.
    f->WriteInteger(static_cast<std::int32_t>(AParametres.size()));
    f->WriteRaw(AParametres.data(), static_cast<std::uint32_t>(AParametres.size()));
    for (const TypeBloc& bloc : ABlocs) {
        f->WriteString(u"DATA");
        f->WriteString(bloc.Nom);
        f->WriteString(bloc.Classe);
        f->WriteInteger(static_cast<std::int32_t>(bloc.Section.size()));
        f->WriteRaw(bloc.Section.data(), static_cast<std::uint32_t>(bloc.Section.size()));
    }
    const Octets suite = OctetsDe(*f);
    octets.insert(octets.end(), suite.begin(), suite.end());
    return octets;
}

// The own cipher's value of ATexte with the seed AGraine in place of a
// fresh one, so that a seed file is the same bytes at every run.
Octets ChiffreAGraineFixe(StringView ATexte, std::uint32_t AGraine) {
    const std::string utf8 = Utf16VersUtf8(ATexte);
    // Rounds up to a multiple of 16 and always leaves at least one byte of padding. "ZIR" has 3
    // bytes: 3 | 15 = 15, so p = 16. A text of 16 bytes gives 31 + 1 = 32, a whole block of
    // padding.
    const std::size_t p = (utf8.size() | 15) + 1;
    // The buffer is first filled with the number of padding bytes, 13 for "ZIR". The seed and the
    // text then overwrite their own places, and what is left at the end is the padding.
    Octets r(4 + p, static_cast<std::uint8_t>(p - utf8.size()));
    PetitBoutiste::Ecrire32(r.data(), AGraine);
    std::memcpy(&r[4], utf8.data(), utf8.size());
    // Enciphers in place, so the text has to be copied first. The four seed bytes in front serve
    // as the key and stay in clear, since the reader needs them to decipher.
    ChiffrementVelmont::ChiffrerTampon(&r[4], &r[4], p, r.data(), 4);
    // Deciphers with the product's own routine, which shows that the padding and layout built by
    // hand are the ones it expects.
    EXPECT_EQ(ChiffrementVelmont::DechiffrerChaine(r), ATexte);
    return r;
}

TypeLoginChiffreV2 LoginV2(StringView ATexte) {
    // Equal texts give equal bytes, as the seed is the same for each login; passwords take another
    // one.
    return {ChiffreAGraineFixe(ATexte, 0x11111111), 1};
}
TypeMotDePasseChiffreV2 MotDePasseV2(StringView ATexte) {
    return {ChiffreAGraineFixe(ATexte, 0x22222222), 0};
}

// The engine reading as the fuzz program reads: a base in a stream, its
// size first, as the users-database manager sends one.
struct TLecteurFuzz : TBaseUTI {
    TLecteurFuzz() : TBaseUTI(4, 0, 1u << 6) {
        Moteur->SetFabriqueNetTables(FabriqueNetTablesUTI());
        Moteur->SetVersion(Moteur->GetVersionLogiciel(), true);
    }
    // Reads the base, and the servers' state after it when there is one.
    void Lire(const Octets& AOctets, bool AAvecEtats) {
        // Base and state are read from one stream, one after the other. The state has no size of
        // its own in front, so it can only be read from where the base ends.
        auto f = FormateurSurOctets(AOctets);
        RefPtr<IResultat> r;
        Moteur->LireBaseDepuisStream(r, f.get(), nullptr, nullptr, 0x3, {}, nullptr);
        EXPECT_EQ(Messages(r), std::vector<std::string>{});
        if (AAvecEtats) LireEtatsServeurs(Moteur.get(), f.get());
        // Nothing may be left over. With AAvecEtats false the base alone has to use up the bytes,
        // so a seed that already carries a state needs true.
        EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize());
    }
    // Writes the state of the servers this reader holds, so Lire has to come first for it to
    // describe those of the file.
    Octets Etats() {
        auto f = FormateurSurOctets();
        EcrireEtatsServeurs(Moteur.get(), f.get());
        return OctetsDe(*f);
    }
    // Looks a user up by name, because the numbers in the tables need not be those of the file.
    // The first match is returned; without one the test fails and an empty user comes back, so the
    // caller's checks still run.
    TypeUtilisateur Utilisateur(const String& ANom) const {
        TypeUtilisateur u;
        for (std::uint32_t n : Base->Utilisateur->GetNumerosArticles()) {
            Base->Utilisateur->LireExistant(n, u);
            if (u.Nom == ANom) return u;
        }
        ADD_FAILURE() << "no user " << Utf16VersUtf8(ANom);
        return {};
    }
    // The number found is used without a check, so the name has to be that of a group the file
    // holds.
    TypeGroupeUtilisateurs Groupe(const String& ANom) const {
        TypeGroupeUtilisateurs g;
        Base->GroupeUtilisateurs->LireExistant(Base->GroupeUtilisateurs->GetNumeroDeNom(ANom), g);
        return g;
    }
    TypeAffectationUtilisateur Affectation() const {
        // A wrong count is only recorded here. On an empty table the at(0) below then throws,
        // where an index would read out of bounds.
        EXPECT_EQ(Base->AffectationUtilisateur->GetNombreArticles(), 1);
        return *Base->AffectationUtilisateur->Contenu(
            Base->AffectationUtilisateur->GetNumerosArticles().at(0));
    }
};

// An empty section: the block has only to be present. The 5.2 and 7.5 files and the one with a
// doubled login begin with it; the 3.9 file has none.
TypeBloc ParametresBase() {
    return {u"PARAMBASE", u"TNetDonneeParametresBaseUTI", {}};
}

// --- The seeds -----------------------------------------------------------------------------

// 3.9: no base parameters yet, server profiles in place of data servers,
// the groups' single rights array, users whose kind gives their functions
// (a guest, dropped), an assignment to a profile.
std::vector<TypeBloc> Blocs3_9() {
    // The base's file and the host are derived from the name: "A" gives "A.xbase" and "poste-A".
    // The braces on p give the fields left unset a fixed value, so the bytes are the same at each
    // run.
    const auto profil = [](std::uint32_t AIdent, const String& ANom, const String& APort) {
        TypeNetProfilServeurAvant_4_0_0 p{};
        p.Ident = AIdent;
        p.Nom = ANom;
        p.PortTcpEcoute = APort;
        p.BaseAssociee = ANom + u".xbase";
        p.PosteHote = u"poste-" + ANom;
        return p;
    };
    TypeNetGroupeUtilisateursAvant_4_0_0 admin{}, consultants{};
    admin.Ident = 1;
    admin.Nom = u"Administrateurs";
    admin.Autorisations = GA_Admin;
    consultants.Ident = 2;
    consultants.Nom = u"Consultants";
    consultants.Autorisations = GA_Consult;
    // The two arrays differ on purpose. Verifier3_9 expects {1, 2, 3} as the KLX rights, so a
    // reader that took DroitsKLX would show 9 and fail.
    consultants.Droits = {1, 2, 3};
    consultants.DroitsKLX = {9};
    consultants.DeconnexionAuto = true;
    consultants.DelaiDeconnexion = 600;
    // The three users share one password text and one seed, so their enciphered passwords are the
    // same bytes; only the logins differ.
    const auto utilisateur = [](std::uint32_t AIdent, TypeOldGenreUtilisateur AGenre,
                                const String& ANom, const String& ALogin) {
        TypeNetUtilisateurAvant_4_0_1 u{};
        u.Ident = AIdent;
        u.GenreUtilisateur = AGenre;
        u.Nom = ANom;
        u.LoginUtilisateur = LoginV2(ALogin);
        u.MotDePasse = MotDePasseV2(u"Secret1");
        return u;
    };
    // The LDAP and CAS identifiers are the two articles that Verifier3_9 counts in
    // IdSourceIdentifiant; the other users have neither.
    TypeNetUtilisateurAvant_4_0_1 martin = utilisateur(2, OGU_Standard, u"Martin", u"martin");
    martin.Prenom = u"Paul";
    martin.AdminPotentiel = true;
    martin.Email = u"p@x.fr";
    martin.NumTelephoneFixe = u"0102030405";
    martin.IdentifiantLDAP = u"uid=martin";
    martin.IdentifiantCAS = u"pmartin";
    // The data server block is there but empty, so the two data servers read can only come from
    // the profiles. Profile B has the port "x", not a number, to see what the conversion makes of
    // it. The assignment names profile 2 and group 2, that is B and Consultants.
    return {
        {u"ProfilServeur", u"TNetProfilServeur",
         OctetsSection<TypeNetProfilServeurAvant_4_0_0>(
             {profil(1, u"A", u"8080"), profil(2, u"B", u"x")})},
        {u"GroupeUtilisateurs", u"TNetGroupeUtilisateurs",
         OctetsSection<TypeNetGroupeUtilisateursAvant_4_0_0>({admin, consultants})},
        {u"ServeurDonnees", u"TNetServeurDonnees", OctetsSection(0, {})},
        {u"Utilisateur", u"TNetUtilisateur",
         OctetsSection<TypeNetUtilisateurAvant_4_0_1>(
             {utilisateur(1, OGU_SuperAdministrateur, u"Superviseur", u"ZIR"), martin,
              utilisateur(3, OGU_Invite, u"Invité", u"invite")})},
        {u"AffectationUtilisateur", u"TNetAffectationUtilisateur",
         OctetsSection<TypeNetAffectationUtilisateurAvant_4_0_0>({{1, 2, 2, 2}})},
    };
}

void Verifier3_9(const TLecteurFuzz& ALecteur) {
    const TBaseXiUTI& base = *ALecteur.Base;
    // Two profiles give two data servers. ASSERT leaves this function only; the test that called
    // it goes on.
    ASSERT_EQ(base.ServeurDonnees->GetNombreArticles(), 2);
    // The profile's name has become the server's system name. Its port "x" is read as 0, without
    // an error message.
    const std::uint32_t b = base.ServeurDonnees->GetNumeroDeNomSysteme(u"B");
    EXPECT_EQ(base.ServeurDonnees->Contenu(b)->ParametresPublication.PortTcpEcoute, 0);
    // Three users are in the file and the guest is dropped, which leaves two.
    EXPECT_EQ(base.Utilisateur->GetNombreArticles(), 2);
    EXPECT_TRUE(
        ALecteur.Utilisateur(u"Superviseur").FonctionsUtilisateur.Contient(FU_SuperAdministrateur));
    // The product written in the header (4) says whose the rights were.
    const TypeGroupeUtilisateurs consultants = ALecteur.Groupe(u"Consultants");
    EXPECT_EQ(consultants.Droits[GCM_KLX], (Octets{1, 2, 3}));
    EXPECT_TRUE(consultants.Droits[GCM_ROREVAREDAZ].empty());
    // This form has no origin of creation. The group gets the users' origin, even though its
    // authorisation is GA_Admin.
    EXPECT_EQ(ALecteur.Groupe(u"Administrateurs").OrigineCreation, OCGU_Utilisateur);
    EXPECT_EQ(base.IdSourceIdentifiant->GetNombreArticles(), 2);
    const TypeAffectationUtilisateur a = ALecteur.Affectation();
    // The assignment held the profile's number 2; after reading it points to the data server made
    // from that profile.
    EXPECT_EQ(a.NumeroServeurDonnees, b);
    EXPECT_EQ(a.NumeroGroupeUtilisateurs, base.GroupeUtilisateurs->GetNumeroDeNom(u"Consultants"));
}

// 5.2: data servers and secondary servers with the ports as texts, groups
// with their origin, users in clear with identifiers to turn into sources,
// models of data servers.
std::vector<TypeBloc> Blocs5_2() {
    // The two groups differ in origin, in clients allowed and in rights, so a value read from the
    // wrong place or given to the wrong group would show.
    TypeNetGroupeUtilisateursAvant_8_0_4 admin{}, vieScolaire{};
    admin.Ident = 1;
    admin.Nom = u"Administration";
    admin.Autorisations = GA_Admin;
    admin.ConnexionAutorisee = {true, true};
    admin.OrigineCreation = OCGU_Admin;
    vieScolaire.Ident = 2;
    vieScolaire.Nom = u"Vie scolaire";
    vieScolaire.Autorisations = GA_Modif;
    vieScolaire.ConnexionAutorisee = {true, false};
    vieScolaire.Droits = {Octets{4, 5}, Octets{}};
    vieScolaire.IdentO365 = 77;
    vieScolaire.OrigineCreation = OCGU_CPE;
    TypeNetServeurDonneesAvant_8_0_3 donnees{};
    donnees.Ident = 1;
    // The GUIDs are written out, not generated, because the seed has to be the same bytes at each
    // run.
    donnees.GUID = u"{6F1C2D3E-4A5B-4C6D-8E9F-0A1B2C3D4E5F}";
    donnees.NomSysteme = u"Principal";
    donnees.NomPublie = u"Lycée";
    donnees.FichierBase = u"principal.xbase";
    // One port is a number and the other is not: the first has to become 8080, and the second must
    // not make the reading fail.
    donnees.ParametresPublicationV1.PortTcpEcoute = u"8080";
    donnees.ParametresPublicationV1.PortTcpPublic = u"x";
    donnees.ParametresPublicationV1.AdressesIPLocale = {u"10.1.2.3"};
    TypeNetServeurSecondaireAvant_8_0_3 web{};
    web.Ident = 1;
    web.GUID = u"{0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D}";
    web.NomPublie = u"Web";
    web.Genre = GSS_ServeurHttp;
    // Refers to the Ident of the data server above. The secondary server has the same number 1
    // without a clash, as each table has its own numbers.
    web.IdentServeurDonnees = 1;
    web.ParametresPublicationV1.PortTcpEcoute = u"443";
    TypeNetUtilisateurAvant_6_0_0 martin{};
    martin.Ident = 2;
    martin.GenreUtilisateur = OGU_Standard;
    martin.Nom = u"Martin";
    martin.LoginUtilisateur = LoginV2(u"martin");
    martin.MotDePasse = MotDePasseV2(u"Secret1");
    martin.MasquerMdP = true;
    martin.Email = u"p@x.fr";
    martin.TelephonePortable = {u"33", u"0611223344"};
    // These two identifiers become the two articles of IdSourceIdentifiant, as in the 3.9 file but
    // from another form of the record.
    martin.IdentifiantLDAP = u"uid=martin";
    martin.IdentifiantCAS = u"pmartin";
    martin.AutorisationAccesConsoleHebergement = true;
    martin.MotDePasseTelechargementCertificat = MotDePasseV2(u"Certif9");
    martin.DateGenerationMotDePasseTelechargementCertificat = 45000.5;
    TypeNetUtilisateurAvant_6_0_0 superviseur{};
    superviseur.Ident = 1;
    superviseur.GenreUtilisateur = OGU_SuperAdministrateur;
    superviseur.Nom = u"Superviseur";
    superviseur.LoginUtilisateur = LoginV2(u"ZIR");
    superviseur.MotDePasse = MotDePasseV2(u"Secret1");
    // The users go in by number, the supervisor first. The assignment {1, 1, 2, 2} is article 1,
    // for data server 1, group 2 "Vie scolaire" and user 2 Martin; its model has the same numbers
    // and one more flag.
    return {
        ParametresBase(),
        {u"GroupeUtilisateurs", u"TNetGroupeUtilisateurs",
         OctetsSection<TypeNetGroupeUtilisateursAvant_8_0_4>({admin, vieScolaire})},
        {u"ModeleServeurDonnees", u"TNetModeleServeurDonnees",
         OctetsSection<TypeNetModeleServeurDonnees>({{1, u"Collège"}})},
        {u"ServeurDonnees", u"TNetServeurDonnees",
         OctetsSection<TypeNetServeurDonneesAvant_8_0_3>({donnees})},
        {u"ServeurSecondaire", u"TNetServeurSecondaire",
         OctetsSection<TypeNetServeurSecondaireAvant_8_0_3>({web})},
        {u"Utilisateur", u"TNetUtilisateur",
         OctetsSection<TypeNetUtilisateurAvant_6_0_0>({superviseur, martin})},
        {u"AffectationUtilisateur", u"TNetAffectationUtilisateur",
         OctetsSection<TypeNetAffectationUtilisateur>({{1, 1, 2, 2}})},
        {u"ModeleAffectationUtilisateur", u"TNetModeleAffectationUtilisateur",
         OctetsSection<TypeNetModeleAffectationUtilisateur>({{1, 1, 2, 2, true}})},
    };
}

void Verifier5_2(const TLecteurFuzz& ALecteur) {
    const TBaseXiUTI& base = *ALecteur.Base;
    const std::uint32_t principal = base.ServeurDonnees->GetNumeroDeNomSysteme(u"Principal");
    // The number is 0 when the name is not found, so this stops the function before Contenu is
    // asked for an article that is not there.
    ASSERT_NE(principal, 0u);
    // The text "8080" has become the number 8080.
    EXPECT_EQ(base.ServeurDonnees->Contenu(principal)->ParametresPublication.PortTcpEcoute, 8080);
    ASSERT_EQ(base.ServeurSecondaire->GetNombreArticles(), 1);
    EXPECT_EQ(base.ServeurSecondaire->Contenu(base.ServeurSecondaire->GetNumerosArticles()[0])
                  ->NumeroServeurDonnees,
              principal);
    // This form carries the origin, so it has to be kept and not replaced by the users' one as for
    // 3.9.
    EXPECT_EQ(ALecteur.Groupe(u"Vie scolaire").OrigineCreation, OCGU_CPE);
    const TypeUtilisateur martin = ALecteur.Utilisateur(u"Martin");
    EXPECT_EQ(martin.SecretAuthentification.Login.EnClair(), u"martin");
    EXPECT_TRUE(martin.AutorisationAccesConsoleHebergement);
    EXPECT_EQ(base.IdSourceIdentifiant->GetNombreArticles(), 2);
    EXPECT_EQ(ALecteur.Affectation().NumeroServeurDonnees, principal);
    EXPECT_EQ(base.ModeleAffectationUtilisateur->GetNombreArticles(), 1);
}

// A user of the forms before 8.0: an initial password and an enciphered
// login ignoring case, at fixed seeds.
TypeNetUtilisateurAvant_8_0_0 UtilisateurAvant8(std::uint32_t AIdent,
                                                TypeFonctionsUtilisateur AFonctions,
                                                const String& ANom, const String& ALogin) {
    TypeNetUtilisateurAvant_8_0_0 u{};
    u.Ident = AIdent;
    u.FonctionsUtilisateur = AFonctions;
    u.Nom = ANom;
    // The status says which password field counts, so it goes together with MotDePasseInitial_
    // filled just below.
    u.SecretAuthentification.StatutMDP_ = SMDP_Initial;
    // The enciphered value is put straight into the field, since enciphering in the usual way
    // would draw a fresh seed and change the bytes.
    u.SecretAuthentification.MotDePasseInitial_.FValeurChiffree =
        ChiffreAGraineFixe(u"Secret1", 0x33333333);
    u.SecretAuthentification.Login.FValeurChiffree = ChiffreAGraineFixe(ALogin, 0x44444444);
    u.SecretAuthentification.Login.FModeComparaison.Inclure(0);
    return u;
}

// 7.5: the places, users with functions and a stored secret (the
// historical super-administrator known by its login), enciphered texts
// left empty.
std::vector<TypeBloc> Blocs7_5() {
    TypeNetGroupeUtilisateursAvant_8_0_4 profs{};
    profs.Ident = 1;
    profs.Nom = u"Professeurs";
    profs.Autorisations = GA_Modif;
    profs.ConnexionAutorisee = {true, true};
    profs.OrigineCreation = OCGU_Utilisateur;
    TypeNetServeurDonneesAvant_8_0_3 donnees{};
    donnees.Ident = 1;
    donnees.GUID = u"{6F1C2D3E-4A5B-4C6D-8E9F-0A1B2C3D4E5F}";
    donnees.NomSysteme = u"Principal";
    donnees.ParametresPublicationV1.PortTcpEcoute = u"8080";
    // A short name for the function above; unlike the local functions of the older forms it is
    // shared with the doubled login test.
    const auto utilisateur = UtilisateurAvant8;
    TypeNetUtilisateurAvant_8_0_0 martin =
        utilisateur(2, {FU_UtilisateurBase, FU_Enseignant}, u"Martin", u"martin");
    // The three numbers refer to the single articles of the town, region and country blocks below,
    // each numbered 1.
    martin.NumeroVille = 1;
    martin.NumeroRegion = 1;
    martin.NumeroPays = 1;
    martin.IdentO365 = 5;
    // The supervisor is written without FU_ZIRHistorique but with the login "ZIR" and the
    // super-administrator function; the reading has to add the missing one. The assignment {1, 1,
    // 1, 2} is for data server 1, group 1 and user 2, Martin.
    return {
        ParametresBase(),
        {u"GroupeUtilisateurs", u"TNetGroupeUtilisateurs",
         OctetsSection<TypeNetGroupeUtilisateursAvant_8_0_4>({profs})},
        {u"PAYSBU", u"TNetPaysBU",
         OctetsSection<TypeNetPaysBU>({{1, u"FR", u"France", u"Française"}})},
        {u"REGIONBU", u"TNetRegionBU", OctetsSection<TypeNetRegionBU>({{1, u"Île-de-France"}})},
        {u"ServeurDonnees", u"TNetServeurDonnees",
         OctetsSection<TypeNetServeurDonneesAvant_8_0_3>({donnees})},
        {u"VILLEBU", u"TNetVilleBU", OctetsSection<TypeNetVilleBU>({{1, u"Évry"}})},
        {u"Utilisateur", u"TNetUtilisateur",
         OctetsSection<TypeNetUtilisateurAvant_8_0_0>(
             {utilisateur(1, {FU_UtilisateurBase, FU_AdministrateurReseau, FU_SuperAdministrateur},
                          u"Superviseur", u"ZIR"),
              martin})},
        {u"AffectationUtilisateur", u"TNetAffectationUtilisateur",
         OctetsSection<TypeNetAffectationUtilisateur>({{1, 1, 1, 2}})},
    };
}

void Verifier7_5(const TLecteurFuzz& ALecteur) {
    const TBaseXiUTI& base = *ALecteur.Base;
    // This function is not in the file: it was added on reading. Martin, who has another login and
    // no administrator function, must not get it.
    EXPECT_TRUE(
        ALecteur.Utilisateur(u"Superviseur").FonctionsUtilisateur.Contient(FU_ZIRHistorique));
    const TypeUtilisateur martin = ALecteur.Utilisateur(u"Martin");
    EXPECT_FALSE(martin.FonctionsUtilisateur.Contient(FU_ZIRHistorique));
    // Compared with the number the table gave the town, as the file's number 1 need not be kept.
    EXPECT_EQ(martin.NumeroVille, base.VilleBU->GetNumerosArticles().at(0));
    EXPECT_EQ(martin.NumeroPays, base.PaysBU->GetNumerosArticles().at(0));
    EXPECT_EQ(martin.SecretAuthentification.MotDePasseInitial_.EnClair(), u"Secret1");
    EXPECT_EQ(ALecteur.Affectation().NumeroGroupeUtilisateurs,
              base.GroupeUtilisateurs->GetNumeroDeNom(u"Professeurs"));
}

// One seed: its file name, the version and parameters to write, the function that builds its
// blocks and the one that checks what was read. The blocks are built inside the loop, so a failure
// there is reported under the seed's name.
struct TypeGraine {
    const char* Fichier;
    TypeVersion Version;
    Octets Parametres;
    std::function<std::vector<TypeBloc>()> Blocs;
    std::function<void(const TLecteurFuzz&)> Verifier;
};

// Binary mode keeps the bytes as they are on each platform. A file that cannot be opened gives no
// bytes, so the comparison fails instead of throwing.
Octets LireFichier(const std::string& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(GrainesFichierBaseUtilisateurs, OldFormSeedsReadAndAreTheCommittedOnes) {
    // The password rules: none before 4.0.1, then the minimum length and
    // the generation options, from 6.0.1 the longest duration and a flag.
    const TypeGraine graines[] = {
        {"formes-3.9.0.0", {3, 9, 0, 0}, {}, Blocs3_9, Verifier3_9},
        {"formes-5.2.0.0",
         {5, 2, 0, 0},
         TOctetsChamps().Chaine(u"PSM").Cardinal(10).Cardinal(7).Valeur(),
         Blocs5_2,
         Verifier5_2},
        {"formes-7.5.0.0",
         {7, 5, 0, 0},
         TOctetsChamps()
             .Chaine(u"PSM")
             .Cardinal(12)
             .Cardinal(7)
             .Cardinal(90)
             .Booleen(false)
             .Valeur(),
         Blocs7_5,
         Verifier7_5},
    };
    // Only the presence of the variable counts: set to 0, it still writes.
    const bool ecrire = std::getenv("VX_METTRE_A_JOUR_REFERENCES") != nullptr;
    for (const TypeGraine& g : graines) {
        SCOPED_TRACE(g.Fichier);
        // The file's bytes behind their size, then the servers' state.
        Octets octets =
            TOctetsChamps().Tableau(Fichier(g.Version, g.Parametres, g.Blocs())).Valeur();
        // The state has to describe the servers of this very file, so a first reader loads the
        // base alone and writes their state. A second, new reader then takes the completed bytes,
        // as the fuzz program would.
        TLecteurFuzz premier;
        premier.Lire(octets, false);
        const Octets etats = premier.Etats();
        // Added outside the size written in front, which covers the file's bytes only.
        octets.insert(octets.end(), etats.begin(), etats.end());

        TLecteurFuzz lecteur;
        lecteur.Lire(octets, true);
        // A failed check does not end the loop, so the seeds that follow are still looked at.
        g.Verifier(lecteur);

        const std::string chemin = std::string(VX_DOSSIER_GRAINES_FUZZ "/") + g.Fichier;
        if (ecrire) {
            // The stream is closed at the end of this block, before the file is read back below;
            // otherwise bytes still in its buffer could be missing from the comparison.
            std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
            sortie.write(reinterpret_cast<const char*>(octets.data()),
                         static_cast<std::streamsize>(octets.size()));
        }
        // Compared as a single truth value, so that a difference prints the path and not two long
        // lists of bytes.
        EXPECT_TRUE(LireFichier(chemin) == octets)
            << chemin << " differs: set VX_METTRE_A_JOUR_REFERENCES=1 to write it";
    }
}

// The seed of a current base reads whole, the servers' state after it
// included: the fuzz program reaches the state blocks.
TEST(GrainesFichierBaseUtilisateurs, CurrentSeedReadsToItsServersState) {
    // This seed is only read: it is not built here, and the environment variable does not write it
    // again. The checks ask for some users and servers, not for exact numbers, so its content may
    // change.
    TLecteurFuzz lecteur;
    lecteur.Lire(LireFichier(VX_DOSSIER_GRAINES_FUZZ "/courante-8.0.12.0"), true);
    EXPECT_GT(lecteur.Base->Utilisateur->GetNombreArticles(), 0);
    EXPECT_GT(lecteur.Base->ServeurDonnees->GetNombreArticles(), 0);
}

// Logins that differ only by case and accents are one login. A file that
// holds two of them (made by hand: no table would write it) gives its first
// user, and refuses the second with the login index's name; the login then
// finds the first one.
TEST(GrainesFichierBaseUtilisateurs, UnLoginEnDoubleDansUnFichierEstRefuse) {
    const TypeFonctionsUtilisateur fonctions = {FU_UtilisateurBase};
    // "élodie" and "ELODIE" differ by case and by the accent. The third user, with a login of his
    // own, shows whether the reading goes on after the refusal.
    const std::vector<TypeBloc> blocs = {
        ParametresBase(),
        {u"Utilisateur", u"TNetUtilisateur",
         OctetsSection<TypeNetUtilisateurAvant_8_0_0>(
             {UtilisateurAvant8(1, fonctions, u"Petit", U8("élodie")),
              UtilisateurAvant8(2, fonctions, u"Grand", u"ELODIE"),
              UtilisateurAvant8(3, fonctions, u"Martin", u"martin")})}};
    // The same parameters as the 7.5 seed: minimum length 12, generation options 7, longest
    // duration 90 and the flag false. The version given to Fichier has to be one whose form has
    // these four values.
    const Octets parametres = TOctetsChamps()
                                  .Chaine(u"PSM")
                                  .Cardinal(12)
                                  .Cardinal(7)
                                  .Cardinal(90)
                                  .Booleen(false)
                                  .Valeur();
    const Octets octets =
        TOctetsChamps().Tableau(Fichier({7, 5, 0, 0}, parametres, blocs)).Valeur();
    TLecteurFuzz lecteur;
    auto f = FormateurSurOctets(octets);
    RefPtr<IResultat> r;
    // Reads without TLecteurFuzz::Lire, which would fail the test at the message expected here.
    lecteur.Moteur->LireBaseDepuisStream(r, f.get(), nullptr, nullptr, 0x3, {}, nullptr);
    const std::vector<std::string> messages = Messages(r);
    // Looks for the refusal among the messages instead of comparing the whole list, so other
    // messages beside it do not matter.
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "LireArticle Utilisateur : Erreur de création - TIndexComparaison_ "
                        "[SecretAuthentification.Login]"),
              messages.end());

    const TXiUtilisateur& table = *lecteur.Base->Utilisateur;
    std::vector<String> noms;
    for (std::uint32_t n : table.GetNumerosArticles()) {
        TypeUtilisateur u;
        table.LireExistant(n, u);
        noms.push_back(u.Nom);
    }
    // Only the doubled user is missing: Martin, who comes after him in the section, was still
    // read.
    EXPECT_EQ(noms, (std::vector<String>{u"Petit", u"Martin"}));
    // A third way of writing the login, in capitals with the accent, finds the first user.
    const std::uint32_t petit = table.GetNumeroDeLoginEnClair(U8("ÉLODIE"));
    ASSERT_NE(petit, 0u);
    // The comparison ignores case and accents, but the login itself is kept as the file wrote it.
    EXPECT_EQ(lecteur.Utilisateur(u"Petit").SecretAuthentification.Login.EnClair(), U8("élodie"));
    // The lookup gives 0 for an unknown login, so it is checked before the two numbers are
    // compared.
    const std::uint32_t martin = table.GetNumeroDeLoginEnClair(u"Martin");
    EXPECT_NE(martin, 0u);
    EXPECT_NE(martin, petit);
}

}  // namespace
}  // namespace vx::tests
