#pragma once
// The work the groups table registers when it reads an old file.
//
// TActionModificationOrigineCreationGroupeAdministration: files older than
// 5.0.1 read by a base that keeps no designated administration group: each
// group read as an administration group becomes an ordinary one.
//
// TConvertisseurGroupeUtilisateurAvant6_0_0_0: bases older than 6.0.0.0
// read by the school-management product's French distribution. The user
// groups named for teaching assistants and school psychologists are
// renamed with numbered suffixes, the built-in surveillance and guidance
// groups take those names, and each gets a built-in user ("AE", "PE").
// The renamings are made in the base read; creating the users is the
// server's work, recorded as a migration step for the console to confirm
// and run (NetTableUtilisateurEtapesMigration.h).

#include <cstdint>

#include "database/donnees/DictionnaireConvertisseurs.h"
#include "database/netxi/NetXi.h"
#include "foundation/core/ChaineRessource.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

VX_RESOURCESTRING(NetTableGroupeUtilisateurs_RS_AssistantsEducation, u"Assistants d'éducation");
VX_RESOURCESTRING(NetTableGroupeUtilisateurs_RS_PsychologuesEN, u"Psychologues E.N.");
VX_RESOURCESTRING(NetTableGroupeUtilisateurs_RS_AssistantEducation, u"Assistant d'éducation");
VX_RESOURCESTRING(NetTableGroupeUtilisateurs_RS_PsychologueEN, u"Psychologue E.N.");

// The names of user groups renamed by the converter (matched anywhere in
// the name, ignoring case, "." matching any character).
inline constexpr const char16_t* kExpressionAssistantsEducation =
    u"[Aa]ssistant([es]|es|\\(([es]|es)\\))?( )+(d')?[Eée]ducation";
inline constexpr const char16_t* kExpressionPsychologuesEN =
    u"[Pp]sychologue([s]|s|\\(([s]|s)\\))?( )+(de( )* l( )*(')*( )*)?"
    u"(([Eée]ducation|([Eée](.)?))( )*([Nn]ationale|[Nn](.)?))";

// ATexte matches the expression AExpression somewhere, ignoring case; a
// text that is not valid UTF-16 never matches.
bool CorrespondAExpression(const String& AExpression, const String& ATexte);

class TActionModificationOrigineCreationGroupeAdministration : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;

    // The group just added, when the action was activated for it.
    void Executer(RefPtr<IErreur>& AErreur, std::uint32_t ANumeroArticle) override;
};

inline constexpr const char16_t* kNomConvertisseurGroupeUtilisateurAvant6_0_0_0 =
    u"TConvertisseurGroupeUtilisateurAvant6_0_0_0";

class TConvertisseurGroupeUtilisateurAvant6_0_0_0
    : public Implements<TObjetInterfacable, IConvertisseurPostLecture> {
public:
    explicit TConvertisseurGroupeUtilisateurAvant6_0_0_0(TBaseXiUTI* ABaseUTI)
        : FBaseUTI(ABaseUTI) {}

    RefPtr<IErreur> ExecuterPostLecture() override;

private:
    void RenommerGroupesUtilisateurs();
    // The group's number, after renaming it (0: no such group).
    std::uint32_t RenommerGroupeDOrigine(TypeOrigineCreationGroupeUtilisateur AOrigine,
                                         const String& ANom);
    void PrevoirUtilisateur(const String& ALogin, const String& ANom, std::uint32_t AGroupe);

    TBaseXiUTI* FBaseUTI;
};

}  // namespace vx
