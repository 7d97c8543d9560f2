// The users table's older file forms byte by byte: a record of each form,
// written field by field in the order that version wrote it, read through
// the section reader of a base of that version, gives the user it held. A
// reader whose fields are out of order reads other values or leaves bytes.

#include <gtest/gtest.h>

#include <functional>

#include "database/tests/ChiffreurBaseEssai.h"
#include "foundation/text/Hexa.h"
#include "transport/chiffrement/ChiffrementVelmont.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/fichier/NetTableUtilisateur.h"
#include "users/tests/NetTableUtilisateurEnregistrements.h"
#include "users/tests/OutilsNetTablesUTI.h"

namespace vx::tests {
namespace {

constexpr std::uint32_t kIdent = 21;
constexpr const char16_t* kLogin = u"pmartin";
constexpr const char16_t* kMotDePasse = u"Secret1";
constexpr const char16_t* kCertificat = u"Certif9";
// Read and ignored. Their first byte is 0, so that one read in the place
// of a Boolean that is True reads False.
constexpr std::uint32_t kIdentLiveEdu = 0x0A0B0C00;
// Little-endian, it is written 00 3C 2B 1A. A reader that took this field for a Boolean would read
// False there and then be out of step for the fields that follow.
constexpr std::uint32_t kIdentO365 = 0x1A2B3C00;

// A legacy block (a seed, then the UTF-16 text padded with null
// characters, enciphered by the own cipher) as the hexadecimal text the
// forms older than 4.0.1 held.
String AncienBlocHexa(StringView ATexte, std::size_t ATaille) {
    // The zeros are the null padding. ATexte must fit in the ATaille - 4 bytes after the seed, at
    // two bytes a character: 32 characters for the login's 68 bytes, 12 for the password's 28. The
    // two texts used have 7.
    Octets bloc(ATaille, 0);
    bloc[0] = 1, bloc[1] = 2, bloc[2] = 3, bloc[3] = 4;
    // UTF-16 with the low byte first: the p of the login, 0x0070, gives bloc[4] = 0x70 and bloc[5]
    // = 0x00.
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        bloc[4 + 2 * i] = static_cast<std::uint8_t>(ATexte[i]);
        bloc[5 + 2 * i] = static_cast<std::uint8_t>(ATexte[i] >> 8);
    }
    // Enciphers in place from byte 4 on, with the seed as key. The seed itself stays readable at
    // the head of the block, where it is needed to decipher the rest.
    ChiffrementVelmont::ChiffrerTampon(&bloc[4], &bloc[4], bloc.size() - 4, bloc.data(), 4);
    return Hexa::OctetsEnHexa(bloc, true);
}

// A base of the file's version and what its user's record holds, as the
// forms store it.
struct TBaseFormes : TBaseFichierUTI {
    explicit TBaseFormes(const TypeVersion& AVersion) : TBaseFichierUTI(AVersion) {
        // One town, two regions and three countries: the places' idents
        // differ, so that two places exchanged point elsewhere.
        Ville = CreerLieu<TypeVilleBU>(Base->VilleBU, 1);
        Region = CreerLieu<TypeRegionBU>(Base->RegionBU, 2);
        Pays = CreerLieu<TypePaysBU>(Base->PaysBU, 3);
    }

    // Relies on the table having been given a TChiffreurBaseEssai: the cast is static, so another
    // class here would be undefined behaviour.
    TChiffreurBaseEssai& Chiffreur() const {
        return static_cast<TChiffreurBaseEssai&>(*Base->Utilisateur->GetChiffreurBase());
    }
    // A text enciphered as normal data, as the forms before 8.0.10 stored
    // their enciphered texts.
    Octets Normal(StringView ATexte) const {
        return TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(ATexte,
                                                                    Chiffreur().Normal.get());
    }
    // ASensible picks the cipher: the test reads e-mail, telephones and the second factor with the
    // sensitive one, and addresses with the normal one. The forms hold these texts in clear or
    // enciphered as normal data, so the default also proves that the read enciphered them anew.
    String EnClair(const TypeValeurChaineChiffree& AValeur, bool ASensible = true) const {
        return TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(
            AValeur.FValeurChiffree,
            ASensible ? Chiffreur().Sensible.get() : Chiffreur().Normal.get());
    }

    // The number of the last of AFois places made in ATable, and its ident.
    template <class TRec, class TTable>
    std::pair<std::uint32_t, std::uint32_t> CreerLieu(TTable* ATable, int AFois) {
        // The places are named Lieu A, Lieu B and so on, and the last one's number and ident are
        // returned. The file holds the ident and the user in memory the number, so the cases need
        // both. AFois must be at least 1, or the number stays 0 and there is no article to take an
        // ident from.
        std::uint32_t numero = 0;
        for (int i = 0; i < AFois; ++i) {
            TRec lieu;
            ATable->RemplirValeursParDefaut(lieu);
            lieu.Nom = u"Lieu " + String(1, static_cast<Char>(u'A' + i));
            // Fills Code and Nationalite just for the record types that have them, so that one
            // template serves the town, the region and the country.
            if constexpr (requires { lieu.Code; }) lieu.Code = lieu.Nom;
            if constexpr (requires { lieu.Nationalite; }) lieu.Nationalite = lieu.Nom;
            numero = ATable->CreerArticleCS(lieu);
        }
        return {numero, Ident(ATable, numero)};
    }

    // The only user of a section holding AEnregistrement.
    TypeUtilisateur Lire(const Octets& AEnregistrement) {
        // The two reads share one stream, header first and then data. Ending exactly at the
        // stream's end proves that the form's whole length was used, which matters for trailing
        // fields whose values are ignored and appear nowhere in the user.
        auto f = FormateurSurOctets(OctetsSection(kIdent, {AEnregistrement}));
        TNetXiBaseUtilisateurs* table = Net(u"Utilisateur");
        EXPECT_EQ(table->LireEntete(f.get(), {}), nullptr);
        EXPECT_EQ(Messages(table->LireDonnees(f.get(), {})), std::vector<std::string>{});
        EXPECT_EQ(f->GetFlux()->GetPosition(), f->GetFlux()->GetSize()) << "bytes left";
        TypeUtilisateur u;
        EXPECT_EQ(Base->Utilisateur->GetNombreArticles(), 1);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The count
        // is therefore tested again before indexing, and after a failed read the caller gets a
        // record into which nothing was read.
        if (Base->Utilisateur->GetNombreArticles() == 1)
            Base->Utilisateur->LireExistant(Base->Utilisateur->GetNumerosArticles()[0], u);
        return u;
    }

    // The hexadecimal blocks serve the three oldest forms; the byte arrays below serve the forms
    // after them.
    String LoginHexa = AncienBlocHexa(kLogin, 68);
    String MotDePasseHexa = AncienBlocHexa(kMotDePasse, 28);
    Octets Login = TypeLoginChiffre::Create(kLogin).FValeurChiffree;
    Octets MotDePasse = TypeMotDePasseChiffre::Create(kMotDePasse).FValeurChiffree;
    // Another text than the password, so that the two fields cannot be exchanged unnoticed.
    Octets Certificat = TypeMotDePasseChiffre::Create(kCertificat).FValeurChiffree;
    std::pair<std::uint32_t, std::uint32_t> Ville, Region, Pays;
};

// --- The parts the forms share, in their order --------------------------------------------

void Noms(TOctetsChamps& AOctets) {
    AOctets.Chaine(u"M.").Chaine(u"Martin").Chaine(u"Paul");
}
// Logins and passwords with their comparison flags: a Cardinal (forms
// 4.0.1 to 6.0.0) or two bytes; the login ignores case.
void LoginEtMotDePasseV2(TOctetsChamps& AOctets, const TBaseFormes& AB) {
    // The flags are 1 for the login and 0 for the password, whose case counts. As Cardinals the
    // two take 8 bytes, against 4 in the two-byte variant below, so a reader of the wrong width
    // shifts the rest of the record.
    AOctets.Tableau(AB.Login).Cardinal(1).Tableau(AB.MotDePasse).Cardinal(0);
}
void LoginEtMotDePasse(TOctetsChamps& AOctets, const TBaseFormes& AB) {
    AOctets.Tableau(AB.Login).Mot(1).Tableau(AB.MotDePasse).Mot(0);
}
void Secret(TOctetsChamps& AOctets, const TBaseFormes& AB) {
    // The digest and the random part are arbitrary bytes of different lengths, not computed from
    // the password. They show that a stored secret is carried over as it is, and the password
    // cannot be verified against them.
    AOctets.Octet(SMDP_ForcerModif)
        .Tableau({0xE1, 0xE2})
        .Mot(0)  // digest
        .Tableau({0xA1})
        .Mot(0)  // random part
        .Date(44000.25)
        .Tableau(AB.MotDePasse)
        .Mot(0)  // initial password
        .Tableau(AB.Login)
        .Mot(1);
}
void TelephonesEnClair(TOctetsChamps& AOctets) {
    AOctets.Chaine(u"33").Chaine(u"0102030405").Chaine(u"32").Chaine(u"0611223344");
}
void Lieux(TOctetsChamps& AOctets, const TBaseFormes& AB) {
    // The file names a place by its ident; the read must turn it into the article's number, which
    // the test compares.
    AOctets.Cardinal(AB.Ville.second).Cardinal(AB.Region.second).Cardinal(AB.Pays.second);
}
void AdressesEnClair(TOctetsChamps& AOctets, const TBaseFormes& AB) {
    AOctets.Chaine(u"1 rue A").Chaine(u"Bât. B").Chaine(u"Esc. C").Chaine(u"Porte D");
    AOctets.Chaine(u"75001");
    Lieux(AOctets, AB);
}
void AdressesChiffrees(TOctetsChamps& AOctets, const TBaseFormes& AB) {
    // Same order as in clear; the idents of the places that follow are not enciphered.
    for (const char16_t* texte : {u"1 rue A", u"Bât. B", u"Esc. C", u"Porte D", u"75001"})
        AOctets.Tableau(AB.Normal(texte));
    Lieux(AOctets, AB);
}
void EmailEtTelephonesChiffres(TOctetsChamps& AOctets, const TBaseFormes& AB) {
    for (const char16_t* texte : {u"p@x.fr", u"33", u"0102030405", u"32", u"0611223344"})
        AOctets.Tableau(AB.Normal(texte));
}
// Console access, the certificate-download password and its date.
void Console(TOctetsChamps& AOctets, const Octets& AMotDePasse, bool AFlagsCardinal) {
    AOctets.Booleen(true).Tableau(AMotDePasse);
    // The form before 6.0.0 passes True; the later ones write these flags in two bytes.
    if (AFlagsCardinal)
        AOctets.Cardinal(0);
    else
        AOctets.Mot(0);
    AOctets.Date(45000.5);
}
void DoubleAuthentification(TOctetsChamps& AOctets, const TBaseFormes& AB) {
    // The leading 2 is the mode. No temporary flag is written here, since one form alone has it:
    // the case before 8.0.2 adds it itself, straight after this call.
    AOctets.Octet(2).Tableau(AB.Normal(u"alea")).Tableau(AB.Normal(u"pin")).Date(43000.5);
}

// Numeros is for the forms that hold the numbers without their country codes, which then have to
// come out empty.
enum class Telephones { Aucun, Numeros, Complets };
enum class DoubleAuth { Aucune, SansTemporaire, Complete };

struct Cas {
    const char* Forme;
    TypeVersion Version;
    std::function<void(TOctetsChamps&, const TBaseFormes&)> Ecrire;
    TypeFonctionsUtilisateur Fonctions;
    bool Civilite;  // Civilite and Prenom held, else the name only
    TypeStatutMotDePasse Statut;
    bool SecretStocke;  // the secret as stored, else converted from the password
    Telephones Tel;
    bool Adresses;
    bool Console;
    std::vector<TypeSrcIdentifiant> Sources;  // in creation order
    DoubleAuth Double;
    bool Caracteristiques;
};

// The older forms hold a kind of user and a Boolean for the potential administrator, which the
// read joins into this set.
const TypeFonctionsUtilisateur kAncienStandardAdmin{FU_UtilisateurBase, FU_AdminBasePotentiel};
// Stored as 0x19, which is 1 + 8 + 16: three bits for the three functions, in a single byte from
// the form before 8.0.0 on.
const TypeFonctionsUtilisateur kFonctions8{FU_UtilisateurBase, FU_Enseignant, FU_Directeur};

std::vector<Cas> LesFormes() {
    // Booleans where they are: MasquerMdP False, MDPTemporaire True,
    // MDPModifiable False, AdminPotentiel True. Without MasquerMdP the
    // password is masked.
    return {
        {"3.0.1",
         {3, 0, 0, 9},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Cardinal(OGU_Standard).Chaine(u"Martin");
             // The two Booleans are MDPModifiable and AdminPotentiel. As the form has no
             // MasquerMdP, the status comes out as SMDP_Personnalise.
             o.Chaine(b.LoginHexa).Chaine(b.MotDePasseHexa).Booleen(false).Booleen(true);
             o.Chaine(u"p@x.fr").Chaine(u"uid=pm");
         },
         kAncienStandardAdmin,
         false,
         SMDP_Personnalise,
         false,
         Telephones::Aucun,
         false,
         false,
         {SI_LDap},
         DoubleAuth::Aucune,
         false},
        {"3.0.2",
         {3, 0, 1, 0},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Cardinal(OGU_Standard).Chaine(u"Martin");
             o.Chaine(b.LoginHexa).Chaine(b.MotDePasseHexa).Booleen(false).Booleen(true);
             // The ident at the end has no counterpart in the user. It must still be consumed: the
             // check on bytes left fails if the reader stops before it.
             o.Chaine(u"p@x.fr").Chaine(u"uid=pm").Cardinal(kIdentLiveEdu);
         },
         kAncienStandardAdmin,
         false,
         SMDP_Personnalise,
         false,
         Telephones::Aucun,
         false,
         false,
         {SI_LDap},
         DoubleAuth::Aucune,
         false},
        {"3.0.3",
         {3, 0, 2},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Cardinal(OGU_Standard);
             Noms(o);
             o.Chaine(b.LoginHexa).Chaine(b.MotDePasseHexa).Booleen(false).Booleen(true);
             o.Chaine(u"p@x.fr").Chaine(u"0102030405").Chaine(u"0611223344");
             // The LDAP identifier is written before the CAS one, yet the sources are expected
             // with CAS first, the order in which the read creates them.
             o.Chaine(u"uid=pm").Chaine(u"pm-cas").Cardinal(kIdentLiveEdu);
         },
         kAncienStandardAdmin,
         true,
         SMDP_Personnalise,
         false,
         Telephones::Numeros,
         false,
         false,
         {SI_Cas, SI_LDap},
         DoubleAuth::Aucune,
         false},
        {"4.0.1",
         {3, 9, 0, 0},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             // The kind now takes one byte instead of a Cardinal's four, and login and password
             // become byte arrays instead of hexadecimal text.
             o.Cardinal(kIdent).Octet(OGU_Standard);
             Noms(o);
             LoginEtMotDePasseV2(o, b);
             o.Booleen(false).Booleen(true);
             o.Chaine(u"p@x.fr").Chaine(u"0102030405").Chaine(u"0611223344");
             o.Chaine(u"uid=pm").Chaine(u"pm-cas").Cardinal(kIdentLiveEdu);
         },
         kAncienStandardAdmin,
         true,
         SMDP_Personnalise,
         false,
         Telephones::Numeros,
         false,
         false,
         {SI_Cas, SI_LDap},
         DoubleAuth::Aucune,
         false},
        {"4.0.2",
         {4, 0, 1},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Octet(OGU_Standard);
             Noms(o);
             LoginEtMotDePasseV2(o, b);
             // MasquerMdP now comes first of the three Booleans, and its False makes the status
             // SMDP_Initial where the forms before gave SMDP_Personnalise.
             o.Booleen(false).Booleen(false).Booleen(true);
             o.Chaine(u"p@x.fr").Chaine(u"0102030405").Chaine(u"0611223344");
             o.Chaine(u"uid=pm").Chaine(u"pm-cas").Cardinal(kIdentLiveEdu);
         },
         kAncienStandardAdmin,
         true,
         SMDP_Initial,
         false,
         Telephones::Numeros,
         false,
         false,
         {SI_Cas, SI_LDap},
         DoubleAuth::Aucune,
         false},
        {"4.0.3",
         {4, 0, 2, 5},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Octet(OGU_Standard);
             Noms(o);
             LoginEtMotDePasseV2(o, b);
             o.Booleen(false).Booleen(false).Booleen(true).Chaine(u"p@x.fr");
             TelephonesEnClair(o);
             o.Chaine(u"uid=pm").Chaine(u"pm-cas").Cardinal(kIdentLiveEdu);
         },
         kAncienStandardAdmin,
         true,
         SMDP_Initial,
         false,
         Telephones::Complets,
         false,
         false,
         {SI_Cas, SI_LDap},
         DoubleAuth::Aucune,
         false},
        {"6.0.0",
         {5, 2, 0, 0},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Octet(OGU_Standard);
             Noms(o);
             LoginEtMotDePasseV2(o, b);
             // MDPTemporaire is inserted in second place, which gives False, True, False, True:
             // exchanging two neighbours changes their values. The status stays SMDP_Initial
             // although the password is marked temporary.
             o.Booleen(false).Booleen(true).Booleen(false).Booleen(true).Chaine(u"p@x.fr");
             TelephonesEnClair(o);
             o.Chaine(u"uid=pm").Chaine(u"pm-cas").Cardinal(kIdentO365);
             Console(o, b.Certificat, true);
         },
         kAncienStandardAdmin,
         true,
         SMDP_Initial,
         false,
         Telephones::Complets,
         false,
         true,
         {SI_Cas, SI_LDap},
         DoubleAuth::Aucune,
         false},
        {"6.0.1",
         {6, 0, 0, 5},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Octet(OGU_Standard);
             Noms(o);
             LoginEtMotDePasse(o, b);
             o.Booleen(false).Booleen(true).Booleen(false).Booleen(true);
             AdressesEnClair(o, b);
             o.Chaine(u"p@x.fr");
             TelephonesEnClair(o);
             // The LDAP and CAS identifiers are gone from the record, so no source may be created.
             o.Cardinal(kIdentO365);
             Console(o, b.Certificat, false);
         },
         kAncienStandardAdmin,
         true,
         SMDP_Initial,
         false,
         Telephones::Complets,
         true,
         true,
         {},
         DoubleAuth::Aucune,
         false},
        {"7.0.1",
         {7, 0, 0, 0},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Octet(OGU_Standard);
             Noms(o);
             // The stored secret, with its own status, replaces the login, the password and the
             // Booleans about the password. AdminPotentiel alone remains, written next.
             Secret(o, b);
             o.Booleen(true);
             AdressesEnClair(o, b);
             o.Chaine(u"p@x.fr");
             TelephonesEnClair(o);
             o.Cardinal(kIdentO365);
             Console(o, b.Certificat, false);
         },
         kAncienStandardAdmin,
         true,
         SMDP_ForcerModif,
         true,
         Telephones::Complets,
         true,
         true,
         {},
         DoubleAuth::Aucune,
         false},
        {"8.0.0",
         {7, 5, 0, 0},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             // One set of functions replaces both the kind and the AdminPotentiel Boolean, so
             // nothing lies between the secret and the addresses any more.
             o.Cardinal(kIdent).Octet(0x19);
             Noms(o);
             Secret(o, b);
             AdressesChiffrees(o, b);
             EmailEtTelephonesChiffres(o, b);
             o.Cardinal(kIdentO365);
             Console(o, b.Certificat, false);
         },
         kFonctions8,
         true,
         SMDP_ForcerModif,
         true,
         Telephones::Complets,
         true,
         true,
         {},
         DoubleAuth::Aucune,
         false},
        {"8.0.2",
         {8, 0, 1},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Octet(0x19);
             Noms(o);
             Secret(o, b);
             DoubleAuthentification(o, b);
             // No other form has this byte. Were it not read, the length of the first enciphered
             // address would be taken one byte too early.
             o.Booleen(true);  // temporary PIN
             AdressesChiffrees(o, b);
             EmailEtTelephonesChiffres(o, b);
             o.Cardinal(kIdentO365);
             Console(o, b.Certificat, false);
         },
         kFonctions8,
         true,
         SMDP_ForcerModif,
         true,
         Telephones::Complets,
         true,
         true,
         {},
         DoubleAuth::Complete,
         false},
        {"8.0.4",
         {8, 0, 3},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             // The second byte is the set of characteristics, new in this form: its single bit
             // must come out as CU_ConnexionInterdite.
             o.Cardinal(kIdent).Octet(0x19).Octet(0x01);
             Noms(o);
             Secret(o, b);
             DoubleAuthentification(o, b);
             AdressesChiffrees(o, b);
             EmailEtTelephonesChiffres(o, b);
             o.Cardinal(kIdentO365);
             Console(o, b.Certificat, false);
         },
         kFonctions8,
         true,
         SMDP_ForcerModif,
         true,
         Telephones::Complets,
         true,
         true,
         {},
         DoubleAuth::SansTemporaire,
         true},
        {"8.0.5",
         {8, 0, 4, 1},
         [](TOctetsChamps& o, const TBaseFormes& b) {
             o.Cardinal(kIdent).Octet(0x19).Octet(0x01);
             Noms(o);
             Secret(o, b);
             DoubleAuthentification(o, b);
             AdressesChiffrees(o, b);
             EmailEtTelephonesChiffres(o, b);
             // The O365 ident is no longer written, so a reader that still skipped four bytes here
             // would get the console fields wrong.
             Console(o, b.Certificat, false);
         },
         kFonctions8,
         true,
         SMDP_ForcerModif,
         true,
         Telephones::Complets,
         true,
         true,
         {},
         DoubleAuth::SansTemporaire,
         true},
    };
}

TEST(NetTableUtilisateurFormesAnciennes, EachFormsBytesReadIntoItsUser) {
    for (const Cas& c : LesFormes()) {
        SCOPED_TRACE(std::string("form before ") + c.Forme);
        // A new base for each form, so that the users and sources of one case cannot be counted in
        // the next. It comes before the bytes, which are made from its idents and ciphers.
        TBaseFormes b(c.Version);
        TOctetsChamps octets;
        c.Ecrire(octets, b);
        const TypeUtilisateur u = b.Lire(octets.Valeur());

        EXPECT_EQ(u.Ident, kIdent);
        EXPECT_TRUE(u.FonctionsUtilisateur == c.Fonctions);
        EXPECT_EQ(u.Nom, u"Martin");
        EXPECT_EQ(u.Civilite, c.Civilite ? u"M." : u"");
        EXPECT_EQ(u.Prenom, c.Civilite ? u"Paul" : u"");
        EXPECT_TRUE(u.Synchronise);

        const TypeSecretAuthentification& s = u.SecretAuthentification;
        EXPECT_EQ(s.Login.EnClair(), kLogin);
        EXPECT_EQ(s.StatutMDP_, c.Statut);
        // A stored secret is compared piece by piece, its digest being arbitrary bytes. For a
        // converted one the file held no digest to compare with, so the check is that the old
        // password is accepted.
        if (c.SecretStocke) {
            EXPECT_EQ(s.EmpreinteNumerique_.FValeurChiffree, (Octets{0xE1, 0xE2}));
            EXPECT_EQ(s.Alea_.FValeurChiffree, Octets{0xA1});
            EXPECT_EQ(s.DateModif_, 44000.25);
            EXPECT_EQ(s.MotDePasseInitial_.EnClair(), kMotDePasse);
            EXPECT_TRUE(s.Login.FModeComparaison.Contient(TOptionComparaison::ocIgnorerCasse));
        } else {
            EXPECT_TRUE(s.VerifierMotDePasse(TypeMotDePasseChiffre::Create(kMotDePasse)));
        }

        EXPECT_EQ(b.EnClair(u.Email), u"p@x.fr");
        const bool complets = c.Tel == Telephones::Complets;
        const bool numeros = c.Tel != Telephones::Aucun;
        EXPECT_EQ(b.EnClair(u.TelephoneFixe.FIndicatif), complets ? u"33" : u"");
        EXPECT_EQ(b.EnClair(u.TelephoneFixe.FNumero), numeros ? u"0102030405" : u"");
        EXPECT_EQ(b.EnClair(u.TelephonePortable.FIndicatif), complets ? u"32" : u"");
        EXPECT_EQ(b.EnClair(u.TelephonePortable.FNumero), numeros ? u"0611223344" : u"");

        if (c.Adresses) {
            EXPECT_EQ(b.EnClair(u.Adresse1, false), u"1 rue A");
            EXPECT_EQ(b.EnClair(u.Adresse2, false), u"Bât. B");
            EXPECT_EQ(b.EnClair(u.Adresse3, false), u"Esc. C");
            EXPECT_EQ(b.EnClair(u.Adresse4, false), u"Porte D");
            EXPECT_EQ(b.EnClair(u.CodePostal, false), u"75001");
        }
        // The user must hold the article's number and not the ident found in the file; 0 stands
        // for no place.
        EXPECT_EQ(u.NumeroVille, c.Adresses ? b.Ville.first : 0u);
        EXPECT_EQ(u.NumeroRegion, c.Adresses ? b.Region.first : 0u);
        EXPECT_EQ(u.NumeroPays, c.Adresses ? b.Pays.first : 0u);

        EXPECT_EQ(u.AutorisationAccesConsoleHebergement, c.Console);
        if (c.Console)
            EXPECT_EQ(u.MotDePasseTelechargementCertificat.EnClair(), kCertificat);
        else
            EXPECT_TRUE(u.MotDePasseTelechargementCertificat.FValeurChiffree.empty());
        EXPECT_EQ(u.DateGenerationMotDePasseTelechargementCertificat, c.Console ? 45000.5 : 0.0);

        std::vector<TypeSrcIdentifiant> sources;
        std::vector<String> identifiants;
        for (std::uint32_t n : b.Base->IdSourceIdentifiant->GetNumerosArticles()) {
            TypeIdSourceIdentifiant source;
            b.Base->IdSourceIdentifiant->LireExistant(n, source);
            sources.push_back(source.SourceIdentifiant);
            identifiants.push_back(source.Identifiant.EnClair());
        }
        EXPECT_EQ(sources, c.Sources);
        // The texts are checked in the same order as the kinds, which ties each to its source.
        // With no source expected, the comparison above is enough.
        if (sources.size() == 2) {
            EXPECT_EQ(identifiants, (std::vector<String>{u"pm-cas", u"uid=pm"}));
        } else if (sources.size() == 1) {
            EXPECT_EQ(identifiants, std::vector<String>{u"uid=pm"});
        }

        const TypeGestionDoubleAuthentification& d = u.GestionDoubleAuthentification;
        const bool deuxiemeFacteur = c.Double != DoubleAuth::Aucune;
        EXPECT_EQ(static_cast<int>(d.Mode), deuxiemeFacteur ? 2 : 0);
        EXPECT_EQ(b.EnClair(d.Alea_), deuxiemeFacteur ? u"alea" : u"");
        EXPECT_EQ(b.EnClair(d.EmpreinteCodePIN), deuxiemeFacteur ? u"pin" : u"");
        EXPECT_EQ(d.DateModif_, deuxiemeFacteur ? 43000.5 : 0.0);
        // The other forms with a second factor hold no such flag and must give False.
        EXPECT_EQ(d.Temporaire_, c.Double == DoubleAuth::Complete);
        EXPECT_EQ(u.CaracteristiquesUtilisateur.Contient(CU_ConnexionInterdite),
                  c.Caracteristiques);
    }
}

}  // namespace
}  // namespace vx::tests
