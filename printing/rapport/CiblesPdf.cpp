/*
 * Turns recorded report pages into PDF files or in-memory PDF streams. A target prepares an
 * exporter, GenererPDF walks a document's pages and hands each recording to it, and the exporter
 * draws them into a memory buffer that is finalised and written out when the document ends. The
 * calls follow the order PreparerExport, GenererPDF, LibererExport and, inside GenererPDF,
 * DebutDocument, DessinerPage, FinDocument, with Abandonner on failure. Page sizes depend on the
 * report's current orientation, which GenererPDF sets page by page. Writer failures travel as
 * EExceptionPDF, the one type TCibleRapportPDF deals with itself.
 */
#include "printing/rapport/CiblesPdf.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "application/commune/I_AdminJournalEvenement.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/NomFichier.h"
#include "foundation/text/Utf.h"
#include "platform/shell/OuvertureBureau.h"
#include "printing/rapport/ProtectionQpdf.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "transport/aleatoire/TirageAleatoire.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/forms/fichiers/DialogueSystemeFichiers.h"
#include "ui/window/Dpi.h"

namespace vx {

namespace {

constexpr const char16_t* kProducteur = u"Velmont";

// The folder part of a path (with its separator) and the rest.
std::pair<String, String> DecouperChemin(const String& AChemin) {
    // Cuts after the last slash: "/tmp/a.pdf" gives "/tmp/" and "a.pdf". Without a slash the
    // folder is empty, so joining the two halves gives back the path in both cases.
    const std::size_t separateur = AChemin.find_last_of(u'/');
    if (separateur == String::npos) return {String(), AChemin};
    return {AChemin.substr(0, separateur + 1), AChemin.substr(separateur + 1)};
}

String SansDossier(const String& AChemin) {
    return DecouperChemin(AChemin).second;
}

// Case-insensitive search of ASCII texts.
std::size_t ChercherSansCasse(const String& ATexte, const String& AMotif) {
    // std::search finds an empty pattern at position 0. Executer would then take an empty job name
    // as found and leave out the "_" it puts before a document's name.
    if (AMotif.empty()) return String::npos;
    // Folds A to Z only, by the fixed distance of 32 between the two cases (65 becomes 97);
    // accented letters must match exactly.
    auto bas = [](Char c) { return c >= u'A' && c <= u'Z' ? static_cast<Char>(c + 32) : c; };
    const auto trouve = std::search(ATexte.begin(), ATexte.end(), AMotif.begin(), AMotif.end(),
                                    [&](Char a, Char b) { return bas(a) == bas(b); });
    return trouve == ATexte.end() ? String::npos
                                  : static_cast<std::size_t>(trouve - ATexte.begin());
}

String Rogner(const String& ATexte) {
    const std::size_t debut = ATexte.find_first_not_of(u' ');
    // A text of spaces only ends here, so the search from the end below is sure to find a
    // character.
    if (debut == String::npos) return String();
    const std::size_t fin = ATexte.find_last_not_of(u' ');
    return ATexte.substr(debut, fin - debut + 1);
}

}  // namespace

// ----- TPDFVelmont

void TPDFVelmont::ModeSortie(bool AVersFichier) {
    // Going back to stream mode drops the path, while file mode keeps it; the caller sets Filename
    // afterwards.
    SortieFichier = AVersFichier;
    if (!AVersFichier) Filename.clear();
}

void TPDFVelmont::SortieFlux(TBytesStream* AFlux) {
    Filename.clear();
    // The stream is borrowed, not owned: it must live until FinDocument has written to it. Once
    // set, it takes precedence over the file there.
    FFlux = AFlux;
    SortieFichier = false;
}

std::string TPDFVelmont::TirerMotDePasseProprietaire() {
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string mot;
    // The array's size counts its terminating zero, so one is taken off: the draw covers the 36
    // characters, indexes 0 to 35.
    for (int i = 0; i < kLongueurMotDePasseProprietaire; ++i)
        mot += kAlphabet[TirerEntierInferieurA(sizeof(kAlphabet) - 1)];
    return mot;
}

void TPDFVelmont::DebutDocument() {
    // Only the name is cleaned, since cleaning the whole path could alter its separators. The two
    // halves are copies, so Filename can be reassigned from them.
    const auto [dossier, fichier] = DecouperChemin(Filename);
    Filename = dossier + NomFichierAscii(fichier);
    // An empty owner password goes with an unprotected document; FinDocument passes it on together
    // with the protection flag.
    FOwnerPassword = ModificationAutorisee ? std::string() : TirerMotDePasseProprietaire();
    FOctets.clear();
    // QBuffer ignores setBuffer while it is open, so it is closed first, then attached to the
    // emptied bytes and reopened.
    FTampon.close();
    FTampon.setBuffer(&FOctets);
    FTampon.open(QIODevice::WriteOnly);
    FDocument.reset();
    CompteurPages = 0;
}

void TPDFVelmont::DessinerPage(const TMetafile& APage, TSize ATaillePixels, TSize ATaillePoints) {
    const QSize points(ATaillePoints.cx, ATaillePoints.cy);
    // The writer is created with the first page because it needs that page's size. Later pages
    // give their own, so portrait and landscape can mix in one document.
    if (!FDocument) {
        FDocument = std::make_unique<TDocumentPdf>(FTampon, kResolutionPages, points);
        FDocument->SetCreateur(kProducteur);
    } else {
        FDocument->NouvellePage(points);
    }
    QPainter& peintre = FDocument->Peintre();
    // The page at 600 pixels an inch is stretched over the whole PDF page
    // (the two differ by the rounding of the document size). Replaying a
    // recording scales it by the ratio of the two devices' resolutions:
    // that ratio is taken back.
    const QPicture& enregistrement = APage.Enregistrement();
    // Points are 1/72 inch: a page 595 points wide is 595 * 600 / 72 = 4958.3 device pixels wide.
    const double largeur = ATaillePoints.cx * kResolutionPages / 72.0;
    const double hauteur = ATaillePoints.cy * kResolutionPages / 72.0;
    const double rapportX =
        static_cast<double>(enregistrement.logicalDpiX()) / peintre.device()->logicalDpiX();
    const double rapportY =
        static_cast<double>(enregistrement.logicalDpiY()) / peintre.device()->logicalDpiY();
    peintre.save();
    // With equal resolutions, a recording 4963 pixels wide on that page is scaled by 4958.3 / 4963
    // = 0.999. An empty size would divide by zero, so it is drawn unscaled.
    if (ATaillePixels.cx > 0 && ATaillePixels.cy > 0)
        peintre.scale(largeur / ATaillePixels.cx * rapportX, hauteur / ATaillePixels.cy * rapportY);
    peintre.drawPicture(0, 0, enregistrement);
    // Takes the scale off again, so that it does not build up from one page to the next.
    peintre.restore();
}

void TPDFVelmont::Abandonner() {
    // The writer goes first, while the buffer it was built on is still open; then the partial
    // bytes are dropped and nothing reaches the file or stream.
    FDocument.reset();
    FTampon.close();
    FOctets.clear();
}

QByteArray TPDFVelmont::Finaliser(const QByteArray& APdf, bool AProteger, bool AImpression,
                                  const std::string& AMotDePasseUtilisateur,
                                  const std::string& AMotDePasseProprietaire) {
    TProtectionPdf protection;
    protection.Proteger = AProteger;
    protection.Impression = AImpression;
    protection.MotDePasseUtilisateur = AMotDePasseUtilisateur;
    protection.MotDePasseProprietaire = AMotDePasseProprietaire;
    // Sizes are passed explicitly both ways because PDF bytes can hold zeros, which would cut a
    // text ended by a zero.
    const std::string resultat =
        FinaliserPdf(std::string(APdf.constData(), static_cast<std::size_t>(APdf.size())),
                     Utf16VersUtf8(kProducteur), protection);
    return QByteArray(resultat.data(), static_cast<qsizetype>(resultat.size()));
}

void TPDFVelmont::FinDocument() {
    // With no page drawn there is no writer, and neither the file nor the stream is touched.
    if (!FDocument) return;
    // The writer must finish and be released before the buffer is closed: FOctets is read as a
    // complete document just after.
    FDocument->Terminer();
    FDocument.reset();
    FTampon.close();
    QByteArray resultat;
    try {
        // A modifiable document carries no user password, even if UserPassword is set.
        const Octets motUtilisateur =
            ModificationAutorisee ? Octets() : TEncodage::Windows1252().GetBytes(UserPassword);
        resultat =
            Finaliser(FOctets, !ModificationAutorisee, ImpressionAutorisee,
                      std::string(motUtilisateur.begin(), motUtilisateur.end()), FOwnerPassword);
    } catch (const std::exception& e) {
        FOctets.clear();
        // Any standard exception from the encoding or protection step becomes an EExceptionPDF, so
        // that TraiterErreur recognises it and can name the file.
        throw EExceptionPDF(CiblesPdf_RS_EcritureImpossible, {Filename, Utf8VersUtf16(e.what())});
    }
    FOctets.clear();
    if (FFlux != nullptr) {
        FFlux->Write(resultat.constData(), resultat.size());
        return;
    }
    QFile fichier(QString::fromStdU16String(Filename));
    // The tests run in order and stop at the first failure. A short write counts as one, and the
    // flush brings out errors that buffering would hide, such as a full disk.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        fichier.write(resultat) != resultat.size() || !fichier.flush()) {
        // Read before closing, which can reset the device's error text.
        const String raison = fichier.errorString().toStdU16String();
        fichier.close();
        throw EExceptionPDF(CiblesPdf_RS_EcritureImpossible, {Filename, raison});
    }
}

// ----- TCibleRapportImage

TCibleRapportImage::TCibleRapportImage(TRapport& ARapport)
    : TCibleRapportImage(ARapport, std::make_unique<TOptionsCibleImage>()) {}

// The options must really be a TOptionsCibleImage or a class derived from it, because OptionsImage
// casts without checking.
TCibleRapportImage::TCibleRapportImage(TRapport& ARapport, std::unique_ptr<TOptionsCible> AOptions)
    : TCibleRapport(ARapport, std::move(AOptions)) {
    TSize resolution;
    // A printer that answers with a zero resolution counts as absent: a zero here would give every
    // page an empty size.
    AvecImprimante = TConvertisseurUnitesImp::GetPrinterResolution(resolution) &&
                     resolution.cx > 0 && resolution.cy > 0;
    FResolution = AvecImprimante ? resolution
                                 : TSize{TConvertisseurUnitesImp::kResolutionSansImprimante,
                                         TConvertisseurUnitesImp::kResolutionSansImprimante};
}

TSize TCibleRapportImage::TailleDocumentEcran() const {
    const TRenduImage& rendu = OptionsImage().RenduImage;
    TSize taille = rendu.TailleDocumentPixel();
    // Reads the report's orientation at the time of the call: 794 x 1123 pixels become 1123 x 794
    // in landscape. A custom size is already given the way it is wanted.
    if (rendu.FormatDocument != impPersonnalise && Rapport().Options().Orientation == poLandscape)
        std::swap(taille.cx, taille.cy);
    return taille;
}

TSize TCibleRapportImage::GetTailleZoneImprimable() {
    const TSize taille = TailleDocumentEcran();
    const TSize ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
    // Goes from screen pixels to the recording resolution: 960 pixels on a 96-per-inch screen
    // become 960 * 600 / 96 = 6000.
    return {MulDiv(taille.cx, FResolution.cx, ecran.cx),
            MulDiv(taille.cy, FResolution.cy, ecran.cy)};
}

void TCibleRapportImage::CalculerTaillesPage(TSize& ATaille) {
    ATaille = GetTailleZoneImprimable();
    // The report gets the same size as the caller, so layout and recording agree.
    Rapport().SetTaillePage(ATaille);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapportImage::CreerConvertisseur() {
    auto convertisseur = std::make_unique<TConvertisseurUnitesImp>(ghcManuel);
    // Must be the resolution CreerPage records at, or converted measures would not fit the page.
    convertisseur->SetPixelsPerInchPrinter(FResolution);
    return convertisseur;
}

void TCibleRapportImage::CreerPage(std::unique_ptr<TMetafile>& AMetafile,
                                   std::unique_ptr<TMetafileCanvas>& ACanvas) {
    const TSize taille = GetTailleZoneImprimable();
    // The old canvas draws into the old recording, so it is released before that recording is
    // replaced.
    ACanvas.reset();
    AMetafile = std::make_unique<TMetafile>();
    AMetafile->SetSize(taille.cx, taille.cy);
    ACanvas = std::make_unique<TMetafileCanvas>(*AMetafile, FResolution.cy);
}

void TCibleRapportImage::ActualiserParametres(bool& AFormatModifie) {
    AFormatModifie = false;
    PreparerGeneration();
}

// ----- TCibleRapportGenerationPDF

TCibleRapportGenerationPDF::TCibleRapportGenerationPDF(TRapport& ARapport)
    : TCibleRapportGenerationPDF(ARapport, std::make_unique<TOptionsCiblePDF>()) {}

TCibleRapportGenerationPDF::TCibleRapportGenerationPDF(TRapport& ARapport,
                                                       std::unique_ptr<TOptionsCible> AOptions)
    : TCibleRapportImage(ARapport, std::move(AOptions)) {}

TCibleRapportGenerationPDF::~TCibleRapportGenerationPDF() = default;

bool TCibleRapportGenerationPDF::Executer() {
    // The report's usual way of launching a target does not apply here; callers use PreparerExport
    // and GenererPDF directly.
    throw EExceptionImpression(ChargerChaineRessource(CiblesPdf_RS_PasDeLancer));
}

bool TCibleRapportGenerationPDF::TraiterErreur(const Exception&) {
    // Not dealt with: GenererPDF throws the exception again to its caller.
    return false;
}

void TCibleRapportGenerationPDF::PreparerExport(bool) {
    // A new exporter for each export, so no stream, path or password is left from the one before.
    FExport = std::make_unique<TPDFVelmont>();
    FExport->ModeSortie(false);
    const TOptionsCiblePDF& o = GetOptionsPDF();
    FExport->ImpressionAutorisee = o.PDFImprimable && o.AutorisePDFImprimable;
    FExport->ModificationAutorisee = o.PDFModifiable && o.AutorisePDFImprimable;
    if (!FExport->ModificationAutorisee)
        FExport->UserPassword = o.PDFProtegeParMdp ? o.PDFMotDePasse : String();
}

void TCibleRapportGenerationPDF::LibererExport() {
    FExport.reset();
}

// Needs a call to PreparerExport first and, for a file, a Filename without extension. One exporter
// can serve several documents in turn, as in TCibleRapportPDF::Executer.
bool TCibleRapportGenerationPDF::GenererPDF(TDocument& ADocument, TBytesStream* AFlux,
                                            std::uint32_t) {
    if (ADocument.Pages().IsEmpty() || !FExport) return false;
    FExport->Filename += u".pdf";
    AvantGeneration();
    // Becomes the result when TraiterErreur deals with a failure: false if even the start failed,
    // true if it came later.
    bool commence = false;
    try {
        if (AFlux != nullptr) FExport->SortieFlux(AFlux);
        FExport->DebutDocument();
        commence = true;
        const TSize ecran = TConvertisseurUnitesImp::PixelsPerInchScreen();
        const TypeArrayOfPages pages = ADocument.Pages().Items();
        for (const TPage& page : pages) {
            // Must come before TailleDocumentEcran, which swaps width and height according to this
            // option.
            Rapport().Options().Orientation = page.FOrientation;
            const TMetafile* enregistrement = Rapport().GetPageApercu(page.FNumeroPage);
            // A page without a recording is left out of the PDF and does not count in
            // CompteurPages.
            if (enregistrement == nullptr) continue;
            const TSize document = TailleDocumentEcran();
            // Rounded down to whole points: on a 96-per-inch screen, 794 x 1123 pixels give 595.5
            // x 842.25, hence 595 x 842. DessinerPage makes up for the lost fraction by scaling.
            const TSize points{static_cast<int>(std::floor(document.cx * 72.0 / ecran.cx)),
                               static_cast<int>(std::floor(document.cy * 72.0 / ecran.cy))};
            FExport->DessinerPage(*enregistrement,
                                  {enregistrement->Width(), enregistrement->Height()}, points);
            ++FExport->CompteurPages;
            Rapport().Progresser(1);
        }
        FExport->FinDocument();
        return true;
    } catch (const Exception& e) {
        // Drops the partial document before the failure is handled, but keeps Filename, which the
        // error message needs.
        FExport->Abandonner();
        if (!TraiterErreur(e)) throw;
        return commence;
    }
}

// ----- TCibleRapportPDF

TCibleRapportPDF::TCibleRapportPDF(TRapport& ARapport) : TCibleRapportGenerationPDF(ARapport) {}

void TCibleRapportPDF::PreparerExport(bool AVersFichier) {
    TCibleRapportGenerationPDF::PreparerExport(AVersFichier);
    // The base class sets stream mode on the exporter it creates, so the mode asked for can only
    // be applied after it.
    FExport->ModeSortie(AVersFichier);
}

void TCibleRapportPDF::AvantGeneration() {
    // Runs before DebutDocument, when the path already ends in ".pdf".
    if (FExport && FExport->SortieFichier)
        TVXDialogueFichiers::SupprimerFichierExistant(FExport->Filename);
}

bool TCibleRapportPDF::TraiterErreur(const Exception& AException) {
    // Other exceptions are bugs or outside failures as far as the writer is concerned: they go on
    // to the caller, with no message box here.
    if (dynamic_cast<const EExceptionPDF*>(&AException) == nullptr) return false;
    const String fichier = FExport ? SansDossier(FExport->Filename) : String();
    const String titre = ChargerChaineRessource(ChainesImpression_RS_Creation) + u" \"" + fichier +
                         u"\" " + ChargerChaineRessource(ChainesImpression_RS_Impossible) + u"!";
    I_MessageSimple::AfficherErreurAvecTitre(
        ChargerChaineRessource(ChainesImpression_RS_VerifiezOuverturePDF), titre);
    RefPtr<IAdminJournalEvenement> journal;
    // The journal is an optional extension; without it the message box is the only trace.
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(journal) && journal)
        journal->AjouterEvenement(
            {u"TRACE"}, kStatutJournalErreur,
            ChargerChaineRessource(CiblesPdf_RS_ErreurGenerationPdf) + AException.Message());
    return true;
}

bool TCibleRapportPDF::Executer() {
    TOptionsCiblePDF& o = GetOptionsPDF();
    // Hidden while the save dialog may be open, and shown again once the choice is made.
    Rapport().MasquerProgression();
    String dossier = o.Repertoire;
    // The job name is a title, not a path: what a file name cannot hold
    // goes, so that it never names another folder.
    String nom = NomFichierAscii(Rapport().Options().NomDuJob);
    if (o.ConfirmationRepertoire) {
        if (!TVXDialogueFichiers::EnregistrerLeFichierSous(dossier, nom, !o.UnDocumentParRessource,
                                                           u"pdf", u"pdf")) {
            // On cancel the report's pages are released and no exporter has been created yet.
            Rapport().LibererPages();
            return false;
        }
    }
    Rapport().AfficherProgression();
    // Kept in the options, where the opening of the folder below reads it.
    o.Repertoire = dossier;
    // Pages already generated, for a preview say, are used again.
    if (Rapport().NombrePages() == 0) {
        Rapport().TitreInfoProgression(
            ChargerChaineRessource(ChainesImpression_RS_TxtCibleGenerationImage));
        Rapport().GenererPages();
    }
    Rapport().ValiderGenerationPage();
    PreparerExport(true);
    // Releases the exporter on every way out, including an exception that GenererPDF lets through.
    struct TLiberation {
        TCibleRapportGenerationPDF* Cible;
        ~TLiberation() { Cible->LibererExport(); }
    } liberation{this};
    Rapport().InitProgression(static_cast<std::uint32_t>(Documents().NombrePagesTotal()));
    Rapport().TitreInfoProgression(ChargerChaineRessource(ChainesImpression_RS_CreationFichierPDF) +
                                   u" ...");
    FExport->Filename = nom;
    if (o.UnDocumentParRessource) {
        const String job = NomFichierAscii(Rapport().Options().NomDuJob);
        // Each pass sets Filename afresh from nom, because GenererPDF appends ".pdf" to it and
        // DebutDocument rewrites it.
        for (std::int32_t i = 0; i < Documents().Count(); ++i) {
            TDocument* document = Documents().GetValeur(i);
            const String ascii = document->NomEnAscii();
            // Avoids repeating the job name. With job "Lettre" and nom "/tmp/Lettre", document
            // "LETTRE 2" loses its first 6 characters and gives "/tmp/Lettre2", while "Facture"
            // gives "/tmp/Lettre_Facture".
            const std::size_t position = ChercherSansCasse(ascii, job);
            if (position != String::npos) {
                String reste = ascii;
                reste.erase(position, job.size());
                FExport->Filename = nom + Rogner(reste);
            } else {
                FExport->Filename = nom + u"_" + ascii;
            }
            GenererPDF(*document, nullptr, 0);
        }
    } else {
        GenererPDF(Documents().DocumentUnique(), nullptr, 0);
        if (o.OuvertureFichier) OuvrirAvecShell(nom + u".pdf", u"open");
    }
    if (o.OuvertureDossier) {
        // One file: its folder is shown with the file selected; several:
        // the folder is opened.
        if (o.UnDocumentParRessource) {
            OuvrirAvecShell(o.Repertoire);
        } else {
            const QString fichier =
                QFileInfo(QString::fromStdU16String(nom + u".pdf")).absoluteFilePath();
            plateforme::MontrerDansGestionnaireFichiers(fichier.toStdString());
        }
    }
    return true;
}

// ----- The report's PDF of one document

std::unique_ptr<TBytesStream> TRapport::GenererStreamPDFDocument(TDocument& ADocument,
                                                                 bool APourArchivage) {
    // Uses a temporary target on the same report, so the current target and its options stay as
    // they are. The result is empty for a document without pages, and failures reach the caller.
    auto flux = std::make_unique<TBytesStream>();
    TCibleRapportGenerationPDF generateur(*this);
    // Declared after generateur, so it runs before that target is destroyed.
    struct TLiberation {
        TCibleRapportGenerationPDF* Cible;
        ~TLiberation() { Cible->LibererExport(); }
    } liberation{&generateur};
    TCibleRapport* courante = FCibleCourante;
    // Called even without a current target, which counts as not being in that mode.
    generateur.ImposerMargesMaileva(courante != nullptr && courante->EstModeMaileva());
    if (courante != nullptr)
        generateur.Options().UnDocumentParRessource = courante->Options().UnDocumentParRessource;
    TOptionsCiblePDF& o = generateur.GetOptionsPDF();
    if (APourArchivage) {
        // An archived copy does not depend on the user's PDF settings: no password is needed to
        // open it.
        o.PDFImprimable = true;
        o.PDFModifiable = false;
        o.PDFProtegeParMdp = false;
        o.InclurePolices = false;
    } else if (auto* pdf = dynamic_cast<TCibleRapportGenerationPDF*>(courante);
               pdf != nullptr && FTypeCibleCourante == impCiblePDF) {
        // Copied only when the current target is a PDF one both by class and by declared type;
        // otherwise the new target keeps its default options.
        const TOptionsCiblePDF& source = pdf->GetOptionsPDF();
        o.PDFImprimable = source.PDFImprimable;
        o.PDFModifiable = source.PDFModifiable;
        o.PDFProtegeParMdp = source.PDFProtegeParMdp;
        o.InclurePolices = source.InclurePolices;
        o.PDFMotDePasse = source.PDFMotDePasse;
        o.RenduImage.Assign(source.RenduImage);
    }
    // The exporter reads the options here, once, so they must all be set before this call.
    generateur.PreparerExport(false);
    generateur.GenererPDF(ADocument, flux.get(), 0);
    return flux;
}

}  // namespace vx
