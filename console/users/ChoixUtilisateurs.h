#pragma once
// The small choosers of the users screens, each one call that shows its
// prompt modally, frees it and answers True when the user chose:
//
// - ChoisirGenreAutorisation: "Transformer en ..." a profile (Administration,
//   Modification, Consultation; the restricted modification is never offered);
// - SaisirStatutUtilisateur: a user's status among super-administrator,
//   base administrator and user (any other status opens on "Utilisateur");
// - ConfirmerNouveauCodePIN: Yes / No to a PIN renewal, with a box ticked
//   by default that also deletes the user's registered devices;
// - GetIconeModeDoubleAuthentification: the icon-font glyph of an account's
//   security mode (0: none).
//
//   TypeFonctionUtilisateur statut = u.Fonction;
//   if (SaisirStatutUtilisateur(statut)) ... send statut to the server ...

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "ui/icones/InfoChar.h"
#include "ui/selection/dialogue/VXSelecStd.h"
#include "users/sessions/Type_SecurisationCompte.vxd.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.vxd.h"
#include "users/tables/TableUTI_Utilisateur.vxd.h"

namespace vx {

VX_RESOURCESTRING(EcrChoixGenreAutorisation_RS_Titre, u"Transformer en ...");
VX_RESOURCESTRING(EcrChoixGenreAutorisation_RS_Admin, u"Administration");
VX_RESOURCESTRING(EcrChoixGenreAutorisation_RS_Modif, u"Modification");
VX_RESOURCESTRING(EcrChoixGenreAutorisation_RS_Consult, u"Consultation");

VX_RESOURCESTRING(Glossaire_Utilisateur_RS_StatutUtilisateur, u"Statut de l'utilisateur");
VX_RESOURCESTRING(Glossaire_Utilisateur_RS_SuperAdministrateur, u"Superadministrateur");
VX_RESOURCESTRING(Glossaire_Utilisateur_RS_HintSuperAdministrateur,
                  u"Utilisateur qui a des droits sur le contrôleur notamment celui d'administrer "
                  u"les utilisateurs et toutes les bases de données dont il est administrateur.");
VX_RESOURCESTRING(Glossaire_Utilisateur_RS_AdminBase, u"Administrateur de base");
VX_RESOURCESTRING(Glossaire_Utilisateur_RS_HintAdminBase,
                  u"Utilisateur qui a des droits d'administration sur les bases de données pour "
                  u"lesquelles il appartient au groupe « Administration »");
VX_RESOURCESTRING(Glossaire_Utilisateur_RS_Utilisateur, u"Utilisateur");
VX_RESOURCESTRING(Glossaire_Utilisateur_RS_HintUtilisateur,
                  u"Utilisateur qui a des droits en consultation et/ou en modification en "
                  u"fonction des droits de son groupe");

VX_RESOURCESTRING(GlossaireDoubleAuthentification_RS_SuppressionAppareilsIdentifies,
                  u"Supprimer également tous les appareils ou navigateurs enregistrés");
VX_RESOURCESTRING(
    GlossaireDoubleAuthentification_RS_ExplicationsConsequencesSuppressionAppareils,
    u"l'utilisateur devra saisir à nouveau le nouveau code PIN sur tous ses appareils");

// The status glyphs, the same as the users list's status column.
inline constexpr TypeCodeChar kGlypheSuperAdministrateur = 0xE96A;
inline constexpr TypeCodeChar kGlypheAdministrateurBase = 0xE96B;
inline constexpr TypeCodeChar kGlypheUtilisateur = 0xF2C0;

// The id of the PIN confirmation's check box in its mark-up.
inline constexpr char16_t kIdCaseSuppressionAppareils[] = u"CB_Suppression";

// AGenre is GA_Modif unless a kind was chosen.
bool ChoisirGenreAutorisation(TypeGenreAutorisation& AGenre);

// The three status rows, with their hints and glyphs.
class TContenuSelecEnumStatutUtilisateur : public TContenuSelecEnum {
public:
    TContenuSelecEnumStatutUtilisateur();

    // The widest label on AListe plus a margin for the glyph, at the
    // screen's resolution.
    std::int32_t GetLargeurMin(TListeSelec* AListe);

    TypeInfoChar GetInfoCharCellule(TListeSelec* AListe, std::int32_t AColonne, std::int32_t ALigne,
                                    TypeOptionsAffichageImageCellule& AOptions) override;

    // The row a status opens on, and the status a row gives.
    static std::int32_t LigneDeStatut(TypeFonctionUtilisateur AStatut);
    static TypeFonctionUtilisateur StatutDeLigne(std::int32_t ALigne);
};

// AStatut is rewritten only when a row was chosen.
bool SaisirStatutUtilisateur(TypeFonctionUtilisateur& AStatut);

// The confirmation's mark-up for AQuestion (escaped).
String MessageConfirmationNouveauCodePIN(const String& AQuestion);
// True on Yes; ASupprimerAppareils: the box's state when the box closed.
bool ConfirmerNouveauCodePIN(const String& AQuestion, bool& ASupprimerAppareils);

TypeCodeChar GetIconeModeDoubleAuthentification(TypeModeGestionDoubleAuthentification AMode);

}  // namespace vx
