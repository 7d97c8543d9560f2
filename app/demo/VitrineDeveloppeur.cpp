/*
 * Builds a form of three sections, each filled by its own method, then drives them with simulated
 * keys and messages into the state to be pictured. The constructor hands the building methods to
 * the layout helper, and they store the source window, the grid and the viewer in the form's
 * fields. PreparerCapture uses those fields without testing them, so the sections must be built,
 * and the form shown, before it is called. The grid's columns and the debug hint read one constant
 * table, which keeps the hint's text in step with the cell it describes.
 */
#include "app/demo/VitrineDeveloppeur.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <map>

#include "app/demo/SectionsVitrine.h"
#include "app/demo/SourcePlateVitrine.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/sourcehtml/FicheSourceHtml.h"
#include "ui/forms/sourcehtml/MemoHtmlDebug.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/window/Messages.h"

namespace vx {

namespace {

constexpr int kHauteurGrille = 150;
constexpr int kHauteurVisionneuse = 230;

// The source the window shows: re-indented and coloured when it opens.
constexpr const char16_t* kSourceHtml =
    u"<div style=\"color: navy; font-size: 10pt;\"><p id=\"intro\">Emploi du temps de "
    u"<b>3<sup>e</sup> B</b> : semaine A</p><table><tr><td class=\"cours\">Français</td>"
    u"<td>Mathématiques</td></tr></table><inconnue>à vérifier</inconnue><br/></div>";

constexpr const char16_t* kHtmlVisionneuse =
    u"<h3>Réunion des professeurs</h3><p>Mardi à <b>17 h 30</b>, salle des "
    u"<i>délibérations</i>.</p><ul><li>Conseils de classe</li><li>Sorties "
    u"pédagogiques</li></ul>";

// Holds pointers to string literals, so a row can be copied freely and owns nothing.
struct TCoursVitrine {
    const char16_t* Classe;
    const char16_t* Matiere;
    const char16_t* Html;
};

// The row count, the bounds checks and the source's size all come from this table's size; another
// course needs only a new entry and the new array length.
constexpr std::array<TCoursVitrine, 4> kCours{{
    {u"3e B", u"Français", u"<b>Mme Lefèvre</b> salle 12"},
    {u"4e A", u"Mathématiques", u"<b>M. Durand</b> salle 7"},
    {u"5e C", u"Éducation musicale", u"<i>Mme Bérard</i> salle 3"},
    {u"6e D", u"Histoire-géographie", u"<b>M. Garçon</b> CDI"},
}};

// The data row whose cell the hint describes.
constexpr std::uint32_t kLigneBulle = 2;

enum TChampCours { ccClasse, ccMatiere };

// A text column over kCours: one class serves both the class and the subject, according to the
// field given at construction.
class TColonneCours : public TInfoColonne {
public:
    TColonneCours(const String& ANom, std::int32_t ALargeur, TChampCours AChamp)
        : TInfoColonne(ANom, ALargeur, u""), FChamp(AChamp) {
        DefinirTitres(ANom, ANom);
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        // Data rows are numbered from 1 here: 2 reads kCours[1], the 4e A row. For 0, or a number
        // above 4, the method returns false and leaves AInfos untouched.
        if (ANumero == 0 || ANumero > kCours.size()) return false;
        const TCoursVitrine& c = kCours[ANumero - 1];
        AInfos = TypeInfosCell::CreateStd(FChamp == ccClasse ? c.Classe : c.Matiere,
                                          FChamp == ccClasse ? taCenter : taLeftJustify, u"");
        return true;
    }

private:
    TChampCours FChamp;
};

// The teacher's cell, an HTML document kept per row: the grid puts its
// debug button on each one it draws.
class TColonneProfesseur : public TInfoColonne {
public:
    // Keeps a reference to the grid, which must therefore outlive the column; ConstruireGrille
    // hands the column to that same grid.
    TColonneProfesseur(TVelmontListe& AGrille)
        : TInfoColonne(u"Professeur", 170, u""), FGrille(AGrille) {
        DefinirTitres(u"Professeur", u"Professeur");
    }
    void DessinerCellule(std::int32_t, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override {
        // ARow counts the fixed rows as well, and the result starts from 0, unlike the number
        // GetInfosCell receives. With one fixed row, ARow 3 gives index 2, the third course.
        const std::int32_t donnee = ARow - FGrille.FixedRows();
        // Fixed rows give a negative index and are left undrawn by this method, as are rows past
        // the table.
        if (donnee < 0 || donnee >= static_cast<std::int32_t>(kCours.size())) return;
        // The lookup adds an empty entry the first time a row is drawn. The document is then
        // filled once and reused by later paints, which is enough because the table never changes.
        auto& document = FDocuments[donnee];
        if (!document) {
            document = std::make_unique<THtmlDocument>();
            document->SetHTMLString(kCours[static_cast<std::size_t>(donnee)].Html);
        }
        // The grid only borrows the document; the map keeps it until the column is destroyed.
        FGrille.DrawStdHTMLCache(ARect, document.get(), AState);
    }

private:
    TVelmontListe& FGrille;
    std::map<std::int32_t, std::unique_ptr<THtmlDocument>> FDocuments;
};

// Sends a full key stroke, press then release. sendEvent delivers at once and doesn't take
// ownership, so the events can live on the stack and their effect is complete on return.
void Touche(QWidget* ACible, int ACle, const QString& ATexte) {
    QKeyEvent appui(QEvent::KeyPress, ACle, Qt::NoModifier, ATexte);
    QApplication::sendEvent(ACible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, ACle, Qt::NoModifier, ATexte);
    QApplication::sendEvent(ACible, &relache);
}

// Each character travels as the event's text with key code 0, so "<ta" makes three strokes. A
// character outside the basic plane would be split into two.
void Taper(QWidget* ACible, const QString& ATexte) {
    for (const QChar c : ATexte) Touche(ACible, 0, QString(c));
}

}  // namespace

TVitrineDeveloppeur::TVitrineDeveloppeur(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche = HabillerVitrine(
        *this, u"Vitrine des vues de développement",
        u"Vues de développement : source HTML, table de débogage d'une cellule, menu de la "
        u"visionneuse",
        kLargeur, kHauteur);
    // Turns a building method into a callable that takes its zone. It captures the form and the
    // method by value, so it stays usable after this lambda is gone.
    auto section = [this](void (TVitrineDeveloppeur::*AConstruire)(TWinControl*)) {
        return [this, AConstruire](TWinControl* AZone) { (this->*AConstruire)(AZone); };
    };
    DisposerSectionsEnLigne(*this, fiche, kLargeur, kHauteur,
                            {{u"Fenêtre du source HTML, complétion ouverte",
                              section(&TVitrineDeveloppeur::ConstruireSource), 440},
                             {u"Espion des peintures et table de débogage d'une cellule",
                              section(&TVitrineDeveloppeur::ConstruireGrille), 360},
                             {u"Menu de développement de la visionneuse",
                              section(&TVitrineDeveloppeur::ConstruireVisionneuse), 0}});
}

// Defined here because FBulle points to a type the header only declares: destroying it needs the
// full class.
TVitrineDeveloppeur::~TVitrineDeveloppeur() = default;

// The text is set raw and the window parented before Show, so that it appears inside the zone.
// OuvrirCompletion formats the text later.
void TVitrineDeveloppeur::ConstruireSource(TWinControl* AZone) {
    FSource = CreerVXForm<TShowSourceForm>(this);
    FSource->Memo->SetText(kSourceHtml);
    FSource->SetParent(AZone);
    FSource->SetAlign(alClient);
    FSource->Show();
}

void TVitrineDeveloppeur::ConstruireGrille(TWinControl* AZone) {
    FListe = new TVXCustomSkinListe(this);
    FListe->SetParent(AZone);
    FListe->SetBounds(0, 0, AZone->ClientWidth(), kHauteurGrille);
    TVelmontListe& grille = *FListe->Grille();
    grille.SetBounds(0, 0, AZone->ClientWidth(), kHauteurGrille);
    // The order of these calls sets the column indexes: 0 for the class, 1 for the subject, 2 for
    // the teacher. MontrerBulleDebug relies on the subject being at 1.
    grille.AjouterColonne(std::make_unique<TColonneCours>(u"Classe", 50, ccClasse));
    grille.AjouterColonne(std::make_unique<TColonneCours>(u"Matière", 130, ccMatiere));
    grille.AjouterColonne(std::make_unique<TColonneProfesseur>(grille));
    grille.SetInterfaceur(CreerSourcePlateVitrine(kCours.size()));
    // The count includes the fixed rows: one fixed row and four courses make 5.
    grille.SetRowCount(grille.FixedRows() + static_cast<std::int32_t>(kCours.size()));
}

void TVitrineDeveloppeur::ConstruireVisionneuse(TWinControl* AZone) {
    FVisionneuse = new TVXHTMLViewer(this);
    FVisionneuse->SetParent(AZone);
    FVisionneuse->SetBounds(0, 0, AZone->ClientWidth(), kHauteurVisionneuse);
    FVisionneuse->SetColor(clWindow);
    FVisionneuse->SetHTMLString(kHtmlVisionneuse);
}

// A step added after the last call would run only once the menu has closed, too late for the
// picture.
void TVitrineDeveloppeur::PreparerCapture() {
    OuvrirCompletion();
    MontrerBulleDebug();
    OuvrirMenuVisionneuse();
}

void TVitrineDeveloppeur::OuvrirCompletion() {
    // A tag name begun on a new last line: the box proposes its endings.
    TVXHTMLMemoDebug& memo = *FSource->Memo;
    // Embedded, the window is never shown as a window of its own: it is
    // formatted and coloured here, once the showcase is on the screen, as
    // its showing does.
    memo.FormatSource(true);
    memo.SetFocus();
    // The text is read again after formatting, which may have changed its length, so that the
    // caret really lands at the end and Return opens a new last line.
    memo.SetCaret(static_cast<int>(memo.Text().size()));
    // The focus may be on an inner widget that receives the keys; when no widget of the
    // application has it, the memo's own widget is used.
    QWidget* cible = QApplication::focusWidget() ? QApplication::focusWidget() : memo.Widget();
    Touche(cible, Qt::Key_Return, QStringLiteral("\r"));
    Taper(cible, QStringLiteral("<ta"));
}

void TVitrineDeveloppeur::MontrerBulleDebug() {
    TVelmontListe& grille = *FListe->Grille();
    // kLigneBulle counts from 1, hence the minus one: with one fixed row, course 2 is on grid row
    // 2, and its text is kCours[1], Mathématiques.
    const std::int32_t ligne = grille.FixedRows() + static_cast<std::int32_t>(kLigneBulle) - 1;
    const TRect cellule = grille.CellRect(1, ligne, false);
    const String texte = grille.TexteInfoDebugCellule(
        kCours[kLigneBulle - 1].Matiere, cellule.Left + 4, (cellule.Top + cellule.Bottom) / 2);
    FBulle = std::make_unique<TVXHintCommun>();
    // Only the size of this rectangle is used; its position is replaced below. The grid's client
    // width is passed as the limit.
    TRect r = FBulle->CalcHintRect(grille.ClientWidth(), texte, nullptr);
    const TPoint ou = grille.ClientToScreen({cellule.Left + 4, cellule.Bottom + 2});
    // Moves the measured size to the screen point: 200 by 80 at (500, 300) becomes 500, 300, 700,
    // 380.
    r = {ou.X, ou.Y, ou.X + r.Largeur(), ou.Y + r.Hauteur()};
    FBulle->ActivateHintData(r, texte, nullptr);
}

void TVitrineDeveloppeur::OuvrirMenuVisionneuse() {
    // The call returns once the menu closes: the picture is taken meanwhile.
    const TPoint ecran = FVisionneuse->ClientToScreen({150, 96});
    // This message carries screen coordinates, unlike mouse moves, hence the conversion above.
    FVisionneuse->Perform(WM_CONTEXTMENU, 0, MakeLParam(ecran.X, ecran.Y));
}

}  // namespace vx
