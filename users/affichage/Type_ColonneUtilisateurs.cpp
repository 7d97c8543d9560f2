/*
 * Describes the columns of the users list from one constant table indexed by the column's enum
 * value, and turns stored layout keys back into columns. The accessors for key, titles, hint and
 * width go through Description, which gives nullptr for a value outside the table, so each has a
 * fallback for unknown columns. ColonneDepuisCle works the other way: it tries exact keys first,
 * then the older town key, then the family prefix with its Ident. Whether a column is hidden by
 * default is not in the table but follows from ranges of the enum, so the enum's order matters in
 * both places.
 */
#include "users/affichage/Type_ColonneUtilisateurs.h"

#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"

namespace vx {

namespace {

// Titles and hint are pointers to resources, so their text is loaded when a caller asks for it and
// not when the table is built.
struct DescriptionColonne {
    const char16_t* Cle;
    const ChaineRessource* TitreCourt;  // nullptr: no text
    const ChaineRessource* TitreLong;
    const ChaineRessource* Indication;
    int Largeur;
};

constexpr int kLargeurColonneInconnue = 50;
// Same text as the key of the family entry in kColonnes; the two must stay equal for both the bare
// key and the key with an Ident to lead to the family column.
constexpr StringView kPrefixeFamille = u"ColUtilisateurFamille";
constexpr StringView kPrefixeFamilleBarre = u"ColUtilisateurFamille/";

// Entry i describes the column whose enum value is i: entry 0 is ColUtilisateurDesactive and entry
// 24 ColUtilisateurPays. A column added or moved in the enum needs the same change here and in
// kNombreColonnesUtilisateurs, otherwise titles, widths and stored keys shift to another column.
const DescriptionColonne kColonnes[kNombreColonnesUtilisateurs] = {
    {u"ColUtilisateurDesactive", nullptr, nullptr, &Type_ColonneUtilisateurs_RS_IndicationDesactive,
     25},
    {u"ColUtilisateurIdentifiantConnexion",
     &Type_ColonneUtilisateurs_RS_TitreCourtIdentifiantConnexion,
     &Type_ColonneUtilisateurs_RS_TitreLongIdentifiantConnexion,
     &Type_ColonneUtilisateurs_RS_IndicationIdentifiantConnexion, 102},
    {u"ColUtilisateurNom", &Type_ColonneUtilisateurs_RS_TitreCourtNom,
     &Type_ColonneUtilisateurs_RS_TitreLongNom, nullptr, 100},
    {u"ColUtilisateurPrenom", &Type_ColonneUtilisateurs_RS_TitreCourtPrenom,
     &Type_ColonneUtilisateurs_RS_TitreLongPrenom, nullptr, 80},
    {u"ColUtilisateurCivilite", &Type_ColonneUtilisateurs_RS_TitreCourtCivilite,
     &Type_ColonneUtilisateurs_RS_TitreLongCivilite,
     &Type_ColonneUtilisateurs_RS_IndicationCivilite, 30},
    {u"ColUtilisateurStatut", &Type_ColonneUtilisateurs_RS_TitreCourtStatut,
     &Type_ColonneUtilisateurs_RS_TitreLongStatut, &Type_ColonneUtilisateurs_RS_IndicationStatut,
     35},
    {u"ColUtilisateurMotDePasse", &Type_ColonneUtilisateurs_RS_TitreCourtMotDePasse,
     &Type_ColonneUtilisateurs_RS_TitreLongMotDePasse,
     &Type_ColonneUtilisateurs_RS_IndicationMotDePasse, 85},
    {u"ColUtilisateurEmail", &Type_ColonneUtilisateurs_RS_TitreCourtEmail,
     &Type_ColonneUtilisateurs_RS_TitreLongEmail, nullptr, 100},
    {u"ColUtilisateurIndicatifTelFixe", &Type_ColonneUtilisateurs_RS_TitreCourtIndicatifTelFixe,
     &Type_ColonneUtilisateurs_RS_TitreLongIndicatifTelFixe,
     &Type_ColonneUtilisateurs_RS_IndicationIndicatifTelFixe, 30},
    {u"ColUtilisateurTelFixe", &Type_ColonneUtilisateurs_RS_TitreCourtTelFixe,
     &Type_ColonneUtilisateurs_RS_TitreLongTelFixe, &Type_ColonneUtilisateurs_RS_IndicationTelFixe,
     80},
    {u"ColUtilisateurIndicatifTelPortable",
     &Type_ColonneUtilisateurs_RS_TitreCourtIndicatifTelPortable,
     &Type_ColonneUtilisateurs_RS_TitreLongIndicatifTelPortable,
     &Type_ColonneUtilisateurs_RS_IndicationIndicatifTelPortable, 30},
    {u"ColUtilisateurTelPortable", &Type_ColonneUtilisateurs_RS_TitreCourtTelPortable,
     &Type_ColonneUtilisateurs_RS_TitreLongTelPortable,
     &Type_ColonneUtilisateurs_RS_IndicationTelPortable, 80},
    {u"ColUtilisateurIdentLDAP", &Type_ColonneUtilisateurs_RS_TitreCourtIdentLDAP,
     &Type_ColonneUtilisateurs_RS_TitreLongIdentLDAP,
     &Type_ColonneUtilisateurs_RS_IndicationIdentLDAP, 90},
    {u"ColUtilisateurIdentCAS", &Type_ColonneUtilisateurs_RS_TitreCourtIdentCAS,
     &Type_ColonneUtilisateurs_RS_TitreLongIdentCAS,
     &Type_ColonneUtilisateurs_RS_IndicationIdentCAS, 90},
    {u"ColUtilisateurIdentWsFed", &Type_ColonneUtilisateurs_RS_TitreCourtIdentWsFed,
     &Type_ColonneUtilisateurs_RS_TitreLongIdentWsFed,
     &Type_ColonneUtilisateurs_RS_IndicationIdentWsFed, 90},
    {u"ColUtilisateurIdentSaml", &Type_ColonneUtilisateurs_RS_TitreCourtIdentSaml,
     &Type_ColonneUtilisateurs_RS_TitreLongIdentSaml,
     &Type_ColonneUtilisateurs_RS_IndicationIdentSaml, 90},
    {u"ColUtilisateurFamille", nullptr, &Type_ColonneUtilisateurs_RS_TitreLongFamille, nullptr,
     175},
    {u"ColUtilisateurAdresse1", &Type_ColonneUtilisateurs_RS_TitreCourtAdresse1,
     &Type_ColonneUtilisateurs_RS_TitreLongAdresse1, nullptr, 250},
    {u"ColUtilisateurAdresse2", &Type_ColonneUtilisateurs_RS_TitreCourtAdresse2,
     &Type_ColonneUtilisateurs_RS_TitreLongAdresse2, nullptr, 250},
    {u"ColUtilisateurAdresse3", &Type_ColonneUtilisateurs_RS_TitreCourtAdresse3,
     &Type_ColonneUtilisateurs_RS_TitreLongAdresse3, nullptr, 250},
    {u"ColUtilisateurAdresse4", &Type_ColonneUtilisateurs_RS_TitreCourtAdresse4,
     &Type_ColonneUtilisateurs_RS_TitreLongAdresse4, nullptr, 250},
    {u"ColUtilisateurCodePostal", &Type_ColonneUtilisateurs_RS_TitreCourtCodePostal,
     &Type_ColonneUtilisateurs_RS_TitreLongCodePostal, nullptr, 40},
    {u"ColUtilisateurVilleAdresse", &Type_ColonneUtilisateurs_RS_TitreCourtVille,
     &Type_ColonneUtilisateurs_RS_TitreLongVille, nullptr, 175},
    {u"ColUtilisateurRegion", &Type_ColonneUtilisateurs_RS_TitreCourtRegion,
     &Type_ColonneUtilisateurs_RS_TitreLongRegion, nullptr, 175},
    {u"ColUtilisateurPays", &Type_ColonneUtilisateurs_RS_TitreCourtPays,
     &Type_ColonneUtilisateurs_RS_TitreLongPays, nullptr, 175},
};

// The one bounds check before the table is indexed. The enum is unsigned, so the upper bound is
// enough: EntierEnColonne(-1) gives 255 and ends here as nullptr, while 259 gives 3, the first
// name column.
const DescriptionColonne* Description(TypeColonneUtilisateurs AColonne) {
    return AColonne < kNombreColonnesUtilisateurs ? &kColonnes[AColonne] : nullptr;
}

String Texte(const ChaineRessource* ATexte) {
    return ATexte ? ChargerChaineRessource(*ATexte) : String();
}

// The decimal Ident left once every occurrence of the prefix is removed.
bool IdentApresPrefixe(StringView ACle, StringView APrefixe, std::uint32_t& AIdent) {
    // With "ColUtilisateurFamille12" and the plain prefix, "12" is left and gives Ident 12. With
    // "ColUtilisateurFamille/12" the plain prefix leaves "/12", which is no number, so the caller
    // tries again with the prefix that includes the slash.
    const String reste = RemplacerTout(ACle, APrefixe, u"");
    std::int64_t valeur = 0;
    // Parsed in 64 bits so that the whole unsigned 32-bit range passes and anything beyond is
    // refused instead of wrapping: 4294967295 is accepted, 4294967296 is not. AIdent is written
    // only on success.
    if (!TryStrToInt64(reste, valeur) || valeur < 0 || valeur > 0xFFFFFFFF) return false;
    AIdent = static_cast<std::uint32_t>(valeur);
    return true;
}

}  // namespace

// For the family column this is the bare prefix; the family's Ident is not appended here.
String CleColonne(TypeColonneUtilisateurs AColonne) {
    const DescriptionColonne* d = Description(AColonne);
    return d ? String(d->Cle) : String();
}

// There is no return value to tell that a key is unknown, so a caller who needs to know must give
// AColonne a recognisable value beforehand.
void ColonneDepuisCle(StringView ACle, TypeColonneUtilisateurs& AColonne,
                      std::uint32_t& AIdentFamille) {
    AIdentFamille = 0;
    // Exact keys go before the prefix test, so the bare "ColUtilisateurFamille" is found here at
    // index 16 and keeps Ident 0.
    for (int i = 0; i < kNombreColonnesUtilisateurs; ++i)
        if (ACle == kColonnes[i].Cle) {
            AColonne = static_cast<TypeColonneUtilisateurs>(i);
            return;
        }
    // The town column's key before it was renamed, still in older files.
    if (ACle == StringView(u"ColUtilisateurVille")) {
        AColonne = ColUtilisateurVille;
        return;
    }
    // From here on the column is the family one even when what follows the prefix is no valid
    // Ident; the Ident is then 0.
    if (!CommencePar(ACle, kPrefixeFamille)) return;
    AColonne = ColUtilisateurFamille;
    if (!IdentApresPrefixe(ACle, kPrefixeFamille, AIdentFamille) &&
        !IdentApresPrefixe(ACle, kPrefixeFamilleBarre, AIdentFamille))
        AIdentFamille = 0;
}

String TitreCourt(TypeColonneUtilisateurs AColonne) {
    const DescriptionColonne* d = Description(AColonne);
    return d ? Texte(d->TitreCourt) : String();
}

String TitreLong(TypeColonneUtilisateurs AColonne) {
    const DescriptionColonne* d = Description(AColonne);
    return d ? Texte(d->TitreLong) : String();
}

String Indication(TypeColonneUtilisateurs AColonne) {
    const DescriptionColonne* d = Description(AColonne);
    return d ? Texte(d->Indication) : String();
}

int LargeurParDefaut(TypeColonneUtilisateurs AColonne) {
    const DescriptionColonne* d = Description(AColonne);
    return d ? d->Largeur : kLargeurColonneInconnue;
}

// Both ranges are inclusive and rest on the enum's order: a column inserted between their ends
// becomes hidden by default too. The family column (16) lies just before the address range and
// stays visible, as does any value from 25 up.
bool EstColonneMasqueeParDefaut(TypeColonneUtilisateurs AColonne) {
    return (AColonne >= ColUtilisateurIndicatifTelFixe && AColonne <= ColUtilisateurTelPortable) ||
           (AColonne >= ColUtilisateurAdresse1 && AColonne <= ColUtilisateurPays);
}

}  // namespace vx
