/*
 * Fills one window with samples of the window layer's controls. The constructor lays bands from
 * the edges inwards, title on top, containers on the left, HTML viewer on the right, and gives the
 * rest to ConstruireDroite. Alignment depends on sizes and tops, so the order of the calls is part
 * of the layout. The menus come last: FMenu holds the items, and the context menu takes a
 * selection of them. Objects handed to controls as raw pointers, such as FMenuBouton and
 * FInformations, are held in members.
 */
#include "app/demo/Vitrine.h"

#include "app/demo/FicheHabillee.h"
#include "app/demo/PanneauHtml.h"
#include "application/identite/InformationApplication.h"
#include "foundation/text/Format.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/communs/PageControl.h"
#include "ui/controls/communs/ScrollBox.h"
#include "ui/controls/communs/ToolBar.h"
#include "ui/controls/conteneurs/Cadre.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/conteneurs/PanneauxSkin.h"
#include "ui/controls/conteneurs/Separateurs.h"
#include "ui/controls/glisser/DragControlVelmont.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/controls/libelles/LabelLienPolitiqueMdP.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/zones/ZoneDessin.h"
#include "ui/forms/conteneurs/CheckBoxGroupBox.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kLargeurVisionneuse = 260;

constexpr const char16_t* kHtml =
    u"<b>Panneau HTML</b> : un texte <i>mis en forme</i> par le moteur, avec "
    u"<span style=\"color:#c00000\">des couleurs</span>, <u>du soulignement</u> et des "
    u"accents : « déjà vu », où, ça, Noël.<ul><li>Publication démarrée</li>"
    u"<li>Délégation de l'authentification</li></ul>"
    u"<table border=\"1\" cellpadding=\"2\"><tr><th>Serveur</th><th>État</th></tr>"
    u"<tr><td>Emplois du temps</td><td>En service</td></tr></table>";

// The viewer's text: long enough to scroll, a link that underlines when
// hovered, radio buttons of one name, a check box, a select whose list drops
// under it and a text area edited in place.
constexpr const char16_t* kHtmlVisionneuse =
    u"<h3>Visionneuse HTML</h3><p>Le texte se <b>sélectionne</b> à la souris et se copie "
    u"avec Ctrl+C ; Ctrl+molette zoome, Ctrl+0 revient à 1. Voir "
    u"<a href=\"https://exemple.fr\" class=\"over\">le site</a>.</p>"
    u"<p><input type=\"radio\" name=\"mode\" checked=\"checked\"> Automatique "
    u"<input type=\"radio\" name=\"mode\"> Manuel</p>"
    u"<p><input type=\"checkbox\" checked=\"checked\"> Prévenir par courriel</p>"
    u"<p>Fréquence : <select><option>Chaque heure</option><option>Chaque jour</option>"
    u"<option>Chaque semaine</option></select></p>"
    u"<p>Remarque :<br><textarea rows=\"2\">Sauvegarde avant la mise à jour\rPuis "
    u"redémarrage</textarea></p>"
    u"<p>Journal du service :</p><ul><li>08:00 démarrage</li><li>08:01 publication</li>"
    u"<li>08:05 première connexion</li><li>09:12 sauvegarde</li><li>10:30 mise à jour</li>"
    u"<li>11:45 déconnexion</li><li>12:00 arrêt prévu</li></ul>";

// ATaille is the width of a band aligned left or right and the height of any other; for alClient
// the alignment decides, hence the 0 passed by the constructor. The size is set before the
// alignment, so that the band takes its place at its final thickness.
TPanel* Bande(TComponent* AOwner, TWinControl* AParent, TAlign AAlign, int ATaille) {
    auto* p = new TPanel(AOwner);
    p->SetParent(AParent);
    if (AAlign == alLeft || AAlign == alRight)
        p->SetWidth(ATaille);
    else
        p->SetHeight(ATaille);
    p->SetAlign(AAlign);
    return p;
}

// Rows that drag: a press begins a drag of the drag object of lists; over
// the list the image offers to move the row above or below, elsewhere it
// shows the title only.
class TListeGlissee : public TPanel, public ISourceGlisser, public ICibleGlisser {
public:
    using TPanel::TPanel;
    // A drag still running from this panel has it as source, so it is cancelled before the panel
    // goes. The comparison with FDrag leaves alone a drag begun by another control.
    ~TListeGlissee() override {
        if (Glisser().Dragging() && Glisser().DragObject() == FDrag.get()) Glisser().EndDrag(false);
    }
    // The drag object is made afresh for each drag and shared: the caller gets it through
    // ADragObject, and FDrag lets the destructor recognise it until DoEndDrag drops this share.
    void DoStartDrag(std::shared_ptr<TDragObject>& ADragObject) override {
        FDrag = std::make_shared<TDragControlVelmont>(this, dlaSuppression);
        FDrag->Title = u"Ligne de la liste";
        ADragObject = FDrag;
    }
    void DoEndDrag(ICibleGlisser*, int, int) override { FDrag.reset(); }
    void DragCanceled() override {}
    TPoint ScreenToClient(TPoint AEcran) override { return TPanel::ScreenToClient(AEcran); }
    // A drag object of another class is left alone, and AAccept keeps the value it came with.
    // Otherwise the action, the line and the acceptance are set before RecreateImgDrag, so that
    // the new image can reflect them. With a height of 36, Y = 17 puts the line on top and Y = 18
    // at the bottom.
    void DragOver(TDragObject* ASource, int, int Y, TDragState AState, bool& AAccept) override {
        auto* drag = dynamic_cast<TDragControlVelmont*>(ASource);
        if (!drag) return;
        drag->SetLookDragAction(dlaChangerPosition);
        drag->OverlayLine =
            Y < Height() / 2 ? TDragControlVelmont::dlpTop : TDragControlVelmont::dlpBottom;
        drag->SetAcceptDrag(true);
        AAccept = true;
        drag->RecreateImgDrag(this, AState);
    }
    // A drop is accepted but moves nothing: the row is there to show the image.
    void DragDrop(TDragObject*, int, int) override {}

protected:
    // The panel is registered as a target at a press, not in the constructor, because registration
    // needs the widget. FInscrite keeps it to one registration, which comes before BeginDrag so
    // that the panel can receive the very drag it starts.
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override {
        TPanel::MouseDown(AButton, AShift, X, Y);
        if (!FInscrite && Widget()) {
            Glisser().InscrireCible(Widget(), this);
            FInscrite = true;
        }
        if (AButton == mbLeft) Glisser().BeginDrag(this, ClientToScreen({X, Y}), false);
    }

private:
    std::shared_ptr<TDragControlVelmont> FDrag;
    bool FInscrite = false;
};

}  // namespace

TVitrine::TVitrine(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine de la couche fenêtres");
    Position = poScreenCenter;
    // The viewer's band on the right widens the window: what was there
    // keeps its place.
    SetBounds(0, 0, 760 + kLargeurVisionneuse, 640);

    TPanel* titre = Bande(this, this, alTop, 34);
    titre->SetColor(TColor(0x00804000));
    titre->Font().SetColor(clWhite);
    titre->Font().SetStyle(TFontStyles{fsBold});
    titre->FontChanged();
    titre->SetCaption(u"Conteneurs habillés, panneau HTML, saisie, menu et défilement");

    ConstruireConteneurs(this);
    ConstruireVisionneuse(this);
    TPanel* droite = Bande(this, this, alClient, 0);
    ConstruireDroite(droite);
    // FMenu must be filled before ConstruireMenuContextuel, which picks items from it by position.
    ConstruireMenu();
    ConstruireMenuContextuel();
}

// Stacks four pieces from the top of a frame 250 wide: the grid, a splitter, the flow panel and
// the band made by ConstruireCasesBullesGlisser.
void TVitrine::ConstruireConteneurs(TWinControl* AParent) {
    auto* cadre = CreerCadre<TVXSkinFrame>(this);
    cadre->SetParent(AParent);
    cadre->SetWidth(250);
    cadre->SetAlign(alLeft);
    cadre->SetShowCaption(u"Cadre habillé, grille et flux");
    cadre->SetShowCaptionVAlign(vaBottom);

    auto* grille = new TVXGridPanel(this);
    grille->SetHeight(130);
    grille->SetParent(cadre);
    grille->SetAlign(alTop);
    grille->SetDrawBorders(true);
    const struct {
        const char16_t* Texte;
        TColor Couleur;
    } cellules[] = {{u"Publication", clMoneyGreen},
                    {u"Sécurité", clSkyBlue},
                    {u"Délégation", clCream},
                    {u"Messagerie", TColor(0x00E0E0FF)}};
    for (const auto& c : cellules) {
        auto* cellule = new TPanel(this);
        cellule->SetBounds(0, 0, 110, 30);
        cellule->SetColor(c.Couleur);
        cellule->SetCaption(c.Texte);
        cellule->SetParent(grille);
    }
    // The cells were added after the grid was aligned, so their placing is asked for once they are
    // in.
    grille->Realign();

    auto* separateur = new TVXSplitter(this);
    separateur->SetParent(cadre);
    // Past the grid's height of 130, so that the splitter ranks under it; the flow panel follows
    // at 150 for the same reason.
    separateur->SetTop(140);
    separateur->SetAlign(alTop);

    auto* flux = new TVXFlowPanel(this);
    flux->SetParent(cadre);
    flux->SetTop(150);
    flux->SetHeight(70);
    flux->SetAlign(alTop);
    auto* zone = new TVXDrawingZone(this);
    zone->SetColor(clWhite);
    zone->SetBounds(0, 0, 120, 28);
    zone->Hint = u"Une zone de dessin";
    zone->ShowHint = true;
    // The clear brush keeps the text from painting a background of its own over the zone's white.
    zone->OnCustomDraw = [](TVXDrawingZone*, TCanvas& ACanvas, TDrawContexts) {
        ACanvas.Brush.Style = bsClear;
        ACanvas.TextOut(6, 6, u"Zone de dessin");
    };
    zone->SetParent(flux);
    for (TypeCodeChar glyphe : {TypeCodeChar(0xF188), TypeCodeChar(0xF0E0), TypeCodeChar(0xF023)}) {
        auto* image = new TVXOrnafontImage(this);
        image->SetColor(clWhite);
        image->SetBounds(0, 0, 36, 28);
        image->SetCaractere(glyphe, TColor(0x00804000));
        image->SetParent(flux);
    }
    ConstruireCasesBullesGlisser(cadre);
}

void TVitrine::ConstruireCasesBullesGlisser(TWinControl* AParent) {
    FBulles = std::make_unique<THintManager>();
    FBulles->Installer();
    // Placed below the flow panel before it is aligned, so that it comes
    // after it and moves nothing above.
    auto* bande = new TPanel(this);
    bande->SetParent(AParent);
    bande->SetBounds(0, 400, AParent->ClientWidth(), 150);
    bande->SetAlign(alTop);
    bande->SetColor(clWhite);
    auto* sauver = new TVXCheckBox(this);
    sauver->SetParent(bande);
    sauver->SetBounds(8, 6, 0, 0);
    // In a caption, & marks the access key and && shows one ampersand: this reads "Enregistrer &
    // quitter".
    sauver->SetCaption(u"&Enregistrer && quitter");
    sauver->SetChecked(true);
    auto* lien = new TVXCheckBox(this);
    lien->SetParent(bande);
    lien->SetBounds(8, 26, 0, 0);
    lien->SetWordWrap(true);
    lien->SetTargetWidth(220);
    // Makes the link and bold tags of the caption count as markup; the target width of 220 keeps
    // the wrapped text within the frame's 250.
    lien->SetHTMLCaption(true);
    lien->SetCaption(
        u"J'accepte <a href=\"https://exemple.fr/conditions\">les conditions</a> "
        u"d'utilisation <b>du service</b> de publication");
    lien->Hint = VXHTMLUtils::AjouterMarqueurHTML(
        u"<b>Bulle HTML</b> : les conditions s'ouvrent <i>dans le navigateur</i>.", 0);
    lien->ShowHint = true;
    int y = 62;
    for (const char16_t* texte : {u"Tous les &serveurs", u"Le serveur &courant"}) {
        auto* radio = new TVXRadioButton(this);
        radio->SetParent(bande);
        radio->SetBounds(8, y, 0, 0);
        radio->GroupeIndex = 1;
        radio->SetCaption(texte);
        // y doubles as the index: the first button, at 62, is checked, the second, at 82, is not.
        // The shared GroupeIndex ties the two together and is set before the check.
        radio->SetChecked(y == 62);
        y += 20;
    }
    auto* liste = new TListeGlissee(this);
    liste->SetParent(bande);
    liste->SetBounds(8, 106, 230, 36);
    liste->SetColor(TColor(0x00F4EDE4));
    liste->SetCaption(u"Glisser cette ligne");
    liste->Hint = u"Appuyer puis glisser : l'image dit ce que ferait le dépôt";
    liste->ShowHint = true;
}

void TVitrine::ConstruireVisionneuse(TWinControl* AParent) {
    TPanel* bande = Bande(this, AParent, alRight, kLargeurVisionneuse);
    bande->SetColor(clWindow);
    auto* visionneuse = new TVXHTMLViewer(this);
    visionneuse->SetParent(bande);
    visionneuse->SetAlign(alClient);
    visionneuse->SetColor(clWindow);
    visionneuse->SetHTMLString(kHtmlVisionneuse);
}

void TVitrine::ConstruireDroite(TWinControl* AParent) {
    auto* html = new TPanneauHtml(this);
    html->SetParent(AParent);
    html->SetHeight(190);
    html->SetAlign(alTop);
    // The face and size are set and announced before SetHtml, so that the text comes in with its
    // font already chosen.
    html->Font().SetName(u"Arial");
    html->Font().SetSize(9);
    html->FontChanged();
    html->SetHtml(kHtml);

    TPanel* saisie = Bande(this, AParent, alTop, 44);
    // A top of 200 is past the HTML panel's height of 190, which ranks the entry band below it.
    saisie->SetTop(200);
    FSaisie = new TEdit(this);
    FSaisie->SetParent(saisie);
    FSaisie->SetBounds(8, 11, 230, 22);
    FSaisie->SetText(u"Saisie accentuée : éàçù ÉÈ");
    FSaisie->Hint = u"Une saisie dans la police de son contrôle";
    FSaisie->ShowHint = true;
    FValider = new TButton(this);
    FValider->SetParent(saisie);
    FValider->SetBounds(248, 9, 90, 26);
    FValider->SetCaption(u"Valider");
    FValider->Default = true;
    auto* annuler = new TButton(this);
    annuler->SetParent(saisie);
    annuler->SetBounds(344, 9, 90, 26);
    annuler->SetCaption(u"Annuler");

    ConstruireBoutonsLibelles(AParent);
    ConstruireConteneursFormes(AParent);

    // A skinned form embedded as the screens of the console are.
    auto* habillee = CreerVXForm<TFicheHabilleeVitrine>(
        this, u"Fiche habillée : bandeau de titre aux couleurs du skin",
        u"Légende dessinée dans la zone cliente, centrée, à la taille de l'écran");
    habillee->SetParent(AParent);
    habillee->SetHeight(64);
    habillee->SetAlign(alBottom);
    habillee->Show();

    // alClient gives this area the height left between the entry band and the three bottom bands:
    // buttons, skinned containers and skinned form.
    FDefilement = new TScrollingWinControl(this);
    FDefilement->SetParent(AParent);
    FDefilement->SetAlign(alClient);
    FDefilement->SetColor(clWindow);
    constexpr int kLignes = 40, kHauteur = 24;
    for (int i = 0; i < kLignes; ++i) {
        auto* ligne = new TPanel(this);
        ligne->SetParent(FDefilement);
        // Rows step by 24 and are 22 high, which leaves a gap of 2: row 0 is at 4, row 39 at 4 +
        // 39 × 24 = 940 and ends at 962.
        ligne->SetBounds(4, 4 + i * kHauteur, 460, kHauteur - 2);
        ligne->SetColor(i % 2 ? clWindow : TColor(0x00F4EDE4));
        ligne->SetCaption(Format(u"Ligne n° %0:d de la zone défilante", {i + 1}));
        // The row is captured because X and Y are relative to it, and MontrerMenu converts them
        // from that control. FPopupContextuel is not made yet at this point; it is read through
        // this at the click, after the constructor has created it.
        ligne->OnMouseDown = [this, ligne](TControl*, TMouseButton ABouton, TShiftState, int X,
                                           int Y) {
            if (ABouton == mbRight) MontrerMenu(ligne, X, Y);
        };
    }
    // 8 + 40 × 24 = 968, so the last row, ending at 962, can be scrolled fully into view with 6 to
    // spare.
    FDefilement->VertScrollBar().SetRange(8 + kLignes * kHauteur);
}

// Flat buttons in their looks (a group of two, a pill with its caption, a
// caption under its glyph, three dots, a rounded face disabled, a menu
// opened from its image), and the labels' styles with the password link.
void TVitrine::ConstruireBoutonsLibelles(TWinControl* AParent) {
    TPanel* bande = Bande(this, AParent, alBottom, 96);
    bande->SetColor(clWhite);
    int x = 8;
    // Places the next button and moves x on. Without a caption the button sizes itself; with one
    // it is given ALargeur. A glyph of 0 sets none. x advances by the Width() read after the
    // content is set, plus 6, so that it follows the real size.
    auto bouton = [&](TypeCodeChar AGlyphe, int ALargeur, StringView ACaption) {
        auto* b = new TVXFlatBoutonImage(this);
        b->SetParent(bande);
        b->SetAutosize(ACaption.empty());
        b->SetBounds(x, 6, ALargeur, 40);
        if (AGlyphe != 0) b->SetCaractereOrnafont(AGlyphe, clNone);
        if (!ACaption.empty()) b->SetCaption(String(ACaption));
        b->ShowHint = true;
        x += b->Width() + 6;
        return b;
    };
    for (TypeCodeChar glyphe : {TypeCodeChar(0xF0CE), TypeCodeChar(0xF03A)}) {
        TVXFlatBoutonImage* b = bouton(glyphe, 20, {});
        // One group index makes the two buttons alternatives; it is set before SetDown(true)
        // presses the first.
        b->SetGroupIndex(1);
        b->SetHintRelache(u"Affichage en tableau ou en liste");
        if (glyphe == 0xF0CE) b->SetDown(true);
    }
    TVXFlatBoutonImage* pilule = bouton(0xF021, 110, u"Actualiser");
    pilule->SetCaptionLayout(ftlRight);
    pilule->SetCaptionLineCount(1);
    pilule->SetFaceStyle(TVXFlatBoutonImage::fsRounded);
    pilule->SetFaceColor(clSkyBlue);
    pilule->SetAutoRepeat(true);
    pilule->Hint = u"Maintenu enfoncé, actualise encore et encore";
    bouton(0xF02F, 80, u"Imprimer")->SetCaptionLineCount(1);
    bouton(0, 20, {})->SetSansImage();
    TVXFlatBoutonImage* arrondi = bouton(0xF023, 20, {});
    arrondi->SetFaceStyle(TVXFlatBoutonImage::fsRoundRect);
    arrondi->SetFaceColor(TColor(0x00804000));
    arrondi->SetGlypheBlanc(true);
    arrondi->SetEnabled(false);
    // Kept in a member because SetMenuDeroulant receives a raw pointer, and the button needs the
    // menu after this method has returned.
    FMenuBouton = Creer<TVXPopupMenu>();
    const struct {
        const char16_t* Texte;
        TypeCodeChar Glyphe;
        TShortCut Raccourci;
    } choix[] = {{u"&Exporter en PDF", 0xF1C1, ShortCut('E', ssCtrl)},
                 {u"Exporter en CS&V", 0xF0CE, ShortCut('E', ssCtrl | ssShift)},
                 {u"Envoyer par &courriel", 0xF0E0, scNone}};
    for (const auto& c : choix) {
        RefPtr<TMenuItem> item = NouvelElementMenu(c.Texte, [](TMenuItem*) {});
        item->ShortCut = c.Raccourci;
        item->Bitmap =
            TVXPopupMenu::BitmapItem(
                TypeInfoChar::CreateBasic(c.Glyphe, TColor(0x00804000), efsNormal, rNormal))
                ->Image();
        FMenuBouton->Items().Add(item);
    }
    TVXFlatBoutonImage* menu = bouton(0, 20, {});
    menu->SetMenuDeroulant(FMenuBouton.get());
    menu->OnImageClick = [](TControl*) {};
    menu->Hint = u"Exporter la liste";

    const struct {
        const char16_t* Texte;
        TypeLblStyle Style;
    } libelles[] = {{u"Normal", lDefault},
                    {u"Information", LMainInformation},
                    {u"Sombre", lDark},
                    {u"Attention !", lWarning}};
    x = 8;
    for (const auto& l : libelles) {
        auto* libelle = new TVXLabel(this);
        libelle->SetParent(bande);
        libelle->SetCaption(l.Texte);
        libelle->SetLblStyle(l.Style);
        libelle->SetLeft(x);
        libelle->SetTop(54);
        // Read after the caption and the style, which both bear on the label's width.
        x += libelle->Width() + 10;
    }
    auto* coupe = new TVXLabel(this);
    coupe->SetParent(bande);
    coupe->SetCaption(u"Une légende coupée montre le reste dans sa bulle");
    // With automatic sizing off, the width of 150 holds and the text is cut, which is what the
    // hint is there to complete.
    coupe->SetAutoSize(false);
    coupe->SetBounds(x, 54, 150, 16);
    coupe->ShowHint = true;
    // Held by the form, since the label below gets a raw pointer.
    FInformations = Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                                   TypeVersion{2024, 1, 0, 5},
                                                   TypePlateforme::win64, FRANCE, 0);
    auto* lien = new TLabelLienPolitiqueMdP(this, FInformations.get());
    lien->SetParent(bande);
    lien->SetLeft(8);
    lien->SetTop(74);
    lien->ShowHint = true;
}

// Shows containers under a second skin: the frame is given FSkinFormes, with a colour set of its
// own. On the left come a title panel, a group switched by its check box and a tool bar; the pages
// take the rest.
void TVitrine::ConstruireConteneursFormes(TWinControl* AParent) {
    FSkinFormes = new TVXSkinData(this);
    // Takes the fifth colour set of the list, and assigns it before the frame receives the data.
    FSkinFormes->AffecterJeuCouleurs(VXJeuxCouleurs::ListeJeuxCouleurs().at(4));  // Citrouille
    auto* cadre = CreerCadre<TVXSkinFrame>(this, FSkinFormes);
    cadre->SetParent(AParent);
    cadre->SetHeight(172);
    cadre->SetAlign(alBottom);

    auto* gauche = new TVXSkinPanel(this);
    gauche->SetParent(cadre);
    gauche->SetWidth(250);
    gauche->SetAlign(alLeft);
    auto* bandeau = new TVXSkinPanel(this);
    // The band's colour comes from the skin data passed in, not from a constant, so that it
    // follows the colour set. The handler is attached before SetParent, to be in place when the
    // data reaches the panel.
    bandeau->OnPostInitSkinData = [bandeau](TVXSkinData* ADonnees) {
        bandeau->SetColor(ADonnees->JeuCouleurs().CouleurFoncee);
    };
    bandeau->SetHeight(24);
    bandeau->SetParent(gauche);
    bandeau->SetAlign(alTop);
    bandeau->Font().SetColor(clWhite);
    bandeau->Font().SetStyle(TFontStyles{fsBold});
    bandeau->FontChanged();
    bandeau->SetCaption(u"Panneau habillé : la couleur du skin");
    bandeau->SetShowCaption(true);

    auto* mandataire = new TVXCheckBoxGroupBox(this);
    // Past the title panel's 24, so that the group ranks below it.
    mandataire->SetTop(30);
    mandataire->SetParent(gauche);
    mandataire->SetAlign(alTop);
    mandataire->SetCaption(u"Utiliser un serveur mandataire");
    mandataire->SetCBChecked(true);
    auto* adresse = new TEdit(this);
    adresse->SetParent(mandataire);
    adresse->SetAlign(alTop);
    adresse->SetText(u"mandataire.exemple.fr:3128");
    // The content's height is known: the fitting by alignment would make
    // the windows now, before the showcase is scaled to the screen.
    mandataire->AjusterHauteurContenu(adresse->Height());
    // The title's check box switches the group's content.
    mandataire->SetOnCBClick(
        [mandataire, adresse](TControl*) { adresse->SetEnabled(mandataire->CBChecked()); });

    auto* barre = new TVXToolBar(this);
    barre->SetParent(gauche);
    barre->SetHeight(26);
    barre->SetAlign(alBottom);
    barre->FCouleurFond = TColor(0x4B4B4B);
    barre->FCouleurTexte = clWhite;
    barre->SetCouleur(TColor(0x4B4B4B));
    barre->AjouterBouton(u"Publier");
    barre->AjouterBouton(u"Arrêter")->SetDown(true);
    barre->AjouterBouton(u"Journal");
    barre->AjouterBouton(u"Aide")->SetEnabled(false);

    auto* pages = new TVXPageControl(this);
    pages->SetParent(cadre);
    pages->SetAlign(alClient);
    auto* lignes = new TTabSheet(this);
    lignes->SetCaption(u"Boîte défilante");
    lignes->SetPageControl(pages);
    auto* boite = new TVXScrollBox(this);
    boite->SetParent(lignes);
    boite->SetAlign(alClient);
    boite->SetColor(clWindow);
    for (int i = 0; i < 12; ++i) {
        auto* ligne = new TPanel(this);
        ligne->SetParent(boite);
        // Rows step by 22 for a height of 20, and the twelfth ends at 2 + 11 × 22 + 20 = 264.
        // Unlike FDefilement, the box is given no scroll range here.
        ligne->SetBounds(2, 2 + i * 22, 220, 20);
        ligne->SetColor(i % 2 ? clWindow : TColor(0x00E6F0FA));
        ligne->SetCaption(Format(u"Élément n° %0:d : molette de 120", {i + 1}));
    }
    auto* options = new TTabSheet(this);
    options->SetCaption(u"Sécurité");
    options->SetPageControl(pages);
    auto* groupe = new TVXGroupBox(this);
    groupe->SetParent(options);
    groupe->SetAlign(alTop);
    groupe->SetCaption(u"Chiffrement des échanges");
    auto* tls = new TVXCheckBox(this);
    tls->SetParent(groupe);
    tls->SetAlign(alTop);
    tls->SetCaption(u"Exiger TLS 1.3");
    // The check box is the group's whole content, so its height is the one to fit.
    groupe->AjusterHauteurContenu(tls->Height());
}

// Fills the menu whose items also serve the context menu. Positions count there: 0 copy, 1 paste,
// 2 separator, 3 display submenu, 4 disabled item, 5 separator, 6 close. Inserting or moving an
// item means revising the indices in ConstruireMenuContextuel.
void TVitrine::ConstruireMenu() {
    FMenu = Creer<TPopupMenu>();
    TMenuItem& racine = FMenu->Items();
    racine.Add(NouvelElementMenu(u"&Copier la ligne"));
    racine.Add(NouvelElementMenu(u"Co&ller"));
    racine.Add(NouvelElementMenu(u"-"));
    RefPtr<TMenuItem> affichage = NouvelElementMenu(u"&Affichage");
    for (const char16_t* choix : {u"Détaillé", u"Résumé", u"Aperçu d'impression"}) {
        RefPtr<TMenuItem> item = NouvelElementMenu(choix);
        item->RadioItem = true;
        // Checks the choice whose text starts with D: Détaillé is checked, Résumé and Aperçu
        // d'impression are not.
        item->SetChecked(choix[0] == u'D');
        affichage->Add(item);
    }
    racine.Add(affichage);
    RefPtr<TMenuItem> inactif = NouvelElementMenu(u"Élément désactivé");
    inactif->Enabled = false;
    racine.Add(inactif);
    racine.Add(NouvelElementMenu(u"-"));
    racine.Add(NouvelElementMenu(u"&Fermer la vitrine", [this](TMenuItem*) { Close(); }));
}

// X and Y are relative to AControle, while Popup is given screen coordinates, so AControle must be
// the control that received the press.
void TVitrine::MontrerMenu(TControl* AControle, int X, int Y) {
    const TPoint ecran = AControle->ClientToScreen({X, Y});
    FPopupContextuel->Popup(ecran.X, ecran.Y);
}

void TVitrine::ConstruireMenuContextuel() {
    FPopupContextuel = Creer<TVXPopupMenu>();
    // Built over FPopupContextuel, which must therefore exist first; MontrerMenu later opens that
    // same pop-up.
    FMenuContextuel = CreerPossede<TMenuContextuel>(FPopupContextuel.get());
    // Groups of the screen's actions, separated by a line; within a group
    // the order of registration.
    const struct {
        int Index;
        std::uint32_t Groupe;
    } sources[] = {{6, 3}, {0, 1}, {1, 1}, {3, 2}, {4, 2}};
    // Index 6, the close item, is registered first but belongs to group 3; copy and paste form
    // group 1, the submenu and the disabled item group 2. Positions 2 and 5 are left out, being
    // FMenu's separators: the groups bring their own lines.
    for (const auto& s : sources)
        FMenuContextuel->Ajouter(FMenu->Items().Items(s.Index), s.Groupe, 0);
}

}  // namespace vx
