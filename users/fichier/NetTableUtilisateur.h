#pragma once
// The persistent table of the users ("Utilisateur") and its readers of the
// forms older versions wrote, one class per form: TNetUtilisateurAvant_X_Y_Z
// reads the files older than X.Y.Z and at least as recent as the previous
// reader's version; TNetUtilisateur reads the others and is the only one
// that writes. Conversions: NetTableUtilisateurConversions.h.

#include "users/fichier/InstanciateursNetTablesUTI.h"
#include "users/fichier/NetTableUtilisateurConversions.h"

namespace vx {

// The forms from 8.0.5 to 8.0.12 are the current one.
using TypeNetUtilisateurAvant_8_0_10 = TypeNetUtilisateur;
using TypeNetUtilisateurAvant_8_0_11 = TypeNetUtilisateur;
using TypeNetUtilisateurAvant_8_0_12 = TypeNetUtilisateur;

// What the conversions of ATable need.
TContexteConversionUtilisateurs ContexteConversionUtilisateurs(TNetXiBaseUtilisateurs& ATable);

class TNetUtilisateur : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateur> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur, const TypeNetUtilisateur& AFichier,
                                TypeUtilisateur& AArticle) override;
    void ConvertirVersFichier(RefPtr<IResultat>& AErreur, const TypeUtilisateur& AArticle,
                              TypeNetUtilisateur& AFichier) override;
};

// A reader of the current form, which took some texts with another
// sensitivity.
template <TypeSensibiliteDonnees ADoubleAuthentification, TypeSensibiliteDonnees AEmail,
          TypeSensibiliteDonnees ATelephones>
class TNetUtilisateurFormeCourante
    : public TNetXiBaseUtilisateursLecteur<TypeUtilisateur, TypeNetUtilisateur> {
public:
    using TNetXiBaseUtilisateursLecteur::TNetXiBaseUtilisateursLecteur;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur, const TypeNetUtilisateur& AFichier,
                                TypeUtilisateur& AArticle) override {
        vx::ConvertirDepuisFichier(ContexteConversionUtilisateurs(*this), AErreur, AFichier,
                                   AArticle, {ADoubleAuthentification, AEmail, ATelephones});
    }
};

// A reader of an older form TNetRec.
template <class TNetRec>
class TNetUtilisateurForme : public TNetXiBaseUtilisateursLecteur<TypeUtilisateur, TNetRec> {
public:
    using TNetXiBaseUtilisateursLecteur<TypeUtilisateur, TNetRec>::TNetXiBaseUtilisateursLecteur;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur, const TNetRec& AFichier,
                                TypeUtilisateur& AArticle) override {
        if constexpr (requires { AFichier.GenreUtilisateur; })
            ConvertirDepuisAncienneForme(ContexteConversionUtilisateurs(*this), AErreur, AFichier,
                                         AArticle);
        else
            vx::ConvertirDepuisFichier(ContexteConversionUtilisateurs(*this), AErreur, AFichier,
                                       AArticle);
    }
};

class TNetUtilisateurAvant_3_0_1 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_3_0_1> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_3_0_2 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_3_0_2> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_3_0_3 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_3_0_3> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_4_0_1 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_4_0_1> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_4_0_2 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_4_0_2> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_4_0_3 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_4_0_3> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_6_0_0 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_6_0_0> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_6_0_1 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_6_0_1> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_7_0_1 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_7_0_1> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_8_0_0 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_8_0_0> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_8_0_2 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_8_0_2> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_8_0_4 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_8_0_4> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};
class TNetUtilisateurAvant_8_0_5 : public TNetUtilisateurForme<TypeNetUtilisateurAvant_8_0_5> {
public:
    using TNetUtilisateurForme::TNetUtilisateurForme;
};

class TNetUtilisateurAvant_8_0_10
    : public TNetUtilisateurFormeCourante<SD_Normale, SD_Normale, SD_Normale> {
public:
    using TNetUtilisateurFormeCourante::TNetUtilisateurFormeCourante;
};
class TNetUtilisateurAvant_8_0_11
    : public TNetUtilisateurFormeCourante<SD_Sensible, SD_Normale, SD_Normale> {
public:
    using TNetUtilisateurFormeCourante::TNetUtilisateurFormeCourante;
};
class TNetUtilisateurAvant_8_0_12
    : public TNetUtilisateurFormeCourante<SD_Sensible, SD_Sensible, SD_Normale> {
public:
    using TNetUtilisateurFormeCourante::TNetUtilisateurFormeCourante;
};

// The readers, in ascending order of the version their files are older
// than.
std::vector<TypeLecteurNetTableUTI> LecteursNetTableUtilisateur();
// Registers, for a file of another version, the identifier-source action
// (files older than 6.0.0) and the converter of deleted users (older than
// 8.0.9).
void ApresCreationNetTableUtilisateur(TNetBaseUTI* AMoteur, TNetXiBaseUtilisateurs* ATable);

}  // namespace vx
