/*
 * Turns a user record read from one of several file forms into the single in-memory record, and
 * writes that record back in the current form only. A record conversion starts with CopierChamps,
 * then sets by hand the fields whose representation differs: secrets, texts, telephones, places.
 * Forms from 8.0.0 on go through ConvertirFormeChiffree, which recodes texts already enciphered;
 * older ones go through ConvertirAncienneForme, which enciphers texts in clear and derives
 * functions from the kind of user. Nothing is kept between calls: tables, ciphers and ident
 * lookups come from the context, and reported problems leave through AResultat.
 */
#include "users/fichier/NetTableUtilisateurConversions.h"

#include <type_traits>

#include "foundation/text/Format.h"
#include "foundation/text/Hexa.h"
#include "foundation/traces/HorodatageTraces.h"
#include "invocation/erreurs/AccumulationErreurs.h"
#include "platform/octets/PetitBoutiste.h"
#include "transport/chiffrement/ChiffrementVelmont.h"
#include "transport/chiffrement/Type_NetChaineChiffree.h"
#include "users/fichier/NetTableUtilisateurPostLecture.h"
#include "users/sessions/Type_Login.h"

namespace vx {

namespace {

// Held as bytes so that they compare directly with the AGenre byte given to
// FonctionsDepuisAncienGenre.
constexpr std::uint8_t kGenreSuperAdministrateur = OGU_SuperAdministrateur;
constexpr std::uint8_t kGenreStandard = OGU_Standard;

// A login or a password: the same bytes, the options on two bytes.
template <class TValeur, class TFichier>
TValeur ValeurDepuisFichier(const TFichier& AFichier) {
    TValeur r;
    // The enciphered bytes move over untouched, so no cipher is needed here; only the comparison
    // options change representation.
    r.FValeurChiffree = AFichier.FValeurChiffree;
    r.FModeComparaison = OptionsComparaisonDepuisEchange(AFichier.FModeComparaison);
    return r;
}

template <class TFichier, class TValeur>
TFichier ValeurVersFichier(const TValeur& AValeur) {
    // Filled by position: TFichier must declare the enciphered bytes first and the options second.
    return {AValeur.FValeurChiffree, OptionsComparaisonEnEchange(AValeur.FModeComparaison)};
}

// A legacy block of little-endian words (TBloc) as hexadecimal text.
template <class TValeur, class TBloc>
TValeur ValeurDepuisHexa(StringView AHexa) {
    // The block type fixes the length expected of the text: two hexadecimal digits for each byte
    // of TBloc.
    Octets bloc(sizeof(TBloc));
    Hexa::HexaEnOctets(AHexa, bloc.data(), static_cast<int>(bloc.size()));
    TBloc mots{};
    // Word i comes from bytes 4*i to 4*i+3, so word 2 is read from bytes 8 to 11. Assembling the
    // words from bytes, rather than copying memory, gives the same values whatever the byte order
    // of the machine. TBloc must hold nothing but 32-bit words, or the buffer and the loop would
    // no longer cover the same length.
    for (std::size_t i = 0; i < mots.size(); ++i) mots[i] = PetitBoutiste::Lire32(&bloc[4 * i]);
    return TValeur(mots);
}

IChiffreurBase* Chiffreur(const TContexteConversionUtilisateurs& AContexte) {
    // A bare pointer that carries no ownership: the cipher has to stay held elsewhere while a
    // conversion uses it.
    return AContexte.Table->GetChiffreurBase().get();
}

TypeChaineChiffree ChaineLue(const TContexteConversionUtilisateurs& AContexte,
                             const Octets& AStocke) {
    // The stored bytes are wrapped in their file type, which knows how to recode them for the
    // base's cipher.
    return TypeNetChaineChiffree{AStocke}.EnChaineChiffree(Chiffreur(AContexte));
}

TypeChaineChiffreeSensible ChaineSensibleLue(const TContexteConversionUtilisateurs& AContexte,
                                             const Octets& AStocke,
                                             TypeSensibiliteDonnees ASensibilite) {
    // ASensibilite tells how the file held the text, not how the result should be held.
    return TypeNetChaineChiffreeSensible{AStocke}.EnChaineChiffreeSensible(Chiffreur(AContexte),
                                                                           ASensibilite);
}

TypeTelephoneChiffre TelephoneLu(const TContexteConversionUtilisateurs& AContexte,
                                 const TypeNetTelephoneChiffreSensible& AStocke,
                                 TypeSensibiliteDonnees ASensibilite) {
    // The dialling code and the number are two separate enciphered texts, recoded one by one with
    // the same sensitivity.
    return {ChaineSensibleLue(AContexte, AStocke.Indicatif, ASensibilite),
            ChaineSensibleLue(AContexte, AStocke.Numero, ASensibilite)};
}

// A telephone in clear enciphered for the users table. A number the
// telephone type refuses (too many digits) is reported and left empty: a
// bad value never stops the reading.
TypeTelephoneChiffre TelephoneEnClair(const TContexteConversionUtilisateurs& AContexte,
                                      RefPtr<IResultat>& AResultat, StringView AIndicatif,
                                      StringView ANumero) {
    // Both the check of the number and its enciphering sit inside the try, so an EConvertError
    // from either one is handled the same way.
    try {
        return TypeTelephoneChiffre::CreateDepuisTypeTelephone(
            TypeTelephone::Create(AIndicatif, ANumero),
            AContexte.Table->GetFournisseurChiffreurs().get());
    } catch (const EConvertError& E) {
        // Added to the result rather than thrown, so the caller goes on with the next field and
        // errors already gathered stay.
        AccumulerErreurResultat(
            RefPtr<IResultat>(Creer<TErreur>(E.Message())).get(), AResultat,
            Format(ChargerChaineRessource(NetTableUtilisateur_RS_TelephoneIllisible_S),
                   {String(ANumero)}));
        return {};
    }
}

std::uint32_t Lieu(const TContexteConversionUtilisateurs& AContexte, RefPtr<IResultat>& AResultat,
                   TXiClientServeur_* ATable, std::uint32_t AIdent) {
    // NumeroDIdent must be set in the context before a reading: calling an empty std::function
    // throws std::bad_function_call.
    return AContexte.NumeroDIdent(AResultat, ATable, AIdent);
}

template <class TFichier>
void LieuxLus(const TContexteConversionUtilisateurs& AContexte, RefPtr<IResultat>& AResultat,
              const TFichier& AFichier, TypeUtilisateur& AUtilisateur) {
    // The same field name holds two different things: an ident in the file, an article number in
    // memory. Copying it straight across would point to the wrong place, hence the lookup. A
    // stored 0, meaning no place, stays 0.
    AUtilisateur.NumeroVille = Lieu(AContexte, AResultat, AContexte.Villes, AFichier.NumeroVille);
    AUtilisateur.NumeroRegion =
        Lieu(AContexte, AResultat, AContexte.Regions, AFichier.NumeroRegion);
    AUtilisateur.NumeroPays = Lieu(AContexte, AResultat, AContexte.Pays, AFichier.NumeroPays);
}

// What the forms from 8.0.0 on share: enciphered texts as stored.
template <class TFichier>
void ConvertirFormeChiffree(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat, const TFichier& AFichier,
                            TypeUtilisateur& AUtilisateur, TypeSensibiliteDonnees AEmail,
                            TypeSensibiliteDonnees ATelephones) {
    // Copied first so that the assignments below have the last word on the fields they set.
    CopierChamps(AFichier, AUtilisateur);
    AUtilisateur.SecretAuthentification = SecretDepuisFichier(AFichier.SecretAuthentification);
    AUtilisateur.Adresse1 = ChaineLue(AContexte, AFichier.Adresse1);
    AUtilisateur.Adresse2 = ChaineLue(AContexte, AFichier.Adresse2);
    AUtilisateur.Adresse3 = ChaineLue(AContexte, AFichier.Adresse3);
    AUtilisateur.Adresse4 = ChaineLue(AContexte, AFichier.Adresse4);
    AUtilisateur.CodePostal = ChaineLue(AContexte, AFichier.CodePostal);
    // Must come after CopierChamps: these fields are integers on both sides, so a later plain copy
    // could put the idents back over the article numbers.
    LieuxLus(AContexte, AResultat, AFichier, AUtilisateur);
    // The email and the telephones carry their own sensitivities because the current form's
    // readers may differ on them; the older callers pass SD_Normale for both.
    AUtilisateur.Email = ChaineSensibleLue(AContexte, AFichier.Email, AEmail);
    AUtilisateur.TelephoneFixe = TelephoneLu(AContexte, AFichier.TelephoneFixe, ATelephones);
    AUtilisateur.TelephonePortable =
        TelephoneLu(AContexte, AFichier.TelephonePortable, ATelephones);
    // Set whatever the file says, as ConvertirAncienneForme does too, so a user read from a file
    // starts out as synchronised.
    AUtilisateur.Synchronise = true;
    AUtilisateur.MotDePasseTelechargementCertificat =
        MotDePasseDepuisFichier(AFichier.MotDePasseTelechargementCertificat);
}

// The forms 8.0.2 up to 8.0.5: the second factor without its temporary
// PIN, every text normal.
template <class TFichier>
void ConvertirAvantPINTemporaire(const TContexteConversionUtilisateurs& AContexte,
                                 RefPtr<IResultat>& AResultat, const TFichier& AFichier,
                                 TypeUtilisateur& AUtilisateur) {
    ConvertirFormeChiffree(AContexte, AResultat, AFichier, AUtilisateur, SD_Normale, SD_Normale);
    // With no sensitivity argument, the call resolves to the overload for the second factor
    // without a temporary PIN, which itself takes the texts as normal.
    AUtilisateur.GestionDoubleAuthentification = DeserialiserDoubleAuthentification(
        AFichier.GestionDoubleAuthentification, Chiffreur(AContexte));
}

// --- The forms older than 7.0.1 ------------------------------------------------------

template <class TFichier>
void SecretAncienneForme(const TFichier& AFichier, TypeUtilisateur& AUtilisateur) {
    // The requires tests run at compile time on the form's members. The branches not taken are
    // discarded for that form, so one template serves forms that lack a field, and a renamed field
    // silently changes the branch chosen.
    if constexpr (requires { AFichier.SecretAuthentification; }) {
        AUtilisateur.SecretAuthentification = SecretDepuisFichier(AFichier.SecretAuthentification);
    } else {
        // Forms without a whole secret hold a login and a password apart, in one of three shapes:
        // hexadecimal text, the V2 type, or the current file type. Each shape is brought to the
        // same two in-memory types before the secret is built.
        TypeLoginChiffre login;
        TypeMotDePasseChiffre motDePasse;
        if constexpr (requires { AFichier.LoginUtilisateurHexa; }) {
            // An invalid hexadecimal text raises EConvertError here. ConvertirDepuisAncienneForme
            // does not catch it, so it goes on up to the caller.
            login = LoginDepuisHexa(AFichier.LoginUtilisateurHexa);
            motDePasse = MotDePasseDepuisHexa(AFichier.MotDePasseHexa);
        } else if constexpr (std::is_same_v<
                                 std::remove_cvref_t<decltype(AFichier.LoginUtilisateur)>,
                                 TypeLoginChiffreV2>) {
            login = TypeLoginChiffre(AFichier.LoginUtilisateur);
            motDePasse = TypeMotDePasseChiffre(AFichier.MotDePasse);
        } else {
            login = LoginDepuisFichier(AFichier.LoginUtilisateur);
            motDePasse = MotDePasseDepuisFichier(AFichier.MotDePasse);
        }
        // Defaults for the forms that have no such field: the password is masked and is not
        // temporary.
        bool masquer = true;
        if constexpr (requires { AFichier.MasquerMdP; }) masquer = AFichier.MasquerMdP;
        bool temporaire = false;
        if constexpr (requires { AFichier.MDPTemporaire; }) temporaire = AFichier.MDPTemporaire;
        // The time is taken at the moment of conversion, so reading the same old file twice gives
        // two different stamps. AFichier.Ident ties the secret to its user.
        AUtilisateur.SecretAuthentification.Convertir(
            login, motDePasse, masquer, temporaire, HorodatageTraces::Maintenant(), AFichier.Ident);
    }
}

template <class TFichier>
void TelephonesAncienneForme(const TContexteConversionUtilisateurs& AContexte,
                             RefPtr<IResultat>& AResultat, const TFichier& AFichier,
                             TypeUtilisateur& AUtilisateur) {
    // The forms with a single number field have no dialling code, so an empty one is passed. A
    // form with neither kind of field leaves both telephones as they were.
    if constexpr (requires { AFichier.NumTelephoneFixe; }) {
        AUtilisateur.TelephoneFixe =
            TelephoneEnClair(AContexte, AResultat, u"", AFichier.NumTelephoneFixe);
        AUtilisateur.TelephonePortable =
            TelephoneEnClair(AContexte, AResultat, u"", AFichier.NumTelephonePortable);
    } else if constexpr (requires { AFichier.TelephoneFixe; }) {
        AUtilisateur.TelephoneFixe =
            TelephoneEnClair(AContexte, AResultat, AFichier.TelephoneFixe.FIndicatif,
                             AFichier.TelephoneFixe.FNumero);
        AUtilisateur.TelephonePortable =
            TelephoneEnClair(AContexte, AResultat, AFichier.TelephonePortable.FIndicatif,
                             AFichier.TelephonePortable.FNumero);
    }
}

template <class TFichier>
void ConvertirAncienneForme(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat, const TFichier& AFichier,
                            TypeUtilisateur& AUtilisateur) {
    // The Ident first: a user of a kind no longer kept is dropped, and the
    // reading still needs his Ident.
    CopierChamps(AFichier, AUtilisateur);
    // Throws EArticleAIgnorer for a kind no longer handled. Being the second step, it stops before
    // any secret, text or place is converted, so a dropped user adds no error about his other
    // fields.
    AUtilisateur.FonctionsUtilisateur = FonctionsDepuisAncienGenre(
        static_cast<std::uint8_t>(AFichier.GenreUtilisateur), AFichier.AdminPotentiel);
    SecretAncienneForme(AFichier, AUtilisateur);
    // Old forms hold this text in clear; it is enciphered at once as sensitive, whereas the
    // address lines below use the normal ChiffrerChaine.
    AUtilisateur.Email = AContexte.Table->ChiffrerChaineSensible(AFichier.Email);
    TelephonesAncienneForme(AContexte, AResultat, AFichier, AUtilisateur);
    // Adresse1 stands for the whole group: a form that has it must also have the other lines, the
    // postal code and the three places, or the template does not compile for it.
    if constexpr (requires { AFichier.Adresse1; }) {
        AUtilisateur.Adresse1 = AContexte.Table->ChiffrerChaine(AFichier.Adresse1);
        AUtilisateur.Adresse2 = AContexte.Table->ChiffrerChaine(AFichier.Adresse2);
        AUtilisateur.Adresse3 = AContexte.Table->ChiffrerChaine(AFichier.Adresse3);
        AUtilisateur.Adresse4 = AContexte.Table->ChiffrerChaine(AFichier.Adresse4);
        AUtilisateur.CodePostal = AContexte.Table->ChiffrerChaine(AFichier.CodePostal);
        LieuxLus(AContexte, AResultat, AFichier, AUtilisateur);
    }
    if constexpr (requires { AFichier.MotDePasseTelechargementCertificat; }) {
        const auto& certificat = AFichier.MotDePasseTelechargementCertificat;
        // The const and the reference are stripped before the comparison, since certificat is
        // declared const auto& and would otherwise never match the plain V2 type.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(certificat)>,
                                     TypeMotDePasseChiffreV2>)
            AUtilisateur.MotDePasseTelechargementCertificat = TypeMotDePasseChiffre(certificat);
        else
            AUtilisateur.MotDePasseTelechargementCertificat = MotDePasseDepuisFichier(certificat);
    }
    AUtilisateur.Synchronise = true;
    if constexpr (requires { AFichier.IdentifiantLDAP; }) {
        // Null when the reading registered no such action; the identifiers are then left aside and
        // the user is still converted.
        if (AContexte.ActionIdSource) {
            // Stays empty for a form that has an LDAP identifier but no CAS one, so
            // SetIdentifiants gets both arguments in either case.
            String cas;
            if constexpr (requires { AFichier.IdentifiantCAS; }) cas = AFichier.IdentifiantCAS;
            AContexte.ActionIdSource->SetIdentifiants(AFichier.IdentifiantLDAP, cas);
        }
    }
}

}  // namespace

// Works from two kinds only and refuses the rest by exception, which ConvertirDepuisAncienneForme
// turns into a result. For example, kind 4 with AAdminPotentiel true gives FU_UtilisateurBase and
// FU_AdminBasePotentiel, while kind 1 throws whatever the flag.
TypeFonctionsUtilisateur FonctionsDepuisAncienGenre(std::uint8_t AGenre, bool AAdminPotentiel) {
    TypeFonctionsUtilisateur r;
    if (AGenre == kGenreSuperAdministrateur)
        r = {FU_UtilisateurBase, FU_AdministrateurReseau, FU_SuperAdministrateur, FU_ZIRHistorique};
    else if (AGenre == kGenreStandard)
        r = {FU_UtilisateurBase};
    else
        throw EArticleAIgnorer(ChargerChaineRessource(NetTableUtilisateur_RS_NeGerePlusCeGenre));
    // Added to the set chosen above, never instead of it.
    if (AAdminPotentiel) r.Inclure(FU_AdminBasePotentiel);
    return r;
}

TypeLoginChiffre LoginDepuisFichier(const TypeLoginChiffreFichier& AValeur) {
    return ValeurDepuisFichier<TypeLoginChiffre>(AValeur);
}

TypeLoginChiffreFichier LoginVersFichier(const TypeLoginChiffre& AValeur) {
    return ValeurVersFichier<TypeLoginChiffreFichier>(AValeur);
}

TypeMotDePasseChiffre MotDePasseDepuisFichier(const TypeMotDePasseChiffreFichier& AValeur) {
    return ValeurDepuisFichier<TypeMotDePasseChiffre>(AValeur);
}

TypeMotDePasseChiffreFichier MotDePasseVersFichier(const TypeMotDePasseChiffre& AValeur) {
    return ValeurVersFichier<TypeMotDePasseChiffreFichier>(AValeur);
}

// The fingerprint, the random value and the initial password are all stored in the password type,
// so all three take the password conversion; only the login takes its own.
TypeSecretAuthentification SecretDepuisFichier(const TypeNetSecretAuthentification& AValeur) {
    TypeSecretAuthentification r;
    CopierChamps(AValeur, r);
    r.EmpreinteNumerique_ = MotDePasseDepuisFichier(AValeur.EmpreinteNumerique_);
    r.Alea_ = MotDePasseDepuisFichier(AValeur.Alea_);
    r.MotDePasseInitial_ = MotDePasseDepuisFichier(AValeur.MotDePasseInitial_);
    r.Login = LoginDepuisFichier(AValeur.Login);
    return r;
}

// The mirror of SecretDepuisFichier. A field of these types added on one side has to be added on
// the other, or it is lost between a writing and the next reading.
TypeNetSecretAuthentification SecretVersFichier(const TypeSecretAuthentification& AValeur) {
    TypeNetSecretAuthentification r;
    CopierChamps(AValeur, r);
    r.EmpreinteNumerique_ = MotDePasseVersFichier(AValeur.EmpreinteNumerique_);
    r.Alea_ = MotDePasseVersFichier(AValeur.Alea_);
    r.MotDePasseInitial_ = MotDePasseVersFichier(AValeur.MotDePasseInitial_);
    r.Login = LoginVersFichier(AValeur.Login);
    return r;
}

TypeGestionDoubleAuthentification DeserialiserDoubleAuthentification(
    const TypeNetGestionDoubleAuthentification& AValeur, IChiffreurBase* AChiffreur,
    TypeSensibiliteDonnees ASensibilite) {
    TypeGestionDoubleAuthentification r;
    CopierChamps(AValeur, r);
    // The member is Alea in the file and Alea_ in memory, so the pair is matched by hand.
    r.Alea_ = TypeNetChaineChiffreeSensible{AValeur.Alea}.EnChaineChiffreeSensible(AChiffreur,
                                                                                   ASensibilite);
    r.EmpreinteCodePIN =
        TypeNetChaineChiffreeSensible{AValeur.EmpreinteCodePIN}.EnChaineChiffreeSensible(
            AChiffreur, ASensibilite);
    return r;
}

TypeGestionDoubleAuthentification DeserialiserDoubleAuthentification(
    const TypeNetGestionDoubleAuthentificationAvantPINTemporaire& AValeur,
    IChiffreurBase* AChiffreur) {
    // The older form is first raised to the current one, then takes the common path, so the
    // recoding exists in one place. What the older form lacks keeps the default of a new object.
    TypeNetGestionDoubleAuthentification courante;
    CopierChamps(AValeur, courante);
    return DeserialiserDoubleAuthentification(courante, AChiffreur, SD_Normale);
}

TypeNetGestionDoubleAuthentification DoubleAuthentificationVersFichier(
    const TypeGestionDoubleAuthentification& AValeur) {
    TypeNetGestionDoubleAuthentification r;
    CopierChamps(AValeur, r);
    // For these two texts only the enciphered bytes are kept, without their sensitivity; that is
    // why the reading takes it as an argument.
    r.Alea = TypeNetChaineChiffreeSensible::DepuisChaineChiffree(AValeur.Alea_).FValeurChiffree;
    r.EmpreinteCodePIN =
        TypeNetChaineChiffreeSensible::DepuisChaineChiffree(AValeur.EmpreinteCodePIN)
            .FValeurChiffree;
    return r;
}

TypeLoginChiffre LoginDepuisHexa(StringView AHexa) {
    // 68 bytes make 17 words of 32 bits, so the text has 136 hexadecimal digits.
    return ValeurDepuisHexa<TypeLoginChiffre, TypeLoginChiffreV1>(AHexa);
}

TypeMotDePasseChiffre MotDePasseDepuisHexa(StringView AHexa) {
    // 28 bytes make 7 words, so the text has 56 digits.
    return ValeurDepuisHexa<TypeMotDePasseChiffre, TypeMotDePasseChiffreV1>(AHexa);
}

// --- Reading ---------------------------------------------------------------------------

void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat, const TypeNetUtilisateur& AFichier,
                            TypeUtilisateur& AUtilisateur,
                            const TypeSensibilitesLecture& ASensibilites) {
    // The two sensitivities have the same type: swapping them would still compile, and would
    // recode both the email and the telephones from the wrong state. The order here is email, then
    // telephones, while the structure begins with the second factor.
    ConvertirFormeChiffree(AContexte, AResultat, AFichier, AUtilisateur, ASensibilites.Email,
                           ASensibilites.Telephones);
    AUtilisateur.GestionDoubleAuthentification = DeserialiserDoubleAuthentification(
        AFichier.GestionDoubleAuthentification, Chiffreur(AContexte),
        ASensibilites.DoubleAuthentification);
}

void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat,
                            const TypeNetUtilisateurAvant_8_0_5& AFichier,
                            TypeUtilisateur& AUtilisateur) {
    // The 8.0.5 and 8.0.4 forms are distinct types that need the same steps, so both overloads
    // hand over to one template.
    ConvertirAvantPINTemporaire(AContexte, AResultat, AFichier, AUtilisateur);
}

void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat,
                            const TypeNetUtilisateurAvant_8_0_4& AFichier,
                            TypeUtilisateur& AUtilisateur) {
    ConvertirAvantPINTemporaire(AContexte, AResultat, AFichier, AUtilisateur);
}

void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat,
                            const TypeNetUtilisateurAvant_8_0_2& AFichier,
                            TypeUtilisateur& AUtilisateur) {
    ConvertirFormeChiffree(AContexte, AResultat, AFichier, AUtilisateur, SD_Normale, SD_Normale);
    // This form already holds its second factor in the current type, so the overload with three
    // arguments is used, with the texts taken as normal.
    AUtilisateur.GestionDoubleAuthentification = DeserialiserDoubleAuthentification(
        AFichier.GestionDoubleAuthentification, Chiffreur(AContexte), SD_Normale);
}

void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat,
                            const TypeNetUtilisateurAvant_8_0_0& AFichier,
                            TypeUtilisateur& AUtilisateur) {
    // Has to run first: the test below deciphers the login it sets, and the function is added to
    // those it leaves in the record.
    ConvertirFormeChiffree(AContexte, AResultat, AFichier, AUtilisateur, SD_Normale, SD_Normale);
    // The historical super-administrator was known by its login only. A
    // login that does not decipher is no such user (and no reason to stop).
    String login;
    // The comparison is made only after a successful deciphering, and it is exact, so "zir" does
    // not match.
    if (ChiffrementVelmont::EssayerDechiffrerChaine(
            AUtilisateur.SecretAuthentification.Login.FValeurChiffree, login) &&
        login == u"ZIR")
        AUtilisateur.FonctionsUtilisateur.Inclure(FU_ZIRHistorique);
}

template <class TFichier>
void ConvertirDepuisAncienneForme(const TContexteConversionUtilisateurs& AContexte,
                                  RefPtr<IResultat>& AResultat, const TFichier& AFichier,
                                  TypeUtilisateur& AUtilisateur) {
    // Only EArticleAIgnorer is turned into a result; other exceptions pass through. By then
    // AUtilisateur has received the plain fields, the Ident among them.
    try {
        ConvertirAncienneForme(AContexte, AResultat, AFichier, AUtilisateur);
    } catch (const EArticleAIgnorer& E) {
        // Assigned rather than accumulated, so that the caller finds this very error class and can
        // tell a dropped user from a failed conversion.
        AResultat = RefPtr<IResultat>(Creer<TErreurAbandonLectureArticle>(E.Message()));
    }
}

// Each old form's conversion, made once here.
#define VX_ANCIENNE_FORME(F)                                                           \
    template void ConvertirDepuisAncienneForme(const TContexteConversionUtilisateurs&, \
                                               RefPtr<IResultat>&, const F&, TypeUtilisateur&);
// The template's body is in this source file, so other sources can link only to the forms listed
// here: a new old form needs its own line.
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_3_0_1)
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_3_0_2)
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_3_0_3)
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_4_0_1)
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_4_0_2)
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_4_0_3)
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_6_0_0)
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_6_0_1)
VX_ANCIENNE_FORME(TypeNetUtilisateurAvant_7_0_1)
#undef VX_ANCIENNE_FORME

// --- Writing -----------------------------------------------------------------------------

void ConvertirVersFichier(const TContexteConversionUtilisateurs& AContexte,
                          RefPtr<IResultat>& AResultat, const TypeUtilisateur& AUtilisateur,
                          TypeNetUtilisateur& AFichier) {
    // As in reading, the plain copy goes first and the fields with a different stored form are set
    // over it.
    CopierChamps(AUtilisateur, AFichier);
    AFichier.SecretAuthentification = SecretVersFichier(AUtilisateur.SecretAuthentification);
    AFichier.GestionDoubleAuthentification =
        DoubleAuthentificationVersFichier(AUtilisateur.GestionDoubleAuthentification);
    // The texts are already enciphered in memory, so their bytes are written as they are, with no
    // cipher involved.
    AFichier.Adresse1 = AUtilisateur.Adresse1.FValeurChiffree;
    AFichier.Adresse2 = AUtilisateur.Adresse2.FValeurChiffree;
    AFichier.Adresse3 = AUtilisateur.Adresse3.FValeurChiffree;
    AFichier.Adresse4 = AUtilisateur.Adresse4.FValeurChiffree;
    AFichier.CodePostal = AUtilisateur.CodePostal.FValeurChiffree;
    // The reverse of LieuxLus: the file receives the stable ident, not the article number.
    // IdentDeNumero must be set in the context for a writing.
    AFichier.NumeroVille =
        AContexte.IdentDeNumero(AResultat, AContexte.Villes, AUtilisateur.NumeroVille);
    AFichier.NumeroRegion =
        AContexte.IdentDeNumero(AResultat, AContexte.Regions, AUtilisateur.NumeroRegion);
    AFichier.NumeroPays =
        AContexte.IdentDeNumero(AResultat, AContexte.Pays, AUtilisateur.NumeroPays);
    AFichier.Email = AUtilisateur.Email.FValeurChiffree;
    // Dialling code first, then number, the order TelephoneLu gives back when reading.
    AFichier.TelephoneFixe = {AUtilisateur.TelephoneFixe.FIndicatif.FValeurChiffree,
                              AUtilisateur.TelephoneFixe.FNumero.FValeurChiffree};
    AFichier.TelephonePortable = {AUtilisateur.TelephonePortable.FIndicatif.FValeurChiffree,
                                  AUtilisateur.TelephonePortable.FNumero.FValeurChiffree};
    AFichier.MotDePasseTelechargementCertificat =
        MotDePasseVersFichier(AUtilisateur.MotDePasseTelechargementCertificat);
}

}  // namespace vx
