// The authentication secret: digests and salts, verification, the texts of
// the administration screens and the check of a new login.

#include <gtest/gtest.h>

#include "foundation/core/Guid.h"
#include "foundation/text/Chaine.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/HorodatageTraces.h"
#include "transport/hachage/Hachage.h"
#include "users/sessions/Type_SecretAuthentification.h"

namespace vx {
namespace {

TypeMotDePasseChiffre Mdp(StringView ATexte) {
    return TypeMotDePasseChiffre::Create(ATexte);
}

// A password compared without case or accents, as an old file stores one.
TypeMotDePasseChiffre MdpProjete(StringView ATexte) {
    // Works on a copy and changes how it compares, not its text. Convertir reads that mode to
    // choose the kind of secret it builds.
    TypeMotDePasseChiffre m = Mdp(ATexte);
    m.FModeComparaison = {TOptionComparaison::ocIgnorerCasse};
    return m;
}

// Separates the lines of the hints, which are compared whole.
const String kCrLf = u"\r\n";

TEST(SecretAuthentification, LEmpreinteEstLeSha256HexaDuSelSuiviDuMotDePasse) {
    // The salt comes first: the digest is taken over "{SEL}Secret". Joining the two the other way
    // round would give another digest, and passwords already stored would no longer verify.
    const TypeMotDePasseChiffre d = HacherMotDePasseChiffre(Mdp(u"Secret"), Mdp(u"{SEL}"), false);
    EXPECT_EQ(d.EnClair(), Hachage::SHA256EnHexa(Hachage::SHA256DeChaine(u"{SEL}Secret")));
    // SHA-256 gives 32 bytes, written as two hexadecimal digits each.
    EXPECT_EQ(d.EnClair().size(), 64u);
    // The digest is to be compared exactly, without the case folding a password may carry in its
    // own mode.
    EXPECT_TRUE(d.FModeComparaison.EstVide());
    // Normalising folds case and accents before hashing.
    EXPECT_EQ(HacherMotDePasseChiffre(Mdp(u"ÉtÉ"), Mdp(u"s"), true).EnClair(),
              Hachage::SHA256EnHexa(Hachage::SHA256DeChaine(u"sete")));
}

TEST(SecretAuthentification, UnMotDePassePersonnaliseNeGardeQueSonEmpreinte) {
    TypeSecretAuthentification s;
    s.Initialiser();
    s.AffecterMotDePassePersonnalise(Mdp(u"Tournesol"));
    EXPECT_EQ(s.StatutMDP_, SMDP_Personnalise);
    EXPECT_TRUE(s.VerifierMotDePasse(Mdp(u"Tournesol")));
    // One letter of another case is enough to fail, as this status hashes the password without
    // normalising it.
    EXPECT_FALSE(s.VerifierMotDePasse(Mdp(u"tournesol")));
    // The digest can be computed again because the salt is kept beside it in Alea_; losing the
    // salt would make the password impossible to verify.
    EXPECT_EQ(s.EmpreinteNumerique_.EnClair(),
              HacherMotDePasseChiffre(Mdp(u"Tournesol"), s.Alea_, false).EnClair());
    // Only the placeholder is kept in place of the password.
    EXPECT_EQ(s.MotDePasseInitial_.EnClair(), kMotDePassePersonnalise);
    EXPECT_EQ(s.StrMotDePasseVisu(false), kMotDePassePersonnalise);
    // With true the display is empty instead of showing the placeholder.
    EXPECT_EQ(s.StrMotDePasseVisu(true), u"");
    EXPECT_EQ(s.StrMotDePasseEdition(false), kMotDePassePersonnalise);
    // The constant is also the text kept in MotDePasseInitial_, so changing it alters what the
    // secrets hold as well as what the screens show.
    EXPECT_EQ(kMotDePassePersonnalise, u"\u25CC\u25CC\u25CC\u25CC\u25CC");
}

TEST(SecretAuthentification, ChaqueAffectationTireUnNouveauSel) {
    TypeSecretAuthentification s;
    s.Initialiser();
    s.AffecterMotDePassePersonnalise(Mdp(u"Tournesol"));
    // Taken as copies of the text, since the second assignment overwrites both fields.
    const String alea1 = s.Alea_.EnClair();
    const String empreinte1 = s.EmpreinteNumerique_.EnClair();
    s.AffecterMotDePassePersonnalise(Mdp(u"Tournesol"));
    EXPECT_NE(s.Alea_.EnClair(), alea1);
    // The password is the same, so the digest differs through the salt alone; two equal passwords
    // cannot be recognised by their digests.
    EXPECT_NE(s.EmpreinteNumerique_.EnClair(), empreinte1);
    // A salt is a GUID in its text form.
    TGUID g;
    EXPECT_TRUE(TryTexteEnGuid(s.Alea_.EnClair(), g));
    // Reading the salt and writing it back must give the same characters. A GUID written in
    // another form could pass the first check but not this one.
    EXPECT_EQ(GuidEnTexte(g), s.Alea_.EnClair());
}

TEST(SecretAuthentification, UnMotDePasseInitialSeMontreEnClairSeulementSansSecuritePlus) {
    TypeSecretAuthentification s;
    s.Initialiser();
    s.AffecterMotDePasseInitial(Mdp(u"azerty12"));
    EXPECT_EQ(s.StatutMDP_, SMDP_Initial);
    EXPECT_TRUE(s.VerifierMotDePasse(Mdp(u"azerty12")));
    EXPECT_FALSE(s.VerifierMotDePasse(Mdp(u"AZERTY12")));
    EXPECT_EQ(s.StrMotDePasseEdition(false), u"azerty12");
    // The mask has five signs for a password of eight characters, so it does not reveal the
    // length.
    EXPECT_EQ(s.StrMotDePasseEdition(true), u"\u25CF\u25CF\u25CF\u25CF\u25CF");
    EXPECT_EQ(s.StrMotDePasseVisu(false), kMotDePasseInitialMasque);
    // Two lines without the added security. With it, the line holding the password is dropped and
    // the reminder stays.
    EXPECT_EQ(s.StrHintMotDePasse(false),
              u"Mot de passe : azerty12" + kCrLf +
                  u"L'utilisateur devra impérativement personnaliser son mot de passe à la "
                  u"prochaine connexion");
    EXPECT_EQ(s.StrHintMotDePasse(true),
              u"L'utilisateur devra impérativement personnaliser son mot de passe à la "
              u"prochaine connexion");
}

TEST(SecretAuthentification, UnMotDePasseVideNeMontreRien) {
    TypeSecretAuthentification s;
    s.Initialiser();
    // Initialiser alone leaves an empty password. The texts are then empty too, without the
    // placeholder, the mask or the reminder to personalise.
    EXPECT_TRUE(s.EstUnMotDePasseVide());
    EXPECT_EQ(s.StrMotDePasseVisu(false), u"");
    EXPECT_EQ(s.StrMotDePasseEdition(false), u"");
    EXPECT_EQ(s.StrHintMotDePasse(false), u"");
}

TEST(SecretAuthentification, ConvertirReproduitLeSelDeLIdentEtDuMotDePasse) {
    TypeSecretAuthentification a, b;
    a.Convertir(TypeLoginChiffre::Create(u"dupont"), Mdp(u"Soleil"), true, false, 0, 42);
    b.Convertir(TypeLoginChiffre::Create(u"dupont"), Mdp(u"Soleil"), true, false, 0, 42);
    // The salt is the MD5 of the last argument, a hyphen and the password, here "42-Soleil". It is
    // not drawn at random as in the assignments, so converting the same data twice gives the same
    // salt and digest.
    EXPECT_EQ(a.Alea_.EnClair(), Hachage::MD5EnHexa(Hachage::MD5DeChaine(u"42-Soleil")));
    EXPECT_EQ(a.Alea_.EnClair(), b.Alea_.EnClair());
    EXPECT_EQ(a.EmpreinteNumerique_.EnClair(), b.EmpreinteNumerique_.EnClair());
    // The third argument, true, asks for a masked password: it is kept as a personalised one, with
    // the placeholder in place of its text.
    EXPECT_EQ(a.StatutMDP_, SMDP_Personnalise);
    EXPECT_EQ(a.MotDePasseInitial_.EnClair(), kMotDePassePersonnalise);
    EXPECT_EQ(a.Login.EnClair(), u"dupont");
    EXPECT_TRUE(a.VerifierMotDePasse(Mdp(u"Soleil")));
    EXPECT_FALSE(a.VerifierMotDePasse(Mdp(u"soleil")));
}

TEST(SecretAuthentification, ConvertirUnMotDePasseMasqueSansCasseLeProjette) {
    TypeSecretAuthentification s;
    s.Convertir(TypeLoginChiffre::Create(u"dupont"), MdpProjete(u"Soleil"), true, false, 0, 7);
    // Two conditions lead here: the password is masked and its comparison ignores case. The digest
    // is then made on the folded text.
    EXPECT_EQ(s.StatutMDP_, SMDP_PersonnaliseProjete);
    EXPECT_TRUE(s.VerifierMotDePasse(Mdp(u"SOLEIL")));
    // Both sides fold to "soleil", so case and accents do not count, but an added letter still
    // does.
    EXPECT_TRUE(s.VerifierMotDePasse(Mdp(u"sôleil")));
    EXPECT_FALSE(s.VerifierMotDePasse(Mdp(u"Soleils")));
    EXPECT_TRUE(s.EstUnMotDePasseTemporaire());
}

TEST(SecretAuthentification, ConvertirSansMasquerGardeLeMotDePasseInitial) {
    TypeSecretAuthentification s;
    s.Convertir(TypeLoginChiffre::Create(u"dupont"), Mdp(u"Soleil"), false, false, 0, 7);
    // With false as third argument the text is kept and remains readable on the editing screen.
    EXPECT_EQ(s.StatutMDP_, SMDP_Initial);
    EXPECT_EQ(s.StrMotDePasseEdition(false), u"Soleil");
    EXPECT_EQ(s.EmpreinteNumerique_.EnClair(),
              HacherMotDePasseChiffre(Mdp(u"Soleil"), s.Alea_, false).EnClair());
    // Masked but empty: nothing to project, an empty initial password.
    TypeSecretAuthentification vide;
    vide.Convertir(TypeLoginChiffre::Create(u"x"), Mdp(u""), true, false, 0, 7);
    // The empty password wins over the request to mask it; a masked password with text would be
    // personalised.
    EXPECT_EQ(vide.StatutMDP_, SMDP_Initial);
    EXPECT_TRUE(vide.EstUnMotDePasseVide());
}

TEST(SecretAuthentification, LAgeDuMotDePasseSAfficheAPartirDe270Jours) {
    const String personnalise = u"L'utilisateur a personnalisé son mot de passe";
    TypeSecretAuthentification s;
    s.Initialiser();
    s.AffecterMotDePassePersonnalise(Mdp(u"Tournesol"));
    // Read once, so both limits are measured from the same moment. A TDateTime counts in days, so
    // taking away 269 goes back 269 days.
    const TDateTime maintenant = HorodatageTraces::Maintenant();
    s.DateModif_ = maintenant - 269;
    EXPECT_EQ(s.StrHintMotDePasse(false), personnalise);
    // The limit is included: nothing is added at 269 days, and the second line appears at 270.
    s.DateModif_ = maintenant - 270;
    EXPECT_EQ(s.StrHintMotDePasse(false),
              personnalise + kCrLf + u"Le mot de passe n'a pas été modifié depuis 270 jours.");
    // A zero date adds no age line, although as a date it lies much further back than 270 days.
    s.DateModif_ = 0;
    EXPECT_EQ(s.StrHintMotDePasse(false), personnalise);
}

TEST(SecretAuthentification, ControlerNouveauLogin) {
    TypeSecretAuthentification s;
    s.Initialiser();
    s.Login = TypeLoginChiffre::Create(u"Dupont");
    s.AffecterMotDePasseInitial(Mdp(u"motdepasse"));
    // Each row is checked against the login "Dupont" and the initial password "motdepasse". The
    // rows differ from them in case, so both comparisons must ignore it: "dupont" is the same
    // login and "MotDePasse" equals the password.
    const struct {
        const char16_t* Login;
        bool InterdireMeme;
        bool Attendu;
        const char16_t* Message;
    } cas[] = {
        {u"dupont", true, false, u"Vous avez spécifié le même identifiant !"},
        {u"dupont", false, true, u""},
        {u"d", false, false, u"Le nouvel identifiant doit avoir au minimum 2 caractères."},
        {u"", false, false, u"Le nouvel identifiant doit avoir au minimum 2 caractères."},
        {u"MotDePasse", false, false,
         u"Le nouvel identifiant doit être différent du mot de passe."},
        {u"durand", true, true, u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Login));
        // Starts with a text so that an accepted login must clear it; an untouched message would
        // fail the comparison with the empty one.
        String message = u"ancien";
        EXPECT_EQ(
            s.ControlerNouveauLogin(TypeLoginChiffre::Create(c.Login), message, c.InterdireMeme),
            c.Attendu);
        EXPECT_EQ(message, c.Message);
    }
    // Once personalised, the initial password no longer matters.
    s.AffecterMotDePassePersonnalise(Mdp(u"motdepasse"));
    String message;
    // The login equals the personalised password and is accepted, since the secret now holds the
    // placeholder and not the text to compare with.
    EXPECT_TRUE(s.ControlerNouveauLogin(TypeLoginChiffre::Create(u"motdepasse"), message, true));
}

TEST(SecretAuthentification, Libelles) {
    EXPECT_EQ(LibelleModeDeLogin(ML_ModeAdministratif), u"Administratif");
    EXPECT_EQ(LibelleModeDeLogin(ML_ModeEnseignant), u"Enseignant");
    EXPECT_EQ(LibelleModeDeLogin(ML_RorEvaredaz), u"Ror Evaredaz");
    EXPECT_EQ(LibelleModeDeLogin(3), u"???");
    EXPECT_EQ(LibelleDelegationAuthentification(daAucune), u"");
    EXPECT_EQ(LibelleDelegationAuthentification(daCAS), u"CAS");
    EXPECT_EQ(LibelleDelegationAuthentification(daWsFed), u"Ws-Federation");
    EXPECT_EQ(LibelleDelegationAuthentification(daEduConnect), u"EduConnect");
    EXPECT_EQ(LibelleDelegationAuthentification(daSAML), u"SAML2");
    EXPECT_EQ(LibelleDelegationAuthentification(9), u"");
}

}  // namespace
}  // namespace vx
