/*
 * Lays out four captioned lists on one form, then draws on them the feedback that a mouse and a
 * keyboard would cause. The constructor builds the lists; the cell list and the class list each
 * get a source that turns row numbers into keys, and their columns turn a key into a cell read
 * from a static table. The other two lists get columns and a row count here, but no source.
 * MontrerRetours then plays the scene in order: the dragged row, the animated frame, the column
 * being widened, the focus, and last the typed search and the hover.
 */
#include "app/demo/VitrineGrille.h"

#include <QCursor>
#include <functional>
#include <memory>
#include <vector>

#include "app/demo/SectionsVitrine.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/time/DateFormat.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/Dpi.h"
#include "ui/window/Messages.h"

namespace vx {

namespace {

// Vertically, the left lists start at 30, 196 and 362, a step of kHauteurListe + 30 = 166. The
// last one ends at 362 + 20 + 136 = 518, within the 560 of the form. Horizontally, the left lists
// are 560 - 24 = 536 wide and the cell list takes 1060 - 560 - 12 = 488. A change to one of these
// constants has to keep both sums inside the form.
constexpr int kLargeur = 1060;
constexpr int kHauteur = 560;
constexpr int kHauteurTitre = 22;
constexpr int kMarge = 12;
constexpr int kHauteurListe = 136;
constexpr int kLargeurGauche = 560;
// How far the second list's border is dragged past its column's edge.
constexpr int kElargissement = 40;

struct TColonneVitrine {
    const char16_t* Nom;
    int Largeur;  // at 96 DPI
};

// The same text serves as the column's name and as both its titles. The names come back later as
// plain strings, in DefinirGroupeColonnes and SetColonnesTri, so renaming a column means changing
// those calls too.
void AjouterColonnes(TVelmontListe& AGrille, std::initializer_list<TColonneVitrine> AColonnes) {
    for (const TColonneVitrine& c : AColonnes) {
        auto colonne = std::make_unique<TInfoColonne>(c.Nom, c.Largeur, u"");
        colonne->DefinirTitres(c.Nom, c.Nom);
        // The grid takes ownership of the column here; the local pointer is empty afterwards.
        AGrille.AjouterColonne(std::move(colonne));
    }
}

// --- The list of every kind of cell -----------------------------------------

// Which column of the cell list a description is for.
enum TColonneCellules { ccSorte, ccCellule, ccDetail };

// One row of the cell list: a grouping row (its title in Groupe), or a
// kind of cell with its name, the cell and a note.
struct TLigneCellules {
    // A non-null Groupe makes this a grouping row, and the other three members are then left
    // empty. Code must test Groupe before calling Cellule, because calling an empty std::function
    // throws.
    const char16_t* Groupe = nullptr;
    const char16_t* Sorte = nullptr;
    // A function rather than a ready cell: the cell is built afresh each time it is asked for, not
    // when the table is made.
    std::function<TypeInfosCell()> Cellule;
    const char16_t* Detail = nullptr;
};

TypeInfoChar Glyphe(TypeCodeChar ACode, TColor ACouleur) {
    return TypeInfoChar::CreateBasic(ACode, ACouleur, efsNormal, rGrand);
}

TShapeInfos Pastille() {
    TShapeInfos forme;
    forme.FShape = csCircle;
    forme.FSurface = sRemplie;
    forme.FColors = TCtrlColors::CreateMulti(clWhite, TColor(0x3C8C1E), TColor(0x3C8C1E));
    forme.FText = u"A";
    return forme;
}

// The table is built on the first call and shared by reference afterwards. Its order matters: a
// row's place, counted from 1, is its key, so the three grouping rows have keys 1, 8 and 13 and
// the last row has key 19. MontrerSurvolEtRecherche also counts on Date being the fourth entry; a
// row inserted above it would move the hover to another kind of cell.
const std::vector<TLigneCellules>& LignesCellules() {
    static const std::vector<TLigneCellules> lignes = {
        {u"Textes et nombres", nullptr, nullptr, nullptr},
        {nullptr, u"Texte",
         [] { return TypeInfosCell::CreateStd(u"Martin Anne", taLeftJustify, u""); },
         u"aligné à gauche"},
        {nullptr, u"Nombre", [] { return TypeInfosCell::CreateNombre(15.75, 2); },
         u"deux décimales"},
        {nullptr, u"Date",
         [] {
             return TypeInfosCell::CreateDate(
                 46376, DateFormat::kNomJourLong | DateFormat::kAnnee4Chiffres);
         },
         u"le jour en lettres"},
        {nullptr, u"Heure", [] { return TypeInfosCell::CreateTime(13.5 / 24); }, u"l'heure"},
        {nullptr, u"Durée", [] { return TypeInfosCell::CreateDuree(1.75 / 24, nullptr); },
         u"en heures"},
        {nullptr, u"Total", [] { return TypeInfosCell::CreateTotal(u"1 250,00", tsDarkTotal); },
         u"total foncé"},
        {u"Images, glyphes et cases", nullptr, nullptr, nullptr},
        {nullptr, u"Image",
         [] {
             return TypeInfosCell::CreateImage(u"CocheVerteAvecCadre", taLeftJustify, u"", vaCenter,
                                               u"validé", taLeftJustify);
         },
         u"une ressource"},
        {nullptr, u"Glyphe",
         [] {
             return TypeInfosCell::CreateOrnafontInfos(Glyphe(0xF05A, TColor(0xB5661C)),
                                                       taLeftJustify, vaCenter, u"information",
                                                       taLeftJustify);
         },
         u"de la police d'icônes"},
        {nullptr, u"Forme",
         [] {
             return TypeInfosCell::CreateShapeText(Pastille(), taLeftJustify, vaCenter, u"pastille",
                                                   taLeftJustify);
         },
         u"un rond plein"},
        {nullptr, u"Case à cocher",
         [] { return TypeInfosCell::CreateCoche(csCocheVerteAvecCadre, false); }, u"cochée"},
        {u"Textes riches et contacts", nullptr, nullptr, nullptr},
        {nullptr, u"HTML",
         [] {
             return TypeInfosCell::CreateHtmlStd(
                 u"<b>Gras</b>, <i>italique</i> et <u>souligné</u>");
         },
         u"mis en forme"},
        {nullptr, u"Téléphone",
         [] { return TypeInfosCell::CreateTel(u"33", u"0612345678", ft2par2); }, u"par paires"},
        {nullptr, u"Mail", [] { return TypeInfosCell::CreateMail(u"anne.martin@ecole.fr"); },
         u"bien formé"},
        {nullptr, u"Mail mal formé", [] { return TypeInfosCell::CreateMail(u"anne.martin@ecole"); },
         u"écrit en rouge"},
        {nullptr, u"Éléments",
         [] {
             TypeInfosCell c = TypeInfosCell::CreateStd(u"entre pictos", taLeftJustify, u"");
             // Each call takes a single alignment, hence two of them: both glyphs are added with
             // the left one, the badge with the right one.
             c.AddElementsToCell(
                 {TElementInfo::CreateOrnafont(Glyphe(0xF06A, clRed), vaCenter),
                  TElementInfo::CreateOrnafont(Glyphe(0xF059, TColor(0xD28C32)), vaCenter)},
                 taLeftJustify);
             c.AddElementsToCell({TElementInfo::CreateShapeText(Pastille(), vaCenter)},
                                 taRightJustify);
             return c;
         },
         nullptr},
        {nullptr, u"Fusion",
         [] {
             TypeInfosCell c =
                 TypeInfosCell::CreateStd(u"une cellule sur deux colonnes", taCenter, u"");
             // The merged cell starts in the Cellule column and covers Détail, which is why this
             // row's note is null.
             c.ColSpan = 2;
             return c;
         },
         nullptr},
    };
    return lignes;
}

// The description of a cell of the list, by row key (the row's place, from
// 1) and column.
TypeInfosCell InfosCellule(std::uint32_t ACle, TColonneCellules AColonne) {
    const auto& lignes = LignesCellules();
    // Key 0 stands for no row, as GetCleDeLigne returns it for a line out of range. It must be
    // stopped here, since ACle - 1 would wrap round to a huge index. Key 4, for example, reads
    // entry 3, the date.
    if (ACle == 0 || ACle > lignes.size()) return {};
    const TLigneCellules& ligne = lignes[ACle - 1];
    if (ligne.Groupe) {
        // The grouping row draws its own line.
        return {};
    }
    switch (AColonne) {
        case ccSorte:
            return TypeInfosCell::CreateStd(ligne.Sorte, taLeftJustify, u"");
        case ccCellule:
            return ligne.Cellule();
        case ccDetail:
            return ligne.Detail ? TypeInfosCell::CreateStd(ligne.Detail, taLeftJustify, u"")
                                : TypeInfosCell{};
    }
    // Reached only if AColonne holds none of the three enum values; each case above returns.
    return {};
}

// A column of the cell list: it describes its cells by row key.
class TColonneCellulesVitrine : public TInfoColonne {
public:
    TColonneCellulesVitrine(const String& ANom, std::int32_t ALargeur, TColonneCellules AColonne)
        : TInfoColonne(ANom, ALargeur, u""), FColonne(AColonne) {
        DefinirTitres(ANom, ANom);
    }
    // The result tells whether a cell was really described: InfosCellule gives back a default cell
    // for grouping rows, for absent notes and for keys out of range.
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&,
                      TypeInfosCell& AInfosCell) override {
        AInfosCell = InfosCellule(ANumero, FColonne);
        return AInfosCell.Initialized();
    }

private:
    TColonneCellules FColonne;
};

// --- The list a row is dragged over ------------------------------------------

struct TLigneClasse {
    const char16_t* Classe;
    const char16_t* Niveau;
    const char16_t* Effectif;
    const char16_t* Professeur;
};

const TLigneClasse kClasses[] = {
    {u"6e A", u"Sixième", u"27", u"Mme Lefèvre"},
    {u"5e B", u"Cinquième", u"25", u"M. Garnier"},
    {u"4e C", u"Quatrième", u"29", u"Mme Rousseau"},
    {u"3e D", u"Troisième", u"24", u"M. Chevalier"},
};

// A column of the class list: field AChamp (0 to 3) of each row.
class TColonneClasses : public TInfoColonne {
public:
    TColonneClasses(const String& ANom, std::int32_t ALargeur, int AChamp)
        : TInfoColonne(ANom, ALargeur, u""), FChamp(AChamp) {
        DefinirTitres(ANom, ANom);
    }
    bool GetInfosCell(std::uint32_t ACle, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        // Valid keys run from 1 to 4, one for each entry of kClasses; for others AInfos is left
        // untouched.
        if (ACle == 0 || ACle > std::size(kClasses)) return false;
        const TLigneClasse& l = kClasses[ACle - 1];
        // The order here must match the order in which ConstruireListeDepot adds its columns, as
        // FChamp indexes this array directly. For key 1 and field 2 the cell reads "27", under the
        // Effectif title. A fifth column would need a fifth entry.
        const char16_t* champs[] = {l.Classe, l.Niveau, l.Effectif, l.Professeur};
        AInfos = TypeInfosCell::CreateStd(champs[FChamp], taLeftJustify, u"");
        return true;
    }

private:
    int FChamp;
};

}  // namespace

TVitrineGrille::TVitrineGrille(TComponent* AOwner) : TForm(AOwner) {
    // Pictures of cells come from the image cache, as in the console.
    RefPtr<IGestionCacheImages> cache;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(cache)) {
        // When a cache is already registered the optional stays empty, so this form then has
        // nothing of its own to withdraw when it is destroyed.
        FCacheImages.emplace();
    }
    // The skinned form the lists stand on, under its title band.
    TWinControl* fiche = HabillerVitrine(
        *this, u"Vitrine de la grille",
        u"Grilles : groupe de colonnes, retours visuels et sortes de cellules", kLargeur, kHauteur);

    const int haut = kHauteurTitre + 8;
    FListeGroupes = NouvelleListe(
        fiche, u"Élèves : un groupe de colonnes, une cellule encadrée de pointillés animés", kMarge,
        haut, kLargeurGauche - 2 * kMarge, kHauteurListe);
    TVelmontListe& eleves = *FListeGroupes->Grille();
    AjouterColonnes(eleves, {{u"N°", 44},
                             {u"Nom", 110},
                             {u"Prénom", 110},
                             {u"Classe", 80},
                             {u"Date de naissance", 130}});
    eleves.SetLignesTitreSelonGroupes(true);
    // Both names are those of columns added just above, and both calls carry the same title, which
    // puts the two columns under one heading.
    eleves.DefinirGroupeColonnes(u"Nom", 1, 0, u"Identité de l'élève");
    eleves.DefinirGroupeColonnes(u"Prénom", 1, 0, u"Identité de l'élève");
    // The row count includes the title rows, so they are read back from the grid once the titles
    // are set up. With two title rows, for example, three pupils make a count of five.
    eleves.SetRowCount(eleves.FixedRows() + 3);

    FListeRedimensionnee =
        NouvelleListe(fiche, u"Notes : la colonne « Coefficient » en cours d'élargissement", kMarge,
                      haut + kHauteurListe + 30, kLargeurGauche - 2 * kMarge, kHauteurListe);
    TVelmontListe& notes = *FListeRedimensionnee->Grille();
    // The widths add up to 490. Widened by kElargissement, the columns would reach 530, which
    // still fits the list's 536, so the sizing feedback stays in view.
    AjouterColonnes(
        notes, {{u"Matière", 130}, {u"Coefficient", 90}, {u"Moyenne", 90}, {u"Appréciation", 180}});
    // The option is added to those already set, so the grid keeps its other behaviour.
    notes.SetOptions(notes.Options() + TListOptions{goColSizing});
    notes.SetRowCount(notes.FixedRows() + 4);

    ConstruireListeDepot(fiche, haut + 2 * (kHauteurListe + 30));

    FListeCellules = NouvelleListe(
        fiche, u"Cellules : chaque sorte, trois regroupements et une cellule fusionnée",
        kLargeurGauche, haut, kLargeur - kLargeurGauche - kMarge,
        kHauteur - haut - 2 * kMarge - 20);
    RemplirListeCellules();
}

// The image cache is unregistered before the grids go: they ask it for
// nothing then, and hold their own reference to their source.
TVitrineGrille::~TVitrineGrille() = default;

void TVitrineGrille::RemplirListeCellules() {
    TVelmontListe& grille = *FListeCellules->Grille();
    // The order of these three calls fixes the column indexes: the cells are in column 1, which
    // MontrerSurvolEtRecherche hovers, with Détail just after it for the merged cell to cover.
    grille.AjouterColonne(std::make_unique<TColonneCellulesVitrine>(u"Sorte", 112, ccSorte));
    grille.AjouterColonne(std::make_unique<TColonneCellulesVitrine>(u"Cellule", 190, ccCellule));
    grille.AjouterColonne(std::make_unique<TColonneCellulesVitrine>(u"Détail", 150, ccDetail));

    // Rows are keyed by their place; the grouping rows head the kinds below
    // them, one level over the rows.
    FSourceCellules = RefPtr<TInterfaceurListe>(Creer<TInterfaceurListe>(nullptr));
    // The callbacks below capture this count by value, because they are kept by the source and run
    // after this method has returned.
    const std::int32_t lignes = static_cast<std::int32_t>(LignesCellules().size());
    FSourceCellules->Rappels.AvecCles = [] { return true; };
    FSourceCellules->Rappels.GetCleDeLigne = [lignes](std::int32_t ALigne) {
        return ALigne >= 1 && ALigne <= lignes ? static_cast<std::uint32_t>(ALigne) : 0u;
    };
    FSourceCellules->Rappels.LigneDeCle = [lignes](std::uint32_t ACle) {
        return ACle >= 1 && ACle <= static_cast<std::uint32_t>(lignes)
                   ? static_cast<std::int32_t>(ACle)
                   : 0;
    };
    FSourceCellules->Rappels.GetInfosCumul = [](std::uint32_t ACle, TypeInfoCumul& ACumul) {
        const auto& toutes = LignesCellules();
        // The range is tested before the table is read, and false is returned for ordinary rows,
        // so that only the entries with a Groupe become grouping rows.
        if (ACle == 0 || ACle > toutes.size() || !toutes[ACle - 1].Groupe) return false;
        ACumul = TypeInfoCumul::CreateLevel(true, 1, 2, dcLigne);
        ACumul.Texte = toutes[ACle - 1].Groupe;
        return true;
    };
    // The callbacks are all set before the grid receives the source, and the row count follows, so
    // whatever the grid asks during either call already has an answer.
    grille.SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceCellules.get()));
    grille.SetRowCount(grille.FixedRows() + lignes);
}

// AHeight is the height of the list alone. The caption sits above it and pushes it down by 20, so
// the whole takes AHeight + 20; with a step of kHauteurListe + 30, ten units remain between one
// list and the next caption.
TVXCustomSkinListe* TVitrineGrille::NouvelleListe(TWinControl* AParent, const String& ALegende,
                                                  int ALeft, int ATop, int AWidth, int AHeight) {
    auto* legende = new TVXLabel(this);
    legende->SetParent(AParent);
    legende->SetBounds(ALeft, ATop, AWidth, 16);
    legende->SetCaption(ALegende);
    auto* liste = new TVXCustomSkinListe(this);
    liste->SetParent(AParent);
    liste->SetBounds(ALeft, ATop + 20, AWidth, AHeight);
    // These bounds are relative to the list, not to the form, so the grid starts at 0, 0 and fills
    // it.
    liste->Grille()->SetBounds(0, 0, AWidth, AHeight);
    return liste;
}

void TVitrineGrille::ConstruireListeDepot(TWinControl* AParent, int ATop) {
    FListeDepot = NouvelleListe(AParent, u"Classes : une ligne glissée, déposée entre deux rangs",
                                kMarge, ATop, kLargeurGauche - 2 * kMarge, kHauteurListe);
    TVelmontListe& grille = *FListeDepot->Grille();
    // Counts the columns as they are added, tying the nth column to the nth field of TLigneClasse.
    int champ = 0;
    for (const TColonneVitrine& c :
         {TColonneVitrine{u"Classe", 80}, TColonneVitrine{u"Niveau", 110},
          TColonneVitrine{u"Effectif", 80}, TColonneVitrine{u"Professeur principal", 180}})
        grille.AjouterColonne(std::make_unique<TColonneClasses>(c.Nom, c.Largeur, champ++));
    // Drag and drop is added to the options already set, not put in their place.
    grille.SetKlxOptions(grille.KlxOptions() + TKlxOptions{AvecDragDrop});
    // Same mapping between lines and keys as in the cell list, but without GetInfosCumul, as this
    // list has no grouping rows.
    FSourceDepot = RefPtr<TInterfaceurListe>(Creer<TInterfaceurListe>(nullptr));
    const auto lignes = static_cast<std::int32_t>(std::size(kClasses));
    FSourceDepot->Rappels.AvecCles = [] { return true; };
    FSourceDepot->Rappels.GetCleDeLigne = [lignes](std::int32_t ALigne) {
        return ALigne >= 1 && ALigne <= lignes ? static_cast<std::uint32_t>(ALigne) : 0u;
    };
    FSourceDepot->Rappels.LigneDeCle = [lignes](std::uint32_t ACle) {
        return ACle >= 1 && ACle <= static_cast<std::uint32_t>(lignes)
                   ? static_cast<std::int32_t>(ACle)
                   : 0;
    };
    grille.SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceDepot.get()));
    grille.SetRowCount(grille.FixedRows() + lignes);
    // The owner's answer over any row: the dragged row may take its place
    // above it.
    FListeDepot->OnDragInfos = [](TComponent*, TDragControlVelmont* ADrag, TDragState AEtat,
                                  TListCoord, TListCoord) {
        // Leaving needs no answer. For the other states the reply is the same whatever the cell,
        // so the coordinates are left unnamed.
        if (AEtat == dsDragLeave) return;
        ADrag->SetLookDragAction(dlaChangerPosition);
        ADrag->OverlayLine = TDragControlVelmont::dlpTop;
        ADrag->SetAcceptDrag(true);
    };
}

void TVitrineGrille::MontrerDepot() {
    TVelmontListe& grille = *FListeDepot->Grille();
    // Paints what is pending first; a paint coming after the feedback would cover it.
    grille.Update();
    // The first row dragged over the third: the grid asks its owner and
    // draws the answer on its window.
    TDragControlVelmont drag(&grille, dlaAucun);
    drag.Title = kClasses[0].Classe;
    // Two rows past the first data row, hence the third class, 4e C. The drag is then placed at
    // the middle of this cell, well away from its borders.
    const TRect cible = grille.CellRect(1, grille.FixedRows() + 2);
    bool accepte = false;
    grille.DragOver(&drag, (cible.Left + cible.Right) / 2, (cible.Top + cible.Bottom) / 2,
                    dsDragEnter, accepte);
}

void TVitrineGrille::MontrerRetours() {
    // First: a drag over a grid starts by wiping what its window shows.
    MontrerDepot();

    TVelmontListe& eleves = *FListeGroupes->Grille();
    // Column 2 is Prénom, and one past the first data row is the second pupil.
    eleves.SetRectsAnimes({eleves.CellRect(2, eleves.FixedRows() + 1)});
    eleves.DessinerRectsAnimes();

    TVelmontListe& notes = *FListeRedimensionnee->Grille();
    notes.Update();
    TypeInfosDessin info;
    // The layout is computed after the pending paint and passed on to DessinerRetourTaille, which
    // needs it to draw.
    notes.CalcDrawInfo(info);
    const TRect coefficient = notes.CellRect(1, 0);
    // Only the right edge of the Coefficient title is used. The offset is scaled from 96 DPI to
    // the grid's own: at 144 DPI, 40 becomes 60.
    notes.DefinirRedimensionnement(
        kGridColSizing, 1, coefficient.Right + MulDiv(kElargissement, notes.CurrentPPI(), 96));
    notes.DessinerRetourTaille(info);
    VXControlsUtils::EssayerDonnerFocus(&eleves);
    MontrerSurvolEtRecherche();
}

void TVitrineGrille::MontrerSurvolEtRecherche() {
    // The pupils sorted by name, "ma" typed: the owner's search answers the
    // second row.
    FListeGroupes->SetNombreTris(1);
    FListeGroupes->SetColonnesTri(u"Nom", u"");
    // The answer is a constant 2 whatever the text typed, because this list has no source to
    // search.
    FListeGroupes->SurParseur = [](TComponent*, const String&) { return 2; };
    TVelmontListe& eleves = *FListeGroupes->Grille();
    for (const Char c : String(u"ma")) {
        // Windows key codes for letters are those of the capitals, so the offset from 'a' is
        // carried over to 'A': 'm' is 12 places on and gives 'M'. This holds for a to z only.
        WORD touche = static_cast<WORD>(u'A' + (c - u'a'));
        // Key down comes before the character, the order in which Windows delivers a keystroke.
        eleves.DoKeyDown(touche, 0);
        Char caractere = c;
        eleves.DoKeyPress(caractere);
    }
    eleves.Update();

    // The mouse over the row of dates in the cell list, where it stays
    // until the picture is taken.
    TVelmontListe& cellules = *FListeCellules->Grille();
    // Three past the first data row is key 4, the Date entry of LignesCellules.
    const TRect date = cellules.CellRect(1, cellules.FixedRows() + 3);
    const TPoint p{(date.Left + date.Right) / 2, (date.Top + date.Bottom) / 2};
    const TPoint ecran = cellules.ClientToScreen(p);
    // The real pointer is moved in screen coordinates so that it rests over the cell, then the
    // move message is sent in the grid's own coordinates, so the hover does not wait for the event
    // loop.
    QCursor::setPos(ecran.X, ecran.Y);
    cellules.Perform(WM_MOUSEMOVE, 0, MakeLParam(p.X, p.Y));
}

}  // namespace vx
