#include "printing/imprimantes/ListeImprimantes.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace vx {

TListeImprimantesMemoire::TListeImprimantesMemoire(std::vector<TImprimante> AImprimantes,
                                                   int AParDefaut)
    : FImprimantes(std::move(AImprimantes)), FParDefaut(AParDefaut) {
    if (FParDefaut >= Nombre()) FParDefaut = -1;
}

int TListeImprimantesMemoire::Position() const {
    if (FIndex == -1) return FParDefaut;
    if (FIndex < 0 || FIndex >= static_cast<int>(FImprimantes.size())) return -1;
    return FIndex;
}

std::optional<TImprimante> TListeImprimantesMemoire::Courante() {
    const int position = Position();
    if (position < 0) return std::nullopt;
    return FImprimantes[static_cast<std::size_t>(position)];
}

TReglagesPeripherique* TListeImprimantesMemoire::ReglagesCourants() {
    const int position = Position();
    if (position < 0) return nullptr;
    return &FImprimantes[static_cast<std::size_t>(position)].Reglages;
}

namespace {

// The usual paper number of a size; 0 for a size of its own. The print
// service may name a standard paper in its own way: it is recognised by
// its dimensions.
std::int16_t NumeroPapier(const QPageSize& ATaille) {
    const QPageSize::PageSizeId id = QPageSize::id(ATaille.sizePoints(), QPageSize::FuzzyMatch);
    if (id == QPageSize::Custom) return 0;
    const int numero = QPageSize::windowsId(id);
    return numero > 0 && numero < 256 ? static_cast<std::int16_t>(numero) : 0;
}

TImprimante DecrireImprimante(const QPrinterInfo& AInfo) {
    TImprimante imprimante;
    imprimante.Nom = AInfo.printerName().toStdU16String();
    QPrinter printer(AInfo, QPrinter::HighResolution);
    const int resolution = printer.resolution() > 0 ? printer.resolution() : 600;
    imprimante.Resolution = {resolution, resolution};
    const QRect papier = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    imprimante.DecalagePhysique = {page.left() - papier.left(), page.top() - papier.top()};
    for (const QPageSize& taille : AInfo.supportedPageSizes()) {
        if (const std::int16_t numero = NumeroPapier(taille); numero > 0) {
            imprimante.Papiers.push_back(numero);
        }
    }
    TReglagesPeripherique& reglages = imprimante.Reglages;
    const QPageSize taille = printer.pageLayout().pageSize();
    reglages.Papier = NumeroPapier(taille);
    const QSizeF mm = taille.size(QPageSize::Millimeter);
    reglages.Largeur = static_cast<std::int32_t>(std::nearbyint(mm.width() * 10));
    reglages.Longueur = static_cast<std::int32_t>(std::nearbyint(mm.height() * 10));
    reglages.Copies = printer.copyCount();
    reglages.Qualite = resolution;
    reglages.Couleur = printer.colorMode() == QPrinter::Color;
    reglages.Assembler = printer.collateCopies();
    reglages.Orientation =
        printer.pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
    return imprimante;
}

std::unique_ptr<IListeImprimantes>& ListeDefinie() {
    static std::unique_ptr<IListeImprimantes> liste;
    return liste;
}

}  // namespace

std::unique_ptr<IListeImprimantes> ChargerImprimantesSysteme() {
    std::vector<TImprimante> imprimantes;
    int parDefaut = -1;
    const QString nomParDefaut = QPrinterInfo::defaultPrinterName();
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        if (info.printerName() == nomParDefaut) parDefaut = static_cast<int>(imprimantes.size());
        imprimantes.push_back(DecrireImprimante(info));
    }
    return std::make_unique<TListeImprimantesMemoire>(std::move(imprimantes), parDefaut);
}

IListeImprimantes& ListeImprimantes() {
    auto& liste = ListeDefinie();
    if (!liste) liste = ChargerImprimantesSysteme();
    return *liste;
}

void DefinirListeImprimantes(std::unique_ptr<IListeImprimantes> AListe) {
    ListeDefinie() = std::move(AListe);
}

}  // namespace vx
