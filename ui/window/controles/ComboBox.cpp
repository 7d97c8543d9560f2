/*
 * Keeps the items, the current index and the typed text in the control, and treats the Qt combo
 * box as a copy that RemplirBoite rebuilds from them. Add, Insert, Delete and SetItemIndex travel
 * as CB_ messages to Dispatch, which updates the control's data first and the widget after. The
 * user's choices come back through Qt's signals to ChoixUtilisateur. FSynchro is raised while the
 * control writes to the widget, so that the signals this causes are not taken for input. The
 * painted closed box and the list's rows share one path: DessinerLigne, WM_DRAWITEM, DrawItem.
 */
#include "ui/window/controles/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "foundation/text/Collation.h"
#include "ui/window/CanvasQt.h"
#include "ui/window/Dpi.h"
#include "ui/window/ListesSurgissantes.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/HoteQt.h"

namespace vx {

// The native combo box of a TCustomComboBox: the closed box painted by the
// control in the list style, the list's opening and closing told to it.
class THoteCombo : public THoteControle<QComboBox> {
public:
    THoteCombo(TCustomComboBox* ABoite, QWidget* AParent) : THoteControle(ABoite, AParent) {
        // Qt draws and measures the rows of the dropped list through this delegate, which hands
        // both back to the control.
        FDelegue = new TDelegueLignes(
            ABoite,
            [ABoite](TCanvas& C, int I, const TRect& R, TOwnerDrawState E) {
                ABoite->DessinerLigne(C, I, R, E);
            },
            [ABoite](int I) { return ABoite->HauteurLigne(I); }, this);
        setItemDelegate(FDelegue);
    }
    ~THoteCombo() override {
        // Done here because view() still exists; once QComboBox's own destructor has run, the
        // list's window could not be found to take it off the register.
        if (FInscrite) RetirerListeSurgissante(view()->window());
    }
    void Abandonner() override {
        // The delegate's callbacks hold the control's bare pointer too, so it must forget them
        // along with the host.
        FDelegue->Oublier();
        THoteControle::Abandonner();
    }

    void showPopup() override {
        auto* boite = static_cast<TCustomComboBox*>(Controle());
        if (!boite) return;
        Application().Proteger([&] { boite->ListeOuverte(); });
        // The handler run just above may have parted the control from this widget; the list is
        // then not opened.
        if (!Controle()) return;
        QComboBox::showPopup();
        if (!FInscrite) {
            InscrireListeSurgissante(view()->window());
            FInscrite = true;
        }
    }
    // Qt also hides a list it never showed (on focus loss): only a list
    // that was shown closes up.
    void hidePopup() override {
        const bool ouverte = FInscrite;
        QComboBox::hidePopup();
        if (!ouverte) return;
        RetirerListeSurgissante(view()->window());
        // Cleared before ListeFermee, so a handler that hides the list again finds it closed and
        // OnCloseUp does not fire twice.
        FInscrite = false;
        if (auto* boite = static_cast<TCustomComboBox*>(Controle()))
            Application().Proteger([&] { boite->ListeFermee(); });
    }

protected:
    void paintEvent(QPaintEvent* E) override {
        auto* boite = static_cast<TCustomComboBox*>(Controle());
        // An editable box keeps Qt's own painting; the control draws the closed box of the list
        // styles.
        if (!boite || isEditable()) {
            THoteControle::paintEvent(E);
            return;
        }
        Application().Proteger([&] {
            TCanvasQt canvas(this);
            canvas.Font.Assign(boite->Font());
            boite->PeindreBoiteFermee(canvas, hasFocus());
        });
    }

private:
    TDelegueLignes* FDelegue;
    bool FInscrite = false;
};

TCustomComboBox::TCustomComboBox(TComponent* AOwner) : TWinControl(AOwner) {
    TabStop = true;
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
}

QComboBox* TCustomComboBox::Boite() const {
    return static_cast<QComboBox*>(Widget());
}

QWidget* TCustomComboBox::CreerWidget(QWidget* AParent) {
    auto* boite = new THoteCombo(this, AParent);
    boite->setFocusPolicy(Qt::StrongFocus);
    // Comes before lineEdit(), which is null as long as the box is not editable.
    boite->setEditable(AvecSaisie());
    if (QLineEdit* ligne = boite->lineEdit()) AppliquerCasseSaisie(*ligne, FCharCase);
    QObject::connect(boite, &QComboBox::activated, boite, [this, boite](int AIndex) {
        // The callback holds a bare this, so the host is asked first whether it still belongs to
        // this control.
        if (boite->Controle() != this || FSynchro) return;
        Application().Proteger([&] { ChoixUtilisateur(AIndex); });
    });
    QObject::connect(boite, &QComboBox::editTextChanged, boite,
                     [this, boite](const QString& ATexte) {
                         if (boite->Controle() != this || FSynchro) return;
                         FTexteSaisi = ATexte.toStdU16String();
                     });
    return boite;
}

void TCustomComboBox::CreateWnd() {
    TWinControl::CreateWnd();
    // Items added before the window existed are in FItems alone; this loads them, and does so
    // again each time the window is re-created.
    RemplirBoite();
}

// Does nothing without a window, so the callers need not test for one. FItems and FItemIndex must
// already agree when it is called.
void TCustomComboBox::RemplirBoite() {
    QComboBox* b = Boite();
    if (!b) return;
    FSynchro = true;
    b->clear();
    for (const TTexteObjet& e : FItems) b->addItem(QString::fromStdU16String(e.Texte));
    // Needed even for -1: Qt makes the first item added to an empty list box current by itself.
    b->setCurrentIndex(FItemIndex);
    b->setMaxVisibleItems(std::max(1, DropDownCount));
    // After setCurrentIndex, which puts the current item's text in the edit window and would
    // overwrite what was typed.
    if (b->isEditable()) b->setEditText(QString::fromStdU16String(FTexteSaisi));
    FSynchro = false;
}

// Items.

int TCustomComboBox::Add(String ATexte, void* AObjet) {
    // The message carries the address of this local, so it must be handled before Perform returns.
    // The handler moves the text out of it.
    TTexteObjet e{std::move(ATexte), AObjet};
    return static_cast<int>(Perform(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(&e)));
}

void TCustomComboBox::Insert(int AIndex, String ATexte, void* AObjet) {
    TTexteObjet e{std::move(ATexte), AObjet};
    Perform(CB_INSERTSTRING, static_cast<WPARAM>(AIndex), reinterpret_cast<LPARAM>(&e));
}

void TCustomComboBox::Delete(int AIndex) {
    Perform(CB_DELETESTRING, static_cast<WPARAM>(AIndex), 0);
}

void TCustomComboBox::Clear() {
    FItems.clear();
    FItemIndex = -1;
    RemplirBoite();
    Invalidate();
}

int TCustomComboBox::IndexOf(StringView ATexte) const {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Texte == ATexte) return static_cast<int>(i);
    return -1;
}

// A binary search, so FItems must already be in ComparerSelonLocale's order, the one TrierElements
// uses. Adding "b" to "a", "b", "b", "c" gives 3.
int TCustomComboBox::PlaceTriee(StringView ATexte) const {
    // After the equal ones: items added in order keep it.
    const auto it = std::upper_bound(
        FItems.begin(), FItems.end(), ATexte,
        [](StringView A, const TTexteObjet& B) { return ComparerSelonLocale(A, B.Texte) < 0; });
    return static_cast<int>(it - FItems.begin());
}

// Sorts a table of indices rather than the items, so that the current item can be followed by its
// address. With "C", "A", "B" and "C" current, ordre becomes 1, 2, 0 and the current index goes
// from 0 to 2.
void TCustomComboBox::TrierElements() {
    const void* courant = FItemIndex >= 0 ? &FItems[static_cast<std::size_t>(FItemIndex)] : nullptr;
    std::vector<std::size_t> ordre(FItems.size());
    for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(), [this](std::size_t A, std::size_t B) {
        return ComparerSelonLocale(FItems[A].Texte, FItems[B].Texte) < 0;
    });
    std::vector<TTexteObjet> tries;
    tries.reserve(FItems.size());
    int nouvelIndex = -1;
    for (std::size_t i = 0; i < ordre.size(); ++i) {
        if (&FItems[ordre[i]] == courant) nouvelIndex = static_cast<int>(i);
        // Moving empties the item's text but leaves its address, so the comparison with courant
        // holds until FItems is replaced after the loop.
        tries.push_back(std::move(FItems[ordre[i]]));
    }
    FItems = std::move(tries);
    FItemIndex = nouvelIndex;
}

void TCustomComboBox::SetSorted(bool A) {
    if (A == FSorted) return;
    FSorted = A;
    // Turning the sort off leaves the items in the order they have.
    if (!A) return;
    TrierElements();
    RemplirBoite();
    Invalidate();
}

void TCustomComboBox::SetItemIndex(int AIndex) {
    Perform(CB_SETCURSEL, static_cast<WPARAM>(AIndex), 0);
}

String TCustomComboBox::Text() const {
    if (AvecSaisie()) return FTexteSaisi;
    return FItemIndex >= 0 ? Item(FItemIndex) : String();
}

void TCustomComboBox::SetText(String ATexte) {
    if (!AvecSaisie()) {
        // A text that matches no item gives -1, which clears the current item.
        SetItemIndex(IndexOf(ATexte));
        return;
    }
    FTexteSaisi = TexteSelonCasse(ATexte, FCharCase);
    if (QComboBox* b = Boite()) {
        FSynchro = true;
        b->setEditText(QString::fromStdU16String(FTexteSaisi));
        FSynchro = false;
    }
}

void TCustomComboBox::SetStyle(TComboBoxStyle A) {
    if (A == FStyle) return;
    FStyle = A;
    // CreerWidget decides from the style whether the box is editable, so a new style needs a new
    // window.
    RecreateWnd();
}

void TCustomComboBox::SetCharCase(TEditCharCase A) {
    if (A == FCharCase) return;
    FCharCase = A;
    if (QComboBox* b = Boite(); b && b->lineEdit()) AppliquerCasseSaisie(*b->lineEdit(), A);
    // Passes the text already typed through the new case and shows it again.
    if (AvecSaisie()) SetText(FTexteSaisi);
}

bool TCustomComboBox::DroppedDown() const {
    const QComboBox* b = Boite();
    return b && b->view() && b->view()->isVisible();
}

void TCustomComboBox::SetDroppedDown(bool A) {
    QComboBox* b = Boite();
    if (!b || A == DroppedDown()) return;
    if (A)
        b->showPopup();
    else
        b->hidePopup();
}

int TCustomComboBox::ItemHeight() const {
    return HauteurLigneTexte(const_cast<TCustomComboBox*>(this)->Font(), CurrentPPI());
}

int TCustomComboBox::HauteurLigne(int AIndex) {
    return HauteurLigneMesuree(ItemHeight(), FStyle == csOwnerDrawVariable, AIndex, Count(),
                               [this](int I, int& H) { MeasureItem(I, H); });
}

void TCustomComboBox::MeasureItem(int AIndex, int& AHeight) {
    if (OnMeasureItem) OnMeasureItem(this, AIndex, AHeight);
}

// Dropping down.

void TCustomComboBox::ListeOuverte() {
    // Fires before the list is shown, so a handler may still fill the items; the width is adjusted
    // after it.
    DropDown();
    AdjustDropDown();
}

void TCustomComboBox::ListeFermee() {
    CloseUp();
}

void TCustomComboBox::AdjustDropDown() {
    QComboBox* b = Boite();
    if (!b || !b->view()) return;
    // DroppedWidth 200 on a box 145 wide gives 200; left at 0, it gives 145.
    const int largeur = std::max(Width(), FDroppedWidth);
    b->view()->setMinimumWidth(largeur);
    b->view()->window()->setMinimumWidth(largeur);
}

// The widget already shows the choice, so the index is stored directly, without CB_SETCURSEL.
// Picking the current item again fires neither event.
void TCustomComboBox::ChoixUtilisateur(int AIndex) {
    if (AIndex == FItemIndex) return;
    FItemIndex = AIndex >= 0 && AIndex < Count() ? AIndex : -1;
    Invalidate();
    Select();
    Change();
}

// Painting.

TRect TCustomComboBox::RectTexteBoite() const {
    const int fleche = GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI());
    // A box of 145 by 21 with an arrow strip of 17 gives {2, 2, 126, 19}. The lower bound of 2
    // keeps a tiny box from yielding a reversed rectangle.
    return {2, 2, std::max(2, Width() - fleche - 2), std::max(2, Height() - 2)};
}

void TCustomComboBox::PeindreBoiteFermee(TCanvas& ACanvas, bool AFocus) {
    const TRect tout{0, 0, Width(), Height()};
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = Color();
    ACanvas.FillRect(tout);
    ACanvas.Brush.Color = AFocus ? clHighlight : clBtnShadow;
    ACanvas.FrameRect(tout);

    // The arrow: a small triangle pointing down, centred in its strip.
    const int fleche = GetSystemMetricsForDpi(SM_CXVSCROLL, CurrentPPI());
    const int cx = Width() - fleche / 2 - 1, cy = Height() / 2;
    const int d = std::max(2, MulDiv(3, CurrentPPI(), 96));
    const TColor couleur = Enabled() ? clWindowText : clGrayText;
    ACanvas.Brush.Color = couleur;
    ACanvas.Pen.Color = couleur;
    // With d = 3 the points are (cx - 3, cy - 1), (cx + 3, cy - 1) and (cx, cy + 2).
    const TPoint pointe[] = {{cx - d, cy - d / 2}, {cx + d, cy - d / 2}, {cx, cy + d / 2 + 1}};
    ACanvas.Polygon(pointe);

    TOwnerDrawState etat = odComboBoxEdit;
    if (AFocus) etat |= odSelected | odFocused;
    if (!Enabled()) etat |= odDisabled;
    // FItemIndex may be -1 here; WM_DRAWITEM's default handling copes with it.
    DessinerLigne(ACanvas, FItemIndex, RectTexteBoite(), etat);
}

// FCanvas is set for the length of the message, which lets DrawItem and OnDrawItem paint through
// Canvas().
void TCustomComboBox::DessinerLigne(TCanvas& ACanvas, int AIndex, const TRect& ARect,
                                    TOwnerDrawState AState) {
    const TDessinEnCours dessin(FCanvas, ACanvas);
    TDrawItemStruct d{AIndex, AState, ARect, &ACanvas};
    Perform(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&d));
}

// Needs FCanvas set, as DessinerLigne does, and an index that names an item: Item throws
// otherwise.
void TCustomComboBox::DrawItem(int AIndex, const TRect& ARect, TOwnerDrawState AState) {
    if (OnDrawItem) {
        OnDrawItem(this, AIndex, ARect, AState);
        return;
    }
    DessinerLigneTexte(*FCanvas, ARect, Item(AIndex), AState, Color(), Font().Color());
}

// Messages.

void TCustomComboBox::Dispatch(TMessage& AMessage) {
    switch (AMessage.Msg) {
        case WM_DRAWITEM:
            DessinerLigneParDefaut(
                *reinterpret_cast<const TDrawItemStruct*>(AMessage.LParam), Count(), Color(),
                [this](int I, const TRect& R, TOwnerDrawState E) { DrawItem(I, R, E); });
            AMessage.Result = 1;
            return;
        case CB_ADDSTRING:
        case CB_INSERTSTRING: {
            auto* e = reinterpret_cast<TTexteObjet*>(AMessage.LParam);
            // Through the signed type, a -1 sent as an unsigned WPARAM is -1 again; for
            // CB_INSERTSTRING it then means the end of the list.
            int i = static_cast<int>(static_cast<std::intptr_t>(AMessage.WParam));
            if (AMessage.Msg == CB_ADDSTRING)
                i = FSorted ? PlaceTriee(e->Texte) : Count();
            else if (i < 0 || i > Count())
                i = Count();
            FItems.insert(FItems.begin() + i, std::move(*e));
            // Keeps the same item current: with "A", "C", "D" and "C" current at 1, a "B" inserted
            // at 1 moves it to 2. An index of -1 is never below i's range, so it stays.
            if (FItemIndex >= i) ++FItemIndex;
            RemplirBoite();
            AMessage.Result = i;
            return;
        }
        case CB_DELETESTRING: {
            const int i = static_cast<int>(static_cast<std::intptr_t>(AMessage.WParam));
            if (i < 0 || i >= Count()) {
                AMessage.Result = -1;
                return;
            }
            FItems.erase(FItems.begin() + i);
            // With item 2 current, deleting item 0 makes the index 1, and deleting item 2 itself
            // leaves none. This is settled before RemplirBoite, which reads the index.
            if (FItemIndex == i)
                FItemIndex = -1;
            else if (FItemIndex > i)
                --FItemIndex;
            RemplirBoite();
            Invalidate();
            AMessage.Result = Count();
            return;
        }
        case CB_GETCOUNT:
            AMessage.Result = Count();
            return;
        case CB_GETCURSEL:
            AMessage.Result = FItemIndex;
            return;
        case CB_SETCURSEL: {
            const int i = static_cast<int>(static_cast<std::intptr_t>(AMessage.WParam));
            FItemIndex = i >= 0 && i < Count() ? i : -1;
            if (QComboBox* b = Boite()) {
                FSynchro = true;
                b->setCurrentIndex(FItemIndex);
                FSynchro = false;
            }
            Invalidate();
            AMessage.Result = FItemIndex;
            return;
        }
        case CB_GETDROPPEDSTATE:
            AMessage.Result = DroppedDown() ? 1 : 0;
            return;
        case CB_SHOWDROPDOWN:
            SetDroppedDown(AMessage.WParam != 0);
            AMessage.Result = 1;
            return;
        case CB_SETDROPPEDWIDTH:
            // Stored as given and compared with Width() on each reading, so the answer follows a
            // later resize of the box.
            FDroppedWidth = static_cast<int>(AMessage.WParam);
            AMessage.Result = std::max(FDroppedWidth, Width());
            return;
        case CB_GETDROPPEDWIDTH:
            AMessage.Result = std::max(FDroppedWidth, Width());
            return;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            TWinControl::Dispatch(AMessage);
            // The closed box's frame and highlight depend on the focus. The tests come after the
            // inherited handling, during which the window may have gone.
            if (HandleAllocated() && !EtatContient(csDestroying)) Invalidate();
            return;
        default:
            TWinControl::Dispatch(AMessage);
    }
}

}  // namespace vx
