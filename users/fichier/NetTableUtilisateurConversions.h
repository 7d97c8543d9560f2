#pragma once
// The conversions between the users table's file forms
// (NetTableUtilisateur.vxd, NetTableUtilisateurAnciens.vxd) and the
// in-memory user record.
//
// Stored enciphered texts are recoded for the base's ciphers: a form that
// stored a text as normal data gives a sensitive value enciphered again as
// sensitive. Texts in clear of old forms are enciphered with the users
// table's ciphers in force. A conversion never raises for bad data: what
// cannot be converted goes into the result and the next field follows;
// only a legacy login or password block whose hexadecimal is invalid
// raises (EConvertError), which fails the reading of the file.
//
// The forms older than 7.0.1 hold a kind of user instead of functions; a
// kind no longer handled answers a TErreurAbandonLectureArticle, which
// drops the user without an error.

#include <cstdint>
#include <functional>

#include "database/netxi/NetXi.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Exception.h"
#include "users/fichier/NetTableUtilisateur.vxd.h"
#include "users/fichier/NetTableUtilisateurAnciens.vxd.h"
#include "users/tables/TableUTI_Utilisateur.h"

namespace vx {

VX_RESOURCESTRING(NetTableUtilisateur_RS_NeGerePlusCeGenre, u"Ne gère plus ce genre d'utilisateur");
VX_RESOURCESTRING(NetTableUtilisateur_RS_TelephoneIllisible_S, u"Téléphone non converti : %s");

// A user of an old file that the current version no longer keeps.
class EArticleAIgnorer : public Exception {
public:
    using Exception::Exception;
};

class TActionPLACreationIdSourceIdentifiantAvant6_0_0;

// What the readers need of the persistent table that reads or writes.
struct TContexteConversionUtilisateurs {
    // The in-memory users table: its ciphers encipher and recode the texts.
    TXiUtilisateur* Table = nullptr;
    // The tables the places point to.
    TXiVilleBU* Villes = nullptr;
    TXiRegionBU* Regions = nullptr;
    TXiPaysBU* Pays = nullptr;
    // Reading: the article number of an optional reference's stored ident
    // (0 for 0); an ident that no article has gives 0 and adds the reference
    // error to the result.
    std::function<std::uint32_t(RefPtr<IResultat>&, TXiClientServeur_*, std::uint32_t)>
        NumeroDIdent;
    // Writing: the ident of an optional reference's article number (0 for 0).
    std::function<std::uint32_t(RefPtr<IResultat>&, TXiClientServeur_*, std::uint32_t)>
        IdentDeNumero;
    // Nil when the reading registered none (a base read without converters).
    TActionPLACreationIdSourceIdentifiantAvant6_0_0* ActionIdSource = nullptr;
};

// Functions of a user kind of the forms older than 7.0.1: 195 for
// OGU_SuperAdministrateur (0), 1 for OGU_Standard (4), with
// FU_AdminBasePotentiel added when AAdminPotentiel; any other kind raises
// EArticleAIgnorer "Ne gère plus ce genre d'utilisateur".
TypeFonctionsUtilisateur FonctionsDepuisAncienGenre(std::uint8_t AGenre, bool AAdminPotentiel);

// The stored forms of the values and back.
TypeLoginChiffre LoginDepuisFichier(const TypeLoginChiffreFichier& AValeur);
TypeLoginChiffreFichier LoginVersFichier(const TypeLoginChiffre& AValeur);
TypeMotDePasseChiffre MotDePasseDepuisFichier(const TypeMotDePasseChiffreFichier& AValeur);
TypeMotDePasseChiffreFichier MotDePasseVersFichier(const TypeMotDePasseChiffre& AValeur);
TypeSecretAuthentification SecretDepuisFichier(const TypeNetSecretAuthentification& AValeur);
TypeNetSecretAuthentification SecretVersFichier(const TypeSecretAuthentification& AValeur);

// The second factor: Alea and EmpreinteCodePIN recoded from ASensibilite
// (how the file held them); the form before the temporary PIN is taken as
// normal data and leaves Temporaire False.
TypeGestionDoubleAuthentification DeserialiserDoubleAuthentification(
    const TypeNetGestionDoubleAuthentification& AValeur, IChiffreurBase* AChiffreur,
    TypeSensibiliteDonnees ASensibilite);
TypeGestionDoubleAuthentification DeserialiserDoubleAuthentification(
    const TypeNetGestionDoubleAuthentificationAvantPINTemporaire& AValeur,
    IChiffreurBase* AChiffreur);
TypeNetGestionDoubleAuthentification DoubleAuthentificationVersFichier(
    const TypeGestionDoubleAuthentification& AValeur);

// The legacy blocks of the forms older than 4.0.1, from their hexadecimal
// text (68 and 28 bytes); EConvertError "Valeur héxadécimale incorrecte"
// for a text that is not exactly the block.
TypeLoginChiffre LoginDepuisHexa(StringView AHexa);
TypeMotDePasseChiffre MotDePasseDepuisHexa(StringView AHexa);

// How the readers of the forms from 8.0.0 on take the stored texts.
struct TypeSensibilitesLecture {
    TypeSensibiliteDonnees DoubleAuthentification;
    TypeSensibiliteDonnees Email;
    TypeSensibiliteDonnees Telephones;
};

// --- Reading, one per form --------------------------------------------------------

// The current form and the three readers that share it, with their
// sensitivities.
void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat, const TypeNetUtilisateur& AFichier,
                            TypeUtilisateur& AUtilisateur,
                            const TypeSensibilitesLecture& ASensibilites);
void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat,
                            const TypeNetUtilisateurAvant_8_0_5& AFichier,
                            TypeUtilisateur& AUtilisateur);
void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat,
                            const TypeNetUtilisateurAvant_8_0_4& AFichier,
                            TypeUtilisateur& AUtilisateur);
void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat,
                            const TypeNetUtilisateurAvant_8_0_2& AFichier,
                            TypeUtilisateur& AUtilisateur);
// Also gives FU_ZIRHistorique to the user whose login is "ZIR".
void ConvertirDepuisFichier(const TContexteConversionUtilisateurs& AContexte,
                            RefPtr<IResultat>& AResultat,
                            const TypeNetUtilisateurAvant_8_0_0& AFichier,
                            TypeUtilisateur& AUtilisateur);

// The forms older than 7.0.1 (TypeNetUtilisateurAvant_3_0_1 to
// TypeNetUtilisateurAvant_7_0_1, instantiated for each).
template <class TFichier>
void ConvertirDepuisAncienneForme(const TContexteConversionUtilisateurs& AContexte,
                                  RefPtr<IResultat>& AResultat, const TFichier& AFichier,
                                  TypeUtilisateur& AUtilisateur);

// --- Writing: the current form ------------------------------------------------------

void ConvertirVersFichier(const TContexteConversionUtilisateurs& AContexte,
                          RefPtr<IResultat>& AResultat, const TypeUtilisateur& AUtilisateur,
                          TypeNetUtilisateur& AFichier);

}  // namespace vx
