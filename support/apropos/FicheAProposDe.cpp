/*
 * Builds the about box in code, fills it from the application's information and lays it out by
 * measuring what was filled in. The constructor only creates controls; Initialiser then stores the
 * information, loads the pictures, sets the captions and places everything, and DoShow repeats the
 * placing. The product's class supplies the picture names through virtual methods. The opener of
 * the legal notices is shared by all boxes and guarded by a mutex.
 */
#include "support/apropos/FicheAProposDe.h"

#include <algorithm>
#include <mutex>

#include "application/liens/InfosContact.h"
#include "foundation/processus/ProcessusExterne.h"
#include "foundation/streams/RegistreRessources.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/images/Ressources.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"

namespace vx {

namespace {

// These sizes are at the reference resolution and go through Dpi() before use: at 144 DPI the
// margin of 10 becomes 15.
constexpr int kLargeurContenu = 391;
constexpr int kMarge = 10;
constexpr int kEcartValeurs = 5;
constexpr int kEcartPanneau = 5;
constexpr int kEcartLignes = 3;
constexpr int kBordDrapeau = 2;

// A function-local static is built on first use, so an opener can be registered even while other
// static objects are still being initialised.
std::mutex& VerrouMentions() {
    static std::mutex verrou;
    return verrou;
}
// To be read or replaced only while VerrouMentions() is held.
TOuvertureMentionsLegales& OuvertureMentions() {
    static TOuvertureMentionsLegales ouverture;
    return ouverture;
}

void Ouvrir(const String& ALien) {
    ProcessusExterne::Executer(ALien, u"", u"", u"open", false, SW_SHOWNORMAL, true);
}

// A picture of the resources, or nothing when the program holds none of
// that name: a missing picture hides its control.
std::unique_ptr<TGraphic> ImagePng(const String& ANom) {
    // Serves only the lookup: probing the registry first turns an absent name into nullptr without
    // calling the loader.
    TDonneesRessource donnees;
    if (ANom.empty() || !RegistreRessources::Trouver(RT_RCDATA, ANom, donnees)) return nullptr;
    return ChargerPngRessource(ANom);
}

}  // namespace

// Replaces any earlier opener. An empty function removes it, since the click tests the opener
// before calling it.
void DefinirOuvertureMentionsLegales(TOuvertureMentionsLegales AOuverture) {
    std::lock_guard verrou(VerrouMentions());
    OuvertureMentions() = std::move(AOuverture);
}

// Neither the information nor the picture names are read here: the names come from virtual methods
// whose product overrides cannot be reached while this base is being constructed.
TFicheAProposDe::TFicheAProposDe(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheAProposDe_RS_APropos), 1) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    Image1 = new TImageLogo(this);
    Image1->SetParent(this);
    Image1->SetStretch(true);
    ImageFlagPays = new TImageLogo(this);
    ImageFlagPays->SetParent(this);
    ImageIconeProduit = new TImageLogo(this);
    ImageIconeProduit->SetParent(this);
    LabelNomApplication = NouveauLabel(true);
    Copyright = NouveauLabel();
    Commentaires = NouveauLabel();
    Societe = NouveauLabel(true);
    LabelAdresse1 = NouveauLabel();
    LabelAdresse2 = NouveauLabel();
    LabelTelephone = NouveauLabel();
    LabelNoTelephone = NouveauLabel(true);
    LabelMail = NouveauLabel();
    LabelEMail = NouveauLabel();
    LabelEMail->SetLblStyle(lHyperText);
    // Reads FAdresseMail at the click, not now, so it gets the address Remplir stores later.
    LabelEMail->OnClick = [this](TControl*) { Ouvrir(u"mailto:" + FAdresseMail); };
    LabelSiteWeb = NouveauLabel();
    LabelWeb = NouveauLabel();
    LabelWeb->SetLblStyle(lHyperText);
    // The whole address opens: the shown text has lost its scheme.
    LabelWeb->OnClick = [this](TControl*) { Ouvrir(FAdresseWeb); };
    LabelSiteWebML = NouveauLabel();
    LabelWebML = NouveauLabel();
    LabelWebML->SetLblStyle(lHyperText);
    LabelWebML->OnClick = [this](TControl*) {
        TOuvertureMentionsLegales ouverture;
        {
            // The opener is copied under the lock and called after its release, so a notices
            // window that stays open does not block registration, and an opener may itself
            // register another without deadlock.
            std::lock_guard verrou(VerrouMentions());
            ouverture = OuvertureMentions();
        }
        // Does nothing when no opener is registered or the box has not been initialised.
        if (ouverture && FInformation) ouverture(GenreMentionsLegales(), FInformation->GetNom());
    };
    BtnFermer = new TVXButton(this);
    BtnFermer->SetParent(this);
    BtnFermer->SetCaption(ChargerChaineRessource(FicheAProposDe_RS_Fermer));
    BtnFermer->ModalResult = mrCancel;
    BtnFermer->Cancel = true;
}

TVXLabel* TFicheAProposDe::NouveauLabel(bool AGras) {
    auto* label = new TVXLabel(this);
    label->SetParent(this);
    label->SetTransparent(true);
    if (AGras) label->SetLblStyle(LMainInformation);
    return label;
}

String TFicheAProposDe::TexteSiteWeb(const String& AAdresse) {
    constexpr StringView kPrefixe = u"http://www.";
    if (AAdresse.size() >= kPrefixe.size() &&
        SameText(StringView(AAdresse).substr(0, kPrefixe.size()), kPrefixe))
        return u"www." + AAdresse.substr(kPrefixe.size());
    return AAdresse;
}

// AInformation must not be null, as the steps below dereference it. Disposer comes last because it
// measures the loaded pictures and the filled labels.
void TFicheAProposDe::Initialiser(IInformationApplication* AInformation,
                                  std::uint8_t AModeAffichage) {
    FInformation = AInformation;
    FModeAffichage = AModeAffichage;
    ChargerImages();
    Remplir();
    Disposer();
}

void TFicheAProposDe::ChargerImages() {
    try {
        // A failure to load arrives as an exception and costs only the banner: the box still
        // opens, with its rows starting at the top.
        std::unique_ptr<TBitmap> banniere = ChargerJpegRessource(NomRessourceBanniere());
        // The unscaled size is kept because Disposer runs more than once; scaling from the
        // control's current width would compound at each pass. It is read before the move below,
        // which empties the pointer.
        FLargeurBanniere = banniere->Width();
        FHauteurBanniere = banniere->Height();
        Image1->SetPicture(std::move(banniere));
        Image1->SetVisible(true);
    } catch (const std::exception&) {
        Image1->SetPicture(nullptr);
        Image1->SetVisible(false);
    }
    const TypePaysDistribution pays = FInformation->GetPaysDistribution();
    std::unique_ptr<TGraphic> drapeau;
    // For France no flag is looked up, and the null picture hides the control.
    if (Type_PaysDistribution::EstHorsFrance(pays))
        drapeau = ImagePng(Type_PaysDistribution::NomRessourceDrapeau(pays));
    // Tested before the move, which leaves drapeau null. The flag sits on the banner, so the
    // banner's visibility must already be settled.
    ImageFlagPays->SetVisible(drapeau != nullptr && Image1->Visible());
    ImageFlagPays->SetPicture(std::move(drapeau));

    std::unique_ptr<TGraphic> icone = ImagePng(NomRessourceIcone(FInformation->GetGenre()));
    ImageIconeProduit->SetVisible(icone != nullptr);
    ImageIconeProduit->SetPicture(std::move(icone));
}

void TFicheAProposDe::Remplir() {
    LabelNomApplication->SetCaption(FInformation->GetLibelleVersion(4, FModeAffichage));
    Copyright->SetCaption(u"\u00A9 " + ChargerChaineRessource(FicheAProposDe_RS_AproposCopyright));
    const TypeInfosVelmont infos = GetInfosContact(FInformation.get());
    Commentaires->SetCaption(ChargerChaineRessource(FicheAProposDe_RS_Contacter));
    Societe->SetCaption(infos.Nom);
    LabelAdresse1->SetCaption(infos.Adresse1);
    // Disposer skips a line by its visibility, not by its text, so an empty one has to be hidden
    // here.
    LabelAdresse1->SetVisible(!infos.Adresse1.empty());
    LabelAdresse2->SetCaption(infos.Adresse2);
    LabelAdresse2->SetVisible(!infos.Adresse2.empty());
    LabelTelephone->SetCaption(ChargerChaineRessource(FicheAProposDe_RS_Telephone));
    LabelNoTelephone->SetCaption(infos.Telephone);
    // The product's value serves as an index into the support addresses. As an unsigned number a
    // negative value becomes huge, so the one upper bound test covers both ends, and a product
    // without an entry gets an empty address.
    const auto produit = static_cast<std::size_t>(FInformation->GetProduit());
    FAdresseMail = produit < infos.AdresseMailSAV.size() ? infos.AdresseMailSAV[produit] : String();
    LabelMail->SetCaption(ChargerChaineRessource(FicheAProposDe_RS_EMail));
    LabelEMail->SetCaption(FAdresseMail);
    FAdresseWeb = infos.SiteWEB;
    LabelSiteWeb->SetCaption(ChargerChaineRessource(FicheAProposDe_RS_SiteWeb));
    LabelWeb->SetCaption(TexteSiteWeb(infos.SiteWEB));
    // The credits have no caption of their own; the empty label completes the pair, so the link
    // lines up with the other values.
    LabelSiteWebML->SetCaption(u"");
    LabelWebML->SetCaption(ChargerChaineRessource(FicheAProposDe_RS_Credits));
}

// MulDiv rounds to the nearest pixel: 3 at 120 DPI is 3.75, hence 4.
int TFicheAProposDe::Dpi(int APixels) const {
    return MulDiv(APixels, CurrentPPI(), kDpiReference);
}

// y is the top of the next free row and droite the furthest right edge so far. The box's width is
// known only once every row is placed, so the button, the banner's final width and the flag come
// last.
void TFicheAProposDe::Disposer() {
    // The banner is drawn at the box's resolution; the PNG pictures come
    // at the screen's, the box's own once it is shown.
    if (Image1->Visible()) Image1->SetBounds(0, 0, Dpi(FLargeurBanniere), Dpi(FHauteurBanniere));
    for (TImageLogo* image : {ImageFlagPays, ImageIconeProduit})
        if (const TGraphic* p = image->Picture()) image->SetBounds(0, 0, p->Width(), p->Height());
    const int marge = Dpi(kMarge);
    int y = Image1->Visible() ? Image1->Height() : 0;
    y += Dpi(kEcartPanneau);
    // The application: its icon, its name beside it, the copyright below.
    int xNom = marge;
    int hauteurLigne = LabelNomApplication->Height();
    if (ImageIconeProduit->Visible()) {
        ImageIconeProduit->SetLeft(marge);
        ImageIconeProduit->SetTop(y);
        xNom = marge + ImageIconeProduit->Width() + Dpi(8);
        hauteurLigne = std::max(hauteurLigne, ImageIconeProduit->Height());
    }
    LabelNomApplication->SetLeft(xNom);
    // Centres the name against the icon: with an icon 48 high and a label 16 high it starts 16
    // below the row's top. Without an icon the offset is 0.
    LabelNomApplication->SetTop(y + (hauteurLigne - LabelNomApplication->Height()) / 2);
    y += hauteurLigne + Dpi(kEcartLignes);
    Copyright->SetLeft(marge);
    Copyright->SetTop(y);
    y += Copyright->Height() + Dpi(kEcartPanneau) * 2;
    int droite = std::max(LabelNomApplication->Left() + LabelNomApplication->Width(),
                          Copyright->Left() + Copyright->Width());

    // The contact: lines, then captions with their values in two columns.
    for (TVXLabel* ligne : {Commentaires, Societe, LabelAdresse1, LabelAdresse2}) {
        if (!ligne->Visible()) continue;
        ligne->SetLeft(marge);
        ligne->SetTop(y);
        y += ligne->Height() + Dpi(kEcartLignes);
        droite = std::max(droite, ligne->Left() + ligne->Width());
    }
    const std::pair<TVXLabel*, TVXLabel*> lignes[] = {{LabelTelephone, LabelNoTelephone},
                                                      {LabelMail, LabelEMail},
                                                      {LabelSiteWeb, LabelWeb},
                                                      {LabelSiteWebML, LabelWebML}};
    // Two passes: the first finds the widest caption, the second places the rows. Captions 30, 45
    // and 60 wide put every value at the margin plus 60 plus the gap.
    int colonne = 0;
    for (const auto& [legende, valeur] : lignes) colonne = std::max(colonne, legende->Width());
    const int xValeurs = marge + colonne + Dpi(kEcartValeurs);
    for (const auto& [legende, valeur] : lignes) {
        legende->SetLeft(marge);
        legende->SetWidth(colonne);
        legende->SetTop(y);
        valeur->SetLeft(xValeurs);
        valeur->SetTop(y);
        y += std::max(legende->Height(), valeur->Height()) + Dpi(kEcartLignes);
        droite = std::max(droite, valeur->Left() + valeur->Width());
    }

    // droite already includes the left margin, so it is taken off before both margins are added.
    // At 96 DPI, a right edge of 451 gives 441 + 20 = 461, while one of 300 falls back to 391 + 20
    // = 411.
    const int largeur = std::max(Dpi(kLargeurContenu), droite - marge) + 2 * marge;
    y += Dpi(kEcartPanneau);
    BtnFermer->SetBounds(largeur - marge - Dpi(75), y, Dpi(75), Dpi(23));
    SetClientSize(largeur, y + BtnFermer->Height() + marge);

    // The banner spans the box; its picture keeps its own width when
    // narrower, and the flag follows that width.
    if (Image1->Visible()) {
        // In a box 411 wide, a banner of 500 is reduced to 411 and one of 300 keeps its width. The
        // height stays as it was, since the rows were placed from it.
        const int largeurImage = std::min(Image1->Width(), largeur);
        Image1->SetWidth(largeurImage);
        ImageFlagPays->SetLeft(largeurImage - Dpi(kBordDrapeau) - ImageFlagPays->Width());
        ImageFlagPays->SetTop(Dpi(kBordDrapeau));
    }
}

void TFicheAProposDe::DoShow() {
    // Laid out again at the resolution the window took.
    Disposer();
    TVXSkinForm::DoShow();
    SetActiveControl(BtnFermer);
}

// An administration program shares the icon of the program it administers. A kind without a case
// gives an empty name, for which ImagePng returns nothing; the icon is then hidden and the name
// moves to the margin.
String TFicheAProposDeOV::NomRessourceIcone(TypeGenreApplicationVelmont AGenre) {
    switch (AGenre) {
        case GAI_Monoposte:
            return u"IdentificationApplicationMonoposteOV";
        case GAI_Client:
            return u"IdentificationApplicationClientOV";
        case GAI_ServeurDonnees:
        case GAI_AdminServeurDonnees:
            return u"IdentificationApplicationServeurOV";
        case GAI_ServeurHttp:
        case GAI_AdminServeurHttp:
            return u"IdentificationApplicationServeurHttpOV";
        case GAI_Controleur:
        case GAI_AdminControleur:
            return u"IdentificationApplicationControleurOV";
        case GAI_ServiceWeb:
        case GAI_AdminServiceWeb:
            return u"IdentificationApplicationServiceWebOV";
        case GAI_AdminClientEchangeData:
        case GAI_ClientEchangeData:
            return u"IdentificationApplicationClientEchangeDataOV";
        default:
            return {};
    }
}

}  // namespace vx
