/*
 * Feeds a list of users with its titles, cell texts, hints, icons and editing rules, on top of a
 * display table that holds the rows. Columns below kNombreColonnesUtilisateurs are fixed, while
 * further ones are families, found through the table's FNumeroFamilleColonne map. Cell methods
 * work from the display row and go back to the users base for password and double authentication
 * details. Rights are asked of the base's session at each call and not kept here, so the text,
 * hint, grey and read-only answers follow the current session. Choosing or editing families ends
 * in the FSurActualisation callback, whereas the password rules dialog refreshes the list
 * directly.
 */
#include "console/listeutilisateurs/ContenuAffUtilisateur.h"

#include "console/motsdepasse/ContexteSessionBaseUTI.h"
#include "console/motsdepasse/FicheParametresSecuriteMotDePasse.h"
#include "console/users/ChoixUtilisateurs.h"
#include "console/users/FicheEditionFamillesBU.h"
#include "foundation/text/Collation.h"
#include "mail/ecrans/UtilitaireAdresseEmail.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/droits/Droits.h"
#include "users/droits/QuiUTI.h"
#include "users/securite/Type_GestionDoubleAuthentification.h"

namespace vx {

namespace {

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

// Compares only the first ADebut.size() characters of AMot, ignoring case by the locale's rules:
// for "Ville" and "vi", "Vi" is compared with "vi" and the answer is true. A longer ADebut is
// refused first, and an empty one matches every word.
bool CommencePar(const String& AMot, const String& ADebut) {
    if (ADebut.size() > AMot.size()) return false;
    return ComparerSelonLocale(AMot.substr(0, ADebut.size()), ADebut,
                               TOptionsComparaison{TOptionComparaison::ocIgnorerCasse}) == 0;
}

}  // namespace

// ATable must not be null, since the body calls it once the base class has received it.
// ASurActualisation may be empty: it is tested before each call. FMenuFamilles is created here
// once and refilled at each opening.
TContenuAffUtilisateur::TContenuAffUtilisateur(
    TTableAffUtilisateur* ATable, RefPtr<IGestionBaseUtilisateurs> AGestionBaseUtilisateurs,
    RefPtr<IInformationApplication> AInformationApplication, std::uint32_t ANumeroServeurDonnees,
    std::function<void()> ASurActualisation)
    : TContenuSelecAff(ATable),
      FGestionBaseUtilisateurs(std::move(AGestionBaseUtilisateurs)),
      FInformationApplication(std::move(AInformationApplication)),
      FNumeroServeurDonnees(ANumeroServeurDonnees),
      FMenuFamilles(Creer<TVXPopupMenu>()),
      FSurActualisation(std::move(ASurActualisation)) {
    ATable->AppliquerParametresAffichage();
}

TContenuAffUtilisateur::~TContenuAffUtilisateur() = default;

// Neither the users base manager nor the base it returns is tested, so both must exist whenever a
// method here runs; nearly all of them pass through this one.
TBaseXiUTI& TContenuAffUtilisateur::Base() const {
    return *FGestionBaseUtilisateurs->GetBaseUTI();
}

// --- Who is connected ---------------------------------------------------------------------

bool TContenuAffUtilisateur::PeutGererSecuriteUtilisateur(std::uint32_t ANumeroUtilisateur) {
    // The right is an extension of the session, so it may be missing. No extensions, no such right
    // or a null one all answer false: security management is refused unless the session's right
    // grants it for this user on this data server.
    TDictionnaireExtensions* extensions = Base().GetExtensionsSession();
    RefPtr<IDroitGestionSecuriteUTI> droit;
    if (!extensions || !extensions->TryGet(droit) || !droit) return false;
    return droit->PeutModifierSecurite(ANumeroUtilisateur, FNumeroServeurDonnees);
}

// With nobody connected the answer is false, which keeps the status column, and a supervisor's
// identity columns, closed to editing.
bool TContenuAffUtilisateur::EstSuperAdministrateurConnecte() {
    TQui* qui = Base().GetQui();
    return qui && qui->EstSuperAdministrateur();
}

// Returns 0 when nobody is connected or when the connected identity is not one of the users base,
// so callers must treat 0 as "no user".
std::uint32_t TContenuAffUtilisateur::NumeroUtilisateurConnecte() {
    TQuiUTI* qui = nullptr;
    if (!EstQuiUTI(Base().GetQui(), qui) || !qui) return 0;
    return qui->GetNumeroUtilisateur();
}

// Without application information the country is taken as France. Countries other than Italy and
// England also fall through to "33", so a new distribution country needs its own line here.
String TContenuAffUtilisateur::GetIndicatifParDefaut() {
    const TypePaysDistribution pays =
        FInformationApplication ? FInformationApplication->GetPaysDistribution() : FRANCE;
    if (pays == ITALIE) return u"39";
    if (pays == ANGLETERRE) return u"44";
    return u"33";
}

// --- Titles ---------------------------------------------------------------------------------

String TContenuAffUtilisateur::GetTitreColonne(TListeSelec*, std::int32_t AColonne, std::int32_t) {
    TTableAffUtilisateur* table = GetTableAffUtilisateur();
    const String familles = R(TableAffOV_Utilisateurs_RS_Familles);
    // The family column is handled before the range of fixed columns because its title changes:
    // the families word while FNumFamilleCourante is 0, otherwise the name of the current family.
    if (AColonne == ColUtilisateurFamille) {
        if (table->FNumFamilleCourante == 0) return familles;
        return Base().RequetesVisuFamilleBU->GetNomFamille(table->FNumFamilleCourante);
    }
    if (AColonne >= 0 && AColonne < kNombreColonnesUtilisateurs)
        return TitreLong(EntierEnColonne(AColonne));
    // Past the fixed columns, the column index is the key of the map and the value is the family's
    // number. An index the map does not know gives an empty title.
    const auto it = table->FNumeroFamilleColonne.find(static_cast<std::uint32_t>(AColonne));
    if (it == table->FNumeroFamilleColonne.end()) return {};
    return Base().RequetesVisuFamilleBU->GetNomFamille(it->second) + u" (" + familles + u")";
}

String TContenuAffUtilisateur::GetTitreCourtColonne(TListeSelec* AListe, std::int32_t AColonne,
                                                    std::int32_t ATitre) {
    // The family column has no separate short form. For the mapped family columns, the short title
    // is the bare family name, without the bracketed families word that GetTitreColonne appends.
    if (AColonne == ColUtilisateurFamille) return GetTitreColonne(AListe, AColonne, ATitre);
    if (AColonne >= 0 && AColonne < kNombreColonnesUtilisateurs)
        return TitreCourt(EntierEnColonne(AColonne));
    TTableAffUtilisateur* table = GetTableAffUtilisateur();
    const auto it = table->FNumeroFamilleColonne.find(static_cast<std::uint32_t>(AColonne));
    if (it == table->FNumeroFamilleColonne.end()) return {};
    return Base().RequetesVisuFamilleBU->GetNomFamille(it->second);
}

// Only fixed columns have an indication; for the mapped family columns the bounds test answers an
// empty hint before EntierEnColonne is reached.
String TContenuAffUtilisateur::GetHintTitre(TListeSelec*, std::int32_t AColonne, std::int32_t) {
    if (AColonne < 0 || AColonne >= kNombreColonnesUtilisateurs) return {};
    return Indication(EntierEnColonne(AColonne));
}

TypeInfoChar TContenuAffUtilisateur::GetInfoCharTitre(TListeSelec*, std::int32_t AColonne,
                                                      std::int32_t) {
    // The title carries the same glyph, in the same green, as the cells of users who are not
    // disabled, so the two should be changed together.
    if (AColonne != ColUtilisateurDesactive) return TypeInfoChar::Empty();
    return TypeInfoChar::CreateBasic(kGlypheConnexionUtilisateur,
                                     VXJeuxCouleurs::CouleurVerte(false), efsNormal, rNormal);
}

// The column is the third parameter here, not the second as in the other title methods. The result
// is true even when no button has been added.
bool TContenuAffUtilisateur::GetOptionsAffichageTitre(TListeSelec* AListe, std::int32_t,
                                                      std::int32_t AColonne,
                                                      TypeOptionsAffichageTitre& AOptions) {
    // The handler keeps this object and AListe as plain pointers, so both must outlive the title
    // options that hold it.
    if (AColonne == ColUtilisateurMotDePasse)
        AOptions.AjouterBoutonParametres(
            {}, [this, AListe](TControl*) { OuvrirReglesMotsDePasse(AListe); });
    // Two kinds of column count as family columns: the one that follows the current family and
    // those mapped to a fixed family. Both get the button that edits families, but only the first
    // gets the popup that chooses one.
    const bool colonneFamille = AColonne == ColUtilisateurFamille ||
                                GetTableAffUtilisateur()->FNumeroFamilleColonne.contains(
                                    static_cast<std::uint32_t>(AColonne));
    if (AColonne == ColUtilisateurFamille) {
        // Created at the first request and then reused, so asking for the title's options again
        // does not make a new menu each time.
        if (!FMenuBoutonFamilles) FMenuBoutonFamilles = Creer<TVXPopupMenu>();
        AOptions.AjouterBoutonPopup(FMenuBoutonFamilles.get(), {},
                                    [this, AListe](TControl* ABouton) {
                                        // BoundsRect is relative to the button's parent, hence the
                                        // conversion through the parent and not the button. A
                                        // button with Left 10 and Bottom 20 gives (9, 21) in the
                                        // parent, which then becomes a screen point for Popup.
                                        // Without a parent the point stays unconverted.
                                        const TRect r = ABouton ? ABouton->BoundsRect() : TRect{};
                                        TPoint p{r.Left - 1, r.Bottom + 1};
                                        if (ABouton && ABouton->Parent())
                                            p = ABouton->Parent()->ClientToScreen(p);
                                        ChoisirDansPopUpFamille(AListe, p);
                                    });
        AOptions.FTitreColBtnCle = R(TableAffOV_Utilisateurs_RS_ToutesLesFamilles);
    }
    if (colonneFamille)
        AOptions.AjouterBoutonParametres({}, [this](TControl*) { EditerLesFamilles(); });
    return true;
}

void TContenuAffUtilisateur::OuvrirReglesMotsDePasse(TListeSelec* AListe) {
    // The dialog works on a context built for the current session. Its modal result is not read:
    // the list is refreshed however the dialog was closed.
    std::unique_ptr<TFicheParametresSecuriteMotDePasse> fiche(
        CreerVXForm<TFicheParametresSecuriteMotDePasse>(nullptr));
    fiche->SetContexte(RefPtr<IContexteSessionBaseUTI>(
                           Creer<TContexteSessionBaseUTI>(&Base(), Base().GetSessionCourante())),
                       FInformationApplication.get());
    fiche->ShowModal();
    // Destroys the form now and not at the end of the method, so the refresh runs with the dialog
    // already gone.
    fiche.reset();
    if (AListe) AListe->Actualiser(true);
}

void TContenuAffUtilisateur::EditerLesFamilles() {
    // Nothing tells here whether families were changed, so the callback runs after every closing
    // of the editor; it may have to deal with renamed, added or removed families.
    EditerFamilles(FGestionBaseUtilisateurs);
    if (FSurActualisation) FSurActualisation();
}

void TContenuAffUtilisateur::ChoisirFamilleCourante(std::uint32_t ANumeroFamille) {
    TTableAffUtilisateur* table = GetTableAffUtilisateur();
    // The table is updated before the callback runs, because GetTitreColonne reads
    // FNumFamilleCourante and would otherwise still give the former family's name. The choice is
    // also passed to the display parameters when the table has some; without them it lives only in
    // the table.
    table->FNumFamilleCourante = ANumeroFamille;
    if (RefPtr<IGestionParamsAffListeUtilisateurs> parametres = table->Parametres())
        parametres->SetNumeroFamilleCourante(ANumeroFamille);
    if (FSurActualisation) FSurActualisation();
}

void TContenuAffUtilisateur::ChoisirDansPopUpFamille(TListeSelec*, const TPoint& APoint) {
    // The menu is emptied and rebuilt at each opening, so families edited since the last one
    // appear with their current names and no entry is doubled.
    FMenuFamilles->Items().Clear();
    RefPtr<TMenuItem> nouveau = Creer<TMenuItem>();
    nouveau->Caption = R(TableAffOV_Utilisateurs_RS_Nouveau);
    // This entry's handler opens the editor and does not read the Tag, so the 0 is never taken for
    // a family number.
    nouveau->Tag = 0;
    nouveau->OnClick = [this](TMenuItem*) { EditerLesFamilles(); };
    FMenuFamilles->Items().Add(nouveau);
    // Only families of the user kind are offered. Each item carries its family number in Tag,
    // which lets the handler capture nothing but this object: the item for family 7 has Tag 7 and
    // ends in ChoisirFamilleCourante(7).
    for (const std::uint32_t f : Base().FamilleBU->GetNumerosDuGenre(GFBU_Utilisateur)) {
        RefPtr<TMenuItem> item = Creer<TMenuItem>();
        item->Caption = Base().RequetesVisuFamilleBU->GetNomFamille(f);
        item->Tag = static_cast<std::intptr_t>(f);
        item->OnClick = [this](TMenuItem* AItem) {
            ChoisirFamilleCourante(static_cast<std::uint32_t>(AItem->Tag));
        };
        FMenuFamilles->Items().Add(item);
    }
    FMenuFamilles->Popup(APoint.X, APoint.Y);
}

// --- Cells ----------------------------------------------------------------------------------

String TContenuAffUtilisateur::GetTexteCellule(TListeSelec* AListe, std::int32_t AColonne,
                                               std::int32_t ALigne) {
    // The password column shows an initial password in clear: only to a
    // session that may manage that user's security.
    if (AColonne == ColUtilisateurMotDePasse && ALigne >= 0) {
        // Rows without a record and rows that are not users keep the base class's text. A user out
        // of the session's reach gets one constant text, whatever the state of the password.
        // GetHintCelluleArticle and EstCelluleGrisee test the same right, so a change of this rule
        // concerns all three.
        const TypeAffUtilisateur* ligne = Contenu(NumeroDeLigne(ALigne));
        if (ligne && ligne->FNiveauAff == NA_Utilisateur &&
            !PeutGererSecuriteUtilisateur(ligne->NumeroUtilisateur))
            return String(kMotDePassePersonnalise);
    }
    return TContenuSelecAff::GetTexteCellule(AListe, AColonne, ALigne);
}

bool TContenuAffUtilisateur::EstCelluleModifiable(const TypeAffUtilisateur& AContenu,
                                                  std::int32_t AColonne) {
    // Rows that are not users are never editable, and the LDAP identifier is closed to everyone,
    // super administrators included, because its test comes before the one on rights.
    if (AContenu.FNiveauAff != NA_Utilisateur) return false;
    if (AColonne == ColUtilisateurIdentLDAP) return false;
    // This is a range over the column constants, so a column inserted between the connection
    // identifier and the status joins the protected identity columns, and reordering them changes
    // who may edit what.
    const bool identite =
        AColonne >= ColUtilisateurIdentifiantConnexion && AColonne <= ColUtilisateurStatut;
    // For a supervisor, the whole identity range needs a connected super administrator; for
    // another user, only the status does. An ordinary administrator can thus edit a plain user's
    // login but not a supervisor's, while a supervisor's columns outside the range stay open.
    if (AContenu.EstSuperviseur ? identite : AColonne == ColUtilisateurStatut)
        return EstSuperAdministrateurConnecte();
    return true;
}

bool TContenuAffUtilisateur::EstCelluleGrisee(const TypeAffUtilisateur& AContenu,
                                              std::int32_t AColonne) {
    // Every row that is not a user counts as greyed. On a user's row only the password column can
    // be, when the session may not manage that user's security.
    if (AContenu.FNiveauAff != NA_Utilisateur) return true;
    return AColonne == ColUtilisateurMotDePasse &&
           !PeutGererSecuriteUtilisateur(AContenu.NumeroUtilisateur);
}

bool TContenuAffUtilisateur::EstEnLectureSeule(TListeSelec* AListe, std::int32_t AColonne,
                                               std::int32_t ALigne) {
    // The base class's refusal is final; the tests below can only add further read-only cells.
    if (TContenuSelecAff::EstEnLectureSeule(AListe, AColonne, ALigne)) return true;
    // The entry row is let through before the record lookup, where a missing record means
    // read-only; otherwise a new user could be refused entry. A negative column names no cell to
    // check and is let through as well.
    if (AColonne < 0 || AListe->EstLigneNouveau(ALigne)) return false;
    const TypeAffUtilisateur* ligne = Contenu(NumeroDeLigne(ALigne));
    return !ligne || !EstCelluleModifiable(*ligne, AColonne);
}

String TContenuAffUtilisateur::GetHintCelluleArticle(TListeSelec* AListe, std::uint32_t ANumero,
                                                     const TypeAffUtilisateur& AContenu,
                                                     std::int32_t AColonne, std::int32_t ALigne,
                                                     bool& AForcer) {
    String hint = TContenuSelecAff::GetHintCelluleArticle(AListe, ANumero, AContenu, AColonne,
                                                          ALigne, AForcer);
    if (AColonne == ColUtilisateurStatut) {
        // Super administrator is tested first, so a user holding both flags gets that hint.
        // GetInfoCharCelluleArticle chooses its glyph in the same order, which keeps icon and hint
        // in agreement.
        hint =
            R(AContenu.EstSuperAdministrateur
                  ? TableAffOV_Utilisateurs_RS_HintStatutSuperAdministrateur
              : AContenu.EstAdminBasePotentiel ? TableAffOV_Utilisateurs_RS_HintStatutAdminBase
                                               : TableAffOV_Utilisateurs_RS_HintStatutUtilisateur);
    } else if (AColonne == ColUtilisateurMotDePasse && AContenu.FNiveauAff == NA_Utilisateur &&
               PeutGererSecuriteUtilisateur(AContenu.NumeroUtilisateur)) {
        // The password hint comes from the user's record, not from the display row. If that record
        // is not found, the base class's hint and AForcer stay as they were.
        if (const TypeUtilisateur* u = Base().Utilisateur->Contenu(AContenu.NumeroUtilisateur)) {
            hint = u->SecretAuthentification.StrHintMotDePasse(false);
            AForcer = true;
        }
    }
    return hint;
}

TypeInfoChar TContenuAffUtilisateur::GetInfoCharCelluleArticle(
    TListeSelec*, std::uint32_t, const TypeAffUtilisateur& AContenu, std::int32_t AColonne,
    std::int32_t, TypeOptionsAffichageImageCellule& AOptions) {
    if (AContenu.FNiveauAff != NA_Utilisateur) return TypeInfoChar::Empty();
    switch (AColonne) {
        // The glyph is the same in both states and only its colour tells them apart: the text
        // colour for a disabled user, green otherwise.
        case ColUtilisateurDesactive:
            return TypeInfoChar::CreateBasic(kGlypheConnexionUtilisateur,
                                             AContenu.EstDesactive
                                                 ? VXJeuxCouleurs::CouleurTexte(true)
                                                 : VXJeuxCouleurs::CouleurVerte(false),
                                             efsNormal, rNormal);
        case ColUtilisateurStatut:
            return TypeInfoChar::CreateBasic(
                AContenu.EstSuperAdministrateur  ? kGlypheSuperAdministrateur
                : AContenu.EstAdminBasePotentiel ? kGlypheAdministrateurBase
                                                 : kGlypheUtilisateur,
                clDefault, efsNormal, rNormal);
        case ColUtilisateurMotDePasse: {
            const TypeUtilisateur* u = Base().Utilisateur->Contenu(AContenu.NumeroUtilisateur);
            if (!u) return TypeInfoChar::Empty();
            const TypeModeGestionDoubleAuthentification mode =
                u->GestionDoubleAuthentification.Mode;
            // Set before the glyph is known, so a mode that has no icon still leaves its hint on
            // the cell.
            AOptions.Hint = StrHintModeGestionDoubleAuthentification(mode);
            const TypeCodeChar glyphe = GetIconeModeDoubleAuthentification(mode);
            return glyphe ? TypeInfoChar::CreateBasic(glyphe, clDefault, efsNormal, rNormal)
                          : TypeInfoChar::Empty();
        }
        default:
            return TypeInfoChar::Empty();
    }
}

TGraphic* TContenuAffUtilisateur::GetImageCelluleArticle(TListeSelec*, std::uint32_t,
                                                         const TypeAffUtilisateur& AContenu,
                                                         std::int32_t AColonne, std::int32_t,
                                                         TypeOptionsAffichageImageCellule&) {
    if (AColonne != ColUtilisateurMotDePasse || AContenu.FNiveauAff != NA_Utilisateur)
        return nullptr;
    const TypeUtilisateur* u = Base().Utilisateur->Contenu(AContenu.NumeroUtilisateur);
    if (!u) return nullptr;
    const TypeSecretAuthentification& secret = u->SecretAuthentification;
    // All three conditions must hold: a personalised password that is temporary and not empty. A
    // password failing one of them shows no image.
    if (!secret.EstUnMotDePassePersonnalise() || !secret.EstUnMotDePasseTemporaire() ||
        !secret.EstUnMotDePasseNonVide())
        return nullptr;
    // The image cache is an optional extension; without it the cell simply has no image.
    RefPtr<IGestionCacheImages> cache;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(cache) || !cache)
        return nullptr;
    return cache->GetImageRessource(kImageMdpPersonnalise);
}

bool TContenuAffUtilisateur::GetOptionsAffichageCelluleArticle(
    TListeSelec* AListe, std::uint32_t ANumero, const TypeAffUtilisateur& AContenu,
    std::int32_t AColonne, std::int32_t ALigne, TypeOptionsAffichageCellule& AOptions) {
    // The base class fills the options first and its result is returned unchanged on both paths;
    // the code below only adjusts what it has set.
    const bool dessine = TContenuSelecAff::GetOptionsAffichageCelluleArticle(
        AListe, ANumero, AContenu, AColonne, ALigne, AOptions);
    if (AContenu.FNiveauAff == NA_Rubrique) {
        // Heading rows take the cumulative style and leave at once, so the grey that
        // EstCelluleGrisee would give them is not applied.
        AOptions.InitCumul(1, false);
        return dessine;
    }
    // Editing is only ever switched off here, never on, so a refusal by the base class stands.
    // EstEnLectureSeule relies on the same rule, which keeps what is displayed in line with what
    // can be edited.
    if (!EstCelluleModifiable(AContenu, AColonne)) AOptions.EstEditable = false;
    if (AColonne == ColUtilisateurEmail) {
        // Works on a copy, so the font colour changes only when the address helper answers true.
        TColor couleur = AOptions.FontColor;
        if (TUtilitaireAdresseEmail::SetFontPourMultiAdressesMail(AContenu.Email, couleur))
            AOptions.FontColor = couleur;
    }
    // Comes last so that grey wins over a colour set earlier.
    if (EstCelluleGrisee(AContenu, AColonne))
        AOptions.FontColor = VXJeuxCouleurs::CouleurGrisMoyen();
    return dessine;
}

// Turns a text into a key record for one column: a visible row of user level where only the field
// behind AColonne is filled. For a family column no field is filled, so the key carries nothing of
// the text.
TypeAffUtilisateur TContenuAffUtilisateur::GetContenuDeTexte(TListeSelec*, const String& ATexte,
                                                             std::int32_t AColonne) {
    TypeAffUtilisateur cle{};
    cle.FNiveauAff = NA_Utilisateur;
    cle.FVisible = true;
    switch (AColonne) {
        case ColUtilisateurIdentifiantConnexion:
        // The password column shares the login's field: the text is taken as a login and no
        // password is put in the key.
        case ColUtilisateurMotDePasse:
            cle.LoginUtilisateur = ATexte;
            break;
        case ColUtilisateurNom:
            cle.Nom = ATexte;
            break;
        case ColUtilisateurPrenom:
            cle.Prenom = ATexte;
            break;
        case ColUtilisateurCivilite:
            cle.Civilite = ATexte;
            break;
        case ColUtilisateurStatut:
            // The status is keyed by rank, not by text: 1 for super administrator, 2 for base
            // administrator, 3 for everything else. The text may be just the start of a label, in
            // any case. If it begins both labels, 1 wins; an empty text therefore gives 1, and a
            // text that begins neither gives 3.
            cle.OrdreFctUtilisateur =
                CommencePar(R(TableAffOV_Utilisateurs_RS_Superadministrateur), ATexte)    ? 1
                : CommencePar(R(TableAffOV_Utilisateurs_RS_AdministrateurDeBase), ATexte) ? 2
                                                                                          : 3;
            break;
        case ColUtilisateurEmail:
            cle.Email = ATexte;
            break;
        case ColUtilisateurIndicatifTelFixe:
            cle.IndicatifTelFixe = ATexte;
            break;
        case ColUtilisateurTelFixe:
            cle.TelFixe = ATexte;
            break;
        case ColUtilisateurIndicatifTelPortable:
            cle.IndicatifTelPortable = ATexte;
            break;
        case ColUtilisateurTelPortable:
            cle.TelPortable = ATexte;
            break;
        case ColUtilisateurIdentLDAP:
            cle.IdentifiantLdap = ATexte;
            break;
        case ColUtilisateurIdentCAS:
            cle.IdentifiantCas = ATexte;
            break;
        case ColUtilisateurIdentWsFed:
            cle.IdentifiantWsFed = ATexte;
            break;
        case ColUtilisateurIdentSaml:
            cle.IdentifiantSaml = ATexte;
            break;
        case ColUtilisateurAdresse1:
            cle.Adresse1 = ATexte;
            break;
        case ColUtilisateurAdresse2:
            cle.Adresse2 = ATexte;
            break;
        case ColUtilisateurAdresse3:
            cle.Adresse3 = ATexte;
            break;
        case ColUtilisateurAdresse4:
            cle.Adresse4 = ATexte;
            break;
        case ColUtilisateurCodePostal:
            cle.CodePostal = ATexte;
            break;
        case ColUtilisateurVille:
            cle.StrVille = ATexte;
            break;
        case ColUtilisateurRegion:
            cle.StrRegion = ATexte;
            break;
        case ColUtilisateurPays:
            cle.StrPays = ATexte;
            break;
        default:
            // The families columns sort on the texts the table keeps beside
            // the rows, which a key record cannot carry.
            break;
    }
    return cle;
}

}  // namespace vx
