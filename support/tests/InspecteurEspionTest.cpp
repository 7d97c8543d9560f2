// The structure spy's inspector and overlay: the info lines and their
// table, the bound edits an alignment leaves free, the edits written into
// the live controls (a setter that raises included), and what the overlay
// draws for the search and cut-off cases and with no drawing at all.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "foundation/text/Utf.h"
#include "support/espion/CarteSources.h"
#include "support/espion/FicheEspionStructureF11.h"
#include "support/espion/InspecteurEspion.h"
#include "support/espion/WCtrlFrameRect.h"
#include "support/tests/EspionEssai.h"
#include "support/tests/OutilsSupportEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/OuvreurEnregistreur.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/communs/ScrollBox.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/couleurs/VXColorDialog.h"
#include "ui/selection/arbre/VXTreeviewListe.h"
#include "ui/window/Application.h"
#include "ui/window/controles/Panneau.h"

namespace vx::tests {

namespace {

std::string Texte(const String& S) {
    return Utf16VersUtf8(S);
}

// A panel whose bounds cannot be changed: its setter raises.
class TBoiteRebelle : public TVXSkinPanel {
public:
    using TVXSkinPanel::TVXSkinPanel;
    bool Refuser = false;
    void SetBounds(int L, int T, int W, int H) override {
        if (Refuser) throw std::runtime_error("bornes refusées");
        TVXSkinPanel::SetBounds(L, T, W, H);
    }
};

// A class of its own for the search: three direct children of the form,
// one more deeper down.
class TBoite : public TVXSkinPanel {
public:
    using TVXSkinPanel::TVXSkinPanel;
};

// FormeInspectee
//   Boite1, Boite2, Boite3   TBoite, direct children
//   Conteneur                cut off nothing; holds
//     Boite4                 TBoite, one level deeper
//     Deborde                sticks out on the right
//   Haut (alTop), Client (alClient), Rebelle
struct TFormeInspectee {
    std::unique_ptr<TVXSkinForm> Forme;
    TBoite *Boite1, *Boite2, *Boite3, *Boite4;
    TVXSkinPanel *Conteneur, *Deborde, *Haut, *Client;
    TBoiteRebelle* Rebelle;

    TFormeInspectee() : Forme(new TVXSkinForm(nullptr, u"Inspectée", 1)) {
        Forme->SetName(u"FormeInspectee");
        Forme->SetClientSize(420, 320);
        Haut = PoserControle<TVXSkinPanel>(Forme.get(), u"Haut", 0, 0, 420, 30);
        Haut->SetAlign(alTop);
        Boite1 = PoserControle<TBoite>(Forme.get(), u"Boite1", 10, 40, 40, 30);
        Boite2 = PoserControle<TBoite>(Forme.get(), u"Boite2", 60, 40, 40, 30);
        Boite3 = PoserControle<TBoite>(Forme.get(), u"Boite3", 110, 40, 40, 30);
        Conteneur = PoserControle<TVXSkinPanel>(Forme.get(), u"Conteneur", 10, 90, 200, 100);
        Boite4 = PoserControle<TBoite>(Conteneur, u"Boite4", 5, 5, 40, 30);
        Deborde = PoserControle<TVXSkinPanel>(Conteneur, u"Deborde", 150, 40, 100, 30);
        Rebelle = PoserControle<TBoiteRebelle>(Forme.get(), u"Rebelle", 230, 90, 80, 40);
        Client = PoserControle<TVXSkinPanel>(Forme.get(), u"", 230, 200, 80, 40);
        Forme->Show();
        Pomper();
    }
};

// The inspected form with the overlay laid over it as the screen shows it,
// saved for review.
void CapturerSurimpression(TCustomForm& AForme, const TWCtrlFrameRect& ASurimpression,
                           const char* ANom) {
    QImage image = AForme.Widget()->grab().toImage();
    QPainter p(&image);
    p.setOpacity(150.0 / 255.0);
    const QPoint origine = AForme.Widget()->mapToGlobal(QPoint(0, 0));
    p.drawImage(ASurimpression.Fenetre()->geometry().topLeft() - origine, ASurimpression.Image());
    p.end();
    QDir().mkpath(VX_DOSSIER_SORTIES);
    image.save(QString(VX_DOSSIER_SORTIES) + "/" + ANom + ".png");
}

bool Contient(const std::vector<TypeLigneInfo>& L, const std::string& ATexte, bool AAlerte) {
    for (const TypeLigneInfo& l : L)
        if (Texte(l.Texte) == ATexte && l.Alerte == AAlerte) return true;
    return false;
}

class InspecteurEspion : public TestOutilsSupport {
protected:
    InspecteurEspion() { Params.Reset(); }

    std::unique_ptr<TFicheEspionStructureF11> Ouvrir(TControl* ACurseur) {
        return OuvrirEspion(Params, ACurseur);
    }
    void Selectionner(TFicheEspionStructureF11& AFiche, std::vector<TControl*> AControles) {
        std::vector<std::uint32_t> n;
        for (TControl* c : AControles) n.push_back(AFiche.Espion().NoeudDeControle(c));
        AFiche.TVControls->SelectionnerNoeuds(n);
        AFiche.RafraichirInspecteur();
    }

    TypeParametresF11 Params;
    TFormeInspectee F;
};

}  // namespace

TEST(LignesInfosEspion, NomAligneSurTreizeEtAncres) {
    EXPECT_EQ(Texte(LigneNommee(u"Anchors", u"akLeft,akTop")), "      Anchors : akLeft,akTop");
    EXPECT_EQ(Texte(LigneNommee(u"ScalingFlags", u"aucun")), " ScalingFlags : aucun");
    struct Cas {
        TAnchors Ancres;
        const char* Liste;
    };
    for (const Cas& c :
         {Cas{akLeft | akTop, "akLeft,akTop"}, Cas{akRight | akBottom, "akRight,akBottom"},
          Cas{akLeft | akTop | akRight | akBottom, "akLeft,akTop,akRight,akBottom"}, Cas{0, ""}})
        EXPECT_EQ(Texte(ListeAncres(c.Ancres)), c.Liste);
}

TEST(LignesInfosEspion, TableDeuxLignesParRangee) {
    const std::vector<TypeLigneInfo> lignes{{u"a", false}, {u"b", true}, {u"c", true}};
    EXPECT_EQ(Texte(HtmlLignesInfos(lignes)),
              "<table style=\"width: 100%;\">"
              "<tr><td style=\"width: 50%;\">a</td><td style=\"color: red;\">b</td></tr>"
              "<tr><td style=\"width: 50%; color: red;\">c</td></tr>"
              "</table>");
    EXPECT_EQ(Texte(HtmlLignesInfos({{u"x", false}, {u"y", false}})),
              "<table style=\"width: 100%;\"><tr><td style=\"width: 50%;\">x</td><td>y</td></tr>"
              "</table>");
}

TEST(LignesInfosEspion, BornesLibresSelonAlignement) {
    struct Cas {
        TAlign Align;
        bool Left, Top, Width, Height;
    };
    for (const Cas& c :
         {Cas{alNone, true, true, true, true}, Cas{alTop, false, true, false, true},
          Cas{alBottom, false, true, false, true}, Cas{alLeft, true, false, true, false},
          Cas{alRight, true, false, true, false}, Cas{alClient, false, false, false, false},
          Cas{alCustom, true, true, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.Align));
        const TypeBornesLibres b = BornesLibres(c.Align);
        EXPECT_EQ(b.Left, c.Left);
        EXPECT_EQ(b.Top, c.Top);
        EXPECT_EQ(b.Width, c.Width);
        EXPECT_EQ(b.Height, c.Height);
    }
}

TEST_F(InspecteurEspion, LignesDUnControle) {
    TVXSkinPanel* p = F.Boite1;
    p->SetParentFont(false);
    auto lignes = LignesInfos(p);
    EXPECT_TRUE(Contient(lignes, "      Anchors : akLeft,akTop", false));
    EXPECT_TRUE(Contient(lignes, " ScalingFlags : aucun", false));
    EXPECT_TRUE(Contient(lignes, "   ParentFont : False", false));
    EXPECT_TRUE(Contient(lignes, "     TabOrder : " + std::to_string(p->TabOrder()), false));

    p->SetAnchors(akLeft | akTop | akRight);
    p->Hint = u"aide";
    p->ShowHint = false;
    p->SetConstraints({10, 5, 200, 0});
    p->SetAutoSize(true);
    lignes = LignesInfos(p);
    EXPECT_TRUE(Contient(lignes, "Anchors incompatible DPI ! [akLeft,akTop,akRight]", true));
    EXPECT_FALSE(Contient(lignes, "      Anchors : akLeft,akTop,akRight", false));
    EXPECT_TRUE(Contient(lignes, "         Hint : aide", false));
    EXPECT_TRUE(Contient(lignes, "Hint sans ShowHint :aide", true));
    EXPECT_TRUE(Contient(lignes, "  Constraints : W(10 > 200) , H(5 > 0 )", false));
    // A windowed container that sizes itself: warned, and first.
    ASSERT_FALSE(lignes.empty());
    EXPECT_EQ(Texte(lignes.front().Texte), "Autosize non recommandé sur un TWinControl");

    // A window disabled behind the control's back is told; one disabled
    // only through its parent (as a modal wait does) is not.
    const std::string desynchro = "Desynchronisation Vcl Enabled/Visible !";
    EXPECT_FALSE(Contient(LignesInfos(F.Boite2), desynchro, true));
    F.Boite2->Widget()->setEnabled(false);
    EXPECT_TRUE(Contient(LignesInfos(F.Boite2), desynchro, true));
    F.Conteneur->Widget()->setEnabled(false);
    EXPECT_FALSE(Contient(LignesInfos(F.Boite4), desynchro, true));

    // An aligned control names its alignment instead of its anchors.
    lignes = LignesInfos(F.Haut);
    EXPECT_TRUE(Contient(lignes, "      Anchors : Align", false));
}

TEST_F(InspecteurEspion, LigneDUnLibelleSelonSonHint) {
    auto* libelle = PoserControle<TVXLabel>(F.Forme.get(), u"Libelle", 320, 100, 80, 20);
    libelle->SetCaption(u"Nom de l'élève");
    libelle->ShowHint = false;
    // Its hint follows its caption: said as such, no warning for it.
    ASSERT_TRUE(libelle->AutoShowHint());
    auto lignes = LignesInfos(libelle);
    EXPECT_TRUE(Contient(lignes, " AutoShowHint : True", false));
    ASSERT_EQ(Texte(libelle->Hint), "Nom de l'élève");
    EXPECT_FALSE(Contient(lignes, "         Hint : Nom de l'élève", false));
    EXPECT_FALSE(Contient(lignes, "Hint sans ShowHint :Nom de l'élève", true));

    // A hint of its own is shown, and warned about without ShowHint.
    libelle->SetHint(u"la classe");
    EXPECT_FALSE(libelle->AutoShowHint());
    lignes = LignesInfos(libelle);
    EXPECT_FALSE(Contient(lignes, " AutoShowHint : True", false));
    EXPECT_TRUE(Contient(lignes, "         Hint : la classe", false));
    EXPECT_TRUE(Contient(lignes, "Hint sans ShowHint :la classe", true));
    libelle->ShowHint = true;
    EXPECT_FALSE(Contient(LignesInfos(libelle), "Hint sans ShowHint :la classe", true));
}

TEST_F(InspecteurEspion, BornesActiveesSelonAlignementDuControle) {
    F.Client->SetAlign(alClient);
    auto fiche = Ouvrir(F.Boite1);
    struct Cas {
        TControl* Controle;
        bool Left, Top, Width, Height;
    };
    for (const Cas& c :
         {Cas{F.Client, false, false, false, false}, Cas{F.Haut, false, true, false, true},
          Cas{F.Boite1, true, true, true, true}}) {
        SCOPED_TRACE(Texte(c.Controle->Name()));
        Selectionner(*fiche, {c.Controle});
        ASSERT_EQ(fiche->ControleSelectionne(), c.Controle);
        EXPECT_EQ(fiche->EdLeft->Enabled(), c.Left);
        EXPECT_EQ(fiche->EdTop->Enabled(), c.Top);
        EXPECT_EQ(fiche->EdWidth->Enabled(), c.Width);
        EXPECT_EQ(fiche->EdHeight->Enabled(), c.Height);
        EXPECT_EQ(fiche->CBAlign->ItemIndex(), static_cast<int>(c.Controle->Align()));
        EXPECT_EQ(fiche->EdLeft->Value(), c.Controle->Left());
        EXPECT_EQ(fiche->EdWidth->Value(), c.Controle->Width());
    }
    // The info table shown is the one of the selected control.
    EXPECT_EQ(fiche->HtmlInfos(), HtmlLignesInfos(LignesInfos(F.Boite1)));
    EXPECT_EQ(Texte(fiche->EdName->Text()), "Boite1");
    Selectionner(*fiche, {F.Client});
    EXPECT_EQ(Texte(fiche->EdName->Text()), "[PAS DE NOM]");
}

TEST_F(InspecteurEspion, EditionsEcritesDansLesControlesSelectionnes) {
    auto fiche = Ouvrir(F.Boite1);
    Selectionner(*fiche, {F.Boite1, F.Boite2});
    ASSERT_EQ(fiche->ControlesSelectionnes().size(), 2u);
    fiche->EdTop->SetValue(55);  // fires the edit's change, as typing does
    Pomper();
    EXPECT_EQ(F.Boite1->Top(), 55);
    EXPECT_EQ(F.Boite2->Top(), 55);
    // Each keeps the other bounds shown for the last selected control.
    EXPECT_EQ(F.Boite1->Left(), F.Boite2->Left());

    fiche->CBAlign->SetItemIndex(alBottom);
    fiche->CBAlign->OnChange(fiche->CBAlign);
    EXPECT_EQ(F.Boite1->Align(), alBottom);
    EXPECT_EQ(F.Boite2->Align(), alBottom);
    EXPECT_FALSE(fiche->EdLeft->Enabled());

    // The text editor writes into the last selected control only.
    fiche->CBChangeString->SetItemIndex(1);
    fiche->CBChangeString->OnChange(fiche->CBChangeString);
    fiche->EdCaption->SetText(u"conseil");
    fiche->BtnApplyString->Click();
    EXPECT_EQ(Texte(F.Boite2->Hint), "conseil");
    EXPECT_EQ(Texte(F.Boite1->Hint), "");
}

TEST_F(InspecteurEspion, BarresDeDefilementDUneListe) {
    auto* liste = PoserControle<TVXTreeviewListe>(F.Forme.get(), u"Liste", 320, 140, 90, 120);
    liste->SetScrollBars(ssVertical);
    auto fiche = Ouvrir(F.Boite1);
    Selectionner(*fiche, {liste});
    ASSERT_EQ(fiche->ControleSelectionne(), liste);
    EXPECT_TRUE(fiche->CBHScroll->Enabled());
    EXPECT_TRUE(fiche->CBVScroll->Enabled());
    EXPECT_FALSE(fiche->CBHScroll->Checked());
    EXPECT_TRUE(fiche->CBVScroll->Checked());
    // Both boxes make both bars; the vertical one alone off leaves one.
    fiche->CBHScroll->SetChecked(true);
    EXPECT_EQ(liste->ScrollBars(), ssBoth);
    fiche->CBVScroll->SetChecked(false);
    EXPECT_EQ(liste->ScrollBars(), ssHorizontal);
    // A panel has no bars to offer.
    Selectionner(*fiche, {F.Boite1});
    EXPECT_FALSE(fiche->CBHScroll->Enabled());
    EXPECT_FALSE(fiche->CBHScroll->Checked());
}

TEST_F(InspecteurEspion, CouleursChoisiesDansLeDialogue) {
    auto* libelle = PoserControle<TVXLabel>(F.Forme.get(), u"Libelle", 320, 100, 80, 20);
    auto fiche = Ouvrir(F.Boite1);
    Selectionner(*fiche, {F.Boite1, libelle});
    const TColor fondPanneau = F.Boite1->Color();
    // The dialog answers with AChoix, or is cancelled without one.
    auto repondre = [&](std::optional<TColor> AChoix) {
        fiche->VXColorDialog->OnAvantAffichage = [AChoix](TVXPickColorDialog* AForme) {
            QTimer::singleShot(0, [AForme, AChoix] {
                if (AChoix) AForme->SetCouleurInitiale(*AChoix);
                AForme->SetModalResult(AChoix ? mrOk : mrCancel);
            });
        };
    };
    repondre(std::nullopt);
    fiche->ChoisirCouleurFond();
    EXPECT_TRUE(libelle->Transparent());

    repondre(TColor{0x123456});
    fiche->ChoisirCouleurFond();
    // The background goes to labels only, made opaque.
    EXPECT_EQ(libelle->Color(), TColor{0x123456});
    EXPECT_FALSE(libelle->Transparent());
    EXPECT_EQ(F.Boite1->Color(), fondPanneau);
    EXPECT_EQ(fiche->PColor->Color(), TColor{0x123456});

    repondre(TColor{0x00AA00});
    fiche->ChoisirCouleurPolice();
    EXPECT_EQ(libelle->Font().Color(), TColor{0x00AA00});
    EXPECT_EQ(F.Boite1->Font().Color(), TColor{0x00AA00});
    EXPECT_EQ(Texte(fiche->EdFtClr->Text()),
              Texte(VXJeuxCouleurs::NomCouleurDebug(TColor{0x00AA00})));
}

TEST_F(InspecteurEspion, ControleAmeneEnVueDansSonConteneurDefilant) {
    auto* boite = PoserControle<TVXScrollBox>(F.Forme.get(), u"Defilante", 320, 140, 90, 80);
    auto* loin = PoserControle<TVXSkinPanel>(boite, u"Loin", 5, 400, 40, 30);
    boite->VertScrollBar().SetRange(500);
    auto fiche = Ouvrir(F.Boite1);
    ASSERT_EQ(boite->VertScrollBar().Position(), 0);
    Selectionner(*fiche, {loin});
    EXPECT_GT(boite->VertScrollBar().Position(), 0);
    // Its whole height now shows in the box.
    const int haut = loin->Top();
    EXPECT_GE(haut, 0);
    EXPECT_LE(haut + loin->Height(), boite->ClientHeight());
}

TEST_F(InspecteurEspion, SetterQuiLeveVaAuGestionnaire) {
    std::vector<std::string> erreurs;
    const auto ancien = Application().DefinirTraitementException([&](const std::exception_ptr& E) {
        try {
            std::rethrow_exception(E);
        } catch (const std::exception& e) {
            erreurs.push_back(e.what());
        }
    });
    auto fiche = Ouvrir(F.Boite1);
    F.Rebelle->Refuser = true;
    Selectionner(*fiche, {F.Rebelle, F.Boite3});
    fiche->EdHeight->SetValue(61);
    Pomper();
    Application().DefinirTraitementException(ancien);
    ASSERT_EQ(erreurs.size(), 1u);
    EXPECT_EQ(erreurs[0], "bornes refusées");
    // The other control was changed, and the spy is still open.
    EXPECT_EQ(F.Boite3->Height(), 61);
    EXPECT_NE(F.Rebelle->Height(), 61);
    EXPECT_TRUE(fiche->Widget()->isVisible());
    EXPECT_EQ(fiche->ModalResult(), mrNone);
}

TEST_F(InspecteurEspion, RechercheDansLArbreNeCompteQueLesFilsDirects) {
    auto fiche = Ouvrir(F.Boite2);
    Selectionner(*fiche, {F.Boite2});
    const TypeSurimpression s =
        CalculerSurimpression(F.Boite2, dtFindTVControls, fiche->Espion(), *fiche->TVControls, 7);
    ASSERT_TRUE(s.ADessiner);
    EXPECT_TRUE(s.Recherche);
    EXPECT_EQ(Texte(s.Texte), "3 TBoite trouvé(s)");
    ASSERT_EQ(s.Trouves.size(), 3u);
    // The found rectangles sit where the controls are, in the overlay.
    const TPoint o = F.Boite1->ClientToScreen({0, 0});
    EXPECT_EQ(s.Trouves[0].Left, o.X - s.Zone.Left);
    EXPECT_EQ(s.Trouves[0].Top, o.Y - s.Zone.Top);
    EXPECT_EQ(s.Trouves[0].Largeur(), 40);
    EXPECT_EQ(s.Couleur, clSkyBlue);

    // From the control's own container: the nearest scrolling one is the
    // form too, since a panel does not scroll.
    const TypeSurimpression f =
        CalculerSurimpression(F.Boite4, dtFindFormControls, fiche->Espion(), *fiche->TVControls, 7);
    EXPECT_EQ(Texte(f.Texte), "3 TBoite trouvé(s)");
}

TEST_F(InspecteurEspion, MargesEtRemplissage) {
    F.Haut->SetAlignWithMargins(true);
    F.Haut->SetMargins({4, 5, 6, 7});
    F.Haut->SetPadding({2, 2, 2, 2});
    auto fiche = Ouvrir(F.Haut);
    const TypeSurimpression sans =
        CalculerSurimpression(F.Haut, dtControls, fiche->Espion(), *fiche->TVControls, 7);
    const TypeSurimpression m =
        CalculerSurimpression(F.Haut, dtMargins, fiche->Espion(), *fiche->TVControls, 7);
    ASSERT_TRUE(m.ADessiner);
    // The overlay takes the margins around the control.
    EXPECT_EQ(m.Zone.Left, sans.Zone.Left - 4);
    EXPECT_EQ(m.Zone.Top, sans.Zone.Top - 5);
    EXPECT_EQ(m.Zone.Largeur(), sans.Zone.Largeur() + 10);
    EXPECT_EQ(m.Zone.Hauteur(), sans.Zone.Hauteur() + 12);
    EXPECT_EQ(m.Contour, (TRect{4, 5, 4 + F.Haut->Width(), 5 + F.Haut->Height()}));
    // The whole overlay in red for the margins, the padding inside in green.
    ASSERT_EQ(m.Cadres.size(), 2u);
    EXPECT_EQ(m.Cadres[0].Rect, (TRect{0, 0, m.Zone.Largeur(), m.Zone.Hauteur()}));
    EXPECT_EQ(m.Cadres[0].Couleur, VXJeuxCouleurs::CouleurRouge(false));
    EXPECT_EQ(m.Cadres[1].Rect, (TRect{6, 7, 2 + F.Haut->Width(), 3 + F.Haut->Height()}));
    EXPECT_EQ(m.Cadres[1].Couleur, VXJeuxCouleurs::CouleurVerte(false));

    // Without AlignWithMargins the margins change nothing.
    F.Haut->SetAlignWithMargins(false);
    const TypeSurimpression n =
        CalculerSurimpression(F.Haut, dtMargins, fiche->Espion(), *fiche->TVControls, 7);
    EXPECT_EQ(n.Zone.Largeur(), F.Haut->Width());
    ASSERT_EQ(n.Cadres.size(), 1u);
    EXPECT_EQ(n.Cadres[0].Couleur, VXJeuxCouleurs::CouleurVerte(false));
}

TEST_F(InspecteurEspion, ControleCoupeADroite) {
    auto fiche = Ouvrir(F.Deborde);
    fiche->SetTypeDessin(dtControls);
    Selectionner(*fiche, {F.Deborde});
    TWCtrlFrameRect& s = fiche->Surimpression();
    const TypeSurimpression d = CalculerSurimpression(F.Deborde, dtControls, fiche->Espion(),
                                                      *fiche->TVControls, s.LargeurChiffre());
    ASSERT_EQ(d.Triangles.size(), 1u);
    EXPECT_EQ(d.Triangles[0].Sens, TypeTriangle::Droite);
    EXPECT_TRUE(d.CadreParent);
    // The parent's area as it lies on the overlay, which starts at the
    // control: its right edge 50 pixels in.
    EXPECT_EQ(d.Parent, (TRect{-150, -40, 50, 60}));
    EXPECT_EQ(d.Triangles[0].Origine.X, 50 - d.Triangles[0].Taille);
    EXPECT_EQ(d.Triangles[0].Taille, s.LargeurChiffre() * 3 / 2);
    // A control inside its parent has neither.
    const TypeSurimpression b = CalculerSurimpression(F.Boite4, dtControls, fiche->Espion(),
                                                      *fiche->TVControls, s.LargeurChiffre());
    EXPECT_TRUE(b.Triangles.empty());
    EXPECT_FALSE(b.CadreParent);

    // Drawn: the triangle's middle is in the skin's red.
    ASSERT_TRUE(s.Visible());
    const TypeTriangle& t = d.Triangles[0];
    const QColor px = s.Image().pixelColor(t.Origine.X + t.Taille / 3, t.Origine.Y + t.Taille / 2);
    EXPECT_EQ(CouleurDepuisQRgb(px.rgb()), VXJeuxCouleurs::CouleurRouge(false));
    EXPECT_EQ(s.Fenetre()->geometry().width(), d.Zone.Largeur());
    EXPECT_TRUE(s.Fenetre()->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                s.Fenetre()->windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_NEAR(s.Fenetre()->windowOpacity(), 150.0 / 255.0, 0.01);
    CapturerSurimpression(*F.Forme, s, "espion-surimpression-deborde");
    Capturer(*fiche, "espion-inspecteur");
    // The children of a container with their tab order.
    Selectionner(*fiche, {F.Conteneur});
    CapturerSurimpression(*F.Forme, s, "espion-surimpression-fils");
}

TEST_F(InspecteurEspion, SansSurimpressionResteCache) {
    auto fiche = Ouvrir(F.Boite1);
    Selectionner(*fiche, {F.Boite1});
    EXPECT_TRUE(fiche->Surimpression().Visible());
    fiche->CBCtrlInfos->SetItemIndex(dtNone);
    fiche->CBCtrlInfos->OnChange(fiche->CBCtrlInfos);
    EXPECT_EQ(Params.DrawingType, dtNone);
    EXPECT_FALSE(fiche->Surimpression().Visible());
    for (TControl* c : std::vector<TControl*>{F.Boite2, F.Conteneur, F.Haut}) {
        Selectionner(*fiche, {c});
        EXPECT_FALSE(fiche->Surimpression().Visible());
    }
    // The choice is kept in the settings for the next opening.
    fiche.reset();
    auto suivante = Ouvrir(F.Boite1);
    EXPECT_EQ(suivante->CBCtrlInfos->ItemIndex(), dtNone);
    EXPECT_FALSE(suivante->Surimpression().Visible());
}

}  // namespace vx::tests

namespace vx::tests {

TEST(CarteSourcesEspion, ClasseVersFichier) {
    EXPECT_EQ(Texte(FichierDeClasse(u"TVXSkinForm")), "ui/forms/fiches/VXSkinForm.h");
    EXPECT_EQ(Texte(FichierDeClasse(u"TFicheEspionStructureF11")),
              "support/espion/FicheEspionStructureF11.h");
    // Only definitions count: a name merely declared elsewhere, one
    // defined in a .cpp file, a prefix of a real name, are not there.
    EXPECT_TRUE(FichierDeClasse(u"TBoite").empty());
    EXPECT_TRUE(FichierDeClasse(u"TVXSkinFor").empty());
    EXPECT_TRUE(FichierDeClasse(u"").empty());
}

TEST(CarteSourcesEspion, SourcesAbsentesOuClasseInconnue) {
    const std::string dprAbsent = "Le dpr n'est pas à l'endroit attendu";
    const std::string nonReferencee =
        "Cette unité n'est pas référencée dans le dpr de cet exécutable";
    // The tree the tests were built from holds the file.
    const TypeSourceClasse trouve = ChercherSourceClasse(u"TVXSkinForm");
    EXPECT_EQ(Texte(trouve.Chemin), Texte(RacineSources()) + "/ui/forms/fiches/VXSkinForm.h");
    EXPECT_TRUE(trouve.Erreur.empty());
    EXPECT_EQ(Texte(ChercherSourceClasse(u"TInconnueDuTout").Erreur), nonReferencee);

    TDossierTemporaire vide;
    struct TRacine {
        explicit TRacine(String A) { DefinirRacineSources(std::move(A)); }
        ~TRacine() { DefinirRacineSources({}); }
    };
    {
        // A root without the sources: the file is not there.
        TRacine r(Utf8VersUtf16(vide.Chemin().string()));
        const TypeSourceClasse s = ChercherSourceClasse(u"TVXSkinForm");
        EXPECT_TRUE(s.Chemin.empty());
        EXPECT_EQ(Texte(s.Erreur), dprAbsent);
    }
    {
        // No root at all: the sources are away whatever the class.
        TRacine r(Utf8VersUtf16((vide.Chemin() / "absent").string()));
        EXPECT_EQ(Texte(ChercherSourceClasse(u"TInconnueDuTout").Erreur), dprAbsent);
        EXPECT_EQ(Texte(OuvrirSourceClasse(u"TVXSkinForm")), dprAbsent);
    }
}

TEST_F(InspecteurEspion, BoutonsOpenUnit) {
    auto fiche = Ouvrir(F.Boite1);
    Selectionner(*fiche, {F.Boite1});
    // The form's class is in the table; the test's own class is not.
    EXPECT_EQ(Texte(fiche->EdUnit->Text()), "ui/forms/fiches/VXSkinForm.h");
    EXPECT_EQ(Texte(fiche->EdClassUnit->Text()), "n/a");

    TOuvreurEnregistreur ouvreur;
    EXPECT_TRUE(fiche->OuvrirUnite().empty());
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ouvreur.Ouverts().empty() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ouvreur.Ouverts(), Texte(RacineSources()) + "/ui/forms/fiches/VXSkinForm.h\n");

    // A class the table lacks: told, nothing opened.
    fiche->BtnOpenClassUnit->Click();
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{
                  "Cette unité n'est pas référencée dans le dpr de cet exécutable"}));
    EXPECT_EQ(ouvreur.Ouverts(), Texte(RacineSources()) + "/ui/forms/fiches/VXSkinForm.h\n");

    // A kit class: its own header.
    Selectionner(*fiche, {F.Conteneur});
    EXPECT_EQ(Texte(fiche->EdClassUnit->Text()), "ui/controls/conteneurs/PanneauSkin.h");
}

// A source root of the test's own, put back when it goes.
struct TRacineEssai {
    explicit TRacineEssai(const TDossierTemporaire& ADossier) {
        DefinirRacineSources(Utf8VersUtf16(ADossier.Chemin().string()));
    }
    ~TRacineEssai() { DefinirRacineSources({}); }
};

TEST(CarteSourcesEspion, InclusionsParGroupeDeCommentaires) {
    TDossierTemporaire d;
    const auto chemin = d.Ecrire("x/Source.h",
                                 "#pragma once\n"
                                 "// The file's own comment, before the includes.\n"
                                 "\n"
                                 "#include <vector>\n"
                                 "#include \"a/Premier.h\"\n"
                                 "  // Groupe deux\n"
                                 "#include \"b/Deux.h\"\n"
                                 "#include \"b/Trois.h\"\r\n"
                                 "// Vide\n"
                                 "// Sans fichier de l'arbre\n"
                                 "#include <string>\n"
                                 "// After the last include.\n"
                                 "int x;\n");
    const std::vector<TypeGroupeInclusions> g = LireInclusions(Utf8VersUtf16(chemin.string()));
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(Texte(g[0].Titre), "// Pas de commentaires");
    EXPECT_EQ(g[0].Fichiers, (std::vector<String>{u"a/Premier.h"}));
    EXPECT_EQ(Texte(g[1].Titre), "// Groupe deux");
    EXPECT_EQ(g[1].Fichiers, (std::vector<String>{u"b/Deux.h", u"b/Trois.h"}));
    EXPECT_TRUE(LireInclusions(Utf8VersUtf16((d.Chemin() / "absent.h").string())).empty());
}

TEST_F(InspecteurEspion, MenuUsesDeLUnite) {
    auto fiche = Ouvrir(F.Boite1);
    Selectionner(*fiche, {F.Boite1});
    TDossierTemporaire d;
    d.Ecrire("ui/forms/fiches/VXSkinForm.h",
             "#include \"a/Premier.h\"\n// Fenetres\n#include \"b/Deux.h\"\n#include "
             "\"b/Trois.h\"\n");
    d.Ecrire("ui/forms/fiches/VXSkinForm.cpp", "#include \"c/Quatre.h\"\n");
    d.Ecrire("b/Deux.h");
    TRacineEssai racine(d);

    ASSERT_TRUE(fiche->RemplirMenuUses());
    TMenuItem& menu = fiche->PopupMenuUses->Items();
    ASSERT_EQ(menu.Count(), 2);
    TMenuItem& interface = *menu.Items(0);
    EXPECT_EQ(Texte(interface.Caption), "Uses Interface (3)");
    ASSERT_EQ(interface.Count(), 2);
    EXPECT_EQ(Texte(interface.Items(0)->Caption), "// Pas de commentaires (1)");
    EXPECT_EQ(Texte(interface.Items(1)->Caption), "// Fenetres (2)");
    EXPECT_EQ(Texte(interface.Items(1)->Items(0)->Caption), "b/Deux.h");
    EXPECT_EQ(Texte(menu.Items(1)->Caption), "Uses Implementation (1)");

    // An entry opens its file under the root; one that is not there says so.
    TOuvreurEnregistreur ouvreur;
    interface.Items(1)->Items(0)->Click();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (ouvreur.Ouverts().empty() && std::chrono::steady_clock::now() < limite)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ouvreur.Ouverts(), (d.Chemin() / "b/Deux.h").string() + "\n");
    interface.Items(1)->Items(1)->Click();
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"Le dpr n'est pas à l'endroit attendu"}));

    // Without a source file beside the header: the interface alone.
    std::filesystem::remove(d.Chemin() / "ui/forms/fiches/VXSkinForm.cpp");
    ASSERT_TRUE(fiche->RemplirMenuUses());
    ASSERT_EQ(fiche->PopupMenuUses->Items().Count(), 1);
    EXPECT_EQ(Texte(fiche->PopupMenuUses->Items().Items(0)->Caption), "Uses Interface (3)");
}

}  // namespace vx::tests
