/*
 * Carries the column layouts of two lists, and the grouping of the users list, between memory and
 * an XML settings tree. Loading starts from the root, finds a section, then its column list, and
 * hands one column at a time to LireColonne, which fills the layout container; saving walks the
 * same columns through EcrireColonne and ends by writing the file. Both ways build element names
 * and layout keys with the same functions, so a change to one of them must suit both. Family
 * columns are not fixed: they follow the users base present at that moment.
 */
#include "console/parametresaffichage/GestionASParametresAffichages.h"

#include <array>
#include <cmath>
#include <optional>

#include "console/entites/EntiteAdministrable.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/ConversionsTexte.h"
#include "serialisation/xml/XMLUtils.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "users/base/BaseXiUTI.h"

namespace vx {

namespace {

constexpr char16_t kSectionListeUtilisateurs[] = u"ParamsAffListeUtilisateurs";
constexpr char16_t kSectionSauvegardes[] = u"ParamsAffListeSauvergardes";
constexpr char16_t kDPI[] = u"DPI";
constexpr char16_t kColonneTri[] = u"ColonneTri";
constexpr char16_t kListeColonnes[] = u"ListeColonnes";
constexpr char16_t kRang[] = u"Rang";
constexpr char16_t kVisibilite[] = u"Visibilite";
constexpr char16_t kLargeur[] = u"Largeur";
constexpr char16_t kIdentFamilleCumul[] = u"IdentFamilleUtiCumul";
constexpr char16_t kIdentFamilleCourante[] = u"IdentFamilleUtiCourante";
constexpr char16_t kFamilleAvecCumul[] = u"FamilleAvecCumul";
// Booleans are written as -1 or 0. BooleenFils takes a number other than 0 as true, so -1 comes
// back as true.
constexpr char16_t kVrai[] = u"-1";
constexpr char16_t kFaux[] = u"0";
constexpr char16_t kPrefixeFamille[] = u"ColUtilisateurFamille";

// Indexed by column number. Each name serves both as the element in the file and as the key in the
// layout, so renaming one drops the saved settings of that column.
constexpr std::array<const char16_t*, kNombreColonnesSauvegardesEtArchives> kColonnesSA = {
    u"ColSA_Type",
    u"ColSA_Date",
    u"ColSA_Matiere",
    u"ColSA_Modules",
    u"ColSA_Cursus",
    u"ColSA_Profs",
    u"ColSA_Classes",
    u"ColSA_TDS",
    u"ColSA_Options",
    u"ColSA_Groupes",
    u"ColSA_Salles",
    u"ColSA_Sites",
    u"ColSA_Eleves",
    u"ColSA_Responsables",
    u"ColSA_Appariteurs",
    u"ColSA_Cours",
    u"ColSA_Demandes",
    u"ColSA_Oraux",
    u"ColSA_Calendriers",
    u"ColSA_Familles",
    u"ColSA_ServicesEnseignement",
    u"ColSA_Programmes",
    u"ColSA_QCM",
    u"ColSA_Evaluations",
    u"ColSA_Devoirs",
    u"ColSA_Notes",
    u"ColSA_Appreciations",
    u"ColSA_CalendriersNotation",
    u"ColSA_Absences",
    u"ColSA_Retards",
    u"ColSA_Dispenses",
    u"ColSA_Stages",
    u"ColSA_Entreprises",
    u"ColSA_Contacts",
    u"ColSA_ModelesDocuments",
    u"ColSA_SMSTypes",
    u"ColSA_PanneauxLumineux",
};

// The text of the child element ANom of ANoeud; none when the element or
// its text is missing.
std::optional<String> TexteFils(IDOMNode* ANoeud, const String& ANom) {
    if (!ANoeud) return std::nullopt;
    // For ANom "Rang" the path is "Rang/text ()", which selects the text inside the element. An
    // element with nothing in it has no text node and so reads as absent.
    const RefPtr<IDOMNode> texte = ANoeud->SelectSingleNode(ANom + u"/text ()");
    if (!texte) return std::nullopt;
    return texte->GetNodeValue();
}

// An integer of the file; none when absent or not a number, so that one bad
// value does not keep the tab from being built.
std::optional<std::int32_t> EntierFils(IDOMNode* ANoeud, const String& ANom) {
    const std::optional<String> texte = TexteFils(ANoeud, ANom);
    std::int32_t valeur = 0;
    if (!texte || !TryStrToInt(Trim(*texte), valeur)) return std::nullopt;
    return valeur;
}

// A Boolean of the file: a number is true when not 0; the words "true" and
// "false" are accepted too; anything else counts as absent.
std::optional<bool> BooleenFils(IDOMNode* ANoeud, const String& ANom) {
    const std::optional<String> texte = TexteFils(ANoeud, ANom);
    if (!texte) return std::nullopt;
    const String t = Trim(*texte);
    std::int32_t valeur = 0;
    if (TryStrToInt(t, valeur)) return valeur != 0;
    if (SameText(t, u"true")) return true;
    if (SameText(t, u"false")) return false;
    return std::nullopt;
}

// Article numbers of the users families in the base. Without a base or a families table the list
// is empty, so the loops over it simply do not run.
std::vector<std::uint32_t> FamillesUtilisateurs(IGestionBaseUtilisateurs* ABase) {
    TBaseXiUTI* base = ABase ? ABase->GetBaseUTI() : nullptr;
    if (!base || !base->FamilleBU) return {};
    return base->FamilleBU->GetNumerosDuGenre(GFBU_Utilisateur);
}

// Tests nothing on the way to the families table: call it only with a number just obtained from
// FamillesUtilisateurs on the same base.
std::uint32_t IdentFamille(IGestionBaseUtilisateurs* ABase, std::uint32_t ANumero) {
    return ABase->GetBaseUTI()->FamilleBU->GetIdentDeNumero(ANumero);
}

}  // namespace

String NomElementColonneUtilisateurs(TypeColonneUtilisateurs AColonne) {
    return CleColonne(AColonne);
}

// The number follows the prefix directly because a slash is not allowed in an XML name and would
// be a path step in SelectSingleNode.
String NomElementColonneFamille(std::uint32_t AIdentFamille) {
    return String(kPrefixeFamille) + UIntToStr(AIdentFamille);
}

String CleColonneFamille(std::uint32_t AIdentFamille) {
    return String(kPrefixeFamille) + u"/" + UIntToStr(AIdentFamille);
}

String NomColonneSauvegardesEtArchives(int AColonne) {
    // A number outside 0 to 36 gives an empty name instead of reading past the table.
    if (AColonne < 0 || AColonne >= kNombreColonnesSauvegardesEtArchives) return {};
    return String(kColonnesSA[static_cast<std::size_t>(AColonne)]);
}

int LargeurParDefautSauvegardesEtArchives(int AColonne) {
    switch (AColonne) {
        case 0:
            return 80;
        case 1:
            return 120;
        default:
            return 70;
    }
}

// FParametresListe receives a copy of ABaseUtilisateurs and only then is the pointer moved into
// FBaseUtilisateurs. Members are initialised in the order the class declares them, so
// FParametresListe must stay declared before FBaseUtilisateurs, or it would be given an empty
// pointer.
TGestionASParametresAffichage::TGestionASParametresAffichage(
    TEntiteAdministrable* AEntite, RefPtr<IGestionBaseUtilisateurs> ABaseUtilisateurs,
    RefPtr<IPersistanceParametresApplicatif> APersistance, FonctionDPI ADPI)
    : Implements(false),
      FPersistance(std::move(APersistance)),
      FEntite(AEntite),
      FPersonnalisations(CreerPersonnalisations<TPersonnalisationsUtilisateurASOV>()),
      FParametresListe(Creer<TParametresListeUtilisateurs>(ABaseUtilisateurs)),
      FBaseUtilisateurs(std::move(ABaseUtilisateurs)),
      FDPI(std::move(ADPI)) {
    if (FEntite) FEntite->AjouterExtension<TGestionASParametresAffichage>(this, true, true, true);
}

TGestionASParametresAffichage::~TGestionASParametresAffichage() {
    LibererParametresListe();
}

void TGestionASParametresAffichage::LibererParametresListe() {
    if (!FParametresListe) return;
    TParametresListeUtilisateurs* liste = FParametresListe;
    // Cleared before the release, so a second call returns at once and ParametresListe() gives nil
    // rather than a pointer to a freed object.
    FParametresListe = nullptr;
    liste->Liberer();
}

int TGestionASParametresAffichage::DPICourant() const {
    return FDPI ? FDPI() : VXDPI::GetDPICourant();
}

void TGestionASParametresAffichage::ChargerSiNecessaire() {
    if (FCharge) return;
    Charger();
    // Set after the load, even when there was no settings tree to read, so the file is not tried
    // again. Should Charger throw, the flag stays false and the next call starts over.
    FCharge = true;
}

void TGestionASParametresAffichage::Sauver() {
    Ecrire();
}

// Copies one column of the file into the layout. A column the file does not name leaves the layout
// as it was; a column it names gets a default for each missing value: rank 0, visible,
// ALargeurParDefaut scaled to the screen.
void TGestionASParametresAffichage::LireColonne(IDOMNode* AListe, bool AAvecDPI,
                                                std::int32_t ADPIFichier, const String& ANomElement,
                                                IPersistanceColonnes* AColonnes, const String& ACle,
                                                int ALargeurParDefaut, bool ATrie) {
    const RefPtr<IDOMNode> colonne = AListe->SelectSingleNode(ANomElement);
    if (!colonne) return;
    const int dpi = DPICourant();
    AColonnes->SetRang(ACle, EntierFils(colonne.get(), kRang).value_or(0));
    AColonnes->SetVisible(ACle, BooleenFils(colonne.get(), kVisibilite).value_or(true));
    // A width of 101 saved at 96 DPI becomes 101 * 120 / 96 = 126.25 on a 120 DPI screen, cut to
    // 126. The product is made in double, so a large width cannot overflow an integer there.
    // ADPIFichier divides only when AAvecDPI is true, which the caller grants only to a value
    // above 0.
    const std::optional<std::int32_t> largeur = EntierFils(colonne.get(), kLargeur);
    // A width is only meaningful with the resolution it was taken at.
    const std::int32_t taille =
        largeur && AAvecDPI
            ? static_cast<std::int32_t>(std::trunc(static_cast<double>(*largeur) * dpi /
                                                   static_cast<double>(ADPIFichier)))
            : VXDPI::ValeurSelonDPIDonne(ALargeurParDefaut, dpi);
    AColonnes->SetTailleEnPX(ACle, taille);
    // The file keeps only the name of the sorted column, so the sort number is 1 and no direction
    // is recorded.
    AColonnes->SetTri(ACle, ATrie, 1, false, 1);
}

void TGestionASParametresAffichage::Charger() {
    if (!FPersistance) return;
    const RefPtr<IDOMElement> racine = FPersistance->GetNodeRoot();
    if (!racine) return;
    const int dpi = DPICourant();

    if (const RefPtr<IDOMNode> section = racine->SelectSingleNode(kSectionListeUtilisateurs)) {
        TypeColonneUtilisateurs colonneTri = ColUtilisateurIdentifiantConnexion;
        std::uint32_t identTri = 0;
        if (const std::optional<String> tri = TexteFils(section.get(), kColonneTri))
            ColonneDepuisCle(*tri, colonneTri, identTri);

        // A resolution of 0 or below is no more usable than none.
        const std::optional<std::int32_t> dpiFichier = EntierFils(section.get(), kDPI);
        const bool avecDPI = dpiFichier && *dpiFichier > 0;
        IPersistanceColonnes* colonnes =
            FPersonnalisations->Colonnes(kNomColonnesListeUtilisateurs);
        // The widths set below are already converted to this resolution, so the layout must record
        // the same one.
        colonnes->SetDPIMemorise(dpi);

        if (const RefPtr<IDOMNode> liste = section->SelectSingleNode(kListeColonnes)) {
            for (int i = 0; i < kNombreColonnesUtilisateurs; ++i) {
                const auto c = static_cast<TypeColonneUtilisateurs>(i);
                // With a family Ident in identTri the sort belongs to a family column, handled in
                // the next loop, so no standard column is marked.
                LireColonne(liste.get(), avecDPI, avecDPI ? *dpiFichier : 0,
                            NomElementColonneUtilisateurs(c), colonnes, CleColonne(c),
                            LargeurParDefaut(c), c == colonneTri && identTri == 0);
            }
            // Only families of the base present now are looked up; settings of a family that the
            // base lacks stay unread.
            for (std::uint32_t famille : FamillesUtilisateurs(FBaseUtilisateurs.get())) {
                const std::uint32_t ident = IdentFamille(FBaseUtilisateurs.get(), famille);
                // The family columns share one type, so the Ident is needed too to tell which of
                // them is sorted.
                LireColonne(liste.get(), avecDPI, avecDPI ? *dpiFichier : 0,
                            NomElementColonneFamille(ident), colonnes, CleColonneFamille(ident),
                            LargeurParDefaut(ColUtilisateurFamille),
                            colonneTri == ColUtilisateurFamille && identTri == ident);
            }
        }

        if (FParametresListe) {
            // Reset first, so a setting the file lacks ends as none or false and not as the value
            // left in memory.
            FParametresListe->Reinitialiser();
            if (const auto v = EntierFils(section.get(), kIdentFamilleCumul))
                FParametresListe->SetIdentFamilleCumul(static_cast<std::uint32_t>(*v));
            if (const auto v = EntierFils(section.get(), kIdentFamilleCourante))
                FParametresListe->SetIdentFamilleCourante(static_cast<std::uint32_t>(*v));
            if (const auto v = BooleenFils(section.get(), kFamilleAvecCumul))
                FParametresListe->SetAffichageParCumul(*v);
        }
    }

    if (const RefPtr<IDOMNode> section = racine->SelectSingleNode(kSectionSauvegardes)) {
        const std::optional<std::int32_t> dpiFichier = EntierFils(section.get(), kDPI);
        const bool avecDPI = dpiFichier && *dpiFichier > 0;
        IPersistanceColonnes* colonnes =
            FPersonnalisations->Colonnes(kNomColonnesSauvegardesEtArchives);
        colonnes->SetDPIMemorise(dpi);
        if (const RefPtr<IDOMNode> liste = section->SelectSingleNode(kListeColonnes))
            for (int i = 0; i < kNombreColonnesSauvegardesEtArchives; ++i)
                LireColonne(liste.get(), avecDPI, avecDPI ? *dpiFichier : 0,
                            NomColonneSauvegardesEtArchives(i), colonnes,
                            NomColonneSauvegardesEtArchives(i),
                            LargeurParDefautSauvegardesEtArchives(i), false);
    }
}

// Writes only the values the layout knows. A column without any still gets an empty element, and
// LireColonne then gives it rank 0, visible and the default width.
void TGestionASParametresAffichage::EcrireColonne(IDOMNode* AListe, const String& ANomElement,
                                                  IPersistanceColonnes* AColonnes,
                                                  const String& ACle) {
    const RefPtr<IDOMElement> colonne = TXMLUtils::AjouterNoeudFils(AListe, ANomElement);
    std::int32_t rang = 0;
    if (AColonnes->GetRang(ACle, rang))
        TXMLUtils::AjouterNoeudTexte(colonne.get(), kRang, IntToStr(rang));
    bool visible = true;
    if (AColonnes->GetVisible(ACle, visible))
        TXMLUtils::AjouterNoeudTexte(colonne.get(), kVisibilite, visible ? kVrai : kFaux);
    std::int32_t largeur = 0;
    // Asked at the resolution that Ecrire puts in the section's DPI element; the two must agree,
    // or the next load would scale the width wrongly.
    if (AColonnes->GetTailleEnPX(ACle, largeur, DPICourant()))
        TXMLUtils::AjouterNoeudTexte(colonne.get(), kLargeur, IntToStr(largeur));
}

void TGestionASParametresAffichage::Ecrire() {
    if (!FPersistance) return;
    const String dpi = IntToStr(DPICourant());

    // The users list's columns: the standard ones, then one per users
    // family of the base loaded now (none without a base).
    struct Colonne {
        String Element;
        String Cle;
    };
    std::vector<Colonne> colonnesListe;
    for (int i = 0; i < kNombreColonnesUtilisateurs; ++i) {
        const auto c = static_cast<TypeColonneUtilisateurs>(i);
        colonnesListe.push_back({NomElementColonneUtilisateurs(c), CleColonne(c)});
    }
    for (std::uint32_t famille : FamillesUtilisateurs(FBaseUtilisateurs.get())) {
        const std::uint32_t ident = IdentFamille(FBaseUtilisateurs.get(), famille);
        colonnesListe.push_back({NomElementColonneFamille(ident), CleColonneFamille(ident)});
    }

    IPersistanceColonnes* colonnes = FPersonnalisations->Colonnes(kNomColonnesListeUtilisateurs);
    const RefPtr<IDOMNode> section = FPersistance->AjouterNoeud(kSectionListeUtilisateurs, 1, true);
    TXMLUtils::AjouterNoeudTexte(section.get(), kDPI, dpi);
    // Writes the name of a column whose sort GetTri reports. When several qualify, each adds an
    // element, and Charger reads the first.
    for (const Colonne& c : colonnesListe) {
        std::int32_t numeroTri = 0;
        bool avecSens = false;
        std::int8_t sens = 1;
        if (colonnes->GetTri(c.Cle, numeroTri, avecSens, sens))
            TXMLUtils::AjouterNoeudTexte(section.get(), kColonneTri, c.Element);
    }
    const RefPtr<IDOMElement> liste = TXMLUtils::AjouterNoeudFils(section.get(), kListeColonnes);
    for (const Colonne& c : colonnesListe) EcrireColonne(liste.get(), c.Element, colonnes, c.Cle);
    // Once LibererParametresListe has run there is nothing left to ask: 0, 0 and false are
    // written.
    const std::uint32_t cumul = FParametresListe ? FParametresListe->IdentFamilleCumul() : 0;
    const std::uint32_t courante = FParametresListe ? FParametresListe->IdentFamilleCourante() : 0;
    const bool parCumul = FParametresListe && FParametresListe->GetAffichageParCumul();
    TXMLUtils::AjouterNoeudTexte(section.get(), kIdentFamilleCumul, UIntToStr(cumul));
    TXMLUtils::AjouterNoeudTexte(section.get(), kIdentFamilleCourante, UIntToStr(courante));
    TXMLUtils::AjouterNoeudTexte(section.get(), kFamilleAvecCumul, parCumul ? kVrai : kFaux);

    IPersistanceColonnes* colonnesSA =
        FPersonnalisations->Colonnes(kNomColonnesSauvegardesEtArchives);
    const RefPtr<IDOMNode> sectionSA = FPersistance->AjouterNoeud(kSectionSauvegardes, 1, true);
    TXMLUtils::AjouterNoeudTexte(sectionSA.get(), kDPI, dpi);
    const RefPtr<IDOMElement> listeSA =
        TXMLUtils::AjouterNoeudFils(sectionSA.get(), kListeColonnes);
    for (int i = 0; i < kNombreColonnesSauvegardesEtArchives; ++i)
        EcrireColonne(listeSA.get(), NomColonneSauvegardesEtArchives(i), colonnesSA,
                      NomColonneSauvegardesEtArchives(i));

    // Last step: until this call the nodes added above are only in the tree.
    FPersistance->EcrireFichier();
}

TFabriqueParametresAffichageOV::TFabriqueParametresAffichageOV(
    TGestionASParametresAffichage::FonctionDPI ADPI)
    : FDPI(std::move(ADPI)) {}

RefPtr<IParametresAffichage> TFabriqueParametresAffichageOV::CreerParametresAffichage(
    TEntiteAdministrable* AEntite, const RefPtr<IGestionBaseUtilisateurs>& ABaseUtilisateurs,
    const RefPtr<IPersistanceParametresApplicatif>& APersistance) {
    // Owned by the entity, which registered it as its extension.
    return RefPtr<IParametresAffichage>(
        Creer<TGestionASParametresAffichage>(AEntite, ABaseUtilisateurs, APersistance, FDPI));
}

}  // namespace vx
