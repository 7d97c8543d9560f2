#pragma once
// What the profiles screen does with the usage profiles of a users base,
// apart from drawing them: the order of its rows, the name entry, the
// change of kind, the deletion of a selection and the automatic
// disconnection box. Each change is a call of the base's profiles service;
// the rules the screen checks before calling answer in information boxes
// with the texts below and change nothing. A call the server refuses shows
// the server's own message (several joined one a line) under the action's
// title, and the table read again shows what it kept.
//
//   TReglesProfilsUtilisateurs regles(base, superAdministrateur);
//   regles.ValiderNom(0, u"Secrétariat");          // the creation line
//   regles.ChangerGenre(numero, GA_Consult);
//   regles.SupprimerSelection({3, 5});
//   const TypeEtatDeconnexionProfils e = regles.EtatDeconnexion({3, 5});
//
// UI thread only.

#include <cstdint>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_CreationImpossible,
                  u"Création impossible\r\n\r\nCe profil d'autorisation existe déjà");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_TitreCreation, u"Création impossible");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_ModificationImpossible, u"Modification impossible !");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_AuMoinsUnAdministration,
                  u"Il est obligatoire d'avoir au moins un profil \"Administration\".");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_EnleverUtilisateurs,
                  u"Vous devez enlever les utilisateurs du profil avant de le transformer en "
                  u"\"Administration\"");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_ProfilAvecUtilisateurs,
                  u"Impossible de modifier ou de supprimer un profil d'utilisation dans lequel "
                  u"sont affectés des utilisateurs pour au moins un planning !");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_DernierAdministration,
                  u"Il est impossible de supprimer le dernier profil d'utilisation "
                  u"\"Administration\".");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_Confirmer, u"Confirmez-vous cette suppression ?");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_UtilisateursDansLeProfil,
                  u"Des utilisateurs sont affectés dans le profil d'utilisation sélectionné.");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_UtilisateursDansLesProfils,
                  u"Des utilisateurs sont affectés dans %d/%d profils d'utilisation "
                  u"sélectionnés.");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_GenresMelanges,
                  u"Les profils d'utilisation n'étant pas du même type, ils ne peuvent pas être "
                  u"modifiés en multisélection");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_ToujoursUnAdministration,
                  u"Il doit toujours y avoir au moins un profil d'utilisation \"Administration\".");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_ConfirmerDuplication,
                  u"Confirmez-vous la duplication de la sélection ?");
VX_RESOURCESTRING(FicheProfilsUtilisateurs_RS_DelaisDifferents, u"xxx");

// The automatic disconnection box over the selected profiles.
struct TypeEtatDeconnexionProfils {
    // cbGrayed when some profiles disconnect and others do not.
    TCheckBoxState Etat = cbUnchecked;
    // The delay entry is enabled only while the box is ticked.
    bool DelaiActif = false;
    // Minutes, or "xxx" when the profiles' delays differ.
    String Delai;
};

class TReglesProfilsUtilisateurs {
public:
    // The largest delay the entry takes, in minutes.
    static constexpr int kDelaiMaximum = 9999;

    TReglesProfilsUtilisateurs(TBaseXiUTI& ABase, bool ASuperAdministrateur)
        : FBase(ABase), FSuperAdministrateur(ASuperAdministrateur) {}

    // The profiles in the order of the list's data rows: by name.
    std::vector<std::uint32_t> ProfilsParNom() const;

    // A name entered on a row (ANumero) or on the creation line (0). A
    // name another profile bears is refused with its message; otherwise a
    // new modification profile, open to the timetable client only with the
    // defaults of its kind, is created, or the profile renamed. False when
    // refused.
    bool ValiderNom(std::uint32_t ANumero, const String& ANom);

    // The in-cell change of kind: refused (message, false) for the last
    // administration profile and, towards administration, for a profile
    // users are assigned to; the rights of both business clients go back
    // to the new kind's defaults.
    bool ChangerGenre(std::uint32_t ANumero, TypeGenreAutorisation AGenre);

    // The list's requests before changing or deleting a row.
    bool AutoriserModification(std::uint32_t ANumero);
    bool AutoriserSuppression(std::uint32_t ANumero);

    // The question asked before deleting ASelection (empty when nothing
    // may go); ASupprimes receives the profiles it would delete.
    String QuestionSuppression(const std::vector<std::uint32_t>& ASelection,
                               std::vector<std::uint32_t>& ASupprimes) const;
    // Asks it, then deletes on yes. True when the deletion was sent.
    bool SupprimerSelection(const std::vector<std::uint32_t>& ASelection);

    // The menu's "Transformer ...": the profiles of ASelection that may
    // change (the last administration profile held back) for the kind
    // chooser; empty, with its message, when none may.
    std::vector<std::uint32_t> ATransformer(const std::vector<std::uint32_t>& ASelection);
    // The chosen kind given to those profiles with its defaults. A profile
    // users are assigned to is refused the administration kind as in its
    // cell; the refusals are shown together at the end.
    void Transformer(const std::vector<std::uint32_t>& AProfils, TypeGenreAutorisation AGenre);
    // The menu's "Dupliquer": asked, then the copies' numbers (none after
    // a no or a refusal).
    std::vector<std::uint32_t> Dupliquer(const std::vector<std::uint32_t>& ASelection);

    // The selected rows' profiles when they all are of one kind; empty,
    // AMelanges set, when they are not.
    std::vector<std::uint32_t> SelectionDeMemeGenre(const std::vector<std::uint32_t>& AProfils,
                                                    bool& AMelanges) const;

    TypeEtatDeconnexionProfils EtatDeconnexion(const std::vector<std::uint32_t>& ASelection) const;
    // The check box clicked: each profile keeps its own delay.
    void ActiverDeconnexion(const std::vector<std::uint32_t>& ASelection, bool AActive);
    // A delay entered in minutes: refused (false, nothing sent) outside
    // 0..kDelaiMaximum; otherwise sent in seconds to every profile with
    // the first one's on/off state.
    bool DefinirDelai(const std::vector<std::uint32_t>& ASelection, int AMinutes);

private:
    const TypeGroupeUtilisateurs* Profil(std::uint32_t ANumero) const;
    bool EstDernierAdministration(std::uint32_t ANumero) const;
    bool AvecUtilisateurs(std::uint32_t ANumero) const;
    void ReinitialiserDroits(std::uint32_t ANumero, TypeGenreAutorisation AGenre);

    TBaseXiUTI& FBase;
    bool FSuperAdministrateur;
};

}  // namespace vx
