#pragma once
// The work the users table registers when it reads an old file.
//
// TActionPLACreationIdSourceIdentifiantAvant6_0_0: files older than 6.0.0
// kept a user's LDAP and CAS identifiers in the user; once the user is
// added, they become entries of the identifier-sources table (CAS first).
//
// TConvertisseurUtilisateurAvant8_0_9_0: files older than 8.0.9 may hold
// users marked deleted (FU_Supprime), and the primary-school edition no
// longer keeps the historical super-administrator. Removing them is the
// server's work: reading a file must not change the server, so the
// converter only records the deletions as a migration step for the console
// to show, confirm and run (NetTableUtilisateurEtapesMigration.h).

#include <cstdint>

#include "database/donnees/DictionnaireConvertisseurs.h"
#include "database/netxi/NetXi.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

class TActionPLACreationIdSourceIdentifiantAvant6_0_0 : public TActionPostLectureArticle {
public:
    using TActionPostLectureArticle::TActionPostLectureArticle;

    void Init() override;
    // Stores both identifiers and activates the action for the user being
    // read.
    void SetIdentifiants(const String& AIdLdap, const String& AIdCas);
    // Creates the CAS entry, then the LDAP entry, of the user ANumeroArticle
    // for the identifiers that are not empty.
    void Executer(RefPtr<IErreur>& AErreur, std::uint32_t ANumeroArticle) override;

    const String& IdLdap() const { return FIdLdap; }
    const String& IdCas() const { return FIdCas; }

private:
    String FIdLdap;
    String FIdCas;
};

inline constexpr const char16_t* kNomConvertisseurUtilisateurAvant8_0_9_0 =
    u"TConvertisseurUtilisateurAvant8_0_9_0";

class TConvertisseurUtilisateurAvant8_0_9_0
    : public Implements<TObjetInterfacable, IConvertisseurPostLecture> {
public:
    // AEditionPrimaire: the program reading the file is the primary-school
    // edition (product 11).
    TConvertisseurUtilisateurAvant8_0_9_0(TBaseXiUTI* ABaseUTI, bool AEditionPrimaire);

    // Records, as one migration step of the base, the deletion of the first
    // user holding FU_Supprime and, for the primary-school edition, of the
    // first holding FU_ZIRHistorique. Changes nothing itself.
    RefPtr<IErreur> ExecuterPostLecture() override;

private:
    TBaseXiUTI* FBaseUTI;
    bool FEditionPrimaire;
};

}  // namespace vx
