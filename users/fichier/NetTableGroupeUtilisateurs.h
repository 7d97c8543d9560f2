#pragma once
// The persistent table of the groups ("GroupeUtilisateurs") and its readers
// of the forms older versions wrote: TNetGroupeUtilisateursAvant_X_Y_Z
// reads the files older than X.Y.Z and at least as recent as the previous
// reader's version; TNetGroupeUtilisateurs reads the others and is the
// only one that writes. Conversions: NetTableGroupeUtilisateursConversions.h.

#include "users/fichier/InstanciateursNetTablesUTI.h"
#include "users/fichier/NetTableGroupeUtilisateursConversions.h"

namespace vx {

// What the conversions of ATable need.
TContexteConversionGroupes ContexteConversionGroupes(TNetXiBaseUtilisateurs& ATable);

class TNetGroupeUtilisateurs
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                const TypeNetGroupeUtilisateurs& AFichier,
                                TypeGroupeUtilisateurs& AArticle) override;
    void ConvertirVersFichier(RefPtr<IResultat>& AErreur, const TypeGroupeUtilisateurs& AArticle,
                              TypeNetGroupeUtilisateurs& AFichier) override;
};

// A reader of an older form TNetRec.
template <class TNetRec>
class TNetGroupeUtilisateursForme
    : public TNetXiBaseUtilisateursLecteur<TypeGroupeUtilisateurs, TNetRec> {
public:
    using TNetXiBaseUtilisateursLecteur<TypeGroupeUtilisateurs,
                                        TNetRec>::TNetXiBaseUtilisateursLecteur;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur, const TNetRec& AFichier,
                                TypeGroupeUtilisateurs& AArticle) override {
        AErreur = nullptr;
        vx::ConvertirDepuisFichier(ContexteConversionGroupes(*this), AFichier, AArticle);
    }
};

class TNetGroupeUtilisateursAvant_3_0_1
    : public TNetGroupeUtilisateursForme<TypeNetGroupeUtilisateursAvant_3_0_1> {
public:
    using TNetGroupeUtilisateursForme::TNetGroupeUtilisateursForme;
};
class TNetGroupeUtilisateursAvant_3_0_2
    : public TNetGroupeUtilisateursForme<TypeNetGroupeUtilisateursAvant_3_0_2> {
public:
    using TNetGroupeUtilisateursForme::TNetGroupeUtilisateursForme;
};
class TNetGroupeUtilisateursAvant_4_0_0
    : public TNetGroupeUtilisateursForme<TypeNetGroupeUtilisateursAvant_4_0_0> {
public:
    using TNetGroupeUtilisateursForme::TNetGroupeUtilisateursForme;
};
class TNetGroupeUtilisateursAvant_4_0_2
    : public TNetGroupeUtilisateursForme<TypeNetGroupeUtilisateursAvant_4_0_2> {
public:
    using TNetGroupeUtilisateursForme::TNetGroupeUtilisateursForme;
};
class TNetGroupeUtilisateursAvant_8_0_4
    : public TNetGroupeUtilisateursForme<TypeNetGroupeUtilisateursAvant_8_0_4> {
public:
    using TNetGroupeUtilisateursForme::TNetGroupeUtilisateursForme;
};

// The readers, in ascending order of the version their files are older
// than.
std::vector<TypeLecteurNetTableUTI> LecteursNetTableGroupeUtilisateurs();
// Registers, for a file of another version, the action that makes
// administration groups ordinary (files older than 5.0.1, in a base that
// keeps no designated administration group) and the converter of the
// school-management product's French groups (older than 6.0.0.0).
void ApresCreationNetTableGroupeUtilisateurs(TNetBaseUTI* AMoteur, TNetXiBaseUtilisateurs* ATable);

}  // namespace vx
